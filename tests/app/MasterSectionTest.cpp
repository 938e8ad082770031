// The master section in the running main component: its placement tables, the bus-sends selector and "busmaster",
// solo following bus selections, the meter source, MAIN LR and its target, the compact form, the GUI scale, and the
// channel picker that its list key opens.
#include "app/MasterSection.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cmetercfg.h"
#include "ae/Csolocfg.h"
#include "ae/Cstat.h"
#include "app/FaderSection.h"
#include "app/GuiScaleSelect.h"
#include "app/MainComponent.h"
#include "app/MainWindow.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "shell/GuiScale.h"
#include "strips/ChannelStrip.h"
#include "strips/FaderChannelStrip.h"
#include "support/PlacementChecks.h"
#include "support/ScopedPreferences.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

/** The listeners hear of a change on the message loop: a check of what they show waits for it. */
#define EXPECT_SOON(condition) EXPECT_TRUE(pumpMessagesUntil([&] { return (condition); })) << #condition

namespace
{
// Each test works on the master section inside a complete main component, since the nodes, the
// layout and the scale all reach it through that component. The engine is shared by the suite, so
// SetUp writes a known start and TearDown undoes what the preferences don't cover.
class MasterSectionTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    void SetUp() override
    {
        main = std::make_unique<MainComponent>(window, commands);
        master = &main->getMasterSection();
        // With 0 the keys show numbered captions such as "MAIN.1", which the caption checks count
        // on; with 1 they show names.
        local().localPrefs->busButtonNames->setIndex(0);
        preferences.emplace();
        pumpMessages(30);
        // The known start: 28 means that no bus is selected and MAIN LR is lit, a main fader
        // target of 0 counts as main 1, and strip 0 is selected.
        busMaster().setIndex(28);
        mainFader().setIndex(0);
        selection().setIndex(0);
        // The section has heard every one of its nodes once.
        ASSERT_TRUE(pumpMessagesUntil([this] { return master->getMainButton().getToggleState(); }));
        deliver();
    }

    void TearDown() override
    {
        // The preferences go back while the section still listens, and the wait ends when the
        // resize key is dark, that is, when the scale is 1 again. Only then is the component
        // destroyed. The solos and "busmaster" live in the engine and are cleared last.
        local().config->busSofSolo->setIndex(0);
        preferences.reset();
        pumpMessagesUntil([this] { return !master->getResizeButton().getToggleState(); });
        deliver();
        main.reset();
        audioEngine->config->solo->clearAllSolos();
        busMaster().setIndex(28);
        juce::Desktop::getInstance().setGlobalScaleFactor(1.0f);
    }

    /** The section hears of every change written so far. */
    static void deliver() { pumpPostedMessages(); }
    static CcontrolEngine& local() { return *CcontrolEngine::getLocal(); }
    static ncl::Cpar& busMaster() { return *local().localState->busMaster; }
    static ncl::Cpar& mainFader() { return *CcontrolEngine::getMirror()->config->mainFader; }
    static ncl::Cpar& selection() { return *local().selectedStrip; }
    // The strips stand in one array: channels from 0, auxes from 40, buses from 48, mains from 64
    // and matrices from 68 to 75. The expected strip numbers in the tests are these starts plus
    // the key's index.
    static ae::Cchannel& strip(int i) { return *audioEngine->strips[i]; }

    void click(juce::Button& b)
    {
        // The handler is called directly, so the press itself doesn't change the key's toggle
        // state. A lit key in these tests therefore shows that the section has heard the node's
        // change.
        master->buttonClicked(&b);
        deliver();
    }

    juce::ApplicationCommandManager commands;
    juce::DocumentWindow window{"ZARN-Edit", juce::Colours::black, 0};
    std::unique_ptr<MainComponent> main;
    /** Taken once the main component has started the engine. */
    std::optional<zarn::test::ScopedPreferences> preferences;
    MasterSection* master = nullptr;
};
} // namespace

