/*
 * Draws the lines between steps and keeps each one in a map under a key made from its two ends.
 * CreateStepLines walks a step tree and, for each link, places the line and then gives it a state.
 * That order matters, because SetPositions creates the line while SetState only logs an error for
 * an unknown key. The fade methods pass over unknown keys silently.
 */
#include "quest/step/LineTree.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "master/records/QuestRecords.h"
#include "player/UserDataManager.h"
#include "quest/step/MapPositionParam.h"
#include "quest/step/QuestStepMapParam.h"

namespace VL {
namespace {

const RegisterComponent<LineTree> REGISTRATION("LineTree");

constexpr float FADE_TIME = 0.2f;

Vec2 PlaceOf(const QuestStepMapParam& step) { return MapPositionParam::GetStepVector2Pos(step._now->x, step._now->y); }

// There must be a quest in progress, as its conditions are looked up at each call.
bool IsBranch(int stepID) {
  const int questID = UserDataManager::Inst()._user_quest_progress->quest_id;
  const auto conditions = DBManager::Inst().GetQuestActCondition_QuestID(questID);
  return std::ranges::count(conditions, stepID, &StructQuestActCondition::step_id) > 0;
}

}  // namespace

std::string LineTree::CreateID(int p1, int p2) { return fmt::format("{}-{}", p1, p2); }

void LineTree::CreateStepLines(const QuestStepMapParam& param, bool isLock) {
  for (const QuestStepMapParam& next : param._next) {
    const std::string key = CreateID(param.StepID(), next.StepID());
    SetPositions(key, PlaceOf(param), PlaceOf(next));
    const State unbranched = isLock ? State::DISABLE : State::ACTIVE;
    const State state = IsBranch(next.StepID()) ? State::LOCK : unbranched;
    SetState(key, state);
    // Whatever hangs below a line that is not ACTIVE counts as shut: after a LOCK line, an
    // unbranched line becomes DISABLE, and so on downwards.
    CreateStepLines(next, state != State::ACTIVE);
  }
}

void LineTree::SetPositions(const std::string& key, Vec2 st, Vec2 ed) {
  // The reference points into the map, so a new key gets an empty entry first and the line made
  // next is stored in it.
  Ref<Image>& image = _lineTree[key];
  if (!image) image = Instantiate<Image>("RouteLine", GetNode());
  const Vec2 way = ed - st;
  // From (152, 140) to (152, -110), one row down, way is (0, -250): the line is 250 long and
  // turned by -90 degrees.
  const float degrees = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
  Node& line = image->GetNode();
  line.SetName(key);
  line.SetPosition(st);
  line.SetWidth(std::hypot(way.x, way.y));
  line.SetRotation(degrees);
  // The padlock stands upright however its line slopes.
  line.Find("lockIcon")->SetRotation(-degrees);
}

void LineTree::SetState(const std::string& key, State state) {
  const auto line = _lineTree.find(key);
  if (line == _lineTree.end()) return LogError(key + " is undifined key.");
  line->second->LoadSprite(fmt::format("Textures/ui/quest/act/{}", PictureOf(state)));
  line->second->GetNode().Find("lockIcon")->SetActive(state == State::LOCK);
}

const char* LineTree::PictureOf(State state) const {
  if (state == State::NORMAL) return "act_line_2";
  // On a chapter's map it is the active lines that still wait for their condition.
  const bool isShut = (state == State::ACTIVE) == (_lineType == LineType::QUEST_SELECT);
  // On a step map ACTIVE gives act_line_1, while DISABLE and LOCK give act_line_lock; on a
  // chapter's map it is the other way round.
  return isShut ? "act_line_lock" : "act_line_1";
}

void LineTree::SetCanvasAlpha(const std::string& key) {
  const auto line = _lineTree.find(key);
  if (line == _lineTree.end()) return;
  // A fade still under way would write over the zero.
  Tween::KillFade(line->second);
  line->second->GetNode().SetAlpha(0);
}

void LineTree::CallFadeLine(const std::string& key, bool isFadein) {
  const auto line = _lineTree.find(key);
  if (line == _lineTree.end()) return;
  Tween::KillFade(line->second);
  Tween::Fade(Ref<Node>(line->second->GetNode()), isFadein ? 1 : 0, FADE_TIME);
}

void LineTree::CallFadeLine(bool isFadein) {
  for (const auto& [key, line] : _lineTree) CallFadeLine(key, isFadein);
}

}  // namespace VL
