#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/screen/BView.h"
#include "engine/draw/Sprite.h"

namespace VL {

class Image;
class Node;
class PartsQuestRestart;
class PartsQuestTop;

/// The entrance to the quest menus: a button for each kind of quest, and the pictures of the selected kind.
class QuestTopView : public BView {
 public:
  void Bind(Binder& children) override;
  void Init(BPresenter& presenter) override;
  void SetData();

 private:
  /// The illustration or the background, with the pictures that have arrived for it, by kind.
  struct Layer {
    float fadeInDuration;
    Ref<Image> image{};
    std::map<int, SpritePtr> pictures{};
  };

  void LoadPictures();
  void QueuePicture(Layer& layer, int index, const std::string& file);
  void OnSelectButton(int index, bool isUpdate);
  void ShowPicture(const Layer& layer);
  void EnterSelectedKind() const;

  Layer _questImage{0.2f};
  Layer _questBG{0.5f};
  Ref<Image> _questTitle;
  Ref<PartsQuestRestart> _questRestartButton;
  Ref<Node> _buttonTop;
  std::vector<Ref<PartsQuestTop>> _partsQuestTopList;
  int _selectIndex = 1;
};

}  // namespace VL
