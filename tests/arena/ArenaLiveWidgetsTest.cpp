/*
 * Builds arena widgets in a test scene, feeds them small records and checks the texts, sprites,
 * colours and visibility that result. Find reaches the inner nodes by path and Click presses their
 * buttons, so the tests depend on the node names in the layouts. Timed behaviour is driven by Step
 * and StepSeconds, with waits a little longer than the turn they are to pass.
 */
#include "arena/live/records/GuildJson.h"
#include "arena/live/records/UnitJson.h"
#include "arena/live/widgets/PartsCharacterStatus.h"
#include "arena/live/widgets/PartsGuildMember.h"
#include "arena/live/widgets/PartsGuildMemberInterval.h"
#include "arena/live/widgets/PartsGuildParty.h"
#include "arena/live/widgets/PartsGvgChatComment.h"
#include "arena/live/widgets/PartsGvgCountDown.h"
#include "arena/live/widgets/PartsSkillCutin.h"
#include "arena/live/widgets/PopupGuildInfo.h"
#include "arena/live/widgets/PopupGuildUnit.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "tests/support/PartsFixture.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using ArenaLiveWidgetsTest = PartsFixture;
using Events::MemberJson;

// A member at half health with no buffs, who has joined and is online. Role 1 puts the member on
// the front tab of the guild popup and role 2 on the back tab.
Json MemberMap(int id, int role) {
  return {{"user_id", id},
          {"user_name", "M" + std::to_string(id)},
          {"role", role},
          {"hp", 300},
          {"max_hp", 600},
          {"attack", 1200},
          {"leader_character_id", 102},
          {"is_entry", 1},
          {"is_online", 1}};
}

std::string SpriteOf(const Image& image) { return image.GetSprite() ? image.GetSprite()->Name() : ""; }

template <class T>
T& Find(Component& part, std::string_view path) {
  const Ref<Node> node = part.GetNode().Find(path);
  // An ASSERT would need a function that returns void, so a missing node is reported with EXPECT
  // and its path.
  EXPECT_TRUE(node) << path;
  return *node->GetComponent<T>();
}

TEST_F(ArenaLiveWidgetsTest, AMemberCardWritesEachBuffBesideItsValueInTheColourOfItsSign) {
  struct Case {
    float buff;
    std::string text;
    Color color;
  };
  // The buff is already a percentage: 15 is written as +15.0% and does not alter the 1200 beside
  // it. A buff of 0 drops the brackets altogether.
  const Case cases[] = {{15, "1200(+15.0%)", ColorUtils::BuffColor},
                        {-7.5f, "1200(-7.5%)", ColorUtils::DebuffColor},
                        {0, "1200", ColorUtils::NormalColor}};
  // One card serves all three cases. The one without a buff comes last, so it also shows that Init
  // resets the colour left by the debuff.
  const Ref<PartsGuildMember> card = PartsGuildMember::Create(scene);
  for (const Case& c : cases) {
    MemberJson member(MemberMap(1, 1));
    member.buff_attack = c.buff;
    card->Init(true, member);
    EXPECT_EQ(Find<Text>(*card, "atkText").GetText(), c.text);
    EXPECT_EQ(Find<Image>(*card, "atkIcon").GetColor(), c.color) << c.text;
    EXPECT_EQ(Find<Text>(*card, "atkTitleText").GetColor(), c.color) << c.text;
  }
}

TEST_F(ArenaLiveWidgetsTest, TheEntryLampSaysWhetherAMemberJoinedAndIsOnlineAndOnlyInThePlayersGuild) {
  struct Case {
    bool isOwn;
    int entry, online;
    bool shown;
    std::string sprite;
  };
  // In the player's own guild, lamp_1 is for not joined, lamp_2 for joined and online, and lamp_3
  // for joined but offline. The last case repeats the data of the second, so it must be isOwn that
  // hides the lamp.
  const Case cases[] = {{true, 0, 1, true, "lamp_1"},
                        {true, 1, 1, true, "lamp_2"},
                        {true, 1, 0, true, "lamp_3"},
                        {false, 1, 1, false, ""}};
  for (const Case& c : cases) {
    const Ref<PartsGuildMember> card = PartsGuildMember::Create(scene);
    MemberJson member(MemberMap(1, 1));
    member.is_entry = c.entry;
    member.is_online = c.online;
    card->Init(c.isOwn, member);
    const Image& lamp = Find<Image>(*card, "lamp");
    EXPECT_EQ(lamp.IsActive(), c.shown);
    if (c.shown) EXPECT_EQ(SpriteOf(lamp), c.sprite);
  }
}

