#pragma once

#include <string>
#include <vector>

#include "app/PartsBase.h"
#include "base/OrderedMap.h"

namespace VL {

class Button;
class PageScrollRect;
class PartsInput;
class Text;

/// The message picker under a chat: stock phrases, stamps, or on to free text. Where editing is enabled, the player can
/// also rewrite the phrases and save them. It needs `m_guild_phrase` to be loaded.
class PartsInputSet : public PartsBase {
 public:
  enum class InputType { Phrase, Stamp, PhraseEdit };

  static constexpr int MAX_STAMP = 10;
  static constexpr int MAX_PHRASE = 6;
  /// What a pick reports: the first with the phrase's text, the second with the stamp's id in decimal.
  static constexpr int KIND_PHRASE = 1;
  static constexpr int KIND_STAMP = 2;
  static constexpr Color DefaultColor{0.125f, 0.125f, 0.125f, 1};

  static Ref<PartsInputSet> Create(Node& parent);

  /// Builds the lists and hides the set; once. `input` is the owner's, and must not be inside the set.
  void Init(bool isEditEnable, Ref<PartsInput> input, Action<int, std::string> selectCB, Action<> openCB,
            Action<> closeCB);
  void Open(InputType inputType);
  /// Asks first if that would discard edits.
  void Close();
  /// For the owner to call with what its input completed while the mode is `PhraseEdit`.
  void SetNewPhrase(const std::string& msg);

  InputType GetInputType() const { return _inputType; }

  void Bind(Binder& children) override;

 private:
  /// By phrase number, from 1.
  using Edits = OrderedMap<int, std::string>;

  struct ScrollSet {
    void Bind(Binder& children, const std::string& prefix);
    /// Starts a new page when the last one has `perPage` buttons.
    Button& AddButton(int perPage) const;

    Ref<PageScrollRect> scroll;
    Ref<Node> scrollContent;
    Ref<Node> oroginalPage;
    Ref<Node> oroginalBtn;
  };

  void BuildStamps();
  void BuildPhrases();
  void TapPhrase(int number);
  void Pick(int kind, std::string message);
  void OpenFreeText();
  void TurnPage(int step);
  void CloseAtOnce();

  std::string SavedPhrase(int number) const;
  void ShowPhrase(int number, const std::string& text, Color color);
  void Save();
  void OnSaved(const Edits& rejected);

  Ref<Button> _phraseButton;
  Ref<Button> _stampButton;
  Ref<Button> _inputButton;
  Ref<Button> _editButton;
  Ref<Button> _editOKButton;
  Ref<Node> _phraseBG;
  ScrollSet _stampScroll;
  ScrollSet _phraseScroll;

  Ref<PartsInput> _input;
  Action<int, std::string> _selectCB;
  Action<> _openCB;
  Action<> _closeCB;
  bool _isEditEnable = false;

  InputType _inputType = InputType::Phrase;
  int _selectIndex = 0;
  Edits _htEditList;
  std::vector<Ref<Text>> _arPhrase;
  std::vector<std::string> _stockPhrases;
};

}  // namespace VL
