/*
 * Fills a guardian's card from its json and the master row for its id. Init does all the drawing
 * and can run again on the same card, so it drops the element copies and tap listeners of the last
 * call before it sets new ones. The statuses come from the json; the name, picture, elements and
 * skills come from the master row. The json is kept, because the tap reports its number and the
 * skill popup is built from it.
 */
#include "arena/guardian/PartsGuildGuardian.h"

#include <fmt/format.h>

#include <algorithm>

#include "arena/guardian/PopupSkillInformationGuardian.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildGuardian> REGISTRATION("PartsGuildGuardian");

constexpr std::string_view NUMBER_BADGES = "Textures/ui/guild_battle/guardian/";

// Every number but 1 and 2 takes the third badge. For 1, Init loads
// `Textures/ui/guild_battle/guardian/first_icon`.
std::string_view NumberName(int no) {
  switch (no) {
    case 1: return "first";
    case 2: return "second";
    default: return "third";
  }
}

}  // namespace

Ref<PartsGuildGuardian> PartsGuildGuardian::Create(Node& parent) {
  return Instantiate<PartsGuildGuardian>("PartsGuildGuardian", parent);
}

void PartsGuildGuardian::Bind(Binder& children) {
  children(_obj, "obj")(_guardian, "guardian")(_number, "number")(_name, "name")(_hpText, "hpText")(
      _atkText, "atkText")(_defText, "defText")(_matkText, "matkText")(_mdefText, "mdefText")(_elements, "elements")(
      _element.obj, "element")(_element.iconBase, "element/iconBase")(_element.icon, "element/icon")(
      _element.value, "element/value")(_skillIcon1, "skill_icon_1")(_skillIcon2, "skill_icon_2")(
      _skillIcon3, "skill_icon_3")(_skillName1, "skill_name_1")(_skillName2, "skill_name_2")(
      _skillName3, "skill_name_3")(_detailRect, "detailRect")(_infoButton, "infoButton")(_leftButton, "leftButton")(
      _rightButton, "rightButton")(_changeSelect, "changeSelect")(_unselectable, "unselectable");
}

// An id without a master row still gets its badge and statuses; the parts that need the row are
// skipped.
void PartsGuildGuardian::Init(bool isAdmin, const Events::GuardianListJson& json, Action<int> callback) {
  _json = json;
  const StructGuardian* guardian = DBManager::Inst().GetGuardian_ID(json.guardian_id);
  if (guardian) {
    _guardian->LoadSprite(AssetPaths::GetGuardian(guardian->illust_id));
    _name->SetText(guardian->name);
  }
  _number->LoadSprite(fmt::format("{}{}_icon", NUMBER_BADGES, NumberName(json.no)));

  _hpText->SetText(std::to_string(json.hp));
  _atkText->SetText(std::to_string(json.attack));
  _defText->SetText(std::to_string(json.defense));
  _matkText->SetText(std::to_string(json.magic_attack));
  _mdefText->SetText(std::to_string(json.magic_defense));
  // PopupGuildGuardian uses its cards again, so without this each redraw would add four more
  // elements to the old ones.
  for (const Ref<Node>& copy : _elementObj) {
    if (copy) copy->Destroy();
  }
  _elementObj.clear();
  if (guardian) {
    // The first argument is the element's number, which picks the icon and, cast to
    // `EEffectElement`, the colour of its base.
    CreateElement(11, guardian->fire);
    CreateElement(12, guardian->thunder);
    CreateElement(13, guardian->water);
    CreateElement(14, guardian->earth);
    SetGuardianData(guardian->skill_id_1, *_skillIcon1, *_skillName1);
    SetGuardianData(guardian->skill_id_2, *_skillIcon2, *_skillName2);
    SetGuardianData(guardian->skill_id_3, *_skillIcon3, *_skillName3);
  }

  // A card that was blocked for its last guardian becomes free again here, so a caller that wants
  // it blocked must say so after Init.
  SetSelectInteractable(true);
  // Removed whether or not the member may reorder, so that a card used again keeps no earlier tap.
  _obj->RemoveAllListeners();
  _obj->SetInteractable(isAdmin);
  if (isAdmin) _obj->OnClick(this, [this, callback] { callback(_json.no); });
  _infoButton->SetOnClick(this, &PartsGuildGuardian::OpenSkills);
  _leftButton->SetOnClick(this, [this] { ScrollDetailRect(true); });
  _rightButton->SetOnClick(this, [this] { ScrollDetailRect(false); });
  _detailRect->SetPageIndex(0, false);
  SetChangeSelect(false);
}

// The one template is filled in, cloned while it is active, and hidden again, so only the copies
// are seen. The copies are remembered in `_elementObj` for the next Init to destroy.
void PartsGuildGuardian::CreateElement(int element, int value) {
  _element.obj->SetActive(true);
  _element.icon->LoadSprite(AssetPaths::GetElement(element, 0));
  _element.iconBase->SetColor(ColorUtils::GetElementColor(static_cast<EEffectElement>(element)));
  _element.value->SetText(std::to_string(value));
  _element.value->SetColor(ColorUtils::GetNumberColor(value));
  _elementObj.emplace_back(&_element.obj->Clone(*_elements));
  _element.obj->SetActive(false);
}

void PartsGuildGuardian::SetGuardianData(int skillID, Image& icon, Text& name) const {
  // The hidden icon and the dash are set first, so both early returns leave an empty line. An id
  // of 0 means no skill and passes silently; an id without a row is logged.
  icon.GetNode().SetActive(false);
  name.SetText("-");
  if (skillID == 0) return;
  const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(skillID);
  if (!skill) {
    Log(fmt::format("skillID is notFound : {}", skillID));
    return;
  }
  icon.GetNode().SetActive(true);
  icon.LoadSprite(AssetPaths::GetSkillType(skill->type));
  name.SetText(skill->name);
}

void PartsGuildGuardian::SetSelectInteractable(bool interactable) {
  // Kept beside the visible state because the popup asks IsSelectable again before it accepts a
  // tap.
  _selectable = interactable;
  _unselectable->SetActive(!interactable);
  _obj->GetNode().SetBlocksTouches(interactable);
}

void PartsGuildGuardian::SetChangeSelect(bool isActive) { _changeSelect->SetActive(isActive); }

void PartsGuildGuardian::OpenSkills() {
  // Each tap makes a new popup; the reference is kept so that Finish can close it together with
  // the card's own popup.
  _popSkillInformationGuardian = PopupSkillInformationGuardian::Create();
  _popSkillInformationGuardian->Init("SKILL INFORMATION", _json);
  _popSkillInformationGuardian->CallOpenPopup();
}

void PartsGuildGuardian::ScrollDetailRect(bool isLeft) {
  const int pages = _detailRect->GetPageMax();
  // Without pages the upper bound below would be -1, under the lower one, which `std::clamp` does
  // not allow. With two pages, a push to the right on page 1 gives 2, clamped back to 1.
  if (pages == 0) return;
  // A push past the first or the last page settles back on it.
  const int page = std::clamp(_detailRect->GetPageNow() + (isLeft ? -1 : 1), 0, pages - 1);
  _detailRect->SetPageIndex(page, true);
}

void PartsGuildGuardian::Finish() {
  // The player may never have opened the skills, or may have closed them already.
  if (_popSkillInformationGuardian && _popSkillInformationGuardian->IsOpen()) {
    _popSkillInformationGuardian->CallClosePopup();
  }
}

}  // namespace VL
