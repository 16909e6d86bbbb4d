#pragma once

/// Party members have the ids up to 10, and the enemies 11 to 13 in the order of their group.
namespace VL::BattleID {

constexpr int TargetEnemyOffset = 10;
constexpr int MAX_BATTLE_ENEMY = 3;
constexpr int FIRST_ENEMY = TargetEnemyOffset + 1;

constexpr bool IsEnemy(int id) { return id > TargetEnemyOffset; }
/// From 1, as the server counts the enemies of a step.
constexpr int EnemyNumber(int id) { return id - TargetEnemyOffset; }

}  // namespace VL::BattleID
