/*
 * Unrolls and rolls up a list of numbered chapter buttons. Init makes the buttons and leaves the
 * list closed. Each toggle flips `_isOpenChapter` and starts Unroll, which moves the height
 * towards the matching goal frame by frame. At most one such task may run, so the old one is
 * stopped before the height is set or a new task begins.
 */
#include "quest/menu/select/PartsChapterList.h"

#include <cmath>
#include <numeric>

#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "master/DBManager.h"
#include "quest/menu/select/QuestSelectModel.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsChapterList> REGISTRATION("PartsChapterList");

constexpr float OPEN_HEIGHT = 686;
constexpr float SNAP_DISTANCE = 5;

}  // namespace

void PartsChapterList::Bind(Binder& children) {
  children(_list, "list")(_entries, "entries");
  children.Get<Button>("mainButton").OnClick(this, &PartsChapterList::OnChapterToggle);
}

void PartsChapterList::Init(const QuestSelectModel& model) {
  _buttons.Reset();
  for (const int chapterID : model.ChapterList()) {
    const StructQuestPart* part = DBManager::Inst().GetQuestPart_ChapterID(chapterID);
    // A chapter without a part record has no number to show, so it gets no button.
    if (!part) continue;
    const bool isShown = chapterID == model._chapterID;
    EffectButton& button = _buttons.Next(_entries->Content());
    button.SetLabel(std::to_string(part->no));
    button.MainTex()->LoadSprite(isShown ? "Skin/round_gold" : "Skin/round_blue");
    button.SetOnClick(this, [this, isShown, chapterID, contentID = model._contentID] {
      OnChapterToggle();
      // The button of the chapter on screen only closes the list, since there is nowhere to go.
      if (!isShown) MVPManager::Inst().CallQuestSelect(contentID, chapterID);
    });
  }
  OnCloseChapter();
}

void PartsChapterList::OnCloseChapter() {
  _isOpenChapter = false;
  // A task still unrolling would go on changing the height set below.
  _coListToggle.Stop();
  _list->SetHeight(0);
  _entries->SetActive(false);
}

void PartsChapterList::OnChapterToggle() {
  _isOpenChapter = !_isOpenChapter;
  _coListToggle.Stop();
  _coListToggle = StartTask(Unroll());
}

Task PartsChapterList::Unroll() {
  const float goal = _isOpenChapter ? OPEN_HEIGHT : 0;
  _entries->SetActive(false);
  // Each frame halves the distance left. From 0 to 686 it falls to 343, then 171.5, and after
  // eight steps to about 2.7, where the loop ends and the exact goal is set. A toggle halfway
  // carries on from the current height.
  while (std::abs(goal - _list->Height()) > SNAP_DISTANCE) {
    _list->SetHeight(std::midpoint(_list->Height(), goal));
    co_await NextFrame();
  }
  _list->SetHeight(goal);
  // The entries were hidden during the movement and come back only if the list has opened.
  _entries->SetActive(_isOpenChapter);
}

}  // namespace VL
