#pragma once

#include <optional>

#include "app/PartsBase.h"
#include "net/replies/EventGuildIndex.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// A guild post with its holder, or marked vacant.
class PartsGuildTopPostItem : public PartsBase {
 public:
  using GuildMember = API::EventGuildIndex::GuildMember;

  /// Without an action the card cannot be tapped.
  void Init(const API::guild_post& postData, const GuildMember* memberData, Action<> selectUserAction);
  /// Shows another holder, or none, and keeps their id in the post.
  void UpdateMemberData(const GuildMember* memberData);
  const API::guild_post& GetPostData() const { return _postData; }

 private:
  void Bind(Binder& children) override;

  Ref<Image> _postIconImage;
  Ref<Text> _postName;
  Ref<Text> _messageText;
  Ref<EffectButton> _targetButton;
  Ref<Image> _targetIconImage;
  Ref<Text> _targetText;
  Ref<Node> _emptyImage;
  Ref<Node> _masterDelegation;
  API::guild_post _postData;
};

/// A member of the guild, for choosing one.
class PartsGuildTopMemberItemInfo : public PartsBase {
 public:
  void Init(const API::EventGuildIndex::GuildMember& guildMember, Action<> selectAction);

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _obj;
  Ref<Image> _userImage;
  Ref<Text> _userNameText;
  Ref<Text> _totalPowerText;
  Ref<Text> _lastLoginText;
  Ref<Image> _roleBase;
  Ref<Text> _roleText;
  Ref<Image> _postImage;
};

}  // namespace VL
