/*
 * Plans each step's jobs, runs those that the ledger does not show as current, and deletes files
 * that are no longer made. Run loads the ledger, takes the steps in the given order and saves the
 * ledger at the end, even after an error, so finished work is not repeated. Planning and
 * fingerprints stay on the calling thread; only the due jobs go to workers.
 */
#include "tools/pack/Publisher.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

namespace VL::Pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* LEDGER_FILE = "pack.ledger";

// Workers take the next index from a shared counter, so a long job does not hold up the rest. The
// vector joins its threads when it is destroyed, so the call returns after the last index is done.
// Work must catch its own exceptions, as one that left a thread would end the process.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace

Publisher::Publisher(const fs::path& source, const fs::path& out)
    : _source(fs::weakly_canonical(fs::absolute(source))), _out(fs::weakly_canonical(fs::absolute(out))) {}

void Publisher::Add(Job job) { _jobs.push_back(std::move(job)); }

void Publisher::Copy(const fs::path& from, const fs::path& to) {
  Add({.name = to.lexically_relative(_out), .inputs = {from}, .run = [from, to](Outputs& outputs) {
         outputs.Write(to, ReadFile(from));
       }});
}

std::vector<std::string> Publisher::Run(const std::vector<Step>& steps) {
  LoadLedger();
  std::vector<std::string> errors;
  for (const Step& step : steps) {
    try {
      errors = RunStep(step);
    } catch (const std::exception& error) {
      errors = {fmt::format("{}: {}", step.name, error.what())};
    }
    if (!errors.empty()) break;
  }
  SaveLedger();
  return errors;
}

std::vector<std::string> Publisher::RunStep(const Step& step) {
  _jobs.clear();
  // An earlier step may have rewritten files that this one reads, so a hash is kept for one step
  // only.
  _hashes.clear();
  step.plan(*this);

  Entries before = _ledger[step.name];
  Entries after;
  std::vector<std::pair<const Job*, std::size_t>> due;
  for (const Job& job : _jobs) {
    const std::size_t fingerprint = Fingerprint(step, job);
    // The new entry starts as a copy of the old one, or with fingerprint 0 and no outputs for a
    // new job. The due list points into _jobs, so no job may be added from here on.
    const auto [entry, isNew] = after.emplace(job.name, before[job.name]);
    if (!isNew) throw std::runtime_error("two jobs are named " + job.name);
    if (!IsCurrent(entry->second, fingerprint)) due.emplace_back(&job, fingerprint);
  }

  std::vector<std::string> errors;
  std::mutex errorsMutex;
  InParallel(due.size(), [&](std::size_t index) {
    const auto [job, fingerprint] = due[index];
    // The map gets no new entries while the workers run, and each job has its own, so this needs
    // no lock; the shared list of errors does.
    Entry& entry = after.at(job->name);
    try {
      Outputs outputs;
      job->run(outputs);
      entry = {fingerprint, {}};
      for (const auto& file : outputs.Files()) entry.outputs.push_back(file.lexically_relative(_out));
    } catch (const std::exception& error) {
      // The old outputs stay in the entry, so RemoveLeftovers keeps those files, while the 0 makes
      // the next run try the job again.
      entry.fingerprint = 0;
      const std::lock_guard lock(errorsMutex);
      errors.push_back(fmt::format("{}: {}: {}", step.name, job->name, error.what()));
    }
  });

  // RemoveLeftovers compares the old entries with the ledger, so the new ones must be in place
  // first.
  _ledger[step.name] = std::move(after);
  RemoveLeftovers(before);
  std::ranges::sort(errors);
  return errors;
}

std::size_t Publisher::Fingerprint(const Step& step, const Job& job) {
  const fs::path code = _source / step.code;
  std::string text = fmt::format("{}\n{}\n", job.recipe, fs::exists(code) ? HashOf(code) : 0);
  for (const auto& input : job.inputs) text += fmt::format("{} {}\n", input.native(), HashOf(input));
  return std::hash<std::string>{}(text);
}

// Contents, not times: switching branches touches files without changing them.
std::size_t Publisher::HashOf(const fs::path& file) {
  const auto [known, isNew] = _hashes.try_emplace(file.native());
  if (isNew) known->second = std::hash<std::string>{}(ReadFile(file));
  return known->second;
}

bool Publisher::IsCurrent(const Entry& entry, std::size_t fingerprint) const {
  return entry.fingerprint == fingerprint &&
         std::ranges::all_of(entry.outputs, [this](const std::string& file) { return fs::exists(_out / file); });
}

void Publisher::RemoveLeftovers(const Entries& before) const {
  // Outputs listed under any step count, so a file that another job has taken over is kept. If a
  // job made a.png before and only b.png now, a.png goes.
  std::set<std::string_view> wanted;
  for (const auto& [step, entries] : _ledger) {
    for (const auto& [job, entry] : entries) wanted.insert(entry.outputs.begin(), entry.outputs.end());
  }
  for (const auto& [job, entry] : before) {
    for (const auto& file : entry.outputs) {
      if (!wanted.contains(file)) fs::remove(_out / file);
    }
  }
}

void Publisher::LoadLedger() {
  if (!fs::exists(_out / LEDGER_FILE)) return;
  std::istringstream text(ReadFile(_out / LEDGER_FILE));
  std::string step, job, file;
  std::size_t fingerprint = 0, outputCount = 0;
  // A record holds the step, the job, the fingerprint, the number of outputs and then that many
  // paths. The quotes let names contain spaces.
  while (text >> std::quoted(step) >> std::quoted(job) >> fingerprint >> outputCount) {
    Entry& entry = _ledger[step][job] = {fingerprint, {}};
    while (entry.outputs.size() < outputCount && text >> std::quoted(file)) entry.outputs.push_back(file);
  }
}

void Publisher::SaveLedger() const {
  std::ostringstream text;
  for (const auto& [step, entries] : _ledger) {
    for (const auto& [job, entry] : entries) {
      text << std::quoted(step) << ' ' << std::quoted(job) << ' ' << entry.fingerprint << ' ' << entry.outputs.size();
      for (const auto& file : entry.outputs) text << ' ' << std::quoted(file);
      text << '\n';
    }
  }
  // This Outputs object is thrown away, so the ledger is never listed as a job's result.
  Outputs().Write(_out / LEDGER_FILE, text.str());
}

}  // namespace VL::Pack
