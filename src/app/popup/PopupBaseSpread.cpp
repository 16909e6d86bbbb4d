/*
 * Stretches a window out of a flat line and folds it back by tweening the scale of its frame,
 * while the backdrop and the contents are switched on and off around that. `Init` comes before
 * opening, as it sets the collapsed, hidden state that the stretch starts from. Each closing
 * remembers the value of `_openings`, so one that is overtaken by a new opening runs its callback
 * but leaves the window up.
 */
#include "app/popup/PopupBaseSpread.h"

#include "engine/Ui.h"
#include "engine/core/Guarded.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

// How far the window's upper and lower edges move from where the template has them, by `WINDOW_TYPE`.
struct WindowSize {
  float top;
  float bottom;
};
// The order follows `WINDOW_TYPE`. SMALL lowers the top by 250 and raises the bottom by 250, so
// the window is 500 shorter; LARGE makes it 65 + 135 = 200 taller.
constexpr WindowSize WINDOW_OFFSETS[] = {{0, 0}, {-250, 250}, {-110, 110}, {65, -135}};

struct ButtonParam {
  const char* imageName;
  Color textColor;
};
// The order follows `BUTTON_TYPE`, whose value is the index.
constexpr ButtonParam BUTTON_PARAMS[] = {
    {"button/btn", Color::WHITE},   {"button/btn_2", Color::WHITE},     {"button/btn_3", Color::WHITE},
    {"button/btn_4", Color::WHITE}, {"button/btn_black", Color::WHITE}, {"button/btn_white", Color::GRAY},
};

constexpr Vec2 COLLAPSED{1, 0};

}  // namespace

void PopupBaseSpread::Init(std::string_view titleName, WINDOW_TYPE windowType) {
  Reattach();
  FramePart("windowBase").SetScale(COLLAPSED);
  FramePart("windowItem").SetActive(false);
  SetBackdrop(false);
  SetTitle(titleName);
  const WindowSize size = WINDOW_OFFSETS[static_cast<int>(windowType)];
  FramePart("windowBG").SetOffsets({0, size.bottom}, {0, size.top});
  SetActive(false);
}

void PopupBaseSpread::SetTitle(std::string_view titleName) {
  Binder(*this).Get<Text>("windowTitle").SetText(std::string(titleName));
}

void PopupBaseSpread::SetBackdrop(bool shown) { FramePart("windowBackdrop").SetActive(shown); }

void PopupBaseSpread::CallOpenPopup(Action<> openCompleteAction, float duration) {
  ++_openings;
  ShowInFront();
  SetBackdrop(true);
  Tween::Scale(FramePart("windowBase"), 1, duration).OnComplete(this, [this, openCompleteAction] {
    FramePart("windowItem").SetActive(true);
    openCompleteAction();
  });
}

void PopupBaseSpread::CallClosePopup(Action<> closeCompleteAction, float duration) {
  FramePart("windowItem").SetActive(false);
  Tween::Scale(FramePart("windowBase"), COLLAPSED, duration)
      .OnComplete(this, [this, closeCompleteAction, opening = _openings] {
        // If the popup closes at count 1 and reopens at 2, the two differ, and the window is put
        // at full scale in case this tween left it flat.
        const bool overtaken = opening != _openings;
        if (overtaken) FramePart("windowBase").SetScale(1);
        Guarded(closeCompleteAction);
        // Checked again because the callback itself may have destroyed the popup or reopened it.
        if (IsDestroyed() || opening != _openings) return;
        SetBackdrop(false);
        SetActive(false);
      });
}

void PopupBaseSpread::CloseAndDestroy(Action<> then) {
  CallClosePopup({this, [this, then, opening = _openings] {
                    if (opening == _openings) DestroyNode();
                    then();
                  }});
}

Ref<EffectButton> PopupBaseSpread::AddButton(BUTTON_TYPE buttonType, std::string_view buttonText, float x, float y,
                                             Action<> clickEvent) {
  const ButtonParam& param = BUTTON_PARAMS[static_cast<int>(buttonType)];
  const Ref<EffectButton> button = Instantiate<EffectButton>("PartsPopupButton", FramePart("windowItem"));
  button->MainTex()->LoadSprite(std::string("Textures/common/") + param.imageName);
  button->InitTextColor(param.textColor);
  button->ButtonText()->SetOutlineEnabled(param.textColor == Color::WHITE);
  button->SetLabel(buttonText);
  button->GetNode().SetPosition({x, y});
  button->OnClick(std::move(clickEvent));
  return _createButtonList.emplace_back(button);
}

void PopupBaseSpread::DeleteAllButton() {
  // The list is emptied before any button is destroyed, and a button that is already gone tests
  // false.
  for (const Ref<EffectButton>& button : std::exchange(_createButtonList, {})) {
    if (button) button->DestroyNode();
  }
}

}  // namespace VL
