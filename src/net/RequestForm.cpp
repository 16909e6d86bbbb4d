/*
 * Builds the body and the headers of a request. Build reads the time once and uses it both for
 * "now" and in the signature, and does the same with the counter, so the values sent match the
 * values signed. The caller's fields go first, plain or packed into one encrypted field, and the
 * three added ones follow in the clear.
 */
#include "net/RequestForm.h"

#include <ctime>

#include "assets/OSInfo.h"
#include "base/BugFix.h"
#include "base/DataSerializer.h"
#include "base/Digest.h"
#include "base/Encryptor.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "player/PushNotification.h"
#include "player/UserDataManager.h"

namespace VL::API::RequestForm {
namespace {

/// The server's clock has no zone of its own, so it is taken as a time of the device's zone.
std::string UnixTimeText(DateTime local) {
  const std::time_t wallClock = local.ToUnixSeconds();
  std::tm parts{};
  // Splits the seconds without a zone shift, and mktime then reads the same digits as local time:
  // 12:00 on a device at UTC+9 becomes the Unix time of 03:00 UTC.
  gmtime_r(&wallClock, &parts);
  // Lets mktime work out whether summer time applies on that date.
  parts.tm_isdst = -1;
  return std::to_string(std::mktime(&parts));
}

/// It covers the endpoint's family, but not its action.
std::string Signature(std::string_view path, const std::string& time, int counter) {
  const int userId = UserDataManager::Inst().GetUserID();
  // Without a user the signature is an empty text, not a missing value, so "t=" is still sent.
  if (userId == 0) return "";
  const std::vector<std::string> items = Strings::Split(Strings::ToLower(path), "/");
  // User 7, path "Quest/Main/Start", time 100 and counter 3 give the hash of "7_quest_main_100_3".
  // A path with fewer than two parts makes at() throw.
  return Digest::Sha256(fmt::format("{}_{}_{}_{}_{}", userId, items.at(0), items.at(1), time, counter));
}

Field Encrypted(const Fields& fields) {
  Json object = Json::object();
  for (const auto& [name, value] : fields) {
    // Numbers are already text here, so an id of 3 is packed as "3".
    if (value) object[name] = *value;
  }
  return {"data", BugFix::Instance().setErr(DataSerializer::Serialize(object))};
}

}  // namespace

std::string Build(std::string_view path, const Fields& fields, int counter, bool useEncrypt) {
  const std::string time = UnixTimeText(UserDataManager::Inst().GetSystemTime());
  Log(time);
  Fields form = useEncrypt ? Fields{Encrypted(fields)} : fields;
  form.insert(form.end(), {{"now", time}, {"t", Signature(path, time, counter)}, {"r", counter}});

  std::vector<std::string> pairs;
  for (const auto& [name, value] : form) {
    if (value) pairs.push_back(Strings::EscapeUrl(name) + "=" + Strings::EscapeUrl(*value));
  }
  return Strings::Join(pairs, "&");
}

HttpHeaders GetHeaders() {
  OSInfo& device = OSInfo::Inst();
  return {{"User-Agent", fmt::format("{};Android;{};", device.GetDeviceName(), device.GetOsVer())},
          {"X-App-Id-1", device.GetUuid()},
          {"X-App-Id-2", Encryptor::Encrypt(device.GetUuid())},
          {"X-App-Id-3", device.GetAppVer()},
          {"X-App-Id-4", PushNotification::Inst().GetFcmToken()}};
}

}  // namespace VL::API::RequestForm
