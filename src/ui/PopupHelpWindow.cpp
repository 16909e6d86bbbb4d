/*
 * Shows a set of help pictures as pages and keeps a record of the sets already read. `PAGE_SETS`
 * ties each tutorial page to the name written in the record and to its pictures. `Init` looks up
 * the set, clones one image per picture into the pager and locks the close button if the pages
 * must be swiped through first. `Close` adds the set's name to the record, which `IsAlreadyRead`
 * later searches. The record is read from the cache file at every query, so no copy in memory can
 * grow stale.
 */
#include "ui/PopupHelpWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "assets/AssetPaths.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "platform/CacheSystem.h"
#include "platform/CachedText.h"
#include "ui/EffectButton.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

const RegisterComponent<PopupHelpWindow> REGISTRATION("PopupHelpWindow");

/// The cache key of the read record: the names of the sets, each after a comma.
constexpr const char* FIRST_HELP_PATH = "0eze2m5vjt";

// One row of the table. `name` goes into the saved record, so changing it makes the set count as
// unread again, and it must not contain a comma, which separates the names there.
struct PageSet {
  TUTORIAL_PAGE page;
  std::string_view name;
  std::array<std::string_view, 3> pictures;

  // Unfilled slots of the array are empty views, so the span stops at the first of them: a row
  // with two pictures gives two, `GACHA_READY` gives none, and a full row runs to the end of the
  // array.
  std::span<const std::string_view> Pictures() const { return {pictures.begin(), std::ranges::find(pictures, "")}; }
};

using enum PopupHelpWindow::TUTORIAL_PAGE;

constexpr PageSet PAGE_SETS[] = {
    {STEP2, "tutorial_step2", {"tutorial_quest_1"}},
    {STEP3, "tutorial_step3", {"tutorial_quest_2", "tutorial_quest_3"}},
    {STEP7, "tutorial_step7", {"tutorial_quest_4", "tutorial_quest_5", "tutorial_quest_6"}},
    {STEP2_1, "tutorial_step2_1", {"tutorial_quest_auto"}},
    {MYPAGE, "tutorial_mypage", {"tutorial_mypage_1", "tutorial_mypage_2"}},
    {QUEST_TOP, "tutorial_quest_top", {"tutorial_quest_top_1", "tutorial_quest_top_2"}},
    {ABILITY_PANEL,
     "tutorial_ability_panel",
     {"tutorial_ability_panel_1", "tutorial_ability_panel_2", "tutorial_ability_panel_3"}},
    {CHARA_EQUIPMENT, "tutorial_chara_equipment", {"tutorial_equipment_1"}},
    {MEMORY_PIECE, "tutorial_kakera", {"tutorial_kakera_1", "tutorial_kakera_2"}},
    {USER_SEARCH, "tutorial_user_search", {"tutorial_user_search_1", "tutorial_user_search_2"}},
    {GUILD_SEARCH, "tutorial_guild_search", {"tutorial_guild_search_1", "tutorial_guild_search_2"}},
    {GUILD_SHOP, "tutorial_guild_shop", {"tutorial_guild_shop"}},
    {GUILD_ARENA_MODE, "tutorial_arena_mode", {"tutorial_arena_mode"}},
    {HOWTO_GUILD, "tutorial_howto_guild", {"tutorial_howto_guild_1"}},
    {GUARDIAN, "tutorial_guardian", {"tutorial_howto_guild_2"}},
    {TOWN_TRAINING, "tutorial_training", {"tutorial_training_1", "tutorial_training_2"}},
    {TOWN_SIGN_SELECT,
     "tutorial_rune_select",
     {"tutorial_rune_select_1", "tutorial_rune_select_2", "tutorial_rune_select_3"}},
    {TOWN_SIGN, "tutorial_rune", {"tutorial_rune_1"}},
    {TOWN_BAR, "tutorial_bar", {"tutorial_bar_1", "tutorial_bar_2"}},
    {TOWN_TRADE, "tutorial_exchange", {"tutorial_exchange_1", "tutorial_exchange_2"}},
    {EXPEDITION, "tutorial_expedition_top", {"tutorial_expedition_top_1"}},
    {EXPEDITION_SELECT, "tutorial_expedition_square", {"tutorial_expedition_square_1", "tutorial_expedition_square_2"}},
    {ORGANIZE_QUEST, "tutorial_organization_quest", {"tutorial_organization_quest_1", "tutorial_organization_quest_2"}},
    {ORGANIZE_GUILD, "tutorial_organization_guild", {"tutorial_organization_guild_1", "tutorial_organization_guild_2"}},
    {GACHA_READY, "tutorial_gacha_ready", {}},
    {GACHA_TOP, "tutorial_gacha_top", {"tutorial_gacha_top"}},
    {MEMORY_STONE,
     "tutorial_memory_stone",
     {"tutorial_memorystone_top_1", "tutorial_memorystone_top_2", "tutorial_memorystone_top_3"}},
};

// Null for a page without a row, such as `NONE`, so callers have to test the result.
const PageSet* FindSet(TUTORIAL_PAGE page) {
  const auto* set = std::ranges::find(PAGE_SETS, page, &PageSet::page);
  return set == std::end(PAGE_SETS) ? nullptr : set;
}

