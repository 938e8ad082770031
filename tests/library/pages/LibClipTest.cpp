// The CLIP tab over a started engine with a preview output that has no device: the test pulls the source player as
// the audio thread would. Format boxes, unreadable files, gain, the transport through "$actstate", the waveform's
// clicks, wheel and follow rule, MIXER mode's console times and rate warning, the tick out of sight, the silent
// output's console line, and the tab in the running window with a file chosen in the browser.
#include "LibraryWindowRig.h"
#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "driver/CaudioEngineDriver.h"
#include "engine/EngineStart.h"
#include "gui_modules/ListenerCount.h"
#include "library/FileTypes.h"
#include "library/pages/Library.h"
#include "ncl/Clistener.h"
#include "strips/StripNodes.h"
#include "support/ComponentShot.h"
#include "support/ConsoleLines.h"
#include "support/EditorWindowRig.h"
#include "support/PlacementChecks.h"
#include "support/ShownOnDesktop.h"
#include "support/TestEnvironment.h"
#include "support/TickCounter.h"
#include "support/WavFiles.h"
#include "support/WindowShots.h"
#include "views/CallbackEvent.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

/** No device: the source player is prepared as a device would prepare it and pulled by the test. */
class PulledOutputs final : public PreviewOutputs
{
public:
    // One pull covers 512 frames, about 10.7 ms of sound at 48 kHz.
    static constexpr int blockSize = 512;
    static constexpr double deviceRate = 48000.0;

    // Keeps a pointer to the caller's player for pull() and always reports a problem, though it
    // still returns an output. The page therefore behaves as with a device while the console line
    // about silence can be tested.
    std::unique_ptr<PreviewOutput> open(juce::AudioSourcePlayer& playerIn, juce::String& problem) override
    {
        player = &playerIn;
        player->prepareToPlay(deviceRate, blockSize);
        problem = "no device in this test";
        return std::make_unique<Output>(*this);
    }

    /** Says whether the preview asks for its device. */
    struct Output final : PreviewOutput
    {
        // The output writes into its owner, so the PulledOutputs object has to live longer than
        // any output it has opened.
        explicit Output(PulledOutputs& ownerIn) : owner(ownerIn) {}
        void setPlaying(bool playing) override { owner.deviceHeld = playing; }
        PulledOutputs& owner;
    };

    /** Pulls blocks until done, a millisecond apart so that the reading thread keeps up: a block it has not read yet
        is silence that does not move the transport. False when the hang guard passed first. */
    bool pull(const std::function<bool()>& done)
    {
        juce::AudioBuffer<float> buffer(2, blockSize);
        float* outs[2] = {buffer.getWritePointer(0), buffer.getWritePointer(1)};
        // A steady clock isn't moved by changes to the system time, so the limit holds on any
        // machine.
        const auto deadline =
            std::chrono::steady_clock::now() + zarn::test::scaled(std::chrono::milliseconds(zarn::test::hangGuardMs));
        // The condition is tested before each block, so one that is already true pulls nothing.
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // No inputs are passed, only two output channels. Two seconds of sound take 96000 /
            // 512 = 187.5, so 188 such calls.
            player->audioDeviceIOCallbackWithContext(nullptr, 0, outs, 2, blockSize, {});
            juce::Thread::sleep(1);
        }
        return true;
    }

    // Null until a preview has opened its output; pull() may be called only after that.
    juce::AudioSourcePlayer* player = nullptr;
    bool deviceHeld = false;
};

// Builds a single left click in the component's own coordinates. The press position equals the
// current one and the drag flag is false, so a test makes a drag by calling the handler itself.
juce::MouseEvent mouseAt(juce::Component& c, float x, float y)
{
    const juce::Point<float> at{x, y};
    return {juce::Desktop::getInstance().getMainMouseSource(),
            at,
            juce::ModifierKeys::leftButtonModifier,
            juce::MouseInputSource::defaultPressure,
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            &c,
            &c,
            juce::Time::getCurrentTime(),
            at,
            juce::Time::getCurrentTime(),
            1,
            false};
}

