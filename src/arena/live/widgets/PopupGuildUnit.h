#pragma once

#include <string_view>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "arena/live/records/UnitJson.h"

namespace VL {

class EffectButton;
class PartsGuildParty;
class Text;

/// The page on which the player picks the party to fight with in the arena.
class PopupGuildUnit : public PopupBaseFullScreen {
 public:
  struct Item {
    Ref<Text> unitName;
    Ref<EffectButton> backButton;
    Ref<Node> partys;
  };

  static Ref<PopupGuildUnit> Create() { return Popup::Create<PopupGuildUnit>(); }

  void Init(std::string_view title);
  /// `selectAction` gets the number of the party tapped.
  void SetUnits(std::string_view unitName, const std::vector<Events::UnitJson>& units, int selectedParty,
                Action<int> selectAction);
  /// Also closes the skill information of every card.
  void CallClosePopup(Action<> closeCompleteAction = {}) override;

  std::vector<Ref<PartsGuildParty>> Cards() const;

 private:
  void Bind(Binder& children) override;

  Ref<Text> _spanText;
  Item _items;
};

}  // namespace VL
