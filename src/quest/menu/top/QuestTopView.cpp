/*
 * Shows the quest kinds as a column of buttons, with an illustration, a background and a ribbon
 * for the selected one. Init builds the buttons once, while SetData reloads the pictures and
 * redraws the current selection. Pictures arrive through callbacks and are stored per layer under
 * the kind's index, so a selection shows what has arrived and a late picture triggers a redraw if
 * its kind is still selected.
 */
#include "quest/menu/top/QuestTopView.h"

#include "app/screen/BPresenter.h"
#include "app/screen/MVPManager.h"
#include "assets/AssetPaths.h"
#include "assets/FullSizeImagePoolLoader.h"
#include "base/Constants.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/tween/Tween.h"
#include "player/UserDataManager.h"
#include "quest/menu/PartsQuestRestart.h"
#include "quest/menu/top/PartsQuestTop.h"
#include "quest/menu/top/QuestTopModel.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

using enum QuestDetailData::DetailIndex;

// The order here is the order of the buttons, and the position is the index used throughout the
// view. It differs from the enum value: EVENT_QUEST is at 0 but has the value 1.
const QuestDetailData DETAIL_DATA[] = {
    {EVENT_QUEST, "EVENT QUEST", "10001.png", false, true, "title_ribbon_event"},
    {MAIN_QUEST, "MAIN QUEST", "2101.png", false, true, "title_ribbon_main"},
    {MEMORY_QUEST, "MEMORY STONE", "20001.png", false, true, "title_ribbon_memory"},
};
constexpr int KINDS = std::size(DETAIL_DATA);
constexpr int FIRST_MAIN_CHAPTER = 2101;
constexpr float FADE_OUT_DURATION = 0.2f;

}  // namespace

void QuestTopView::Bind(Binder& children) {
  children(_questImage.image, "questImage")(_questBG.image, "questBG")(_questTitle, "questTitle");
  children(_questRestartButton, "restartButton")(_buttonTop, "buttonTop");
  children.Get<Button>("startButton").OnClick(this, &QuestTopView::EnterSelectedKind);
}

void QuestTopView::Init(BPresenter& presenter) {
  BView::Init(presenter);
  // Both layers start transparent, so the first picture fades in from nothing.
  _questImage.image->SetAlpha(0);
  _questBG.image->SetAlpha(0);
  for (int index = 0; index < KINDS; ++index) {
    const QuestDetailData& kind = DETAIL_DATA[index];
    _partsQuestTopList.push_back(Instantiate<PartsQuestTop>("partsQuestTop", *_buttonTop));
    _partsQuestTopList.back()->Init(index, kind.buttonTitle, kind.isBalloon, kind.isActive,
                                    {this, [this](int tapped) { OnSelectButton(tapped, false); }});
  }
}

void QuestTopView::SetData() {
  LoadPictures();
  // The index has not changed, so without the update flag the call would return at once.
  OnSelectButton(_selectIndex, true);
  _questRestartButton->Refresh();
  if (!PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::QUEST_TOP)) {
    PopupHelpWindow::Open(TUTORIAL_PAGE::QUEST_TOP, "クエストトップについて", false);
  }
}

void QuestTopView::LoadPictures() {
  // Emptied first, so that a kind whose new picture has not arrived shows none instead of an
  // outdated one.
  _questImage.pictures.clear();
  _questBG.pictures.clear();
  for (int index = 0; index < KINDS; ++index) {
    const std::string file =
        QuestTopModel::IllustrationFile(DETAIL_DATA[index], UserDataManager::Inst().GetSystemTime());
    QueuePicture(_questImage, index, file);
    // A file without a background name queues nothing, and the background layer stays hidden for
    // that kind.
    if (const auto background = QuestTopModel::BackgroundFile(file)) QueuePicture(_questBG, index, *background);
  }
}

// The callback keeps a reference to the layer, so the layer must be a member of the view and not a
// temporary.
void QuestTopView::QueuePicture(Layer& layer, int index, const std::string& file) {
  auto& loader = _presenter->GetNode().GetOrAddComponent<FullSizeImagePoolLoader>();
  loader.LoadImageBanner(BannerType::QUEST_TOP, Constants::BannerQuestTopPath() + file,
                         {this, [this, &layer, index, file](const TexturePtr& texture) {
                            // A failed load stores nothing, so ShowPicture treats it like a
                            // picture that has not arrived.
                            if (!texture) return;
                            layer.pictures[index] = std::make_shared<Sprite>(file, texture);
                            if (index == _selectIndex) OnSelectButton(index, true);
                          }});
  loader.CallLoadImage();
}

void QuestTopView::OnSelectButton(int index, bool isUpdate) {
  if (index == _selectIndex && !isUpdate) return;
  _selectIndex = index;
  for (int i = 0; i < KINDS; ++i) _partsQuestTopList[i]->ChangeTexture(i == index);
  ShowPicture(_questImage);
  ShowPicture(_questBG);
  _questTitle->LoadSprite(AssetPaths::PATH_UI_QUEST_TOP + DETAIL_DATA[index].ribbonTitle);
}

void QuestTopView::ShowPicture(const Layer& layer) {
  const auto arrived = layer.pictures.find(_selectIndex);
  layer.image->SetActive(arrived != layer.pictures.end());
  if (arrived == layer.pictures.end()) return;
  // A fade still running on this image would compete with the new one.
  Tween::Kill(layer.image);
  // The sprite is captured as a shared pointer, which keeps it alive if LoadPictures clears the
  // map during the fade-out. The swap waits until the old picture is invisible.
  Tween::Fade(layer.image, 0, FADE_OUT_DURATION).OnComplete(this, [&layer, picture = arrived->second] {
    layer.image->SetSprite(picture);
    Tween::Fade(layer.image, 1, layer.fadeInDuration);
  });
}

void QuestTopView::EnterSelectedKind() const {
  MVPManager& screens = MVPManager::Inst();
  // Decides by the entry's kind, not its position, so reordering the table does not change where a
  // button leads.
  switch (DETAIL_DATA[_selectIndex].detailIndex) {
    case EVENT_QUEST: return screens.ChangeView(TransitionType::Slide, EUINames::UIQuestEventTop);
    case MAIN_QUEST: return screens.CallQuestSelect(ToInt(EContentClass::MAIN), FIRST_MAIN_CHAPTER);
    case MEMORY_QUEST: return screens.ChangeView(TransitionType::Slide, EUINames::UIQuestMemoryStoneTop);
  }
}

}  // namespace VL
