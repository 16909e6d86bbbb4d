/*
 * Fills one member's card from a member record and keeps a growing pool of ailment icons on it.
 * Init writes the texts, the HP bar, the leader's picture and the four status rows, then clears
 * the ailments by calling SetAliment with null, so a caller that wants ailments shown must call
 * SetAliment after Init. The lamp sprite last loaded is remembered between calls, which lets a
 * card be refreshed often without loading it again.
 */
#include "arena/live/widgets/PartsGuildMember.h"

#include <fmt/format.h>

#include "arena/live/records/MemberJson.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildMember> REGISTRATION("PartsGuildMember");

// The order is shared with Init, which fills row 0 with attack, 1 with defence, 2 with magic
// attack and 3 with magic defence. Moving an entry here alone would put values under the wrong
// titles.
constexpr std::string_view STATUS_IDS[] = {"atk", "def", "matk", "mdef"};

}  // namespace

Ref<PartsGuildMember> PartsGuildMember::Create(Node& parent) {
  return Instantiate<PartsGuildMember>("PartsGuildMember", parent);
}

// Entry is tested first, so a member who has not joined gets 0 even if is_online is set. The
// result indexes LampPattern and must stay within its three entries.
int PartsGuildMember::LampIndex(const Events::MemberJson& member) {
  if (member.is_entry == 0) return 0;
  return member.is_online != 0 ? 1 : 2;
}

void PartsGuildMember::Bind(Binder& children) {
  children(_lamp, "lamp")(_name, "name")(_hpGauge, "hpGauge/fill")(_hpText, "hpText")(_dynamisLamp, "dynamisLamp");
  children(characterImage, "characterImage")(_alimentIcon, "alimentIcon");
  for (size_t i = 0; i < _statuses.size(); ++i) {
    // Child names are built from the id: for i = 2 they are "matkIcon", "matkTitleText" and
    // "matkText".
    const std::string_view id = STATUS_IDS[i];
    children(_statuses[i].icon, fmt::format("{}Icon", id))(_statuses[i].title, fmt::format("{}TitleText", id));
    children(_statuses[i].value, fmt::format("{}Text", id));
  }
}

// The buff is only appended, never added to the value: 100 with 12.5 reads "100(+12.5%)", and with
// -5 "100(-5.0%)", the minus coming from the number itself. Icon and title are coloured on every
// call, so a buff of 0 also clears the colour of an earlier one.
void PartsGuildMember::SetStatus(const StatusRow& row, int value, float buff) {
  Color color = ColorUtils::NormalColor;
  std::string text = std::to_string(value);
  if (buff > 0) {
    text += fmt::format("(+{:.1f}%)", buff);
    color = ColorUtils::BuffColor;
  } else if (buff < 0) {
    text += fmt::format("({:.1f}%)", buff);
    color = ColorUtils::DebuffColor;
  }
  row.value->SetText(text);
  row.icon->SetColor(color);
  row.title->SetColor(color);
}

void PartsGuildMember::Init(bool isOwn, const Events::MemberJson& member) {
  _name->SetText(member.user_name);
  const StructCharacter* leader = DBManager::Inst().GetCharacter_ID(member.leader_character_id);
  characterImage->SetActive(leader != nullptr);
  if (leader) characterImage->LoadSprite(AssetPaths::GetCharacterIconBreast(leader->illust_id, 1));

  // The check on max_hp prevents a division by zero, and the cast prevents an integer division: 50
  // of 200 fills 0.25, not 0.
  _hpGauge->SetFillAmount(member.hp >= 1 && member.max_hp > 0 ? static_cast<float>(member.hp) / member.max_hp : 0);
  _hpText->SetText(fmt::format("{}/{}", member.hp, member.max_hp));

  SetStatus(_statuses[0], member.attack, member.buff_attack);
  SetStatus(_statuses[1], member.defense, member.buff_defense);
  SetStatus(_statuses[2], member.magic_attack, member.buff_magic_attack);
  SetStatus(_statuses[3], member.magic_defense, member.buff_magic_defense);

  _dynamisLamp->SetActive(member.is_dynamis_mode == 1);
  SetAliment(nullptr);

  _lamp->SetActive(isOwn);
  if (!isOwn) return;
  const int lamp = LampIndex(member);
  // The field starts at -1, which matches no lamp, so the first fill of an own card always loads a
  // sprite.
  if (lamp == _prevLampStatus) return;
  _prevLampStatus = lamp;
  _lamp->LoadSprite(fmt::format(fmt::runtime(LampPath), LampPattern[lamp]));
}

// Icons are reused from the front of the list and the template is cloned only when they run out.
// After a call that showed two, a call with three counting ailments reuses both and adds one
// clone.
void PartsGuildMember::SetAliment(const Events::StatusAilmentsJson* ailments) {
  for (const Ref<Image>& icon : alimentIconList) icon->SetActive(false);
  size_t shown = 0;
  if (ailments) {
    for (const auto& [id, ailment] : ailments->elements) {
      if (ailment.effect_count <= 0) continue;
      if (shown == alimentIconList.size()) {
        Node& copy = _alimentIcon->GetNode().Clone(*_alimentIcon->GetNode().Parent());
        alimentIconList.emplace_back(copy.GetComponent<Image>());
      }
      const Ref<Image>& icon = alimentIconList[shown++];
      icon->LoadSprite(AssetPaths::GetAliment(id));
      icon->SetActive(true);
    }
  }
  _alimentIcon->SetActive(false);
}

}  // namespace VL
