#pragma once

#include "app/Reattacher.h"
#include "app/screen/BModel.h"
#include "app/screen/BView.h"

namespace VL {

/// The component on a screen's root, which the screen manager drives. Screens derive from `Presenter`.
class BPresenter : public Reattacher {
 public:
  static constexpr bool CLONEABLE = false;

  /// The screen is shown. `first` is true the first time since it was made.
  virtual void OnEnter(bool first, const ScreenContext& context) = 0;
  /// The screen is about to be left. A change of scene root calls this a second time.
  virtual void OnExit() = 0;
  virtual void Reload() {}

 protected:
  /// The model is ready: fill the view.
  virtual void OnSetData() {}

  void Join(BModel& model, BView& view);
  /// So that nothing calls into the model or the view between the screen's destruction and their deletion.
  static void Release(BModel& model, BView& view);
};

/// A presenter with its model and view:
///
///     class HelpPresenter : public Presenter<HelpModel, HelpView> {
///       void OnSetData() override { _view.SetData(_model); }
///       void OnExit() override { ... }
///     };
///     const RegisterComponent<HelpPresenter> REGISTRATION("HelpPresenter");
///
/// Its template is `<screen id="UIHelp" component="HelpPresenter">` in UIHelp.xml. A presenter that overrides one of
/// the hooks below calls this one too.
template <std::derived_from<BModel> Model, std::derived_from<BView> View>
class Presenter : public BPresenter {
 public:
  void Bind(Binder& children) override {
    Join(_model, _view);
    static_cast<BView&>(_view).Bind(children);
  }
  void Awake() override { static_cast<BView&>(_view).Init(*this); }
  void OnDisable() override { _view.StopAllTasks(); }
  void OnDestroy() override { Release(_model, _view); }

  void OnEnter(bool first, const ScreenContext& context) override { _model.SetData(first, context); }

  Model& GetModel() { return _model; }
  View& GetView() { return _view; }

 protected:
  Model _model;
  View _view;
};

}  // namespace VL
