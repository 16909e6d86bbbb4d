/*
 * Builds scenes from markup and checks what the templates, theme styles and slots turn into. The
 * fixture registers one theme and a card template, the tests build on both, and a small component
 * keeps the attributes and references it was given so that they can be compared. Bad markup must
 * throw with its cause and leave the scene empty.
 */
#include <gmock/gmock.h>

#include "engine/markup/Templates.h"
#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

struct Probe : Component {
  void Configure(Attributes& attributes) override { attributes("text", text)("tint", tint); }
  void Bind(Binder& children) override {
    // Only on request, because an id that is not found throws, and most probes here have no label
    // below them.
    if (text == "binds") children(label, "label")(slots, "slot")(frame, "frame");
  }

  std::string text;
  Color tint;
  Ref<Probe> label;
  Ref<Node> frame;
  std::vector<Ref<Node>> slots;
};
const RegisterElement<Probe> ELEMENT("probe");
const RegisterComponent<Probe> REGISTRATION("Probe");

class Markup : public EngineFixture {
 protected:
  // The style named after the probe tag reaches a probe that names no style, and card.loud is what
  // style="loud" brings to a card.
  Markup() {
    Templates::Inst().AddTheme(R"(<theme>
      <color name="red" value="#f00"/>
      <style name="probe" text="default"/>
      <style name="loud" tint="red" unused="1"/>
      <style name="card.loud" style="loud" title="LOUD"/>
    </theme>)");
    // A title left out counts as empty and drops the label, while kind falls back to plain. What
    // stands inside a slot, here noFoot, is used when nothing fills that slot.
    Templates::Inst().Add("card", R"(<node params="title kind=plain" size="100 50">
      <probe id="label" text="{title}" if="{title}"/>
      <node id="frame"><slot/></node>
      <node id="{kind}"><slot name="foot"><node id="noFoot"/></slot></node>
    </node>)");
  }

  static Probe& ProbeAt(const Node& root, std::string_view path) { return *root.Find(path)->GetComponent<Probe>(); }
};

TEST_F(Markup, ATemplateUsedAsATagTakesParametersOverridesAndChildren) {
  const Node& root = Build(R"(<node>
    <card id="a" title="Hello" kind="fancy" width="30" label.tint="#00ff00">
      <probe id="body"/>
      <node id="ok" slot="foot"/>
    </card>
    <include id="b" template="card"/>
    <card id="c" style="loud"/>
  </node>)");
  // The tag's width replaces the template's 100, and the height of 50 stays.
  EXPECT_EQ(root.Find("a")->Size(), (Vec2{30, 50}));
  EXPECT_EQ(ProbeAt(root, "a/label").text, "Hello");
  EXPECT_EQ(ProbeAt(root, "a/label").tint, Color::Hex(0x00ff00));
  EXPECT_EQ(ProbeAt(root, "a/frame/body").text, "default");
  EXPECT_TRUE(root.Find("a/fancy/ok") && !root.Find("a/noFoot"));
  EXPECT_TRUE(root.Find("b/plain/noFoot") && !root.Find("b/label"));
  EXPECT_EQ(ProbeAt(root, "c/label").text, "LOUD");
}

// The card and the content passed to it both hold a label. The content's wins, so the text is
// "own" and not "inner", while the frame is found in the card.
TEST_F(Markup, AComponentPrefersTheIdsOfItsOwnTemplate) {
  Probe& probe = Build<Probe>(R"(<card component="Probe" text="binds" title="inner">
    <probe id="label" style="loud">own</probe>
    <node id="slot{n}" repeat="3"/>
  </card>)");
  // The clone's references must lead into its own tree, not back to the original's nodes.
  for (const Ref<Probe>& each : {Ref(&probe), Clone(probe, scene)}) {
    EXPECT_EQ(each->label->text, "own");
    EXPECT_EQ(each->label->tint, Color::Hex(0xff0000));
    EXPECT_EQ(each->slots.size(), 3);
    EXPECT_TRUE(each->frame->IsUnder(each->GetNode()));
  }
}

TEST_F(Markup, ABadTemplateIsReportedWithItsPlaceAndLeavesNothing) {
  // Adding a template that includes itself succeeds; the error comes when it is built.
  Templates::Inst().Add("loop", "<node><loop/></node>");
  const std::pair<const char*, const char*> cases[] = {
      {"<node>\n<probe>\n</node>", ".xml:3: "},
      {"<node>\n<porbe/></node>", ".xml:2: porbe is no element or template"},
      {"<node>\n<node widht='3'/></node>", ".xml:2: widht=\"3\" means nothing"},
      {"<node size='3 big'/>", ".xml:1: size=\"3 big\" cannot be read"},
      {"<probe tint='mauve'/>", "tint=\"mauve\" cannot be read"},
      {"<node style='quiet'/>", "no style quiet"},
      {"<node component='Nothing'/>", "no component is called Nothing"},
      {"<card lable.text='x'/>", "lable.text"},
      {"<card><node slot='head'/></card>", "has no slot head"},
      {"<loop/>", "loop.xml:1: loop includes itself"},
      {"<probe text='binds'/>", "finds no id \"label\""},
      {"<probe text='binds'><node id='label'/></probe>", "Probe on \"label\""},
  };
  for (const auto& [xml, message] : cases) {
    EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message))) << xml;
    EXPECT_EQ(scene.ChildCount(), 0) << xml;
  }
}

}  // namespace
}  // namespace VL
