#pragma once

#include <memory>

#include "app/PartsBase.h"
#include "home/news/InfoCategory.h"
#include "net/replies/EventInformationTop.h"

namespace VL {

class EffectButton;
class PartsInfoHeading;
struct StructInformationFeed;

/// One row of the news: an entry to read, or a feed, which is a personal notice that leads somewhere.
class PartsInformation : public PartsBase {
 public:
  using News = API::EventInformationTop;

  /// `openCB` is told of every entry that is opened from this row, also through links.
  void Init(std::shared_ptr<const News> news, const News::Information& entry, Action<int> openCB);
  /// `deleteFeedsAction` runs once the feed has been dealt with for good.
  void Init(const News::Feed& feedData, Action<> deleteFeedsAction, Action<> closeInfoPopup);

  int InformationID() const { return _informationID; }
  void UpdateNewIcon(int updateID, bool isRead);
  void CallOpenInformationDetail() { OpenEntry(_informationID); }

 private:
  void Bind(Binder& children) override;
  void InitInner(int id, std::string_view title, const std::optional<DateTime>& date, bool isRead,
                 EInfomationCategory infoCategory);
  void OpenEntry(int id);
  void OpenFeed();
  void GoToDestination(const StructInformationFeed& feed);
  /// False for a kind of offer that is not known.
  bool OfferMastership(int kind);

  Ref<EffectButton> _objButton;
  Ref<Node> _newIcon;
  Ref<PartsInfoHeading> _heading;
  int _informationID = 0;
  InfoRibbon _ribbon;
  std::shared_ptr<const News> _news;
  Action<int> _openCB;
  Action<> _deleteFeedsAction;
  Action<> _closeInfoPopup;
};

}  // namespace VL
