#pragma once

#include "app/PartsBase.h"

namespace VL {

class Text;

/// The tag on a banner that tells how long its chapter stays open.
class PartsQuestTimeLimit : public PartsBase {
 public:
  /// Hides the tag of a chapter without an end.
  void Init(int chapterID);

 private:
  void Bind(Binder& children) override;

  Ref<Text> _limitText;
};

}  // namespace VL
