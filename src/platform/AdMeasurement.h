#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VL {

/// The ad-measurement service. This stand-in records what it is told and sends nothing anywhere.
class AdMeasurement {
 public:
  struct Configuration {
    int appId = 0;
    std::string appKey;
    std::string appSalt;
  };

  struct Purchase {
    double price = 0;
    std::string currency;
    std::string orderId;
    std::string itemName;
    std::string productCode;
    int quantity = 0;
  };

  struct Event {
    std::string name;
    int conversionPointId = 0;
    std::string userId;
    std::optional<Purchase> purchase;
  };

  void Activate(Configuration configuration) { _configuration = std::move(configuration); }
  void TrackInstall() { _isInstallReported = true; }
  /// The application is in use again after a pause.
  void TrackSession() { ++_resumedSessions; }
  void TrackEvent(Event event) { _events.push_back(std::move(event)); }

  const std::optional<Configuration>& ActiveConfiguration() const { return _configuration; }
  bool IsInstallReported() const { return _isInstallReported; }
  int ResumedSessions() const { return _resumedSessions; }
  const std::vector<Event>& Events() const { return _events; }

 private:
  std::optional<Configuration> _configuration;
  std::vector<Event> _events;
  int _resumedSessions = 0;
  bool _isInstallReported = false;
};

}  // namespace VL
