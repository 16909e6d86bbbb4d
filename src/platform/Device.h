#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "platform/AdMeasurement.h"
#include "platform/LocalPush.h"
#include "platform/Preferences.h"
#include "platform/PushMessaging.h"
#include "platform/Store.h"
#include "platform/SystemBars.h"

namespace VL {

/// The machine that the game runs on, for one run. All that it stores lies under one folder, so a new Device on the
/// same folder is a relaunch. By itself it touches nothing outside that folder; DesktopDevice adds the real clipboard,
/// browser and screen saver.
class Device : public Singleton<Device> {
 public:
  /// The margins, in canvas units, that notches and bars take from each edge of the screen.
  struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  /// Makes the folders that are missing.
  explicit Device(const std::filesystem::path& root);
  virtual ~Device() = default;

  /// For files that must be kept.
  const std::filesystem::path& DataFolder() const { return _dataFolder; }
  /// For files that can be fetched again.
  const std::filesystem::path& CacheFolder() const { return _cacheFolder; }
  /// The game's stored preferences, which a cache clear deletes.
  Preferences& Prefs() { return _preferences; }
  /// What identifies this installation. Apart from Prefs(), so that a cache clear does not lose the account.
  Preferences& Identity() { return _identity; }

  SystemBars& Bars() { return _bars; }
  LocalPush& Notifications() { return _notifications; }
  PushMessaging& Messaging() { return _messaging; }
  AdMeasurement& Ads() { return _ads; }
  Store& AppStore() { return _store; }

  std::string AppVersion() const;
  std::string Model() const;
  std::string OsRelease() const;
  /// The system's name and its release, as a person would read them.
  std::string OsText() const;
  /// What draws the game; empty where nothing is drawn on a screen.
  virtual std::string GraphicsDeviceName() const { return {}; }

  virtual void SetClipboard(const std::string& text) { _clipboard = text; }
  virtual std::string Clipboard() const { return _clipboard; }

  /// Hands a web, mail or app store link to the system. Links come from servers, so any other kind is refused.
  void OpenURL(const std::string& url);
  const std::vector<std::string>& OpenedURLs() const { return _openedURLs; }

  /// False gives the screen's sleep time-out back to the system.
  virtual void SetKeepAwake(bool keepAwake) { _isKeptAwake = keepAwake; }
  bool IsKeptAwake() const { return _isKeptAwake; }

  /// Free bytes on the disk that holds the folders.
  std::int64_t FreeSpace() const;
  void PretendFreeSpace(std::optional<std::int64_t> bytes) { _pretendedFreeSpace = bytes; }

  const Insets& SafeAreaInsets() const { return _insets; }
  void SetSafeAreaInsets(const Insets& insets) { _insets = insets; }

  /// The picture quality that the player chose: 0 high, 1 middle, 2 low.
  int QualityLevel() const { return _qualityLevel; }
  void SetQualityLevel(int level) { _qualityLevel = level; }

  /// The system's own log, which stays on when the game's is switched off.
  virtual void WriteLog(const std::string& /*line*/) {}

  /// Called once a frame.
  void Update() { _store.Update(); }

 protected:
  virtual void Launch(const std::string& /*url*/) {}

 private:
  std::filesystem::path _dataFolder;
  std::filesystem::path _cacheFolder;
  Preferences _preferences;
  Preferences _identity;
  SystemBars _bars;
  LocalPush _notifications;
  PushMessaging _messaging;
  AdMeasurement _ads;
  Store _store;
  std::string _clipboard;
  std::vector<std::string> _openedURLs;
  std::optional<std::int64_t> _pretendedFreeSpace;
  Insets _insets;
  int _qualityLevel = 0;
  bool _isKeptAwake = false;
};

}  // namespace VL
