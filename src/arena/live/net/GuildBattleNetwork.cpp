#include "arena/live/net/GuildBattleNetwork.h"

#include <algorithm>

#include "app/PopupLoading.h"
#include "app/popup/PopupDialogSmall.h"
#include "app/screen/MVPManager.h"
#include "arena/live/net/LoadBalancerClient.h"
#include "assets/OSInfo.h"
#include "base/Constants.h"
#include "base/DataSerializer.h"
#include "base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

namespace VL {
namespace {

constexpr char LOOKUP_PATH[] = "/common_api/get_gvg_channel";
constexpr char JOIN_ANSWER[] = "battle_join_result";
constexpr int WEBSOCKET_VERSION = 13;
constexpr int DEVICE_TYPE = 2;

void SetLoading(bool isManual) { PopupLoading::Inst().SetIsManual(isManual); }

}  // namespace

void GuildBattleNetwork::Awake() {
  forceKeepConnection = true;
  retryConnection = true;
  _loadBalancer = GetNode().AddComponent<LoadBalancerClient>();
  _loadBalancer->onLoadBalancerConnect.Add(this, &GuildBattleNetwork::OnLoadBalancerConnect);
  onSocketIOEvent.Add(this, &GuildBattleNetwork::OnSocketIOEvent);
  onSocketIOFailed.Add(this, &GuildBattleNetwork::OnSocketIOFailed);
  onSocketIOClosed.Add(this, &GuildBattleNetwork::OnSocketIOClosed);
}

bool GuildBattleNetwork::AddEvent(const std::string& eventName, Handler func) {
  if (_socketEvent.contains(eventName)) {
    LogError("an arena event may have one handler: " + eventName);
    return false;
  }
  _socketEvent[eventName] = std::move(func);
  return true;
}

void GuildBattleNetwork::ClearEvents() {
  _socketEvent.clear();
  AddEvent("connect", {this, &GuildBattleNetwork::EventConnect});
}

void GuildBattleNetwork::ConnectLoadBalancer() {
  SetLoading(true);
  StartTimer();
  _debug_function_name = Constants::ServerURL() + LOOKUP_PATH;
  _isLookingUp = true;
  _loadBalancer->Connect(_debug_function_name);
}

void GuildBattleNetwork::ReConnectLoadBalancer() {
  retryConnection = true;
  Disconnect();
  ConnectLoadBalancer();
}

void GuildBattleNetwork::Disconnect() {
  forceKeepConnection = false;
  if (!_socketIO) return;
  const auto socket = _socketIO;
  ReleaseSocket();
  socket->Close();
}

void GuildBattleNetwork::Dispose() {
  Log("Dispose");
  if (_loadBalancer) _loadBalancer->onLoadBalancerConnect.Remove(this);
  Disconnect();
}

void GuildBattleNetwork::StartTimer() {
  _isConnecting = true;
  _connectTime = 0;
}

void GuildBattleNetwork::ReleaseSocket() {
  if (!_socketIO) return;
  _socketIO->onOpened = {};
  _socketIO->onMessage = {};
  _socketIO->onClosed = {};
  _socketIO->onError = {};
  _socketIO.reset();
}

void GuildBattleNetwork::EmptyQueues() {
  {
    const std::scoped_lock lock(_messageLock);
    _messageQueue.clear();
  }
  const std::scoped_lock lock(_errorLock);
  _errorQueue.clear();
  _isClosedPending = false;
}

void GuildBattleNetwork::OnLoadBalancerConnect(LoadBalancerClient&, const LoadBalancerEvent& e) {
  _isLookingUp = false;
  if (e.res_status != 0) {
    StopTimer();
    return OnConnectionFailed(e.res_status, e.err_msg.value_or(""));
  }
  if (!e.url) {
    StopTimer();
    return OnConnectionFailed(0, "");
  }
  StartTimer();
  _debug_function_name = *e.url;
  EmptyQueues();
  if (_socketIO) return;
  _socketIO = SocketIOClient::Create(*e.url, WEBSOCKET_VERSION);
  _socketIO->onOpened = [] {};
  _socketIO->onMessage = {this, &GuildBattleNetwork::OnSocketMessageReceived};
  _socketIO->onClosed = {this, &GuildBattleNetwork::OnSocketConnectionClosed};
  _socketIO->onError = {this, &GuildBattleNetwork::OnSocketError};
  _socketIO->Connect();
}

// The client may raise these from a thread of its own, so they only queue.
void GuildBattleNetwork::OnSocketMessageReceived(const Message& e) {
  Log("OnSocketMessageReceived : " + e.text);
  const std::scoped_lock lock(_messageLock);
  _messageQueue.push_back(e);
}

void GuildBattleNetwork::OnSocketError(const std::string& e) {
  LogError("OnSocketError : " + e);
  const std::scoped_lock lock(_errorLock);
  _errorQueue.push_back(e);
}

void GuildBattleNetwork::OnSocketConnectionClosed() {
  LogError("OnSocketConnectionClosed");
  const std::scoped_lock lock(_errorLock);
  _isClosedPending = true;
}

void GuildBattleNetwork::Update() {
  // A handler may end the connection or open dialogs, so each notice is taken out before it is handled.
  std::optional<std::string> error;
  bool isClosed = false;
  {
    const std::scoped_lock lock(_errorLock);
    if (!_errorQueue.empty()) {
      error = std::move(_errorQueue.front());
      _errorQueue.pop_front();
    }
    isClosed = std::exchange(_isClosedPending, false);
  }
  if (error) onSocketIOFailed(*this, *error);
  if (isClosed) onSocketIOClosed(*this);

  std::optional<Message> message;
  {
    const std::scoped_lock lock(_messageLock);
    if (!_messageQueue.empty()) {
      message = std::move(_messageQueue.front());
      _messageQueue.pop_front();
    }
  }
  if (message) onSocketIOEvent(*this, *message);

  if (_isConnecting) {
    _connectTime += Engine::Inst().DeltaTime();
    if (_connectTime > GVGTimeOut) OnConnectionTimedOut();
  }
}

void GuildBattleNetwork::OnConnectionTimedOut() {
  // An answer that never comes would leave the player behind the loading cover for good; they are asked instead.
  _isConnecting = false;
  // The lookup keeps a time of its own, and reports it.
  if (_isLookingUp) return;
  LogError("OnConnectionTimedOut");
  Disconnect();
  OnConnectionFailed(0, "");
}

void GuildBattleNetwork::OnSocketIOEvent(GuildBattleNetwork&, const Message& e) {
  Log("OnSocketIOEvent: " + e.name + " / " + e.text);
  // The join's answer is what its timer waited for.
  if (e.name == JOIN_ANSWER) {
    StopTimer();
    _isJoinPending = false;
  }
  if (const Handler* handler = _socketEvent.Find(e.name)) (*handler)(*this, e);
}

void GuildBattleNetwork::OnSocketIOFailed(GuildBattleNetwork&, const std::string&) {
  LogError("OnSocketIOFailed");
  Disconnect();
  OnConnectionFailed(0, "");
}

void GuildBattleNetwork::OnSocketIOClosed(GuildBattleNetwork&) {
  LogError("OnSocketIOClosed");
  // The closed connection is let go either way: kept, it would swallow every later action without a word, where
  // without one the next action asks the player to connect again.
  ReleaseSocket();
  if (!forceKeepConnection) return;
  ConnectLoadBalancer();
}

void GuildBattleNetwork::EventConnect(GuildBattleNetwork&, const Message&) {
  SetLoading(false);
  StopTimer();
  // A join whose answer went down with the old connection is sent again. Otherwise the connection made again by
  // itself asks for the battle field, for what passed while it was down is lost with it.
  if (std::exchange(retryConnection, false) || _isJoinPending) return SendBattleJoin();
  SendBattleFieldGet();
}

void GuildBattleNetwork::OnConnectionFailed(int res_status, const std::string& err_msg) {
  LogError("OnConnectionFailed");
  SetLoading(false);
  StopTimer();
  if (res_status != 0) return CreateErrorDialog(err_msg);
  PopupDialogSmall::Ask("ERROR", "通信に失敗しました。\n\t再接続しますか？",
                        {this, &GuildBattleNetwork::ReConnectLoadBalancer},
                        [] { MVPManager::Inst().ChangeView(EUINames::UIMypage); });
}

void GuildBattleNetwork::CreateErrorDialog(const std::string& err_msg) {
  PopupDialogSmall::Tell("ERROR", err_msg, [] { MVPManager::Inst().ChangeView(EUINames::UIMypage); });
}

Json GuildBattleNetwork::CreateParam() {
  Json param = Json::object();
  param["uuid"] = OSInfo::Inst().GetUuid();
  param["encrypted"] = OSInfo::Inst().GetEncryptedUuid();
  param["is_debug"] = 0;
  param["device_type"] = DEVICE_TYPE;
  return param;
}

void GuildBattleNetwork::SendEmit(const std::string& eventName, const Json& json) {
  _debug_function_name = eventName;
  if (!_socketIO) return onSocketIOFailed(*this, "Socket disconnected");
  Log("Send : " + eventName);
  _socketIO->Emit(eventName, DataSerializer::Serialize(json));
}

namespace {

Json With(std::initializer_list<std::pair<const char*, Json>> keys) {
  Json param = GuildBattleNetwork::CreateParam();
  for (const auto& [key, value] : keys) param[key] = value;
  return param;
}

}  // namespace

void GuildBattleNetwork::SendBattleJoin() {
  // Cleared when the battle's state arrives.
  SetLoading(true);
  StartTimer();
  _isJoinPending = true;
  // Until the server's welcome has been handled, the join waits for it: the welcome sends a pending join, so sent now
  // as well it would go out twice on the same connection.
  if (_socketIO && !IsWelcomeHandled()) return;
  SendEmit("battle_join", CreateParam());
}

bool GuildBattleNetwork::IsWelcomeHandled() {
  if (!_socketIO->IsConnected()) return false;
  const std::scoped_lock lock(_messageLock);
  return std::ranges::none_of(_messageQueue, [](const Message& e) { return e.name == "connect"; });
}

void GuildBattleNetwork::SendSkillExe(int characterID, int skillID) {
  SendEmit("skill_exe", With({{"character_id", characterID}, {"skill_id", skillID}}));
}

void GuildBattleNetwork::SendGuardianChange(int guardianID) {
  SendEmit("guardian_change", With({{"guardian_id", guardianID}}));
}

void GuildBattleNetwork::SendPartyChange(int party_no) { SendEmit("party_change", With({{"party_no", party_no}})); }

void GuildBattleNetwork::SendRoleChange(int user_id_1, int user_id_2) {
  SendEmit("role_change", With({{"user_id_1", user_id_1}, {"user_id_2", user_id_2}}));
}

void GuildBattleNetwork::SendRoleChangeRequest() { SendEmit("role_change_request", CreateParam()); }

void GuildBattleNetwork::SendLogGet(int fromIndex, int toIndex) {
  SendEmit("log_get", With({{"from", fromIndex}, {"to", toIndex}}));
}

void GuildBattleNetwork::SendChatGet(int fromIndex, int toIndex) {
  SendEmit("chat_get", With({{"from", fromIndex}, {"to", toIndex}}));
}

void GuildBattleNetwork::SendChatPost(int type, const std::string& message) {
  SendEmit("chat_post", With({{"type", std::to_string(type)}, {"message", message}}));
}

void GuildBattleNetwork::SendDynamisOn() { SendEmit("dynamis_on", CreateParam()); }

void GuildBattleNetwork::SendDynamisOff() { SendEmit("dynamis_off", CreateParam()); }

void GuildBattleNetwork::SendBattleFieldGet() { SendEmit("battle_field_get", CreateParam()); }

}  // namespace VL
