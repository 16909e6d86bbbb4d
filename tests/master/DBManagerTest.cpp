/*
 * Runs the master data store against a file server in memory, frame by frame, from the timestamp
 * check through the downloads to lookups and cache files. Publish puts a table and its time on the
 * server, Launch rebuilds device and store over the same folder as a restart would, and Update
 * checks the times and then loads. Update and LoadAll give the names requested since the last
 * call, which is how a test tells a download from a cache hit. Server contents and cache folder
 * outlive Launch; open tables do not.
 */
#include <gmock/gmock.h>

#include "base/Constants.h"
#include "base/Files.h"
#include "engine/core/Engine.h"
#include "engine/http/Http.h"
#include "master/MasterCache.h"
#include "master/MasterTableFile.h"
#include "master/formatters/TableFormat.h"
#include "platform/Device.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TempFolder.h"

namespace VL {
namespace {

using enum DBNames;
using testing::ElementsAre;

constexpr char LIST[] = "db_timestamp_list.txt";
constexpr char FIRST_TIME[] = "20260101000000";

// Answers each request a frame later, from files in memory.
class FileServer : public HttpTransport {
 public:
  void Begin(const std::shared_ptr<HttpTransfer>& transfer) override {
    requests.push_back(transfer->Request().url.substr(Constants::MasterURL().size()));
    open = transfer;
  }

  void Update() override {
    const auto transfer = open.lock();
    // The transfer is tested first because requests is empty before the first Begin and after
    // LoadAll has taken the list, and back() needs an element.
    if (!transfer || transfer->IsDone() || requests.back() == held) return;
    const std::string& body = files.at(requests.back());
    if (requests.back() != cut) return transfer->Complete({.status = 200, .body = body});
    transfer->ReceiveHead(200, {});
    transfer->ReceiveBody(body.substr(0, body.size() / 2));
    transfer->Fail("the connection was cut");
  }

  std::map<std::string, std::string> files;
  std::vector<std::string> requests;
  std::string cut, held;
  std::weak_ptr<HttpTransfer> open;
};

class MasterStore : public testing::Test {
 protected:
  MasterStore() {
    for (const DBNames table : AllDBNames()) Publish(table, "[]", FIRST_TIME);
    Publish(m_item, R"([{"id": 1, "name": "old"}])", FIRST_TIME);
    Launch();
  }

  void Publish(DBNames table, std::string_view rows, std::string_view time) {
    server.files[FileNameOf(table)] = TableFile(table, rows);
    // The list only grows: publishing a table again replaces its file but adds a second line for
    // it, and the tests expect the newer time to count.
    server.files[LIST] += fmt::format("{}:{}\r\n", NameOf(table), time);
  }

  void Launch() {
    // The store goes before the device and returns after it, so no store ever stands over a
    // replaced device.
    store.reset();
    device.emplace(folder.Path());
    store.emplace();
  }

  void Step(int frames = 1) {
    while (frames-- > 0) {
      http.Update();
      engine.Step();
    }
  }

  // What the download screen does. Gives the files that were asked for.
  std::vector<std::string> Update() {
    // Empty until the check has answered. The loop tests the optional and not the bool inside, so
    // an answer of false ends the wait too.
    std::optional<bool> isOutdated;
    store->CheckTimestamp(Unowned([&](bool answer) { isOutdated = answer; }));
    while (!isOutdated) Step();
    return LoadAll();
  }

  std::vector<std::string> LoadAll() {
    store->LoadAll();
    while (store->IsLoading()) Step();
    return std::exchange(server.requests, {});
  }

  std::string StoredTime() { return device->Prefs().GetString("db_timestamp"); }

