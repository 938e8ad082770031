// Faders: travel and value box, the drag to the top, modifier presses, the value editor, the bubble, the effects-page
// fader and the scale.
#include "gui_modules/Fader.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/FaderScale.h"
#include "gui_modules/FxFader.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::Fader;
using gui_modules::FxFader;
using namespace zarn::test;

// Both parameters are members and the faders are locals of each test body, so a fader is destroyed
// before the parameter it listens to.
class FaderTest : public ::testing::Test
{
protected:
    FaderTest()
    {
        // The palette is reached through free functions and a shared array, not through the
        // fixture. Setting its gamma for each test keeps the colour checks independent of what ran
        // before.
        gui_modules::setPaletteGamma(1.0f);
        level.defineLevel("fdr", "FADER", 0);
        level.setValue(0.0f);
        // The range -100..100 gives 201 steps, so index 100 is the centre value 0 and the fader's
        // maximum is 201.
        pan.defineLin("pan", "PAN", 0, -100.0f, 100.0f, -1.0f, "%.0f", 0.0f);
        pan.setValue(40.0f);
    }

    // A test that stops at a failed ASSERT can leave its value editor open. The destructor body
    // runs before the members go, so the box is closed while the parameters still exist.
    ~FaderTest() override { closeCallOutBoxes(); }

    // Declared before the parameters that are given its address: members are destroyed in reverse
    // order, so the node goes last.
    ncl::Cnode strip{nullptr, "ch", nullptr, 0};
    ncl::Cpar level{&strip};
    ncl::Cpar pan{&strip};
};
} // namespace

TEST_F(FaderTest, AType2LevelFader280HighHasATravelOf255AndItsValueBoxRidesTheLitPart)
{
    // Set before the fader is built, so the constructor itself must take over the position; no
    // message has to be pumped for the checks below.
    level.setIndex(0);
    Fader fader(120, 280, Fader::roundedTrack, &level, Fader::withValueBox, Fader::withMouse);
    EXPECT_EQ(fader.getName(), "Fader");
    // The 25-pixel value box is taken off the height: 280 - 25 = 255. The box top is the travel
    // less the cap position, so 255 - 0 = 255 here and 255 - 255 = 0 at the last step.
    EXPECT_EQ(fader.travel, 255);
    EXPECT_EQ(fader.getMaximum(), 1024.0);
    EXPECT_EQ(fader.capPosition, 0.0f);
    EXPECT_EQ(fader.valueBoxBounds, juce::Rectangle<int>(20, 255, 80, 25));
    // The lowest step lights nothing.
    EXPECT_FALSE(hasPixel(snapshot(fader), fader.fillColour));

    level.setIndex(1023);
    // The fader follows a parameter change through the message loop, hence the polling. ASSERT
    // stops the test here because the next checks make sense only once the cap has arrived.
    ASSERT_TRUE(pumpMessagesUntil([&] { return fader.capPosition == 255.0f; }));
    EXPECT_EQ(fader.valueBoxBounds.getY(), 0);
    // The last index, 1023, already puts the cap at the full 255 pixels, although the slider range
    // ends one higher at 1024.
    EXPECT_EQ(fader.getValue(), 1023.0);
    EXPECT_TRUE(hasPixel(snapshot(fader), fader.fillColour));

    // A bar keeps its value box where the constructor put it and travels the whole height.
    Fader bar(40, 200, Fader::plainBar, &level, Fader::withValueBox, Fader::noMouse);
    EXPECT_EQ(bar.travel, 200);
    EXPECT_EQ(bar.valueBoxBounds, juce::Rectangle<int>(0, 0, 80, 25));
}