TEST_F(ArenaLiveWidgetsTest, TheGuildPopupShowsTheTabsMembersAndHidesTheCardsItNoLongerNeeds) {
  Json guild = {{"guild_id", 5}, {"guild_name", "黎明の翼"}, {"members", Json::array()}};
  // Ids 1 to 3 get role 1 and ids 4 and 5 role 2, so the front tab needs one card more than the
  // back tab.
  for (int id = 1; id <= 5; ++id) guild["members"].push_back(MemberMap(id, id <= 3 ? 1 : 2));
  // Made in the scene: the test has no popup layer.
  const Ref<PopupGuildInfo> popup = Instantiate<PopupGuildInfo>("PopupGuildInfo", scene);
  popup->Init(true, Events::GuildJson(guild), {});
  EXPECT_EQ(popup->Members().size(), 3u);

  Find<EffectButton>(*popup, "backButton").Click();
  ASSERT_EQ(popup->Members().size(), 2u);
  EXPECT_FALSE(popup->IsFront());
  const Node& content = *popup->GetNode().Find("memberScrollContent");
  int shown = 0;
  for (const Node& card : content.Children()) shown += card.IsActive();
  // ChildCount includes inactive cards: the third card from the front tab is kept but hidden,
  // which leaves 3 children and 2 shown.
  EXPECT_EQ(content.ChildCount(), 3);
  EXPECT_EQ(shown, 2);

  Find<EffectButton>(*popup, "frontButton").Click();
  EXPECT_EQ(popup->Members().size(), 3u);
}

TEST_F(ArenaLiveWidgetsTest, APartyCardMarksThePartyInUseNamesItsSideAndReportsItsNumber) {
  std::vector<int> chosen;
  const Ref<PopupGuildUnit> popup = Instantiate<PopupGuildUnit>("PopupGuildUnit", scene);
  popup->Init("PARTY変更");
  const Json front = {{"party_no", 1}, {"role", 1}, {"hp", 900}};
  const Json back = {{"party_no", 2}, {"role", 2}, {"hp", 800}};
  // The 1 is the number of the party in use, which selects the first card.
  popup->SetUnits("ユニット", {Events::UnitJson(front), Events::UnitJson(back)}, 1,
                  Unowned([&](int party) { chosen.push_back(party); }));
  // These references are taken before the second SetUnits, so that cards[1] can still be checked
  // after it.
  const std::vector<Ref<PartsGuildParty>> cards = popup->Cards();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_TRUE(cards[0]->IsSelected());
  EXPECT_FALSE(cards[1]->IsSelected());
  const Text& side = Find<Text>(*cards[1], "sideText");
  EXPECT_EQ(side.GetText(), "後衛");
  EXPECT_EQ(side.GetColor(), Color::WHITE);
  EXPECT_EQ(Find<Text>(*cards[0], "sideText").GetText(), "前衛");

  cards[1]->GetNode().GetComponent<EffectButton>()->Click();
  // The callback gets the party_no 2, not the card's index 1.
  EXPECT_EQ(chosen, std::vector<int>{2});

  // A unit with fewer parties leaves no stale card.
  popup->SetUnits("ユニット", {Events::UnitJson(back)}, 2, {});
  EXPECT_FALSE(cards[1]->IsActive());
}

