// The mouse as every mirror passes it on: which press and release make a click is the
// model's rule, decided from the control's kind and where the press and the release fell,
// and a full text box refuses typed characters.
#include "saved_keys.h"

#include "controls/player_panel.h"
#include "controls/skin_button.h"
#include "ui/control.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vz::test {
namespace {

// Records the full name of each control the form reports as clicked, so a test compares the list
// with the one control expected or with none.
class Clicks : public EventSink {
  public:
    std::vector<std::string> seen;
    void onClick(Control& c) override { seen.push_back(c.fullName()); }
};

struct MouseCase {
    const char* what;
    const char* control; // pressed
    MouseButton button;
    double pressX, pressY;
    const char* releasedOn;
    double releaseX, releaseY;
    bool clicks;
};

// All four controls share the form's top-left corner, and each event is sent straight to a named
// control. The label clicks only on a left release inside it, with its right edge excluded: 290 is
// inside, 300 and -1 are not. The panel clicks only when both press and release fall in its
// picture button. The skinned button clicks on any release after its own press.
TEST(MouseClicks, APressAndItsReleaseClickByTheControlsKindAndPlace) {
    // A label 300 x 150 twips, a disabled one, a player panel (its picture button at
    // 120..440 x 120..435) and a skinned button.
    const MouseCase cases[] = {
        {"released inside", "label", MouseButton::Left, 10, 10, "label", 290, 140, true},
        {"released past the right edge", "label", MouseButton::Left, 10, 10, "label", 300, 140, false},
        {"released above", "label", MouseButton::Left, 10, 10, "label", 10, -1, false},
        {"the right button", "label", MouseButton::Right, 10, 10, "label", 10, 10, false},
        {"pressed on another control", "panel", MouseButton::Left, 200, 200, "label", 10, 10, false},
        {"a disabled label", "disabled", MouseButton::Left, 10, 10, "disabled", 10, 10, false},
        {"the panel's picture button", "panel", MouseButton::Left, 130, 130, "panel", 430, 430, true},
        {"the panel beside its button", "panel", MouseButton::Left, 600, 200, "panel", 600, 200, false},
        {"pressed on the button, released beside it", "panel", MouseButton::Left, 130, 130, "panel", 450, 130,
         false},
        {"pressed beside the button, released on it", "panel", MouseButton::Left, 450, 130, "panel", 130, 130,
         false},
        {"the skinned button, released far away", "button", MouseButton::Left, 10, 10, "button", 5000, 5000,
         true},
    };
    for (const MouseCase& k : cases) {
        SCOPED_TRACE(k.what);
        Form form;
        Clicks sink;
        form.setSink(&sink);
        form.add("label", -1, Kind::Label, &form.root()).move(0, 0, 300, 150);
        Control& disabled = form.add("disabled", -1, Kind::Label, &form.root());
        disabled.move(0, 0, 300, 150);
        disabled.setEnabled(false);
        Control& panel = form.add("panel", -1, player_panel::kKind, &form.root());
        panel.move(0, 0, 1680, 1005);
        // A new panel is disabled, and a disabled control does not click, so it is enabled after
        // it is made.
        newPlayerPanel(panel, Font{});
        panel.setEnabled(true);
        Control& button = form.add("button", -1, skin::kKind, &form.root());
        // An empty bag gives the skinned button its default keys before it is sized.
        loadKeys(button, PropertyBag());
        button.move(0, 0, 855, 375);

        form.mouseDown(form.get(k.control), k.button, k.pressX, k.pressY);
        form.mouseUp(form.get(k.releasedOn), k.button, k.releaseX, k.releaseY);
        EXPECT_EQ(sink.seen, k.clicks ? std::vector<std::string>{k.control} : std::vector<std::string>{});
    }
}

TEST(MouseClicks, APressTakenAwayClicksNothingAndEndsAsAReleaseWould) {
    // A label, the player panel's picture button and the skinned button, which otherwise
    // clicks at a release anywhere; each hears its MouseUp, so that a drag ends.
    struct Heard : Clicks {
        std::vector<std::string> ups;
        void onMouseUp(Control& c, MouseButton, double, double) override { ups.push_back(c.fullName()); }
    };
    for (const char* name : {"label", "panel", "button"}) {
        SCOPED_TRACE(name);
        Form form;
        Heard sink;
        form.setSink(&sink);
        form.add("label", -1, Kind::Label, &form.root()).move(0, 0, 300, 150);
        Control& panel = form.add("panel", -1, player_panel::kKind, &form.root());
        panel.move(0, 0, 1680, 1005);
        newPlayerPanel(panel, Font{});
        panel.setEnabled(true);
        Control& button = form.add("button", -1, skin::kKind, &form.root());
        loadKeys(button, PropertyBag());
        button.move(0, 0, 855, 375);
        Control& c = form.get(name);

        form.mouseDown(c, MouseButton::Left, 130, 130);
        // The skinned button's face goes sunken (look 1) at a press on it and only then; pressing
        // the other controls leaves it raised.
        EXPECT_EQ(button.get(skin::kFace).look == 1, &c == &button);
        // Cancelling at the very point where a release would click, so only the cancel can explain
        // the missing click.
        form.mouseCancel(c, MouseButton::Left, 130, 130);
        EXPECT_EQ(sink.seen, std::vector<std::string>{});
        EXPECT_EQ(sink.ups, std::vector<std::string>{name});
        // A cancel must also lift the panel's picture button, or the next press would start held.
        EXPECT_FALSE(player_panel::pictureButtonHeld(panel));
        EXPECT_EQ(button.get(skin::kFace).look, 0) << "the skinned button rises again";
        // The next press and release click as ever.
        form.mouseDown(c, MouseButton::Left, 130, 130);
        form.mouseUp(c, MouseButton::Left, 130, 130);
        EXPECT_EQ(sink.seen, std::vector<std::string>{name});
    }
}

// The picture button goes down only on a left press on an enabled panel; a disabled panel or the
// right button leaves it up. A left release anywhere, even at 2000, 2000 outside the button, lifts
// it.
TEST(MouseClicks, ThePictureButtonIsPushedInOnlyWhileItsPressLasts) {
    Form form;
    Control& panel = form.add("panel", 1, player_panel::kKind, &form.root());
    panel.move(0, 0, 1680, 1005);
    newPlayerPanel(panel, Font{});
    form.mouseDown(panel, MouseButton::Left, 130, 130);
    EXPECT_FALSE(player_panel::pictureButtonHeld(panel)) << "a disabled panel's button does not go down";
    form.mouseUp(panel, MouseButton::Left, 130, 130);
    panel.setEnabled(true);
    form.mouseDown(panel, MouseButton::Right, 130, 130);
    EXPECT_FALSE(player_panel::pictureButtonHeld(panel));
    form.mouseUp(panel, MouseButton::Right, 130, 130);
    form.mouseDown(panel, MouseButton::Left, 130, 130);
    EXPECT_TRUE(player_panel::pictureButtonHeld(panel));
    form.mouseUp(panel, MouseButton::Left, 2000, 2000);
    EXPECT_FALSE(player_panel::pictureButtonHeld(panel));
}

// The limit counts letters: Š takes two bytes in UTF-8, yet seven of them are under a limit of 8.
// The box is full once its length reaches the limit, also for text set before the limit was.
TEST(TextBoxes, AFullBoxCountsCharactersNotBytes) {
    Form form;
    Control& box = form.add("box", -1, Kind::TextBox, &form.root());
    EXPECT_FALSE(box.full()) << "a box without a limit is never full";
    box.setText("ŠŠŠŠŠŠŠŠŠŠ");
    EXPECT_FALSE(box.full());
    box.setMaxLength(8);
    EXPECT_TRUE(box.full()) << "more than the limit, from before it was set";
    box.setText("ŠŠŠŠŠŠŠ"); // seven letters, fourteen bytes
    EXPECT_FALSE(box.full());
    box.setText("ŠŠŠŠŠŠŠŠŠ");
    // Setting nine letters keeps only eight, the limit.
    EXPECT_EQ(box.text(), "ŠŠŠŠŠŠŠŠ");
    EXPECT_TRUE(box.full());
}

} // namespace
} // namespace vz::test