TEST_F(MasterSectionTest, EachFormStandsAsItsTableSays)
{
    using L = MasterSection::Layout;
    using gui_modules::placementProblems;
    // The meters stand on the click area that opens the source list, and the scale's right edge runs under the left
    // meter. On the full-size models the speaker level, hidden there, shares the talk keys' row.
    const std::vector<gui_modules::AllowedOverlap> meterArea = {
        {L::meterClickArea, L::meters}, {L::meterClickArea, L::meterScale}, {L::meterScale, L::meters}};
    // Only the full-size form may have the speaker level over the talk keys. The rack form, which
    // shows the level, is checked without that allowance.
    auto fullOverlaps = meterArea;
    fullOverlaps.push_back({L::speakerLevel, L::talkKeys});
    const int w = MasterSection::fullWidth;
    const int h = MasterSection::height;
    // Compared with an empty list instead of being tested for emptiness, so a failure prints the
    // problems found.
    EXPECT_EQ(placementProblems(L::full.rows, w, h, fullOverlaps), std::vector<std::string>());
    EXPECT_EQ(placementProblems(L::rack.rows, w, h, meterArea), std::vector<std::string>());
    EXPECT_EQ(placementProblems(L::compact, MasterSection::compactWidth, h), std::vector<std::string>());

    auto& prefs = *local().localPrefs;
    zarn::test::expectLaidOutFromTable(*master, L::full.rows);
    prefs.consoleModel->setIndex(modelRack);
    // The speaker level appearing is the sign that the section has taken up the rack model; before
    // that the old placement would be measured.
    ASSERT_TRUE(pumpMessagesUntil([&] { return master->getSpeakerLevel().isVisible(); }));
    zarn::test::expectLaidOutFromTable(*master, L::rack.rows);

    // Compact, the section leaves what it hides where it stood.
    prefs.mainCompact->setIndex(1);
    ASSERT_TRUE(pumpMessagesUntil([&] { return master->getWidth() == MasterSection::compactWidth; }));
    deliver();
    // Hidden children keep the bounds of the form before, which the compact table doesn't
    // describe, so they are collected and handed to the check.
    std::set<const juce::Component*> hidden;
    for (auto* child : master->getChildren())
        if (!child->isVisible())
            hidden.insert(child);
    zarn::test::expectLaidOutFromTable(*master, L::compact, hidden);
    prefs.mainCompact->setIndex(0);
    prefs.consoleModel->setIndex(modelFull);
    ASSERT_TRUE(pumpMessagesUntil([&] { return master->getWidth() == MasterSection::fullWidth; }));
    deliver();
}

TEST_F(MasterSectionTest, ABusSendsKeyTogglesBusmasterAndTheLitKeyFollowsIt)
{
    EXPECT_TRUE(master->getMainButton().getToggleState());
    // Bus key 3 writes 3, and the master strip and the fader move to strip 48 + 3 = 51.
    click(master->getBusButton(3));
    EXPECT_EQ(busMaster().getIndex(), 3);
    EXPECT_SOON(master->getBusButton(3).getToggleState());
    EXPECT_FALSE(master->getMainButton().getToggleState());
    EXPECT_EQ(master->getMasterStrip(), 51);
    EXPECT_EQ(master->getFader().getChannel(), 51);

    // A second press on the selected key gives the bus up again and returns to 28, MAIN LR.
    click(master->getBusButton(3));
    EXPECT_EQ(busMaster().getIndex(), 28);
    EXPECT_SOON(master->getMainButton().getToggleState());
    EXPECT_FALSE(master->getBusButton(3).getToggleState());

    // Anything that writes "busmaster" drives the same display: matrix 2, main 3.
    busMaster().setIndex(21);
    // In "busmaster" the buses are 0 to 15, the mains start at 16 and the matrices at 20. So 21 is
    // matrix key 1 with strip 68 + 1 = 69, and 18 is main key 2 with strip 64 + 2 = 66.
    EXPECT_SOON(master->getMatrixButton(1).getToggleState());
    EXPECT_EQ(master->getStrip().getChannel(), 69);
    busMaster().setIndex(18);
    EXPECT_SOON(master->getMainsButton(2).getToggleState());
    EXPECT_EQ(master->getMasterStrip(), 66);
}

TEST_F(MasterSectionTest, MainKeysSelectTheirMainWhileBusKeysSelectOnlyFromTheMasterStrip)
{
    click(master->getMainsButton(1));
    EXPECT_EQ(selection().getIndex(), 65);
    EXPECT_EQ(busMaster().getIndex(), 17);
    // The next press compares the selected strip with the master strip, so the section has to have
    // moved to 65 before it.
    EXPECT_SOON(master->getMasterStrip() == 65);

    // The master strip (main 2) is selected: a bus key selects its bus.
    click(master->getBusButton(0));
    // The selection stood on the master strip, so it moves along to bus 1, strip 48. A main key,
    // as above, selects its main whatever was selected before.
    EXPECT_EQ(selection().getIndex(), 48);
    // Now bus 1 is both master and selected strip; select another strip and a matrix key leaves it.
    selection().setIndex(5);
    // Without this the section might still count strip 48 as selected when the matrix key is
    // pressed.
    deliver();
    click(master->getMatrixButton(0));
    EXPECT_EQ(selection().getIndex(), 5);
    EXPECT_EQ(busMaster().getIndex(), 20);
}

