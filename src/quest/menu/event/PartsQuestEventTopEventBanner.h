#pragma once

#include "app/PartsBase.h"

namespace VL {

class Button;
class FullSizeImagePoolLoader;
class Image;
class PartsQuestTimeLimit;
class Text;
struct StructQuest;

/// An event chapter's banner, in the list or, larger, at its head.
class PartsQuestEventTopEventBanner : public PartsBase {
 public:
  /// Leaves the picture hidden.
  void Init(const StructQuest& questData, Action<> selectAction);
  /// Fetches the quest's banner. A quest without one shows its scenery, with the chapter's name.
  void LoadImage(const StructQuest& questData, FullSizeImagePoolLoader& loader);

 private:
  void Bind(Binder& children) override;

  Ref<Button> _button;
  Ref<Image> _bannerImage;
  Ref<Text> _title;
  Ref<PartsQuestTimeLimit> _limit;
  int _bannerID = 0;
};

}  // namespace VL
