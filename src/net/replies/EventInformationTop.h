#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// The reply of "/information/index": the news.
struct EventInformationTop {
  struct InformationBanner {
    InformationBanner() = default;
    explicit InformationBanner(const Json& context);

    std::optional<DateTime> begin_at;
    int sort = 0;
    std::string image_path;
    std::string destination;  ///< The id of the news item that it opens, or empty.
  };

  struct Information {
    Information() = default;
    explicit Information(const Json& context);

    int id = 0;
    int type = 0;
    int category = 0;  ///< An `EInfomationCategory`.
    std::string title;
    std::string text;
    std::optional<DateTime> begin_at;
    int sort = 0;
    bool is_read = false;
  };

  /// A personal notice.
  struct Feed {
    Feed() = default;
    explicit Feed(const Json& context);

    std::string message;
    int id = 0;
    std::optional<DateTime> created_at;
  };

  EventInformationTop() = default;
  explicit EventInformationTop(const Json& context);

  std::vector<InformationBanner> information_banners;
  std::vector<Information> information_list;
  std::vector<Feed> feeds;
};

}  // namespace VL::API