// The engine runs for the whole suite, while the page and its folder are new for each test. What
// the tests change in the engine is therefore put back by hand in SetUp and TearDown. Buttons and
// state changes work through messages, so tests pump them before they look at the result.
class LibClipTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startEngine(); }
    static void TearDownTestSuite() { stopEngine(); }

    void SetUp() override
    {
        folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("clip", "");
        folder.createDirectory();
        // State and mode are set before the page exists, so it starts from STOP and EDIT whatever
        // ran before.
        state().setIndex(clip::previewStop);
        libraryMode().setIndex(libraryModeEdit);
        page = std::make_unique<LibClip>(538, 308, nullptr);
        pumpPostedMessages();
    }

    void TearDown() override
    {
        // The page goes first, so it doesn't react to the resets below and no longer uses the
        // files when the folder is deleted.
        page.reset();
        state().setIndex(clip::previewStop);
        libraryMode().setIndex(libraryModeEdit);
        player().actfile.setFromText("", -1, ncl::force);
        folder.deleteRecursively();
    }

    static ncl::Cpar& state() { return *CcontrolEngine::getLocal()->localState->activeState; }
    static ae::Caudioplayer& player() { return *audioEngine->player; }

    void load(const juce::File& file)
    {
        // Selecting only names the file; the second call opens it. Both run directly, without a
        // pump in between.
        page->setSelection(nullptr, nullptr, file.getFullPathName().toRawUTF8());
        page->loadSelected();
    }

    void press(juce::Button& key)
    {
        // triggerClick only posts the click, so without the pump the button's action would not
        // have run yet.
        key.triggerClick();
        pumpPostedMessages();
    }

    std::string box(LibClip::Box b) { return page->getBox(b).getText().toStdString(); }
    juce::AudioTransportSource& transport() { return page->getPreview().getTransport(); }

    PulledOutputs outputs;
    // Members are destroyed in reverse order: the page first, then this seam, then the outputs.
    // Moving the page above them would leave it with an output whose owner is gone.
    ncl::ScopedSeam<PreviewOutputs> installed{previewOutputSeam, &outputs};
    juce::File folder;
    std::unique_ptr<LibClip> page;
};
} // namespace

TEST_F(LibClipTest, ChildrenStandWhereTheTablePutsThem)
{
    // Checks the table by itself at the page's size; the next line then compares the real children
    // with the table.
    EXPECT_EQ(gui_modules::placementProblems(LibClip::Layout::placements, 538, 308), std::vector<std::string>{});
    zarn::test::expectLaidOutFromTable(*page, LibClip::Layout::placements);
}

// Good files come first, so the boxes hold text when the unreadable ones are loaded. Empty boxes
// then prove that they were cleared.
TEST_F(LibClipTest, FormatBoxesShowTheOpenedFileAndEmptyForOneThatCannotBeOpened)
{
    struct Case
    {
        double rate;
        int channels;
        int bits;
        const char* texts[4];
    };
    // Two rates have a short form, 44100 as "44k1" and 48000 as "48k"; 96000 appears as plain
    // digits.
    const Case cases[] = {
        {44100.0, 2, 24, {"WAV", "2-CH", "44k1", "24 bit"}},
        {48000.0, 1, 16, {"WAV", "1-CH", "48k", "16 bit"}},
        {96000.0, 2, 24, {"WAV", "2-CH", "96000", "24 bit"}},
    };
    for (const auto& c : cases)
    {
        // The path is the same in each round while the content changes, so the page must read the
        // file again and not rely on the name.
        load(zarn::test::writeSineWav(folder.getChildFile("take.wav"), c.rate, c.channels, c.bits, 1.5));
        for (int b = 0; b < LibClip::boxCount; ++b)
            EXPECT_EQ(box((LibClip::Box) b), c.texts[b]) << c.rate;
        EXPECT_TRUE(page->getPlay().isEnabled());
        // The length is in whole seconds, cut off and not rounded: 1.5 gives 1.
        EXPECT_EQ(page->getClipLength(), 1);
        EXPECT_EQ(page->getTimeDisplay().sign, clip::minusGlyph);
    }

    const auto text = folder.getChildFile("notes.wav");
    text.replaceWithText("not audio at all");
    // One file exists but holds no audio, the other doesn't exist; both must end in the same empty
    // page.
    for (const auto& file : {text, folder.getChildFile("missing.wav")})
    {
        load(file);
        EXPECT_FALSE(page->getPlay().isEnabled() || page->getPause().isEnabled() || page->getStop().isEnabled());
        for (int b = 0; b < LibClip::boxCount; ++b)
            EXPECT_EQ(box((LibClip::Box) b), "") << file.getFileName();
        EXPECT_EQ(page->getTimeDisplay().elapsed, (clip::TimeDigits{}));
        EXPECT_EQ(page->getTimeDisplay().remaining, (clip::TimeDigits{}));
        EXPECT_EQ(page->getPreview().getSampleRate(), 0);
    }
    // The formats this platform can open: the toolkit's basic set with FLAC and Ogg Vorbis switched on.
    juce::StringArray names;
    for (auto* format : page->getPreview().getFormats())
        names.add(format->getFormatName());
    EXPECT_EQ(names.joinIntoString(", "), "WAV file, AIFF file, FLAC file, Ogg-Vorbis file");
    // Never a network read, even for a name that looks like a WAV file.
    EXPECT_FALSE(page->getPreview().openPreviewFile(juce::URL("http://localhost:1/take.wav")));
    EXPECT_EQ(transport().getLengthInSeconds(), 0.0);
}