TEST_F(FaderTest, ADragToTheVeryTopWritesTheStepCountWhichTheParameterClampsToItsLastStep)
{
    level.setValue(0.0f);
    Fader fader(120, 280, Fader::roundedTrack, &level, Fader::withValueBox, Fader::withMouse);
    // Constructing the gesture presses the button, and it stays down until release(), so the
    // checks in between see the fader in mid-drag.
    Gesture drag(fader, {60.0f, 200.0f});
    // 260 pixels exceed the whole travel of 255, so the drag reaches the end of the range.
    drag.dragBy(0.0f, -260.0f);
    EXPECT_EQ(fader.getValue(), 1024.0);
    // While the button is down the two disagree: the slider stands at 1024, and the parameter
    // holds its last index, 1023.
    EXPECT_EQ(level.getIndex(), 1023);
    drag.release();
    // After the release the fader takes the clamped index back from the parameter, which again
    // needs the message loop.
    ASSERT_TRUE(pumpMessagesUntil([&] { return fader.getValue() == 1023.0; }));
    EXPECT_EQ(fader.capPosition, 255.0f);
}

TEST_F(FaderTest, CtrlWritesTheLowestStepAndCtrlShiftTheValueZeroInUnits)
{
    // An index of -1 means that the value in units is compared with 0 instead of the index.
    struct Case
    {
        ncl::Cpar* par;
        int keys;
        int index;
    };
    const Case cases[] = {{&level, mods::ctrl, 0},
                          {&level, mods::ctrl | mods::shift, -1}, // 0 dB
                          {&pan, mods::ctrl, 0},
                          {&pan, mods::ctrl | mods::shift, 100}}; // the centre of -100..100
    for (const auto& c : cases)
    {
        // -12 is neither the lowest step nor 0 on either parameter, so a press that wrote nothing
        // would fail every case.
        c.par->setValue(-12.0f);
        Fader fader(120, 280, Fader::roundedTrack, c.par, Fader::withValueBox, Fader::withMouse);
        Gesture press(fader, {60.0f, 100.0f}, c.keys);
        // The value written by the press must survive this movement: with the modifiers held, 100
        // pixels of drag change nothing.
        press.dragBy(0.0f, -100.0f);
        press.release();
        if (c.index >= 0)
            EXPECT_EQ(c.par->getIndex(), c.index) << c.keys;
        else
            EXPECT_FLOAT_EQ(c.par->getValue(), 0.0f);
        // A plain press starts the hold timer that leads to the editor; a modifier press must
        // leave none running.
        EXPECT_FALSE(fader.isTimerRunning());
    }
}

TEST_F(FaderTest, TheValueEditorOpensAtOnceOnARightClickInBlackOnTheLightestGrey)
{
    Fader fader(120, 280, Fader::channelStripTrack, &level, Fader::withValueBox, Fader::withMouse);
    // The call-out box is placed on the screen, so the fader is given bounds and a desktop window
    // of its own.
    fader.setBounds(200, 100, 120, 280);
    fader.addToDesktop(0);

    click(fader, {60.0f, 100.0f}, mods::none, true);
    // The cast gives null both when no box is open and when its content is something else, so one
    // check covers both. Nothing is pumped in between, which is what "at once" means here.
    auto* editor = dynamic_cast<juce::TextEditor*>(openCallOutContent());
    ASSERT_NE(editor, nullptr);
    // The editor shows the unit even on this type, whose painted value text leaves it out.
    EXPECT_EQ(editor->getText(), "0.0 dB");
    EXPECT_EQ(editor->findColour(juce::TextEditor::backgroundColourId), juce::Colour(gui_modules::palette[8]));
    EXPECT_EQ(editor->findColour(juce::TextEditor::textColourId), juce::Colour(gui_modules::palette[0]));
    // The box has to be gone before the next press, which would otherwise meet an open editor.
    ASSERT_TRUE(closeCallOutBoxes());

    // A plain press starts the hold; 6 pixels of movement make it a drag.
    Gesture press(fader, {60.0f, 100.0f});
    EXPECT_EQ(fader.getTimerInterval(), 750);
    press.dragBy(0.0f, -6.0f);
    EXPECT_FALSE(fader.isTimerRunning());
    press.release();
    fader.removeFromDesktop();
}

