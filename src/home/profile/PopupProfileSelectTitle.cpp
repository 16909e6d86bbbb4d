/*
 * Lists a player's titles page by page and, in the player's own list, lets one be chosen.
 * SetTitleParts rebuilds the rows from the id list, the chosen order, the current page and the
 * title id in the shared record. A tap goes from the row to SelectTitle, which clears the old
 * stamp at once and then asks the server; the reply updates the record, and a failure rebuilds the
 * rows from it.
 */
#include "home/profile/PopupProfileSelectTitle.h"

#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "home/profile/PartsListOrder.h"
#include "home/profile/PartsProfileTitleItem.h"
#include "master/records/HomeRecords.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageTurner.h"

namespace VL {
namespace {

const RegisterComponent<PopupProfileSelectTitle> REGISTRATION("PopupProfileSelectTitle");

/// A title's grade is told by its picture.
constexpr std::string_view GRADE_ICONS[] = {"individual_title_gold_icon", "individual_title_silver_icon",
                                            "individual_title_copper_icon"};

// Ids that the master data lacks are logged and left out, so the result can be shorter than the
// input but keeps its order.
std::vector<const StructTitle*> KnownTitles(const std::vector<int>& titleIDs) {
  std::vector<const StructTitle*> titles;
  for (const int id : titleIDs) {
    if (const StructTitle* title = FindPersonalTitle(id)) {
      titles.push_back(title);
    } else {
      LogError(fmt::format("not found titleData : ID = {}", id));
    }
  }
  return titles;
}

}  // namespace

void PopupProfileSelectTitle::Bind(Binder& children) {
  children(_titleCnt, "titleCnt")(_list, "list")(_noData, "noData")(_pages, "pages")(_order, "order");
  _pages->turned.Add(this, &PopupProfileSelectTitle::ShowPage);
  _order->changed.Add(this, [this] {
    // A new order puts other titles on the current page, so the list starts over.
    _pages->Rewind();
    ShowPage();
  });
  children.Get<EffectButton>("backButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupProfileSelectTitle::Init(ProfileRecord profile, bool isAdmin, std::vector<int> titleList,
                                   Action<> updateAction) {
  PopupBaseFullScreen::Init("個人称号");
  _profile = std::move(profile);
  _isAdmin = isAdmin;
  _titleList = std::move(titleList);
  _updateAction = std::move(updateAction);
  _noData->SetActive(_titleList.empty());
  CountGrades();
  SetTitleParts();
}

void PopupProfileSelectTitle::CountGrades() {
  const auto titles = KnownTitles(_titleList);
  // Counter and picture share an index: 0 is gold in both. The whole list is counted, not just the
  // page on show.
  for (size_t grade = 0; grade < _titleCnt.size(); ++grade) {
    const auto isOfGrade = [&](const StructTitle* title) { return title->image == GRADE_ICONS[grade]; };
    _titleCnt[grade]->SetText(std::to_string(std::ranges::count_if(titles, isOfGrade)));
  }
}

void PopupProfileSelectTitle::ShowPage() {
  SetTitleParts();
  _list->ScrollToTop();
}

void PopupProfileSelectTitle::SetTitleParts() {
  _list->Content().DestroyChildren();
  // SelectTitle calls SetDisable on each row held here, so rows just destroyed must be dropped.
  _rows.clear();
  for (const StructTitle* title : KnownTitles(_pages->PageOf(_order->Arrange(_titleList)))) {
    _rows.push_back(Instantiate<PartsProfileTitleItem>("PartsProfileTitleItem", _list->Content()));
    _rows.back()->Init(title->id == _profile->user_status.title_id, *title, _isAdmin,
                       {this, [this, id = title->id](bool isSet) { SelectTitle(isSet ? id : 0); }});
  }
}

void PopupProfileSelectTitle::SelectTitle(int titleID) {
  // The tapped row stamps itself only after this method returns, and SetDisable does nothing on
  // rows without a stamp.
  for (const auto& row : _rows) row->SetDisable();
  APIManager::Inst()
      .SendUserEditApi({.title_id = titleID})
      .Then(this,
            [this](const Json& reply) {
              if (TakeEditedStatus(*_profile, reply)) _updateAction();
            })
      // The stamp has moved ahead of the reply, and goes back.
      .Otherwise(this, &PopupProfileSelectTitle::SetTitleParts);
}

}  // namespace VL
