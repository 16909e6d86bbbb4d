/*
 * Checks the text input: what it strips from typed text, when it reports the result and what a
 * cancelled edit leaves behind. Open sets the input up with a limit of five characters, opens it
 * and steps a frame, and the finished texts gather in one list.
 */
#include "ui/input/PartsInput.h"

#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

using testing::ElementsAre;

class PartsInputs : public EngineFixture {
 protected:
  PartsInputs() {
    UseResources();
    input = PartsInput::Create(scene);
  }

  void Open(bool isNewLine, std::string_view text = "", PartsInput::ContentType type = {}) {
    input->Init(type, 5, isNewLine, Unowned([this](std::string done) { completed.push_back(done); }));
    input->Open(text);
    Step();
  }

  Ref<PartsInput> input;
  Keyboard& keyboard = Keyboard::Inst();
  std::vector<std::string> completed;
};

TEST_F(PartsInputs, CleanWhatIsTypedAndReportItOnce) {
  Open(false, "あ");
  keyboard.Type("😀い");
  keyboard.Press(Key::Enter);
  Open(false);
  // The emoji and the line break are dropped before the limit counts, so 12345 remains. No key
  // completes this edit; opening the next one does.
  keyboard.Type("1😀2\n34567");
  Open(true);
  keyboard.Type("a");
  // With new lines allowed Enter adds one to the text, and only Submit completes.
  keyboard.Press(Key::Enter);
  keyboard.Type("b");
  keyboard.Press(Key::Submit);
  Open(false, "", PartsInput::ContentType::Alphanumeric);
  keyboard.Type("aあ-1");
  keyboard.Press(Key::Enter);
  Open(false);
  // Completing with nothing typed reports nothing, hence four entries for five edits.
  keyboard.Press(Key::Enter);
  EXPECT_THAT(completed, ElementsAre("あい", "12345", "a\nb", "a1"));
  EXPECT_EQ(keyboard.Focused(), nullptr);
}

TEST_F(PartsInputs, ACancelledEditComesBackUntilOneIsCompleted) {
  Open(false);
  keyboard.Type("途中");
  keyboard.Press(Key::Escape);
  EXPECT_TRUE(completed.empty());
  // This opens with an empty text, yet the cancelled one is there again and Enter reports it.
  // Completing it forgets it, so the third opening is empty.
  Open(false);
  keyboard.Press(Key::Enter);
  Open(false);
  EXPECT_EQ(keyboard.Focused()->GetText(), "");
  EXPECT_THAT(completed, ElementsAre("途中"));
}

TEST_F(PartsInputs, TakeTheirBarWithThem) {
  Open(false, "あ");
  const Ref<InputField> field = keyboard.Focused();
  // The field is gone one frame after its input, and the unfinished text is not reported.
  input->GetNode().DestroyNow();
  Step();
  EXPECT_FALSE(field);
  EXPECT_TRUE(completed.empty());
}

}  // namespace
}  // namespace VL
