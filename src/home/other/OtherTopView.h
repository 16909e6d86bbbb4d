/*
 * Declares the support menu's view, which keeps its own copies of the model's values for use in
 * later clicks.
 */
#pragma once

#include "app/screen/BView.h"

namespace VL {

class Node;
class OtherTopModel;
class Text;

class OtherTopView : public BView {
 public:
  void Bind(Binder& children) override;
  void SetData(const OtherTopModel& model);

 private:
  void OpenTransfer();
  void ClearCache();
  void Leave();

  Ref<Text> _titleText;
  Ref<Node> _buttons;
  bool _isOther = true;
  int _userID = 0;
};

}  // namespace VL
