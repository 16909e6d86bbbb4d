/*
 * Turns elapsed time into AP and EP with one routine and two intervals, moving each time stamp so
 * that repeated calls neither lose nor double the time.
 */
#include "sandbox/server/Recovery.h"

#include <algorithm>

#include "base/DictionaryExtension.h"

namespace VL::Sandbox {
namespace {

constexpr int SECONDS_PER_AP = 180;
constexpr int SECONDS_PER_EP = 900;

void Recover(Json& status, const std::string& name, int interval, DateTime now) {
  const int maximum = SafeLoad<int>(status, "max_" + name);
  const std::string updatedKey = name + "_updated_at";
  int points = SafeLoad<int>(status, name);
  // A stamp in the future counts as now, so the elapsed time is never negative.
  DateTime updatedAt = std::min(GetDateTime(status, updatedKey), now);

  if (points < maximum) {
    const std::int64_t elapsed = now.ToUnixSeconds() - updatedAt.ToUnixSeconds();
    // After 400 seconds at 180 a point, two are gained and 40 seconds remain.
    const int gained = static_cast<int>(std::min<std::int64_t>(elapsed / interval, maximum - points));
    points += gained;
    // What is left of the time counts towards the next point.
    updatedAt = updatedAt.AddSeconds(gained * interval);
  }
  // Time spent full is not saved up for later.
  if (points >= maximum) updatedAt = now;

  status[name] = points;
  status[updatedKey] = updatedAt.ToString();
  status["latest_" + name] = {{"point", points},
                              {"max_point", maximum},
                              {"interval", interval},
                              {"time_to_max", std::max(maximum - points, 0) * interval}};
}

}  // namespace

void RecoverPoints(Json& status, DateTime now) {
  Recover(status, "ap", SECONDS_PER_AP, now);
  Recover(status, "ep", SECONDS_PER_EP, now);
}

}  // namespace VL::Sandbox