  // Members are built from the top and destroyed from the bottom, so http has its server, and the
  // store goes before the device and the folder.
  TempFolder folder;
  Constants constants{{.serverRel = "game.test",
                       .masterRel = "http://files.test/",
                       .stringKey = std::string(32, 'k'),
                       .stringIv = std::string(32, 'v')}};
  Engine engine;
  FileServer server;
  Http http{server};
  std::optional<Device> device;
  std::optional<DBManager> store;
};

TEST_F(MasterStore, FetchesEverythingOnceAndThenOnlyWhatChanged) {
  EXPECT_EQ(Update().size(), 1 + 155u);
  EXPECT_FALSE(store->IsError());

  Launch();
  EXPECT_EQ(StoredTime(), FIRST_TIME);
  EXPECT_THAT(Update(), ElementsAre(LIST));
  EXPECT_EQ(store->GetItem_ID(1)->name, "old");

  Publish(m_item, R"([{"id": 1, "name": "new"}])", "20260101000001");
  Launch();
  EXPECT_THAT(Update(), ElementsAre(LIST, "m_item.db"));
  EXPECT_EQ(store->GetItem_ID(1)->name, "new");
  EXPECT_EQ(StoredTime(), "20260101000001");
}

TEST_F(MasterStore, RefreshesAnOpenTableAndKeepsItsOldRowsValid) {
  Update();
  // This row belongs to the table that the update replaces and the clear then drops; it must stay
  // readable through both.
  const StructItem* held = store->GetItem_ID(1);
  Publish(m_item, R"([{"id": 1, "name": "new"}])", "20260202000000");
  EXPECT_THAT(Update(), ElementsAre(LIST, "m_item.db"));
  EXPECT_EQ(store->GetItem_ID(1)->name, "new");

  store->CacheClear();
  EXPECT_EQ(held->name, "old");
  EXPECT_THROW(store->GetItem_ID(1), MasterDataError);
  EXPECT_FALSE(MasterCache::LoadDB(m_item));
  EXPECT_EQ(Update().size(), 1 + 155u);

  // With the cache folder gone from under it, a clear still forgets what is open.
  std::filesystem::remove_all(Device::Inst().DataFolder() / "0z5zeHuHXfH");
  store->CacheClear();
  EXPECT_THROW(store->GetItem_ID(1), MasterDataError);
}

TEST_F(MasterStore, ARetryGoesOnFromACutTransfer) {
  server.cut = "m_town_trade_shop.db";
  Update();
  EXPECT_TRUE(store->IsError());
  EXPECT_EQ(StoredTime(), "");
  EXPECT_FALSE(MasterCache::LoadDB(m_town_trade_shop));

  server.cut.clear();
  // The list is not asked for again and the tables before the cut are kept, so only the failed
  // file and the one after it remain. The time is stored once these are in.
  EXPECT_THAT(LoadAll(), ElementsAre("m_town_trade_shop.db", "m_town_trade_shop_top.db"));
  EXPECT_EQ(StoredTime(), FIRST_TIME);
}

TEST_F(MasterStore, ADamagedDownloadFailsAndLeavesTheCacheAlone) {
  Update();
  const auto good = MasterCache::LoadDB(m_item);
  Publish(m_item, "[]", "20260202000000");
  // Publish was needed for its newer time in the list. The web page arrives with status 200, so
  // only its content can give it away.
  server.files["m_item.db"] = "<html>Sign in to this network</html>";
  Update();
  EXPECT_TRUE(store->IsError());
  EXPECT_EQ(MasterCache::LoadDB(m_item), good);
  EXPECT_EQ(StoredTime(), FIRST_TIME);
}

TEST_F(MasterStore, AFileOfCountlessEmptyRowsIsRefusedAsDamaged) {
  Update();
  const auto good = MasterCache::LoadDB(m_item);
  // A few kilobytes of empty records that would take gigabytes once decoded.
  constexpr std::uint32_t ROWS = 4 << 20;
  std::string rows = "\xdd";
  // Writes the row count in big-endian order behind the array marker: 4 << 20 becomes 00 40 00 00.
  // Each row is then the single byte 90, an empty array.
  for (const int shift : {24, 16, 8, 0}) rows += static_cast<char>(ROWS >> shift & 0xff);
  rows.append(ROWS, '\x90');
  Publish(m_item, "[]", "20260202000000");
  server.files["m_item.db"] = MasterTableFile::Write({{"m_item", rows}});
  ASSERT_LT(server.files["m_item.db"].size(), 64u << 10);
  Update();
  EXPECT_TRUE(store->IsError());
  EXPECT_EQ(MasterCache::LoadDB(m_item), good);
}

TEST_F(MasterStore, ATableThatCannotBeHeldInMemoryIsReadAsDamaged) {
  Update();
  struct OutOfMemory {
    OutOfMemory() {
      TableFormat::beforeAllocation = [](std::size_t) { throw std::bad_alloc(); };
    }
    // The hook outlives the test, so it is cleared however the block is left; otherwise later
    // tables would fail as well.
    ~OutOfMemory() { TableFormat::beforeAllocation = nullptr; }
  };
  {
    const OutOfMemory failing;
    EXPECT_THROW(store->GetStamps(), MasterDataError);
  }
  // As any damaged table, it is fetched again at the next start, and read then.
  Launch();
  EXPECT_THAT(Update(), ElementsAre(LIST, "m_stamp.db"));
  EXPECT_NO_THROW(store->GetStamps());
}

TEST_F(MasterStore, ADamagedCacheFileIsFetchedAgain) {
  Update();
  MasterCache::SaveDB(m_item, server.files["m_item.db"].substr(0, 12));
  // Whole in its outline, so that only a lookup finds the text where a number should be.
  MasterCache::SaveDB(m_stamp, MasterTableFile::Write({{"m_stamp", "\x91\x91\xa0"}}));
  Launch();
  // Loading notices the file cut to 12 bytes but not the stamps. The failed lookup below is what
  // gets m_stamp.db fetched at the following launch.
  EXPECT_THAT(Update(), ElementsAre(LIST, "m_item.db"));
  EXPECT_THROW(store->GetStamps(), MasterDataError);
  Launch();
  EXPECT_THAT(Update(), ElementsAre(LIST, "m_stamp.db"));
}

TEST_F(MasterStore, TheTimeIsNotStoredPastATableThatCouldNotBeSaved) {
  // A directory that is not empty stands where the file belongs, so saving the table fails while
  // its download succeeds. A stored time would vouch for a cached copy that does not exist.
  std::filesystem::create_directories(MasterCache::PathOf(m_item) / "in the way");
  Update();
  EXPECT_FALSE(store->IsError());
  EXPECT_EQ(StoredTime(), "");
}

TEST_F(MasterStore, CopesWithBadTimesAndAMissingList) {
  device->Prefs().SetString("db_timestamp", "yesterday");
  // Month 13, a time one digit short, a trailing colon and a blank line are passed over; had the
  // 20270101000000 line counted, it would be the stored time. The unknown table's valid time does
  // count.
  server.files[LIST] +=
      "m_item:20261340000000\nm_item:2027010100000\nm_item:20270101000000:\n\nm_unknown:20260303000000";
  EXPECT_EQ(Update().size(), 1 + 155u);
  EXPECT_EQ(StoredTime(), "20260303000000");

  // Without a list no table can be shown to be current, so all 155 are fetched again, without an
  // error and without touching the stored time.
  server.cut = LIST;
  EXPECT_EQ(Update().size(), 1 + 155u);
  EXPECT_FALSE(store->IsError());
  EXPECT_EQ(StoredTime(), "20260303000000");
}

TEST_F(MasterStore, OnlyAStalledDownloadTimesOut) {
  server.held = "m_item.db";
  store->Load({m_item});
  server.open.lock()->ReceiveHead(200, {});
  // One byte every ten seconds keeps the download alive for a minute, since the wait starts over
  // with each piece. Six frames beyond the last ten seconds end it.
  for (int piece = 0; piece < 6; ++piece) {
    server.open.lock()->ReceiveBody("x");
    Step(10 * Engine::FRAMES_PER_SECOND);
  }
  EXPECT_TRUE(store->IsLoading());
  Step(6);
  EXPECT_TRUE(store->IsError());
  EXPECT_TRUE(server.open.expired());
}

TEST_F(MasterStore, AScreensLoadCompletesOnlyOnceItsTablesAreOpen) {
  Action<> retry;
  store->onLoadFailed = Unowned([&](Action<> again) { retry = again; });
  std::string completed;
  server.cut = "m_item.db";
  store->Load({m_stamp, m_item}, Unowned([&] { completed += "first "; }));
  // Refused because the first load is still running; its callback stays silent even after the
  // retry succeeds.
  store->Load({m_stamp}, Unowned([&] { completed += "refused "; }));
  Step(5);
  EXPECT_EQ(completed, "");

  server.cut.clear();
  retry();
  Step(5);
  // Both tables are open by now, so each load completes inside its own call, without a Step, and a
  // callback may start another load.
  store->Load({m_item}, Unowned([&] { store->Load({m_stamp}, Unowned([&] { completed += "nested"; })); }));
  EXPECT_EQ(completed, "first nested");
  EXPECT_EQ(StoredTime(), "");
}

TEST_F(MasterStore, TitlePicturesComeFromTheCacheBeforeAnyLoad) {
  const DateTime now(2026, 5, 1);
  EXPECT_TRUE(store->GetTitlePic_Available(now).empty());
  // On May 1, row 1 has no limits and row 2 begins that very day, so both show. Row 3 ends that
  // day and is already over, row 4 has an unreadable begin, and row 5 starts a day later.
  MasterCache::SaveDB(m_title_pic, TableFile(m_title_pic, R"({"columns": ["id", "begin_at", "end_at"],
      "rows": [[1], [2, "2026-05-01"], [3, "", "2026-05-01"], [4, "soon"], [5, "2026-05-02"]]})"));
  EXPECT_THAT(store->GetTitlePic_Available(now),
              ElementsAre(testing::Field(&StructTitlePic::id, 1), testing::Field(&StructTitlePic::id, 2)));
  MasterCache::SaveDB(m_title_pic, "\x91");
  EXPECT_TRUE(store->GetTitlePic_Available(now).empty());
}

}  // namespace
}  // namespace VL
