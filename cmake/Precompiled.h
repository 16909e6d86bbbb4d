#pragma once

// The standard library's own stable sort calls a function that it has deprecated, and clang holds that against us.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma clang diagnostic pop

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

// Never called. Naming the usual JSON operations here instantiates them once instead of once per source file.
inline std::string InstantiateCommonJson(const std::string& text) {
  using Json = nlohmann::ordered_json;
  Json json = Json::parse(text);
  json["list"] = Json{{"int", 1}, {"long", std::int64_t{1}}, {"float", 1.0f}, {"bool", true}, {"text", text}};
  json[text].push_back(json.value("int", 0) + json.at("int").get<int>());
  for (const auto& entry : json.items()) json[entry.key()] = entry.value() == json && json.contains("key");
  json.erase(text);
  return json.dump() + json.get<std::string>();
}
