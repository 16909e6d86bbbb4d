/*
 * Shows an article whose tags open balloons, and a chat input with its picker. The article needs
 * no server and appears at once, while the chat waits for a chain: the load reply fills the player
 * data, then the phrase and stamp tables load, then SetUpChat joins the input to the picker.
 * Callbacks from both halves write to the same status text.
 */
#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/input/PartsInput.h"
#include "ui/input/PartsInputSet.h"
#include "ui/text/PartsBalloonTips.h"
#include "ui/text/TagTranslation.h"

namespace VL {
namespace {

// The adjacent literals form one string, so SetTagText receives the whole article in a single
// call.
constexpr char ARTICLE[] =
    "<color=orange_red>掲示板</color>では<keyword=7>定型文</keyword>やスタンプで<kana=なかま>仲間</kana>と話せます。"
    "くわしくは<jump_t=UIHelp>ヘルプ</jump_t>へ。";

/// A text with tips, over a chat's message picker. The status line tells what they last reported.
class ChatScene : public Component {
 public:
  void Bind(Binder& children) override {
    children(_article, "article")(_status, "status")(_talk, "talk")(_input, "input")(_picker, "picker");
    _talk->OnClick(this, [this] { _picker->Open(PartsInputSet::InputType::Phrase); });
  }

  void Start() override {
    ShowArticle();
    APIManager::Inst().SendLoadApi("ja-JP", "JP").Then(this, [this](const Json& reply) {
      UserDataManager::Inst().Initialize(reply);
      // Asked for inside the reply's handler, so that SetUpChat runs with both the player and the
      // tables in place.
      DBManager::Inst().Load({DBNames::m_guild_phrase, DBNames::m_stamp}, {this, &ChatScene::SetUpChat});
    });
  }

 private:
  void ShowArticle() {
    TagTranslation markup;
    markup.SetTagText(ARTICLE);
    // One text went in, so entry 0 is the article here and entry 0 of the tips belongs to it. The
    // text is set before the balloons are made, as SetTips is handed the article itself.
    _article->SetText(markup.GetText(true)[0]);
    // Kept in a local so that the list the loop walks through lives until the loop ends.
    auto tips = markup.GetTips();
    for (const TipsInfo& tip : tips[0]) {
      PartsBalloonTips::Create(GetNode())->SetTips(*_article, tip,
                                                   {this, [this](int id) { Say(fmt::format("keyword {}", id)); }},
                                                   {this, [this](std::string screen) { Say("jump " + screen); }});
    }
  }

  void SetUpChat() {
    UserDataManager::Inst().InitStamp();
    _input->Init(PartsInput::ContentType::Autocorrected, 36, true, {this, &ChatScene::OnTyped});
    // The picker is given the input it works with, which is why the input is set up first. The
    // last two callbacks take the talk button away and bring it back.
    _picker->Init(true, _input, {this, [this](int kind, std::string text) { Say(fmt::format("{} {}", kind, text)); }},
                  {this, [this] { _talk->SetActive(false); }}, {this, [this] { _talk->SetActive(true); }});
    // The button's handler opens the picker, so it is made active after the picker's Init.
    _talk->SetActive(true);
  }

  void OnTyped(const std::string& text) {
    // The one input serves two purposes. While the picker is editing a phrase, the typed text
    // becomes that phrase and nothing is reported; in the other modes it counts as a typed
    // message.
    if (_picker->GetInputType() == PartsInputSet::InputType::PhraseEdit) return _picker->SetNewPhrase(text);
    Say("typed " + text);
  }

  void Say(std::string_view text) { _status->SetText(text); }

  Ref<Text> _article;
  Ref<Text> _status;
  Ref<Button> _talk;
  Ref<PartsInput> _input;
  Ref<PartsInputSet> _picker;
};

const RegisterComponent<ChatScene> REGISTRATION("ChatScene");

}  // namespace
}  // namespace VL
