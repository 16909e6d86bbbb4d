/*
 * Fills the panel of the player's own guild: the stage with up to five members, the comment
 * balloons, the member list and the buttons. MyGuildTop::Init places the figures and starts
 * SetComment, which shows one balloon and calls itself for the next. The list base is set up here
 * for both kinds of guild, and its Init runs on each redraw, so it first resets what the last run
 * left. The unread count and the comments are read from the shared guild record, not from copies
 * held here.
 */
#include <fmt/format.h>

#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/DictionaryExtension.h"
#include "base/JP.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "guild/GuildOpeners.h"
#include "guild/record/PopupGuildTopRecord.h"
#include "guild/settings/PopupGuildTopSettingWindow.h"
#include "guild/top/GuildTopView.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "player/records/FieldReader.h"
#include "ui/EffectButton.h"
#include "ui/PartsCharacter.h"

namespace VL {
namespace {

constexpr int STAGE_FALLBACK_CHARACTER = 14011001;
constexpr int MAX_COMMENT_LENGTH = 28;
constexpr float CHARACTER_FADE = 0.4f;
constexpr float BALLOON_FADE_IN = 0.5f;
constexpr float BALLOON_FADE_OUT = 0.2f;
constexpr float BALLOON_STAY = 10;
constexpr float ARROW_DELAY = 1;
constexpr float ARROW_PULSE = 1;
constexpr float ARROW_SCROLL = 0.2f;

/// The motions that a tapped member plays, by their numbers.
constexpr EPlayerMotion TAP_MOTIONS[] = {EPlayerMotion::DAMAGE, EPlayerMotion::DEAD, EPlayerMotion::ATTACK,
                                         EPlayerMotion::SKILL_UNIQUE};

std::string ShortComment(const std::string& comment) {
  // Length is counted in UTF-16 units: 28 units pass unchanged, while 29 become the first 28 plus
  // "...". Text holding the stamp mark is then replaced as a whole by a fixed message.
  std::string text = Strings::Utf16Length(comment) > MAX_COMMENT_LENGTH
                         ? Strings::Utf16Substring(comment, 0, MAX_COMMENT_LENGTH) + "..."
                         : comment;
  return text.find("((s:") == std::string::npos ? text : std::string(JP::GuildTop_SendStampMessage);
}

}  // namespace

void GuildTopView::GuildDataBase::Bind(Binder& children, const std::string& id) {
  children(obj, id)(scrollRect, id + "/memberScroll")(content, id + "/memberScroll/memberContent");
  children(maxMemberNumText, id + "/maxMemberNumText")(memberNumText, id + "/memberNumText");
  children(memberRightArrowButton, id + "/memberRightArrowButton")(memberLeftArrowButton,
                                                                   id + "/memberLeftArrowButton");
}

void GuildTopView::GuildDataBase::Init(GuildTopView& view) {
  for (const Ref<EffectButton>& arrow : {memberRightArrowButton, memberLeftArrowButton}) arrow->SetActive(false);
  // The pulses loop forever, so those of the previous draw have to be stopped before new ones can
  // be started.
  rightArrowAnim.Kill();
  leftArrowAnim.Kill();
  scrollRect->SetNormalizedPosition(Axis::X, 0);
  // The view is given as owner because `this` is a plain struct inside it and has no lifetime of
  // its own. The arrows jump to the ends of the list, 1 being the far right and 0 the far left,
  // not one page on.
  memberRightArrowButton->SetOnClick(&view, [this] { Tween::Scroll(scrollRect, Axis::X, 1, ARROW_SCROLL); });
  memberLeftArrowButton->SetOnClick(&view, [this] { Tween::Scroll(scrollRect, Axis::X, 0, ARROW_SCROLL); });
  Tween::DelayedCall(
      ARROW_DELAY,
      {&view,
       [this] {
         // Checked one second after the draw. When all icons fit into the visible width there is
         // nothing to scroll to, and both arrows stay hidden.
         if (content->Width() <= scrollRect->GetNode().Width()) return;
         const auto pulse = [](const Ref<EffectButton>& arrow) {
           const Ref<Image> picture = arrow->MainTex();
           // The fade starts from this alpha: 0.2 up to 1 in one second and back in the next, so a
           // full pulse takes two seconds.
           picture->SetColor(Color::WHITE.WithAlpha(0.2f));
           arrow->SetActive(true);
           return Tween::Fade(Ref<Graphic>(picture.Get()), 1, ARROW_PULSE).SetLoops(Tween::FOREVER, Loop::Yoyo);
         };
         rightArrowAnim = pulse(memberRightArrowButton);
         leftArrowAnim = pulse(memberLeftArrowButton);
       }})
      .SetUnscaled();
}

void GuildTopView::GuildData::Bind(Binder& children, const std::string& id) {
  GuildDataBase::Bind(children, id);
  children(battleLogButton, id + "/battleLogButton")(pieceButton, id + "/pieceButton")(bbsButton, id + "/bbsButton");
  children(colosseumButton, id + "/colosseumButton")(guildSettingButton, id + "/guildSettingButton");
}

void GuildTopView::GuildData::Init(GuildTopView& view, Action<> updateViewAction, Action<> changePreparationAction,
                                   EInformationDestinationDetail infoDetail) {
  // The base has to run first for the list itself; the lines below only add the buttons that
  // another guild's panel lacks.
  GuildDataBase::Init(view);
  BPresenter& presenter = *view._presenter;
  battleLogButton->SetOnClick(&view, [&presenter] { CallOpenBattleLogButton(presenter); });
  pieceButton->SetOnClick(&view, [] { GuildOpeners::Open(GuildOpener::MemoryStoneBox); });

  const Ref<Node> balloon = bbsButton->GetNode().Find("Balloon");
  const int unread = guildTopIndexParamData().un_read_count;
  // The badge is shown only for a count above zero, and its text is left untouched otherwise.
  balloon->SetActive(unread > 0);
  if (unread > 0) balloon->Find("CntText")->GetComponent<Text>()->SetText(std::to_string(unread));
  bbsButton->SetOnClick(&view, [balloon] {
    // Cleared in the shared record as well as on screen; otherwise the next redraw would bring the
    // badge back with the old count.
    guildTopIndexParamData().un_read_count = 0;
    balloon->SetActive(false);
    GuildOpeners::Open(GuildOpener::Board, {.userID = UserDataManager::Inst().GetUserID()});
  });
  colosseumButton->SetOnClick(&view, [changePreparationAction] { changePreparationAction(); });
  guildSettingButton->SetOnClick(&view, [&presenter, updateViewAction, infoDetail] {
    CallOpenSettingWindow(presenter, updateViewAction, infoDetail);
  });
}

// Asks for the guild on display at the moment of the call and opens the popup only when the reply
// has come. On failure the error is logged and no popup appears. It is static so that
// GuildTopView::SetData can use it without a button press.
void GuildTopView::GuildData::CallOpenBattleLogButton(BPresenter& presenter) {
  const Ref<BPresenter> owner = &presenter;
  APIManager::Inst()
      .SendGuildBattleRecordApi(guildTopIndexParamData().guild.id)
      .Then(owner,
            [owner](const Json& reply) {
              std::vector<API::GuildBattleRecord> records;
              FieldReader{reply}.Maps("guild_battle_records", records);
              const Ref<PopupGuildTopRecord> popup = PopupGuildTopRecord::Create();
              popup->Init(*owner, SafeLoad<bool>(reply, "is_my_guild"), records);
              popup->CallOpenPopup();
            })
      .OnFailure(owner, [](const std::string& failure) { LogError("GuildTopView", failure); });
}

// Serves both the settings button and a page entered with a destination. The window gets the
// redraw action to pass on its changes to the page.
void GuildTopView::GuildData::CallOpenSettingWindow(BPresenter& presenter, Action<> updateViewAction,
                                                    EInformationDestinationDetail infoDetail) {
  const Ref<PopupGuildTopSettingWindow> window = PopupGuildTopSettingWindow::Create();
  window->Init(presenter, updateViewAction, infoDetail);
  window->CallOpenPopup();
}

void GuildTopView::MyGuildTop::Bind(Binder& children) {
  children(obj, "myGuildTop")(characterField, "characterField")(userNameBase, "userNameBase");
  children(createUserNameBase, "createUserNameBase")(touchSpace, "touchSpace")(balloonGroup, "balloonGroup");
  // Emptied first so that binding again does not list the balloons twice. The order in which they
  // are found is the order in which SetComment fills them.
  commentBalloon.clear();
  std::vector<Ref<Node>> balloons;
  children(balloons, "commentBalloon");
  for (const Ref<Node>& node : balloons) {
    // This reference holds only until the next emplace_back may move the vector, so each balloon
    // is completed within its own turn.
    CommentBalloon& balloon = commentBalloon.emplace_back();
    balloon.obj = node;
    balloon.userIcon = node->Find("userIcon");
    balloon.userImage = node->Find("userIcon/userImage")->GetComponent<Image>();
    balloon.userName = node->Find("commentContent/userName")->GetComponent<Text>();
    balloon.commentContent = node->Find("commentContent")->GetComponent<EffectButton>();
    balloon.comment = node->Find("commentContent/comment")->GetComponent<Text>();
  }
  guildData.Bind(children, "myGuildData");
}

void GuildTopView::MyGuildTop::ClearObj() {
  characterField->DestroyChildren();
  createUserNameBase->DestroyChildren();
}

void GuildTopView::MyGuildTop::Init(GuildTopView& view, const std::vector<GuildMember>& members,
                                    const std::vector<API::guild_board_comment>&) {
  characterField->DestroyChildren();
  // The label template is active only while it is being cloned, since the clones are never
  // switched on themselves; it is hidden again after the loop.
  userNameBase->SetActive(true);
  std::vector<GuildMember> byLogin = members;
  // The latest logins get the stage, sorted in a copy so that the caller's list keeps its order.
  // Slot 0, the most recent, stands in the middle at {0, -110}; with three members, slots 3 and 4
  // stay empty.
  std::ranges::stable_sort(byLogin, std::greater<>(), &GuildMember::last_login);
  for (int slot = 0; slot < MAX_CHARACTERS && slot < std::ssize(byLogin); ++slot) {
    const GuildMember& member = byLogin[slot];
    const StructCharacter* character = DBManager::Inst().GetCharacter_ID(member.leader_character_id);
    // A leader without a record is drawn as the fallback character. If that record is absent too,
    // the leader's id itself serves as the illustration number.
    if (!character) character = DBManager::Inst().GetCharacter_ID(STAGE_FALLBACK_CHARACTER);
    const int illust = character ? character->illust_id : member.leader_character_id;
    const Ref<PartsCharacter> figure =
        PartsCharacter::Create(*characterField, PartsCharacter::SkeletonType::Character, illust, 1, 1);
    Node& node = figure->GetNode();
    node.SetLocalPosition(MemberPosition[slot]);
    // A random value above one half mirrors the figure, so about half of them face the other way.
    node.SetScale(2 * Random::Inst().Value() > 1 ? Vec2{-1, 1} : Vec2{1, 1});
    // Those at the back stand behind those in front.
    if (MemberPosition[slot].y < -150) node.SetAsLastSibling();

    const Ref<Text> label = Clone(*userNameBase, *createUserNameBase);
    // Each new label goes to the front of the child list, which ends up in reverse: slot 4 first,
    // slot 0 last.
    label->GetNode().SetAsFirstSibling();
    label->GetNode().SetLocalPosition(MemberPosition[slot]);
    label->SetText(member.name);
    const Ref<Image> postIcon = label->GetNode().Find("PostIcon")->GetComponent<Image>();
    // Post 0 means no post and skips the lookup; the icon is hidden then, and also when the post
    // has no record.
    const StructGuildPost* post = member.post_id != 0 ? DBManager::Inst().GetGuildPost_ID(member.post_id) : nullptr;
    postIcon->SetActive(post != nullptr);
    if (post) postIcon->LoadSprite(AssetPaths::GetItemPath(post->illust_id));

    figure->SetActive(true);
    // Made invisible before the fade, so the figure appears gradually instead of flashing up at
    // full strength.
    figure->GetNode().SetAlpha(0);
    Tween::Fade(figure->GetNode(), 1, CHARACTER_FADE);
    figure->SetTouchEvent({&view, [this, figure] {
                             // The touch area is off while the motion plays and comes back when it
                             // ends. Until then a tap there cannot restart the comments.
                             touchSpace->SetActive(false);
                             const EPlayerMotion motion = TAP_MOTIONS[Random::Inst().Range(0, std::ssize(TAP_MOTIONS))];
                             figure->SetMode(motion, {touchSpace, [this] { touchSpace->SetActive(true); }});
                           }});
  }
  userNameBase->SetActive(false);
  // A redraw may find balloons still open from the last run, so all are hidden before the sequence
  // starts from the first comment.
  for (const CommentBalloon& balloon : commentBalloon) balloon.obj->SetActive(false);
  SetComment(view, 0);
  // A tap on the free area replays the comments. Fades are stopped before the balloons are hidden,
  // so that an old one does not go on changing a balloon that the new run is using.
  touchSpace->SetOnClick(&view, [this, &view] {
    for (const CommentBalloon& balloon : commentBalloon) {
      Tween::KillFade(balloon.obj);
      balloon.obj->SetActive(false);
    }
    SetComment(view, 0);
  });
}

// Shows comment number balloonIndex in the balloon of the same number, then moves on to the next
// once this one has faded in. Starts are 0.5 seconds apart: balloon 0 at 0, balloon 1 at 0.5,
// balloon 2 at 1. The run ends without repeating when either balloons or comments run out, and an
// empty board shows none.
void GuildTopView::MyGuildTop::SetComment(GuildTopView& view, int balloonIndex) {
  const API::EventGuildIndex& guild = guildTopIndexParamData();
  if (balloonIndex >= std::ssize(commentBalloon) || balloonIndex >= std::ssize(guild.guild_board_comments)) return;
  const API::guild_board_comment& comment = guild.guild_board_comments[balloonIndex];
  const CommentBalloon& balloon = commentBalloon[balloonIndex];
  balloon.obj->SetActive(true);
  const auto writer = std::ranges::find(guild.guild_members, comment.user_id, &GuildMember::user_id);
  // A writer who is not in the member list leaves the comment without name and picture, but it is
  // still shown.
  const bool hasWriter = writer != guild.guild_members.end();
  balloon.userIcon->SetActive(hasWriter);
  balloon.userName->SetActive(hasWriter);
  if (hasWriter) {
    balloon.userName->SetText(writer->name);
    const StructCharacter* leader = DBManager::Inst().GetCharacter_ID(writer->leader_character_id);
    // With no record for the writer's leader only the face is hidden; the name and the comment
    // remain.
    balloon.userImage->SetActive(leader != nullptr);
    if (leader) {
      balloon.userImage->SetSprite(AssetManager::LoadCharacterIconFace(leader->illust_id, 1));
    } else {
      LogError(fmt::format("leaderCharacter is noData : characterID = {}", writer->leader_character_id));
    }
  }
  balloon.comment->SetText(ShortComment(comment.comment));
  const Ref<Node> node = balloon.obj;
  // A fade from an earlier showing may still be waiting out its delay and would hide the balloon
  // too early.
  Tween::KillFade(node);
  node->SetAlpha(0);
  Tween::Fade(node, 1, BALLOON_FADE_IN).OnComplete(&view, [this, &view, node, balloonIndex] {
    SetComment(view, balloonIndex + 1);
    // After the fade-in the balloon stays for 10 seconds and fades out in 0.2, so balloon 0 is
    // gone about 10.7 seconds after it began. It is switched off only then, to let the fade be
    // seen.
    Tween::Fade(node, 0, BALLOON_FADE_OUT).SetDelay(BALLOON_STAY).OnComplete(node, [node] { node->SetActive(false); });
  });
  balloon.commentContent->SetOnClick(&view, [node] {
    // Closes this balloon alone and drops its pending fade-out; the others keep their own timing.
    Tween::KillFade(node);
    node->SetActive(false);
  });
}

}  // namespace VL
