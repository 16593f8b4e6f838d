// Which control takes a press at a place of the window, as every mirror asks the model: kind by
// kind, with what lies beneath, and the skinned button's see-through corners at each density the
// desktops and browsers offer. The desktop's widgets follow the same answers (their masks and
// see-through flags), the page hands each press to the control named.
#include "fake_artwork.h"

#include "controls/dice_panel.h"
#include "controls/property_bag.h"
#include "controls/skin_button.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>
#include <string>

namespace vz::test {
namespace {

// A window of 300 x 200 pixels (twips: 15 a pixel), a picture box under everything.
class Routing : public ::testing::Test {
  protected:
    Form form;
    FakeArtwork art;

    Routing() {
        form.root().move(0, 0, 4500, 3000);
        add("base", Kind::PictureBox, 0, 0, 300, 200);
        add("label", Kind::Label, 0, 0, 40, 20);
        add("disabledLabel", Kind::Label, 40, 0, 40, 20).setEnabled(false);
        add("shape", Kind::Shape, 0, 20, 40, 20);
        add("timer", Kind::Timer, 40, 20, 40, 20);
        Control& frame = add("frame", Kind::Frame, 80, 0, 80, 60);
        add("option", Kind::OptionButton, 10, 10, 40, 15, &frame);
        add("optionOff", Kind::OptionButton, 10, 30, 40, 15, &frame).setEnabled(false);
        Control& box = add("pictureBox", Kind::PictureBox, 0, 60, 80, 40);
        box.setEnabled(false);
        add("check", Kind::CheckBox, 5, 5, 40, 15, &box);
        add("textBox", Kind::TextBox, 160, 0, 40, 20);
        add("textBoxOff", Kind::TextBox, 160, 20, 40, 20).setEnabled(false);
        add("list", Kind::ComboBox, 200, 0, 40, 20);
        // A token stands on the label; a hidden label lies over the text box.
        add("token", token::kKind, 10, 5, 10, 10);
        add("hidden", Kind::Label, 160, 0, 40, 20).setVisible(false);
        Control& button = add("button", skin::kKind, 100, 120, 45, 24);
        loadKeys(button, PropertyBag());
        art.addSkin("skin_0", 1);
        art.addSkin("skin_0", 2);
    }

    // Places in pixels; every control lies on the picture box beneath unless a parent is named.
    Control& add(const std::string& name, Kind k, double x, double y, double w, double h,
                 Control* parent = nullptr) {
        Control* container = parent ? parent : form.find("base");
        Control& c = form.add(name, -1, k, container ? container : &form.root());
        c.move(toTwips(x), toTwips(y), toTwips(w), toTwips(h));
        return c;
    }

    std::string at(double x, double y, double ratio = 1) {
        const Control* c = pointer::pressTarget(form, x, y, ratio, art);
        return c ? c->name() : "";
    }
};

TEST_F(Routing, EachKindTakesThePressOrGivesItOn) {
    struct Case {
        double x, y;
        const char* target;
        const char* why;
    };
    const Case cases[] = {
        {5, 2, "label", "a label takes it"},
        {45, 5, "disabledLabel", "also while disabled: the model then ignores it"},
        {5, 25, "base", "a shape lets the pointer through"},
        {45, 25, "base", "so does a timer"},
        {15, 10, "label", "a token lets it through to what lies beneath"},
        {95, 15, "option", "an option button that can be used takes it"},
        {95, 35, "base", "one that cannot passes it to its frame, which passes it on"},
        {140, 50, "base", "a frame never takes it"},
        {10, 70, "pictureBox", "a check box in a disabled container gives it to the container"},
        {165, 5, "textBox", "a text box takes it, a hidden label above it does not"},
        {165, 25, "base", "a disabled text box does not"},
        {205, 5, "list", "nor does a list that cannot be used, but this one can"},
        {250, 150, "base", "the picture box beneath everything"},
        {120, 130, "button", "the skinned button where its skin shows"},
        {100.5, 120.5, "base", "and not at its see-through corner"},
        {400, 150, "", "outside the window nothing takes it"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(at(k.x, k.y), k.target) << k.why;
}

TEST_F(Routing, TooltipsComeFromTheTopmostControlThatHasOne) {
    form.get("base").setToolTip("the board");
    form.get("option").setToolTip("two players");
    form.get("frame").setToolTip("players");
    EXPECT_EQ(pointer::toolTipAt(form, 95, 15, 1, art), "two players");
    EXPECT_EQ(pointer::toolTipAt(form, 95, 35, 1, art),
              "players"); // a disabled button has none; its frame does
    EXPECT_EQ(pointer::toolTipAt(form, 5, 25, 1, art), "the board");
}

TEST_F(Routing, TheSkinnedButtonsShapeFollowsTheDensity) {
    const Control& button = form.get("button");
    // The button's pixel (0, 4) lies just outside the plain skin's round end, and a quarter of it
    // inside the double-size skin's: it takes the pointer wherever the double-size skin is drawn.
    struct Case {
        double ratio;
        bool corner;
    };
    const Case cases[] = {{1, false}, {1.25, true}, {1.5, true}, {2, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ratio);
        EXPECT_EQ(skin::covers(button, 0, 4, k.ratio, art), k.corner);
        EXPECT_EQ(skin::covers(button, 44, 4, k.ratio, art), k.corner) << "the right end alike";
        EXPECT_EQ(at(100.5, 124.5, k.ratio), k.corner ? "button" : "base");
        EXPECT_FALSE(skin::covers(button, 0, 0, k.ratio, art))
            << "the very corner is see-through at every density";
        EXPECT_TRUE(skin::covers(button, 20, 12, k.ratio, art));
        // The shape's runs hold exactly the pixels that take the pointer.
        int inRuns = 0, covered = 0;
        for (const Rect& r : skin::shape(button, k.ratio, art))
            inRuns += static_cast<int>(r.w);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 45; ++x)
                covered += skin::covers(button, x, y, k.ratio, art) ? 1 : 0;
        EXPECT_EQ(inRuns, covered);
    }
    // Sunken, the button shows the skin's other bar, which has the same ends.
    form.mouseDown(form.get("button"), MouseButton::Left, 300, 150);
    EXPECT_EQ(button.get(skin::kFace).look, 1);
    EXPECT_FALSE(skin::covers(button, 0, 4, 1, art));
    EXPECT_TRUE(skin::covers(button, 0, 4, 2, art));
    // Without any skin, the plain bar drawn in its place takes the pointer everywhere.
    FakeArtwork none;
    EXPECT_TRUE(skin::covers(button, 0, 0, 1, none));
}

} // namespace
} // namespace vz::test
