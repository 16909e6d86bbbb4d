#pragma once

#include <deque>
#include <vector>

#include "app/PartsBase.h"
#include "base/OrderedMap.h"

namespace VL {

class EffectButton;
class Image;
class SpeechBalloon;
struct CharacterLine;
struct StructIllust;

/// The player's favourite character on the home screen, who says the next line of a chat at every tap.
class PartsMypageMainChara : public PartsBase {
 public:
  /// Leaves the part transparent, for its page to fade in.
  void Init(int charaID, int illustID, Action<> profileAction, Action<> bannerTouchAction);

 private:
  /// The character's usual form, or its dynamis.
  struct Stand {
    Ref<Node> container;
    Ref<Image> image;
    Ref<Image> face;
  };
  using Lines = std::vector<const CharacterLine*>;

  void Bind(Binder& children) override;
  void Talk();
  /// One conversation, picked at random.
  Lines GetChatGroupDicValues() const;
  bool ShowStand(const StructIllust& illust, int imageVer);
  void CrossfadeTo(bool isDynamis);
  void ShowFace(const StructIllust& illust, int imageVer, int imageFace);

  Stand _normal;
  Stand _dynamis;
  Ref<EffectButton> _profileButton;
  Ref<SpeechBalloon> _balloon;
  Action<> _bannerTouchAction;
  OrderedMap<int, Lines> chatGroupDic;
  /// What is left of the conversation that is being told.
  std::deque<const CharacterLine*> chatValuesList;
  bool _isDynamisShown = false;
};

}  // namespace VL
