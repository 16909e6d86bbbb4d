#pragma once

#include "app/PartsBase.h"
#include "engine/tween/Tween.h"

namespace VL {

class Image;
class PageScrollRect;
class QuestCharacterParam;
class ScrollView;
class Text;
struct QuestCharacterSkillParam;

/// One member of the running quest on two pages: skills and elements, then buffs and ailments. Each opening makes a
/// new panel, which shows the member as it was then.
class PartsQuestCharaDetail : public PartsBase {
 public:
  void Init(const QuestCharacterParam& param, Action<> closeCallback);
  /// Lets the skill list scroll if it is too long for its page.
  void CallOpenAction();
  /// Runs the close callback, then `completeAction`, and destroys the panel.
  void CallCloseAction(const Action<>& completeAction = {});
  void ScrollDetailRect(bool isLeft);

 private:
  void Bind(Binder& children) override;
  void ShowSkills(const QuestCharacterParam& param);
  void AddSkillRow(const QuestCharacterSkillParam* skill, bool isDynamis);
  void AddElement(int element, int value);
  void ShowStatuses(const QuestCharacterParam& param);

  Ref<Text> _nameText;
  Ref<PageScrollRect> _detailRect;
  Ref<Image> _charaImage;
  Ref<ScrollView> _skillItemRect;
  Ref<Node> _skillItem;
  Ref<Node> _dynamisSkillItem;
  Ref<Node> _elementBase;
  Ref<Node> _elementObj;
  Ref<Node> _effectStatus;
  Ref<Node> _noStatus;
  Action<> _closeCompleteAction;
  Tween _pageTurn;
};

}  // namespace VL
