// The caption and on/off buttons: captions per state, outline and alpha, the on/off key's sizes, and the selector
// field's value texts, selection and listeners.
#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TxtButton.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
using namespace zarn::test;
using gui_modules::MultiButton;
using gui_modules::OnOffSwitch;
using gui_modules::TxtButton;

class CaptionButtonsTest : public ::testing::Test
{
protected:
    // The gamma is shared by the whole program, so it is set anew for each test before a button
    // reads a colour.
    CaptionButtonsTest()
    {
        gui_modules::setPaletteGamma(1.0f);
        onOff.defineInt("on", "ON", 0, 0, 1);
        // The table is static, so its texts stay valid for as long as the parameter may use them.
        // The fields below show entries 3 to 5 for steps 0 to 2: "TAP" for step 0 and "GROUP" for
        // step 2.
        static const char* const modes[] = {"PRE", "POST", "GRP", "TAP", "POST", "GROUP"};
        mode.defineEnum("mode", "SEND MODE", 0, 3, modes, true);
        selection.defineInt("sel", "SELECT", 0, 0, 7);
    }

    // Must come before the parameters, which are given its address as they are constructed.
    ncl::Cnode strip{nullptr, "ch", nullptr, 0};
    ncl::Cpar onOff{&strip};
    ncl::Cpar mode{&strip};
    ncl::Cpar selection{&strip};
};
} // namespace

TEST_F(CaptionButtonsTest, ATextKeyShowsItsOffCaptionOnlyWhenItHasOne)
{
    // Both keys share one parameter, so a click on one has to show on the other too. The empty
    // fourth argument means no off caption, and the key then keeps its only caption in both
    // states.
    TxtButton single(80, 32, &onOff, "MUTE", "", TxtButton::filledKey);
    TxtButton both(80, 32, &onOff, "ON", "OFF", TxtButton::filledKey);
    EXPECT_EQ(single.shownText(), "MUTE");
    EXPECT_EQ(both.shownText(), "OFF");

    click(both, {10.0f, 10.0f});
    EXPECT_EQ(onOff.getIndex(), 1);
    // The click has already written the parameter; the captions follow only when its pending
    // messages are dispatched.
    onOff.dispatchPendingMessages();
    EXPECT_EQ(both.shownText(), "ON");
    EXPECT_EQ(single.shownText(), "MUTE");

    TxtButton plain(80, 32, "STORE", TxtButton::outlinedKey);
    EXPECT_EQ(plain.getParameter(), nullptr);
    EXPECT_EQ(plain.shownText(), "STORE");
}

TEST_F(CaptionButtonsTest, AnOutlinedKeyDrawsItsBorderWhileOffAndFillsWhileOnAndADisabledOneDrawsAtAlpha04)
{
    TxtButton wide(80, 32, &onOff, "ON", "", TxtButton::outlinedKey);
    TxtButton narrow(64, 32, &onOff, "ON", "", TxtButton::outlinedKey);
    // The border depends on the width: 3 pixels on the key 80 wide and 2 on the one 64 wide.
    EXPECT_EQ(wide.outlineThickness, 3);
    EXPECT_EQ(narrow.outlineThickness, 2);
    EXPECT_EQ(wide.offColour, juce::Colour(0xff8e8e8e));
    EXPECT_EQ(TxtButton(80, 32, &onOff, "ON", "", TxtButton::filledKey).offColour, juce::Colour(0xff373737));

    // Off: the border is drawn in its whole thickness inside the key, the middle stays empty.
    auto off = snapshot(wide);
    for (int y : {0, 1, 2})
        EXPECT_EQ(off.getPixelAt(40, y), juce::Colour(0xff8e8e8e)) << y;
    // The first row below the three border rows is fully transparent, so an outlined key has no
    // fill while off.
    EXPECT_EQ(off.getPixelAt(40, 3).getAlpha(), 0);
    auto narrowOff = snapshot(narrow);
    EXPECT_EQ(narrowOff.getPixelAt(30, 1), juce::Colour(0xff8e8e8e));
    EXPECT_EQ(narrowOff.getPixelAt(30, 2).getAlpha(), 0);

    onOff.setIndex(1);
    onOff.dispatchPendingMessages();
    auto on = snapshot(wide);
    // Column 3 is the first one inside the 3-pixel border, so this reads the fill and not the
    // outline.
    EXPECT_EQ(on.getPixelAt(3, 5), juce::Colour(0xfffac536));

    wide.setEnabled(false);
    auto disabled = snapshot(wide);
    // The same pixel as before, now at 0.4 alpha. The tolerance covers the rounding to 8 bits,
    // where one step is about 0.004.
    EXPECT_NEAR(disabled.getPixelAt(3, 5).getFloatAlpha(), 0.4f, 0.01f);
}

