#include "guild/search/PopupGuildTopGuildSearch.h"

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

const RegisterComponent<PopupGuildTopGuildSearch> REGISTRATION("PopupGuildTopGuildSearch");

using Type = GuildTopUtils::GuildInfoType;

/// The field is grey while there is no name to search by.
constexpr Color NO_NAME = Color::Bytes(200, 200, 200);

std::vector<int> Chosen(bool isActive, int value) { return isActive ? std::vector<int>{value} : std::vector<int>{}; }

}  // namespace

void PopupGuildTopGuildSearch::Bind(Binder& children) {
  children(_searchTextArea, "searchTextArea")(_inputButton, "inputButton")(_guildName, "guildName");
  _entryTime.Bind(children.Get("entryTimeGroup"), *this);
  _style.Bind(children.Get("styleGroup"), *this);
  _experience.Bind(children.Get("experienceGroup"), *this);
  _role.Bind(children.Get("roleGroup"), *this);
  _autoJoin.Bind(children.Get("autoJoinGroup"), *this);
  children(_okButton, "okButton")(_cancelButton, "cancelButton");
}

void PopupGuildTopGuildSearch::Init(Action<const API::EventSearchGuild&> searchAction) {
  PopupBaseSpread::Init("GUILD SEARCH", WINDOW_TYPE::LARGE);
  if (!_partsInput) {
    _partsInput = PartsInput::Create(*_guildName->GetNode().Parent());
    _partsInput->Init(PartsInput::ContentType::Autocorrected, MAX_NAME_LENGTH, false,
                      {this, &PopupGuildTopGuildSearch::NameEntered});
  }
  _inputButton->SetOnClick(this, [this] { _partsInput->Open(_guildName->GetText()); });
  _guildName->SetText("");
  SetSearchAreaColor(false);
  _selectExperience = 1;
  _selectStyle = _selectRole = _selectAutoJoin = 0;
  _page = 1;
  _selectEntryTime.assign(GuildConditionGroups::EntryIDs().size(), 0);
  if (!_selectEntryTime.empty()) _selectEntryTime[0] = GuildConditionGroups::EntryIDs().front();
  SetSelectButton(true);
  _isUnconditioned = true;
  _okButton->SetOnClick(this, [this, searchAction] {
    _isUnconditioned = false;
    _page = 1;
    CallApi(searchAction);
  });
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
}

void PopupGuildTopGuildSearch::SetSearchAreaColor(bool hasName) {
  _searchTextArea->SetColor(hasName ? Color::WHITE : NO_NAME);
}

void PopupGuildTopGuildSearch::NameEntered(const std::string& text) {
  _guildName->SetText(text);
  std::string name = text;
  std::erase(name, '\n');
  SetSearchAreaColor(!name.empty());
  SetSelectButton(name.empty());
}

void PopupGuildTopGuildSearch::BackToConditions() {
  SetSearchAreaColor(false);
  SetSelectButton(true);
}

void PopupGuildTopGuildSearch::SetSelectButton(bool isActive) {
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
  single(_style, Type::MOOD, _selectStyle);
  single(_experience, Type::EXPERIENCE, _selectExperience);
  single(_role, Type::ROLE, _selectRole);
  single(_autoJoin, Type::AUTO_JOIN, _selectAutoJoin);
}

void PopupGuildTopGuildSearch::CallApi(Action<const API::EventSearchGuild&> searchAction, Action<> failedAction) {
  API::GuildSearch search{.page = _page};
  if (!_isUnconditioned) {
    search.mood = _selectStyle;
    search.experience = _selectExperience;
    search.role = _selectRole;
    search.auto_join = _selectAutoJoin;
    if (_isNameSearch) search.guild_name = _guildName->GetText();
    for (size_t index = 0; index < search.entries.size() && index < _selectEntryTime.size(); ++index) {
      if (_selectEntryTime[index] >= 1) search.entries[index] = _selectEntryTime[index];
    }
  }
  const auto close = [this] {
    if (IsOpen()) CallClosePopup();
  };
  APIManager::Inst()
      .SendUserRecruitSearchGuildApi(search)
      .Then(this,
            [close, searchAction](const Json& reply) {
              searchAction(API::EventSearchGuild(reply));
              close();
            })
      .OnCode(this,
              [close, failedAction] {
                LogWarning("PopupGuildTopGuildSearch", "メンバー情報がありません");
                failedAction();
                close();
              })
      .OnFailure(this,
                 [failedAction](const std::string& failure) {
                   LogError("PopupGuildTopGuildSearch", failure);
                   failedAction();
                 })
      .OnDropped(this, [failedAction] { failedAction(); });
}

void PopupGuildTopGuildSearch::CallNextPage(Action<const API::EventSearchGuild&> searchAction, Action<> failedAction) {
  ++_page;
  CallApi(std::move(searchAction), std::move(failedAction));
}

}  // namespace VL