// The setting is in decibels: -60 gives 10^(-60/20) = 0.001 and 0 gives 1.
TEST_F(LibClipTest, GainSetsTheTransportGain)
{
    page->getGain().setValue(-60.0f);
    pumpPostedMessages();
    EXPECT_NEAR(transport().getGain(), 0.001f, 1e-6f);
    page->getGain().setValue(0.0f);
    pumpPostedMessages();
    EXPECT_FLOAT_EQ(transport().getGain(), 1.0f);
}

TEST_F(LibClipTest, PlayPauseAndStopMoveTheTransportThroughTheEditorsState)
{
    load(zarn::test::writeSineWav(folder.getChildFile("take.wav"), 44100.0, 2, 24, 2.0));
    press(page->getPlay());
    EXPECT_EQ(state().getIndex(), clip::previewPlay);
    EXPECT_TRUE(transport().isPlaying());
    EXPECT_TRUE(outputs.deviceHeld);
    EXPECT_FALSE(page->getPlay().isEnabled());
    // The transport moves only when blocks are pulled. 0.3 seconds are 14400 frames at 48 kHz, so
    // this takes at least 29 blocks.
    ASSERT_TRUE(outputs.pull([this] { return transport().getCurrentPosition() > 0.3; }));
    press(page->getPause());
    EXPECT_FALSE(outputs.deviceHeld);
    const double paused = transport().getCurrentPosition();
    EXPECT_GT(paused, 0.3);
    EXPECT_FALSE(transport().isPlaying());
    EXPECT_TRUE(page->getPlay().isEnabled() && page->getStop().isEnabled() && !page->getPause().isEnabled());

    press(page->getPlay());
    // Nothing has been pulled since the pause, so the position must be exactly the same; a restart
    // from 0 would show here.
    EXPECT_DOUBLE_EQ(transport().getCurrentPosition(), paused);
    ASSERT_TRUE(outputs.pull([this, paused] { return transport().getCurrentPosition() > paused; }));
    EXPECT_GT(transport().getCurrentPosition(), paused);
    press(page->getStop());
    EXPECT_EQ(transport().getCurrentPosition(), 0.0);
    EXPECT_EQ(state().getIndex(), clip::previewStop);

    // Played to its end, the preview puts the state back to STOP.
    press(page->getPlay());
    // The end is reached while pulling, but the state follows by message, which is why the next
    // line pumps for it.
    ASSERT_TRUE(outputs.pull([this] { return !transport().isPlaying(); }));
    EXPECT_TRUE(pumpMessagesUntil([] { return state().getIndex() == clip::previewStop; }));
    EXPECT_EQ(transport().getCurrentPosition(), 0.0);

    // A new file while playing stops the transport.
    press(page->getPlay());
    load(zarn::test::writeSineWav(folder.getChildFile("next.wav"), 48000.0, 1, 16, 1.0));
    EXPECT_FALSE(transport().isPlaying());
    EXPECT_TRUE(pumpMessagesUntil([] { return state().getIndex() == clip::previewStop; }));
}

