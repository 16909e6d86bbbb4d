#pragma once

#include <any>
#include <optional>

#include "base/Json.h"
#include "engine/core/Callback.h"

namespace VL {

/// What a screen is entered with. Each screen says what it expects: nothing, an int, or a record such as those below.
using ScreenContext = std::any;

/// The context as a `T`, or null if it is none or something else.
template <class T>
const T* ContextAs(const ScreenContext& context) {
  return std::any_cast<T>(&context);
}

/// For `UIQuestSelect` and `UIQuestMemoryStoneTop`.
struct QuestMenuContext {
  int target_class_id = 0;
  std::optional<int> chapter_id;
  std::optional<int> memory_stone_type;
  /// The act that has just been cleared for the first time.
  std::optional<int> clear_quest_id;
  std::optional<int> focus_quest_id;
};

/// For `UIDownload`.
struct DownloadContext {
  /// The name of the screen that follows, and its context.
  std::string next_scene;
  ScreenContext next_param = {};
};

/// For `UIOtherTop`.
struct OtherTopContext {
  int user_id = 0;
  /// False for the support menu of the title screen.
  bool isMenu = true;
};

/// For `UIScenario`.
struct ScenarioContext {
  int category = 0;
  int contentID = 0;
  int scenarioID = 0;
  bool isFirst = false;
  Action<> callback;
};

/// For `UIGuildTop`.
struct GuildTopContext {
  Json reply;
  bool isReturn = false;
  /// An `EInformationDestinationDetail`: the part of the page to open.
  std::optional<int> detail;
};

}  // namespace VL
