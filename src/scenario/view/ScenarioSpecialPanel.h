#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "scenario/TagSettings.h"

namespace VL {

class EffectButton;
class Text;

/// Shows either the options of a choice or what a keyword means.
class ScenarioSpecialPanel : public Component {
 public:
  /// Options beyond the third are not offered.
  void SetSelect(const std::vector<TagSettings::SelectInfo>& sel, Action<const TagSettings::SelectInfo&> callback);
  /// Does nothing during a choice, whose options must stay within reach.
  void SetKeyword(int keyword);
  void Hide() { SetActive(false); }
  bool IsChoosing() const;

  void Bind(Binder& children) override;

 private:
  void Show(const Ref<Node>& panel, float height);

  Ref<Node> _selectPanel, _keywordPanel;
  std::array<Ref<EffectButton>, 3> _selectButton;
  Ref<Text> _nameText, _descText;
};

}  // namespace VL
