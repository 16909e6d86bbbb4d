/*
 * Lists the parts of a character's story by their number, as text where the level suffices and as
 * a line with the needed level where it does not.
 */
#include "character/info/PartsCharacterInfoFlavorPage.h"

#include "base/IEnumerableExtention.h"
#include "base/JP.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"

namespace VL {
namespace {

const RegisterComponent<PartsCharacterInfoFlavorPage> REGISTRATION("PartsCharacterInfoFlavorPage");

// Turns line breaks that are written out as two characters, with a yen sign or a backslash, into
// real ones: "A\\nB" in the source of a literal becomes two lines.
std::string WithLineBreaks(std::string_view message) {
  return Strings::Replace(Strings::Replace(message, "¥n", "\n"), "\\n", "\n");
}

}  // namespace

void PartsCharacterInfoFlavorPage::Bind(Binder& children) {
  children(_flavorText, "tale")(_notRelease, "locked")(_list, "list");
}

void PartsCharacterInfoFlavorPage::Init(const API::user_character& character) {
  _list->Content().DestroyChildren();
  const auto tales = DBManager::Inst().GetScenarioCharacterFlavors(character.character_id);
  // With no tales the loop below adds nothing, so this is then the only row.
  if (tales.empty()) AddRow(*_flavorText, JP::NONE);
  for (const StructScenarioCharacterFlavor* tale : OrderByNum(tales, &StructScenarioCharacterFlavor::no)) {
    // A release level of 20 locks the tale at level 19 and opens it at 20.
    if (character.lv < tale->release_level) {
      AddRow(*_notRelease, fmt::format("Lv{}で解放", tale->release_level));
    } else {
      AddRow(*_flavorText, WithLineBreaks(tale->message));
    }
  }
  _list->ScrollToTop();
}

void PartsCharacterInfoFlavorPage::AddRow(const Node& pattern, std::string_view text) {
  Node& row = pattern.Clone(_list->Content());
  // The text is looked up before the row is switched on, so the search has to include hidden
  // nodes.
  row.GetComponentInChildren<Text>(Hidden::Include)->SetText(text);
  row.SetActive(true);
}

}  // namespace VL
