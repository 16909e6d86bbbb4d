#pragma once

#include "app/PartsBase.h"

namespace VL {

class Button;
class Image;
class PartsQuestTimeLimit;
class Text;
struct StructQuest;

/// The banner of a request: who asks, or else where it leads.
class PartsQuestEventTopRequestBanner : public PartsBase {
 public:
  void Init(const StructQuest& questData, Action<> selectAction);

 private:
  void Bind(Binder& children) override;

  Ref<Button> _button;
  Ref<Image> _picture;
  Ref<Text> _title;
  Ref<Text> _difficulty;
  Ref<PartsQuestTimeLimit> _limit;
};

}  // namespace VL
