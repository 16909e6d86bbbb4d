/*
 * Shows two sample characters as gacha icons once the character tables are loaded, one marked as
 * new and one not. Show makes a record in memory and fills an icon with it, and tapping the icon
 * passes the same record to Preview, which opens the info popup.
 */
#include "character/CharacterTables.h"
#include "character/PartsCharacterIcon.h"
#include "character/info/PopupCharacterInfo.h"
#include "engine/Ui.h"
#include "master/DBManager.h"

namespace VL {
namespace {

/// Two drawn characters, each of which opens as a preview.
class CharacterPreviewScene : public Component {
  void Bind(Binder& children) override { children(_newcomer, "newcomer")(_duplicate, "duplicate"); }

  void Start() override {
    DBManager::Inst().Load(CHARACTER_TABLES, {this, [this] {
                                                Show(*_newcomer, 701, true, 0);
                                                Show(*_duplicate, 1101, false, 3);
                                              }});
  }

  void Show(PartsCharacterIcon& icon, int characterId, bool isNew, int app) {
    const auto character = std::make_shared<API::user_character>();
    character->character_id = characterId;
    character->lv = 80;
    character->rank = 6;
    // The action holds the shared pointer, so the record outlives Show for as long as the icon can
    // be tapped.
    icon.Init(character, PartsCharacterIcon::Mode::Gacha, {this, [character] { Preview(character); }},
              PartsCharacterIcon::SortType::NONE);
    icon.SetGachaInfo(isNew, app);
  }

  static void Preview(const CharacterPtr& character) {
    const Ref<PopupCharacterInfo> popup = PopupCharacterInfo::Create();
    // Closing also destroys the popup, so each preview starts from a newly created one.
    popup->Init(character, true, {popup, [popup] { popup->CloseAndDestroy(); }});
    popup->SomeButtonActiveChange(false);
    popup->CallOpenPopup();
  }

  Ref<PartsCharacterIcon> _newcomer;
  Ref<PartsCharacterIcon> _duplicate;
};

const RegisterComponent<CharacterPreviewScene> REGISTRATION("CharacterPreviewScene");

}  // namespace
}  // namespace VL
