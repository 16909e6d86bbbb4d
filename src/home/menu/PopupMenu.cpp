/*
 * Fills the menu's grid with buttons and settles for each how the menu goes away. LeaveFor closes
 * it first and changes the screen afterwards, while Dismissing destroys it at once and then runs
 * the action. The achievements and the shop get neither wrapper.
 */
#include "home/menu/PopupMenu.h"

#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "home/HomeLinks.h"
#include "home/Openers.h"
#include "home/achievement/PopupAchievement.h"
#include "home/option/PopupOption.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupMenu> REGISTRATION("PopupMenu");

void OpenOptions() {
  const Ref<PopupOption> popup = PopupOption::Create();
  popup->Init();
  popup->CallOpenPopup();
}

}  // namespace

void PopupMenu::CallOpenAchievement() {
  // The handler captures nothing of the menu, so the reply may arrive after the menu has gone.
  APIManager::Inst().SendAchievementTopApi().Then([](const Json& reply) {
    const API::EventAchievementTop achievements(reply);
    const Ref<PopupAchievement> popup = PopupAchievement::Create();
    popup->Init(achievements);
    popup->CallOpenPopup();
  });
}

void PopupMenu::Bind(Binder& children) {
  children(_settingButtonBase, "settingButtonBase")(_grid, "grid");
  children.Get<EffectButton>("closeButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupMenu::Init() {
  PopupBaseSpread::Init("MENU", WINDOW_TYPE::NORMAL);
  _grid->DestroyChildren();
  CreateButton("遠征", "icon_expedition", LeaveFor(EUINames::UIExpeditionTop));
  // The menu's removal is handed to OpenOwnProfile as an action, instead of being done before the
  // call.
  CreateButton("プロフィール", "icon_profile",
               {this, [this] { HomeLinks::OpenOwnProfile({this, &PopupMenu::DestroyNode}); }});
  CreateButton("実績", "icon_achievement", CallOpenAchievement);
  // The picture book is not offered to players yet.
  CreateButton("図鑑", "icon_picturebook", LeaveFor(EUINames::UIPictureBook))->SetActive(false);
  CreateButton("アイテム", "icon_item", LeaveFor(EUINames::UIItemTop));
  CreateButton("ショップ", "icon_shop", [] { Openers::Open(Opener::StoneShop); });
  CreateButton("オプション", "icon_option", Dismissing(OpenOptions));
  CreateButton("ヘルプ", "icon_help", Dismissing([] { MVPManager::Inst().ChangeView(EUINames::UIHelp); }));
  CreateButton("その他", "icon_others", Dismissing(HomeLinks::OpenOtherMenu));
}

Ref<EffectButton> PopupMenu::CreateButton(std::string_view buttonText, std::string_view iconName,
                                          Action<> buttonClickAction) {
  // The template is only copied. Each clone is activated explicitly, so the template itself can
  // stay inactive.
  const Ref<EffectButton> button = Clone(*_settingButtonBase, *_grid);
  button->SetActive(true);
  button->SetLabel(buttonText);
  button->GetChildImage("Icon")->LoadSprite(fmt::format("Textures/ui/mypage/{}", iconName));
  button->SetOnClick(std::move(buttonClickAction));
  return button;
}

Action<> PopupMenu::LeaveFor(EUINames screen) {
  // The screen is captured by value in both lambdas, because the inner one runs only after the
  // popup has closed.
  return {this, [this, screen] { CloseAndDestroy({this, [screen] { MVPManager::Inst().ChangeView(screen); }}); }};
}

// The menu is already destroyed when `then` runs, so `then` must not touch it. An action that
// needs the menu, such as the one for the profile, cannot be wrapped in this.
Action<> PopupMenu::Dismissing(Action<> then) {
  return {this, [this, then] {
            GetNode().DestroyNow();
            then();
          }};
}

}  // namespace VL
