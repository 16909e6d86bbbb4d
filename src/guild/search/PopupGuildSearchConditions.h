#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "guild/GuildTopUtils.h"

namespace VL {

class EffectButton;
class Image;
class PartsInput;
class Text;

/// What the two searches of the guild pages share: a name to search by, or else the arena times and a row of single
/// choices. Choosing a condition empties the name, and typing a name clears the conditions; the list on display comes
/// from the search without conditions until OK is first pressed, so that its further pages come from that search too.
class PopupGuildSearchConditions : public PopupBaseSpread {
 public:
  static constexpr int MAX_NAME_LENGTH = 15;

  /// Draws the groups with the chosen conditions, or with none for a search by name.
  void SetSelectButton(bool isActive);

  /// The list on display is the first page of the search without conditions again, as its owner was opened with. The
  /// conditions chosen stay for the next OK.
  void RestartUnconditioned() {
    _page = 1;
    _isUnconditioned = true;
  }

  /// The server page of the search on display.
  int _page = 1;

 protected:
  using Type = GuildTopUtils::GuildInfoType;

  /// One group of which exactly one button is chosen, and the field that keeps its choice.
  struct SingleRow {
    GuildTopUtils::SelectButtonGroup* group;
    Type type;
    int* field;
  };

  /// Binds the name field `nameID` and the parts that both searches have.
  void BindConditions(Binder& children, const std::string& nameID);
  /// Opens the window with no name and the first arena time chosen; the single choices are set by the caller first.
  /// OK starts a search with conditions through `search`.
  void InitConditions(const std::string& title, Action<> search);
  /// The arena times chosen, by place, into the request's entry fields.
  template <class Entries>
  void FillEntries(Entries& entries) const {
    for (size_t index = 0; index < entries.size() && index < _selectEntryTime.size(); ++index) {
      if (_selectEntryTime[index] >= 1) entries[index] = _selectEntryTime[index];
    }
  }
  std::string SearchedName() const;

  /// The single choices, in the order the window shows them.
  virtual std::vector<SingleRow> SingleRows() = 0;
  bool _isNameSearch = false;
  bool _isUnconditioned = true;

 private:
  void NameEntered(const std::string& text);
  void BackToConditions();
  void SetSearchAreaColor(bool hasName);

  Ref<Image> _searchTextArea;
  Ref<EffectButton> _inputButton;
  Ref<Text> _name;
  GuildTopUtils::SelectButtonGroup _entryTime;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  Ref<PartsInput> _partsInput;
  std::vector<int> _selectEntryTime;
};

}  // namespace VL