TEST_F(LibClipTest, TheReelsTurnOneStepPerTickOnlyWhilePlaying)
{
    load(zarn::test::writeSineWav(folder.getChildFile("take.wav"), 44100.0, 2, 24, 1.0));
    auto* tick = strips::localTick();
    const int before = page->getReel();
    // One tick while stopped must leave the reel where it is.
    tick->notifyChange();
    pumpPostedMessages();
    EXPECT_EQ(page->getReel(), before);
    press(page->getPlay());
    const int playing = page->getReel();
    // The engine's own tick timer may land among the test's ticks on a loaded machine: the reels step once for each
    // tick the page is told of, as a listener beside it hears them.
    struct Heard final : ncl::ClistenCallbackHandler
    {
        // Counts the ticks that really arrive, since the expected reel position is worked out from
        // them and not from the three sent below.
        void listenCallback(int, ncl::Cnode*) override { ++ticks; }
        int ticks = 0;
    } heard;
    const ncl::Clistener listener(&heard, tick, 0);
    for (int k = 0; k < 3; ++k)
    {
        tick->notifyChange();
        // Waits for each tick before sending the next, so that two notices can't be merged into
        // one.
        ASSERT_TRUE(pumpMessagesUntil([&] { return heard.ticks > k; }));
    }
    // The reel wraps, so from the last phase one tick leads back to 0.
    EXPECT_EQ(page->getReel(), (playing + heard.ticks) % clip::reelPhases);
}

TEST_F(LibClipTest, OutOfSightOnlyPlayingReelsHearTheTickAndTheRateWarningIsCurrentOnShowing)
{
    load(zarn::test::writeSineWav(folder.getChildFile("take.wav"), 44100.0, 2, 24, 1.0));
    // Index 0 stands for 44.1 kHz. The warning also needs an active file, which the next line
    // provides.
    player().rate.setIndex(0, ncl::force);
    player().actfile.setFromText("U:/song.wav", -1, ncl::force);
    const zarn::test::ShownOnDesktop onScreen(*page);
    pumpPostedMessages();
    auto& trigger = *strips::localTick();
    const auto tick = [&] { zarn::test::tickNow(trigger); };
    tick();
    ASSERT_TRUE(page->isRateWarning()) << "a 44.1 kHz file on a console at 48 kHz";
    // The number of listeners while the page is showing, used below to see the page leave and come
    // back.
    const int heard = zarn::test::countListeners(trigger);

    // The console's rate notifies nobody: the tick reads it, and out of sight the stopped page hears none.
    page->setVisible(false);
    tick();
    // Exactly one listener fewer: the hidden, stopped page has let go of the tick.
    EXPECT_EQ(zarn::test::countListeners(trigger), heard - 1);
    auto& rate = audioEngineDriver->sampleRate;
    const float consoleRate = rate.load();
    // The console now matches the file, but the hidden page hears no tick and keeps its old
    // warning until it is shown.
    rate = 44100.0f;
    tick();
    tick();
    EXPECT_TRUE(page->isRateWarning());
    page->setVisible(true);
    EXPECT_FALSE(page->isRateWarning()) << "read as the page shows, not on a later tick";
    EXPECT_EQ(zarn::test::countListeners(trigger), heard);
    // The rate belongs to the engine that the whole suite shares, so it is put back for the tests
    // that follow.
    rate = consoleRate;

    // Playing, the reels go on counting out of sight, so that they stand where they would on showing.
    press(page->getPlay());
    page->setVisible(false);
    const int reel = page->getReel();
    tick();
    tick();
    // The count is the same as when the page was visible, so a playing page keeps listening while
    // hidden.
    EXPECT_EQ(zarn::test::countListeners(trigger), heard);
    EXPECT_NE(page->getReel(), reel);
    press(page->getStop());
}

