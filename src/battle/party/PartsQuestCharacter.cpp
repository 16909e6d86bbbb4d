/*
 * Draws one party member's card and turns touches on it into callbacks. The owner pushes values
 * in: Init resets the card for a member, and later calls change sprites, gauges and masks. Only
 * the status signs keep hold of the combatant, because they turn their own pages on a timer. A
 * press runs Search, which becomes a long touch after a delay. EndPress then hands that fact to
 * Tap through a flag, so the exit event has to arrive before the click for a long touch not to
 * count as a tap.
 */
#include "battle/party/PartsQuestCharacter.h"

#include <fmt/format.h>

#include <utility>

#include "assets/AssetManager.h"
#include "battle/party/StatusEntry.h"
#include "battle/party/TensionSign.h"
#include "battle/stage/Gauges.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/text/Text.h"
#include "player/PartySlot.h"
#include "ui/EffectButton.h"
#include "ui/PartsSearchIcon.h"

namespace VL {
namespace {

const RegisterComponent<PartsQuestCharacter> REGISTRATION("PartsQuestCharacter");

constexpr float AILMENT_ICON_SIZE = 28;
constexpr float BUFF_ICON_SIZE = 20;
constexpr float STATUS_PAGE_TIME = 2;
/// From the button's own long press to the marker.
constexpr double SEARCH_DELAY = 0.6;
/// Over the windows that open above the party panel.
constexpr int MARKER_ORDER = 30;

}  // namespace

Ref<PartsQuestCharacter> PartsQuestCharacter::Create(Node& parent) {
  return Instantiate<PartsQuestCharacter>("PartsQuestCharacter", parent);
}

void PartsQuestCharacter::Bind(Binder& children) {
  children(_characterBG, "characterBG")(_charaIcon, "charaIcon")(_guestIcon, "guestIcon");
  children(_hpBase, "hpBase")(_hp, "hp")(_st, "st")(_hpText, "hpText")(_tensionSign, "tensionSign");
  children(_dynamisGauge, "dynamisGauge")(_dynamisGaugeBg, "dynamisGaugeBg");
  // Slot 0 is filled first and is the pair numbered 2, so a lone sign appears there while the pair
  // numbered 1 stays hidden.
  children(_stateSlots[0].background, "stateIconBG2")(_stateSlots[0].icon, "stateIcon2");
  children(_stateSlots[1].background, "stateIconBG1")(_stateSlots[1].icon, "stateIcon1");
  children(_colorMask, "colorMask")(_guestMessage, "GuestMessage")(_selectImage, "selectImage")(_buttonEvent, ".");

  // The mask is active only while the card is greyed out, so a touch on it means that a disabled
  // card was pressed.
  children.Get<TouchArea>("colorMask").onDown.Add(this, &PartsQuestCharacter::ShowGuestMessage);
  _buttonEvent->OnClick(this, &PartsQuestCharacter::Tap);
  // The handle is kept so that EndPress can stop the wait when the finger leaves early.
  _buttonEvent->onLongPress = {this, [this] { _search = StartTask(Search()); }};
  _buttonEvent->onExit = {this, &PartsQuestCharacter::EndPress};
}

void PartsQuestCharacter::Init(int partyId, int slotNo, int illustID, bool isSubCharactor,
                               SortAction updateMemberList) {
  _partyId = partyId;
  _slotNo = slotNo;
  _isSubCharactor = isSubCharactor;
  UpdateMemberList = std::move(updateMemberList);
  // Cards are reused for other members, so the selection, guest mark and grey-out of the last one
  // are cleared here. The tap and long-press actions stay as they were.
  SetSelectCharacter(false, true);
  SetGuest(false);
  SetGrayOut(false);
  _charaIcon->SetSprite(AssetManager::LoadCharacterIconFace(illustID, 1));
  // A gauge move still running would go on writing its own value over the zero.
  Tween::Kill(_dynamisGauge);
  _dynamisGauge->SetFillAmount(0);
  _tensionSign->Reset();
}

int PartsQuestCharacter::GetCategory() const { return _isSubCharactor ? PartySlot::SUB : PartySlot::MAIN; }

// Gauges and signs

void PartsQuestCharacter::UpdateHp(int hp, int max_hp) {
  // IsDead reads this value, so a card counts as dead until its first update with a positive
  // value.
  _hpValue = hp;
  _hpText->SetText(std::to_string(hp));
  SetHpGauge(Gauges::Rate(hp, max_hp));
}

void PartsQuestCharacter::SetHpGauge(float rate) {
  // A rate exactly at the limit already gets the second pair of sprites.
  const bool isHealthy = rate > Gauges::RED_GAUGE_VALUE;
  Gauges::Move(_hp, rate);
  _hp->LoadSprite(isHealthy ? "Textures/common/status/hp_bar_1" : "Textures/common/status/hp_bar_2");
  _hpBase->LoadSprite(isHealthy ? "Textures/common/status/bar_bg_2" : "Textures/common/status/bar_bg_3");
}

void PartsQuestCharacter::UpdateStGauge(float stRate) { Gauges::Move(_st, stRate); }

void PartsQuestCharacter::SetDynamisMode(bool isDynamisMode) {
  const int form = isDynamisMode ? 2 : 1;
  _dynamisGauge->LoadSprite(fmt::format("Textures/ui/quest_battle/dunamis_ gauge_{}", form));
  _dynamisGaugeBg->LoadSprite(fmt::format("Textures/ui/quest_battle/dunamis_ bg_{}", form));
  _characterBG->LoadSprite(isDynamisMode ? "Textures/ui/quest_battle/chara_bg_3" : "Textures/ui/quest_battle/chara_bg");
}

void PartsQuestCharacter::UpdateDynamisGauge(float dynamisGaugeRate) { Gauges::Move(_dynamisGauge, dynamisGaugeRate); }

void PartsQuestCharacter::UpdateTensionSign(float tension, float tension_max) {
  _tensionSign->Show(tension, tension_max);
}

// Shows two entries from `index` on, then calls itself for the next two. With five entries the
// pages start at 0, 2 and 4. The last one fills a single slot and leaves `index` at 6, which the
// next call turns back to 0. The same wrap covers a list that has shrunk between pages, and an
// empty list hides both slots.
void PartsQuestCharacter::UpdateStatusIcon(const CombatantPtr& param, int index) {
  _statusPaging.Kill();
  const std::vector<StatusEntry> entries = StatusEntry::AllOf(*param);
  if (index >= std::ssize(entries)) index = 0;
  for (const StateSlot& slot : _stateSlots) {
    const bool isUsed = index < std::ssize(entries);
    slot.background->SetActive(isUsed);
    if (isUsed) SetStateIcon(slot, entries[index]);
    ++index;
  }
  // Everything fits on one page, so no timer is started.
  if (entries.size() <= _stateSlots.size()) return;
  _statusPaging =
      Tween::DelayedCall(STATUS_PAGE_TIME, {this, [this, param, index] { UpdateStatusIcon(param, index); }});
}

void PartsQuestCharacter::SetStateIcon(const StateSlot& slot, const StatusEntry& entry) {
  const float size = entry.kind == StatusEntry::Kind::Ailment ? AILMENT_ICON_SIZE : BUFF_ICON_SIZE;
  slot.background->SetColor(entry.GroundColor());
  slot.icon->SetSprite(AssetManager::LoadSprite(entry.iconPath));
  slot.icon->GetNode().SetSize({size, size});
}

// Guests and the grey-out

void PartsQuestCharacter::SetGuest(bool isGuest) {
  _isGuest = isGuest;
  _guestIcon->SetActive(isGuest);
}

void PartsQuestCharacter::SetGrayOut(bool isEnable) {
  // A message still fading would otherwise stay visible on a card whose mask has just changed.
  _guestMessageFade.Kill();
  _guestMessage->SetAlpha(0);
  _colorMask->SetActive(isEnable);
}

void PartsQuestCharacter::SetGuestGrayOut(bool isEnable) {
  if (_isGuest) SetGrayOut(isEnable);
}

void PartsQuestCharacter::ShowGuestMessage() {
  if (!_isGuest) return;
  // Another touch starts the message again instead of running two fades on one node.
  _guestMessageFade.Kill();
  _guestMessageFade = Tween::Sequence(this)
                          .Append(Tween::Fade(_guestMessage, 1, 0.3f))
                          .AppendInterval(2)
                          .Append(Tween::Fade(_guestMessage, 0, 0.3f))
                          .SetUnscaled();
}

// Touches

void PartsQuestCharacter::SetSelectCharacter(bool isSelect, bool isMaskChange) {
  _isSelect = isSelect;
  if (isMaskChange) _selectImage->SetActive(isSelect);
}

// The card flips its own state first and reports the new one, so the callback may still overrule
// it for this card and others.
void PartsQuestCharacter::Tap() {
  if (_endedLongTouch || !_charaClickEvent) return;
  SetSelectCharacter(!_isSelect, true);
  _charaClickEvent(_isSelect, _partyId);
}

// Stopped during the delay, this leaves no trace and the touch remains a plain tap.
Task PartsQuestCharacter::Search() {
  if (!_searchAction) co_return;
  co_await RealSeconds(SEARCH_DELAY);
  // From here on the release is not a tap, even if the marker's search is broken off.
  _isLongTouch = true;
  _searchIcon = PartsSearchIcon::Create(GetNode());
  // Above the finger, which would hide it.
  Node& marker = _searchIcon->GetNode();
  // Centred on the card, one marker height above the touch.
  marker.SetLocalPosition({0, GetNode().ToLocal(Input::Inst().Position()).y + marker.Height()});
  marker.SetSortingOrder(MARKER_ORDER);
  _searchIcon->CallStartSearch({this, [this] { _searchAction(_isSubCharactor); }});
}

void PartsQuestCharacter::EndPress() {
  _search.Stop();
  if (_searchIcon) _searchIcon->CallStopSearch();
  // Moves the flag on and clears it for the next press. After a long touch Tap sees true and does
  // nothing; the next short press overwrites it with false.
  _endedLongTouch = std::exchange(_isLongTouch, false);
}

}  // namespace VL
