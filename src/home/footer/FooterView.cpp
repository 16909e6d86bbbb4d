/*
 * Runs the footer's buttons and radial menu. Bind wires the buttons and fills the radial sets,
 * SetData refits the footer to each new main view, and a repeating task checks for the arena
 * hours. The radial handlers share radialType and _isOpen, which say which set a tap acts on.
 * SetArenaTime writes to the guild and arena buttons, so BindCommands has to run before it.
 */
#include "home/footer/FooterView.h"

#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "home/footer/FooterRoutes.h"
#include "home/menu/PopupMenu.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

constexpr float ARENA_CHECK_INTERVAL = 0.5f;

void OpenMenu() {
  const Ref<PopupMenu> menu = PopupMenu::Create();
  menu->Init();
  menu->CallOpenPopup();
}

}  // namespace

void FooterView::Bind(Binder& children) {
  children(_menuButton, "menuButton")(_backButton, "backButton")(_homeButton, "homeButton");
  children(_closeButton, "commandButton")(_closePanel, "closePanel");
  _menuButton->OnClick(OpenMenu);
  _homeButton->OnClick(FooterRoutes::GoHome);
  _closeButton->OnClick(this, &FooterView::OnRadialCommandButton);
  children.Get<Button>("closePanel").OnClick(this, &FooterView::OnRadialCommandButton);
  BindCommands(children);
}

void FooterView::BindCommands(Binder& children) {
  using enum RadialType;
  // Each command shuts the menu before it runs. The ones that open another set depend on this,
  // because OpenSet has to start from a closed menu.
  const auto add = [&](RadialType set, std::string_view id, Action<> command) {
    return _radialCommand.Add(children, set, id, {this, [this, command] {
                                                    CloseRadialCommand();
                                                    command();
                                                  }});
  };
  const auto go = [](EUINames screen) { return Unowned([screen] { MVPManager::Inst().ChangeView(screen); }); };

  add(Normal, "townCommand", go(EUINames::UITownTop));
  add(Normal, "charaCommand", {this, [this] { OpenSet(Character); }});
  _guildCommand = add(Normal, "guildCommand", {this, [this] { OpenSet(Guild); }});
  add(Normal, "questCommand", go(EUINames::UIQuestTop));
  add(Normal, "gachaCommand", go(EUINames::UIGachaTop));

  add(Character, "characterListCommand", go(EUINames::UICharacterList));
  add(Character, "arenaPartyCommand", go(EUINames::UIOrganizeGuild));
  add(Character, "questPartyCommand", go(EUINames::UIOrganizeQuest));

  add(Guild, "guildTopCommand", [] { MVPManager::Inst().CallGuild(0, false); });
  _arenaCommand = add(Guild, "arenaCommand", go(EUINames::UIGuildPreparation));
}

void FooterView::SetData(const FooterModel& model) {
  _presenter->SetActive(model._mainView && !FooterRoutes::HidesFooter(*model._mainView));
  // Without a main view the footer is hidden, and its buttons and menu keep their state.
  if (!model._mainView) return;

  const Action<> back = FooterRoutes::BackFrom(*model._mainView);
  _menuButton->SetActive(FooterRoutes::HasMenuButton(*model._mainView));
  _backButton->SetActive(bool(back));
  _homeButton->SetActive(bool(back));
  _backButton->SetOnClick(back);

  CloseRadialCommand();
  // This also clears _isArenaTime. If a watch is running during arena hours, its next check sees
  // the difference and lights the buttons again, about half a second later at most.
  SetArenaTime(false);
}

void FooterView::OnRadialCommandButton() {
  _isOpen = !_isOpen;
  _closePanel->SetActive(_isOpen);
  _radialCommand.Slide(radialType, _isOpen);
  // Closing falls back to the normal set, so the next tap on the middle button opens that one. The
  // slide comes first because it must move the set that was open.
  if (!_isOpen) radialType = RadialType::Normal;
}

// Opens by toggling, so _isOpen must be false on entry; otherwise the call would close the new
// set.
void FooterView::OpenSet(RadialType type) {
  radialType = type;
  OnRadialCommandButton();
}

void FooterView::CloseRadialCommand() {
  _isOpen = false;
  _closePanel->SetActive(false);
  // The exchange passes on the set that was open and resets the field in one step, so the right
  // buttons are hidden.
  _radialCommand.CloseRadialCommand(std::exchange(radialType, RadialType::Normal));
}

void FooterView::SetGvGEntries(bool is_gvg_active, std::vector<ArenaSlot> entries, std::optional<ArenaSlot> battle) {
  // The old watch has to end first, or two loops with different entries could switch the look back
  // and forth.
  _gvgTimer.Stop();
  _gvgTimer = StartTask(WatchArenaTime(is_gvg_active, std::move(entries), battle));
}

// Loops until it is stopped. The look is changed only when the answer changes, so the effect is
// not created anew at every check.
Task FooterView::WatchArenaTime(bool isActive, std::vector<ArenaSlot> entries, std::optional<ArenaSlot> battle) {
  while (true) {
    const bool isArenaTime =
        isActive && IsArenaTime(battle, entries, UserDataManager::Inst().GetSystemTime().TimeOfDay());
    if (isArenaTime != _isArenaTime) SetArenaTime(isArenaTime);
    co_await Seconds(ARENA_CHECK_INTERVAL);
  }
}

void FooterView::SetArenaTime(bool isArenaTime) {
  _isArenaTime = isArenaTime;
  if (_gvgEffect) _gvgEffect->DestroyNow();
  if (isArenaTime) {
    _gvgEffect = Instantiate("PartsRadialEffect", *_closeButton->GetNode().Parent());
    _guildCommand.SetLook("radial_btn_4", "icon_guild_2", true);
    _arenaCommand.SetLook("radial_btn_2", "icon_arena_2", true);
  } else {
    _guildCommand.SetLook("radial_btn_3", "icon_guild", false);
    _arenaCommand.SetLook("radial_btn", "icon_arena", false);
  }
  _guildCommand.nameText->SetText(isArenaTime ? "開戦中" : "ギルド");
}

}  // namespace VL
