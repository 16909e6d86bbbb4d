/*
 * Turns the wanted look of the two Android system bars into window flags, system UI flags and
 * colours. The setters store a new value and, if it differs, run applyUIStates, which rebuilds
 * both flag words from all the stored fields. The words last sent are kept, so SystemBars is
 * called only for one that changed. Colour changes go through applyUIColors first and then through
 * the flags, which depend on the colours too.
 */
#include "app/ApplicationCustom.h"

#include <utility>

#include "platform/SystemBars.h"

namespace VL {
namespace {

using States = ApplicationCustom::States;

// These values are Android's own for View and WindowManager.LayoutParams, so they cannot be
// renumbered.
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LOW_PROFILE = 1;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_FULLSCREEN = 4;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE = 256;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 512;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;
constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
constexpr std::uint32_t WINDOW_FLAG_LAYOUT_IN_SCREEN = 0x100;
constexpr std::uint32_t WINDOW_FLAG_FULLSCREEN = 0x400;
constexpr std::uint32_t WINDOW_FLAG_FORCE_NOT_FULLSCREEN = 0x800;
constexpr std::uint32_t WINDOW_FLAG_TRANSLUCENT_STATUS = 0x4000000;
constexpr std::uint32_t WINDOW_FLAG_TRANSLUCENT_NAVIGATION = 0x8000000;
constexpr std::uint32_t WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS = 0x80000000;

struct Flags {
  std::uint32_t window = 0;
  std::uint32_t systemUi = 0;
};

// By `States`. Translucency comes on top, because a hidden bar keeps that of its earlier state.
constexpr Flags STATUS_BAR_FLAGS[] = {
    {},
    {WINDOW_FLAG_FORCE_NOT_FULLSCREEN, 0},
    {WINDOW_FLAG_FORCE_NOT_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN, VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN},
    {WINDOW_FLAG_FORCE_NOT_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN, VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN},
    {WINDOW_FLAG_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN, 0},
};
// Indexed by States like the table above, so the rows must follow the enum's order, and a new
// state needs a row in both tables.
constexpr Flags NAVIGATION_BAR_FLAGS[] = {
    {},
    {0, VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE},
    {0, VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE | VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION},
    {0, VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE | VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION},
    {0, VIEW_SYSTEM_UI_FLAG_IMMERSIVE_STICKY | VIEW_SYSTEM_UI_FLAG_FULLSCREEN | VIEW_SYSTEM_UI_FLAG_HIDE_NAVIGATION},
};

// A bar that goes from TranslucentOverContent to Hidden stays translucent, while one that goes
// from Visible to Hidden stays opaque.
bool IsTranslucent(States state, bool wasTranslucent) {
  return state == States::Hidden ? wasTranslucent : state == States::TranslucentOverContent;
}

}  // namespace

// The colours are sent regardless. With the initial states and default colours both flag words
// come out as 0, which equals the stored values, so no flags are sent yet.
ApplicationCustom::ApplicationCustom(SystemBars& bars) : _bars(bars) {
  applyUIColors();
  applyUIStates();
}

void ApplicationCustom::SetStatusBarState(States state) {
  if (std::exchange(_statusBarState, state) != state) applyUIStates();
}

void ApplicationCustom::SetNavigationBarState(States state) {
  if (std::exchange(_navigationBarState, state) != state) applyUIStates();
}

void ApplicationCustom::SetDimmed(bool dimmed) {
  if (std::exchange(_dimmed, dimmed) != dimmed) applyUIStates();
}

// The reference is to one of the two colour fields, so the exchange has already updated it when
// the apply methods read it. The flags are rebuilt because leaving or returning to the default
// colour switches WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS.
void ApplicationCustom::SetColor(std::uint32_t& color, std::uint32_t argb) {
  if (std::exchange(color, argb) == argb) return;
  applyUIColors();
  applyUIStates();
}

void ApplicationCustom::applyUIStates() {
  const Flags status = STATUS_BAR_FLAGS[static_cast<int>(_statusBarState)];
  const Flags navigation = NAVIGATION_BAR_FLAGS[static_cast<int>(_navigationBarState)];
  _isStatusBarTranslucent = IsTranslucent(_statusBarState, _isStatusBarTranslucent);
  _isNavigationBarTranslucent = IsTranslucent(_navigationBarState, _isNavigationBarTranslucent);

  // For a Visible status bar and a Hidden navigation bar, window is 0x800 and systemUi is 4096 + 4
  // + 2 = 4102; dimming makes that 4103.
  Flags flags{status.window | navigation.window, status.systemUi | navigation.systemUi};
  if (_dimmed) flags.systemUi |= VIEW_SYSTEM_UI_FLAG_LOW_PROFILE;
  if (_isStatusBarTranslucent) flags.window |= WINDOW_FLAG_TRANSLUCENT_STATUS;
  if (_isNavigationBarTranslucent) flags.window |= WINDOW_FLAG_TRANSLUCENT_NAVIGATION;
  if (_statusBarColor != DEFAULT_BACKGROUND_COLOR || _navigationBarColor != DEFAULT_BACKGROUND_COLOR) {
    flags.window |= WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS;
  }

  if (std::exchange(flagsValue, flags.window) != flags.window) _bars.SetWindowFlags(flagsValue);
  if (std::exchange(systemUiVisibilityValue, flags.systemUi) != flags.systemUi) {
    _bars.SetSystemUiVisibility(systemUiVisibilityValue);
  }
}

void ApplicationCustom::applyUIColors() {
  _bars.SetStatusBarColor(_statusBarColor);
  _bars.SetNavigationBarColor(_navigationBarColor);
}

}  // namespace VL