TEST_F(FaderTest, AFaderWithoutMouseIgnoresPressesDragsTheWheelAndHover)
{
    // -10 lies away from both the lowest step and 0, so a ctrl or ctrl+shift press that got
    // through would move the index.
    level.setValue(-10.0f);
    const int index = level.getIndex();
    Fader bar(40, 200, Fader::plainBar, &level, Fader::noValueBox, Fader::noMouse);

    for (int keys : {mods::none, mods::ctrl, mods::ctrl | mods::shift})
    {
        Gesture press(bar, {20.0f, 150.0f}, keys);
        press.dragBy(0.0f, -100.0f);
        press.release();
    }
    turnWheel(bar, 1.0f);
    // The handler is called directly, without any hit test before it, so the fader itself has to
    // ignore the hover.
    bar.mouseEnter(hoverEvent(bar));
    EXPECT_EQ(level.getIndex(), index);
    EXPECT_FALSE(bar.highlighted);
    EXPECT_FALSE(bar.getBubble().isOnDesktop());
}

TEST_F(FaderTest, TheValueTextCarriesTheUnitOnEveryTypeButTheChannelStripFader)
{
    const std::pair<Fader::Type, const char*> cases[] = {{Fader::roundedTrack, "0.0 dB"},
                                                         {Fader::channelStripTrack, "0.0"},
                                                         {Fader::trackAboveLit, "0.0 dB"},
                                                         {Fader::centredTrack, "0.0 dB"}};
    for (const auto& [type, text] : cases)
    {
        Fader fader(120, 280, type, &level, Fader::withValueBox, Fader::withMouse);
        // Painting comes first; the text is read as the paint left it.
        snapshot(fader);
        EXPECT_EQ(fader.valueText, text) << type;
    }
    Fader withoutBox(120, 280, Fader::roundedTrack, &level, Fader::noValueBox, Fader::withMouse);
    snapshot(withoutBox);
    EXPECT_EQ(withoutBox.valueText, "");
}

TEST_F(FaderTest, ACompactFaderShowsItsBubbleWhileThePointerIsOverItAndANormalOneNever)
{
    Fader compact(120, 280, Fader::roundedTrack, &level, Fader::withValueBox, Fader::withMouse);
    compact.compact = true;
    snapshot(compact);
    compact.mouseEnter(hoverEvent(compact));
    EXPECT_TRUE(compact.highlighted);
    EXPECT_TRUE(compact.getBubble().isOnDesktop());
    EXPECT_TRUE(compact.getBubble().isVisible());
    EXPECT_EQ(compact.getBubble().getText(), "0.0 dB");
    compact.mouseExit(hoverEvent(compact));
    // Leaving must take the bubble off the desktop, not just hide it, since it is a window of its
    // own.
    EXPECT_FALSE(compact.getBubble().isOnDesktop());
    EXPECT_FALSE(compact.highlighted);

    Fader normal(120, 280, Fader::roundedTrack, &level, Fader::withValueBox, Fader::withMouse);
    normal.mouseEnter(hoverEvent(normal));
    EXPECT_FALSE(normal.getBubble().isVisible());
    normal.mouseExit(hoverEvent(normal));
}

TEST_F(FaderTest, UnbindingDrawsTheTrackAtZeroAndNoListenerIsLeftBehind)
{
    {
        // The inner scope ends the fader's life before the last count, which thereby checks the
        // destructor.
        Fader fader(120, 280, Fader::roundedTrack, &level, Fader::withValueBox, Fader::withMouse);
        EXPECT_EQ(countListeners(level), 1);
        // Rebinding has to detach from the old parameter as well as attach to the new one, so the
        // counts swap from 1 and 0 to 0 and 1.
        fader.setParameter(&pan);
        EXPECT_EQ(countListeners(level), 0);
        EXPECT_EQ(countListeners(pan), 1);
        EXPECT_EQ(fader.getMaximum(), 201.0);
        fader.setParameter(nullptr);
        EXPECT_EQ(countListeners(pan), 0);
        EXPECT_EQ(fader.capPosition, 0.0f);
        // On a bound fader this press would write the lowest step; unbound, it must leave pan at
        // 40.
        click(fader, {60.0f, 100.0f}, mods::ctrl);
        EXPECT_FLOAT_EQ(pan.getValue(), 40.0f);
        // Bound once more so that the destructor has a listener to remove; after the null binding
        // the final count would be 0 anyway.
        fader.setParameter(&level);
    }
    EXPECT_EQ(countListeners(level), 0);
}