TEST_F(CaptionButtonsTest, TheOnOffKeyTakesItsCaptionSizeFromItsWidthAndGreysWhileDimmed)
{
    // The two differ only in width, so the width alone decides on the large caption. The 0 is the
    // step that counts as off.
    OnOffSwitch small(44, 36, &onOff, 0, juce::Colour(0xfff0cb5c));
    OnOffSwitch large(64, 36, &onOff, 0, juce::Colour(0xfff0cb5c));
    EXPECT_FALSE(small.large);
    EXPECT_TRUE(large.large);
    EXPECT_EQ(small.caption, "ON");

    onOff.setIndex(0);
    small.setDimmed(true);
    const auto image = snapshot(small);
    // The off fill at half alpha inside the 2-pixel border.
    EXPECT_NEAR(image.getPixelAt(5, 5).getFloatAlpha(), 0.5f, 0.01f);

    // On is any step but offIndex; a press cycles the parameter.
    OnOffSwitch inverted(44, 36, &mode, 1, juce::Colour(0xfff0cb5c));
    mode.setIndex(1);
    mode.dispatchPendingMessages();
    EXPECT_FALSE(inverted.getToggleState());
    click(inverted, {10.0f, 10.0f});
    EXPECT_EQ(mode.getIndex(), 2);
    mode.dispatchPendingMessages();
    EXPECT_TRUE(inverted.getToggleState());
}

TEST_F(CaptionButtonsTest, AFieldShowsItsValueTextFromTheTableWithinItsSizeElseTheFormattedValue)
{
    static const char* const texts[] = {"PRE FADER", "POST FADER"};
    // The title "TAP" is also the parameter's own text for step 0, so the checks read valueText
    // and not whatever the field draws.
    MultiButton field(160, 48, {}, "TAP", MultiButton::iconRight, MultiButton::titleAndValue);
    // Set before the parameter is given, so the text is right from the moment of binding, with no
    // message dispatched.
    mode.setIndex(1);
    field.setParameter(&mode, texts);
    EXPECT_EQ(field.valueText, "POST FADER");

    // The table has no entry for step 2: the parameter's own text.
    mode.setIndex(2);
    mode.dispatchPendingMessages();
    EXPECT_EQ(field.valueText, "GROUP");

    // Giving the parameter again without a table drops the old one: step 0 now reads "TAP" instead
    // of "PRE FADER".
    field.setParameter(&mode);
    mode.setIndex(0);
    mode.dispatchPendingMessages();
    EXPECT_EQ(field.valueText, "TAP");

    static const char* const longText[] = {"A VALUE TEXT THAT IS FAR LONGER THAN THE FIELD ALLOWS"};
    field.setParameter(&mode, longText);
    EXPECT_EQ(field.valueText, "A VALUE TEXT THAT IS FAR LONGER");
    // The text is cut after 31 characters; that the cut falls at the end of a word is chance.
    EXPECT_EQ(field.valueText.length(), 31);
}

TEST_F(CaptionButtonsTest, ReleasingAFieldSelectsItAndEveryFieldOfTheRowRecolours)
{
    std::vector<std::unique_ptr<MultiButton>> row;
    for (int i = 0; i < 3; ++i)
    {
        row.push_back(std::make_unique<MultiButton>(160, 48, juce::Image(), "SEND", MultiButton::iconRight,
                                                    MultiButton::titleAndValue));
        // All three fields show the same value parameter and share one selection. Field i counts
        // as selected while the selection stands at i, so field 0 starts out highlighted.
        row.back()->setParameter(&mode);
        row.back()->setSelectParameter(&selection, i);
    }
    EXPECT_EQ(row[0]->background, juce::Colour(gui_modules::palette[6]));
    EXPECT_EQ(row[1]->background, juce::Colour(gui_modules::palette[2]));

    // Moves the value off its starting step, so that a press which wrote or reset it would show up
    // below.
    mode.setIndex(1);
    mode.dispatchPendingMessages();
    // Keeps the button held until release is called, so the state between press and release can be
    // checked.
    Gesture press(*row[2], {10.0f, 10.0f});
    // A press writes nothing to the value parameter.
    EXPECT_EQ(mode.getIndex(), 1);
    EXPECT_EQ(selection.getIndex(), 0);
    press.release();
    EXPECT_EQ(selection.getIndex(), 2);
    selection.dispatchPendingMessages();
    EXPECT_EQ(row[2]->background, juce::Colour(gui_modules::palette[6]));
    EXPECT_EQ(row[2]->titleColour, juce::Colour(gui_modules::palette[0]));
    EXPECT_EQ(row[2]->valueColour, juce::Colour(gui_modules::palette[0]));
    // Field 0 was not touched; it gives up its highlight because it hears the shared selection
    // move from 0 to 2.
    EXPECT_EQ(row[0]->background, juce::Colour(gui_modules::palette[2]));
    EXPECT_EQ(row[0]->valueColour, juce::Colour(gui_modules::palette[8]));

    // A destroyed field leaves neither parameter a listener.
    row.clear();
    EXPECT_EQ(countListeners(mode), 0);
    EXPECT_EQ(countListeners(selection), 0);
    // A change after the fields are gone, pumped through, would reach any listener left behind.
    selection.setIndex(1);
    pumpPostedMessages();
}
