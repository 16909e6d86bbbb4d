/*
 * Shows one skill as a row whose description folds out at a tap. Init stores the dynamis flag
 * first, since Paint and UpdateDetail both choose their look by it, then writes the texts, adds
 * the element badges and ends folded. No field records whether the row is open: the active state
 * of the description node is what the button handler reads and inverts.
 */
#include "character/info/PartsCharaInfoSkillPageSkillBase.h"

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/Enums.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsCharaInfoSkillPageSkillBase> REGISTRATION("PartsCharaInfoSkillPageSkillBase");

// What differs between a regular and a dynamis skill, kept as data so that Paint and UpdateDetail
// share one choice through LookOf.
struct Look {
  Color lines;
  Color icon;
  Color ink;
  Vec2 buttonScale;
  const char* openSprite;
  const char* closeSprite;
};

constexpr Look REGULAR_LOOK{Color::WHITE,
                            Color::GRAY,
                            ColorUtils::TextDarkBrownColor,
                            {1, 1},
                            "Textures/common/button/open_btn",
                            "Textures/common/button/close_btn_1"};
// The y scale of -1 mirrors the button top to bottom.
constexpr Look DYNAMIS_LOOK{ColorUtils::TextDynamisBlueColor,
                            ColorUtils::TextDynamisBlueColor,
                            ColorUtils::TextDynamisBlueColor,
                            {1, -1},
                            "Textures/ui/characterinfo/open_dynamis_btn",
                            "Textures/ui/characterinfo/close_dynamis_btn"};

const Look& LookOf(bool isDynamis) { return isDynamis ? DYNAMIS_LOOK : REGULAR_LOOK; }

}  // namespace

void PartsCharaInfoSkillPageSkillBase::Bind(Binder& children) {
  children(_skillLines, "line")(_skillTypeIcon, "typeIcon")(_skillNameText, "name");
  children(_skillLvBase, "levelBase")(_lvValue, "level")(_stText, "cost")(_skillElementBase, "element");
  children(_skillTextBase, "detail")(_skillText, "description")(_skillDetailButton, "detailButton");
  _skillDetailButton->OnClick(this, [this] { UpdateDetail(!_skillTextBase->IsActive()); });
}

void PartsCharaInfoSkillPageSkillBase::Init(const Skill& skill, int skillLv, bool isDynamis) {
  _isDynamis = isDynamis;
  Paint();
  if (!skill.iconPath.empty()) _skillTypeIcon->LoadSprite(skill.iconPath);
  _skillNameText->SetText(skill.name);
  _lvValue->SetText(fmt::format("Lv{}", skillLv));
  _skillText->SetText(skill.description);
  // The text is set even when it is about to be hidden, hence the fallback to 0. A cost of 0 still
  // shows as "ST : 0"; only a missing cost hides the text.
  _stText->SetText(fmt::format("ST : {}", skill.usePt.value_or(0)));
  _stText->SetActive(skill.usePt.has_value());
  for (const int element : skill.elements) {
    if (element != 0) CreateElementIcon(element);
  }
  // Also loads the button's sprite for the chosen look, which Paint leaves alone.
  UpdateDetail(false);
}

void PartsCharaInfoSkillPageSkillBase::Paint() {
  const Look& look = LookOf(_isDynamis);
  for (const Ref<Image>& line : _skillLines) line->SetColor(look.lines);
  _skillTypeIcon->SetColor(look.icon);
  // Texts and images go through one loop as Graphic, the type that SetColor is called on here. The
  // level's number is not among them and keeps its colour.
  for (const auto& part : std::initializer_list<Ref<Graphic>>{_skillNameText, _skillLvBase, _stText, _skillTextBase}) {
    part->SetColor(look.ink);
  }
  _skillDetailButton->BaseScale = look.buttonScale;
  _skillDetailButton->GetNode().SetScale(look.buttonScale);
}

void PartsCharaInfoSkillPageSkillBase::CreateElementIcon(int element) {
  // The copy goes next to its template, which stays as it is for the next element. Badges are only
  // added here, so Init expects a fresh row.
  const Ref<Image> badge = Clone(*_skillElementBase, *_skillElementBase->GetNode().Parent());
  badge->SetActive(true);
  badge->SetColor(ColorUtils::GetElementColor(static_cast<EEffectElement>(element)));

  const std::string path = AssetPaths::GetElement(element, 0);
  // Without the file, the coloured badge stays with the template's icon and the path is logged.
  if (AssetManager::HasFile(path + ".png")) {
    Binder(*badge).Get<Image>("elementIcon").LoadSprite(path);
  } else {
    LogError("sprite notfound : " + path);
  }
}

void PartsCharaInfoSkillPageSkillBase::UpdateDetail(bool isOpen) {
  const Look& look = LookOf(_isDynamis);
  // The sprite names what the next tap does: an open row shows the close button.
  _skillDetailButton->MainTex()->LoadSprite(isOpen ? look.closeSprite : look.openSprite);
  _skillTextBase->SetActive(isOpen);
}

}  // namespace VL
