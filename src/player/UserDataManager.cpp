/*
 * Merges server replies into the player's tables and drives the clock and countdowns. Initialize
 * fills the tables once; after that Set replaces a table, while Upsert and UpsertArray go through
 * UpsertRows to replace single rows by key. The templates reach their table through the member
 * pointer TABLE, so one body serves all the listed record types.
 */
#include "player/UserDataManager.h"

#include <algorithm>

#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "master/DBManager.h"
#include "player/CountDowns.h"
#include "player/RecordQueries.h"

namespace VL {

using namespace API;

namespace {

// Null for a record type outside VL_PLAYER_TABLES; the specialisations below bind the listed ones
// to their members.
template <class T>
constexpr Records<T> UserDataManager::* TABLE = nullptr;

#define VL_BIND_TABLE(name) \
  template <>               \
  constexpr Records<name> UserDataManager::* TABLE<name> = &UserDataManager::_##name;
VL_PLAYER_TABLES(VL_BIND_TABLE)
#undef VL_BIND_TABLE

/// The record under a key of a reply. Where there is none, a record of zeros must not take the place of a real one.
const Json* Expand(const Json& reply, std::string_view key) {
  const Json* value = FindValue(reply, key);
  if (value && value->is_object()) return value;
  LogError(fmt::format("{} db is null.", key));
  return nullptr;
}

template <class T>
Records<T> Expands(const Json& reply, std::string_view key) {
  const Json* list = FindValue(reply, key);
  if (!list || !list->is_array()) throw ReadError(fmt::format("{} is not a list.", key));
  return ReadRecords<T>(*list);
}

}  // namespace

// Constructor and destructor are defined here because the header only declares CountDowns, and the
// unique_ptr needs the complete type.
UserDataManager::UserDataManager() : _countDowns(std::make_unique<CountDowns>()) {}

UserDataManager::~UserDataManager() = default;

void UserDataManager::Update() {
  _clock.Sample();
  // Countdowns pause for the rest of the second in which the clock was set: set at 12.3 s of
  // uptime, they refresh again from 13.0 s.
  if (!_clock.WasJustSet()) _countDowns->Refresh(_clock.Now());
}

void UserDataManager::RefreshHeader() const {
  if (hooks.refreshHeader) hooks.refreshHeader();
}

int UserDataManager::SetCountDown(Ref<Text> label, DateTime end, Action<> callback) {
  return _countDowns->Add({std::move(label), end, std::move(callback)});
}

void UserDataManager::RemoveCountDown(int index) { _countDowns->Remove(index); }

template <>
void UserDataManager::Set<user_status>(const Json& reply, std::string_view key) {
  if (const Json* status = Expand(reply, key))
    _user_status = std::make_shared<user_status>(*status, _user_status.get());
}

template <class T>
void UserDataManager::Set(const Json& reply, std::string_view key) {
  // The list is read in full before the assignment, so a throw leaves the old table as it was. An
  // empty list empties the table.
  this->*TABLE<T> = Expands<T>(reply, key);
}

template <ListRecord T>
void UserDataManager::Upsert(const Json& reply, std::string_view key) {
  if (const Json* row = Expand(reply, key)) UpsertRows<T>({std::make_shared<T>(*row)});
}

template <ListRecord T>
void UserDataManager::UpsertArray(const Json& reply, std::string_view key) {
  UpsertRows(Expands<T>(reply, key));
}

// Replaced rows move to the end: keys 1, 2, 3 merged with 2, 4 become 1, 3, 2, 4. Duplicates
// within the new rows are all kept, and Find then gives the first. The keys are sorted for the
// binary search.
template <class T>
void UserDataManager::UpsertRows(Records<T> rows) {
  std::vector<RowKey> keys;
  for (const auto& row : rows) keys.push_back(row->Key());
  std::ranges::sort(keys);

  Records<T>& table = this->*TABLE<T>;
  std::erase_if(table, [&](const auto& row) { return std::ranges::binary_search(keys, row->Key()); });
  std::ranges::move(rows, std::back_inserter(table));
}

template <class T>
void UserDataManager::Remove(RowKey key) {
  std::erase_if(this->*TABLE<T>, [&](const auto& row) { return row->Key() == key; });
}

template <class T>
std::shared_ptr<T> UserDataManager::Find(RowKey key) const {
  return FirstWithKey(this->*TABLE<T>, key);
}

// The template bodies are visible only here, so other sources link against these instantiations.
#define VL_INSTANTIATE_TABLE(name)                                                 \
  template void UserDataManager::Set<name>(const Json&, std::string_view);         \
  template void UserDataManager::Upsert<name>(const Json&, std::string_view);      \
  template void UserDataManager::UpsertArray<name>(const Json&, std::string_view); \
  template void UserDataManager::UpsertRows<name>(Records<name>);                  \
  template void UserDataManager::Remove<name>(RowKey);                             \
  template std::shared_ptr<name> UserDataManager::Find<name>(RowKey) const;
VL_PLAYER_TABLES(VL_INSTANTIATE_TABLE)
#undef VL_INSTANTIATE_TABLE

void UserDataManager::Initialize(const Json& reply) {
  if (reply.is_null() || IsInitialize) return;
  // Checked before any table changes, because Set would only log a missing status and carry on.
  if (!Expand(reply, user_status::NAME)) throw ReadError("the load reply has no user_status.");

  Set<user_status>(reply);
#define VL_LOAD_TABLE(name) Set<name>(reply);
  VL_LOADED_PLAYER_TABLES(VL_LOAD_TABLE)
#undef VL_LOAD_TABLE

  IsInitialize = true;
  // The flag is already set, so an Initialize call from within the hook returns at once.
  if (hooks.onInitialized) hooks.onInitialized();
}

void UserDataManager::InitStamp() {
  // Stamps already in the table are skipped, so a repeated call adds no duplicates. A later Set of
  // the table drops the added ones.
  for (const auto* stamp : DBManager::Inst().GetStamps()) {
    if (!Find<user_stamp>({stamp->id})) _user_stamp.push_back(std::make_shared<user_stamp>(stamp->id));
  }
}

std::string UserDataManager::GetPhrase(int id) const {
  const auto phrase = Find<user_phrase>({id});
  return phrase ? phrase->word : "";
}

}  // namespace VL
