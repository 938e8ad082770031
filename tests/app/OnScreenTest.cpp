// What the running editor paints reaches the screen by itself: read back from the X server through a connection of
// the test's own after the action, with no input sent afterwards that would make the editor's display library send
// what it holds. A caret blinks, a meter the console moves shows within two ticks, a window uncovered while a pop-up
// has the focus is painted again, and a closed pop-up leaves none of its pixels. A pop-up's window is removed with a
// wait for the display's reply, which brings the exposure of what lay beneath into the display library's queue, out
// of the poll's sight: one closed by a click outside shows that the exposure is handled (what is painted again beneath
// it is too large for the library's buffer, which sends it at once), and a small one that what is painted again
// beneath it is sent too. A window shown on a display closed and opened again reaches the screen as well.
#include "../gui_modules/MouseGestures.h"
#include "app/FaderSection.h"
#include "app/MainComponent.h"
#include "ce/CcontrolEngine.h"
#include "popups/SetupIconColName.h"
#include "setup/SetupTestSupport.h"
#include "shell/PageTable.h"
#include "strips/FaderChannelStrip.h"
#include "support/AppWindows.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"
#include "support/MessageLoopSockets.h"
#include "support/TickCounter.h"
#include "support/ToolkitDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::paintedPixels;
using zarn::test::pumpMessagesUntil;
using zarn::test::XDisplay;

/** A colour none of the editor's pages uses. */
constexpr uint32_t coverColour = 0xffff00ff;

/** The strip name pop-up of the selected strip, opened by its key, with its name field holding the keyboard focus. */
SetupIconColName* openNamePopupWithFocus(EditorWindowRig& rig)
{
    if (!rig.press("shift + E"))
        return nullptr;
    auto* popup = zarn::test::openedCallOut<SetupIconColName>();
    if (popup == nullptr)
        return nullptr;
    popup->nameEditor.grabKeyboardFocus();
    return pumpMessagesUntil([popup] { return popup->nameEditor.hasKeyboardFocus(false); }) ? popup : nullptr;
}

/**
    How many pixels of two readings of one area differ by more than the renderer's rounding. An area painted again in
    pieces (those the display exposes) may come out a few steps lighter or darker on the edge of a shape, while a
    pixel left over from another window, or never painted, differs by far more.
*/
int differentPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    constexpr int rounding = 8;
    if (a.size() != b.size())
        return (int) std::max(a.size(), b.size());
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (const int shift : {0, 8, 16})
            if (std::abs((int) ((a[i] >> shift) & 0xff) - (int) ((b[i] >> shift) & 0xff)) > rounding)
            {
                ++n;
                break;
            }
    return n;
}

/** Whether two readings of one area show the same picture. */
bool samePicture(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    return differentPixels(a, b) == 0;
}

/** The pixels of an area all in the cover colour. */
std::vector<uint32_t> coverPixels(juce::Rectangle<int> area)
{
    return std::vector<uint32_t>((size_t) area.getWidth() * (size_t) area.getHeight(), coverColour);
}

/** A toolkit window of the pop-up kind over area, painted all in the cover colour once shown. */
struct CoverWindow final : juce::Component
{
    explicit CoverWindow(juce::Rectangle<int> area)
    {
        setOpaque(true);
        setBounds(area);
        addToDesktop(juce::ComponentPeer::windowIsTemporary);
    }

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colour(coverColour)); }
};

juce::CaretComponent* caretOf(juce::Component& c)
{
    for (auto* child : c.getChildren())
        if (auto* caret = dynamic_cast<juce::CaretComponent*>(child); caret != nullptr)
            return caret;
        else if (auto* found = caretOf(*child); found != nullptr)
            return found;
    return nullptr;
}

juce::Component* openBoxOf(juce::Component& content)
{
    return dynamic_cast<juce::CallOutBox*>(content.getParentComponent());
}

class OnScreen : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }
    void TearDown() override { zarn::test::closeCallOutBoxes(); }
};

class OnScreenConnected : public zarn::test::SimulatorFixtureWithPalette
{
};
} // namespace

