#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace VL {

class Image;
class QuestStepMapParam;

/// `<LineTree id anchor/>`: the route lines of a step map or of a chapter's map. The node is the origin of their ends.
class LineTree : public Component {
 public:
  enum class State { NORMAL, DISABLE, ACTIVE, LOCK };
  enum class LineType { QUEST_SELECT, QUEST_STEP };

  /// The key of the line between two steps, or two acts.
  static std::string CreateID(int p1, int p2);

  /// Chooses the pictures of the states.
  void Init(LineType lineType) { _lineType = lineType; }
  /// Draws all lines below a step of the quest in progress. `isLock` says that the way to that step is shut.
  void CreateStepLines(const QuestStepMapParam& param, bool isLock);
  /// Makes the line if there is none of that key.
  void SetPositions(const std::string& key, Vec2 st, Vec2 ed);
  void SetState(const std::string& key, State state);

  /// Makes a line transparent, ready to fade in.
  void SetCanvasAlpha(const std::string& key);
  void CallFadeLine(const std::string& key, bool isFadein);
  void CallFadeLine(bool isFadein);

 private:
  const char* PictureOf(State state) const;

  LineType _lineType = LineType::QUEST_STEP;
  std::map<std::string, Ref<Image>> _lineTree;
};

}  // namespace VL
