#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/PartsBase.h"
#include "master/Enums.h"

namespace VL {

class Image;
class Text;

namespace Events {
struct MemberJson;
struct StatusAilmentsJson;
}  // namespace Events

/// The plate beside a front member's figure: name, HP, the player's own dynamis bar, the buffs and debuffs (which take
/// turns with arrows that say which way each went) and the ailments, two at a time.
class PartsCharacterStatus : public PartsBase {
 public:
  /// One sign of a status: a background and a symbol, which is its first child.
  struct BuffIconData {
    /// A copy of this template beside it, with the two pictures, hidden.
    BuffIconData CreateIconData(std::string_view basePath, std::string_view iconPath) const;
    /// Shown unless the value is 0, in the buff or the debuff colour; an arrow (`isRotY`) points down for a loss.
    void UpdateIcon(float value, bool isRotY) const;

    Ref<Node> obj;
    Ref<Image> buffIconBase;
    Ref<Image> buffIcon;
    Ref<Node> objRect;
  };

  /// How long each half of the buff alternation and each pair of ailments stays.
  static constexpr float EffectTime = 3.0f;
  static constexpr std::array CreateBuffList = {ECharacterStatus::ATTACK, ECharacterStatus::DEFENCE,
                                                ECharacterStatus::MAGIC_ATTACK, ECharacterStatus::MAGIC_DEFENCE};

  /// A rival's plate is drawn the other way round. A plate set up again keeps the icons it made.
  void Init(bool isOwn, std::string_view name);
  /// `dynamis` is the player's gauge from 0 to 1, or -1 for a plate without the bar.
  void DynamicUpdate(bool isOwn, const Events::MemberJson& member, float dynamis);
  void SetBuffIcon(float buff_attack, float buff_defense, float buff_magic_attack, float buff_magic_defense);
  /// Null shows none.
  void SetAlimentIcon(const Events::StatusAilmentsJson* ailments);

  const std::map<ECharacterStatus, BuffIconData>& BuffIcons() const { return _buffIconDic; }
  const std::map<ECharacterStatus, BuffIconData>& BuffArrows() const { return _buffArrowDic; }

 private:
  void Bind(Binder& children) override;
  Task UpdateDisplayBuff();
  Task UpdateDisplayAliment(std::vector<int> ailments, int index);
  void UpdateAlimentIcon(Image& background, Image& icon, int ailment);
  void StartFromUpperRight(Node& group);

  Ref<Text> _name;
  Ref<Image> _hpGauge;
  Ref<Node> _dynamisBar;
  Ref<Image> _dynamisGauge;
  Ref<Node> _alimentGroup;
  Ref<Image> _alimentIconBG1, _alimentIcon1, _alimentIconBG2, _alimentIcon2;
  Ref<Node> _buffIcons, _buffArrows;
  BuffIconData _buffIconBaseData, _buffArrowBaseData;
  std::map<ECharacterStatus, BuffIconData> _buffIconDic;
  std::map<ECharacterStatus, BuffIconData> _buffArrowDic;
  TaskHandle _buffAnimCoroutine;
  TaskHandle _alimentAnimCoroutine;
};

}  // namespace VL
