/*
 * Runs the publishing step defined in MasterStep.cpp on a temporary project and examines what it
 * puts out. Write places JSON under sandbox/content, and Run returns the list of faults, which is
 * empty on success. The output under out/content is read back through MasterData, TimestampList or
 * as plain text. Some tests run twice on the same folder to see what a later run restamps or
 * removes.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "master/MasterData.h"
#include "master/TimestampList.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/Publisher.h"

namespace VL::Pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MasterStep : public testing::Test {
 protected:
  void Write(const std::string& file, std::string_view json) {
    Files::Write(folder.Path() / "sandbox/content" / file, json);
  }

  std::vector<std::string> Run() {
    auto steps = Step::All();
    // The step is found by the name of its source file. If that file is renamed, this must follow,
    // or no step is left to run.
    std::erase_if(steps, [](const Step& step) { return step.code.filename() != "MasterStep.cpp"; });
    // Each run gets a new Publisher, so what a second run knows of the first comes from the
    // folders.
    return Publisher(folder.Path(), folder.Path() / "out").Run(steps);
  }

  std::vector<TimestampList::Line> Stamps() {
    return TimestampList::Parse(ReadFile(content / "master" / TimestampList::FILE_NAME));
  }

  TempFolder folder;
  // Must be declared after folder, since members are initialized in that order and this one uses
  // its path.
  std::filesystem::path content = folder.Path() / "out/content";
};

TEST_F(MasterStep, JoinsTopicsSortsKeysAndStampsOnlyWhatChanged) {
  Write("master/a/m_item.json", R"([{"id": 9, "name": "nine"}])");
  // The short form names the columns once, and defaults fills the others, so item 2 gets the value
  // 5.
  Write("master/b/m_item.json", R"({"defaults": {"value": 5}, "columns": ["id"], "rows": [[2]]})");
  ASSERT_THAT(Run(), IsEmpty());
  MasterData data;
  data.OpenFolder(content / "master");
  EXPECT_THAT(data.All<DBNames::m_item>(), ElementsAre(data.GetItem_ID(2), data.GetItem_ID(9)));
  EXPECT_EQ(data.GetItem_ID(2)->value, 5);
  const auto before = Stamps();
  // Tables without any source rows are stamped too. The number changes when a table is added or
  // dropped.
  ASSERT_EQ(before.size(), 155u);

  Write("master/a/m_stamp.json", R"([{"id": 1}])");
  // The same row with its keys swapped. Keys are sorted on output, so m_item must keep its stamp.
  Write("master/a/m_item.json", R"([{"name": "nine", "id": 9}])");
  ASSERT_THAT(Run(), IsEmpty());
  // One old stamp serves for all tables, which relies on the first run not having stamped any
  // table later than the first line.
  for (const auto& [name, time] : Stamps()) EXPECT_EQ(time > before[0].time, name == "m_stamp") << name;
}

TEST_F(MasterStep, NamesTheFileAndRowOfAFault) {
  // Rows are counted from 1. The id 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to
  // 32 bits instead of refused.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"id": 1}, {"id": 2, "nmae": ""}])", "a/m_item.json, row 2: m_item has no column nmae"},
      {R"([{"id": "1"}])", "row 1: id must be a 32-bit integer"},
      {R"([{"id": 4294967297}])", "row 1: id must be a 32-bit integer"},
      {R"([{"name": 1}])", "row 1: name must be a text"},
      {R"([{"id": 1}, {"id": 1}])", "row 2: id 1 is taken by sandbox/content/master/a/m_item.json, row 1"},
      {R"({"columns": ["id"], "rows": [[1, 2]]})", "row 1: a row is"},
      {R"({"id": 1})", "\"id\" is unknown"},
      {"[", "a/m_item.json: "}};
  for (const auto& [json, message] : cases) {
    Write("master/a/m_item.json", json);
    EXPECT_THAT(Run(), ElementsAre(HasSubstr(message)));
  }
  Write("master/a/m_itme.json", "[]");
  // The broken m_item.json of the last case is still there, yet the unknown table is the only
  // fault listed.
  EXPECT_THAT(Run(), ElementsAre(HasSubstr("m_itme.json: there is no such table")));
}

TEST_F(MasterStep, JoinsAccountsAndRemovesThoseThatAreGone) {
  Write("accounts/old/a.json", R"({"status": {"gold": 1, "name": "A"}, "items": [1]})");
  Write("accounts/old/b.json", R"({"status": {"gold": 2}, "items": [2]})");
  ASSERT_THAT(Run(), IsEmpty());
  // Files of one account folder are merged: b.json replaces gold but leaves the name from a.json,
  // and the lists are appended to each other.
  EXPECT_EQ(ReadFile(content / "sandbox/accounts/old.json"), R"({"status":{"gold":2,"name":"A"},"items":[1,2]})");

  Files::Remove(folder.Path() / "sandbox/content/accounts/old");
  ASSERT_THAT(Run(), IsEmpty());
  EXPECT_FALSE(Files::Exists(content / "sandbox/accounts/old.json"));
}

}  // namespace
}  // namespace VL::Pack
