# Shared by ./play, ./check and the other scripts, which source it from the repository's root.

say() { printf '\033[1m== %s\033[0m\n' "$*"; }

fail() {
  echo "$0: $*" >&2
  exit 1
}

install_packages() {
  local package provided missing=() sudo=()
  # What the installed packages stand in for, such as the npm that a node built elsewhere brings along: asking apt for
  # the listed package then would only make it try to replace the one that is there.
  provided=$(dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null | sed -n 's/^installed //p' |
    tr ',' '\n' | sed -E 's/^ *//; s/[ (].*//')
  while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] && continue
    grep -qxF "$package" <<<"$provided" || missing+=("$package")
  done < <(grep -vE '^(#|$)' packages.txt)
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building ($preset)"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

# wait_until SECONDS COMMAND...
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

# The stock servers that some tests run the client against, from the npm registry, into build/peers.
install_peers() {
  local source=tests/peers/socketio target=build/peers/socketio
  cmp -s "$source/package-lock.json" "$target/package-lock.json" && [[ -d $target/node_modules ]] && return 0
  say "Installing the test peers"
  command -v npm >/dev/null || fail "npm is missing: install_packages brings it (packages.txt)"
  mkdir -p "$target"
  cp "$source/package.json" "$source/package-lock.json" "$target/"
  # Their install scripts build optional native parts that the tests do not use.
  if ! (cd "$target" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error); then
    rm -f "$target/package-lock.json"
    fail "cannot install the test peers"
  fi
}