TEST_F(ArenaLiveWidgetsTest, AStatusPlateTurnsBetweenItsBuffIconsAndTheirArrows) {
  const Ref<PartsCharacterStatus> plate = Instantiate<PartsCharacterStatus>("PartsCharacterStatus", scene);
  plate->Init(true, "リオ");
  MemberJson member(MemberMap(1, 1));
  // One rise and one fall cover both signs, while magic attack has no buff and must keep its icon
  // hidden.
  member.buff_attack = 0.2f;
  member.buff_defense = -0.1f;
  plate->DynamicUpdate(true, member, 1);

  const auto& icons = plate->BuffIcons();
  const auto& arrows = plate->BuffArrows();
  EXPECT_EQ(icons.at(ECharacterStatus::ATTACK).buffIcon->GetColor(), ColorUtils::BuffColor);
  EXPECT_EQ(icons.at(ECharacterStatus::DEFENCE).buffIcon->GetColor(), ColorUtils::DebuffColor);
  EXPECT_FALSE(icons.at(ECharacterStatus::MAGIC_ATTACK).obj->IsActive());
  EXPECT_EQ(arrows.at(ECharacterStatus::ATTACK).objRect->Scale(), (Vec2{1, 1}));
  // A fall uses a negative y scale, which turns the arrow upside down.
  EXPECT_EQ(arrows.at(ECharacterStatus::DEFENCE).objRect->Scale(), (Vec2{1, -1}));

  const Node& iconRow = *plate->GetNode().Find("buffIcons");
  const Node& arrowRow = *plate->GetNode().Find("buffArrows");
  Step();
  EXPECT_TRUE(iconRow.IsActive());
  EXPECT_FALSE(arrowRow.IsActive());
  // Just over three seconds pass one turn: icons give way to arrows, and the same wait again
  // brings the icons back.
  StepSeconds(3.05);
  EXPECT_FALSE(iconRow.IsActive());
  EXPECT_TRUE(arrowRow.IsActive());
  StepSeconds(3.05);
  EXPECT_TRUE(iconRow.IsActive());

  member.buff_attack = member.buff_defense = 0;
  member.hp = 0;
  plate->DynamicUpdate(true, member, 1);
  // With no buffs left, neither row may be shown after the next turn. The gauge is empty because
  // hp is 0 of 600.
  StepSeconds(3.05);
  EXPECT_FALSE(iconRow.IsActive());
  EXPECT_FALSE(arrowRow.IsActive());
  EXPECT_EQ(Find<Image>(*plate, "hpGauge").FillAmount(), 0);
}

TEST_F(ArenaLiveWidgetsTest, AStatusPlateShowsTheDynamisBarOnlyOnThePlayersOwnMember) {
  const Ref<PartsCharacterStatus> plate = Instantiate<PartsCharacterStatus>("PartsCharacterStatus", scene);
  plate->Init(true, "リオ");
  const MemberJson member(MemberMap(1, 1));
  plate->DynamicUpdate(true, member, 1);
  EXPECT_TRUE(plate->GetNode().Find("dynamisBar")->IsActive());
  EXPECT_EQ(Find<Image>(*plate, "dynamisGauge").FillAmount(), 1);
  // The same plate is updated again, so the bar must also go away once it has been shown.
  plate->DynamicUpdate(false, member, -1);
  EXPECT_FALSE(plate->GetNode().Find("dynamisBar")->IsActive());
}

TEST_F(ArenaLiveWidgetsTest, AStatusPlateShowsItsAilmentsTwoAtATimeInTurn) {
  const Ref<PartsCharacterStatus> plate = Instantiate<PartsCharacterStatus>("PartsCharacterStatus", scene);
  plate->Init(false, "ミーナ");
  Json ailments;
  // Id 15, added below with an effect_count of 0, must not appear. Id 101 is expected last,
  // although as text it would sort before 11.
  for (int id : {11, 12, 13, 14, 101}) ailments[std::to_string(id)] = {{"effect_count", 1}};
  ailments["15"] = {{"effect_count", 0}};
  const Events::StatusAilmentsJson record(ailments);
  plate->SetAlimentIcon(&record);

  // The node alimentIcon2 shows the first of a pair and alimentIcon1 the second, so the helper
  // below lists them in that order.
  const Image& second = Find<Image>(*plate, "alimentIcon2");
  const Image& first = Find<Image>(*plate, "alimentIcon1");
  const auto shown = [&] {
    std::string text = second.IsActive() ? SpriteOf(second) : "-";
    return text + " " + (first.IsActive() ? SpriteOf(first) : "-");
  };
  EXPECT_EQ(shown(), "aliment_11 aliment_12");
  StepSeconds(3.05);
  EXPECT_EQ(shown(), "aliment_13 aliment_14");
  StepSeconds(3.05);
  // Five ailments make turns of 2, 2 and 1. The odd one leaves alimentIcon1 off, and the next turn
  // starts again from 11.
  EXPECT_EQ(shown(), "aliment_101 -");
  StepSeconds(3.05);
  EXPECT_EQ(shown(), "aliment_11 aliment_12");
  EXPECT_FALSE(Find<Image>(*plate, "alimentIconBG1").IsEnabled());
}

