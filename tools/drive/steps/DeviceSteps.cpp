/*
 * Lets a journey set up the simulated device and its store, and check what they recorded. The
 * `device` and `store` steps pick a function by their second word from a table and pass it the
 * remaining words. On the other side, Recorded gathers the device's state into one JSON value, and
 * DeviceRecorded compares a place in it. Conditions keep a reference to the session or its data,
 * so they see what happens while a step waits.
 */
#include <fmt/ranges.h>

#include <algorithm>

#include "base/Files.h"
#include "platform/Device.h"
#include "tools/drive/Comparison.h"
#include "tools/drive/Steps.h"

// Scripting the device's stand-ins, and reading what they recorded.

namespace VL::Drive {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, Store::PurchaseFailure> PURCHASE_FAILURES[] = {
    {"cancelled", Store::PurchaseFailure::UserCancelled},
    {"declined", Store::PurchaseFailure::PaymentDeclined},
    {"unavailable", Store::PurchaseFailure::ProductUnavailable}};

// Checked before joining, because an absolute path on the right of `/` would replace the phone's
// folder altogether.
fs::path ReadPath(Session& session, Words& words) {
  const std::string path = words.Text("a path on the device");
  if (!Files::IsSafeRelativePath(path)) throw Failure(fmt::format("{} is not on the device", path));
  return session.PhoneFolder() / path;
}

void DeleteFile(Session& session, Words& words) {
  const fs::path path = ReadPath(session, words);
  // A folder may be deleted too. A path that leads nowhere fails the journey, so a misspelt name
  // does not pass unnoticed.
  if (!Files::Exists(path) && !fs::is_directory(path)) throw Failure("there is no such file");
  Files::Remove(path);
}

void WriteFile(Session& session, Words& words) {
  const fs::path path = ReadPath(session, words);
  Files::Write(path, words.Text("the file's content"));
}

void ListFiles(Session& session, Words&) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(session.PhoneFolder())) {
    // Printed relative to the phone's folder, the form in which `delete` and `write` take a path.
    // The iterator promises no order.
    if (entry.is_regular_file()) fmt::print("{}\n", entry.path().lexically_relative(session.PhoneFolder()).string());
  }
}

void SetPreference(Session& session, Words& words) {
  // Read in a statement of its own, since the order in which a call's arguments are evaluated is
  // not fixed.
  const std::string key = words.Text("a key");
  session.Phone().Prefs().SetString(key, words.Text("a value"));
  session.Phone().Prefs().Save();
}

// The lambdas capture nothing and so convert to plain function pointers, which lets them stand
// beside the named functions.
constexpr std::pair<std::string_view, Step> DEVICE_STEPS[] = {
    {"use", [](Session& session, Words& words) { session.UseDevice(words.Text("a device's name")); }},
    {"delete", DeleteFile},
    {"write", WriteFile},
    {"files", ListFiles},
    {"pref", SetPreference},
    {"free-space", [](Session& session, Words& words) { session.Phone().PretendFreeSpace(words.Integer("bytes")); }},
    {"clipboard", [](Session& session, Words& words) { session.Phone().SetClipboard(words.Text("a text")); }},
    {"push-token",
     [](Session& session, Words& words) { session.Phone().Messaging().DeliverToken(words.Text("a token")); }},
};

// These take the store instead of the session; the `store` step below fetches it for them.
constexpr std::pair<std::string_view, void (*)(Store&, Words&)> STORE_STEPS[] = {
    {"fail-start", [](Store& store, Words& words) { store.FailNextInitializations(words.Integer("a count")); }},
    {"fail-purchase", [](Store& store, Words& words) { store.FailNextPurchase(words.OneOf(PURCHASE_FAILURES)); }},
    {"unconfirmed", [](Store& store, Words& words) { store.AddUnconfirmedPayment(words.Text("a product's id")); }},
};

// Builds a new snapshot at each call. The keys are the names that journeys write, so renaming one
// breaks the journeys that use it.
Json Recorded(Session& session) {
  Device& device = session.Phone();
  // Made an object at once, so that no notifications read as {} and not as null; the events below
  // start as an array for the same reason.
  Json notifications = Json::object();
  for (const auto& [id, notice] : device.Notifications().Scheduled()) {
    // JSON keys are texts, so the notification with id 7 is found at `notifications.7`.
    notifications[std::to_string(id)] = {
        {"seconds", notice.delaySeconds}, {"message", notice.message}, {"daily", notice.repeatDaily}};
  }
  Json adEvents = Json::array();
  for (const AdMeasurement::Event& event : device.Ads().Events()) adEvents.push_back(event.name);
  return {{"urls", device.OpenedURLs()},
          {"clipboard", device.Clipboard()},
          {"keepAwake", device.IsKeptAwake()},
          {"notifications", notifications},
          {"adEvents", adEvents},
          {"installReported", device.Ads().IsInstallReported()},
          {"resumedSessions", device.Ads().ResumedSessions()},
          {"windowFlags", device.Bars().windowFlags},
          {"systemUiVisibility", device.Bars().systemUiVisibility},
          {"music", session.Audio().music},
          {"musicVolume", session.Audio().musicVolume}};
}

Condition DeviceRecorded(Session& session, Words& words) {
  std::string path = words.Text("what the device recorded");
  // Only the first part is checked now, since deeper places such as a notification may appear
  // later. Without a dot, find gives npos and substr keeps the whole path.
  if (!Recorded(session).contains(path.substr(0, path.find('.')))) {
    throw Failure("the device records only " + Recorded(session).dump());
  }
  // Dots become a JSON pointer: `notifications.7.message` turns into `/notifications/7/message`.
  std::ranges::replace(path, '.', '/');
  return ReadComparison(words, [&session, place = Json::json_pointer("/" + path)] {
    const Json recorded = Recorded(session);
    // A place that is not there yet gives null; it is tested first because reading a missing place
    // of a const value is an error.
    return recorded.contains(place) ? recorded[place] : Json();
  });
}

Condition HasPreference(Session& session, Words& words) {
  return ReadComparison(words, [&session, key = words.Text("a key")] {
    const Preferences& preferences = session.Phone().Prefs();
    // A missing key compares as null, which tells it from a key with an empty text.
    return preferences.HasKey(key) ? Json(preferences.GetString(key)) : Json();
  });
}

Condition HasFile(Session& session, Words& words) {
  // The path is read and checked once, the disk is asked each time, and a folder counts as well.
  // Without `describe`, the failure tells only how long was waited.
  return {.holds = [path = ReadPath(session, words)] { return fs::exists(path); }};
}

Condition HasSounded(Session& session, Words& words) {
  const std::vector<std::string>& sounds = session.Audio().sounds;
  // Looks through the recorded list by reference, so sounds from before the wait count as well as
  // those that come during it. The path must match in full.
  return {.holds = [&sounds, path = words.Text("a sound's path")] { return std::ranges::count(sounds, path) > 0; },
          .describe = [&sounds] { return fmt::format("the sounds were [{}]", fmt::join(sounds, ", ")); }};
}

const RegisterSteps STEPS{
    {"device", [](Session& session, Words& words) { words.OneOf(DEVICE_STEPS)(session, words); }},
    {"store", [](Session& session, Words& words) { words.OneOf(STORE_STEPS)(session.Phone().AppStore(), words); }},
};

const RegisterConditions CONDITIONS{
    {"device", DeviceRecorded}, {"pref", HasPreference}, {"file", HasFile}, {"sound", HasSounded}};

}  // namespace
}  // namespace VL::Drive