TEST_F(OnScreen, AFocusedFieldsCaretBlinks)
{
    EditorWindowRig rig;
    const XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto* popup = openNamePopupWithFocus(rig);
    ASSERT_NE(popup, nullptr);
    auto& field = popup->nameEditor;
    auto* caret = caretOf(field);
    ASSERT_NE(caret, nullptr);
    auto* box = openBoxOf(*popup);
    const auto area = box->getLocalArea(&field, field.getCaretRectangle()).expanded(2);
    const auto onScreen = box->localAreaToGlobal(area);

    // Each time the caret goes on or off, the screen shows it within two ticks of a clock of the test's own.
    for (int blink = 0; blink < 6; ++blink)
    {
        SCOPED_TRACE(blink);
        const bool shown = caret->isVisible();
        ASSERT_TRUE(pumpMessagesUntil([&] { return caret->isVisible() != shown; }));
        zarn::test::TickCounter ticks(zarn::test::TickCounter::OwnTimer{50});
        EXPECT_TRUE(
            ticks.holdsWithin(2, [&] { return samePicture(display.readScreen(onScreen), paintedPixels(*box, area)); }))
            << "the caret " << (shown ? "hidden" : "shown") << " in the editor";
    }
}

TEST_F(OnScreen, AWindowCoveredAndUncoveredWhileAPopUpHasTheFocusIsPaintedAgain)
{
    EditorWindowRig rig;
    const XDisplay display;
    ASSERT_TRUE(display.isOpen());
    ASSERT_NE(openNamePopupWithFocus(rig), nullptr);
    auto& boxComponent = *openBoxOf(*zarn::test::openCallOutContent());
    const auto box = boxComponent.getScreenBounds();
    // Once the pop-up has raised itself, 100 ms after it opened (a clock of the test's own with that period, started
    // after the box's, comes round after it), and is on the screen painted whole: a wait for the display's reply to
    // the raise would send the editor's paint by chance.
    zarn::test::TickCounter clock(zarn::test::TickCounter::OwnTimer{100});
    ASSERT_TRUE(clock.await(1));
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        { return samePicture(display.readScreen(box), paintedPixels(boxComponent, boxComponent.getLocalBounds())); }));
    // A small window of another program's over the main window, beside the pop-up: the editor paints little again,
    // which the display library holds until something sends it.
    const auto window = rig.window->getScreenBounds();
    juce::Rectangle<int> area;
    for (const auto side : {window.withRight(box.getX()), window.withLeft(box.getRight()),
                            window.withBottom(box.getY()), window.withTop(box.getBottom())})
        if (side.getWidth() * side.getHeight() > area.getWidth() * area.getHeight())
            area = side;
    ASSERT_TRUE(area.getWidth() > 100 && area.getHeight() > 100) << window.toString() << ", " << box.toString();
    area = area.withSizeKeepingCentre(8, 8);
    const auto before = display.readScreen(area);
    ASSERT_FALSE(before.empty());
    // Events of the pop-up's opening still queued would be handled with the uncovering, and a reply waited for then
    // would send the paint by chance: they are handled first.
    const int connection = zarn::test::loopSocket(zarn::test::LoopSocket::display);
    ASSERT_GE(connection, 0);
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd(connection);

    const auto cover = display.mapCover(area, coverColour);
    ASSERT_EQ(display.readScreen(area), std::vector<uint32_t>(before.size(), coverColour));
    display.destroyWindow(cover);
    EXPECT_TRUE(pumpMessagesUntil([&] { return samePicture(display.readScreen(area), before); }))
        << differentPixels(display.readScreen(area), before) << " of 64 pixels differ";
}

