// The ways into screens that need something from the server first.

#include "app/popup/PopupDialogSmall.h"
#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "app/screen/ScreenRoles.h"
#include "assets/AssetManager.h"
#include "assets/AssetUpdate.h"
#include "base/JP.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/markup/Templates.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "net/replies/EventGuildIndex.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

constexpr int MEMORY_STONE_PIECE = 2;

// Logs a missing row itself, so callers only have to choose what to do on null.
const StructQuest* FindQuest(int questID) {
  const StructQuest* quest = DBManager::Inst().GetQuest_ID(questID);
  if (!quest) LogError(fmt::format("questID not found : {}", questID));
  return quest;
}

// A quest without a master row still gets a question, only without a title, so that the player can
// answer and retire it.
std::string ResumeQuestion(const API::user_quest_progress& progress) {
  const StructQuest* quest = FindQuest(progress.quest_id);
  if (!quest) return JP::QuestCancelText_NoTitle;
  std::string title = quest->quest_title_name;
  // The title names the whole stone; for a piece the word is exchanged, so "メモリーストーン" in it reads
  // "カケラ".
  if (progress.memory_stone_type == MEMORY_STONE_PIECE) title = Strings::Replace(title, "メモリーストーン", "カケラ");
  return Strings::Format(JP::QuestCancelText, title);
}

/// The guild top reads the page only once it has been entered; a page that it could not read is refused here, while
/// the error dialog can still follow the request.
void RequireGuildPage(const Json& reply) { API::EventGuildIndex{reply}; }

// Without it the change would be dropped, so its data is not worth asking for.
bool HasGuildScreen() { return Templates::Inst().Has(ToString(EUINames::UIGuildTop)); }

// A reply may come after the dialog has gone, hence the test before the node is touched.
void Dismiss(const Ref<PopupDialogSmall>& dialog) {
  if (dialog) dialog->GetNode().DestroyNow();
}

}  // namespace

// Works in three steps, each started by the one before: the reply to the load request fills the
// player data, then the asset list is checked, and only a successful check enters the screen. If
// the check fails, the error is logged and no screen is queued.
void MVPManager::LoadPlayerAndEnter(EUINames screen) {
  const Action<bool> enter(this, [this, screen](bool fetched) {
    if (fetched) {
      ChangeView(screen);
    } else {
      LogError("asset list not loaded...");
    }
  });
  APIManager::Inst().SendLoadApi("ja-JP", "JP").MustSucceed().Then(this, [enter](const Json& reply) {
    UserDataManager::Inst().Initialize(reply);
    AssetManager::Inst().Update().CheckNewData(enter);
  });
}

// Asks for the quest top data, then restores any suspended quest before the screen changes.
// `change` holds copies of the arguments, because it runs after the reply, and perhaps only after
// the player has answered the error dialog. If the request fails, the error is logged and the
// current screen stays.
void MVPManager::CallQuest(TransitionType transitionType, EUINames eUINames, ScreenContext context) {
  const Action<> change(this, [=, this] { ChangeView(transitionType, eUINames, context); });
  APIManager::Inst()
      .SendQuestTopApi()
      .Then(this,
            [this, change] {
              if (UserDataManager::Inst().UserQuestProgressLoad()) {
                change();
              } else {
                OfferToDropBrokenQuest(change);
              }
            })
      .OnFailure([](const std::string& error) { LogError(error); });
}

// `then` runs last on both paths: after the server's reply if there is a progress record to
// retire, or at once if there is none. Either way `forget` has cleared the local progress first.
void MVPManager::OfferToDropBrokenQuest(Action<> then) {
  // The unreadable file goes too, or it would be offered again on every visit.
  const Action<> forget(this, [then] {
    UserDataManager::Inst().UserQuestProgressClear();
    then();
  });
  PopupDialogSmall::Tell("ERROR", "中断データが復旧できませんでした。",
                         {this, [forget] {
                            // The request needs a quest ID, which only a progress record can
                            // supply.
                            if (const auto progress = UserDataManager::Inst()._user_quest_progress) {
                              APIManager::Inst().SendQuestRetireErrorApi(progress->quest_id).Then(forget);
                            } else {
                              forget();
                            }
                          }});
}

// The slide is queued only when the clear counts of the chapter have arrived. The default stone
// type is passed on as a set 0, not as an empty optional.
void MVPManager::CallQuestSelect(int contentID, int chapterID, int memoryStoneType) {
  const QuestMenuContext context{
      .target_class_id = contentID, .chapter_id = chapterID, .memory_stone_type = memoryStoneType};
  APIManager::Inst().SendQuestChapterClearCountApi(chapterID).Then(
      this, [this, context] { ChangeView(TransitionType::Slide, EUINames::UIQuestSelect, context); });
}

