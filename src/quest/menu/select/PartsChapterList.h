#pragma once

#include "app/PartsBase.h"
#include "quest/PartsPool.h"

namespace VL {

class EffectButton;
class QuestSelectModel;
class ScrollView;

/// The panel that drops down beside the chapter's title, with a numbered button for each chapter.
class PartsChapterList : public PartsBase {
 public:
  /// Leaves the panel closed.
  void Init(const QuestSelectModel& model);

 private:
  void Bind(Binder& children) override;
  void OnChapterToggle();
  void OnCloseChapter();
  Task Unroll();

  Ref<Node> _list;
  Ref<ScrollView> _entries;
  PartsPool<EffectButton> _buttons{"PartsChapterListEntry"};
  TaskHandle _coListToggle;
  bool _isOpenChapter = false;
};

}  // namespace VL
