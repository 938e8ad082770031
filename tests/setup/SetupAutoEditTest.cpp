// "INPUT SELECT": where the tiles stand, their colours, sweeps over several tiles and across the panels, a press
// in a gap, and a change from the console while the editor is open.
#include "setup/SetupAutoEdit.h"

#include "SetupPagesTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "gui_modules/TextLabel.h"

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;
using Kind = SetupAutoEditDot::Kind;
using L = SetupAutoEdit::Layout;

class SetupAutoEditTest : public zarn::test::SetupPageFixture
{
protected:
    void SetUp() override
    {
        SetupPageFixture::SetUp();
        setAll(0);
        editor = &show(std::make_unique<SetupAutoEdit>());
    }

    void TearDown() override
    {
        setAll(0);
        SetupPageFixture::TearDown();
    }

    static ae::Cchinput& input(int strip) { return *audioEngine->strips[strip]->input; }

    /** Every input strip on its main input without automatic switching. */
    static void setAll(int value)
    {
        for (int strip = 0; strip < console::strips::inputs.count; ++strip)
        {
            input(strip).srcauto->setIndex(value);
            input(strip).altsrc->setIndex(value);
        }
    }

    juce::Point<float> centreOf(int strip, Kind kind) const
    {
        return editor->tileOf(strip, kind).getBounds().getCentre().toFloat();
    }

    SetupAutoEdit* editor = nullptr;
};
} // namespace

TEST_F(SetupAutoEditTest, TilesStandInFiveRowsOfEightWithAGapAfterEverySecondRowAndTheAuxRowBelow)
{
    EXPECT_EQ(editor->getWidth(), 952);
    EXPECT_EQ(editor->getHeight(), 464);
    EXPECT_TRUE(gui_modules::placementProblems(L::placements, 952, 464).empty());
    zarn::test::expectLaidOutFromTable(*editor, L::placements);

    struct Case
    {
        int strip;
        Kind kind;
        int x;
        int y;
    };
    const Case cases[] = {{0, Kind::mainAlt, 14, 80},   {15, Kind::mainAlt, 406, 136},
                          {16, Kind::mainAlt, 14, 196}, {32, Kind::autoSwitch, 494, 312},
                          {40, Kind::mainAlt, 14, 396}, {47, Kind::autoSwitch, 886, 396}};
    for (const auto& c : cases)
        EXPECT_EQ(editor->tileOf(c.strip, c.kind).getBounds(), juce::Rectangle<int>(c.x, c.y, 52, 52)) << c.strip;
    EXPECT_EQ(editor->tileOf(40, Kind::mainAlt).getPrefixLabel().getText(), "AUX");
    EXPECT_EQ(editor->tileOf(40, Kind::mainAlt).getNumberLabel().getText(), "1");
    EXPECT_EQ(editor->tileOf(39, Kind::autoSwitch).getNumberLabel().getText(), "40");
}

TEST_F(SetupAutoEditTest, TilesShowTheirSwitchInTheirColours)
{
    const auto grey = [](int k) { return gui_modules::paletteColour(k); };
    auto& autoTile = editor->tileOf(4, Kind::autoSwitch);
    auto& inputTile = editor->tileOf(3, Kind::mainAlt);
    EXPECT_EQ(autoTile.getFill(), grey(gui_modules::grey1));
    EXPECT_EQ(autoTile.getPrefixLabel().findColour(juce::Label::textColourId), grey(gui_modules::grey4));
    EXPECT_EQ(autoTile.getNumberLabel().findColour(juce::Label::textColourId), grey(gui_modules::grey5));
    EXPECT_EQ(inputTile.getFill().getARGB(), 0xff4a90e2u);

    // From the console, while the editor is open. Two channels: automatic switching puts a channel on the input
    // "altsw" names.
    input(3).altsrc->setIndex(1, ncl::force, 1);
    input(4).srcauto->setIndex(1, ncl::force, 1);
    ASSERT_TRUE(pumpMessagesUntil([&] { return autoTile.getFill().getARGB() == 0xfffac536u; }));
    EXPECT_TRUE(pumpMessagesUntil([&] { return inputTile.getFill().getARGB() == 0xffbd631au; }));
    for (auto* text : {&autoTile.getPrefixLabel(), &autoTile.getNumberLabel()})
        EXPECT_EQ(text->findColour(juce::Label::textColourId), grey(gui_modules::grey0));
}

TEST_F(SetupAutoEditTest, ASweepFromAnAltTileLeavesEveryTileItCrossesOnMain)
{
    for (int strip : {0, 1, 3, 5})
        input(strip).altsrc->setIndex(1);
    // The sweep takes its direction from the tile it starts on, which shows the switch once its notice came.
    pumpPostedMessages();
    zarn::test::Gesture sweep(*editor, centreOf(0, Kind::mainAlt));
    for (int strip = 1; strip <= 5; ++strip)
        sweep.dragTo(centreOf(strip, Kind::mainAlt));
    sweep.release();
    for (int strip = 0; strip <= 5; ++strip)
        EXPECT_EQ(input(strip).altsrc->getIndex(), 0) << strip;
}

TEST_F(SetupAutoEditTest, ASweepCrossesIntoTheAutoPanelWithTheSameValue)
{
    zarn::test::Gesture sweep(*editor, centreOf(7, Kind::mainAlt));
    sweep.dragTo({470.0f, centreOf(7, Kind::mainAlt).y}); // the gap between the panels
    sweep.dragTo(centreOf(0, Kind::autoSwitch));
    sweep.dragTo(centreOf(1, Kind::autoSwitch));
    sweep.release();
    EXPECT_EQ(input(7).altsrc->getIndex(), 1);
    EXPECT_EQ(input(0).srcauto->getIndex(), 1);
    EXPECT_EQ(input(1).srcauto->getIndex(), 1);
    EXPECT_EQ(input(2).srcauto->getIndex(), 0);
}

TEST_F(SetupAutoEditTest, APressInAGapChangesNothingAndItsDragNeither)
{
    // Between channel 1's and channel 2's tiles, then across both panels' tiles.
    zarn::test::Gesture sweep(*editor, {68.0f, 100.0f});
    for (int strip = 0; strip < 8; ++strip)
        sweep.dragTo(centreOf(strip, Kind::mainAlt));
    sweep.dragTo(centreOf(0, Kind::autoSwitch));
    sweep.release();
    // A press on a tile afterwards works again: the gap did not leave a gesture behind.
    for (int strip = 0; strip < 8; ++strip)
        EXPECT_EQ(input(strip).altsrc->getIndex(), 0) << strip;
    EXPECT_EQ(input(0).srcauto->getIndex(), 0);
    zarn::test::click(*editor, centreOf(2, Kind::mainAlt));
    EXPECT_EQ(input(2).altsrc->getIndex(), 1);
}
