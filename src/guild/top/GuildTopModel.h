#pragma once

#include <map>
#include <vector>

#include "app/screen/BModel.h"
#include "master/Enums.h"
#include "net/replies/EventGuildIndex.h"

namespace VL {

class Node;

/// The guild on display, how the player came to it, and the popups left open on the guilds passed through.
class GuildTopModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override;

  /// The back trail of guilds, oldest first; the player's own guild is 0.
  static std::vector<int>& jumpGuildID();
  /// Adds a guild page to the trail: the own guild starts it afresh, a guild shown twice in a row counts once.
  static void PushGuild(std::vector<int>& trail, bool isMyGuild, int guildID);

  /// The popups hidden when the screen was left, by the guild that it showed.
  std::map<int, std::vector<Ref<Node>>> savePopup;
  API::EventGuildIndex guildTopIndex;
  bool isReturn = false;
  EInformationDestinationDetail infoDetailCategory = EInformationDestinationDetail::INVALID;

 private:
  void TakeContext(const ScreenContext& param);
};

}  // namespace VL
