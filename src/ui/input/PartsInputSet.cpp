/*
 * Lets the player pick a stamp or a stock phrase, go over to free text, or reword the phrases.
 * `Init` builds all the buttons once, and `Open` only switches what is visible for the mode. A
 * picked item goes to `_selectCB` with its kind, after which the set closes. In editing mode a tap
 * opens `_input`, the new wording comes in through `SetNewPhrase` and waits in `_htEditList`, and
 * `Save` sends the whole list. Phrases are numbered from 1 throughout, so the arrays are read at
 * `number - 1`.
 */
#include "ui/input/PartsInputSet.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/popup/PopupDialogSmall.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/input/PartsInput.h"
#include "ui/paging/PageScrollRect.h"

namespace VL {
namespace {

const RegisterComponent<PartsInputSet> REGISTRATION("PartsInputSet");

/// The server may give the numbers as numbers or as texts, and leaves the list out when it is empty.
bool IsRejected(const Json& reply, int number) {
  const auto errors = reply.find("errors");
  return errors != reply.end() && std::any_of(errors->begin(), errors->end(), [&](const Json& error) {
           return error == number || error == std::to_string(number);
         });
}

void StorePhrase(int number, const std::string& word) {
  UserDataManager& player = UserDataManager::Inst();
  // A phrase reworded before is changed in place. One reworded for the first time has no entry yet
  // and gets one, which `SavedPhrase` then prefers to the stock wording.
  if (const auto phrase = player.Find<API::user_phrase>({number})) {
    phrase->word = word;
  } else {
    player._user_phrase.push_back(std::make_shared<API::user_phrase>(number, word));
  }
}

}  // namespace

// The layout has to follow these names: the prefix `stamp` binds `stampScroll`,
// `stampScroll/content`, `stampPage` and `stampChoice`.
void PartsInputSet::ScrollSet::Bind(Binder& children, const std::string& prefix) {
  children(scroll, prefix + "Scroll")(scrollContent, prefix + "Scroll/content");
  children(oroginalPage, prefix + "Page")(oroginalBtn, prefix + "Choice");
}

// Fills the last page and starts another when that one is full: with `perPage` 4, the fifth call
// clones a page. The page template must have no children of its own, as they would count towards
// `perPage`.
Button& PartsInputSet::ScrollSet::AddButton(int perPage) const {
  // Looked up anew at each use, because the clone below changes which page is last.
  const auto lastPage = [&]() -> Node& { return scrollContent->Child(scrollContent->ChildCount() - 1); };
  // The test for no pages comes first, since `lastPage` would otherwise ask for child -1.
  if (scrollContent->ChildCount() == 0 || lastPage().ChildCount() == perPage) {
    oroginalPage->Clone(*scrollContent).SetActive(true);
  }
  Node& button = oroginalBtn->Clone(lastPage());
  button.SetActive(true);
  return *button.GetComponent<Button>();
}

Ref<PartsInputSet> PartsInputSet::Create(Node& parent) { return Instantiate<PartsInputSet>("PartsInputSet", parent); }

void PartsInputSet::Bind(Binder& children) {
  children(_phraseButton, "phraseButton")(_stampButton, "stampButton")(_inputButton, "inputButton");
  children(_editButton, "editButton")(_editOKButton, "editOKButton")(_phraseBG, "phraseBG");
  _stampScroll.Bind(children, "stamp");
  _phraseScroll.Bind(children, "phrase");

  _phraseButton->OnClick(this, [this] { Open(InputType::Phrase); });
  _stampButton->OnClick(this, [this] { Open(InputType::Stamp); });
  _editButton->OnClick(this, [this] { Open(InputType::PhraseEdit); });
  _inputButton->OnClick(this, &PartsInputSet::OpenFreeText);
  _editOKButton->OnClick(
      this, [this] { PopupDialogSmall::Ask("CONFIRM", JP::BoardPhraseSaveConfirmText, {this, &PartsInputSet::Save}); });
  children.Get<Button>("closeButton").OnClick(this, &PartsInputSet::Close);
  children.Get<Button>("leftButton").OnClick(this, [this] { TurnPage(-1); });
  children.Get<Button>("rightButton").OnClick(this, [this] { TurnPage(1); });
}

// To be called once, because both builders append to what is there. The set starts hidden, and
// `Open` shows it.
void PartsInputSet::Init(bool isEditEnable, Ref<PartsInput> input, Action<int, std::string> selectCB, Action<> openCB,
                         Action<> closeCB) {
  _isEditEnable = isEditEnable;
  _input = std::move(input);
  _selectCB = std::move(selectCB);
  _openCB = std::move(openCB);
  _closeCB = std::move(closeCB);
  BuildStamps();
  BuildPhrases();
  SetActive(false);
}

void PartsInputSet::Open(InputType inputType) {
  SetActive(true);
  _inputType = inputType;
  const bool isStamp = inputType == InputType::Stamp, isEditing = inputType == InputType::PhraseEdit;
  // Where editing is allowed, the edit button takes the place of the phrase button in phrase mode.
  const bool offersEditing = inputType == InputType::Phrase && _isEditEnable;
  _stampScroll.scroll->SetActive(isStamp);
  _phraseScroll.scroll->SetActive(!isStamp);
  _phraseBG->SetActive(isEditing);
  _phraseButton->SetActive(!isEditing && !offersEditing);
  _stampButton->SetActive(!isEditing);
  _inputButton->SetActive(!isEditing);
  _editButton->SetActive(offersEditing);
  _editOKButton->SetActive(isEditing);
  // Nothing can be saved until `SetNewPhrase` has brought in a change.
  _editOKButton->SetInteractable(false);
  // Runs at every change of mode as well, not just when the set first appears.
  _openCB();
}

void PartsInputSet::Close() {
  // The list holds unsaved wordings, including those the server turned down, so closing with any
  // left asks first.
  if (_htEditList.empty()) return CloseAtOnce();
  PopupDialogSmall::Ask("CAUTION", JP::BoardPhraseNoSaveWarningText, {this, &PartsInputSet::CloseAtOnce});
}

void PartsInputSet::SetNewPhrase(const std::string& msg) {
  // Numbers start at 1, so 0 means that no phrase has been chosen for editing.
  if (_selectIndex == 0) return;
  _editOKButton->SetInteractable(true);
  ShowPhrase(_selectIndex, msg, DefaultColor);
  // Editing the same phrase twice keeps only the later wording.
  _htEditList[_selectIndex] = msg;
}

void PartsInputSet::BuildStamps() {
  for (const auto& stamp : UserDataManager::Inst()._user_stamp) {
    Button& button = _stampScroll.AddButton(MAX_STAMP);
    button.GetNode().SetName(fmt::format("stamp{}", stamp->stamp_id));
    button.GetNode().GetComponent<Image>()->SetSprite(AssetManager::LoadSprite(AssetPaths::GetStamp(stamp->stamp_id)));
    button.OnClick(this, [this, id = stamp->stamp_id] { Pick(KIND_STAMP, std::to_string(id)); });
  }
}

void PartsInputSet::BuildPhrases() {
  for (const StructGuildPhrase* phrase : DBManager::Inst().GetGuildPhrase()) {
    Button& button = _phraseScroll.AddButton(MAX_PHRASE);
    // Must come before the `SavedPhrase` call below, which falls back on this entry.
    // `_stockPhrases` and `_arPhrase` grow together, so one number serves both.
    _stockPhrases.push_back(phrase->word);
    _arPhrase.emplace_back(button.GetNode().GetComponentInChildren<Text>(Hidden::Include));
    const int number = static_cast<int>(_arPhrase.size());
    ShowPhrase(number, SavedPhrase(number), DefaultColor);
    button.OnClick(this, [this, number] { TapPhrase(number); });
  }
}

void PartsInputSet::TapPhrase(int number) {
  // The text is taken from the label, so the player sends exactly what the button shows.
  if (_inputType == InputType::Phrase) return Pick(KIND_PHRASE, _arPhrase[number - 1]->GetText());
  // Remembered because the new wording arrives later, without a number, in `SetNewPhrase`.
  _selectIndex = number;
  _input->Open("");
}

void PartsInputSet::Pick(int kind, std::string message) {
  _selectCB(kind, std::move(message));
  // The callback may destroy the set, and `Close` uses its members.
  if (!IsDestroyed()) Close();
}

// Closing comes first, since the owner may have hidden its input along with its other controls.
void PartsInputSet::OpenFreeText() {
  Close();
  if (_input) _input->Open("");
}

void PartsInputSet::TurnPage(int step) {
  const ScrollSet& list = _inputType == InputType::Stamp ? _stampScroll : _phraseScroll;
  const int pages = list.scrollContent->ChildCount();
  // Adding `pages` keeps the remainder from going negative. With three pages, a step back from
  // page 0 gives (0 - 1 + 3) % 3 = 2, and a step on from page 2 gives 0. The test guards the
  // remainder against zero pages.
  if (pages > 0) list.scroll->SetPageIndex((list.scroll->GetPageNow() + step + pages) % pages, false);
}

void PartsInputSet::CloseAtOnce() {
  // Drops the unsaved wordings and puts the saved text and the plain colour back on their buttons,
  // so the next opening shows no trace of them.
  for (const auto& [number, text] : std::exchange(_htEditList, {}))
    ShowPhrase(number, SavedPhrase(number), DefaultColor);
  _phraseBG->SetActive(false);
  SetActive(false);
  _closeCB();
}

std::string PartsInputSet::SavedPhrase(int number) const {
  // The player's own wording goes before the stock one.
  const auto own = UserDataManager::Inst().Find<API::user_phrase>({number});
  return own ? own->word : _stockPhrases[number - 1];
}

void PartsInputSet::ShowPhrase(int number, const std::string& text, Color color) {
  _arPhrase[number - 1]->SetText(text);
  _arPhrase[number - 1]->SetColor(color);
}

void PartsInputSet::Save() {
  Json phrases = Json::object();
  // An object keyed by number as text: new wordings for phrases 2 and 5 are sent under "2" and
  // "5".
  for (const auto& [number, text] : _htEditList) phrases[std::to_string(number)] = text;
  // The store must learn of the saved phrases even if the set has gone by the time of the reply.
  const auto onReply = [sent = _htEditList, self = Ref(this)](const Json& reply) {
    Edits rejected;
    // Goes through the copy made at sending, since `_htEditList` may have changed by the time of
    // the reply.
    for (const auto& [number, text] : sent) {
      if (IsRejected(reply, number)) {
        rejected[number] = text;
      } else {
        StorePhrase(number, text);
      }
    }
    if (self) self->OnSaved(rejected);
  };
  APIManager::Inst().SendBoardEditPhraseApi(phrases.dump()).Then(Unowned(onReply));
}

void PartsInputSet::OnSaved(const Edits& rejected) {
  // Painting every edit plain first clears the mark of an earlier refusal from a phrase that has
  // now been accepted.
  for (const auto& [number, text] : _htEditList) ShowPhrase(number, text, DefaultColor);
  // Only refused phrases stay in the list. If 2 and 5 were sent and 5 was refused, 5 is marked,
  // the next `Save` sends it again, and `Close` still warns about it.
  _htEditList = rejected;
  for (const auto& [number, text] : rejected) ShowPhrase(number, text, ColorUtils::DebuffColor);
  // With a refusal the set stays in editing mode, so that the player can reword the marked
  // phrases.
  if (rejected.empty()) Open(InputType::Phrase);
}

}  // namespace VL
