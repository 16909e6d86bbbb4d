/*
 * Shows one of two contents in a shared frame and sizes the frame to fit. SetSelect and SetKeyword
 * both end in Show, which switches on one content and off the other; IsChoosing reads that state
 * back, and SetKeyword gives way while it holds.
 */
#include "scenario/view/ScenarioSpecialPanel.h"

#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"
#include "ui/text/TagParser.h"

namespace VL {
namespace {

const RegisterComponent<ScenarioSpecialPanel> REGISTRATION("ScenarioSpecialPanel");

constexpr float OPTION_HEIGHT = 136;
constexpr float FULL_CHOICE_HEIGHT = 480;
constexpr float KEYWORD_HEIGHT = 290;

}  // namespace

void ScenarioSpecialPanel::Bind(Binder& children) {
  children(_selectPanel, "selectPanel")(_selectButton, "option");
  children(_keywordPanel, "keywordPanel")(_nameText, "keywordName")(_descText, "keywordDescription");
}

void ScenarioSpecialPanel::SetSelect(const std::vector<TagSettings::SelectInfo>& sel,
                                     Action<const TagSettings::SelectInfo&> callback) {
  float height = FULL_CHOICE_HEIGHT;
  for (size_t i = 0; i < _selectButton.size(); ++i) {
    EffectButton& button = *_selectButton[i];
    button.SetActive(i < sel.size());
    if (i >= sel.size()) {
      // Each unused button takes its share off the full height: two options give 480 - 136 = 344,
      // one gives 208.
      height -= OPTION_HEIGHT;
      continue;
    }
    button.SetLabel(sel[i].text);
    // The button keeps its own copies of the callback and the option, since `sel` may be gone by
    // the time of the click.
    button.SetOnClick({this, [this, callback, option = sel[i]] {
                         callback(option);
                         Hide();
                       }});
  }
  Show(_selectPanel, height);
}

void ScenarioSpecialPanel::SetKeyword(int keyword) {
  if (IsChoosing()) return;
  const StructScenarioKeyword* entry = DBManager::Inst().GetScenarioKeyword_ID(keyword);
  if (!entry) return LogError(fmt::format("undefined keyword ID : {}", keyword));
  _nameText->SetText(entry->name);
  _descText->SetText(UnescapeLineBreaks(entry->description));
  Show(_keywordPanel, KEYWORD_HEIGHT);
}

// Hide leaves `_selectPanel` switched on, so the component's own state must be asked as well.
bool ScenarioSpecialPanel::IsChoosing() const { return IsActive() && _selectPanel->IsActive(); }

void ScenarioSpecialPanel::Show(const Ref<Node>& panel, float height) {
  for (const Ref<Node>& each : {_selectPanel, _keywordPanel}) each->SetActive(each == panel);
  GetNode().SetHeight(height);
  SetActive(true);
}

}  // namespace VL
