#pragma once

namespace VL {

class EffectButton;

/// Lights a square button, or puts it out: its picture, its label and, if it has one, its child "Icon".
void ShowAsChosen(EffectButton& button, bool isChosen);

}  // namespace VL