TEST_F(ArenaLiveWidgetsTest, ACutInSlidesInAndRemovesItselfOnlyForASkillThatTheTablesKnow) {
  std::vector<int> done;
  const Ref<PartsSkillCutin> unknown = PartsSkillCutin::Create(scene);
  // Skill 0 is the one that the tables lack: this cut-in stays in the scene unseen and does not
  // call back.
  unknown->Init(1, 102, 0, Unowned([&](int side) { done.push_back(side); }));
  const Ref<PartsSkillCutin> rival = PartsSkillCutin::Create(scene);
  rival->Init(2, 102, 10221, Unowned([&](int side) { done.push_back(side); }));
  EXPECT_EQ(rival->GetNode().Find("slideBase")->Scale(), (Vec2{-1, 1}));
  EXPECT_EQ(Find<Text>(*rival, "text").GetText(), "烈火の一太刀");

  StepSeconds(0.2);
  EXPECT_EQ(rival->GetNode().Find("slideBase")->Position().x, 0);
  // By now 3.3 seconds have passed in all. The rival's cut-in has called back with its side, 2,
  // and is gone, which makes its reference test false.
  StepSeconds(3.1);
  EXPECT_EQ(done, std::vector<int>{2});
  EXPECT_FALSE(rival);
  EXPECT_TRUE(unknown);
  EXPECT_EQ(unknown->GetNode().Find("slideBase")->Alpha(), 0);
}

TEST_F(ArenaLiveWidgetsTest, AChatLineFitsItsCommentOrItsStamp) {
  const DateTime at = DateTime::Parse("2026-12-28 21:05:00");
  const Ref<PartsGvgChatComment> stamp = PartsGvgChatComment::Create(scene);
  // A comment of the form ((s:12)) is a stamp: the number names the sprite, and the text node is
  // hidden.
  stamp->Init(2, "セラ", at, "((s:12))");
  EXPECT_EQ(SpriteOf(Find<Image>(*stamp, "stamp")), "12");
  EXPECT_EQ(stamp->GetNode().Height(), 124);
  EXPECT_FALSE(stamp->GetNode().Find("comment")->IsActive());
  EXPECT_EQ(Find<Text>(*stamp, "time").GetText(), "21:05");

  const Ref<PartsGvgChatComment> comment = PartsGvgChatComment::Create(scene);
  comment->Init(1, "リオ", at, "一行目\n二行目\n三行目");
  const Text& text = Find<Text>(*comment, "comment");
  // The height follows the text: its preferred height, cut to a whole number, plus 52.
  EXPECT_EQ(comment->GetNode().Height(), static_cast<int>(text.PreferredHeight()) + 52);
  EXPECT_GT(comment->GetNode().Height(), 124);

  const Ref<PartsGvgChatComment> odd = PartsGvgChatComment::Create(scene);
  // A first argument of 3, unlike the 1 above, leaves the comment hidden although there is text.
  odd->Init(3, "?", at, "x");
  EXPECT_FALSE(odd->GetNode().Find("comment")->IsActive());
}

TEST_F(ArenaLiveWidgetsTest, TheCountdownSwellsAndFadesWithinItsSecond) {
  const Ref<PartsGvgCountDown> countDown = PartsGvgCountDown::Create(scene);
  countDown->Init();
  EXPECT_FALSE(countDown->IsActive());
  countDown->UpdateTime(3);
  const Image& number = Find<Image>(*countDown, "countDownImage");
  EXPECT_TRUE(countDown->IsActive());
  EXPECT_EQ(SpriteOf(number), "count_3");
  // By the end of the second the number has grown to 1.3 and faded out. The next UpdateTime must
  // undo both, or the 2 would be invisible.
  StepSeconds(1.05);
  EXPECT_EQ(number.GetColor().a, 0);
  EXPECT_FLOAT_EQ(number.GetNode().Scale().x, 1.3f);
  countDown->UpdateTime(2);
  EXPECT_EQ(number.GetColor().a, 1);
  EXPECT_EQ(number.GetNode().Scale().x, 1);
}

TEST_F(ArenaLiveWidgetsTest, AnIntervalRowTakesTapsOnlyFromThoseWhoMayChangeRoles) {
  int taps = 0;
  const Ref<PartsGuildMemberInterval> row = PartsGuildMemberInterval::Create(scene);
  const MemberJson member(MemberMap(1, 1));
  row->Init(false, member, Unowned([&] { ++taps; }));
  EXPECT_FALSE(row->GetNode().GetComponent<EffectButton>()->IsInteractable());
  // The request mark is set here so that the second Init has something to clear.
  row->ChangeRequest(true);
  EXPECT_TRUE(row->IsRequestShown());
  row->Init(true, member, Unowned([&] { ++taps; }));
  EXPECT_FALSE(row->IsRequestShown());
  row->GetNode().GetComponent<EffectButton>()->Click();
  // Both Init calls pass a callback, and a count of 1 shows that one click runs just one of them.
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace VL
