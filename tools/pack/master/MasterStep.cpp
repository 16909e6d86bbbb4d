/*
 * Plans the jobs that turn JSON sources into master tables and sandbox data. Sources are grouped
 * by name, and each group becomes one job with its files as inputs. Tables are written to a
 * staging folder, and a later step compares them with the published ones, gives changed ones a new
 * time and copies them over. That step lists the staging folder when it is planned, so the table
 * jobs must have run by then.
 */
#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>

#include "base/Files.h"
#include "master/TimestampList.h"
#include "tools/pack/Publisher.h"
#include "tools/pack/master/TableBuilder.h"
#include "tools/pack/master/Topics.h"

namespace VL::Pack {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

// A source file with this prefix must name a real table; otherwise a misspelt name would quietly
// become a joined topic.
constexpr char TABLE_PREFIX[] = "m_";

fs::path StagedTables(const Publisher& publisher) { return publisher.Staging() / "master"; }

// What only the sandbox reads, and never serves.
fs::path SandboxFile(const Publisher& publisher, const std::string& folder, const std::string& name) {
  return publisher.Content() / "sandbox" / folder / (name + ".json");
}

void AddJoin(Publisher& publisher, const Paths& files, const fs::path& target) {
  publisher.Add({.name = target.lexically_relative(publisher.Content()),
                 .inputs = files,
                 .run = [files, target](Outputs& outputs) { outputs.Write(target, JoinTopics(files).dump()); }});
}

// A change to a record's columns must publish its table again.
std::string LayoutOf(DBNames table) {
  const TableFormat& format = TableFormat::Of(table);
  // The key comes first, then each column in order as name:type, so renaming, retyping or moving a
  // column changes the text, as does another key.
  std::string layout(format.key);
  for (const auto& column : format.columns())
    layout += fmt::format(" {}:{}", column.name, static_cast<int>(column.type));
  return layout;
}

void AddTable(Publisher& publisher, DBNames table, const Paths& files) {
  const std::string name(NameOf(table));
  publisher.Add({.name = name, .inputs = files, .recipe = LayoutOf(table), .run = [=, &publisher](Outputs& outputs) {
                   TableBuilder builder(table);
                   // The order of the files matters for a table without a key, whose rows are
                   // numbered as they arrive.
                   for (const auto& file : files)
                     builder.Add(ReadJson(file), file.lexically_relative(publisher.Source()));
                   outputs.Write(StagedTables(publisher) / FileNameOf(table), builder.Bytes());
                   outputs.Write(SandboxFile(publisher, "master", name), builder.ToJson().dump());
                 }});
}

void BuildTables(Publisher& publisher) {
  std::map<std::string, Paths> sources;
  // The bare lookup creates an entry with no files, so a table without any source is still built,
  // with no rows.
  for (const DBNames table : AllDBNames()) sources[std::string(NameOf(table))];
  for (const auto& file : ListFiles(publisher.Source() / "sandbox/content/master", ".json"))
    sources[file.stem()].push_back(file);

  for (const auto& [name, files] : sources) {
    if (const auto table = FindDBName(name)) {
      AddTable(publisher, *table, files);
    } else if (name.starts_with(TABLE_PREFIX)) {
      throw std::runtime_error(files.front().string() + ": there is no such table");
    } else {
      AddJoin(publisher, files, SandboxFile(publisher, "master", name));
    }
  }
}

void JoinAccounts(Publisher& publisher) {
  std::map<std::string, Paths> accounts;
  for (const auto& file : ListFiles(publisher.Source() / "sandbox/content/accounts", ".json")) {
    // The folder names the account: accounts/demo/a.json and accounts/demo/b.json both go into
    // demo.json.
    accounts[file.parent_path().filename()].push_back(file);
  }
  for (const auto& [name, files] : accounts) AddJoin(publisher, files, SandboxFile(publisher, "accounts", name));
}

// A client keeps only the newest time that it has seen, so a change must be stamped later than every earlier stamp.
DateTime NextStamp(const std::vector<TimestampList::Line>& earlier) {
  DateTime stamp = DateTime::FromUnixSeconds(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
  // If the clock says 100 and an earlier line says 105, the stamp is 106, even though the clock is
  // behind.
  for (const auto& line : earlier) stamp = std::max(stamp, line.time.AddSeconds(1));
  return stamp;
}

void Stamp(const Paths& tables, const fs::path& folder, Outputs& outputs) {
  const fs::path listFile = folder / TimestampList::FILE_NAME;
  const auto earlier = TimestampList::Parse(Files::Read(listFile).value_or(""));
  const DateTime stamp = NextStamp(earlier);
  std::vector<TimestampList::Line> lines;
  for (const auto& table : tables) {
    const auto line = std::ranges::find(earlier, table.stem().string(), &TimestampList::Line::name);
    // A table without an earlier line, or whose published file is missing, counts as changed. The
    // comparison must come before the writes below, which replace the published files.
    const bool isUnchanged = line != earlier.end() && Files::Read(folder / table.filename()) == ReadFile(table);
    // All tables that changed in this run get the same stamp.
    lines.push_back({table.stem(), isUnchanged ? line->time : stamp});
  }
  // The list goes first: if the run is cut short here, the next one still sees which tables differ.
  outputs.Write(listFile, TimestampList::Format(lines));
  for (const auto& table : tables) outputs.Write(folder / table.filename(), ReadFile(table));
}

void PublishTables(Publisher& publisher) {
  const Paths tables = ListFiles(StagedTables(publisher), ".db");
  publisher.Add({.name = TimestampList::FILE_NAME, .inputs = tables, .run = [tables, &publisher](Outputs& outputs) {
                   Stamp(tables, publisher.Content() / "master", outputs);
                 }});
}

const StepRegistrar TABLES("master tables", Stage::SOURCES, BuildTables);
const StepRegistrar ACCOUNTS("accounts", Stage::SOURCES, JoinAccounts);
// Planned at a later stage than the tables, because PublishTables sees only the ".db" files that
// are already staged.
const StepRegistrar STAMPS("master stamps", Stage::PACKAGES, PublishTables);

}  // namespace
}  // namespace VL::Pack