TEST_F(FaderTest, AnEffectsFaderRunsItsCapAlongItsOrientation)
{
    juce::Image cap(juce::Image::ARGB, 10, 10, true);
    cap.clear(cap.getBounds(), juce::Colours::red);

    // Orientation 1 drags horizontally over width - 2 x margin; 250 pixels move the range to the step count, 201.
    FxFader horizontal(200, 30, cap, 10, FxFader::horizontalCap, 0, FxFader::bottomAlways, 0);
    horizontal.setParameter(&pan);
    EXPECT_EQ(horizontal.getCapTravel(), 180);
    pan.setIndex(0);
    // The drag starts from the slider's own value, so the fader must have caught up with index 0
    // before the press.
    ASSERT_TRUE(pumpMessagesUntil([&] { return horizontal.getValue() == 0.0; }));
    Gesture drag(horizontal, {20.0f, 15.0f});
    // 124.4 / 250 x 201 = 100.02, which lands on index 100. That is the middle of 0..200, so the
    // cap stands at half of its 180 pixels, 90, and the label reads 0.
    drag.dragBy(124.4f, 0.0f);
    drag.release();
    EXPECT_EQ(pan.getIndex(), 100);
    ASSERT_TRUE(pumpMessagesUntil([&] { return horizontal.getCapPosition() == 90; }));
    ASSERT_NE(horizontal.getLabel(), nullptr);
    EXPECT_TRUE(horizontal.getLabel()->isVisible());
    EXPECT_EQ(horizontal.getLabel()->getText(), "0");

    // Orientation 2 draws no cap but still its highlight; label mode 1 shows the label only while highlighted.
    FxFader capless(48, 120, cap, 0, FxFader::noCap, 0, FxFader::topWhileHighlighted, 0);
    capless.setParameter(&level);
    EXPECT_EQ(capless.getLabel()->getText(), "0.0");
    EXPECT_FALSE(capless.getLabel()->isVisible());
    capless.mouseEnter(hoverEvent(capless));
    EXPECT_TRUE(capless.getLabel()->isVisible());
    // Taken while the pointer is over the fader, so the highlight is in the picture; the red cap
    // image was handed over too but must not appear.
    const auto image = snapshot(capless);
    EXPECT_FALSE(hasPixel(image, juce::Colours::red));
    EXPECT_EQ(image.getPixelAt(1, 110), capless.highlightColour);
    capless.mouseExit(hoverEvent(capless));
    EXPECT_FALSE(capless.getLabel()->isVisible());
}

TEST_F(FaderTest, TheScaleSpacesItsNineMarksEquallyBesideAType2Fader)
{
    gui_modules::FaderScale scale(30, 280, Fader::roundedTrack);
    // (280 - 27) / 8 = 31.625 pixels apart, the end marks one pixel higher.
    const std::pair<int, int> tops[] = {{0, 6}, {1, 38}, {2, 70}, {4, 133}, {7, 228}, {8, 259}};
    // The tops fit 7 + 31.625 x k cut to whole pixels: k = 1 gives 38.625, so 38, and k = 4 gives
    // 133.5, so 133. The ends give 7 and 260, less one pixel: 6 and 259.
    for (const auto& [k, y] : tops)
        EXPECT_EQ(scale.getLabel(k)->getY(), y) << k;
    EXPECT_EQ(scale.getLabel(0)->getText(), "+10");
    EXPECT_EQ(scale.getLabel(8)->getText(), "-oo");

    gui_modules::FaderScale none(30, 280, Fader::channelStripTrack);
    // A type without a scale creates no labels at all, and asking for one gives null, so callers
    // have to check.
    EXPECT_EQ(none.getLabel(0), nullptr);
    EXPECT_EQ(none.getNumChildComponents(), 0);
}
