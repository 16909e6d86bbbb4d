#pragma once

#include <string>
#include <vector>

#include "app/screen/BView.h"
#include "net/replies/EventGachaTop.h"
#include "player/records/CharacterRecords.h"

namespace VL {

class EffectButton;
class GachaTopModel;
class Image;
class Node;
class PageScrollRect;
class Text;

/// The tabs of the gacha, a strip of banners turned by the arrows, and the selected tab's pictures and draws.
class GachaTopView : public BView {
 public:
  using Gachas = API::EventGachaTop::Gachas;

  /// Where a tab's pictures are on the image server.
  static std::string GetGachaPath(int tab_id);
  /// A featured character as at its best: level 80, the rank of its rarity, and every cell of its ability board open.
  static API::user_character GetMaxCharacter(int character_id);

  void Bind(Binder& children) override;
  void SetData(const GachaTopModel& model);
  void InitBanner();
  void UpdateStone();
  void UpdateDetail();
  void UpdateRecommend();

  // Drawing: the choice of ticket, the confirmation of the price, and the request.
  void GachaTicketSelect(int tab_id, const std::vector<Gachas>& tickets);
  void GachaConfirm(int tab_id, const Gachas& gacha);
  void GachaExecute(int tab_id, const Gachas& gacha, int execNum);

 private:
  /// The tabs in the order shown.
  std::vector<const API::EventGachaTop::Tabs*> SortedTabs() const;
  void TurnTab(int step);
  void OpenRate(const API::EventGachaTop::Tabs& tab);
  void OpenPreview(const API::EventGachaTop::Tabs& tab);
  Ref<Image> PageImage(Node& content, const Node& pageTemplate, int index, std::string_view imagePath);

  Ref<PageScrollRect> _gachaTabScroll;
  Ref<Node> _bannerContent;
  Ref<Node> _gachaBanner;
  Ref<EffectButton> _leftButton;
  Ref<EffectButton> _rightButton;
  Ref<Text> _payText;
  Ref<Text> _freeText;
  Ref<PageScrollRect> _mainScroll;
  Ref<Node> _mainContent;
  Ref<Node> _gachaDetail;
  Ref<EffectButton> _rateButton;
  Ref<EffectButton> _detailButton;
  Ref<EffectButton> _ticketButton;
  Ref<EffectButton> _oneButton;
  Ref<EffectButton> _tenButton;
  Ref<Text> _onePriceText;
  Ref<Text> _tenPriceText;

  API::EventGachaTop _eventGachaTop;
  int _bannerNo = 0;
};

}  // namespace VL
