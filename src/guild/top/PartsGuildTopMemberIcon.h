#pragma once

#include "app/PartsBase.h"
#include "net/replies/EventGuildIndex.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// A member in the guild's member list: face, power, name and last login, and in the player's own guild the post
/// and the line the member fights in. A tap opens the member's profile.
class PartsGuildTopMemberIcon : public PartsBase {
 public:
  /// `isMyGuild` also shows the post and the fighting line, which only the own guild's icons have.
  void Init(const API::EventGuildIndex::GuildMember& memberData, bool isMyGuild);

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _charaMask;
  Ref<Image> _characterImage;
  Ref<Image> _postIcon;
  Ref<Text> _totalPowerValue;
  Ref<Text> _userName;
  Ref<Text> _lastLoginText;
  Ref<Image> _roleBg;
  Ref<Text> _roleText;
};

}  // namespace VL
