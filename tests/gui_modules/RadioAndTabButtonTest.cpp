// The radio and tab keys: one step index each, their caption colours and layouts, and the fixed-index radio switch.
#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/Palette.h"
#include "gui_modules/RadioButton.h"
#include "gui_modules/RadioSwitch.h"
#include "gui_modules/TabButton.h"
#include "gui_modules/TabField.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
using namespace gui_modules;
using zarn::test::click;
using zarn::test::localCentre;

// Names the constructors' last flag at the call sites; !inset is the other layout.
constexpr bool inset = true;
const juce::Colour green(0xff96cc00);

// Gives each test a fresh four-step parameter at index 0 for the keys to bind to.
class RadioAndTabButtonTest : public ::testing::Test
{
protected:
    RadioAndTabButtonTest()
    {
        // The gamma is set through a free function, not on a widget, so it is fixed here before
        // any key takes its colours.
        setPaletteGamma(1.0f);
        choice.defineInt("type", "TYPE", 0, 0, 3);
    }

    static juce::Colour captionColour(const juce::Label& label) { return label.findColour(juce::Label::textColourId); }

    // choice is built with the address of node, so node has to stay declared first: members are
    // constructed in this order and destroyed in reverse.
    ncl::Cnode node{nullptr, "eq", nullptr, 0};
    ncl::Cpar choice{&node};
};
} // namespace

TEST_F(RadioAndTabButtonTest, ARadioGroupWritesTheKeysOwnIndexAndLightsOnlyThatKey)
{
    std::unique_ptr<RadioButton> keys[3];
    const char* captions[] = {"LC", "PEQ", "HC"};
    for (int i = 0; i < 3; ++i)
    {
        // The third argument is the step at which the key lights. fixedIndex is set to the same
        // number below, so that a click writes the step the key itself stands for.
        keys[i] = std::make_unique<RadioButton>(96, 32, i, nullptr, captions[i], inset);
        keys[i]->onColour = green;
        keys[i]->fixedIndexMode = true;
        keys[i]->fixedIndex = i;
        keys[i]->setParameter(&choice);
    }
    // Binding alone lights key 0, because choice starts at index 0 and no notice has been
    // delivered yet.
    EXPECT_TRUE(keys[0]->getToggleState());

    click(*keys[2], localCentre(*keys[2]));
    EXPECT_EQ(choice.getIndex(), 2);
    // The parameter's notices reach every key of the group.
    zarn::test::pumpMessagesUntil([&] { return !keys[0]->getToggleState(); });
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(keys[i]->getToggleState(), i == 2);
        // A lit key swaps its caption to offColour, so the text stands out from the onColour face;
        // unlit keys use textColour.
        EXPECT_EQ(captionColour(keys[i]->caption), i == 2 ? keys[i]->offColour : keys[i]->textColour);
    }
    // One listener per key: binding must not register a key twice.
    EXPECT_EQ(zarn::test::countListeners(choice), 3);
}

TEST_F(RadioAndTabButtonTest, ANoticeThatChangesNothingOnlyEndsTheHoldDisplay)
{
    RadioButton key(96, 32, 1, "8", "BAND", inset);
    key.setParameter(&choice);
    key.setHoldProgress(true, 5);
    // Red serves as a marker. The key stands for step 1 and choice stays at 0, so the notice
    // leaves the toggle state as it was, and a repaint of the caption colour would wipe out the
    // red.
    key.caption.setColour(juce::Label::textColourId, juce::Colours::red);

    // Calling the callback directly delivers the notice at once, without pumping the message
    // queue.
    key.listenCallback(ParameterBinding::mainTag, &choice);
    EXPECT_FALSE(key.holdActive);
    EXPECT_EQ(key.holdSegments, 0);
    EXPECT_EQ(captionColour(key.caption), juce::Colours::red);

    // The geometry of a 96 x 32 key with an inset caption.
    EXPECT_EQ(key.caption.getBounds(), juce::Rectangle<int>(40, 0, 54, 32));
    // The side label ends at column 43 and the caption starts at 40, so the two boxes share three
    // columns; the caption stops 2 pixels short of the key's right edge.
    EXPECT_EQ(key.sideLabel.getBounds(), juce::Rectangle<int>(0, 0, 43, 32));
}

