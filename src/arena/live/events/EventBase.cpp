/*
 * Fills the common answer fields from the event's first argument. Derived events run this
 * constructor first and then read their own keys from the same `args`.
 */
#include "arena/live/events/EventBase.h"

#include "arena/live/records/RecordReading.h"
#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "player/UserDataManager.h"

namespace VL::Events {

EventBase::EventBase(const SocketIOClient::Message& e) : args(e.FirstArgAsDictionary()) {
  if (const Json* now = FindValue(args, "now"); now && now->is_string()) {
    if (const auto time = DateTime::TryParse(now->get<std::string>())) UserDataManager::Inst().SetSystemTime(*time);
  }
  result = Read<int>(args, "result");
  try {
    // If this load throws, `user_id` keeps its default of 0 and the message is still read.
    user_id = SafeLoad<int>(args, "user_id");
  } catch (const ReadError&) {
    LogError("unregistered user");
  }
  message = Read<std::optional<std::string>>(args, "message");
}

}  // namespace VL::Events
