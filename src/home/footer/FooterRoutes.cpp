/*
 * Decides for each screen what the footer offers: whether it is hidden, whether the menu button
 * shows, and which action the back button runs. BackFrom only picks an action. The state kept in
 * SharedScreenState, such as the quest list's class and the guild trail, is read when the button
 * is pressed, so the way back follows the state at that moment.
 */
#include "home/footer/FooterRoutes.h"

#include <algorithm>

#include "app/screen/MVPManager.h"
#include "app/screen/SharedScreenState.h"
#include "master/Enums.h"

namespace VL::FooterRoutes {
namespace {

using enum EUINames;

constexpr EUINames WITHOUT_FOOTER[] = {UIQuestStep, UIQuestBattle, UIOrganizeQuest, UIOrganizeGuild, UIGachaResult,
                                       UIItemList,  UIPictureBook, UIHelp,          UIOtherTop};

void SlideBackTo(EUINames screen, ScreenContext context = {}) {
  MVPManager::Inst().ChangeView(TransitionType::SlideRevirse, screen, std::move(context));
}

// One list screen serves several content classes, so its parent is chosen by the class stored in
// questContentID. A class without a case of its own goes to the quest top.
void LeaveQuestList() {
  const SharedScreenState& list = SharedScreenState::Inst();
  switch (static_cast<EContentClass>(list.questContentID)) {
    case EContentClass::SPECIAL:
    case EContentClass::REQUEST:
    case EContentClass::STORY:
    case EContentClass::EVENT: return SlideBackTo(UIQuestEventTop, list.questContentID);
    case EContentClass::MEMORY_STONE:
      return SlideBackTo(UIQuestMemoryStoneTop, QuestMenuContext{.target_class_id = list.questContentID,
                                                                 .memory_stone_type = list.questMemoryStoneType});
    default: return SlideBackTo(UIQuestTop);
  }
}

void ReturnToGuildOrHome() {
  // With a trail of {3, 7} the player returns to guild 3. With one entry or none the way back is
  // home.
  if (const std::optional<int> guildID = PopGuildTrail(SharedScreenState::Inst().jumpGuildID)) {
    MVPManager::Inst().CallGuild(*guildID, true);
  } else {
    GoHome();
  }
}

}  // namespace

bool HidesFooter(EUINames screen) { return std::ranges::count(WITHOUT_FOOTER, screen) > 0; }

bool HasMenuButton(EUINames screen) { return screen == UIMypage || screen == UIHeader || screen == UIFooter; }

Action<> BackFrom(EUINames screen) {
  switch (screen) {
    case UITownTop:
    case UIQuestTop:
    case UIGachaTop:
    case UIExpeditionTop: return GoHome;
    case UIQuestEventTop:
    case UIQuestMemoryStoneTop: return [] { SlideBackTo(UIQuestTop); };
    case UIQuestSelect: return LeaveQuestList;
    case UIGuildTop:
    case UICharacterList:
    case UIItemTop: return ReturnToGuildOrHome;
    case UIGuildPreparation: return [] { MVPManager::Inst().CallGuild(0, false); };
    case UIExpeditionMap: return [] { MVPManager::Inst().ChangeView(UIExpeditionTop); };
    default: return {};
  }
}

void GoHome() { MVPManager::Inst().ChangeView(UIMypage); }

std::optional<int> PopGuildTrail(std::vector<int>& jumpGuildID) {
  // The last entry is the page being left, so a single entry has nothing before it and is kept.
  // {3, 7, 9} gives 7 and leaves {3}.
  if (jumpGuildID.size() < 2) return std::nullopt;
  jumpGuildID.pop_back();
  // The guild to return to is pushed again when its page arrives; an earlier visit of it stays where it was.
  const int guildID = jumpGuildID.back();
  jumpGuildID.pop_back();
  return guildID;
}

}  // namespace VL::FooterRoutes
