// The RVX3 REVERB page on a real unit: the view slide step by step, the screen's tabs and early-reflection rule,
// the rotaries' arcs, steppers and value texts (on pixels too), the preset display, the load key and the preset
// list with its margin and its listener that goes with it.
#include "pages/fx/FxRvx3Reverb.h"

#include "../../gui_modules/ListenerCount.h"
#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "FxPageRig.h"
#include "gui_modules/Palette.h"
#include "resources/ImageManifest.h"
#include "support/CallOutRecorder.h"
#include "support/RepaintRecorder.h"

#include <vector>

namespace
{
using zarn::test::click;
using zarn::test::localCentre;

// The effect model that puts this page on a unit; pageOf() and setModel() take it too.
constexpr int rvx3Model = 26;
// From here to preset the numbers are positions in the unit's parameter list, as par() and set()
// take them. They differ from the rotary numbers on a tab page: DECAY is parameter 13 but rotary 7
// of page 0.
constexpr int decay = 13;
constexpr int hiSoft = 21;
constexpr int erType = 3;
constexpr int revType = 10;
constexpr int view = 31;
constexpr int preset = 0;

/** Records where the frame goes and whether the selected tab's page shows as it moves. */
struct MoveLog : juce::ComponentListener
{
    // The log listens from construction to destruction and holds a reference to the page, so it
    // must go before the page does; the slide test gives each log a block of its own for one
    // slide.
    MoveLog(FxRvx3Reverb& pageIn, int tabIn) : page(pageIn), tab(tabIn) { page.getFrame().addComponentListener(this); }
    ~MoveLog() override { page.getFrame().removeComponentListener(this); }

    void componentMovedOrResized(juce::Component& c, bool moved, bool) override
    {
        // The callback also reports pure resizes, which are not slide steps and would add false
        // offsets.
        if (!moved)
            return;
        offsets.push_back(c.getY());
        // Visibility is read inside the move notice, so each entry tells whether the tab's page
        // was showing at the moment the frame reached the offset of the same index.
        tabShown.push_back(page.getFrame().getScreen().getPage(tab).isVisible());
        times.push_back(juce::Time::getMillisecondCounter());
    }

    FxRvx3Reverb& page;
    int tab;
    // The three vectors grow together, one entry per move, and share their indexes.
    std::vector<int> offsets;
    std::vector<bool> tabShown;
    std::vector<juce::uint32> times;
};

// Wide limits rather than one exact colour, so that antialiased arc pixels still count.
bool isArcYellow(juce::Colour c)
{
    return c.getRed() > 150 && c.getGreen() > 150 && c.getBlue() < 90;
}

// The alpha limit keeps faint edge pixels out, and the upper limit on green together with the one
// on blue keeps white text from counting as amber.
bool isAmber(juce::Colour c)
{
    return c.getAlpha() > 100 && c.getRed() > 200 && c.getGreen() > 130 && c.getGreen() < 230 && c.getBlue() < 120;
}

class FxRvx3ReverbTest : public zarn::test::FxPageRig
{
protected:
    ncl::Cpar& par(int i) { return *unit(1).param(i); }
    // Puts unit 1 on the model as well as showing the page, which resets VIEW; a test that needs
    // the view on sets it after this call.
    FxRvx3Reverb& showPage() { return show<FxRvx3Reverb>(1, rvx3Model); }

    /** Runs the loop until the frame rests at target; the timer keeps ticking afterwards. */
    bool slideTo(FxRvx3Reverb& page, int target)
    {
        // Waiting for an exact position works because the rests lie a whole number of steps apart:
        // 288 is six steps of 48.
        return zarn::test::pumpMessagesUntil([&] { return page.getFrame().getY() == target; });
    }

    void set(int i, int index)
    {
        // The notice is delivered before this returns, so callers can check the page straight
        // away.
        par(i).setIndex(index, ncl::noForce, ncl::editorSource);
        deliver();
    }
};
} // namespace

