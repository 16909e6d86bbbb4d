/*
 * Builds the board's 81 cells once and refills them for each character. `Prepare` starts a task
 * that makes one line of cells per frame; `SetCharacterID` finds the master record and calls
 * `Reload`, which drops the picks, reads points and cell states from the store and counts again.
 * `FillBoard` gives each place its effect, and `FillSlot` adds up the totals on the way. Filling,
 * pricing and describing cells read `_charaDB`, so a character must be set before the board is
 * used.
 */
#include "character/ability/PopupAbilityPanel.h"

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "character/ability/PartsAbilityLucky.h"
#include "character/ability/PartsAbilityPanelSlot.h"
#include "character/ability/PopupAbilityPanelTotal.h"
#include "engine/Ui.h"
#include "engine/draw/Sprite.h"
#include "engine/input/ScrollView.h"
#include "engine/layout/GridLayout.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "master/formulas/AbilityPanelFormulas.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<PopupAbilityPanel> REGISTRATION("PopupAbilityPanel");

constexpr float OVERVIEW_SCALE = 0.75f;
constexpr float ZOOM_TIME = 0.1f;

void LogMissing(std::string_view what, int id) { LogError(fmt::format("not found {}:{}", what, id)); }

}  // namespace

void PopupAbilityPanel::Bind(Binder& children) {
  children(_scroll, "board")(_grid, "content")(_selectMark, "selectMark")(_lucky, "lucky");
  children(_infoPanel, "cellInfo")(_infoName, "cellName")(_infoDescription, "cellDescription");
  children(_infoPointGroup, "cellCost")(_infoPoint, "cellPoints")(_infoLockGroup, "cellLock");
  children(_infoLockText, "cellLockText")(_okButton, "openButton");
  children(_nowPointText, "points/now")(_restPointText, "points/next");
  children(_rankUpGroup, "rankUp")(_rankUpProgress, "rankProgress");
  children(_rankUpCountGroup, "rankCount")(_rankUpCount, "rankCount/label");

  const auto onClick = [&](const char* id, auto action) { children.Get<EffectButton>(id).OnClick(this, action); };
  onClick("totalsButton", &PopupAbilityPanel::OpenTotals);
  // Hides the description only; the picks and the mark stay.
  onClick("cellInfoClose", [this] { _infoPanel->SetActive(false); });
  onClick("boardBackButton", &PopupAbilityPanel::Leave);
  onClick("zoomButton", &PopupAbilityPanel::ToggleZoom);
  onClick("autoButton", &PopupAbilityPanel::ChooseAutomatically);
  onClick("addPointsButton", &PopupAbilityPanel::OpenPointItems);
  onClick("openButton", &PopupAbilityPanel::Confirm);
}

void PopupAbilityPanel::Prepare() {
  if (IsInit() || _building.IsRunning()) return;
  PopupBaseFullScreen::Init("アビリティパネル", WINDOW_TYPE::Normal);
  // A hidden popup runs no tasks, so it stays active with nothing to see.
  ShowWindow(false);
  SetActive(true);
  _building = StartTask(BuildSlots());
}

Task PopupAbilityPanel::BuildSlots() {
  const SpritePtr panelBG = AssetManager::LoadSprite("Textures/ui/ability_panel/panel_bg");
  for (int line = static_cast<int>(_slots.size()) / SIDE; line < SIDE; ++line) {
    if (line > 0) co_await NextFrame();
    for (int column = 0; column < SIDE; ++column) {
      const auto left = static_cast<float>(SlotSize * column), top = static_cast<float>(SlotSize * line);
      // Cell (3, 2) takes the part of the picture at left 256, top 128. Without a picture the cell
      // is still made, as `IsInit` counts cells.
      SpritePtr tile = panelBG ? panelBG->Part({left, top, SlotSize, SlotSize}) : nullptr;
      _slots.emplace_back(PartsAbilityPanelSlot::Create(_grid->GetNode()))
          ->Init(std::move(tile), column + 1, line + 1, {this, &PopupAbilityPanel::UpdateSlot});
    }
  }
  _selectMark->SetAsLastSibling();
  // The popup goes inactive until it is opened; its parts are made visible now for that moment.
  SetActive(false);
  ShowWindow(true);
}

void PopupAbilityPanel::ShowWindow(bool isShown) {
  for (const char* id : {"windowBase", "windowItem"}) FramePart(id).SetActive(isShown);
}

void PopupAbilityPanel::SetCharacterID(int characterID, Action<> updateCharaAction) {
  _updateCharaAction = std::move(updateCharaAction);
  _charaDB = DBManager::Inst().GetCharacter_ID(characterID);
  if (!_charaDB) return LogMissing("Character", characterID);
  Reload();
}

void PopupAbilityPanel::CallOpenPopup(Action<> openCompleteAction) {
  PopupBaseFullScreen::CallOpenPopup(std::move(openCompleteAction));
  _lucky->LuckyInit();
  if (!PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::ABILITY_PANEL)) {
    PopupHelpWindow::Open(TUTORIAL_PAGE::ABILITY_PANEL, "アビリティパネルについて", false);
  }
}

