/*
 * Runs the guild page from entry to exit. OnEnter uses the context it is given or asks the server
 * for the player's own guild, and OnSetData then draws the view. OnExit hides the open popups and
 * files them under the guild shown, and a return to that guild reopens them.
 */
#include "guild/top/GuildTopPresenter.h"

#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "net/APIManager.h"

namespace VL {
namespace {
const RegisterComponent<GuildTopPresenter> REGISTRATION("GuildTopPresenter");
}  // namespace

Ref<GuildTopPresenter> GuildTopPresenter::instance;

void GuildTopPresenter::CallGuildTop() { MVPManager::Inst().ChangeView(TransitionType::Fade, EUINames::UIGuildTop); }

void GuildTopPresenter::Awake() {
  Presenter::Awake();
  instance = this;
}

void GuildTopPresenter::OnEnter(bool first, const ScreenContext& context) {
  if (context.has_value()) {
    _model.SetData(first, context);
    return;
  }
  APIManager::Inst().SendGuildTopApi().Then(
      this, [this, first](const Json& reply) { _model.SetData(first, GuildTopContext{.reply = reply}); });
}

void GuildTopPresenter::OnSetData() {
  _view.SetData(_model);
  const int shown = _model.guildTopIndex.guild.id;
  const auto saved = _model.savePopup.find(shown);
  if (!_model.isReturn || saved == _model.savePopup.end()) return;
  for (const Ref<Node>& popup : saved->second) {
    if (popup) popup->SetActive(true);
  }
  // Dropped once shown again, so a later return does not reopen popups the player has closed
  // since.
  _model.savePopup.erase(saved);
}

void GuildTopPresenter::OnExit() {
  std::vector<Ref<Node>>& saved = _model.savePopup[_model.guildTopIndex.guild.id];
  const std::vector<Ref<Node>> popups = MVPManager::Inst().SubCanvas().CopyOfChildren();
  for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
    // Popups already hidden stay filed under the guild they were saved for.
    if (!(*popup)->IsActive() || (*popup)->Name() == "PopupLoading") continue;
    saved.push_back(*popup);
    (*popup)->SetActive(false);
  }
}

}  // namespace VL
