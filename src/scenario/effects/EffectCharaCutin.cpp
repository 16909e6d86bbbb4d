/*
 * Plays a timed introduction of a character and holds up the scene meanwhile. Bind notes where
 * each piece rests in the template, Exec fills in pictures and texts from the row, and Play moves
 * the pieces through the stages of their courses. When Play ends, the base class calls Stop, which
 * hides the cut-in and lets the scene go on.
 */
#include "assets/AssetManager.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "scenario/effects/EffectBase.h"
#include "scenario/view/ScenePictures.h"
#include "ui/text/TagParser.h"

namespace VL {
namespace {

// The two sweeps and the drift add up to 3.4 seconds, during which the scene waits.
constexpr float SWEEP_SECONDS = 0.2f;
constexpr float DRIFT_SECONDS = 3;
constexpr char NAME_SEPARATOR[] = "・";

/// Where a piece of the cut-in is at each moment, from its place in the template.
struct Course {
  const char* id;
  // Offsets from the resting place, not positions. With a rest at x = 100, the shadow starts at
  // 50, arrives at 90, drifts to 70 and leaves towards -15.
  Vec2 before, arrived, drifted, gone;
  float alpha = 1;
};

constexpr Course COURSES[] = {
    {"Top", {0, 150}, {}, {}, {0, 150}},
    {"Bottom", {0, -200}, {}, {}, {0, -200}},
    {"FirstName", {100, 0}, {}, {-30, 0}, {100, 0}},
    {"LastName", {100, 0}, {}, {-30, 0}, {100, 0}},
    {"Character", {-50, 0}, {}, {10, 0}, {-50, 0}},
    {"Shadow", {-50, 0}, {-10, -10}, {-30, -40}, {-115, -40}, 0.5f},
};

/// Introduces the row's left character over the whole screen, with the row's message as a description.
class EffectCharaCutin : public EffectBase {
 public:
  EffectCharaCutin() : EffectBase(Phase::Fastest, {EEffect::CHARA_CUTIN}) {}

  void Bind(Binder& children) override {
    children(_cutin, "CharaCutin")(_bg, "CutinBackGround")(_character, "Character")(_shadow, "Shadow");
    children(_firstName, "FirstName")(_lastName, "LastName")(_desc, "Desc");
    // Binding again would otherwise list every piece twice.
    _pieces.clear();
    for (const Course& course : COURSES) {
      Node& node = children.Get(course.id);
      // The position must be read before Play has moved the node, because all offsets are added to
      // it.
      _pieces.push_back({node, node.Position(), course});
    }
  }

  void Exec(EEffect, const std::string&, const ScenarioTalkData& talkData) override {
    _isNext = false;
    _cutin->SetActive(true);
    // A row without a background keeps the picture that the cut-in had before.
    if (talkData.background != 0) {
      _bg->SetSprite(ScenePictures::Background(talkData.background));
      if (!_bg->GetSprite()) LogWarning(fmt::format("Image not found : {}", talkData.background));
    }
    _character->SetSprite(AssetManager::LoadCharacterStand(talkData.left_image_id, 1));
    _shadow->SetSprite(_character->GetSprite());
    SetName(DBManager::Inst().GetIllust_ID(talkData.left_image_id));
    _desc->SetText(UnescapeLineBreaks(talkData.message));
    Run(Play());
  }

  void Stop() override {
    EffectBase::Stop();
    _cutin->SetActive(false);
  }

 private:
  struct Piece {
    Ref<Node> node;
    Vec2 rest;
    Course course;
  };

  // Splits the full name at the separator, which stays with the second part: "A・B" gives "A" and
  // "・B". Further parts are dropped, and an unknown character gets empty names.
  void SetName(const StructIllust* illust) {
    const std::vector<std::string> names = Strings::Split(illust ? illust->full_name : "", NAME_SEPARATOR);
    _firstName->SetText(names.front());
    _lastName->SetText(names.size() > 1 ? NAME_SEPARATOR + names[1] : "");
  }

  Task Play() {
    for (const auto& [node, rest, course] : _pieces) {
      // A tween left from an interrupted cut-in would pull the piece away from its starting place.
      Tween::Kill(node);
      node->SetAlpha(0);
      node->SetPosition(rest + course.before);
    }
    co_await NextFrame();
    co_await MoveTo(&Course::arrived, true, SWEEP_SECONDS);
    co_await MoveTo(&Course::drifted, true, DRIFT_SECONDS);
    co_await MoveTo(&Course::gone, false, SWEEP_SECONDS);
  }

  // The member pointer picks the stage, so one routine serves arrival, drift and exit. During the
  // drift the target alpha is the one already reached, so the pieces only move.
  Task MoveTo(Vec2 Course::* moment, bool isShown, float seconds) {
    for (const auto& [node, rest, course] : _pieces) {
      Tween::Kill(node, true);
      Tween::Move(node, rest + course.*moment, seconds);
      Tween::Fade(node, isShown ? course.alpha : 0, seconds);
    }
    // The tweens are not awaited themselves; this wait keeps the next stage from starting early.
    co_await Seconds(seconds);
  }

  Ref<Node> _cutin;
  Ref<Image> _bg, _character, _shadow;
  Ref<Text> _firstName, _lastName, _desc;
  std::vector<Piece> _pieces;
};

const RegisterComponent<EffectCharaCutin> REGISTRATION("EffectCharaCutin");

}  // namespace
}  // namespace VL
