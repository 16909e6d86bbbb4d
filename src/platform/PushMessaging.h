#pragma once

#include <string>

namespace VL {

/// The push-messaging service. No service stands behind this one: it passes on what it is given.
class PushMessaging {
 public:
  class Listener {
   public:
    virtual void OnTokenReceived(const std::string& token) = 0;
    virtual void OnMessageReceived(const std::string& sender) = 0;

   protected:
    ~Listener() = default;
  };

  /// A listener withdraws with nullptr before it is destroyed.
  void SetListener(Listener* listener) { _listener = listener; }

  void DeliverToken(const std::string& token) {
    if (_listener) _listener->OnTokenReceived(token);
  }
  void DeliverMessage(const std::string& sender) {
    if (_listener) _listener->OnMessageReceived(sender);
  }

 private:
  Listener* _listener = nullptr;
};

}  // namespace VL
