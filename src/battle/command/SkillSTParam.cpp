/*
 * Shows a member's ST before and after the skills picked so far. SetNowData sets the current value
 * with no cost; SetNextLineData then stores a pick's cost and shows its marker, but the marker is
 * placed only by the UpdateST that follows.
 */
#include "battle/command/SkillSTParam.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "battle/stage/Gauges.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"

namespace VL {
namespace {
const RegisterComponent<SkillSTParam> REGISTRATION("SkillSTParam");
}

void SkillSTParam::Bind(Binder& children) {
  children(_nextSTText, "nextSTText")(_nowSTText, "nowSTText");
  children(_nextSTLine, "nextSTLine")(_nowSTLine, "nowSTLine")(_stLine, "stLine");
}

void SkillSTParam::ClearData() {
  for (int no = 1; no <= std::ssize(_stLine); ++no) RemoveNextST(no);
}

void SkillSTParam::RemoveNextST(int no) {
  // Numbers run from 1 to 3; others are logged and change nothing.
  if (no < 1 || no > std::ssize(_stLine)) return LogError(fmt::format("critical error:{}", no));
  _stLine[no - 1]->SetActive(false);
}

void SkillSTParam::SetNowData(int nowST, int maxST) {
  _nowSTText->SetText(fmt::format("/{}", nowST));
  _nowSTLine->SetFillAmount(Gauges::Rate(nowST, maxST));
  UpdateST(0, nowST, maxST);
}

void SkillSTParam::SetNextLineData(int cost, int no) {
  _stLineData.at(no - 1) = cost;
  _stLine.at(no - 1)->SetActive(true);
}

void SkillSTParam::UpdateST(int totalCost, int nowST, int maxST) {
  _nextSTText->SetText(std::to_string(nowST - totalCost));
  _nextSTLine->SetFillAmount(Gauges::Rate(nowST - totalCost, maxST));
  SetLinePos(nowST, maxST);
}

void SkillSTParam::SetLinePos(int nowST, int maxST) {
  // Costs add up from marker to marker: with 100 ST and costs of 30 and 20, the markers stand for
  // 70 and 50.
  int left = nowST;
  for (size_t i = 0; i < MARKERS; ++i) {
    // A removed marker keeps its old cost in _stLineData, so it must not be subtracted.
    if (!_stLine[i]->IsActive()) continue;
    left -= _stLineData[i];
    _stLine[i]->SetX(_nowSTLine->GetNode().Width() * Gauges::Rate(left, maxST));
  }
}

}  // namespace VL