TEST_F(MasterSectionTest, BusSelectionsSoloTheBusOnlyWithBusSofToSolo)
{
    // A solo set by hand shows whether a bus key touches the solos: with the option off it has to
    // survive the press.
    strip(3).solo->setIndex(1);
    click(master->getBusButton(5));
    EXPECT_TRUE(strip(3).solo->isOn()) << "BUSSOF->SOLO off: no solo changes";
    EXPECT_FALSE(strip(53).solo->isOn());

    local().config->busSofSolo->setIndex(1);
    // With the option on, the press clears the solos that are set and solos the new bus alone,
    // here strip 48 + 6 = 54. The matrix key then does the same with 68 + 2 = 70.
    click(master->getBusButton(6));
    EXPECT_FALSE(strip(3).solo->isOn());
    EXPECT_TRUE(strip(54).solo->isOn());
    click(master->getMatrixButton(2));
    EXPECT_FALSE(strip(54).solo->isOn());
    EXPECT_TRUE(strip(70).solo->isOn());

    // MAIN LR goes back to 28, which is no single strip, so the old solo is cleared and none takes
    // its place.
    click(master->getMainButton());
    EXPECT_EQ(busMaster().getIndex(), 28);
    EXPECT_FALSE(strip(70).solo->isOn()) << "MAIN LR only clears";
}

TEST_F(MasterSectionTest, TheMeterCaptionNamesTheSourceAndReadsSoloWhileSoloIsActive)
{
    auto& meter = *audioEngine->config->meter;
    // Source 4 is matrix 1, strip 68. Source 13 isn't a strip at all: the meters change to the
    // monitor pair and the index counts within that pair, 1 for MON.B.
    meter.mainMeter->setIndex(4);
    EXPECT_SOON(master->getMeterCaption().getText() == "MX1");
    EXPECT_EQ(master->getMeter(0).sourceIndex, 68);
    EXPECT_EQ(master->getMeter(1).side, 1);
    meter.mainMeter->setIndex(13);
    EXPECT_SOON(master->getMeterCaption().getText() == "MON.B");
    EXPECT_EQ(master->getMeter(0).getMeterSlot(), graphs::meters::monitorPair);
    EXPECT_EQ(master->getMeter(0).sourceIndex, 1);

    meter.mainMeter->setIndex(14);
    meter.mainPosition->setIndex(2);
    selection().setIndex(6);
    // Source 14 follows the selected strip: strip 6 is captioned "7", counted from one, and the
    // position 2 set above takes the meter to the strip's output.
    EXPECT_SOON(master->getMeterCaption().getText() == "7");
    EXPECT_EQ(master->getMeter(0).getMeterSlot(), graphs::meters::stripOutput);

    strip(2).solo->setIndex(1);
    // The source is still 14. The solo covers it for as long as it lasts, in the caption as well
    // as in the meters.
    ASSERT_TRUE(pumpMessagesUntil([&] { return master->getMeterCaption().getText() == "SOLO"; }));
    EXPECT_EQ(master->getMeter(0).getMeterSlot(), graphs::meters::soloBus);
    // TearDown clears the solos but not the meter settings, so they are put back here.
    meter.mainMeter->setIndex(0);
    meter.mainPosition->setIndex(0);
}

