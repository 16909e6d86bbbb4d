// The operations of skills, dynamis and guardians, and chat, parties and roles are written in files of their own
// (GuildBattleViewSkill.cpp, GuildBattleViewDynamis.cpp, GuildBattleViewChat.cpp). Until each of those is there, its
// operations do nothing here, so that the screen can be entered; whoever adds one takes its operations out of this
// file.
#include "arena/live/GuildBattleView.h"
#include "arena/live/events/EventBase.h"
#include "arena/live/events/EventSkillExeResult.h"
namespace VL {
void GuildBattleView::SelectSkill(GvgSkillSlot&, int, int, int, int) {}
void GuildBattleView::StandbySkill() {}
void GuildBattleView::HideSkill() {}
void GuildBattleView::SetSkillActiveFrame(GvgSkillSlot&) {}
void GuildBattleView::UpdateSkillActive() {}
void GuildBattleView::SetSkillExe(const Events::EventSkillExeResult&) {}
Task GuildBattleView::SkillFlow(int, Events::EventSkillExeResult) { co_return; }
void GuildBattleView::CreateSkillCutin(int, int, int) {}
void GuildBattleView::CreatePassiveEffect(const std::vector<std::string>&) {}
void GuildBattleView::OnDamage(const Events::EventSkillExeResult&) {}
void GuildBattleView::OnEffect(const Events::EventSkillExeResult&) {}
void GuildBattleView::SetDynamisOn(const Events::EventDynamisOnResult&) {}
void GuildBattleView::SetDynamisOff(const Events::EventDynamisOffResult&) {}
void GuildBattleView::SetDynamisButton(int, float) {}
void GuildBattleView::UpdateDynamis(bool, const MemberJson&) {}
Task GuildBattleView::PlayDynamisClashEffect(int) { co_return; }
void GuildBattleView::UpdateGuardian(const Events::EventGuardianChangeResult&) {}
void GuildBattleView::SetGuardianPopup(const std::vector<GuardianListJson>&) {}
void GuildBattleView::GuardianDamage(bool, int) {}
void GuildBattleView::SetChatGet(const Events::EventChatGetResult&) {}
void GuildBattleView::SetChatPost(const Events::EventChatPostResult&) {}
void GuildBattleView::AddChat(int, int, const std::string&, DateTime, const std::string&) {}
void GuildBattleView::UpdatePartyChange(const Events::EventPartyChangeResult&) {}
void GuildBattleView::UpdateRoleChange(const Events::EventRoleChangeResult*) {}
void GuildBattleView::UpdateRoleRequest(const Events::EventBase&) {}
}  // namespace VL
