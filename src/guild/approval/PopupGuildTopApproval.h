#pragma once

#include <string_view>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/EventGuildRecruit.h"

namespace VL {

class EffectButton;
class PartsGuildTopDoInvite;
class PartsGuildTopInvitation;
class ScrollView;
class Text;

/// The guild's pending traffic with other players: the join requests it has received and the invitations it has sent,
/// ten a page, newest first, with a line above the first that is older than a week.
class PopupGuildTopApproval : public PopupBaseFullScreen {
 public:
  static constexpr int ItemNum = 10;
  static constexpr std::string_view _noJoinText = "勧誘されているプレイヤーはいません";
  static constexpr std::string_view _noInviteText = "勧誘しているプレイヤーはいません";

  static Ref<PopupGuildTopApproval> Create() { return Popup::Create<PopupGuildTopApproval>(); }

  void Init(const API::EventGuildRecruit& guildRecruitData, Action<> updateViewAction, bool isApprovalView);
  void SetNoUserText(bool flag, std::string_view text);
  void SetItem();

 private:
  void Bind(Binder& children) override;
  void SelectTab(bool isApproval);
  void SetPageButtons();
  void UpdateJoinView(const std::vector<API::EventGuildRecruit::JoinRequest>& page);
  void UpdateInviteView(const std::vector<API::EventGuildRecruit::InviteRequests>& page);
  /// Puts the line before the first entry that is more than a week old, or at the end.
  void PlaceDateLine(Node& line, const DateTime& createdAt, bool& placed) const;

  Ref<EffectButton> _approvalTab;
  Ref<EffectButton> _doInviteTab;
  Ref<EffectButton> _nextButton;
  Ref<EffectButton> _prevButton;
  Ref<ScrollView> _scrollView;
  Ref<Node> _verticalLayoutContent;
  Ref<Text> _noDataText;
  Ref<Node> _approvalDateLine;
  Ref<Node> _doInviteDateLine;
  int _maxPage = 1;
  int _currentPage = 1;
  std::vector<Ref<PartsGuildTopInvitation>> _approvalParts;
  std::vector<Ref<PartsGuildTopDoInvite>> _doInviteParts;
  bool _noJoining = false;
  bool _noInviting = false;
  bool _isApproval = false;
  API::EventGuildRecruit _guildRecruitData;
  std::vector<API::EventGuildRecruit::JoinRequest> _joinSortData;
  std::vector<API::EventGuildRecruit::InviteRequests> _inviteSortData;
};

}  // namespace VL
