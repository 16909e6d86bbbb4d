/*
 * Registers conditions on the requests that the sandbox server has recorded. All three read a
 * RequestPattern and test it against the server's list whenever they are evaluated. `request`
 * looks only at what came after the last match for its path, while `requests` and `encrypted` look
 * at the whole list.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <span>

#include "sandbox/server/Server.h"
#include "tools/drive/Comparison.h"
#include "tools/drive/Steps.h"

namespace VL::Drive {
namespace {

constexpr size_t RECENT_REQUESTS = 6;

/// A path, in which a final `*` matches any rest, and the fields that the request must carry.
struct RequestPattern {
  static RequestPattern Read(Words& words) {
    RequestPattern pattern{.path = words.Text("a path")};
    if (!words.Accept("with")) return pattern;
    // A field starts with a letter and has an equals sign: `id=5` is one, but `>=` ends the fields
    // and is left for the comparison. The first character is looked at only once a sign was found,
    // so the word is not empty by then.
    for (size_t equals; (equals = words.Peek().find('=')) != std::string_view::npos && std::isalpha(words.Peek()[0]);) {
      const std::string& word = words.Raw("a field");
      pattern.fields[word.substr(0, equals)] = Unquote(word.substr(equals + 1));
    }
    return pattern;
  }

  bool Covers(const Sandbox::Request& request) const {
    return path.ends_with('*') ? request.path.starts_with(path.substr(0, path.size() - 1)) : request.path == path;
  }
  bool operator()(const Sandbox::Request& request) const {
    // `includes` needs both sides sorted alike, which the map gives for the pattern. Key and value
    // must both match, and a pattern without fields accepts any.
    return Covers(request) && std::ranges::includes(request.fields, fields);
  }

  std::string path;
  std::map<std::string, std::string> fields;
};

std::string DescribeRequests(const std::vector<Sandbox::Request>& requests, const RequestPattern& pattern) {
  std::string text = "the last requests were";
  // With 10 requests this starts at 4, with 3 at 0; the `min` keeps the unsigned subtraction from
  // wrapping.
  for (size_t i = requests.size() - std::min(requests.size(), RECENT_REQUESTS); i < requests.size(); ++i) {
    text += "\n    " + requests[i].path + (pattern.Covers(requests[i]) ? fmt::format(" {}", requests[i].fields) : "");
  }
  return text;
}

Condition HasRequest(Session& session, Words& words) {
  const RequestPattern pattern = RequestPattern::Read(words);
  const std::vector<Sandbox::Request>& requests = session.Server().Requests();
  // The mark is kept under the path as written, so patterns that differ only in their fields share
  // it.
  size_t& seen = session.requestsSeen[pattern.path];
  // The list is held by reference and the span made anew on each look, as new requests may move
  // the vector's storage. Once met, the mark goes to the end, which also uses up requests that did
  // not match.
  return {.holds = [=, &requests, &seen] { return std::ranges::any_of(std::span(requests).subspan(seen), pattern); },
          .describe = [=, &requests] { return DescribeRequests(requests, pattern); },
          .onMet = [&requests, &seen] { seen = requests.size(); }};
}

Condition CountRequests(Session& session, Words& words) {
  return ReadComparison(words, [&session, pattern = RequestPattern::Read(words)] {
    return Json(std::ranges::count_if(session.Server().Requests(), pattern));
  });
}

Condition IsEncrypted(Session& session, Words& words) {
  return {.holds = [&session, pattern = RequestPattern::Read(words)] {
    return std::ranges::any_of(session.Server().Requests(),
                               [&](const auto& request) { return pattern(request) && request.isEncrypted; });
  }};
}

const RegisterConditions CONDITIONS{{"request", HasRequest}, {"requests", CountRequests}, {"encrypted", IsEncrypted}};

}  // namespace
}  // namespace VL::Drive
