#pragma once

namespace VL {

/// The widgets' sound effects, by id.
enum class UiSound { DECISION = 1002, CANCEL = 1003, PAGE_TURN = 1004 };

/// Silent where a widget runs without the asset manager.
void Play(UiSound sound);

}  // namespace VL
