#include "guild/invite/PopupGuildTopUserSearch.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/search/GuildConditionGroups.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"
#include "ui/input/PartsInput.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopUserSearch> REGISTRATION("PopupGuildTopUserSearch");

using Type = GuildTopUtils::GuildInfoType;

/// The field is grey while there is no name to search by.
constexpr Color NO_NAME = Color::Bytes(200, 200, 200);

std::vector<int> Chosen(bool isActive, int value) { return isActive ? std::vector<int>{value} : std::vector<int>{}; }

}  // namespace

void PopupGuildTopUserSearch::Bind(Binder& children) {
  children(_searchTextArea, "searchTextArea")(_inputButton, "inputButton")(_userName, "userName");
  _entryTime.Bind(children.Get("entryTimeGroup"), *this);
  _loginType.Bind(children.Get("loginTypeGroup"), *this);
  _style.Bind(children.Get("styleGroup"), *this);
  _role.Bind(children.Get("roleGroup"), *this);
  children(_okButton, "okButton")(_cancelButton, "cancelButton");
}

void PopupGuildTopUserSearch::Init(Action<const API::EventSearchUser&> searchAction) {
  PopupBaseSpread::Init("USER SEARCH", WINDOW_TYPE::LARGE);
  if (!_partsInput) {
    _partsInput = PartsInput::Create(*_userName->GetNode().Parent());
    _partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_NAME_LENGTH, false,
                      {this, &PopupGuildTopUserSearch::NameEntered});
  }
  _inputButton->SetOnClick(this, [this] { _partsInput->Open(_userName->GetText()); });
  _userName->SetText("");
  SetSearchAreaColor(false);
  _selectActiveType = _selectStyle = _selectRole = 0;
  _page = 1;
  const std::vector<int> ids = GuildConditionGroups::EntryIDs();
  _selectEntryTime.assign(ids.size(), 0);
  if (!ids.empty()) _selectEntryTime[0] = ids.front();
  SetSelectButton(true);
  _isUnconditioned = true;
  _okButton->SetOnClick(this, [this, searchAction] {
    _isUnconditioned = false;
    _page = 1;
    CallApi(searchAction);
  });
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
}

void PopupGuildTopUserSearch::SetSearchAreaColor(bool hasName) {
  _searchTextArea->SetColor(hasName ? Color::WHITE : NO_NAME);
}

void PopupGuildTopUserSearch::NameEntered(const std::string& text) {
  _userName->SetText(text);
  std::string name = text;
  std::erase(name, '\n');
  SetSearchAreaColor(!name.empty());
  SetSelectButton(name.empty());
}

void PopupGuildTopUserSearch::BackToConditions() {
  SetSearchAreaColor(false);
  SetSelectButton(true);
}

void PopupGuildTopUserSearch::SetSelectButton(bool isActive) {
  _isNameSearch = !isActive;
  std::vector<int> chosenTimes;
  if (isActive) std::ranges::copy_if(_selectEntryTime, std::back_inserter(chosenTimes), [](int id) { return id != 0; });
  GuildConditionGroups::InitEntryTimes(_entryTime, chosenTimes, {this, [this](bool isSelect, int index, int id) {
                                                                   _selectEntryTime.at(index) = isSelect ? id : 0;
                                                                   BackToConditions();
                                                                 }});
  const auto single = [this, isActive](GuildTopUtils::SelectButtonGroup& group, Type type, int& field) {
    GuildConditionGroups::InitSingle(group, type, Chosen(isActive, field), {this, [this, &field](bool, int, int id) {
                                                                              field = id;
                                                                              BackToConditions();
                                                                            }});
  };
  single(_loginType, Type::LOGIN_TYPE, _selectActiveType);
  single(_style, Type::MOOD, _selectStyle);
  single(_role, Type::ROLE, _selectRole);
}

void PopupGuildTopUserSearch::CallApi(Action<const API::EventSearchUser&> searchAction, Action<> failedAction) {
  API::UserSearch search{.page = _page};
  if (!_isUnconditioned) {
    search.activity = _selectActiveType;
    search.style = _selectStyle;
    search.role = _selectRole;
    if (_isNameSearch) search.user_name = _userName->GetText();
    for (size_t index = 0; index < search.entries.size() && index < _selectEntryTime.size(); ++index) {
      if (_selectEntryTime[index] >= 1) search.entries[index] = _selectEntryTime[index];
    }
  }
  const auto answer = [searchAction](const API::EventSearchUser& found) {
    if (!searchAction) {
      LogError("PopupGuildTopUserSearch", "メンバー情報がありません");
      return;
    }
    searchAction(found);
  };
  APIManager::Inst()
      .SendGuildRecruitSearchApi(search)
      .Then(this, [answer](const Json& reply) { answer(API::EventSearchUser(reply)); })
      // A reply without a map is a search that found nobody.
      .OnCode(this, [answer] { answer(API::EventSearchUser()); })
      .OnFailure(this,
                 [failedAction](const std::string& failure) {
                   LogError("PopupGuildTopUserSearch", failure);
                   failedAction();
                 })
      .OnDropped(this, [failedAction] { failedAction(); });
}

}  // namespace VL
