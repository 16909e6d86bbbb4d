#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/pack/Job.h"
#include "tools/pack/Step.h"

namespace VL::Pack {

/// Runs the steps' jobs in parallel, and keeps a ledger so that a later run repeats only what changed.
class Publisher {
 public:
  Publisher(const std::filesystem::path& source, const std::filesystem::path& out);

  /// The root of the repository.
  const std::filesystem::path& Source() const { return _source; }
  /// The files that ship in the client.
  std::filesystem::path Resources() const { return _out / "resources"; }
  /// The sample game, as the sandbox serves it.
  std::filesystem::path Content() const { return _out / "content"; }
  /// Files that one step leaves for a later one.
  std::filesystem::path Staging() const { return _out / "staging"; }

  void Add(Job job);
  /// Adds a job that publishes a file as it is.
  void Copy(const std::filesystem::path& from, const std::filesystem::path& to);

  /// Stops after the first step that has errors, and returns them.
  std::vector<std::string> Run(const std::vector<Step>& steps);

 private:
  struct Entry {
    std::size_t fingerprint = 0;
    std::vector<std::string> outputs;
  };
  using Entries = std::map<std::string, Entry>;

  std::vector<std::string> RunStep(const Step& step);
  std::size_t Fingerprint(const Step& step, const Job& job);
  std::size_t HashOf(const std::filesystem::path& file);
  bool IsCurrent(const Entry& entry, std::size_t fingerprint) const;
  void RemoveLeftovers(const Entries& before) const;
  void LoadLedger();
  void SaveLedger() const;

  std::filesystem::path _source;
  std::filesystem::path _out;
  std::vector<Job> _jobs;
  std::map<std::string, Entries> _ledger;
  std::unordered_map<std::string, std::size_t> _hashes;
};

}  // namespace VL::Pack
