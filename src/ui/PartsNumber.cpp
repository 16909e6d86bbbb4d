/*
 * Builds a number from one picture per digit, optionally with a word picture, and animates it
 * once. Create corrects for mirroring before SetNumber lays out the pictures, hides the node and
 * starts Appear, which destroys the node at the end. The bound digit is both the first of the row
 * and the template from which further digits and the word are cloned.
 */
#include "ui/PartsNumber.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PartsNumber> REGISTRATION("PartsNumber");

using NumberType = PartsNumber::NumberType;

// Indexed by NumberType, so the order must match that enum.
constexpr const char* FOLDERS[] = {"green", "blue", "red", "gray", "yellow"};
constexpr Vec2 DIGIT_SIZES[] = {{42, 52}, {30, 51}, {40, 51}, {41, 52}, {42, 51},
                                {40, 51}, {41, 52}, {39, 51}, {41, 52}, {40, 52}};
/// A row of this many digits or more is shrunk to `LONG_ROW_WIDTH`.
constexpr size_t LONG_ROW = 6;
constexpr float LONG_ROW_WIDTH = 200;
/// Each digit advances by this share of its width, so that neighbours overlap.
constexpr float CLOSER = 0.75f;

struct Word {
  const char* picture;
  NumberType type;
  Vec2 size;
  float y;
};
constexpr Word MISS{"miss", NumberType::gray, {108, 48}, 0};
constexpr Word WEAK{"weak", NumberType::yellow, {142, 48}, 40};
constexpr Word CRITICAL{"critical", NumberType::yellow, {200, 48}, 40};

constexpr float FADE_TIME = 0.1f;
constexpr float RISE = 45;
constexpr float RISE_TIME = 0.5f;
constexpr float POP_SCALE = 1.2f;
constexpr float POP_TIME = 0.05f;
constexpr float REST_TIME = 0.6f;

void ShowPicture(Image& image, NumberType type, std::string_view picture, Vec2 size, Vec2 position) {
  image.LoadSprite(fmt::format("Textures/common/number/{}/{}", FOLDERS[static_cast<int>(type)], picture));
  image.GetNode().SetSize(size);
  image.GetNode().SetLocalPosition(position);
  image.SetActive(true);
}

}  // namespace

Ref<PartsNumber> PartsNumber::Create(Node& parent, NumberType type, int number, float delayTime,
                                     EValueType eValueType) {
  const Ref<PartsNumber> part = Instantiate<PartsNumber>("PartsNumber", parent);
  // A negative determinant means the parent is mirrored; a scale of -1 in x then cancels the flip.
  part->_scaleX = parent.WorldTransform().Determinant() < 0 ? -1 : 1;
  part->SetNumber(type, number, delayTime, eValueType);
  return part;
}

void PartsNumber::Bind(Binder& children) {
  children(_digit, "digit");
  // The check keeps the template from entering the row twice if Bind runs again.
  if (_numbers.empty()) _numbers.push_back(_digit);
}

void PartsNumber::SetNumber(NumberType type, int number, float delayTime, EValueType eValueType) {
  // Digits are reused, so those of a longer earlier number must not stay visible behind a shorter
  // one.
  for (const Ref<Image>& digit : _numbers) digit->SetActive(false);
  // `llabs` widens first, so even the lowest int has a magnitude without overflow.
  if (number != 0) LayOutDigits(type, std::to_string(std::llabs(number)));
  // Zero has no digits and shows "miss", whatever kind of hit was passed.
  SetSpecial(number == 0 ? EValueType::Miss : eValueType);

  GetNode().SetAlpha(0);
  GetNode().SetScale(0);
  SetActive(true);
  _coAppear = StartTask(Appear(delayTime));
}

void PartsNumber::LayOutDigits(NumberType type, std::string_view digits) {
  float naturalWidth = 0;
  for (char digit : digits) naturalWidth += DIGIT_SIZES[digit - '0'].x;
  // The limit applies to the widths before overlapping: "100000" measures 30 + 5 * 42 = 240,
  // giving a scale of about 0.83.
  const float scale = digits.size() >= LONG_ROW ? LONG_ROW_WIDTH / naturalWidth : 1;

  // Half the first digit less half the overlapped row. For "11" that is (30 - 60 * 0.75) / 2 =
  // -7.5, and the second digit goes to 15.
  float x = (DIGIT_SIZES[digits.front() - '0'].x - naturalWidth * CLOSER) * scale / 2;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i == _numbers.size()) _numbers.push_back(Clone(*_digit, GetNode()));
    const Vec2 size = DIGIT_SIZES[digits[i] - '0'] * scale;
    ShowPicture(*_numbers[i], type, digits.substr(i, 1), size, {x, 0});
    x += size.x * CLOSER;
  }
}

void PartsNumber::SetSpecial(EValueType eValueType) {
  if (eValueType == EValueType::Normal) {
    if (_special) _special->SetActive(false);
    return;
  }
  // The template may be hidden when it is cloned; ShowPicture activates the copy.
  if (!_special) _special = Clone(*_digit, GetNode());
  const Word& word = eValueType == EValueType::Miss ? MISS : eValueType == EValueType::Weak ? WEAK : CRITICAL;
  ShowPicture(*_special, word.type, word.picture, word.size, {0, word.y});
}

Task PartsNumber::Appear(float delayTime) {
  co_await Seconds(delayTime);
  const Vec2 restingScale{_scaleX, 1};
  Tween::Fade(GetNode(), 1, FADE_TIME);
  Tween::MoveBy(this, {0, RISE}, RISE_TIME);
  const Tween pop = Tween::Scale(this, restingScale * POP_SCALE, POP_TIME);

  co_await Seconds(POP_TIME);
  // The tween must be gone before the exact resting scale is set, or it could write over it.
  pop.Kill();
  GetNode().SetScale(restingScale);

  // The rise lasts 0.5 s from the start and this wait ends at 0.65 s, so the number rests for 0.15
  // s before it goes.
  co_await Seconds(REST_TIME);
  SetActive(false);
  DestroyNode();
}

}  // namespace VL
