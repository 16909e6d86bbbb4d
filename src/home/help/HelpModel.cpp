/*
 * Builds the two-level help that the screen lists, categories with their pages. The game's help is
 * read from the master tables, while the arena's is fixed here as picture tags. SetData picks one
 * by the entry parameter once the tables have loaded, and then signals through `_onSetData`.
 * FindPage searches the same list, so a link resolves only within the help that is open.
 */
#include "home/help/HelpModel.h"

#include "base/Strings.h"
#include "master/DBManager.h"

namespace VL {
namespace {

std::vector<HelpCategory> GameHelp() {
  std::vector<HelpCategory> categories;
  for (const StructHelpMain* main : DBManager::Inst().GetHelpMain()) {
    auto rows = DBManager::Inst().GetHelpSub_MainID(main->id);
    std::ranges::stable_sort(rows, {}, &StructHelpSub::sort);
    categories.push_back({main->id, main->name, {}});
    for (const StructHelpSub* row : rows) categories.back().pages.push_back({row->id, row->title, row->detail});
  }
  return categories;
}

std::vector<HelpCategory> ArenaHelp() {
  return {
      {1,
       "戦闘準備",
       {{1, "アリーナの準備", "<pic_h=tutorial_howto_guild_1.png>"},
        {2, "守護獣について", "<pic_h=tutorial_howto_guild_2.png>"}}},
      {2,
       "勝利条件",
       {{1, "勝利条件", "<pic_f=tutorial_howto_guild_3.png#702x732>"},
        {2, "守護獣の倒し方", "<pic_f=tutorial_howto_guild_4.png#702x873>"},
        {3, "インターバル", "<pic_h=tutorial_howto_guild_5.png>"}}},
      {3,
       "戦い方",
       {{1, "前衛と後衛の役割", "<pic_h=tutorial_howto_guild_6.png>"},
        {2, "デュナミスについて", "<pic_f=tutorial_howto_guild_7.png#702x608>"},
        {3, "デュナミスクラッシュ", "<pic_h=tutorial_howto_guild_8.png>"},
        {4, "チェイン", "<pic_f=tutorial_howto_guild_9.png#702x532>"}}},
  };
}

}  // namespace

void HelpModel::SetData(bool, const ScreenContext& param) {
  const int* type = ContextAs<int>(param);
  _helpType = type ? static_cast<HelpType>(*type) : HelpType::NORMAL;
  DBManager::Inst().Load({DBNames::m_character, DBNames::m_help_main, DBNames::m_help_sub},
                         {this, [this] {
                            _categories = _helpType == HelpType::HOW_TO_GUILD ? ArenaHelp() : GameHelp();
                            _onSetData();
                          }});
}

const HelpPage* HelpModel::FindPage(std::string_view address) const {
  // "2-13" means category 2, page 13. Parts after the second are ignored, and an address without a
  // dash finds nothing.
  const std::vector<std::string> ids = Strings::Split(address, "-");
  if (ids.size() < 2) return nullptr;
  for (const HelpCategory& category : _categories) {
    for (const HelpPage& page : category.pages) {
      // Page ids start again at 1 in each arena category, so both ids have to match. The pointer
      // leads into `_categories` and is void once SetData replaces them.
      if (category.id == Strings::TryParseInt(ids[0]) && page.id == Strings::TryParseInt(ids[1])) return &page;
    }
  }
  return nullptr;
}

}  // namespace VL
