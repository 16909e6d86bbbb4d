/*
 * Animates a band-shaped popup as a chain of tweens, each stage started by the completion of the
 * one before. Opening stretches the window and then brings in the line and the contents; closing
 * sweeps the line out and folds or fades the window away. Only Slash and Slide take part: for the
 * other types opening just calls `ShowInFront` and closing returns at once, so neither runs
 * `onComplete`.
 */
#include "app/popup/PopupBase.h"

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace VL {

void PopupBase::Configure(Attributes& attributes) {
  Popup::Configure(attributes);
  attributes("popupType", _popupType,
             {{"Spread", PopupType::Spread},
              {"Slash", PopupType::Slash},
              {"Slide", PopupType::Slide},
              {"Fullsize", PopupType::Fullsize}});
}

void PopupBase::Awake() {
  Reattach();
  // Slide also starts with a transparent root, because its opening fades the root in before the
  // window stretches.
  if (_popupType != PopupType::Slide) return;
  GetNode().SetAlpha(0);
  Collapse();
}

void PopupBase::SetSlideText(std::string_view detailText, std::string_view confirmText) {
  for (const auto& [name, text] : {std::pair{"Text", detailText}, std::pair{"Text2", confirmText}}) {
    const Ref<Node> child = FramePart("windowItemFade").Find(name);
    if (Text* label = child ? child->GetComponent<Text>() : nullptr) label->SetText(std::string(text));
  }
}

void PopupBase::CallOpenPopup(Action<> onComplete) {
  ShowInFront();
  if (_popupType != PopupType::Slash && _popupType != PopupType::Slide) return;
  StopTweens();
  const Ref<Node> window = FramePart("windowBase");
  const Action<> showContents{this, [this, onComplete] { ShowContents(onComplete); }};
  if (_popupType == PopupType::Slash) {
    // Closing a Slash only fades its window and leaves the scale at 1, so the stretch needs it
    // flattened again here.
    Collapse();
    Tween::ScaleY(window, 1, 0.1f);
    Tween::Fade(window, 1, 0.1f).OnComplete(showContents);
  } else {
    FramePart("windowItemFade").SetAlpha(0);
    Tween::Fade(Ref<Node>(GetNode()), 1, 0.2f).OnComplete(this, [window, showContents] {
      Tween::ScaleY(window, 1, 0.2f).OnComplete(showContents);
    });
  }
}

void PopupBase::CallClosePopup(Action<> onComplete) {
  if (_popupType != PopupType::Slash && _popupType != PopupType::Slide) return;
  StopTweens();
  ShowToggle(false);
  Tween::Fade(Ref<Node>(FramePart("windowItemFade")), 0, 0.2f);
  Node& line = FramePart("windowBGLine");
  const Tween sweep = Tween::MoveLocalX(line, -line.Width(), 0.1f);
  const Ref<Node> window = FramePart("windowBase");
  const Action<> finish{this, [this, onComplete] { FinishClosing(onComplete); }};
  if (_popupType == PopupType::Slash) {
    Tween::Fade(window, 0, 0.2f).OnComplete(finish);
    return;
  }
  // Slide closes in three stages of 0.1, 0.2 and 0.2 s, and `finish` runs after about 0.5 s.
  sweep.OnComplete(this, [this, window, finish] {
    Tween::ScaleY(window, 0, 0.2f).OnComplete(this, [this, finish] {
      Tween::Fade(Ref<Node>(GetNode()), 0, 0.2f).OnComplete(finish);
    });
  });
}

// Parks the line one width to the right. With a width of 800, it goes from 800 to 0 on opening and
// on to -800 on closing.
void PopupBase::Collapse() {
  FramePart("windowBase").SetScale({1, 0});
  FramePart("windowItemFade").SetAlpha(0);
  Node& line = FramePart("windowBGLine");
  line.SetX(line.Width());
}

// `onComplete` runs as these tweens start, while the contents still have 1 s of fading ahead.
void PopupBase::ShowContents(const Action<>& onComplete) {
  ShowToggle(true);
  Tween::MoveLocalX(FramePart("windowBGLine"), 0, 0.4f);
  Tween::Fade(Ref<Node>(FramePart("windowItemFade")), 1, 1);
  onComplete();
}

void PopupBase::FinishClosing(const Action<>& onComplete) {
  SetActive(false);
  Node& line = FramePart("windowBGLine");
  line.SetX(line.Width());
  onComplete();
}

void PopupBase::ShowToggle(bool shown) {
  if (Node* toggle = Binder(*this).Find("windowItemToggle")) toggle->SetActive(shown);
}

void PopupBase::StopTweens() {
  for (const char* id : {".", "windowBase", "windowBGLine", "windowItemFade"}) Tween::Kill(FramePart(id));
}

}  // namespace VL
