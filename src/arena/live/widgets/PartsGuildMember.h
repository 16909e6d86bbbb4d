#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/PartsBase.h"

namespace VL {

class Image;
class Text;

namespace Events {
struct MemberJson;
struct StatusAilmentsJson;
}  // namespace Events

/// One member's card in a guild's information popup: name, leader, HP, the four battle statuses with their buffs, the
/// dynamis lamp and, in the player's own guild, whether the member has joined and is online.
class PartsGuildMember : public PartsBase {
 public:
  static constexpr std::string_view LampPath = "Textures/ui/guild_battle/info/{}";
  static constexpr std::array<std::string_view, 3> LampPattern = {"lamp_1", "lamp_2", "lamp_3"};

  static Ref<PartsGuildMember> Create(Node& parent);
  /// 0 for a member who has not joined, 1 online, 2 offline.
  static int LampIndex(const Events::MemberJson& member);

  void Init(bool isOwn, const Events::MemberJson& member);
  /// One icon for each ailment that is still counting; null shows none.
  void SetAliment(const Events::StatusAilmentsJson* ailments);

 private:
  struct StatusRow {
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> value;
  };

  void Bind(Binder& children) override;
  static void SetStatus(const StatusRow& row, int value, float buff);

  Ref<Image> _lamp;
  Ref<Text> _name;
  Ref<Image> _hpGauge;
  Ref<Text> _hpText;
  std::array<StatusRow, 4> _statuses;
  Ref<Node> _dynamisLamp;
  Ref<Image> characterImage;
  Ref<Image> _alimentIcon;
  std::vector<Ref<Image>> alimentIconList;
  int _prevLampStatus = -1;
};

}  // namespace VL