TEST_F(LibClipTest, TheWaveformMovesThePositionAndStartsOnReleaseUnlessItFollowsPlayback)
{
    // The view needs a real width, because clicks are turned into times by their share of it.
    page->setBounds(0, 0, 538, 308);
    auto& view = page->getPreview().getThumbnail();
    // Without a file: nothing to show, zoom, scroll or start.
    EXPECT_EQ(view.getTotalLength(), 0.0);
    view.mouseDown(mouseAt(view, 100.0f, 20.0f));
    view.mouseUp(mouseAt(view, 100.0f, 20.0f));
    view.mouseWheelMove(mouseAt(view, 100.0f, 20.0f), {1.0f, 1.0f, false, false, false});
    view.setZoom(0.5);
    pumpPostedMessages();
    EXPECT_EQ(state().getIndex(), clip::previewStop);
    EXPECT_EQ(view.getVisibleRange(), (clip::VisibleRange{}));

    load(zarn::test::writeSineWav(folder.getChildFile("take.wav"), 44100.0, 2, 24, 4.0));
    EXPECT_NEAR(view.getVisibleRange().length(), 4.0, 1e-6);
    // Half the width of a view that shows 4 seconds is 2 seconds. The press alone moves the
    // position; playback starts only on release.
    view.mouseDown(mouseAt(view, view.getWidth() / 2.0f, 20.0f));
    EXPECT_NEAR(transport().getCurrentPosition(), 2.0, 0.01);
    view.mouseUp(mouseAt(view, view.getWidth() / 2.0f, 20.0f));
    EXPECT_TRUE(pumpMessagesUntil([] { return state().getIndex() == clip::previewPlay; }));

    page->getPreview().getFollowToggle().triggerClick();
    pumpPostedMessages();
    ASSERT_TRUE(view.followsTransport());
    const auto shown = view.getVisibleRange();
    // No blocks are pulled from here on, so the position can change only through the mouse or the
    // scroll bar.
    const double position = transport().getCurrentPosition();
    view.mouseDown(mouseAt(view, 10.0f, 20.0f));
    view.mouseDrag(mouseAt(view, 20.0f, 20.0f));
    view.mouseWheelMove(mouseAt(view, 10.0f, 20.0f), {3.0f, 0.0f, false, false, false});
    // The synchronous notice makes the view react at once, so the check below can't run too early.
    view.getScrollBar().setCurrentRangeStart(1.0, juce::sendNotificationSync);
    EXPECT_EQ(transport().getCurrentPosition(), position);
    EXPECT_EQ(view.getVisibleRange(), shown);
}

TEST_F(LibClipTest, MixerModeShowsTheConsolePlayersTimesAndWarnsOfItsRate)
{
    load(zarn::test::writeSineWav(folder.getChildFile("take.wav"), 44100.0, 2, 24, 1.0));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as the digits 1, 0, 2, 0, 5. The
    // remaining 3800 - 3725 = 75 seconds are 1 minute and 15 seconds.
    player().pos.setValue(3725.0f, ncl::force);
    player().total.setValue(3800.0f, ncl::force);
    libraryMode().setIndex(libraryModeMixer);
    // The new times are taken over on a tick, so one is sent by hand.
    strips::localTick()->notifyChange();
    pumpPostedMessages();
    EXPECT_EQ(page->getTimeDisplay().elapsed, (clip::TimeDigits{1, 0, 2, 0, 5}));
    EXPECT_EQ(page->getTimeDisplay().remaining, (clip::TimeDigits{0, 0, 1, 1, 5}));

    EXPECT_FALSE(page->isRateWarning());
    player().rate.setIndex(0, ncl::force);
    player().actfile.setFromText("U:/song.wav", -1, ncl::force);
    pumpPostedMessages();
    // The console runs at 48 kHz: a 44.1 kHz file does not match.
    EXPECT_TRUE(page->isRateWarning());
    // Index 1 stands for 48 kHz, which matches the console and clears the warning.
    player().rate.setIndex(1, ncl::force);
    pumpPostedMessages();
    EXPECT_FALSE(page->isRateWarning());
}