TEST_F(OnScreen, APopUpClosedByAClickOutsideLeavesNoneOfItsPixelsOnceTheExposureItsRemovalQueuedIsHandled)
{
    EditorWindowRig rig;
    const XDisplay display;
    ASSERT_TRUE(display.isOpen());
    const auto window = rig.window->getScreenBounds();
    const auto before = display.readScreen(window);
    ASSERT_FALSE(before.empty());
    ASSERT_NE(openNamePopupWithFocus(rig), nullptr);
    auto* box = openBoxOf(*zarn::test::openCallOutContent());
    const auto boxArea = box->getScreenBounds().getIntersection(window);
    ASSERT_FALSE(boxArea.isEmpty());
    // The pop-up is on the screen; then a click on another program's window, away from the editor's, takes the
    // focus, and the pop-up closes.
    const auto pixelsIn = [&display](juce::Rectangle<int> area) { return display.readScreen(area); };
    const auto windowPixelsIn = [&before, &window](juce::Rectangle<int> area)
    {
        std::vector<uint32_t> pixels;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                pixels.push_back(before[(size_t) ((y - window.getY()) * window.getWidth() + x - window.getX())]);
        return pixels;
    };
    ASSERT_TRUE(pumpMessagesUntil([&] { return !samePicture(pixelsIn(boxArea), windowPixelsIn(boxArea)); }));
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea;
    juce::Rectangle<int> elsewhere;
    for (const auto corner :
         {screen.getTopLeft(), screen.getTopRight() - juce::Point<int>(20, 0),
          screen.getBottomLeft() - juce::Point<int>(0, 20), screen.getBottomRight() - juce::Point<int>(20, 20)})
        if (const juce::Rectangle<int> square(corner.x, corner.y, 20, 20);
            !square.intersects(window) && !square.intersects(box->getScreenBounds()))
            elsewhere = square;
    ASSERT_FALSE(elsewhere.isEmpty()) << "a corner of the screen the editor leaves free";
    const auto other = display.mapCover(elsewhere, coverColour);
    // 100 ms after it opened the box raises itself and takes the focus back once: a click made before is undone
    // and made again. A clock of the test's own with that period, started after the box's, comes round after it.
    zarn::test::TickCounter clock(zarn::test::TickCounter::OwnTimer{100});
    ASSERT_TRUE(clock.await(1));
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            if (display.focusedWindow() != other)
                display.takeFocus(other);
            return zarn::test::openCallOutBoxes() == 0;
        }));
    EXPECT_TRUE(pumpMessagesUntil([&] { return samePicture(pixelsIn(boxArea), windowPixelsIn(boxArea)); }))
        << differentPixels(pixelsIn(boxArea), windowPixelsIn(boxArea)) << " pixels of " << boxArea.toString()
        << " differ";
    display.destroyWindow(other);
}

TEST_F(OnScreen, ASmallPopUpClosedLeavesNoneOfItsPixelsWithinTwoTicks)
{
    EditorWindowRig rig;
    const XDisplay display;
    ASSERT_TRUE(display.isOpen());
    // A pop-up of a tooltip's size over the middle of the main window: what the window paints again beneath it fits
    // in the display library's buffer many times, where it waits until something sends it.
    auto& window = *rig.window;
    const auto area = window.getScreenBounds().withSizeKeepingCentre(24, 16);
    // The window has painted what it had pending, and the screen shows it: a large paint sent later would carry the
    // small one with it.
    window.getPeer()->performAnyPendingRepaintsNow();
    ASSERT_TRUE(pumpMessagesUntil(
        [&] {
            return samePicture(display.readScreen(window.getScreenBounds()),
                               paintedPixels(window, window.getLocalBounds()));
        }));
    const auto before = display.readScreen(area);
    ASSERT_FALSE(before.empty());
    CoverWindow popUp(area);
    popUp.setVisible(true);
    ASSERT_TRUE(pumpMessagesUntil([&] { return display.readScreen(area) == coverPixels(area); }));

    popUp.removeFromDesktop();
    EXPECT_TRUE(zarn::test::TickCounter(zarn::test::TickCounter::OwnTimer{50})
                    .holdsWithin(2, [&] { return samePicture(display.readScreen(area), before); }))
        << differentPixels(display.readScreen(area), before) << " of " << before.size() << " pixels differ";
}