TEST_F(MasterSectionTest, MainLrFollowsTheMainFaderTargetAndItsCaption)
{
    // This name hides the fixture's `main` for the rest of the test; it is the MAIN LR key and not
    // the component.
    auto& main = master->getMainButton();
    EXPECT_EQ(main.onText, "MAIN.1") << "OFF counts as main 1";
    EXPECT_EQ(master->getFader().getChannel(), 64);

    mainFader().setIndex(15);
    // Target 15 is the third DCA, as these start at 13, so the DCA index is 2. The master strip
    // becomes 76 + 2 = 78, past the last real strip, 75.
    EXPECT_SOON(main.onText == "DCA.3");
    EXPECT_SOON(master->getMasterStrip() == 78);
    EXPECT_EQ(master->getFader().getDca(), 2);
    EXPECT_EQ(master->getStrip().getDca(), 2);
    EXPECT_EQ(master->getMasterStrip(), 78) << "no strip: above 75";

    // With a target that is no strip, the bus keys leave the selection alone.
    selection().setIndex(64);
    deliver();
    click(master->getBusButton(2));
    EXPECT_EQ(selection().getIndex(), 64);
    // Pressed again to give the bus up; otherwise the master strip would stay on the bus and the
    // next target wouldn't show.
    click(master->getBusButton(2));

    mainFader().setIndex(33);
    // Channels start at target 29, so 33 is strip 4, shown as CH.5.
    EXPECT_SOON(main.onText == "CH.5");
    EXPECT_EQ(master->getFader().getChannel(), 4);

    // Names instead of numbers, where a name is set.
    strip(4).name->setFromText("KICK");
    local().localPrefs->busButtonNames->setIndex(1);
    EXPECT_SOON(main.onText == "KICK");
    EXPECT_EQ(master->getBusButton(0).onText, "B1") << "an empty name keeps the default caption";
    // Strip names belong to the engine and would still be there in the next test.
    strip(4).name->setFromText("");
}

TEST(MasterSectionRules, TheMainFaderCaptionNumbersEachBlockFromOne)
{
    struct Case
    {
        int mfdr;
        const char* caption;
    };
    // The first and last value of each block are checked: mains 1 to 4, matrices 5 to 12, DCAs 13
    // to 28, channels 29 to 68, auxes 69 to 76 and buses 77 to 92. The number is the value less
    // the block's start plus one, so 68 is channel 40. Values outside, -1 and 93, fall back to
    // MAIN.1 as 0 does.
    const Case cases[] = {{0, "MAIN.1"}, {1, "MAIN.1"},  {4, "MAIN.4"},  {5, "MTX.1"},   {12, "MTX.8"},
                          {13, "DCA.1"}, {28, "DCA.16"}, {29, "CH.1"},   {68, "CH.40"},  {69, "AUX.1"},
                          {76, "AUX.8"}, {77, "BUS.1"},  {92, "BUS.16"}, {93, "MAIN.1"}, {-1, "MAIN.1"}};
    for (const auto& c : cases)
        EXPECT_EQ(master::mainFaderCaption(c.mfdr), c.caption) << c.mfdr;
}

TEST_F(MasterSectionTest, TheCompactFormShowsOnlyResizeAndTheTwoStrips)
{
    local().localPrefs->mainCompact->setIndex(1);
    ASSERT_TRUE(pumpMessagesUntil([&] { return master->getWidth() == MasterSection::compactWidth; }));
    deliver();
    EXPECT_TRUE(master->isCompact());
    int visible = 0;
    for (auto* child : master->getChildren())
        visible += child->isVisible() ? 1 : 0;
    // Counting the visible children catches any control that was forgotten when folding: only the
    // resize key, the strip and the fader may remain.
    EXPECT_EQ(visible, 3);
    EXPECT_TRUE(master->getResizeButton().isVisible());
    EXPECT_EQ(master->getStrip().getX(), 6);
    EXPECT_EQ(master->getFader().getPosition(), juce::Point<int>(6, 492));
    EXPECT_EQ(master->getResizeButton().getX(), 8);

    // A drag to the left opens it again.
    local().localPrefs->mainCompact->setIndex(0);
    ASSERT_TRUE(pumpMessagesUntil([&] { return master->getWidth() == MasterSection::fullWidth; }));
    EXPECT_TRUE(master->getBusButton(15).isVisible());
}

TEST_F(MasterSectionTest, MuteKeysStepTheirGroupAndCustomControlKeysFollowTheirWindows)
{
    // The group's state is written by the press itself and can be read at once; the key's light
    // comes with the notice and is waited for.
    auto& mute = *audioEngine->muteGroups[1]->mute;
    mute.setIndex(0);
    click(master->getMuteButton(1));
    EXPECT_TRUE(mute.isOn());
    EXPECT_SOON(master->getMuteButton(1).getToggleState());
    click(master->getMuteButton(1));
    EXPECT_FALSE(mute.isOn());

    // The custom control windows begin ten places further on in the window list, so window 11
    // lights key 1.
    auto& mark = *local().localPrefs->windows[11]->activePage;
    mark.setIndex(1);
    EXPECT_SOON(master->getCustomControlButton(1).getToggleState());
    mark.setIndex(0);
    EXPECT_SOON(!master->getCustomControlButton(1).getToggleState());

    // A drag across the section folds it.
    zarn::test::dragBy(*master, 10, 0, zarn::test::leftButton());
    EXPECT_TRUE(local().localPrefs->mainCompact->isOn());
    // The section has to have taken its compact form before the drag back starts on it.
    deliver();
    zarn::test::dragBy(*master, -10, 0, zarn::test::leftButton());
    EXPECT_FALSE(local().localPrefs->mainCompact->isOn());
}

