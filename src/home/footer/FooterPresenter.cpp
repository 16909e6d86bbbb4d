#include "app/screen/BPresenter.h"
#include "app/screen/ScreenRoles.h"
#include "engine/Ui.h"
#include "home/footer/FooterView.h"

namespace VL {
namespace {

/// `UIFooter`.
class FooterPresenter : public Presenter<FooterModel, FooterView>, public FooterRole {
 public:
  void OnExit() override {}
  /// What a screen said about the arena before the footer was hidden may no longer hold.
  void OnEnable() override { _view.SetGvGEntries(false, {}, {}); }

  void SetGvGEntries(bool is_gvg_active, std::vector<int> guild_battle_entries, std::optional<DateTime> battle_begin_at,
                     std::optional<DateTime> battle_end_at) override {
    _view.SetGvGEntries(is_gvg_active, ArenaSlot::OfEntries(std::move(guild_battle_entries)),
                        ArenaSlot::Between(battle_begin_at, battle_end_at));
  }

 private:
  void OnSetData() override { _view.SetData(_model); }
};

const RegisterComponent<FooterPresenter> REGISTRATION("FooterPresenter");

}  // namespace
}  // namespace VL
