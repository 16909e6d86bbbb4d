#pragma once

#include <map>
#include <string_view>

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// A bar of tabs, numbered from 1, that a screen fills at run time:
///
///     _tabs = Instantiate<PartsTab>("PartsTab", *_tabBase);
///     _tabs->ClearTab();
///     _tabs->AddTab("武器");
///     _tabs->AddTab("防具");
///     _tabs->Init(*_tabBase, {this, &Shop::ShowPage});
///     _tabs->SetStartGrid(16);
class PartsTab : public PartsBase {
 public:
  static constexpr Vec2 DEFAULT_SIZE{116, 120};
  static constexpr Vec2 WIDE_SIZE{200, 120};
  static constexpr float DEFAULT_CUT_SIZE = 30;

  /// Hides every tab; `AddTab` then uses them again from the first.
  void ClearTab();
  /// Gives the new tab's number.
  int AddTab(std::string_view name, std::string_view spriteName = {});
  /// Lays the bar along the lower edge of `parent`, selects the first page and tells `callback` of it, as every tap
  /// will. A tab that is not selected is `tabCutSize` shorter than `tabSizeY`.
  void Init(Node& parent, Action<int> callback, int initPageNumber = 1, float tabCutSize = DEFAULT_CUT_SIZE,
            float tabSizeY = DEFAULT_SIZE.y);

  /// Does not call the callback.
  void SelectTab(int index);
  int GetSelectIndex() const { return _selected; }
  void UpdateStatus();
  Ref<Node> GetTab(int index) const;
  /// The tabs end this far from the right edge.
  void SetStartGrid(int right);
  /// A bar of up to three tabs has room for long names, so its tabs are wide; more take the default width. Before
  /// `Init`.
  void FitTabsToCount();

 private:
  struct TabParam {
    Ref<Node> obj;
    Ref<Image> bg;
    Ref<EffectButton> btn;
    Ref<Image> mask;
    Ref<Text> name;
    Ref<Image> icon;
  };

  void Bind(Binder& children) override;
  void Start() override { UpdateStatus(); }

  TabParam MakeTab(int number) const;
  void ListenToTab(int number);

  Ref<Node> _tab;
  std::map<int, TabParam> _tabList;
  int _index = 1;
  int _selected = 0;
  Action<int> _callback;
  Vec2 _tabSize = DEFAULT_SIZE;
  float _tabCutSize = DEFAULT_CUT_SIZE;
};

}  // namespace VL
