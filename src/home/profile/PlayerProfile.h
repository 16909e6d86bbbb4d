#pragma once

#include <memory>

#include "net/replies/EventUserTop.h"

namespace VL {

struct StructTitle;

/// A profile as its popup shows it. The popups that edit the profile share the record.
using ProfileRecord = std::shared_ptr<API::EventUserTop>;

/// Takes the new status over from the reply to an edit. False if it has none.
bool TakeEditedStatus(API::EventUserTop& profile, const Json& reply);

/// Null for an id that is no title of a player.
const StructTitle* FindPersonalTitle(int titleID);

}  // namespace VL
