#pragma once

#include <string>
#include <vector>

#include "app/screen/BModel.h"

namespace VL {

struct HelpPage {
  int id = 0;
  std::string title;
  /// In the markup of `TagTranslation`.
  std::string detail;
};

struct HelpCategory {
  int id = 0;
  std::string name;
  /// In the order in which they are listed.
  std::vector<HelpPage> pages;
};

/// Entered with nothing, or with the number of a `HelpType`.
class HelpModel : public BModel {
 public:
  enum class HelpType { NORMAL = 0, HOW_TO_GUILD = 1 };

  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override {}

  /// The page at an address such as "2-13", which is its category's id and its own. Null if there is none.
  const HelpPage* FindPage(std::string_view address) const;

  HelpType _helpType = HelpType::NORMAL;
  std::vector<HelpCategory> _categories;
};

}  // namespace VL