TEST_F(MasterSectionTest, TheScaleChooserWritesTheScaleAndResizeIsLitWhileItIsNotOne)
{
    auto& scale = *local().localPrefs->guiScale;
    EXPECT_FALSE(master->getResizeButton().getToggleState());
    // Button 0 of the chooser stands for 0.75 and button 1 for the plain scale of 1.
    GuiScaleSelect chooser(*main);
    chooser.buttonClicked(&chooser.getButton(0));
    EXPECT_NEAR(scale.getValue(), 0.75f, 0.0005f);
    EXPECT_SOON(master->getResizeButton().getToggleState());
    EXPECT_NEAR(juce::Desktop::getInstance().getGlobalScaleFactor(), 0.75f, 0.0005f);

    // The size in force is applied again: the component is reset to 1400 x 1000 first.
    main->setSize(900, 600);
    // The scale is 0.75 already, so this press changes no value and must work all the same. The
    // width is back at 1400 at once; the height then settles at 1000 x 0.75 = 750.
    chooser.buttonClicked(&chooser.getButton(0));
    EXPECT_EQ(main->getBounds().getWidth(), 1400);
    EXPECT_SOON(main->getHeight() == 750);

    chooser.buttonClicked(&chooser.getButton(1));
    EXPECT_SOON(!master->getResizeButton().getToggleState());
    EXPECT_FLOAT_EQ(juce::Desktop::getInstance().getGlobalScaleFactor(), 1.0f);
}

namespace
{
/** Where c's top left lies in the main component. */
juce::Point<int> placeIn(juce::Component& main, juce::Component& c)
{
    // The component's own origin, carried through all the parents in between, so places at
    // different depths can be compared.
    return main.getLocalPoint(&c, juce::Point<int>());
}
} // namespace

TEST(GuiScaleWindow, AFitToTheWidthScalesTheWholeWindowAndKeepsTheLayout)
{
    {
        juce::ApplicationCommandManager commands;
        // A real main window is used because the fit measures the window on screen, which the
        // fixture's bare window can't offer.
        ZARNEditApplication::MainWindow window("ZARN-Edit", commands);
        auto* content = dynamic_cast<MainComponent*>(window.getContentComponent());
        ASSERT_NE(content, nullptr);
        auto& faders = content->getFaderSection();
        auto& master = content->getMasterSection();
        ASSERT_TRUE(pumpMessagesUntil([&] { return faders.getCount() > 0; }));
        pumpPostedMessages();
        // Both places and the picture are taken before any scaling; they are what the scaled
        // window is held against.
        const auto stripAt = placeIn(*content, faders.getFaderStrip(0));
        const auto masterAt = placeIn(*content, master.getFader());
        const auto unscaled = content->createComponentSnapshot(content->getLocalBounds(), true, 1.0f);

        content->setSize(1000, 1000);
        // The fit reads the window's width on screen.
        pumpMessagesUntil(
            [&]
            {
                auto* peer = window.getPeer();
                // Where the window has no peer there is nothing to wait for. Two pixels are
                // allowed, as sizes are rounded on their way through the display.
                return peer == nullptr || std::abs(peer->getBounds().getWidth() - 1000) <= 2;
            });
        GuiScaleSelect chooser(*content);
        chooser.buttonClicked(&chooser.getButton(GuiScaleSelect::fitWidthButton));
        ASSERT_TRUE(pumpMessagesUntil([&] { return master.getResizeButton().getToggleState(); }));
        // The window takes the scale through the display.
        const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
        pumpMessagesUntil(
            [&]
            {
                auto* peer = window.getPeer();
                return (peer == nullptr || near(peer->getBounds().getWidth(), 1000)) &&
                       near(content->getWidth(), 1400) && near(content->getHeight(), 1000);
            });
        auto& desktop = juce::Desktop::getInstance();
        // 1000 / 1400 is 0.7143, which the chooser brings to 0.714.
        EXPECT_NEAR(desktop.getGlobalScaleFactor(), 0.714f, 0.0005f);
        // The window keeps its width on screen and its height follows the scale; inside, the layout is the
        // unscaled one.
        if (auto* peer = window.getPeer())
        {
            EXPECT_NEAR(peer->getBounds().getWidth(), 1000, 2);
        }
        EXPECT_NEAR(content->getWidth(), 1400, 2);
        EXPECT_NEAR(content->getHeight(), 1000, 2);
        // The first strip hangs on the left edge and must not move at all. The master section
        // hangs on the right edge and shares the rounding of the width, 1000 / 0.714 = 1400.6, so
        // it gets two pixels of room.
        EXPECT_EQ(placeIn(*content, faders.getFaderStrip(0)), stripAt);
        EXPECT_NEAR(placeIn(*content, master.getFader()).x, masterAt.x, 2);

        const float s = desktop.getGlobalScaleFactor();
        // Drawn at the scale in force, the 1400 x 1000 content has to give a picture of about 1000
        // x 714.
        const auto scaled = content->createComponentSnapshot(content->getLocalBounds(), true, s);
        EXPECT_NEAR(scaled.getWidth(), 1000, 2);
        EXPECT_NEAR(scaled.getHeight(), 714, 2);
        // A point inside the first fader strip's name plate has the same colour, scaled, as without scaling.
        const auto probe = stripAt + juce::Point<int>(32, 20);
        const auto before = unscaled.getPixelAt(probe.x, probe.y);
        // The probe is a place in the unscaled layout, so its coordinates are multiplied by the
        // scale to find the same spot in the smaller picture. Drawing at another scale blends
        // edges a little, so the brightness is compared loosely.
        const auto after = scaled.getPixelAt(juce::roundToInt(probe.x * s), juce::roundToInt(probe.y * s));
        EXPECT_LT(std::abs(before.getBrightness() - after.getBrightness()), 0.1f);

        chooser.buttonClicked(&chooser.getButton(1));
        EXPECT_TRUE(pumpMessagesUntil([&] { return !master.getResizeButton().getToggleState(); }));
        EXPECT_FLOAT_EQ(desktop.getGlobalScaleFactor(), 1.0f);
    }
    // Set once more in case the test left the block early on a failed assertion inside the
    // window's life... the scale belongs to the process, so the next suite must find it at 1.
    juce::Desktop::getInstance().setGlobalScaleFactor(1.0f);
    stopEngine();
}

