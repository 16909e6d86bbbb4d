#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class PageScrollRect;
class Text;

/// Asks which party is to be copied over the one that the organiser shows.
class PopupOrganizeQuestCopyParty : public PopupBaseSpread {
 public:
  static Ref<PopupOrganizeQuestCopyParty> Create() { return Popup::Create<PopupOrganizeQuestCopyParty>(); }

  /// `copyAction` takes the index of the chosen candidate.
  void Init(int originalPartyID, const std::vector<int>& candidateIDs, Action<int> copyAction);

 private:
  void Bind(Binder& children) override;
  void Step(int pages);

  Ref<Node> _originalPartyInfo;
  Ref<Text> _spanText;
  Ref<Text> _warningText;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _leftArrow;
  Ref<EffectButton> _rightArrow;
  Ref<PageScrollRect> _scrollView;
};

}  // namespace VL
