/*
 * Lets the player change a scout sheet through four rows of choices. Init copies the given sheet,
 * fills the rows from the copy and gives each row a callback that writes back into it. The
 * callbacks and the OK button share the copy through one shared pointer, which keeps it alive
 * after Init has returned. OK hands the copy to the caller's action, while CANCEL closes the popup
 * and the copy is dropped.
 */
#include "guild/search/PopupGuildTopUserSearchEdit.h"

#include "engine/Ui.h"
#include "guild/search/GuildConditionGroups.h"
#include "guild/search/GuildEntrySlots.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopUserSearchEdit> REGISTRATION("PopupGuildTopUserSearchEdit");

using Type = GuildTopUtils::GuildInfoType;

}  // namespace

void PopupGuildTopUserSearchEdit::Bind(Binder& children) {
  _entryTime.Bind(children.Get("entryTimeGroup"), *this);
  _loginType.Bind(children.Get("loginTypeGroup"), *this);
  _style.Bind(children.Get("styleGroup"), *this);
  _role.Bind(children.Get("roleGroup"), *this);
  children(_okButton, "okButton")(_cancelButton, "cancelButton");
}

API::EventScoutSheet& PopupGuildTopUserSearchEdit::SetEntryTime(API::EventScoutSheet& scoutData, bool isSelected,
                                                                int entryIndex) {
  if (entryIndex >= 0 && entryIndex < GuildEntrySlots::SLOT_COUNT) {
    // The negation here and the one in Init's callback cancel out: selecting a slot passes false
    // as `isSelected` and so sets its flag to true. Changing one of the two alone would store the
    // opposite of each choice.
    GuildEntrySlots::Flag(scoutData, entryIndex) = !isSelected;
  }
  return scoutData;
}

void PopupGuildTopUserSearchEdit::Init(const std::shared_ptr<API::EventScoutSheet>& oldScoutData,
                                       Action<const API::EventScoutSheet&> editAction) {
  // Four rows of choices need the tallest window.
  PopupBaseSpread::Init("PERSONAL EDIT", WINDOW_TYPE::LARGE);
  // The choices go to a copy, so that CANCEL leaves the caller's sheet as it was.
  const auto sheet = std::make_shared<API::EventScoutSheet>(*oldScoutData);
  std::vector<int> chosenTimes;
  const std::vector<int> ids = GuildConditionGroups::EntryIDs();
  // Ids and flags are matched by position: if slot 1 is set, the second id is chosen. The loop
  // ends with the shorter of the two, since an index from SLOT_COUNT on has no flag.
  for (size_t index = 0; index < ids.size() && index < GuildEntrySlots::SLOT_COUNT; ++index) {
    if (GuildEntrySlots::Flag(*sheet, static_cast<int>(index))) chosenTimes.push_back(ids[index]);
  }
  GuildConditionGroups::InitEntryTimes(_entryTime, chosenTimes, {this, [sheet](bool isSelect, int index, int) {
                                                                   SetEntryTime(*sheet, !isSelect, index);
                                                                 }});
  // Ties a row to one int of the sheet through a pointer to member. A report of deselection is
  // ignored, so going from id 2 to id 3 stores 3 whichever of the two reports comes first.
  const auto single = [this, sheet](GuildTopUtils::SelectButtonGroup& group, Type type, int API::ScoutSheet::* field) {
    GuildConditionGroups::InitSingle(group, type, {(*sheet).*field}, {this, [sheet, field](bool isSelect, int, int id) {
                                                                        if (isSelect) (*sheet).*field = id;
                                                                      }});
  };
  single(_loginType, Type::LOGIN_TYPE, &API::ScoutSheet::activity);
  single(_style, Type::MOOD, &API::ScoutSheet::style);
  single(_role, Type::ROLE, &API::ScoutSheet::role);
  _okButton->SetOnClick(this, [sheet, editAction] { editAction(*sheet); });
  _cancelButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

}  // namespace VL