TEST(MixerScreenshot, TheStartedWindowShowsTheStripsOfTheLayerAndTheMasterSection)
{
    const auto folder = juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    {
        juce::ApplicationCommandManager commands;
        ZARNEditApplication::MainWindow window("ZARN-Edit", commands);
        auto* content = dynamic_cast<MainComponent*>(window.getContentComponent());
        ASSERT_NE(content, nullptr);
        auto& faders = content->getFaderSection();
        auto& master = content->getMasterSection();
        // The strips appear only with the notices after the start, so the window isn't measured
        // before there is at least one.
        ASSERT_TRUE(pumpMessagesUntil([&] { return faders.getCount() > 0; }));
        pumpPostedMessages();
        EXPECT_EQ(faders.getWidth(), app::faderSectionWidth(faders.getCount()));
        EXPECT_TRUE(faders.getFaderStrip(0).isShowing());
        EXPECT_EQ(master.getBounds(), juce::Rectangle<int>(1400 - 196, 0, 196, 1000));
        EXPECT_TRUE(master.getBusButton(15).isShowing());

        const auto shot = content->createComponentSnapshot(content->getLocalBounds(), true, 1.0f);
        {
            // The block closes the file as soon as the picture is written.
            juce::FileOutputStream out(folder.getChildFile("mixer.png"));
            ASSERT_TRUE(out.openedOk());
            ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(shot, out));
        }
        // The first fader strip and the master column are drawn in many colours, not as plain panels.
        auto coloursIn = [&shot](juce::Rectangle<int> area)
        {
            // Looks at every second pixel both ways and returns how many different colours it met.
            std::set<juce::uint32> colours;
            for (int y = area.getY(); y < area.getBottom(); y += 2)
                for (int x = area.getX(); x < area.getRight(); x += 2)
                    colours.insert(shot.getPixelAt(x, y).getARGB());
            return colours.size();
        };
        // The picture is in the content's coordinates, and the strip lies deeper in the tree, so
        // its area is converted first. The master section's bounds are used as they are, since
        // they are already relative to the content.
        const auto strip = content->getLocalArea(&faders.getFaderStrip(0), faders.getFaderStrip(0).getLocalBounds());
        EXPECT_GT(coloursIn(strip), 8u);
        EXPECT_GT(coloursIn(master.getBounds()), 8u);
    }
    // Called outside the block, once the window and its components are gone.
    stopEngine();
}
