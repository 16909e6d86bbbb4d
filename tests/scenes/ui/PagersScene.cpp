/*
 * Sets up several kinds of pager and lets each report the page it has moved to. Bind attaches the
 * drag callbacks of the two plain pagers; Start gives the dots their buttons and fills the reusing
 * pager and the index bar. Most reports go through Say as a name and a page, but the reusing pager
 * writes to a text of its own.
 */
#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/draw/Sprites.h"
#include "engine/text/Text.h"
#include "ui/paging/PageScrollRect.h"
#include "ui/paging/PageScrollRectReuse.h"
#include "ui/paging/PageScrollTipsReuse.h"
#include "ui/paging/PartsPageIndex.h"

namespace VL {
namespace {

/// Every pager with its dots, and the page index bar.
class PagersScene : public Component {
 public:
  void Bind(Binder& children) override {
    children(_status, "status")(_unit, "unit")(_reuse, "reuse")(_index, "index");
    children(_endlessDots, "endlessDots")(_reuseDots, "reuseDots");
    for (const char* id : {"endless", "bounded"}) {
      PageScrollRect& pager = children.Get<PageScrollRect>(id);
      // Capturing the reference binds the callback to the pager itself, not to the loop's local
      // name, so it still works after the loop while the pager exists.
      pager.onEndDragCallback = {this, [this, id, &pager] { Say(id, pager.GetPageNow()); }};
    }
  }

  void Start() override {
    _endlessDots->AddTipsButton({this, [this](int page) { Say("dot", page); }});
    _reuseDots->AddTipsButton();
    // Page 2 meets the condition and takes the star; the dots of the other pages don't.
    _reuseDots->SetChangeSpriteCondition([](int page) { return page == 2; }, Sprites::Inst().Load("Skin/star"));
    // Asked for page 3, the callback writes "ユニット 3".
    _reuse->Init(0, 4, {this, [this](int page) { _unit->SetText(fmt::format("ユニット {}", page)); }});
    _reuse->SetPageIndex(0, false);
    _index->Init(true);
    _index->UpdatePage(200, 12, {this, [this](int page) { Say("index", page); }});
  }

 private:
  void Say(std::string_view what, int page) { _status->SetText(fmt::format("{} {}", what, page)); }

  Ref<Text> _status;
  Ref<Text> _unit;
  Ref<PageScrollRectReuse> _reuse;
  Ref<PageScrollTips> _endlessDots;
  Ref<PageScrollTipsReuse> _reuseDots;
  Ref<PartsPageIndex> _index;
};

const RegisterComponent<PagersScene> REGISTRATION("PagersScene");

}  // namespace
}  // namespace VL