TEST_F(RadioAndTabButtonTest, ATabsCaptionSizeFollowsItsHeightAndPicture)
{
    struct Case
    {
        int height;
        bool withIcon;
        float points;
    };
    // Only the tall tab without a picture gets 28 points. A picture or a height of 48 brings the
    // caption down to 20.
    for (const auto& c : {Case{60, false, 28.0f}, Case{60, true, 20.0f}, Case{48, false, 20.0f}, Case{48, true, 20.0f}})
    {
        SCOPED_TRACE(juce::String(c.height) + (c.withIcon ? " with icon" : " without icon"));
        TabButton tab(120, c.height, 0, c.withIcon ? zarn::test::whiteSquare(24) : juce::Image(), "MAIN", nullptr,
                      false);
        EXPECT_EQ(tab.caption.getFont().getHeight(), c.points);
        EXPECT_FALSE(tab.secondCaption.isVisible());
    }

    // Only a non-null pointer is needed here: with nullptr, as in the loop above, the second
    // caption stays hidden.
    int marker = 0;
    TabButton twoCaptions(120, 48, 2, juce::Image(), "SENDS", &marker, false);
    EXPECT_TRUE(twoCaptions.secondCaption.isVisible());
    EXPECT_EQ(twoCaptions.secondCaption.getText(), "SENDS");
    twoCaptions.setParameter(&choice);
    choice.setIndex(2);
    twoCaptions.listenCallback(ParameterBinding::mainTag, &choice);
    EXPECT_TRUE(twoCaptions.getToggleState());
    // The second caption follows the same rule as a radio key's: lit means offColour.
    EXPECT_EQ(captionColour(twoCaptions.secondCaption), twoCaptions.offColour);
}

TEST_F(RadioAndTabButtonTest, ATabFieldShowsExactlyOneOfItsCaptions)
{
    const juce::Colour amber(0xfffac536);
    // With no parameter the tab counts as unlit, so the plain caption is the one on show.
    TabField unbound(160, 56, nullptr, 1, "GATE", zarn::test::whiteSquare(40), amber);
    // The picture pushes the caption's left edge to 48, while its right edge stays at 158, 2
    // pixels inside the tab; without a picture it starts at 0.
    EXPECT_EQ(unbound.caption.getBounds(), juce::Rectangle<int>(48, 4, 110, 44));
    EXPECT_FALSE(unbound.caption.isVisible());
    EXPECT_TRUE(unbound.plainCaption.isVisible());

    TabField tab(160, 56, &choice, 1, "GATE", juce::Image(), amber);
    EXPECT_EQ(tab.caption.getBounds(), juce::Rectangle<int>(0, 4, 158, 44));
    // Starts and ends on the tab's own step, so both the change to unlit and the change back are
    // covered.
    for (int step : {1, 0, 1})
    {
        choice.setIndex(step);
        tab.listenCallback(ParameterBinding::mainTag, &choice);
        EXPECT_EQ(tab.caption.isVisible(), step == 1);
        // The two captions are separate labels, bold for lit and plain for unlit. Both visible
        // would draw the text twice, neither would leave the tab blank.
        EXPECT_NE(tab.caption.isVisible(), tab.plainCaption.isVisible());
    }
    EXPECT_TRUE(tab.caption.getFont().isBold());
    EXPECT_FALSE(tab.plainCaption.getFont().isBold());
}

TEST_F(RadioAndTabButtonTest, ARadioSwitchAlwaysWritesItsOwnIndex)
{
    // Set before the switches are built, since they take their lit state from the parameter in the
    // constructor.
    choice.setIndex(2);
    RadioSwitch lit(68, 32, 2, "BUS", &choice, juce::Colour(0xfff0cb5c), false);
    RadioSwitch dark(68, 32, 1, nullptr, &choice, juce::Colour(0xfff0cb5c), false);
    EXPECT_TRUE(lit.getToggleState());
    EXPECT_FALSE(dark.getToggleState());
    EXPECT_EQ(captionColour(*lit.caption), juce::Colour(RadioSwitch::onTextColour));
    EXPECT_EQ(captionColour(*dark.caption), juce::Colour(RadioSwitch::offTextColour));
    // A null caption is not left empty: the switch supplies its own text.
    EXPECT_EQ(dark.caption->getText(), "16");

    // A press on the lit key keeps its index where a value-index key would fall back to releaseIndex.
    click(lit, localCentre(lit));
    EXPECT_EQ(choice.getIndex(), 2);
    click(dark, localCentre(dark));
    EXPECT_EQ(choice.getIndex(), 1);
    // Checked with no message pumping in between, so the pressed switch lights as part of the
    // click.
    EXPECT_TRUE(dark.getToggleState());
}

TEST_F(RadioAndTabButtonTest, ABandKeyShowsEitherItsCaptionOrItsPicture)
{
    juce::Image picture(juce::Image::ARGB, 16, 16, true);
    RadioButton captioned(96, 32, 0, "PEQ", "L", !inset);
    // Setting a picture empties the caption, and setting a caption drops the picture, so the two
    // never share the key's face.
    captioned.setImage(picture);
    EXPECT_TRUE(captioned.icon.isValid());
    EXPECT_TRUE(captioned.caption.getText().isEmpty());
    captioned.setCaption("1");
    EXPECT_FALSE(captioned.icon.isValid());
    EXPECT_EQ(captioned.caption.getText(), "1");
    EXPECT_EQ(captioned.sideLabel.getText(), "PEQ") << "the side caption is the band type's, untouched";

    // A key built without a caption keeps its picture: there is no text to show instead.
    RadioButton bare(96, 32, 0, nullptr, nullptr, !inset);
    bare.setImage(picture);
    bare.setCaption("1");
    EXPECT_TRUE(bare.icon.isValid());
}