CharacterPtr PopupAbilityPanel::Character() const { return UserDataManager::Inst().GetCharacter(_charaDB->id); }

void PopupAbilityPanel::Reload() {
  _infoPanel->SetActive(false);
  _selectMark->SetActive(false);
  // A new choice drops the picks and reads the skill levels again, which may have risen if cells
  // were just opened.
  _choice = AbilityChoice(*_charaDB);
  _nowPoint = Character()->app;
  _totals = {};
  _totalNum = 0;
  // A board with faulty rows must not show the cells of the last character.
  for (const auto& slot : _slots) slot->SetActive(false);
  // Has to run before `UpdatePanelNum`, which needs the count of open cells. It may stop early at
  // a missing record; the two updates run all the same.
  FillBoard();
  UpdatePoint();
  UpdatePanelNum();
}

void PopupAbilityPanel::FillBoard() {
  const DBManager& master = DBManager::Inst();
  const auto* control = master.GetAbilityPanelControl_ID(_charaDB->ability_panel_control_id);
  if (!control) return LogMissing("AbilityPanelControl", _charaDB->ability_panel_control_id);
  _abilityPanelID = control->ability_panel_id;
  const auto* start = master.GetAbilityPanelStartPoint_ID(_abilityPanelID);
  if (!start) return LogMissing("AbilityPanelStartPoint", _abilityPanelID);
  const auto lines = master.GetAbilityPanel_ID(_abilityPanelID);
  if (lines.empty()) return LogMissing("AbilityPanel", _abilityPanelID);

  // A lock id of 0 means no locks, so those of the last character have to go first.
  _panelLocks.clear();
  if (control->ability_panel_lock_id != 0) _panelLocks = master.GetAbilityPanelLock_ID(control->ability_panel_lock_id);
  _grid->SetColumns(start->panel_size);
  LookAtStart(*start);

  for (const auto& slot : _slots) {
    const int x = slot->Cell().x, y = slot->Cell().y;
    const StructAbilityPanel* line = ExStructAbilityPanel::Get(lines, y);
    if (!line || x > start->panel_size || y > start->panel_size) continue;
    const int effectID = ExStructAbilityPanel::GetEffectID(*line, x);
    const StructAbilityPanelEffect* effect = master.GetAbilityPanelEffect_ID(effectID);
    // A missing effect ends the filling: the cells after it stay hidden and are not counted.
    if (!effect) return LogMissing("AbilityEffect ", effectID);
    FillSlot(*slot, *effect);
  }
}

void PopupAbilityPanel::FillSlot(PartsAbilityPanelSlot& slot, const StructAbilityPanelEffect& effect) {
  slot.SetActive(true);
  slot.SetInfo(*_charaDB, _abilityPanelID, effect, GetLockConditionID(slot.Cell().x, slot.Cell().y) != 0);
  const bool isOpened = slot.GetStatus() == EAbilityPanelStatus::OPENED;
  // Unopened cells are added too, told apart by the flag; cells that are merely picked do not
  // count as open.
  _totals.Add(static_cast<ECharacterStatus>(effect.character_status), isOpened);
  if (isOpened) ++_totalNum;
}

void PopupAbilityPanel::LookAtStart(const StructAbilityPanelStartPoint& start) {
  const int x = -(SlotSize * start.start_x) / 2 + SlotSize / 2;
  const int y = start.start_y * SlotSize + SlotSize / 2;
  // Leftover scrolling would carry the board away from the place set below. A start at (3, 2)
  // gives x = -192 + 64 = -128 and y = 256 + 64 = 320.
  _scroll->StopMovement();
  _grid->GetNode().SetPosition({static_cast<float>(x), static_cast<float>(y)});
}

// 0 stands for a place without a lock.
int PopupAbilityPanel::GetLockConditionID(int x, int y) const {
  const auto lock = std::ranges::find_if(_panelLocks, [&](const auto* row) { return row->x == x && row->y == y; });
  return lock == _panelLocks.end() ? 0 : (*lock)->ability_panel_lock_condition_id;
}

void PopupAbilityPanel::ToggleZoom() {
  const Ref<Node> board = _grid->GetNode();
  Tween::Kill(board, true);
  _scroll->StopMovement();
  // The board starts zoomed in, so its place is noted on the way out and used again on the way
  // back; the overview sits at the origin.
  if (_isZoom) _isZoomPosition = board->LocalPosition();
  _isZoom = !_isZoom;
  const Vec2 position = _isZoom ? _isZoomPosition : Vec2();
  // In the overview a cell of 128 measures 96. Both values are captured by copy, because the
  // callback runs after this method has returned.
  Tween::Scale(board, _isZoom ? 1 : OVERVIEW_SCALE, ZOOM_TIME).OnComplete(this, [board, position] {
    board->SetLocalPosition(position);
  });
}

void PopupAbilityPanel::OpenTotals() {
  const Ref<PopupAbilityPanelTotal> popup = PopupAbilityPanelTotal::Create();
  popup->Init(*_charaDB, _totals);
  popup->CallOpenPopup();
}

void PopupAbilityPanel::Leave() {
  _updateCharaAction();
  CallClosePopup();
}

}  // namespace VL
