#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/screen/BView.h"

namespace VL {

class EffectButton;
class ExpeditionMapModel;
class GridLayout;
class Image;
class Node;
class PartsExpeditionConfirm;
class PartsExpeditionMapSlot;
class Text;

/// An expedition's map of 3 × 3 to 5 × 5 squares. A tap on an open square leads through its confirmation and the choice
/// of a term to the organiser, which sends the party.
class ExpeditionMapView : public BView {
 public:
  using Patterns = std::vector<std::string>;

  struct Map {
    Ref<Node> obj;
    Ref<Text> addressNameText;
    Ref<EffectButton> progressButton;
    Ref<Image> progressButtonImage;
    Ref<Text> progressButtonText;
    Ref<GridLayout> mapTableGrid;
    Ref<Image> mapTableBG;
  };

  void Bind(Binder& children) override;
  void Init(BPresenter& presenter) override;
  void SetData(const ExpeditionMapModel& model);
  void UpdateList();
  void SetCompleteEnables();
  void CreateConfirm(const Patterns& ptnIDs, int map_x, int map_y, int progress);
  void CreateTermSelect(const Patterns& ptnIDs, int infoID, int map_x, int map_y, int progress, int term);
  void CreateOrganize(const Patterns& ptnIDs, int infoID, int map_x, int map_y, int progress, int term);

 private:
  /// Inner margin left and top, cell, spacing x and y, for maps of 3, 4 and 5 squares to a side.
  static constexpr std::array<int, 5> MapTable3{42, 42, 140, 38, 32};
  static constexpr std::array<int, 5> MapTable4{6, 6, 116, 34, 30};
  static constexpr std::array<int, 5> MapTable5{0, 0, 96, 26, 22};

  void OpenParty();

  Ref<Image> _bg;
  Map _map;
  Ref<EffectButton> _partyButton;
  std::vector<Ref<PartsExpeditionMapSlot>> _slots;
  Ref<PartsExpeditionConfirm> _partsExpeditionConfirm;
  int _expeditionID = 0;
  bool _isCompleteDisplay = false;
  int _mapSize = 0;
};

}  // namespace VL
