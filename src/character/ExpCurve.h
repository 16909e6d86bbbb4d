#pragma once

namespace VL {

struct StructCharacterGrowth;
namespace API {
struct user_character;
}

/// Where an amount of experience puts one character, given its growth row and its level cap.
class ExpCurve {
 public:
  struct Progress {
    int lv = 0;
    int expToNext = 0;
    /// Of the gauge, from 0 to 1.
    float fill = 1;

    bool operator==(const Progress&) const = default;
  };

  explicit ExpCurve(const API::user_character& character);

  int MaxLv() const { return _maxLv; }
  /// At a level that is known. The gauge is full at the cap.
  Progress At(int lv, int totalExp) const;
  /// At the level that the experience reaches.
  Progress Reach(int totalExp) const;

 private:
  int GetNextExp(int lv) const;

  const StructCharacterGrowth* _growth;
  int _maxLv;
};

}  // namespace VL