// Chooses the menu to return to after a quest by its content class. For quest 12 of chapter 3,
// cleared for the first time in the MAIN class, UIQuestSelect gets chapter 3 with both the focus
// and the clear ID 12; on a repeat the clear ID stays empty.
void MVPManager::CallQuestBack(int contentID, int questID, bool isFirst, int memory_stone_type) {
  QuestMenuContext context{.target_class_id = contentID};
  switch (static_cast<EContentClass>(contentID)) {
    case EContentClass::TUTORIAL:
    case EContentClass::MAIN:
    case EContentClass::SPECIAL:
      if (const StructQuest* quest = FindQuest(questID)) {
        context.chapter_id = quest->quest_chapter_id;
        context.focus_quest_id = questID;
        if (isFirst) context.clear_quest_id = questID;
        ChangeView(TransitionType::FadeMask, EUINames::UIQuestSelect, context);
      } else {
        // Without the quest's row its chapter is unknown, so the return goes to the quest top
        // instead.
        ChangeView(EUINames::UIQuestTop);
      }
      break;
    case EContentClass::REQUEST:
    case EContentClass::STORY:
    case EContentClass::EVENT:
    // The context here is the bare int, not a `QuestMenuContext`; `ContextAs` gives null for any
    // other type, so the receiver has to ask for an int.
    case EContentClass::COLLABO: ChangeView(TransitionType::FadeMask, EUINames::UIQuestEventTop, contentID); break;
    case EContentClass::MEMORY_STONE:
      context.memory_stone_type = memory_stone_type;
      ChangeView(TransitionType::FadeMask, EUINames::UIQuestMemoryStoneTop, context);
      break;
    // A class that is not listed queues no change, and the current screen stays.
    default: break;
  }
}

// The first button resumes, the second leads on to the retire warning in the same dialog. The
// quest ID is copied out beforehand, so neither button depends on the progress record still being
// there.
void MVPManager::CallQuestCancel(Action<> cancelAction) {
  const auto progress = UserDataManager::Inst()._user_quest_progress;
  if (!progress) {
    cancelAction();
    return;
  }
  const int questID = progress->quest_id;
  const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
  dialog->Init("QUEST", ResumeQuestion(*progress), {this, [=, this] { ResumeQuest(dialog, questID); }},
               {this, [=, this] { ConfirmRetire(dialog, questID, cancelAction); }});
  dialog->CallOpenPopup();
}

void MVPManager::ResumeQuest(Ref<PopupDialogSmall> dialog, int questID) {
  const StructQuest* quest = FindQuest(questID);
  if (!quest) {
    // Without its row the quest cannot be played; the question comes again, and CANCEL leads to retiring.
    dialog->CloseAndDestroy();
    return;
  }
  // The dialog stays up until the reply, and is removed just before the quest screen is queued.
  APIManager::Inst().SendQuestChapterClearCountApi(quest->quest_chapter_id).Then(this, [this, dialog] {
    Dismiss(dialog);
    ChangeView(TransitionType::Fade, EUINames::UIQuestStep);
  });
}

// Initialises the open dialog a second time, with the warning as its text and new buttons. Backing
// out only closes it: nothing is retired and `cancelAction` does not run.
void MVPManager::ConfirmRetire(Ref<PopupDialogSmall> dialog, int questID, Action<> cancelAction) {
  const StructQuest* quest = FindQuest(questID);
  // A missing row counts as spending no stone, so the plain warning is shown and retiring stays
  // possible.
  const bool spendsStone = quest && quest->content_class_id == EContentClass::MEMORY_STONE;
  // Runs only after the server has accepted the retirement. The progress is cleared before
  // `cancelAction`, so that whatever it opens no longer finds a suspended quest.
  const Action<> retired(this, [dialog, cancelAction] {
    Dismiss(dialog);
    UserDataManager::Inst().UserQuestProgressClear();
    cancelAction();
  });
  dialog->Init("QUEST", spendsStone ? JP::QuestCancelMemoryStoneWarningText : JP::QuestCancelWarningText,
               {this, [=] { APIManager::Inst().SendQuestRetireApi(questID).Then(retired); }},
               {dialog, [dialog] { dialog->CloseAndDestroy(); }});
  dialog->CallOpenPopup();
}

// Added on top of the current screen, so `IsScene` still answers for the one below. The callback
// travels in the context.
void MVPManager::CallScenario(int category, int contentID, int scenarioID, bool isFirst, Action<> callback) {
  ChangeView(TransitionType::AddOn, EUINames::UIScenario,
             ScenarioContext{category, contentID, scenarioID, isFirst, std::move(callback)});
}

// An ID of 0 is sent as no ID at all. The reply is parsed once as a check and then handed on
// unparsed, as the context of the guild top.
void MVPManager::CallGuild(int guildID, bool isReturn) {
  if (!HasGuildScreen()) return;
  APIManager::Inst()
      .SendGuildTopApi(guildID == 0 ? std::nullopt : std::optional(guildID))
      .Then(this, [this, isReturn](const Json& reply) {
        RequireGuildPage(reply);
        ChangeView(EUINames::UIGuildTop, GuildTopContext{.reply = reply, .isReturn = isReturn});
      });
}

// Sends no guild ID, and passes on which part of the page to open; `isReturn` keeps its default,
// false.
void MVPManager::CallGuildDestination(int detail) {
  if (!HasGuildScreen()) return;
  APIManager::Inst().SendGuildTopApi().Then(this, [this, detail](const Json& reply) {
    RequireGuildPage(reply);
    ChangeView(EUINames::UIGuildTop, GuildTopContext{.reply = reply, .detail = detail});
  });
}

void MVPManager::QuestBattleDataSave() {
  // The screen is checked before `_currentMvp` is touched. A presenter that is missing or is no
  // `BattleRole` gives null, and nothing is saved.
  auto* battle = IsScene(EUINames::UIQuestBattle) ? dynamic_cast<BattleRole*>(_currentMvp->Presenter()) : nullptr;
  if (battle) battle->GuestSaveImmediate();
}

}  // namespace VL