TEST_F(LibClipTest, WithoutADeviceTheFileStillShowsAndOneLineSaysWhyNothingPlays)
{
    // SetUp has already built a page, whose line came before the capture began. A second page is
    // built so that its line can be read.
    page.reset();
    zarn::test::ConsoleLines lines;
    page = std::make_unique<LibClip>(538, 308, nullptr);
    EXPECT_TRUE(lines.contains("PREVIEW: nothing can be heard: no device in this test"));
    lines.clear();
    load(zarn::test::writeSineWav(folder.getChildFile("take.wav"), 44100.0, 2, 24, 1.0));
    EXPECT_EQ(box(LibClip::formatBox), "WAV");
    EXPECT_GT(page->getPreview().getThumbnail().getTotalLength(), 0.9);
    // The reason is given once, when the output is opened; loading a file adds no further line.
    EXPECT_EQ(lines.text(), "");
}

class LibClipWindow : public ::testing::Test
{
protected:
    // The rig starts the engine: its threads stop before the program's statics go.
    static void TearDownTestSuite() { stopEngine(); }
};

// Follows the whole path in a real window: the file is picked in the list, the tab loads it, and
// clicks on the buttons change the shared state.
TEST_F(LibClipWindow, AWavFileChosenInTheBrowserLoadsIntoTheClipTabAndPlays)
{
    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("clipw", "");
    folder.createDirectory();
    zarn::test::writeSineWav(folder.getChildFile("intro.wav"), 44100.0, 2, 24, 3.0);
    {
        // The inner block ends the window before the folder is deleted, so the page no longer has
        // the file in use.
        zarn::test::EditorWindowRig rig;
        ASSERT_TRUE(rig.press("F8"));
        Library* library = zarn::test::shownLibrary(rig.main(), folder);
        ASSERT_NE(library, nullptr);
        auto& browser = library->getBrowser();
        for (int i = 0; i < browser.getFileList().count; ++i)
            if (std::strcmp(browser.getFileList().entries[(size_t) i].fileName, "intro.wav") == 0)
                postCallbackEvent(&browser, CallbackEvent::listRowClicked, i + 1, nullptr);
        auto& clipPage = library->getClipPage();
        // Loading runs through messages, so the test waits until the tab is showing and the file's
        // 3 seconds are known.
        ASSERT_TRUE(pumpMessagesUntil([&] { return clipPage.isShowing() && clipPage.getClipLength() == 3; }));
        EXPECT_EQ(clipPage.getBox(LibClip::rateBox).getText(), "44k1");
        EXPECT_TRUE(clipPage.getPreview().getThumbnail().isTicking());

        zarn::test::clickThroughWindow(*rig.window, clipPage.getPlay(), juce::ModifierKeys::leftButtonModifier);
        auto& state = *CcontrolEngine::getLocal()->localState->activeState;
        EXPECT_TRUE(pumpMessagesUntil([&] { return state.getIndex() == clip::previewPlay; }));
        // The Pause button is enabled only after the page has taken over the new state, and a
        // click on a disabled button would do nothing.
        ASSERT_TRUE(pumpMessagesUntil([&] { return clipPage.getPause().isEnabled(); }));
        zarn::test::clickThroughWindow(*rig.window, clipPage.getPause(), juce::ModifierKeys::leftButtonModifier);
        EXPECT_TRUE(pumpMessagesUntil([&] { return state.getIndex() == clip::previewPause; }));
        pumpMessages(100);
        EXPECT_GT(zarn::test::shoot(*library, "library-clip.png"), 20u);

        // Hidden with its tab, the view's timer stops.
        libraryTab().setIndex(libraryTabSnap);
        EXPECT_TRUE(pumpMessagesUntil([&] { return !clipPage.getPreview().getThumbnail().isTicking(); }));
        // The state is shared with the engine and would otherwise stay at pause after the window
        // is gone.
        state.setIndex(clip::previewStop);
    }
    folder.deleteRecursively();
}
