#pragma once

/// Party members have the ids up to 10, and the enemies 11 to 13 in the order of their group.
namespace VL::BattleID {

constexpr int ENEMY_OFFSET = 10;
constexpr int FIRST_ENEMY = ENEMY_OFFSET + 1;

constexpr bool IsEnemy(int id) { return id > ENEMY_OFFSET; }
/// From 1, as the server counts the enemies of a step.
constexpr int EnemyNumber(int id) { return id - ENEMY_OFFSET; }

}  // namespace VL::BattleID
