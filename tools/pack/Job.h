#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace VL::Pack {

/// The whole of a file; throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// The files under a folder (none if it is missing), sorted. An extension such as ".svg" narrows them.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});

/// Where a job puts its results. They are remembered, and deleted once no job makes them any more.
class Outputs {
 public:
  /// Makes the folders and replaces the file in one move. A file that already holds these bytes is left alone.
  void Write(const std::filesystem::path& file, std::string_view bytes);

  /// Claims a file that the job writes by other means, and makes its folders.
  const std::filesystem::path& Claim(const std::filesystem::path& file);

  const std::vector<std::filesystem::path>& Files() const { return _files; }

 private:
  std::vector<std::filesystem::path> _files;
};

/// A piece of work that is skipped while its inputs and recipe are as they were and its outputs still exist.
struct Job {
  /// Unique within the step; errors are reported under it.
  std::string name;
  /// Files whose names and contents decide the result.
  std::vector<std::filesystem::path> inputs = {};
  /// Anything else that decides the result, such as one row of a table of variants.
  std::string recipe = {};
  /// Runs on a worker thread, beside the step's other jobs. It reports a fault by throwing.
  std::function<void(Outputs&)> run;
};

}  // namespace VL::Pack
