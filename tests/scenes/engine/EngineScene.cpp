/*
 * Puts the engine's basic controls within reach of a hand: Bind finds them by id and gives them
 * handlers, nearly all of which end in Say. Say overwrites the one status text, so just the latest
 * report can be read. The rig goes round a small loop, where a touch plays ATTACK and the end of
 * that motion reports it and brings back WAIT.
 */
#include <fmt/format.h>

#include "app/popup/PopupDialogSmall.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/input/Slider.h"
#include "engine/input/Toggle.h"
#include "engine/input/TouchArea.h"
#include "engine/rig/Rig.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

/// One of each control, a window and a rig. The status line tells what they last reported.
class EngineScene : public Component {
 public:
  void Bind(Binder& children) override {
    children(_status, "status")(_hero, "hero");
    children.Get<InputField>("name").onEndEdit.Add(this, [this](std::string name) { Say("名前: " + name); });
    children.Get<Toggle>("toggle").onValueChanged.Add(this, [this](bool isOn) { Say(isOn ? "on" : "off"); });
    children.Get<Slider>("slider").onValueChanged.Add(this, [this](float value) { Say(fmt::format("{}", value)); });
    // Rows hidden at this moment are bound too. Each handler keeps its own copy of the row's name.
    for (Button* row : children.Get("content").GetComponentsInChildren<Button>(Hidden::Include)) {
      row->OnClick(this, [this, name = row->GetNode().Name()] { Say(name); });
    }
    children.Get<Button>("window").OnClick(this, [this] {
      PopupDialogSmall::Tell("NOTICE", "ウィンドウを開きました。", {this, [this] { Say("closed"); }});
    });
    children.Get<TouchArea>("hero").onClick.Add(this, [this] { _hero->Play("ATTACK"); });
    _hero->OnComplete().Add(this, [this] {
      // The handler is not tied to one motion, so without this test the end of another would also
      // say "attacked".
      if (_hero->MotionOn() != "ATTACK") return;
      Say("attacked");
      _hero->Play("WAIT", true);
    });
  }

 private:
  void Say(std::string_view text) { _status->SetText(text); }

  Ref<Text> _status;
  Ref<Rig> _hero;
};

const RegisterComponent<EngineScene> REGISTRATION("EngineScene");

}  // namespace
}  // namespace VL
