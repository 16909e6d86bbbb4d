/*
 * Presents one day of a login campaign: its period and banner, up to three rewards, and a guide's
 * lines in a balloon. Init reads the master data and also stores the banner's path, so it has to
 * run before CallOpenPopup, which loads the banner. Each press of the OK button takes one more
 * line from the queue, and the press that finds it empty closes the popup with the caller's end
 * action.
 */
#include "home/login/PopupLoginBonus.h"

#include "assets/AssetManager.h"
#include "assets/ResourceContents.h"
#include "base/Constants.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "home/BannerSprite.h"
#include "home/CharacterFace.h"
#include "home/SpeechBalloon.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupLoginBonus> REGISTRATION("PopupLoginBonus");

constexpr int STAND_VERSION = 1;
constexpr float LIGHT_TURN_TIME = 10;

void Spin(const Ref<Node>& light, float degrees) {
  // The linear ease keeps the speed even where one turn joins the next. Init gives the two lights
  // opposite signs, so they turn against each other.
  Tween::Rotate(light, degrees, LIGHT_TURN_TIME).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
}

}  // namespace

void PopupLoginBonus::Bind(Binder& children) {
  children(_light1, "light1")(_light2, "light2")(_naviCharacter, "naviCharacter")(_faceImage, "face");
  children(_itemBase, "item")(_itemImage, "itemImage")(_amountText, "amount");
  children(_balloon, "balloon")(_loginLimitText, "period")(_getItemImage, "banner");
  children.Get<EffectButton>("okButton").OnClick(this, &PopupLoginBonus::Advance);
}

void PopupLoginBonus::Init(const API::EventHomeIndex::LoginBonuse& loginBonus, Action<> endAction) {
  PopupBaseFullScreen::Init("LOGIN BONUS");
  _endAction = std::move(endAction);
  ShowCampaign(loginBonus.login_bonus_id);
  const auto days = DBManager::Inst().GetLoginBonusDetail(loginBonus.login_bonus_id, loginBonus.days_index);
  if (!days.empty()) {
    StartTalk(days.back()->scenario_id);
    ShowRewards(*days.back());
  }
  Spin(_light1, 360);
  Spin(_light2, -360);
}

void PopupLoginBonus::ShowCampaign(int loginBonusID) {
  const auto campaigns = DBManager::Inst().GetLoginBonus(loginBonusID);
  if (campaigns.empty()) return;
  const StructLoginBonus& campaign = *campaigns.front();
  _imgPath = campaign.image_path;
  const auto begin = DateTime::TryParse(campaign.begin_at);
  const auto end = DateTime::TryParse(campaign.end_at);
  // Both dates have to parse, or the period keeps its former text. A campaign from 1 to 30 April
  // reads "04/01▶04/30".
  if (begin && end) _loginLimitText->SetText(fmt::format("{}▶{}", begin->ToString("MM/dd"), end->ToString("MM/dd")));
}

void PopupLoginBonus::ShowRewards(const StructLoginBonusDetail& day) {
  const std::array<int, 3> rewards[SLOTS] = {{day.resource_type_1, day.resource_id_1, day.amount_1},
                                             {day.resource_type_2, day.resource_id_2, day.amount_2},
                                             {day.resource_type_3, day.resource_id_3, day.amount_3}};
  for (size_t slot = 0; slot < SLOTS; ++slot) {
    const auto [type, id, amount] = rewards[slot];
    _itemBase[slot]->SetActive(type != 0);
    // Type 0 marks an unused slot. Its base is hidden, so its picture and amount need no update.
    if (type == 0) continue;
    const std::string picture = ResourceContents::GetContentData(type, id).spritePath;
    _itemImage[slot]->SetSprite(picture.empty() ? nullptr : AssetManager::LoadSprite(picture));
    _amountText[slot]->SetText(fmt::format("×{}", amount));
  }
}

void PopupLoginBonus::StartTalk(int scenarioID) {
  const auto lines = DBManager::Inst().GetScenarioLoginTalks(scenarioID);
  loginScenarioTalks.assign(lines.begin(), lines.end());
  std::ranges::stable_sort(loginScenarioTalks, {}, &StructScenarioLoginTalk::no);
  _balloon->SetActive(!lines.empty());
  // The first line is shown here and later ones by Advance. `lines` still holds the full set,
  // whereas the queue is one shorter after TakeLine.
  if (!lines.empty()) _balloon->SetMessage(TakeLine().message);
}

// Also shows its speaker.
const StructScenarioLoginTalk& PopupLoginBonus::TakeLine() {
  // The queue must not be empty, which both callers check first. The reference outlives
  // `pop_front` because the queue holds only pointers to the rows.
  const StructScenarioLoginTalk& line = *loginScenarioTalks.front();
  loginScenarioTalks.pop_front();
  const StructIllust* illust = DBManager::Inst().GetIllust_ID(line.image_id);
  // The face needs both a known illustration and a face picture that could be set. Without an
  // illustration the standing picture of the previous line remains.
  _faceImage->SetActive(illust && SetCharacterFaceImage(*_faceImage, illust->id, STAND_VERSION, line.image_face));
  if (illust) {
    _naviCharacter->SetSprite(AssetManager::LoadCharacterStand(illust->id, STAND_VERSION));
    // The row's y is negated: x 12 and y 340 place the face at (12, -340).
    _faceImage->GetNode().SetPosition({static_cast<float>(illust->x), -static_cast<float>(illust->y)});
  }
  return line;
}

void PopupLoginBonus::Advance() {
  // With three lines, Init shows the first, two presses show the others, and the third press
  // closes the popup.
  if (!loginScenarioTalks.empty()) return _balloon->Say(TakeLine().message);
  Tween::KillMotion(_light1);
  Tween::KillMotion(_light2);
  CloseAndDestroy(_endAction);
}

void PopupLoginBonus::CallOpenPopup(Action<>) {
  // LoadBanner takes the place of the completion action. A caller that wants to know when the
  // popup ends passes its action to Init.
  PopupBaseFullScreen::CallOpenPopup({this, &PopupLoginBonus::LoadBanner});
}

void PopupLoginBonus::LoadBanner() {
  if (_imgPath.empty()) return;
  const std::string path = Constants::BannerLoginBonusPath() + _imgPath + ".png";
  LogError("LoadImage:" + path);
  LoadBannerInto(*_getItemImage, GetNode(), BannerType::LOGIN_BONUS, path, BannerFit::Crop);
}

}  // namespace VL
