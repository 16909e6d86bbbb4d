// Stand-ins for the real screens, so that the screen manager can be driven by itself. Each has a button for every kind
// of change, and the header shows the calls that the screens have had since the last of them was tapped.

#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/markup/Templates.h"
#include "engine/text/Text.h"
#include "player/UserDataManager.h"
#include "tools/drive/Steps.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

// Shared by the screens, which write to it, and the bar, which reads it. Reaching it through the
// engine spares them from knowing each other.
struct Journal : Service {
  static Journal& Inst() { return Engine::Inst().Use<Journal>(); }
  // Puts a space before each call but the first, so "-UIHelp" followed by "+UIItemTop(first,7)"
  // reads "-UIHelp +UIItemTop(first,7)".
  void Add(const std::string& call) { text += (text.empty() ? "" : " ") + call; }
  std::string text;
};

// The 7 is a recognisable context: OnEnter writes it to the journal, or 0 when no int has arrived.
void Change(TransitionType type, EUINames screen) { MVPManager::Inst().ChangeView(type, screen, 7); }

// Each id serves twice: UseStandIns makes a button from it and StandInScreen::Bind looks that
// button up. A new route therefore needs only a new entry here.
const std::pair<const char*, void (*)()> ROUTES[] = {
    {"fade", [] { Change(TransitionType::Fade, EUINames::UIHelp); }},
    {"mask", [] { Change(TransitionType::FadeMask, EUINames::UIItemTop); }},
    {"slide", [] { Change(TransitionType::Slide, EUINames::UIItemTop); }},
    {"back", [] { Change(TransitionType::SlideRevirse, EUINames::UIHelp); }},
    {"none", [] { Change(TransitionType::None, EUINames::UIItemList); }},
    {"addOn", [] { Change(TransitionType::AddOn, EUINames::UIOtherTop); }},
    {"home", [] { Change(TransitionType::Fade, EUINames::UIMypage); }},
    {"battle", [] { Change(TransitionType::Slide, EUINames::UIQuestBattle); }},
    {"unknown", [] { MVPManager::Inst().ChangeView("PopupTest"); }},
    {"reload", MVPManager::Reload},
    {"title", MVPManager::GoTitle},
    {"twice",
     [] {
       // Asks for the same screen twice without a pause. The differing contexts, 1 and 2, let the
       // journal show which request a call to OnEnter belongs to.
       MVPManager::Inst().ChangeView(TransitionType::Fade, EUINames::UIPictureBook, 1);
       MVPManager::Inst().ChangeView(TransitionType::Slide, EUINames::UIPictureBook, 2);
     }},
};

class StandInScreen : public BPresenter {
 public:
  void Bind(Binder& children) override {
    for (const auto& [id, route] : ROUTES) {
      children.Get<EffectButton>(id).OnClick(this, [route] {
        // Must come before the route, or calls that the route makes at once would be wiped.
        Journal::Inst().text.clear();
        route();
      });
    }
    // Leaves the journal's text alone, so later calls are added to it. The screen is made inactive
    // only in the completion of CloseAddonView.
    children.Get<EffectButton>("close").OnClick(
        this, [this] { MVPManager::Inst().CloseAddonView({this, [this] { SetActive(false); }}); });
  }
  void OnEnter(bool first, const ScreenContext& context) override {
    const int* number = ContextAs<int>(context);
    Journal::Inst().Add(fmt::format("+{}({},{})", GetNode().Name(), first ? "first" : "again", number ? *number : 0));
  }
  void OnExit() override { Journal::Inst().Add("-" + GetNode().Name()); }
};

class StandInBar : public BPresenter {
 public:
  // The header's template has a "journal" text and the footer's has none, so the child is optional
  // and Update checks it.
  void Bind(Binder& children) override { children.Optional(_journal, "journal"); }
  // The bar shows itself only for a context that holds a value, whatever its type.
  void OnEnter(bool, const ScreenContext& context) override { SetActive(context.has_value()); }
  void OnExit() override {}
  void Update() override {
    // Copies the text on each update, since Journal does not tell anyone when it changes.
    if (_journal) _journal->SetText(Journal::Inst().text);
  }

 private:
  Ref<Text> _journal;
};

void UseStandIns(Drive::Session& session, Drive::Words&) {
  session.Launch(false);
  std::string buttons = R"(<button id="close" style="secondary" label="close"/>)";
  // The id becomes both the button's id and its label, through the repeated {0}.
  for (const auto& [id, route] : ROUTES)
    buttons += fmt::format(R"(<button id="{0}" style="primary" label="{0}"/>)", id);
  for (const char* name : {"UITitle", "UIMypage", "UIHelp", "UIItemTop", "UIItemList", "UIPictureBook", "UIOtherTop",
                           "UIQuestStep", "UIQuestBattle"}) {
    Templates::Inst().Replace(name, fmt::format(R"(<screen component="StandInScreen"><titleplate y="440" label="{}"/>
        <grid columns="2" spacing="16">{}</grid></screen>)",
                                                name, buttons));
  }
  Templates::Inst().Replace("UIHeader", R"(<node component="StandInBar">
      <text id="journal" style="outlined" dock="top" height="150"/></node>)");
  Templates::Inst().Replace("UIFooter", R"(<node component="StandInBar">
      <image id="footer" sprite="Skin/bar" dock="bottom" height="150"/></node>)");
  UserDataManager::Inst().IsInitialize = true;
  // Comes last, after the templates have been replaced and the player marked as initialized.
  MVPManager::GoTitle();
}

// The component attributes in the templates above use these names, so both must change together.
const RegisterComponent<StandInScreen> SCREEN("StandInScreen");
const RegisterComponent<StandInBar> BAR("StandInBar");
const Drive::RegisterSteps STEPS{{"launch-stand-ins", UseStandIns}};

}  // namespace
}  // namespace VL