// With VIEW off the frame rests at -288, with VIEW on at 0. The test slides it up and down again,
// and checks at both ends that further ticks do nothing.
TEST_F(FxRvx3ReverbTest, ViewChangesSlideTheFrameOneStepPerTickAndTheRestingFrameStaysPut)
{
    set(view, 0);
    auto& page = showPage();
    ASSERT_TRUE(slideTo(page, -288));
    // With the view off even the selected tab's page is hidden.
    for (int i = 0; i < fxrvx3::tabCount; ++i)
        EXPECT_FALSE(page.getFrame().getScreen().getPage(i).isVisible()) << i;
    EXPECT_EQ(page.getFrame().getScrollButton().getPosition(), juce::Point<int>(1004, 564));
    EXPECT_TRUE(page.getFrame().getDragArea().isVisible());

    // The tab is chosen while its page is still hidden, so the slide that follows has to bring up
    // page 2 and not the first one.
    page.getTabIndex().setIndex(2, ncl::noForce, ncl::editorSource);
    deliver();
    {
        MoveLog log(page, 2);
        par(view).setIndex(1, ncl::noForce, ncl::editorSource);
        deliver();
        // Stops the test before front() is called on an empty vector.
        ASSERT_FALSE(log.offsets.empty());
        EXPECT_EQ(log.offsets.front(), -240) << "the first step comes with the notice";
        ASSERT_TRUE(slideTo(page, 0));
        EXPECT_EQ(log.offsets, (std::vector<int>{-240, -192, -144, -96, -48, 0}));
        // The selected page is already visible at the first step, not only once the frame has
        // arrived.
        EXPECT_EQ(log.tabShown, std::vector<bool>(6, true));
        // A tick the busy message thread delivers late is followed closely by the next one, so single gaps say
        // nothing; the four ticks after the first still cannot all come sooner than their timer allows.
        EXPECT_GE(log.times.back() - log.times.front(), 4u * 40u);
    }
    EXPECT_EQ(page.getFrame().getScrollButton().getPosition(), juce::Point<int>(1004, 283));
    // The load key now stands at (1004, 564), the place the scroll button had with the view off.
    EXPECT_EQ(page.getFrame().getLoadButton().getPosition(), juce::Point<int>(1004, 564));
    EXPECT_FALSE(page.getFrame().getDragArea().isVisible());
    for (int i = 0; i < fxrvx3::tabCount; ++i)
        EXPECT_EQ(page.getFrame().getScreen().getPage(i).isVisible(), i == 2) << i;

    // At rest the ticks go on, move nothing and repaint nothing.
    EXPECT_TRUE(page.isSliding());
    // The frame takes ownership of the recorder. The pointer is good only until the cached image
    // is set to null below, which deletes it.
    auto* recorder = new zarn::test::RepaintRecorder(page.getFrame());
    page.getFrame().setCachedComponentImage(recorder);
    // Installing a cached image repaints the component, so that entry is dropped before the
    // resting ticks are watched.
    recorder->areas.clear();
    page.timerCallback();
    const int steps = page.getSlideSteps();
    // The step count rises at rest too. Two more counts prove that the running timer has ticked,
    // besides the tick called by hand above.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return page.getSlideSteps() >= steps + 2; }));
    EXPECT_EQ(page.getFrame().getY(), 0);
    EXPECT_TRUE(recorder->areas.empty());
    page.getFrame().setCachedComponentImage(nullptr);

    {
        MoveLog log(page, 2);
        set(view, 0);
        ASSERT_TRUE(slideTo(page, -288));
        EXPECT_EQ(log.offsets, (std::vector<int>{-48, -96, -144, -192, -240, -288}));
        // On the way down the page stays visible through five steps and is hidden by the time the
        // frame reaches -288.
        EXPECT_EQ(log.tabShown, (std::vector<bool>{true, true, true, true, true, false}));
    }
    page.timerCallback();
    EXPECT_EQ(page.getFrame().getY(), -288);
}

// The log is attached before the page is first bound, so it catches the very first move. The frame
// goes from 0 straight to -192, which is -288 plus two steps of 48, and -240 never appears.
TEST_F(FxRvx3ReverbTest, WithViewOnAtTheFirstBindTheFrameJumpsFromItsStartToTheSecondStep)
{
    set(view, 1);
    // Fetched from the container without showing it, since showPage() would bind the page before
    // the log could listen.
    auto& page = *dynamic_cast<FxRvx3Reverb*>(container->pageOf(rvx3Model));
    EXPECT_EQ(page.getFrame().getPosition(), juce::Point<int>());
    MoveLog log(page, 0);
    // The model change puts VIEW back to off, which is why it is set once more before the slot is
    // shown.
    setModel(1, rvx3Model);
    set(view, 1);
    container->showSlot(nullptr, 1);
    ASSERT_TRUE(slideTo(page, 0));
    EXPECT_EQ(log.offsets, (std::vector<int>{-192, -144, -96, -48, 0}));
    EXPECT_TRUE(page.getFrame().getScreen().getPage(0).isVisible());
}

