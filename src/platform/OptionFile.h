#pragma once

#include <filesystem>
#include <string_view>
#include <variant>
#include <vector>

namespace VL {

/// A file of "key:value" lines, tied to the variables that hold its values.
class OptionFile {
 public:
  struct Option {
    std::string_view key;
    std::variant<bool*, int*, float*> value;
  };

  OptionFile(std::filesystem::path file, std::vector<Option> options)
      : _file(std::move(file)), _options(std::move(options)) {}

  /// False when there is no file. An option whose line is missing or does not read keeps its value.
  bool Load() const;
  void Save() const;

 private:
  std::filesystem::path _file;
  std::vector<Option> _options;
};

}  // namespace VL
