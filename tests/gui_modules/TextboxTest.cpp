// The bound text box and the pop-up value editor: commit, cancel, read-only boxes and values from other threads.
#include "gui_modules/Textbox.h"

#include "ListenerCount.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ValueEditor.h"
#include "ncl/Cpar.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{
using gui_modules::Textbox;

// Drives text boxes bound to a level or a name parameter and checks both directions: typed text
// reaching the parameter, and parameter changes reaching the text. The fixture owns a small node
// with the two parameters, and its type helper replaces the text, sends a key and runs the message
// loop. Changes arrive through posted messages, so a test must pump the loop before it expects the
// box to follow. The last tests put the box in a modal parent and in a real call-out box to check
// how a pop-up editor ends.
class TextboxTest : public ::testing::Test
{
protected:
    TextboxTest()
    {
        gui_modules::setPaletteGamma(1.0f);
        level.defineLevel("lvl", "LEVEL", 0);
        level.setValue(0.0f);
        name.defineString("name", "NAME", 0, 40);
        // Delivers whatever the set-up above has posted, so that no test starts with old notices
        // in the queue.
        zarn::test::pumpPostedMessages();
    }

    /** Types text as the user would and presses a key; the box hears the key once the message loop runs. */
    static void type(Textbox& box, const juce::String& text, int keyCode)
    {
        // The false suppresses the text-changed notice, so a write to the parameter can come from
        // the key alone.
        box.setText(text, false);
        box.keyPressed(juce::KeyPress(keyCode));
        zarn::test::pumpPostedMessages();
    }

    // Declared before the parameters that point to it, so it is destroyed after them.
    ncl::Cnode strip{nullptr, "ch", nullptr, 0};
    ncl::Cpar level{&strip};
    ncl::Cpar name{&strip};
};

/** Stands in for the call-out box: a modal parent whose end the pop-up editor asks for. */
struct ModalParent : juce::Component
{
    ModalParent()
    {
        setSize(100, 50);
        enterModalState(false);
    }
    ~ModalParent() override
    {
        // The editor may already have ended the modal state; this covers a test that stops before
        // that happens.
        if (isCurrentlyModal())
            exitModalState(0);
    }
};
} // namespace

TEST_F(TextboxTest, MinusSixThenReturnWritesMinusSixDecibelsAndShowsTheParametersText)
{
    Textbox box(140, 32, nullptr);
    // Binding this way makes the box writable, whereas a parameter passed to the constructor
    // leaves it read-only.
    box.bindForEditing(&level);
    EXPECT_EQ(box.getText(), "0.0 dB");
    EXPECT_FALSE(box.isReadOnlyBox());

    type(box, "-6", juce::KeyPress::returnKey);
    EXPECT_FLOAT_EQ(level.getValue(), -6.0f);
    EXPECT_EQ(box.getText(), "-6.0 dB");
    // Not a pop-up: Return leaves the text selected for the next entry.
    EXPECT_EQ(box.getHighlightedRegion(), juce::Range<int>(0, box.getTotalNumChars()));

    // Text that gives no number leaves the parameter at -6 and is replaced by the parameter's own
    // text.
    type(box, "rubbish", juce::KeyPress::returnKey);
    EXPECT_FLOAT_EQ(level.getValue(), -6.0f);
    EXPECT_EQ(box.getText(), "-6.0 dB");
}

TEST_F(TextboxTest, EscapeRestoresTheValueAndWritesNothing)
{
    Textbox box(140, 32, nullptr);
    box.bindForEditing(&level);
    type(box, "-20", juce::KeyPress::escapeKey);
    EXPECT_FLOAT_EQ(level.getValue(), 0.0f);
    EXPECT_EQ(box.getText(), "0.0 dB");
}

TEST_F(TextboxTest, AValueFromAnotherThreadShowsOnlyAfterTheMessageLoopRuns)
{
    Textbox box(140, 32, &level);
    std::thread writer([&] { level.setValue(-12.0f, ncl::noForce, 2); });
    // Joining first means the value is certainly written, so the old text below shows that the
    // update waits for the message loop.
    writer.join();
    EXPECT_EQ(box.getText(), "0.0 dB");

    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return box.getText() == "-12.0 dB"; }));
}

