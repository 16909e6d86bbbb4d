#pragma once

#include <map>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "arena/live/records/UnitJson.h"

namespace VL {

class EffectButton;
class Image;
class PartsGvgActiveSkill;
class PartsGvgPassiveSkill;
class PartsTab;
class ScrollView;
class Text;

/// A unit's arena skills as cards, under a header about the unit: its leader, how many members and skills it has of
/// what the leader allows, its side, and how many of each species it counts. In a battle it shows the party that the
/// battle server sent, on four tabs; from the party editor, the leader's own skills.
class PopupSkillInformation : public PopupBaseSpread {
 public:
  enum class TabType { None = 0, Regular = 1, Support = 2, Passive = 3, Dynamis = 4 };

  static Ref<PopupSkillInformation> Create();

  void Init(const Events::UnitJson& json);
  void Init(int dynamisID, int unitID, int partyID);

  int SelectedTab() const { return _selectedTab; }

 private:
  struct Species {
    Ref<Node> obj;
    Ref<Image> icon;
    Ref<Text> text;
  };

  void Bind(Binder& children) override;
  /// Name and picture of the leader; false when the master data lacks it.
  bool ShowLeader(int dynamisID);
  void ShowSpecies(int dynamisID, const std::vector<int>& members);
  void HideCards();
  void SetTab(int n);
  void ShowActiveCards(const std::vector<Events::ActiveSkillJson>& skills,
                       std::map<int, Ref<PartsGvgActiveSkill>>& cards);
  Ref<PartsGvgPassiveSkill> PassiveCard(size_t index);

  Ref<Image> _characterBreast;
  Ref<Text> _nameText;
  Ref<Image> _side;
  Ref<Text> _sideText;
  Ref<Text> _regularValueText;
  Ref<Text> _activeSkillValueText;
  Ref<Text> _passiveSkillValueText;
  Species _species;
  Ref<Node> _base;
  Ref<ScrollView> _baseScrollRect;
  Ref<Node> _baseScrollContent;
  Ref<EffectButton> _closeButton;

  Events::UnitJson _json;
  int _selectedTab = 0;
  std::map<int, TabType> _arTabType;
  std::map<int, Ref<PartsGvgActiveSkill>> _regularSkill;
  std::map<int, Ref<PartsGvgActiveSkill>> _supportSkill;
  std::vector<Ref<PartsGvgPassiveSkill>> _passiveSkill;
  Ref<PartsTab> _partsTab;
  std::vector<Ref<Node>> speciesList;
};

}  // namespace VL
