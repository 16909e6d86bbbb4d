/*
 * Joins the chapter map's model and view: it fills the view, then shows a popup on what a first
 * clear has added to the town, and on exit has the view drop its information panel.
 */
#include "app/popup/PopupDialogSmall.h"
#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "quest/menu/select/QuestSelectModel.h"
#include "quest/menu/select/QuestSelectView.h"

namespace VL {
namespace {

/// What the town has gained by a first clear.
const char* NewsAfter(int clearedQuestID) {
  // An id without a case, 0 among them, gives null, and the caller then opens no popup.
  switch (clearedQuestID) {
    case 210106: return "酒場に新しい依頼が届きました。";
    case 210114:
    case 210131: return "武具屋に新しい商品が追加されました。\n酒場に新しい依頼が届きました。";
    case 210122: return "雑貨屋に新しい商品が追加されました。\n酒場に新しい依頼が届きました。";
    default: return nullptr;
  }
}

class QuestSelectPresenter : public Presenter<QuestSelectModel, QuestSelectView> {
  void OnSetData() override {
    _view.SetData(_model);
    if (const char* news = NewsAfter(_model._clear_quest_id)) PopupDialogSmall::Tell("INFORMATION", news);
  }
  void OnExit() override { _view.ResetView(); }
};

const RegisterComponent<QuestSelectPresenter> REGISTRATION("QuestSelectPresenter");

}  // namespace
}  // namespace VL