// A click on a tab must move the index, the caption colour, the fill and the page together. After
// that the ER TYPE pattern alone decides whether the size and position rotaries show.
TEST_F(FxRvx3ReverbTest, TabsFollowTheirIndexAndTheErPageShowsSizeAndPositionByPattern)
{
    auto& page = showPage();
    // After the model change: putting the unit on the model resets VIEW to its default, off.
    set(view, 1);
    auto& screen = page.getFrame().getScreen();
    click(screen.getTab(2), localCentre(screen.getTab(2)));
    deliver();
    EXPECT_EQ(page.getTabIndex().getIndex(), 2);
    const auto grey0 = gui_modules::paletteColour(gui_modules::grey0);
    for (int i = 0; i < fxrvx3::tabCount; ++i)
    {
        SCOPED_TRACE(i);
        auto& tab = screen.getTab(i);
        EXPECT_EQ(tab.isSelected(), i == 2);
        EXPECT_EQ(tab.getCaption().findColour(juce::Label::textColourId), i == 2 ? juce::Colour(0xffe7d600) : grey0);
        const auto fill = zarn::test::snapshot(tab).getPixelAt(100, 5);
        EXPECT_EQ(fill, gui_modules::paletteColour(i == 2 ? gui_modules::grey2 : gui_modules::grey5));
        EXPECT_EQ(screen.getPage(i).isVisible(), i == 2);
    }

    auto& er = screen.getPage(fxrvx3::erTab);
    struct Case
    {
        int type;
        const char* name;
        bool size;
        bool position;
    };
    // The order makes both rotaries appear and vanish again: neither, both, neither, then size
    // alone. ROYAL shows that the two are decided separately.
    for (const auto& c : {Case{13, "PHONEBTH", false, false}, Case{11, "SLAP", true, true},
                          Case{6, "V1-NEAR", false, false}, Case{0, "ROYAL", true, false}})
    {
        SCOPED_TRACE(c.name);
        set(erType, c.type);
        EXPECT_EQ(er.getRotary(0).getValueText().getText(), c.name);
        // isVisible() reads the component's own flag and not its parents', so this holds whether
        // or not the ER page is the one in front.
        EXPECT_EQ(er.getRotary(fxrvx3::erSizeRotary).isVisible(), c.size);
        EXPECT_EQ(er.getRotary(fxrvx3::erPositionRotary).isVisible(), c.position);
    }
}

