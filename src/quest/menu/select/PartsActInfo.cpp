/*
 * Runs the panel with a tapped act's details. Init must come first, as it creates the party popup
 * that OpenWindow prepares and Play opens. OpenWindow slides a closed panel in, but cross-fades
 * one that already shows another act. `_openQuestID` tells the two cases apart, and the buttons
 * are switched off while the panel fades out or leaves.
 */
#include "quest/menu/select/PartsActInfo.h"

#include "app/screen/SharedScreenState.h"
#include "assets/ResourceContents.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "inventory/PopupUseAPItem.h"
#include "master/DBManager.h"
#include "quest/menu/PartsQuestRewards.h"
#include "quest/menu/QuestMenu.h"
#include "quest/menu/select/PopupActInfo.h"
#include "quest/party/departure/PopupParty.h"

namespace VL {
namespace {

const RegisterComponent<PartsActInfo> REGISTRATION("PartsActInfo");

constexpr float HIDDEN_Y = -600;
constexpr float DURATION = 0.3f;
constexpr int LONG_SUMMARY = 64;

// A difficulty of 0 reads as unknown, and a negative one as a dash.
std::string DifficultyText(int difficulty) {
  if (difficulty > 0) return QuestMenu::Stars(difficulty);
  return difficulty == 0 ? "？？？" : "ー";
}

}  // namespace

void PartsActInfo::Bind(Binder& children) {
  children(_window, "window")(_drops, "drops")(_firestClearReward, "firstReward")(_summaryText, "summary");
  children(_difficultText, "difficulty")(_consumeAPText, "ap")(_actNoBase, "sideBase")(_actNoText, "side");
  children(_titleText, "title")(_lockInfoBase, "lockBase")(_lockInfoText, "lockText");
  children(_infoButton, "infoButton")(_playButton, "playButton")(_canselButton, "cancelButton");
  _playButton->OnClick(this, &PartsActInfo::Play);
  _canselButton->OnClick(this, &PartsActInfo::SlideOut);
  _infoButton->OnClick(this, [this] {
    const Ref<PopupActInfo> popup = PopupActInfo::Create();
    popup->Init(_openQuestID);
    popup->CallOpenPopup();
  });
}

void PartsActInfo::Init() {
  SetActive(false);
  GetNode().SetY(HIDDEN_Y);
  _openQuestID = 0;
  _popupParty = PopupParty::Create();
  _popupParty->SetActive(false);
  _popupParty->InitPopupPartyData();
}

void PartsActInfo::OpenWindow(int questID, bool isRelease, bool isFirst, int focusQuestID, int memoryStoneType) {
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(questID);
  // A second tap on the open act does nothing. After SlideOut the id is 0, so the same act can be
  // opened again.
  if (!quest || questID == _openQuestID) return;
  // The exchange stores the new id and hands back the old one. Going from act 12 to 15 returns 12,
  // so the panel counts as open.
  const bool wasOpen = std::exchange(_openQuestID, questID) != 0;
  _isRelease = isRelease;
  _needAP = isFirst ? quest->first_ap : quest->after_ap;
  const std::string title =
      memoryStoneType == QuestMenu::WITH_PIECE
          ? ResourceContents::GetContentData(EItemCategory::MEMORY_STONE_PIECE, quest->quest_chapter_id).name
          : std::string(quest->quest_title_name);
  _popupParty->Init(title, questID, quest->quest_chapter_id, focusQuestID, memoryStoneType);
  _drops->ShowRecommended(*quest);
  _firestClearReward->ShowFirstClear(questID);

  // The title is captured by value because a cross-fade runs this after OpenWindow has returned
  // and its local string is gone.
  const Action<> fill(this, [this, quest, title] { SetWindowData(*quest, title); });
  // The old details stay until the window has faded out, so the text is not seen to change.
  if (wasOpen) return CrossFade(fill);
  fill();
  SlideIn();
}

void PartsActInfo::SlideIn() {
  // It may still be on its way out, and would be hidden at the end of that.
  Tween::KillMotion(this);
  SetActive(true);
  _window->SetAlpha(1);
  SetButtonsInteractable(true);
  Tween::MoveY(this, 0, DURATION);
}

void PartsActInfo::SlideOut() {
  // Cleared at the start of the slide, not at its end, so that an act tapped meanwhile brings the
  // panel back by SlideIn. A cross-fade would leave it moving out.
  _openQuestID = 0;
  SetButtonsInteractable(false);
  Tween::KillMotion(this);
  Tween::MoveY(this, HIDDEN_Y, DURATION).OnComplete(this, [this] { SetActive(false); });
}

void PartsActInfo::CrossFade(Action<> refill) {
  SetButtonsInteractable(false);
  // Another act may be tapped during a fade. The running fade is dropped before a new one starts,
  // so that two do not work on the same window.
  Tween::KillFade(_window);
  Tween::Fade(_window, 0, DURATION).OnComplete(this, [this, refill] {
    refill();
    Tween::Fade(_window, 1, DURATION);
    SetButtonsInteractable(true);
  });
}

void PartsActInfo::SetButtonsInteractable(bool isInteractable) {
  _infoButton->SetInteractable(isInteractable);
  _canselButton->SetInteractable(isInteractable);
  // Play also needs a released act, so turning the buttons back on after a fade does not open a
  // locked one.
  _playButton->SetInteractable(isInteractable && _isRelease);
}

void PartsActInfo::SetWindowData(const StructQuest& questDB, const std::string& titleName) {
  _titleText->SetText(titleName);
  _actNoBase->SetActive(questDB.side_no != 0);
  // Sides count from 1: 1 gives "-sideA-" and 2 gives "-sideB-". The test keeps out 0, which means
  // no side and would give the character before A.
  if (questDB.side_no != 0) _actNoText->SetText(fmt::format("-side{}-", static_cast<char>('A' + questDB.side_no - 1)));
  _consumeAPText->SetText(std::to_string(_needAP));
  _difficultText->SetText(DifficultyText(questDB.difficulty));

  // The table writes a line break as two characters, either a backslash and n or a yen sign and n.
  // Both become real breaks before the text is shown and measured.
  const std::string summary = Strings::Replace(Strings::Replace(questDB.description, "\\n", "\n"), "¥n", "\n");
  _summaryText->SetText(summary);
  if (Strings::Utf16Length(summary) > LONG_SUMMARY) {
    _summaryText->SetFontSize(23);
    _summaryText->SetMinFontSize(20);
  }

  const auto conditions = DBManager::Inst().GetQuestCondition_QuestID(questDB.id);
  // Only the first condition is described. With no condition, or an empty description, the text is
  // empty and the next line hides its base too.
  _lockInfoText->SetText(conditions.empty() ? "" : std::string_view(conditions.front()->description));
  _lockInfoBase->SetActive(!_lockInfoText->GetText().empty());
}

// Exactly enough AP will do: with 10 needed, 10 opens the party popup and 9 opens the one for AP
// items.
void PartsActInfo::Play() {
  const int nowAP = SharedScreenState::Inst().NowAP;
  nowAP >= _needAP ? _popupParty->CallOpenPopup() : PopupUseAPItem::Open(nowAP);
}

}  // namespace VL
