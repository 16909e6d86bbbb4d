#pragma once

#include <optional>
#include <string_view>

#include "app/PartsBase.h"
#include "base/DateTime.h"
#include "home/news/InfoCategory.h"

namespace VL {

class Image;
class Text;

/// The category, date and title of a news entry, in its row and over its text.
class PartsInfoHeading : public PartsBase {
 public:
  /// `title` is marked up.
  void Set(const InfoRibbon& ribbon, const std::optional<DateTime>& date, std::string_view title);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _ribbonImage;
  Ref<Text> _ribbonText;
  Ref<Text> _dateTime;
  Ref<Text> _titleText;
};

}  // namespace VL
