#pragma once

#include <optional>
#include <vector>

#include "app/screen/BView.h"
#include "engine/core/Task.h"
#include "home/ArenaTimes.h"
#include "home/BarModel.h"
#include "home/footer/RadialCommand.h"

namespace VL {

class Node;

/// The back, home and menu buttons and the radial menu, over the screens of the home root.
class FooterView : public BView {
 public:
  void Bind(Binder& children) override;
  void SetData(const FooterModel& model);
  /// From now on the guild's commands light up during its arena hours, if `is_gvg_active`.
  void SetGvGEntries(bool is_gvg_active, std::vector<ArenaSlot> entries, std::optional<ArenaSlot> battle);

 private:
  void BindCommands(Binder& children);
  void OnRadialCommandButton();
  void OpenSet(RadialType type);
  void CloseRadialCommand();
  Task WatchArenaTime(bool isActive, std::vector<ArenaSlot> entries, std::optional<ArenaSlot> battle);
  void SetArenaTime(bool isArenaTime);

  Ref<EffectButton> _menuButton;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _homeButton;
  Ref<EffectButton> _closeButton;
  Ref<Node> _closePanel;
  RadialCommand _radialCommand;
  RadialButton _guildCommand;
  RadialButton _arenaCommand;

  /// The set that is open or opening.
  RadialType radialType = RadialType::Normal;
  bool _isOpen = false;
  bool _isArenaTime = false;
  TaskHandle _gvgTimer;
  Ref<Node> _gvgEffect;
};

}  // namespace VL
