#pragma once

#include <optional>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "arena/live/records/GuildJson.h"
#include "engine/draw/Sprite.h"

namespace VL {

class EffectButton;
class Image;
class PartsGuildMember;
class Text;

/// A guild of the arena battle at a glance: its guardian with its HP and its front or back members as cards. Each side
/// of the battle has one, and a button passes to the other's.
class PopupGuildInfo : public PopupBaseSpread {
 public:
  struct Items {
    Ref<Image> guardianImage;
    Ref<Text> guardianName;
    Ref<Image> guardianHP;
    Ref<Text> guardianHPText;
    Ref<Node> memberScrollContent;
    Ref<EffectButton> frontButton, backButton;
    Ref<Text> frontText, backText;
    Ref<EffectButton> changeButton;
  };

  /// Not unique: the screen keeps one for each guild.
  static Ref<PopupGuildInfo> Create();

  /// `changeAction` runs once the popup has closed for the other guild's. Shows the front members.
  void Init(bool isOwn, const Events::GuildJson& guild, Action<> changeAction);
  /// The guardian's HP, and unless `isFirst` the cards shown, from a newer record of the guild.
  void DynamicUpdate(bool isOwn, const Events::GuildJson& guild, bool isFirst);
  void SwitchMember(bool isFront);

  bool IsFront() const { return _isFront; }
  const std::vector<Ref<PartsGuildMember>>& Members() const { return _members; }

 private:
  void Bind(Binder& children) override;
  void Close(Action<> then);

  Ref<EffectButton> _closeButton;
  Items _items;
  SpritePtr Btn3, Btn4;
  bool _isOwn = false;
  bool _isFront = true;
  Events::GuildJson _json;
  std::vector<Ref<PartsGuildMember>> _members;
};

}  // namespace VL
