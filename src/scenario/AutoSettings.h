#pragma once

namespace VL {

/// Automatic play. The switch and the speed are kept in the preferences.
class AutoSettings {
 public:
  /// In tenths.
  enum class Speed { Normal = 10, Fast = 15, Fastest = 20 };

  void Load();
  bool IsPlay() const { return _isPlay; }
  void SetPlay(bool isPlay);
  Speed GetSpeed() const { return _speed; }
  void SetNextSpeed();

  /// Counts this frame. True once the line has had its time.
  bool Count();
  void ResetCount() { _timeCount = 0; }

 private:
  bool _isPlay = false;
  Speed _speed = Speed::Normal;
  float _timeCount = 0;
};

}  // namespace VL
