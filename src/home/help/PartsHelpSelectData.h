#pragma once

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
struct HelpCategory;
struct HelpPage;

/// A category of the help, which unfolds into the titles of its pages.
class PartsHelpSelectData : public PartsBase {
 public:
  void Init(const HelpCategory& category, Action<const HelpPage&> subButtonCB);

 private:
  void Bind(Binder& children) override;
  void SetOpen(bool isOpen);

  Ref<EffectButton> _helpTitleButton;
  Ref<Node> _openIcon;
  Ref<EffectButton> _detailButton;
  Ref<Node> _detailButtons;
};

}  // namespace VL
