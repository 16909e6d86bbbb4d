#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class Text;

/// What a square asks and gives, shown over the map before a party is sent there: difficulty, term, the first two
/// things that a party may bring back, the completion reward, the species bonuses and the completion so far.
class PartsExpeditionConfirm : public PartsBase {
 public:
  static constexpr int SPECIES_PLACES = 3;

  /// Under the popup layer, kept by the map for every later tap.
  static Ref<PartsExpeditionConfirm> Create();

  /// `callback` receives the square's term in hours when the player goes on.
  void Open(int progress, const std::vector<std::string>& patternIDs, int infoID, Action<int> callback);

 private:
  void Bind(Binder& children) override;
  void ShowReturnItems(int returnRewardID);
  /// False where the master data cannot name a single reward.
  bool ShowCompleteReward(int resourceType, int resourceID);
  void ShowGauge(int progress);
  void ShowSpecies(const std::vector<std::string>& patternIDs);

  Ref<Text> _completeRateText;
  Ref<Node> _gaugeRect;
  Ref<EffectButton> _infoButton;
  Ref<EffectButton> _cancelButton;
  Ref<EffectButton> _playButton;
  Ref<Node> _noPartyText;
  Ref<Text> _difficultyText;
  Ref<Text> _timeText;
  Ref<Node> _speciesNoneText;
  std::array<Ref<Image>, SPECIES_PLACES> _speciesIcon;
  Ref<Image> _returnItem1BG;
  Ref<Image> _returnItem1;
  Ref<Image> _returnItem2BG;
  Ref<Image> _returnItem2;
  Ref<Image> _completeReward;
  Ref<Image> _content;
  Ref<Node> _completeNoneIcon;
  Ref<Node> _noneIcon;
  /// The gauge's full width, measured at the first opening.
  static inline int MaxWidth = -1;
};

}  // namespace VL
