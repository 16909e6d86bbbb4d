/*
 * Taps input fields into focus, sends them keys and compositions through the shared Keyboard, and
 * checks the stored text, the label and the events that end an edit. The stored text and the label
 * are checked apart because they may differ, as with passwords and unsettled compositions.
 */
#include "engine/text/InputField.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

using testing::ElementsAre;

class InputFields : public EngineFixture {
 protected:
  InputFields() { UseResources(); }

  // The listeners write both outcomes into one list, so a test can check their order as well as
  // their text. The tap at the end gives the field the keyboard, and typing before it would not
  // reach the field.
  InputField& Edit(const std::string& attributes = "") {
    auto& field = Build<InputField>("<input " + attributes + "/>");
    field.onEndEdit.Add(Unowned([this](std::string text) { events.push_back("ended " + text); }));
    field.onCancel.Add(Unowned([this](std::string text) { events.push_back("cancelled " + text); }));
    Tap(field.GetNode().WorldPosition());
    return field;
  }
  void Tap(Vec2 point) {
    Input::Inst().Press(point);
    Step();
    Input::Inst().Release(point);
    Step();
  }
  static Text& Label(InputField& field) { return *field.GetNode().Find("text")->GetComponent<Text>(); }

  Keyboard& keyboard = Keyboard::Inst();
  std::vector<std::string> events;
};

TEST_F(InputFields, TakeOnlyWhatTheirModeAndLimitAllow) {
  // A minus counts only in front, and the full-width digit is refused. In the limit case the third
  // character takes two UTF-16 units and would make 4, so it is dropped together with what
  // follows, although the last character would fit. The emoji is kept but shown as a box.
  for (const auto& [attributes, typed, kept, shown] : std::initializer_list<std::array<const char*, 4>>{
           {"content='integer'", "-1a-2３", "-12", "-12"},
           {"content='alphanumeric'", "a-Zあ9", "aZ9", "aZ9"},
           {"content='password'", "ひみつ", "ひみつ", "●●●"},
           {"limit='3'", "あい𠮟う", "あい", "あい"},
           {"", "<b>\n😀", "<b>😀", "<b>□"},
           {"multiLine='true'", "a\r\nb", "a\nb", "a\nb"},
       }) {
    InputField& field = Edit(attributes);
    keyboard.Type(typed);
    EXPECT_EQ(field.GetText(), kept);
    EXPECT_EQ(Label(field).PlainText(), shown);
  }
}

TEST_F(InputFields, ACompositionShowsButCountsOnlyOnceSettled) {
  InputField& field = Edit();
  keyboard.Type("あん");
  // Moves the caret between the two characters, where the composition must then appear.
  keyboard.Press(Key::Left);
  keyboard.Compose("かんじ");
  // While composing, Enter belongs to the composition and must not end the edit.
  keyboard.Press(Key::Enter);
  EXPECT_EQ(Label(field).GetText(), "あかんじん");
  EXPECT_EQ(field.GetText(), "あん");
  // Settling replaces the composition. Backspace then removes the character before the caret and
  // Delete the one after it.
  keyboard.Type("漢字");
  keyboard.Press(Key::Backspace);
  keyboard.Press(Key::Delete);
  keyboard.Press(Key::Enter);
  EXPECT_THAT(events, ElementsAre("ended あ漢"));
}

TEST_F(InputFields, ATouchElsewhereEndsTheEditAndEscapeUndoesIt) {
  InputField& field = Edit("multiLine='true'");
  keyboard.Type("一");
  keyboard.Press(Key::Enter);
  keyboard.Compose("に");
  // Touching elsewhere settles the open composition into the text before the edit ends.
  Tap({1, 1});
  field.Activate();
  keyboard.Type("三");
  // The cancel event carries the text as it was typed, while the field returns to what it held
  // when Activate began this edit.
  keyboard.Press(Key::Escape);
  EXPECT_THAT(events, ElementsAre("ended 一\nに", "cancelled 一\nに三"));
  EXPECT_EQ(field.GetText(), "一\nに");
  EXPECT_EQ(keyboard.Focused(), nullptr);
}

TEST_F(InputFields, TheCaretStaysInView) {
  for (const char* attributes : {"", "multiLine='true'"}) {
    InputField& field = Edit(attributes);
    // Sixty characters overflow the field, sideways on one line or downwards on several. Home then
    // checks that the view also scrolls back.
    for (int i = 0; i < 60; ++i) keyboard.Type("あ");
    EXPECT_TRUE(field.GetNode().WorldRect().Contains(field.CaretBox().Center()));
    keyboard.Press(Key::Home);
    EXPECT_TRUE(field.GetNode().WorldRect().Contains(field.CaretBox().Center()));
  }
}

TEST_F(InputFields, MayBeDestroyedByTheirOwnListener) {
  InputField& field = Edit();
  // The field disappears in the middle of its own event. The keyboard calls after that must not
  // touch it, and the focus must end up empty.
  field.onValueChanged.Add(&field, [&] { field.GetNode().DestroyNow(); });
  keyboard.Compose("あ");
  keyboard.Press(Key::Submit);
  keyboard.Type("い");
  Step();
  EXPECT_EQ(keyboard.Focused(), nullptr);
}

}  // namespace
}  // namespace VL
