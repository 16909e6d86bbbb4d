#pragma once

#include "app/screen/BView.h"
#include "quest/PartsPool.h"
#include "quest/menu/stone/QuestMemoryStoneTopModel.h"

namespace VL {

class PartsQuestMemoryStoneTopBanner;
class PartsQuestRestart;
class ScrollView;
class TabData;
class Text;

/// The banners of the memory stone quests: on one tab those for a whole stone, on the other those for a piece.
class QuestMemoryStoneTopView : public BView {
 public:
  void Bind(Binder& children) override;
  void SetData(const QuestMemoryStoneTopModel& model);

 private:
  using Banners = PartsPool<PartsQuestMemoryStoneTopBanner>;

  void CreateBanners(Banners& banners, const QuestMemoryStoneTopModel::Stones& stones, int memoryStoneType);
  void SelectTab(bool isPiece);

  Ref<Text> _titleText;
  Ref<ScrollView> _mainView;
  Ref<PartsQuestRestart> _questRestartButton;
  Ref<TabData> _stoneTab;
  Ref<TabData> _pieceTab;
  Banners _stoneBannerList{"PartsQuestMemoryStoneTopBanner"};
  Banners _pieceBannerList{"PartsQuestMemoryStoneTopBanner"};
};

}  // namespace VL