TEST_F(TextboxTest, ABoxLeftReadOnlyAcceptsTypingButWritesNothing)
{
    Textbox box(140, 32, &level);
    // Two separate flags: the box's own one blocks writes, while the toolkit's stays off so that
    // keys still edit the text.
    EXPECT_TRUE(box.isReadOnlyBox());
    EXPECT_FALSE(box.isReadOnly());

    type(box, "-3", juce::KeyPress::returnKey);
    EXPECT_FLOAT_EQ(level.getValue(), 0.0f);
    // With no write there is no reformatting either: the typed text stays as it is, without a
    // unit, and both of its characters are selected.
    EXPECT_EQ(box.getText(), "-3");
    EXPECT_EQ(box.getHighlightedRegion(), juce::Range<int>(0, 2));

    box.setReadOnly(false);
    type(box, "-3", juce::KeyPress::returnKey);
    EXPECT_FLOAT_EQ(level.getValue(), -3.0f);
}

TEST_F(TextboxTest, LosingFocusCommitsAndClearsTheSelection)
{
    Textbox box(140, 32, nullptr);
    box.bindForEditing(&level);
    box.setText("-9", false);
    box.selectAll();
    // Calls the listener method directly, so the test needs no window with real keyboard focus.
    box.textEditorFocusLost(box);
    EXPECT_FLOAT_EQ(level.getValue(), -9.0f);
    EXPECT_TRUE(box.getHighlightedRegion().isEmpty());
}

TEST_F(TextboxTest, ALongValueIsShownCutToThirtyOneCharacters)
{
    Textbox box(300, 32, &name);
    name.setFromText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    zarn::test::pumpMessagesUntil([&] { return box.getText().isNotEmpty(); });
    // The 26 letters and the digits 0 to 4 make 31 characters; 5 to 9 are cut.
    EXPECT_EQ(box.getText(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
}

TEST_F(TextboxTest, APopUpEditorClosesItsParentOnceAndNeverWritesAfterClosing)
{
    for (const int key : {juce::KeyPress::returnKey, juce::KeyPress::escapeKey})
    {
        SCOPED_TRACE(key == juce::KeyPress::returnKey ? "return" : "escape");
        level.setValue(0.0f);
        // Declared before the box, so the box is destroyed first and leaves its parent while that
        // still exists.
        ModalParent parent;
        Textbox box(gui_modules::valueEditorWidth, gui_modules::valueEditorHeight, nullptr);
        parent.addAndMakeVisible(box);
        box.bindForEditing(&level);
        box.popupEditor = true;

        type(box, "-6", key);
        EXPECT_FALSE(parent.isCurrentlyModal());
        EXPECT_FLOAT_EQ(level.getValue(), key == juce::KeyPress::returnKey ? -6.0f : 0.0f);

        // The focus leaves as the box goes: nothing more is written.
        box.setText("-40", false);
        box.textEditorFocusLost(box);
        EXPECT_FLOAT_EQ(level.getValue(), key == juce::KeyPress::returnKey ? -6.0f : 0.0f);
    }
}

TEST_F(TextboxTest, TheValueEditorOpensInACallOutBoxAtTheControlAndClosesOnReturn)
{
    juce::Component control;
    control.setBounds(100, 100, 60, 60);
    control.addToDesktop(0);
    control.setVisible(true);

    EXPECT_EQ(gui_modules::openValueEditor(control, nullptr), nullptr);

    auto* editor = gui_modules::openValueEditor(control, &level);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getWidth(), 72);
    EXPECT_EQ(editor->getHeight(), 28);
    EXPECT_TRUE(editor->popupEditor);
    EXPECT_EQ(editor->getText(), "0.0 dB");
    EXPECT_EQ(zarn::test::countListeners(level), 1);
    auto* box = dynamic_cast<juce::CallOutBox*>(editor->getParentComponent());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isOnDesktop());

    // Return closes the call-out box, which deletes the editor, so the editor pointer must not be
    // used after this call.
    type(*editor, "-6", juce::KeyPress::returnKey);
    EXPECT_FLOAT_EQ(level.getValue(), -6.0f);
    // The call-out box goes, and the editor with it, which leaves the parameter.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return zarn::test::countListeners(level) == 0; }));
    control.removeFromDesktop();
}
