#include "tools/drive/FaultSweep.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <span>

#include "app/popup/PopupCommonSlide.h"
#include "app/screen/MVPManager.h"
#include "arena/live/GuildBattlePresenter.h"
#include "base/Strings.h"
#include "engine/scene/Stage.h"
#include "net/ResponseStatus.h"
#include "player/UserDataManager.h"
#include "sandbox/server/Server.h"
#include "tools/drive/Checkpoint.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

namespace VL::Drive {
namespace {

using Sandbox::Fault;

const std::pair<const char*, Fault> REFUSALS[] = {
    {"cut", {.cutsRequest = true}},
    {"garbage", {.body = "<html>\xff"}},
    {"system error", {.resStatus = static_cast<int>(ResponseStatus::SYSTEM_ERROR)}},
    {"refusal", {.resStatus = static_cast<int>(ResponseStatus::DIALOG)}},
    {"bare code", {.errCode = 77}},
};

/// What can go wrong with an event of the arena's server on its way to the client.
const std::pair<const char*, Fault> SOCKET_FAULTS[] = {
    {"drop", {.cutsRequest = true}},
    {"garbage", {.body = "<html>"}},
    {"refusal", {.resStatus = 1}},
};

bool IsSocketEvent(const std::string& path) { return path.starts_with(Sandbox::Server::SOCKET_EVENT); }

constexpr double SETTLING_TIME = 1;
constexpr int TOUCHES_TO_GET_ON = 3000;

/// Ends the journey early. Not a std::exception, so that it does not count as a failure.
struct AllSwept {};

/// Differs whenever a record has been added, dropped, replaced or changed in place. AP and EP move by themselves.
std::string FingerprintOfStore() {
  const UserDataManager& player = UserDataManager::Inst();
  std::string bytes;
#define VL_ADD_TABLE(name) \
  for (const auto& row : player._##name) bytes.append(reinterpret_cast<const char*>(row.get()), sizeof *row);
  VL_PLAYER_TABLES(VL_ADD_TABLE)
#undef VL_ADD_TABLE
  if (const auto& status = player._user_status) {
    bytes += fmt::format("{} {} {} {} {} {} {} {}", status->name, status->GetGem(), status->GetGold(),
                         status->favorite_character_id, status->title_id, status->max_weapon_possession_num,
                         status->max_armor_possession_num, status->tutorial_scene);
  }
  return bytes;
}

int CountNotices() { return static_cast<int>(Stage::Inst().Root().GetComponentsInChildren<PopupCommonSlide>().size()); }

bool ShowsServerDialog() {
  const Ref<Node> dialog = Stage::Inst().Root().Find("ServerDialog");
  return dialog && dialog->IsActiveInHierarchy();
}

}  // namespace

FaultSweep::FaultSweep(Session& session, const std::vector<std::string>& endpoints)
    : _session(session), _unswept(endpoints.begin(), endpoints.end()) {}

std::optional<std::string> FaultSweep::Run(const std::filesystem::path& journey) {
  _session.onRequest = [this](const std::string& path) {
    if (_trial.empty() && _unswept.erase(path)) Sweep(path);
  };
  try {
    if (std::optional<std::string> failure = Play(journey, _session)) return failure;
  } catch (const AllSwept&) {
  }
  if (!_unswept.empty()) return fmt::format("{}: never asks for {}", journey.string(), fmt::join(_unswept, " "));
  if (_failures > 0) return fmt::format("{}: does not survive {} of the faults", journey.string(), _failures);
  return std::nullopt;
}

void FaultSweep::Sweep(const std::string& path) {
  using FaultList = std::span<const std::pair<const char*, Fault>>;
  for (const auto& [name, fault] : IsSocketEvent(path) ? FaultList(SOCKET_FAULTS) : FaultList(REFUSALS)) {
    if (Try(path, name, fault) == IN_COPY) return;
  }
  for (size_t index = 0;; ++index) {
    const auto dropKey = [this, index](Json& reply) {
      if (index >= reply.size()) return;
      const auto entry = std::next(reply.begin(), static_cast<int>(index));
      _trial += " " + entry.key();
      reply.erase(entry);
      _hasLostKey = true;
    };
    const Outcome outcome = Try(path, "without", {.tamper = dropKey});
    if (outcome == IN_COPY) return;
    if (outcome == NO_SUCH_KEY) break;
  }
  // The arena's server is not ours to trust with kinds either: each key in turn comes as a map where a value
  // belongs, and as a number where a map, a list or a text belongs.
  for (size_t index = 0; IsSocketEvent(path); ++index) {
    const auto mistype = [this, index](Json& reply) {
      if (index >= reply.size()) return;
      const auto entry = std::next(reply.begin(), static_cast<int>(index));
      _trial += " " + entry.key();
      entry.value() =
          entry->is_object() || entry->is_array() || entry->is_string() ? Json(7) : Json::object({{"x", 1}});
      _hasLostKey = true;
    };
    const Outcome outcome = Try(path, "mistyped", {.tamper = mistype});
    if (outcome == IN_COPY) return;
    if (outcome == NO_SUCH_KEY) break;
  }
  if (_unswept.empty()) _session.afterFrame = [] { throw AllSwept(); };
}

FaultSweep::Outcome FaultSweep::Try(const std::string& path, const std::string& name, Fault fault) {
  std::fflush(nullptr);
  auto checkpoint = std::make_unique<Checkpoint>(_session.Scratch());
  _session.NotifyFork(ForkEvent::Prepare);
  const pid_t copy = fork();
  if (copy < 0) throw Failure("cannot fork");
  if (copy == 0) {
    std::ignore = checkpoint.release();  // The parent's to restore.
    _session.NotifyFork(ForkEvent::Child);
    _trial = path + " " + name;
    _routeRuns = bool(fault.tamper);
    _isSocketEvent = IsSocketEvent(path);
    _storeBefore = FingerprintOfStore();
    fault.path = path;
    _session.Server().ClearFaults();
    _session.Server().AddFault(std::move(fault));
    _session.afterFrame = [this] { Judge(); };
    return IN_COPY;
  }

  _session.NotifyFork(ForkEvent::Parent);
  int status = 0;
  waitpid(copy, &status, 0);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : FAILED;
  if (code == SURVIVED || code == NO_SUCH_KEY) return static_cast<Outcome>(code);
  ++_failures;
  return FAILED;
}

void FaultSweep::Judge() {
  if (_routeRuns && !_hasLostKey) _exit(NO_SUCH_KEY);
  try {
    const int notices = CountNotices();
    AwaitOutcome();
    // The arena's events never carry the player's records, whatever becomes of them.
    if (!_routeRuns || _isSocketEvent) RequireNothingGained(notices);
    if (_isSocketEvent) RequireBattleTakesInput();
    RequireWayOn();
    _exit(SURVIVED);
  } catch (const std::exception& error) {
    const std::string name =
        Strings::Replace(Strings::Replace(_trial.substr(_trial.starts_with('/') ? 1 : 0), "/", "_"), " ", "_");
    fmt::print(stderr, "{}: {}{}\n", _trial, error.what(), LeaveEvidence(_session, name));
    _exit(FAILED);
  }
}

void FaultSweep::AwaitOutcome() {
  std::string faults;
  {
    const Faults::Watcher watcher([&](const std::string& fault) { faults += "\n  " + fault; });
    _session.StepSeconds(SETTLING_TIME);
  }
  // A reader that misses its key may throw, as long as the player gets the error dialog. An arena event has no such
  // dialog: its handlers must cope.
  if (!faults.empty() && !(_routeRuns && !_isSocketEvent && ShowsServerDialog()))
    throw Failure("it leads to a fault" + faults);
}

void FaultSweep::RequireNothingGained(int noticesBefore) const {
  if (CountNotices() > noticesBefore) throw Failure("a success is announced");
  if (FingerprintOfStore() != _storeBefore) throw Failure("the player's records have changed, but not the server's");
}

void FaultSweep::RequireBattleTakesInput() const {
  if (MVPManager::Inst().CurrentScreen() != EUINames::UIGuildBattle) return;
  for (GuildBattlePresenter* battle : Stage::Inst().Root().GetComponentsInChildren<GuildBattlePresenter>()) {
    // No skill of the player's is on its way in these journeys, so a lock is one that nothing will free.
    if (battle->GetView()._isLock) throw Failure("the battle's skills stay locked");
  }
}

void FaultSweep::RequireWayOn() {
  Sandbox::Server& server = _session.Server();
  const size_t requests = server.Requests().size();
  const int events = server.Sockets().HeardEvents();
  const EUINames screen = MVPManager::Inst().CurrentScreen();
  const auto hasMovedOn = [&] {
    return server.Requests().size() > requests || server.Sockets().HeardEvents() > events ||
           MVPManager::Inst().CurrentScreen() != screen;
  };
  if (!Monkey(_session).TouchUntil(hasMovedOn, TOUCHES_TO_GET_ON)) {
    throw Failure("no touch leads to another request or another screen");
  }
}

}  // namespace VL::Drive
