#pragma once

#include "engine/core/Callback.h"

namespace VL {

/// The popups that the header, the home screen and the menus offer, but that other features own.
enum class Opener { StoneShop, PersonalBoard };

/// Joins those buttons to their popups. The owner registers, in its own .cpp, a function that fetches what the popup
/// needs and opens it:
///
///     const Openers::Register SHOP(Opener::StoneShop, [](const Openers::Request&) { ... });
namespace Openers {

struct Request {
  /// Whose board it is.
  int userID = 0;
  /// To be called once the popup's data has arrived.
  Action<> onOpened = {};
};

using Function = void (*)(const Request&);

struct Register {
  Register(Opener opener, Function function);
};

/// Like a change to a screen that the build lacks, a popup that nobody has registered is logged and dropped.
void Open(Opener opener, const Request& request = {});

}  // namespace Openers
}  // namespace VL