void SaveReadRecord(const std::string& record) {
  // A failed write is only logged. The game goes on, and the set just closed counts as unread at
  // the next query.
  if (!Files::Write(CacheSystem::ToPath(FIRST_HELP_PATH), CachedText::Encode(record), Files::Access::OWNER_ONLY)) {
    LogError("cannot write the tutorial record");
  }
}

// Tries the present form first and the old JSON form second. A missing or unreadable record comes
// back as an empty text, which means that nothing has been read.
std::string LoadReadRecord() {
  const std::optional<std::string> bytes = Files::Read(CacheSystem::ToPath(FIRST_HELP_PATH));
  if (!bytes) return "";
  if (std::optional<std::string> record = CachedText::Decode(*bytes)) return *std::move(record);
  // Earlier versions kept the record as JSON text; it is taken over once, in the stream form.
  if (const std::optional<std::string> old = CacheSystem::Load<std::string>(FIRST_HELP_PATH)) {
    // Written back at once, so that the next load succeeds in the first decoding and does not get
    // here again.
    SaveReadRecord(*old);
    return *old;
  }
  return "";
}

}  // namespace

Ref<PopupHelpWindow> PopupHelpWindow::Create() {
  const Ref<PopupHelpWindow> popup = Popup::Create<PopupHelpWindow>();
  popup->GetNode().SetAsLastSibling();
  return popup;
}

Ref<PopupHelpWindow> PopupHelpWindow::Open(TUTORIAL_PAGE tutorialPage, std::string_view title, bool canClose,
                                           Action<> endAction) {
  const Ref<PopupHelpWindow> popup = Create();
  popup->Init(tutorialPage, title, canClose, std::move(endAction));
  popup->CallOpenPopup();
  return popup;
}

bool PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE tutorialPage) {
  const PageSet* set = FindSet(tutorialPage);
  // Commas around both the record and the name make whole names match. With only
  // `tutorial_step2_1` recorded, a search for the bare `tutorial_step2` would succeed, while
  // `,tutorial_step2,` is not found.
  return set && fmt::format(",{},", LoadReadRecord()).find(fmt::format(",{},", set->name)) != std::string::npos;
}

void PopupHelpWindow::SetAlreadyRead(TUTORIAL_PAGE tutorialPage) {
  const PageSet* set = FindSet(tutorialPage);
  // Keeps the record free of duplicates, since a set can be opened and closed many times.
  if (!set || IsAlreadyRead(tutorialPage)) return;
  // The comma goes in front even of the first name: an empty record becomes `,tutorial_mypage`,
  // and then `,tutorial_mypage,tutorial_bar`.
  SaveReadRecord(fmt::format("{},{}", LoadReadRecord(), set->name));
}

void PopupHelpWindow::Bind(Binder& children) {
  children(_scrollRect, "pager")(_imageBase, "picture")(_tipsBase, "tips")(_closeButton, "closeButton");
  children(_closeHint, "closeHint");
  _closeButton->OnClick(this, &PopupHelpWindow::Close);
}

void PopupHelpWindow::Init(TUTORIAL_PAGE tutorialPage, std::string_view title, bool canClose, Action<> endAction) {
  PopupBaseSpread::Init(title, WINDOW_TYPE::NORMAL);
  const PageSet* set = FindSet(tutorialPage);
  if (!set) return;
  _tutorialPage = tutorialPage;
  _endAction = std::move(endAction);

  ShowPictures(set->Pictures());
  const int pageCount = static_cast<int>(set->Pictures().size());
  SetUpPaging(pageCount);
  // With one page or none there is no last page to swipe to, so the window could not be unlocked
  // by a drag and has to be closable from the start.
  SetCanClose(canClose || pageCount <= 1);
}

void PopupHelpWindow::SetCanClose(bool canClose) {
  _closeButton->SetInteractable(canClose);
  _closeHint->SetActive(!canClose);
}

// Clones are kept in `_imageList` and used again, and the list never shrinks. If three pictures
// are followed by a set of one, the second and third clones are hidden, not destroyed.
void PopupHelpWindow::ShowPictures(std::span<const std::string_view> pictures) {
  while (_imageList.size() < pictures.size()) _imageList.push_back(Clone(*_imageBase, _scrollRect->Content()));
  for (size_t i = 0; i < _imageList.size(); ++i) {
    _imageList[i]->SetActive(i < pictures.size());
    if (i >= pictures.size()) continue;
    const std::string path = fmt::format("{}{}", AssetPaths::PATH_UI_HELP, pictures[i]);
    Log(path);
    _imageList[i]->LoadSprite(path);
  }
}

void PopupHelpWindow::SetUpPaging(int pageCount) {
  _tipsBase->SetActive(pageCount > 1);
  _scrollRect->SetEndressScroll(false);
  _scrollRect->SetPageIndex(0, false);
  // Pages count from 0, so a set of three unlocks when a drag ends on page 2. Swiping back
  // afterwards does not lock the button again.
  _scrollRect->onEndDragCallback = {this, [this, pageCount] {
                                      if (_scrollRect->GetPageNow() == pageCount - 1) SetCanClose(true);
                                    }};
}

void PopupHelpWindow::Close() {
  // Recorded before the window shuts, so that `_endAction` already finds the set read. A window
  // that goes away without `Close` leaves no record, and its set counts as unread.
  SetAlreadyRead(_tutorialPage);
  CloseAndDestroy(_endAction);
}

}  // namespace VL
