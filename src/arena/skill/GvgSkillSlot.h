#pragma once

#include <map>

#include "app/Reattacher.h"
#include "arena/live/records/ActiveSkillJson.h"
#include "engine/tween/Tween.h"
#include "master/Enums.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// One arena skill as a square: its holder (a character's face or a guardian), the skill's category, a number with its
/// title (the ST cost, or a level), the uses left, a dark mask for a skill that cannot be used now (or is chosen
/// already) and a vertical one for the time until it may be used again.
class GvgSkillSlot : public Reattacher {
 public:
  using Entry = Events::ActiveSkillJson;

  /// With the ST cost that the caller gives, such as the battle server's.
  void Init(ESkillUseful eSkillUseful, const Entry& skill, int useST, Action<GvgSkillSlot&> callback);
  /// With the ST cost of the skill's level; the tap also reports that cost.
  void Init(ESkillUseful eSkillUseful, const Entry& skill, Action<GvgSkillSlot&, int> callback);

  void UseCount(int useCount);
  /// Decides whether the skill may be used now and draws the masks. Times are in seconds; the recast tables are by
  /// skill id, and `st_rate` is the percentage of an ailment that raises costs.
  void Standby(int realSt, bool isLock, float cooldownTime, float nowCooldownTime,
               const std::map<int, float>& recastTime, const std::map<int, float>& nowRecastTime, bool isGuardianWait,
               int st_rate);
  /// Covers the slot wholly, or uncovers it.
  void SetDark(bool isEnable);

  bool IsEnabled() const { return _enabled; }
  ESkillUseful SkillUseful() const { return _eSkillUseful; }
  int CharacterID() const { return _characterID; }
  int SkillID() const { return _skillID; }
  int UseST() const { return _useST; }
  int MaxUseNum() const { return _maxUseNum; }
  const Ref<Image>& Frame() const { return _frame; }

 private:
  void Bind(Binder& children) override;
  /// False when a master row is missing, which leaves the slot as it was.
  bool Fill(ESkillUseful eSkillUseful, const Entry& skill, const int* useST);
  void ShowActive(int number, const char* title);
  void ShowPassive(int level);
  void ShowHolderFace(int characterID);
  void WireTap(Action<> tap);
  static void Drain(const Ref<Image>& mask, float from, float seconds);

  Ref<EffectButton> _button;
  Ref<Image> _character;
  Ref<Image> _frame;
  Ref<Text> _stTitle;
  Ref<Text> _stText;
  Ref<Image> _category;
  Ref<Node> _icon;
  Ref<Text> _skillCountText;
  Ref<Image> _mask;
  Ref<Image> _maskVertical;

  ESkillUseful _eSkillUseful = ESkillUseful::INVALID;
  int _characterID = 0;
  int _skillID = 0;
  int _useST = 0;
  int _maxUseNum = 0;
  int _useCount = 0;
  bool _enabled = false;
};

}  // namespace VL