// Checks the arc angles against the index for two kinds of rotary, then the presses that step a
// list parameter.
TEST_F(FxRvx3ReverbTest, RotariesDrawTheirArcsAndStepTheirLists)
{
    auto& page = showPage();
    auto& screen = page.getFrame().getScreen();
    auto& decayRotary = screen.getPage(0).getRotary(7);
    auto& hiSoftRotary = screen.getPage(0).getRotary(11);
    // The rotary numbers are only positions on the page; these checks make sure they carry the
    // parameters the cases below set.
    ASSERT_EQ(decayRotary.getParameter(), &par(decay));
    ASSERT_EQ(hiSoftRotary.getParameter(), &par(hiSoft));
    EXPECT_EQ(decayRotary.getTitle().getText(), "DECAY");

    struct Case
    {
        FxRvx3Rotary* rotary;
        int param;
        int index;
        rvx3rules::Arc arc;
        const char* text; // null: not checked
    };
    const int last = par(decay).getSteps() - 1;
    // With 101 steps index 50 is the exact middle, and the text is the index less 50: 0 reads -50
    // and 100 reads 50.
    ASSERT_EQ(par(hiSoft).getSteps(), 101);
    // DECAY fills from the start of the scale, so its arc is empty at {30, 30} and full at {30,
    // 329}. HI SOFT fills from the centre: index 50 leaves a band from 178 to 182 about the top,
    // which stays part of the arc as it grows to 30 on one side or 329 on the other.
    for (const auto& c :
         {Case{&decayRotary, decay, 0, {30, 30}, nullptr}, Case{&decayRotary, decay, last, {30, 329}, nullptr},
          Case{&hiSoftRotary, hiSoft, 50, {178, 182}, "0"}, Case{&hiSoftRotary, hiSoft, 0, {30, 182}, "-50"},
          Case{&hiSoftRotary, hiSoft, 100, {178, 329}, "50"}})
    {
        SCOPED_TRACE(testing::Message() << c.param << " at " << c.index);
        set(c.param, c.index);
        EXPECT_EQ(c.rotary->getArc(), c.arc);
        if (c.text != nullptr)
        {
            // Spaces are taken out so that padding in the value text does not matter.
            EXPECT_EQ(c.rotary->getValueText().getText().removeCharacters(" "), c.text);
        }
    }

    // The stepper: above 64 back, from 82 on forward, in between a drag; the first item stops the step back.
    set(view, 1);
    auto& erTypeRotary = screen.getPage(fxrvx3::erTab).getRotary(0);
    set(erType, 5);
    struct Press
    {
        float y;
        int expected;
        bool selects;
    };
    // The presses build on each other, so their order matters: from 5 the press at 64 steps back
    // to 4, the one at 82 forward to 5, and the one at 70 leaves 5 and selects the rotary instead.
    for (const auto& p : {Press{64, 4, false}, Press{82, 5, false}, Press{70, 5, true}})
    {
        // The selection is shared by all controls, so it is cleared to keep one press from
        // answering for the next.
        gui_modules::ControlElement::selectElement(nullptr);
        click(erTypeRotary, {52.0f, p.y});
        deliver();
        EXPECT_EQ(par(erType).getIndex(), p.expected) << p.y;
        EXPECT_EQ(gui_modules::ControlElement::getSelectedElement() == &erTypeRotary, p.selects) << p.y;
    }
    set(erType, 0);
    // A press in the step back area at index 0 neither goes below 0 nor wraps to the end of the
    // list.
    click(erTypeRotary, {52.0f, 40.0f});
    deliver();
    EXPECT_EQ(par(erType).getIndex(), 0);

    set(revType, 1);
    EXPECT_EQ(screen.getPage(2).getRotary(0).getValueText().getText(), "NATURAL");
    // The selection is static, so it is let go before the page goes with the fixture.
    gui_modules::ControlElement::selectElement(nullptr);
}

// Runs on a bare rotary and a local parameter, with no unit or page, and judges the drawing by
// single pixels.
TEST(FxRvx3Rotary, TheArcOpensAtTheBottomAndGrowsClockwise)
{
    ncl::CparInt value{nullptr};
    value.defineInt("v", "V", 0, 0, rvx3rules::arcPositions - 1);
    FxRvx3Rotary rotary(fxrvx3::rotaryWidth, fxrvx3::rotaryHeight);
    // Points on the arc's circle: 0 degrees straight down, 90 at 9, 180 at the top, 270 at 3. The arc starts at 30
    // (about 7 o'clock, (41, 79)) with a square end, so the pixel there is barely touched: take one at 36 degrees.
    const juce::Point<int> down{52, 82}, sevenOClock{39, 77}, left{30, 60}, top{52, 38}, right{74, 60};

    rotary.setParameter(&value, rvx3rules::arcFromStart);
    value.setIndex(rvx3rules::arcPositions - 1, ncl::force, ncl::editorSource);
    // Called by hand, because this test has no rig to deliver the parameter's notice.
    rotary.listenCallback(0, &value);
    auto full = zarn::test::snapshot(rotary);
    for (auto p : {sevenOClock, left, top, right})
        EXPECT_TRUE(isArcYellow(full.getPixelAt(p.x, p.y))) << p.toString();
    // Straight down lies in the gap between the end of the scale at 329 and its start at 30, so
    // even a full arc leaves it dark.
    EXPECT_FALSE(isArcYellow(full.getPixelAt(down.x, down.y)));

    value.setIndex(0, ncl::force, ncl::editorSource);
    rotary.listenCallback(0, &value);
    auto empty = zarn::test::snapshot(rotary);
    for (auto p : {sevenOClock, left, top, right})
        EXPECT_FALSE(isArcYellow(empty.getPixelAt(p.x, p.y))) << p.toString();

    // A marker at 90 degrees sits on the left, so the scale runs clockwise.
    rotary.setParameter(&value, rvx3rules::marker);
    // The scale starts at 30 degrees, so index 60 puts the marker at 30 + 60 = 90.
    value.setIndex(60, ncl::force, ncl::editorSource);
    rotary.listenCallback(0, &value);
    auto marker = zarn::test::snapshot(rotary);
    EXPECT_TRUE(isArcYellow(marker.getPixelAt(left.x, left.y)));
    EXPECT_FALSE(isArcYellow(marker.getPixelAt(right.x, right.y)));
    EXPECT_FALSE(isArcYellow(marker.getPixelAt(top.x, top.y)));
}

