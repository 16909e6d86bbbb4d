/*
 * Shows the details of one enemy out of a list, with a figure that reacts to taps. The arrows call
 * Init again with a neighbouring index, so Init has to replace everything the previous enemy left
 * behind.
 */
#include "home/book/PopupDetailEnemy.h"

#include "base/Random.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/Enums.h"
#include "master/records/EnemyRecords.h"
#include "ui/PartsCharacter.h"

namespace VL {
namespace {

const RegisterComponent<PopupDetailEnemy> REGISTRATION("PopupDetailEnemy");

constexpr float FADE_TIME = 0.4f;
constexpr std::array TAP_MOTIONS{EEnemyMotion::DAMAGE, EEnemyMotion::DEAD, EEnemyMotion::ATTACK, EEnemyMotion::SPECIAL};

}  // namespace

void PopupDetailEnemy::Bind(Binder& children) {
  PopupDetailBase::Bind(children);
  children(_enemyName, "name")(_detailText, "description")(_figureHolder, "figureHolder");
}

void PopupDetailEnemy::Init(const std::vector<const StructEnemy*>& enemyList, int index) {
  PopupBaseSpread::Init("DETAILS", WINDOW_TYPE::LARGE);
  const StructEnemy& enemy = *enemyList.at(index);
  _enemyName->SetText(enemy.name);
  _detailText->SetText(enemy.description);
  _figureHolder->DestroyChildren();
  // An enemy without a positive illustration id gets texts but no figure.
  if (enemy.illust_id > 0) ShowFigure(enemy);
  // With three enemies, index 0 has no previous one and index 2 no next one. The list is copied
  // into the callback, so the arrows do not need the caller's vector.
  SetArrows(index, index >= 1, index + 1 < std::ssize(enemyList),
            {this, [this, enemyList](int neighbour) { Init(enemyList, neighbour); }});
}

void PopupDetailEnemy::ShowFigure(const StructEnemy& enemy) {
  // `image_size` is a percentage: 150 is passed on as 1.5.
  const Ref<PartsCharacter> figure =
      PartsCharacter::Create(*_figureHolder, PartsCharacter::SkeletonType::Enemy, enemy.illust_id, 1,
                             static_cast<float>(enemy.image_size) / 100);
  figure->SetActive(true);
  figure->SetFadeEntry(true, {}, FADE_TIME);
  figure->SetTouchEvent(
      {figure,
       [figure] { figure->SetMode(TAP_MOTIONS.at(Random::Inst().Range(0, static_cast<int>(TAP_MOTIONS.size())))); }});
}

}  // namespace VL