TEST_F(OnScreen, AWindowShownOnADisplayClosedAndOpenedAgainReachesTheScreenWithinTwoTicks)
{
    namespace toolkitDisplay = zarn::test::toolkitDisplay;
    const XDisplay display;
    ASSERT_TRUE(display.isOpen());
    ASSERT_EQ(juce::ComponentPeer::getNumPeers(), 0) << "a window open on the display to close";
    // The loop sends what the toolkit's connection holds unless its count of requests stands where it stood at the
    // last sending. A new connection counts from its start: here its count is made to meet the old one's at its last
    // sending just as the loop first looks, with a window's showing and painting held in the buffer.
    toolkitDisplay::requestNothingUntil(toolkitDisplay::nextRequest() + 10000);
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    const auto lastSent = toolkitDisplay::nextRequest();
    ASSERT_TRUE(toolkitDisplay::reopen());

    const juce::Rectangle<int> area(100, 100, 24, 16);
    CoverWindow window(area);
    // Short of the old count, everything made so far is sent and what the display sent back read, so that only the
    // window's showing and painting wait in the buffer and nothing in the socket.
    constexpr unsigned long room = 100;
    ASSERT_LT(toolkitDisplay::nextRequest() + room, lastSent);
    toolkitDisplay::requestNothingUntil(lastSent - room);
    toolkitDisplay::sync();
    window.setVisible(true);
    window.getPeer()->performAnyPendingRepaintsNow();
    ASSERT_LE(toolkitDisplay::nextRequest(), lastSent);
    toolkitDisplay::requestNothingUntil(lastSent);

    EXPECT_TRUE(zarn::test::TickCounter(zarn::test::TickCounter::OwnTimer{50})
                    .holdsWithin(2, [&] { return display.readScreen(area) == coverPixels(area); }));
}

TEST_F(OnScreenConnected, AMeterTheConsoleMovesShowsWithinTwoTicksOnHomeAndOnRouting)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    const XDisplay display;
    ASSERT_TRUE(display.isOpen());
    // Channel 1's levels, loud or silent; nothing else moves.
    constexpr int channelGroup = 0;
    constexpr int levelWords = 4;
    constexpr int16_t loud = -1536;
    constexpr int16_t silent = -30720;
    const auto levelsOf = [](int16_t level)
    {
        return [level](int group, int index, int k)
        { return group == channelGroup && index == 0 && k < levelWords ? level : silent; };
    };
    auto& meter = rig.main().getFaderSection().getFaderStrip(0).getMeterLeft();
    // Unset, or no segment lit.
    const auto dark = [&meter] { return meter.getBoundary() >= meter.getGeometry().segments; };
    auto& window = *rig.window;
    constexpr zarn::test::TickCounter::OwnTimer meterTicks{50};
    for (const int page : {(int) app::firstPage, (int) app::inputPage})
    {
        SCOPED_TRACE(page);
        CcontrolEngine::getLocal()->pageIndex->setIndex(page);
        ASSERT_TRUE(pumpMessagesUntil([&] { return meter.isShowing() && dark(); }));
        const auto bounds = meter.getScreenBounds();
        const auto inWindow = window.getLocalArea(&meter, meter.getLocalBounds());
        const auto shown = [&] { return samePicture(display.readScreen(bounds), paintedPixels(window, inWindow)); };
        ASSERT_TRUE(pumpMessagesUntil(shown));
        const auto unlit = paintedPixels(window, inWindow);

        // Once the meter shows the console's value in the editor, the screen shows it within two ticks of a clock
        // of the test's own at the meter tick's rate: the datagrams come on the console's clock, and a loaded
        // message thread can take several of them in a row.
        console.startMeterStream(50, levelsOf(loud));
        ASSERT_TRUE(pumpMessagesUntil([&] { return !dark(); })) << "the meter lights";
        ASSERT_FALSE(samePicture(paintedPixels(window, inWindow), unlit));
        EXPECT_TRUE(zarn::test::TickCounter(meterTicks).holdsWithin(2, shown)) << "lit";

        console.startMeterStream(50, levelsOf(silent));
        ASSERT_TRUE(pumpMessagesUntil(dark)) << "the meter goes dark";
        EXPECT_TRUE(zarn::test::TickCounter(meterTicks).holdsWithin(2, shown)) << "dark";
        console.stopMeterStream();
        console.keepMetersFlowing();
    }
}