// The selection is an index of its own, apart from PRESET: moving it only rolls the display, the
// load key copies it to PRESET, and a change of PRESET pulls it along.
TEST_F(FxRvx3ReverbTest, ThePresetDisplayRollsAndTheLoadKeyLoadsTheSelection)
{
    set(view, 0);
    auto& page = showPage();
    auto& frame = page.getFrame();
    auto& selection = frame.getPresetSelection();
    EXPECT_EQ(selection.getSteps(), 109);
    for (int i = 0; i < fxrvx3::faderCount; ++i)
        EXPECT_EQ(frame.getCaption(i).getText(),
                  (juce::StringArray{"DECAY", "LO DAMP", "HI DCY", "HI CUT", "REV LVL", "ER LVL"})[i]);

    // Tells whether anything is drawn in the rows from fromY up to but not including toY.
    auto inkIn = [](const juce::Image& image, int fromY, int toY)
    {
        for (int y = fromY; y < toY; ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt(x, y).getAlpha() > 0)
                    return true;
        return false;
    };
    set(preset, 0);
    selection.setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    auto first = zarn::test::snapshot(frame.getPresetDisplay());
    // The selected preset sits in the middle row, the fourth of seven, so with the first preset
    // selected nothing stands above it.
    EXPECT_FALSE(inkIn(first, 0, 70)) << "rows 1 to 3";
    EXPECT_TRUE(inkIn(first, 74, 170));
    selection.setIndex(108, ncl::noForce, ncl::editorSource);
    deliver();
    auto lastRows = zarn::test::snapshot(frame.getPresetDisplay());
    EXPECT_TRUE(inkIn(lastRows, 0, 94));
    // The mirror case: 108 is the last of the 109 presets, so nothing follows below the middle
    // row.
    EXPECT_FALSE(inkIn(lastRows, 100, 200)) << "rows 5 to 7";

    // A selection dragged to 5 and loaded: PRESET 5, the key springs back, the middle row turns amber.
    selection.setIndex(5, ncl::noForce, ncl::editorSource);
    deliver();
    auto middleIsAmber = [&]
    {
        auto image = zarn::test::snapshot(frame.getPresetDisplay());
        for (int y = 74; y < 94; ++y)
            for (int x = 0; x < 200; ++x)
                if (isAmber(image.getPixelAt(x, y)))
                    return true;
        return false;
    };
    // Preset 0 is still the loaded one; selecting 5 does not colour its row until it is loaded.
    EXPECT_FALSE(middleIsAmber());
    auto& load = frame.getLoadButton();
    click(load, localCentre(load));
    deliver();
    EXPECT_EQ(par(preset).getIndex(), 5);
    // The load switch acts as a momentary key: both the switch and its button are off again once
    // the load has been delivered.
    EXPECT_FALSE(frame.getLoadSwitch().isOn());
    EXPECT_FALSE(load.getToggleState());
    EXPECT_EQ(selection.getIndex(), 5);
    EXPECT_TRUE(middleIsAmber());

    // The console's PRESET wins over a selection not loaded.
    selection.setIndex(40, ncl::noForce, ncl::editorSource);
    deliver();
    par(preset).setIndex(17, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(selection.getIndex(), 17);
}

// Opens the list twice over: first held by a recorder to inspect its layout and destroy it at a
// chosen moment, then as real call-out boxes that clicks must close.
TEST_F(FxRvx3ReverbTest, ThePresetListLoadsAClickedPresetAndItsMarginLoadsNothing)
{
    set(view, 0);
    auto& page = showPage();
    auto& frame = page.getFrame();
    set(preset, 3);
    // Taken with the page already listening, so any surplus later on comes from a list that did
    // not remove its listener.
    const int listenersBefore = zarn::test::countListeners(par(preset));
    {
        // Kept to this block, because the clicks further down need boxes that really open.
        zarn::test::CallOutRecorder boxes;
        click(frame.getListButton(), localCentre(frame.getListButton()));
        auto* list = boxes.contentOf<PresetListBox>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getWidth(), 724);
        EXPECT_EQ(list->getHeight(), 616);
        EXPECT_EQ(list->getGrid().rows, 28);
        // With 28 rows to a column, 108 = 3 * 28 + 24 is column 3, row 24, and 24 * 22 gives y =
        // 528. The sizes fit a left margin of 4, columns of 180 and rows of 22: 4 + 3 * 180 = 544
        // and 28 * 22 = 616.
        EXPECT_EQ(list->getItem(108).getPosition(), juce::Point<int>(544, 528));
        EXPECT_EQ(list->getItem(3).findColour(juce::Label::textColourId), juce::Colour(fxrvx3::loadedColour));
        EXPECT_EQ(list->getItem(4).findColour(juce::Label::textColourId), juce::Colour(PresetListBox::plainText));

        // A change queued as the list goes reaches nothing.
        par(preset).setIndex(9, ncl::noForce, ncl::editorSource);
        // Dropping the launches destroys the list while the notice of the change to 9 is still
        // waiting to be delivered.
        boxes.launches.clear();
        deliver();
        EXPECT_EQ(zarn::test::countListeners(par(preset)), listenersBefore);
    }

    // The two misses expect 9, the preset left by the block above, so the case that loads 12 has
    // to come last. The point (600, 560) falls in column 3, row 25, which would be item 109, one
    // past the last.
    struct Case
    {
        juce::Point<float> at;
        int loaded;
    };
    // Item 12: column 0, row 12; the left margin and below the last item load nothing.
    for (const auto& c : {Case{{3.0f, 100.0f}, 9}, Case{{600.0f, 560.0f}, 9}, Case{{50.0f, 12 * 22 + 5.0f}, 12}})
    {
        SCOPED_TRACE(c.at.toString());
        click(frame.getListButton(), localCentre(frame.getListButton()));
        auto* list = zarn::test::openedCallOut<PresetListBox>();
        ASSERT_NE(list, nullptr);
        click(*list, c.at);
        // The box closes on a click that loads nothing too. Waiting for it also lets the list go
        // before the next round and the final listener count.
        EXPECT_TRUE(zarn::test::pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
        deliver();
        EXPECT_EQ(par(preset).getIndex(), c.loaded);
    }
    // Loading from the list moves the display's selection as well, through the change of PRESET.
    EXPECT_EQ(frame.getPresetSelection().getIndex(), 12);
    EXPECT_EQ(zarn::test::countListeners(par(preset)), listenersBefore);
}

TEST(FxReverbPageImages, TheCatalogueHoldsThePagesImagesWithTheirFrames)
{
    struct Size
    {
        const char* name;
        // Width and height are those of the whole strip with its frames side by side: the scroll
        // button's 148 is two frames of 74.
        int frames, width, height;
    };
    for (const auto& s :
         {Size{"Rvx3RGB_png", 1, 1096, 624}, Size{"Rvx3_FaderKnob04X30Y38_png", 1, 60, 76},
          Size{"Rvx3_Arrows_2X15Y8H30_png", 2, 60, 15}, Size{"listboxX4Y16_png", 1, 8, 32},
          Size{"Rvx3_ScrollButton1_2X37Y20H74_png", 2, 148, 40}, Size{"Rvx3_LoadButton1_2X37Y20H74_png", 2, 148, 40},
          Size{"VintageReverbLEDred_2X12Y12H24_png", 2, 48, 24},
          Size{"VintageReverbLEDgreen_2X12Y12H24_png", 2, 48, 24}, Size{"VintageReverbRGB_png", 1, 1096, 336}})
    {
        SCOPED_TRACE(s.name);
        const auto* entry = resources::findImageManifestEntry(s.name);
        // A missing entry ends the test here, since the lines below read through the pointer.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->frames, s.frames);
        EXPECT_EQ(entry->width, s.width);
        EXPECT_EQ(entry->height, s.height);
    }
    // The ladders light an LED with the strip's first frame.
    for (const char* lamp : {"VintageReverbLEDred_2X12Y12H24_png", "VintageReverbLEDgreen_2X12Y12H24_png"})
        EXPECT_EQ(resources::findImageManifestEntry(lamp)->kind, resources::ImageKind::lamp) << lamp;
}
