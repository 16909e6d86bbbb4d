/*
 * Opens popups of several kinds, each from its own button, and gathers marks from callbacks in one
 * text. PopupScene binds the buttons to static openers, or to methods and lambdas where the
 * scene's own state is needed. Hear makes the actions that append a mark, so the text shows which
 * callbacks ran and in what order. ScenePage and SceneSlash are small popups that close
 * themselves.
 */
#include "app/PopupLoading.h"
#include "app/popup/PopupBaseFullScreen.h"
#include "app/popup/PopupCommonSlide.h"
#include "app/popup/PopupDialog.h"
#include "app/popup/PopupDialogSmall.h"
#include "app/popup/PopupTest.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

class ScenePage : public PopupBaseFullScreen {
 public:
  void Bind(Binder& children) override {
    children.Get<EffectButton>("close").OnClick(this, [this] { CallClosePopup(); });
  }
};

class SceneSlash : public PopupBase {
 public:
  void Bind(Binder& children) override {
    children.Get<EffectButton>("windowItemToggle").OnClick(this, [this] { CallClosePopup(); });
  }
};

// Opens each kind of popup, and shows which of their callbacks have run.
class PopupScene : public Component {
 public:
  void Bind(Binder& children) override {
    children(_heard, "heard");
    // Lets one line connect an id to a free lambda, a static function or a member function, since
    // the action's type is deduced for each call.
    const auto on = [&](const std::string& id, auto open) { children.Get<EffectButton>(id).OnClick(this, open); };
    for (int i = 0; i < 4; ++i) on(fmt::format("window{}", i), [i] { OpenWindow(i); });
    for (int i = 0; i < 3; ++i) on(fmt::format("page{}", i), [i] { OpenPage(i); });
    on("slash", OpenSlash);
    on("notice", [this] { PopupCommonSlide::Show("報酬を受け取りました。", Hear("n")); });
    on("twoLines", OpenTwoLines);
    on("ask", &PopupScene::Ask);
    on("queue", OpenQueue);
    on("loading", [this] {
      PopupLoading::Inst().SetIsAPI(true);
      // Turns the loading display off again after a delay of 3; nothing else in this scene does
      // so.
      Tween::DelayedCall(3, {this, [] { PopupLoading::Inst().SetIsAPI(false); }});
    });
  }

 private:
  // The mark is copied into the action, and _marks is never cleared. Running "n" and then "c"
  // shows "nc", and a repeated callback shows its mark twice.
  Action<> Hear(std::string mark) {
    return {this, [this, mark] { _heard->SetText(_marks += mark); }};
  }

  static void OpenWindow(int size) {
    const Ref<PopupTest> window = PopupTest::Create();
    window->Init("WINDOW", static_cast<PopupTest::WINDOW_TYPE>(size));
    window->DeleteAllButton();
    // Lays six buttons in two columns and three rows. Even types go left, odd ones right, and
    // integer division picks the row: type 0 lands at (-140, 100), type 5 at (140, 100 - 2 * 100)
    // = (140, -100).
    for (int type = 0; type < 6; ++type) {
      window->AddButton(static_cast<PopupTest::BUTTON_TYPE>(type), "閉じる", type % 2 ? 140 : -140,
                        100 - type / 2 * 100, {window, [window] { window->CallClosePopup(); }});
    }
    window->CallOpenPopup();
  }

  static void OpenPage(int type) {
    const Ref<ScenePage> page = Popup::Create<ScenePage>();
    page->Init("PAGE", static_cast<ScenePage::WINDOW_TYPE>(type));
    page->CallOpenPopup();
  }

  static void OpenSlash() {
    const Ref<SceneSlash> slash = Popup::Create<SceneSlash>();
    slash->SetSlideText("ENCOUNTER", "魔物が現れた！");
    slash->CallOpenPopup();
  }

  static void OpenTwoLines() {
    const Ref<PopupCommonSlide> notice = PopupCommonSlide::Create();
    notice->Init("ITEM GET", "ポーションを手に入れました。");
    notice->CallOpenPopup();
  }

  // The second dialog is set up in the completion of the first one's closing.
  void Ask() {
    const Ref<PopupDialogSmall> dialog = PopupDialogSmall::Create();
    const Action<> tell(this, [this] { PopupDialogSmall::Tell("NOTICE", "完了しました。", Hear("t")); });
    // Captures by value because dialog and tell are locals of Ask, which has returned by the time
    // a button is tapped. This button hands tell to the closing as its completion; the other one
    // closes with the mark "c" and shows no second dialog.
    dialog->Init("CONFIRM", "よろしいですか？", {dialog, [=] { dialog->CallClosePopup(tell); }},
                 {dialog, [dialog, this] { dialog->CloseAndDestroy(Hear("c")); }});
    dialog->CallOpenPopup();
  }

  static void OpenQueue() {
    const Ref<PopupDialog> dialog = PopupDialog::Create();
    dialog->Init("QUEUE");
    // Both messages go to the same dialog before either is answered, and there is no CallOpenPopup
    // here. The second one gets an empty first action, so only its other action calls Close.
    dialog->SetConfirm("ひとつめ", {dialog, &PopupDialog::Close});
    dialog->SetYesNo("ふたつめ", {}, {dialog, &PopupDialog::Close});
  }

  Ref<Text> _heard;
  std::string _marks;
};

const RegisterComponent<ScenePage> PAGE("ScenePage");
const RegisterComponent<SceneSlash> SLASH("SceneSlash");
const RegisterComponent<PopupScene> SCENE("PopupScene");

}  // namespace
}  // namespace VL
