#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/socket/SocketIOClient.h"

namespace VL {

class LoadBalancerClient;
struct LoadBalancerEvent;

/// The arena screen's connection to the arena server: the channel lookup, a Socket.IO session, a table of handlers by
/// event name, and the events that the player sends. At most one received event and one error are handed on a frame.
class GuildBattleNetwork : public Component {
 public:
  using Message = SocketIOClient::Message;
  using Handler = Action<GuildBattleNetwork&, const Message&>;

  static constexpr bool CLONEABLE = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override { Dispose(); }

  /// A name may be added once; false, and no change, for a second time.
  bool AddEvent(const std::string& eventName, Handler func);
  /// Leaves only "connect", so that entering the screen again adds no name twice.
  void ClearEvents();

  void ConnectLoadBalancer();
  /// After the player asked for it: joins the battle again once connected.
  void ReConnectLoadBalancer();
  /// Also ends reconnecting by itself, for the rest of this connection's life.
  void Disconnect();
  virtual void Dispose();

  bool IsConnectedToSocketIO() const { return _socketIO && _socketIO->IsConnected(); }
  int ConnectionTimeout() const { return _socketIO ? _socketIO->ConnectionTimeout() : -1; }
  /// Runs while the screen waits for the connection or for the battle's state; after `GVGTimeOut` seconds without
  /// either the player is asked to connect again.
  void StartTimer();
  void StopTimer() { _isConnecting = false; }

  /// Sends an event whose arguments are the map, as one text of JSON. Without a connection it fails at once.
  void SendEmit(const std::string& eventName, const Json& json);
  void SendBattleJoin();
  void SendSkillExe(int characterID, int skillID);
  void SendGuardianChange(int guardianID);
  void SendPartyChange(int party_no);
  void SendRoleChange(int user_id_1, int user_id_2);
  void SendRoleChangeRequest();
  void SendLogGet(int fromIndex, int toIndex);
  void SendChatGet(int fromIndex, int toIndex);
  void SendChatPost(int type, const std::string& message);
  void SendDynamisOn();
  void SendDynamisOff();
  void SendBattleFieldGet();
  /// The parameters that every event carries first: the device, as the API's headers name it.
  static Json CreateParam();

  Event<GuildBattleNetwork&, const Message&> onSocketIOEvent;
  Event<GuildBattleNetwork&, const std::string&> onSocketIOFailed;
  Event<GuildBattleNetwork&> onSocketIOClosed;

  const float GVGTimeOut = 20.0f;
  bool forceKeepConnection = false;
  bool retryConnection = false;

 private:
  void OnLoadBalancerConnect(LoadBalancerClient& sender, const LoadBalancerEvent& e);
  void OnSocketMessageReceived(const Message& e);
  void OnSocketError(const std::string& e);
  void OnSocketConnectionClosed();
  void OnSocketIOEvent(GuildBattleNetwork& sender, const Message& e);
  void OnSocketIOFailed(GuildBattleNetwork& sender, const std::string& e);
  void OnSocketIOClosed(GuildBattleNetwork& sender);
  void EventConnect(GuildBattleNetwork& sender, const Message& e);
  void OnConnectionFailed(int res_status, const std::string& err_msg);
  void OnConnectionTimedOut();
  void CreateErrorDialog(const std::string& err_msg);
  void ReleaseSocket();
  void EmptyQueues();
  /// The connection is open and its welcome has been through `EventConnect`.
  bool IsWelcomeHandled();

  Ref<LoadBalancerClient> _loadBalancer;
  std::shared_ptr<SocketIOClient> _socketIO;
  std::mutex _messageLock;
  std::deque<Message> _messageQueue;
  std::mutex _errorLock;
  std::deque<std::string> _errorQueue;
  bool _isClosedPending = false;
  std::string _debug_function_name;
  bool _isConnecting = false;
  bool _isLookingUp = false;
  bool _isJoinPending = false;
  float _connectTime = 0;
  OrderedMap<std::string, Handler> _socketEvent;
};

}  // namespace VL
