/*
 * Shows a character on one of two stands, normal or dynamis, and lets it speak when tapped. Init
 * groups the character's lines by conversation and sets up the first stand. Talk then takes one
 * line at a time from a queue, refilling it with a random conversation when it runs out, and each
 * line brings its own picture, version and face. _isDynamisShown records which stand is up, so
 * that CrossfadeTo fades only on a change. Bind has to come before Init, and the stored lines are
 * pointers to records that must outlive their use here.
 */
#include "home/mypage/PartsMypageMainChara.h"

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/TouchArea.h"
#include "engine/tween/Tween.h"
#include "home/CharacterFace.h"
#include "home/SpeechBalloon.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsMypageMainChara> REGISTRATION("PartsMypageMainChara");

constexpr int NORMAL_VERSION = 1;
constexpr int DYNAMIS_VERSION = 3;
constexpr float NORMAL_FADE_TIME = 0.2f;
constexpr float DYNAMIS_FADE_TIME = 0.3f;

// The vertical offset changes its sign: 12 and 30 in the record become (12, -30).
Vec2 FacePosition(const StructIllust& illust, bool isDynamis) {
  return {static_cast<float>(isDynamis ? illust.dynamis_x : illust.x),
          -static_cast<float>(isDynamis ? illust.dynamis_y : illust.y)};
}

// A container has to be active for its fade-in to be seen. The old fade is killed first, or two
// tweens would pull at the same alpha during quick taps.
void FadeStand(const Ref<Node>& container, bool isShown, float duration) {
  if (isShown) container->SetActive(true);
  Tween::KillFade(container);
  Tween::Fade(container, isShown ? 1 : 0, duration);
}

}  // namespace

void PartsMypageMainChara::Bind(Binder& children) {
  children(_normal.container, "normal")(_normal.image, "normal/stand")(_normal.face, "normal/face");
  children(_dynamis.container, "dynamis")(_dynamis.image, "dynamis/stand")(_dynamis.face, "dynamis/face");
  children(_profileButton, "profileButton")(_balloon, "balloon");
  children.Get<TouchArea>(".").onClick.Add(this, &PartsMypageMainChara::Talk);
}

// Can be called again for another character: the old lines, any half-told conversation and running
// fades are dropped first. An unknown illustration hides both stands.
void PartsMypageMainChara::Init(int charaID, int illustID, Action<> profileAction, Action<> bannerTouchAction) {
  chatGroupDic.clear();
  chatValuesList.clear();
  for (const CharacterLine* line : DBManager::Inst().GetCharacterChatTalks(charaID)) {
    chatGroupDic[line->group_id].push_back(line);
  }

  const StructIllust* illust = DBManager::Inst().GetIllust_ID(illustID);
  // Decides which stand is active below and which version of the picture is loaded.
  _isDynamisShown = illust && illust->dynamis_enable >= 1;
  for (const Stand* stand : {&_normal, &_dynamis}) {
    const bool isShown = illust && (stand == &_dynamis) == _isDynamisShown;
    // A fade left running would overwrite the alpha that is set two lines further down.
    Tween::KillFade(stand->container);
    stand->container->SetActive(isShown);
    stand->container->SetAlpha(isShown ? 1 : 0);
    stand->face->SetActive(false);
  }
  if (illust) ShowStand(*illust, _isDynamisShown ? DYNAMIS_VERSION : NORMAL_VERSION);

  _profileButton->SetOnClick(std::move(profileAction));
  _bannerTouchAction = std::move(bannerTouchAction);
  _balloon->Hide();
  GetNode().SetAlpha(0);
}

void PartsMypageMainChara::Talk() {
  // Comes before the check for lines, so the page hears of the tap even if the character has
  // nothing to say.
  _bannerTouchAction();
  if (chatGroupDic.empty()) return;
  if (chatValuesList.empty()) std::ranges::copy(GetChatGroupDicValues(), std::back_inserter(chatValuesList));
  // The reference is to the record and not to the queue's slot, so it stays valid after pop_front.
  const CharacterLine& line = *chatValuesList.front();
  chatValuesList.pop_front();

  Log(line.message);
  _balloon->Say(line.message);
  if (line.voice_id != 0) AssetManager::Inst().LoadPlayVoice(line.image_id, line.voice_id);

  const StructIllust* illust = DBManager::Inst().GetIllust_ID(line.image_id);
  if (illust && ShowStand(*illust, line.image_ver)) {
    CrossfadeTo(line.image_ver == DYNAMIS_VERSION);
  } else {
    LogError("illust not found");
  }
  if (illust) ShowFace(*illust, line.image_ver, line.image_face);
}

// Draws afresh each time, so the same conversation may come twice in a row. The index has to stay
// below the group count, and the map must not be empty, which Talk checks. Sorting the copy leaves
// the map as it was, and lines with equal numbers keep their loaded order.
PartsMypageMainChara::Lines PartsMypageMainChara::GetChatGroupDicValues() const {
  const int index = Random::Inst().Range(0, static_cast<int>(chatGroupDic.size()));
  Lines lines = std::next(chatGroupDic.begin(), index)->second;
  std::ranges::stable_sort(lines, {}, &CharacterLine::no);
  return lines;
}

// Returns false and leaves the stand's old picture in place if none can be loaded. Every version
// other than DYNAMIS_VERSION goes to the normal stand.
bool PartsMypageMainChara::ShowStand(const StructIllust& illust, int imageVer) {
  const SpritePtr picture = AssetManager::LoadCharacterStand(illust.id, imageVer);
  if (!picture) return false;
  if (imageVer == DYNAMIS_VERSION) {
    _dynamis.image->SetSprite(picture);
  } else {
    _normal.image->SetSprite(picture);
    // So that every character's face is at the same height.
    _normal.image->GetNode().SetPosition({0, static_cast<float>(illust.y)});
  }
  return true;
}

void PartsMypageMainChara::CrossfadeTo(bool isDynamis) {
  // Stores the new form and compares the old one in a single step, so a line in the same form
  // starts no fade.
  if (std::exchange(_isDynamisShown, isDynamis) == isDynamis) return;
  FadeStand(_normal.container, !isDynamis, NORMAL_FADE_TIME);
  FadeStand(_dynamis.container, isDynamis, DYNAMIS_FADE_TIME);
}

void PartsMypageMainChara::ShowFace(const StructIllust& illust, int imageVer, int imageFace) {
  const bool isDynamis = imageVer == DYNAMIS_VERSION;
  Image& face = *(isDynamis ? _dynamis : _normal).face;
  // The face is shown only if an image for it could be set, otherwise the stand appears without
  // one.
  face.SetActive(SetCharacterFaceImage(face, illust.id, imageVer, imageFace));
  face.GetNode().SetPosition(FacePosition(illust, isDynamis));
}

}  // namespace VL
