// Test entry point: every test runs with HOME and TMPDIR in a fresh temporary folder, under a JUCE message manager.
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#if ZARN_GUI_TESTS
#include "app/DisplayCheck.h"
#include "support/AppWindows.h"
#include "support/OwnDisplay.h"

#include <X11/Xlib.h>
#include <memory>
#endif

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string makeTemporaryHome()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/zarn-test-home-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

/**
    Gives every test a home of its own below the program's temporary folder, with TMPDIR inside it, so no test sees
    what another left behind (also when tests repeat in one program) and test programs running side by side never
    pick the same temporary name.
*/
class FreshHomePerTest final : public ::testing::EmptyTestEventListener
{
public:
    explicit FreshHomePerTest(std::string rootIn) : root(std::move(rootIn)) {}

    void OnTestStart(const ::testing::TestInfo&) override
    {
        home = root + "/test-" + std::to_string(++count);
        const auto tmp = home + "/tmp";
        if (mkdir(home.c_str(), 0700) != 0 || mkdir(tmp.c_str(), 0700) != 0)
            return;
        setenv("HOME", home.c_str(), 1);
        setenv("TMPDIR", tmp.c_str(), 1);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        setenv("HOME", root.c_str(), 1);
        setenv("TMPDIR", root.c_str(), 1);
        juce::File(home).deleteRecursively();
    }

private:
    std::string root;
    std::string home;
    int count = 0;
};

/** Removes the temporary home after the last test; the message manager lives as long as the tests. */
class ZarnTestEnvironment final : public ::testing::Environment
{
public:
    explicit ZarnTestEnvironment(std::string homeIn) : home(std::move(homeIn)) {}

    void SetUp() override { juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread(); }

    void TearDown() override
    {
        // The toolkit's own order: its timers go with the deleted-at-shutdown objects, while the message loop they
        // wait in is still there.
        juce::DeletedAtShutdown::deleteAll();
        juce::MessageManager::deleteInstance();
        if (!home.empty())
            juce::File(home).deleteRecursively();
    }

private:
    std::string home;
};
#if ZARN_GUI_TESTS
/**
    Runs the program on a display of its own. On a display shared with the other test programs their windows cover,
    expose and take the focus from this program's, and a call-out box closes itself within 200 ms once its program
    has lost the focus: a test that opens one would find it gone, or read its deleted content. The toolkit opens its
    display with the first window, after the program start is announced.
*/
class OwnDisplayForTheProgram final : public ::testing::EmptyTestEventListener
{
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override
    {
        display = std::make_unique<zarn::test::OwnDisplay>();
        if (display->name.isNotEmpty())
            setenv("DISPLAY", display->name.toRawUTF8(), 1);
        else
            std::fprintf(stderr, "no display of the tests' own could start; they run on the shared one\n");
    }

    // The toolkit has closed its connection by now: the environment's tear-down deletes it.
    void OnTestProgramEnd(const ::testing::UnitTest&) override { display.reset(); }

    static inline std::unique_ptr<zarn::test::OwnDisplay> display;
};

/** The programs a test starts share its display, and so do other test programs when no display of its own could
    start: a window found by a tree walk (ours or the toolkit's) may be gone before it is queried. Xlib's default
    handler would end the process for that; the failed request just finds nothing. The toolkit installs its own
    handler while it runs and restores this one after. */
int ignoreVanishedWindows(Display*, XErrorEvent* event)
{
    if (event->error_code == BadWindow || event->error_code == BadDrawable)
        return 0;
    char text[128] = {};
    XGetErrorText(event->display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "X error %d (%s), request %d\n", event->error_code, text, event->request_code);
    return 0;
}
#endif
} // namespace

#if ZARN_GUI_TESTS
const zarn::test::OwnDisplay* zarn::test::programDisplay()
{
    const auto& display = OwnDisplayForTheProgram::display;
    return display != nullptr && display->name.isNotEmpty() ? display.get() : nullptr;
}
#endif

int main(int argc, char** argv)
{
#if ZARN_GUI_TESTS
    // Every window test needs a display: without one, stop at once and say which display was tried.
    if (!checkDisplay("zarn_gui_tests", "run the GUI tests under a display, as scripts/test does with xvfb-run"))
        return 1;
#endif
    // Never touch the real user's folders: application data lives under HOME.
    const auto home = makeTemporaryHome();
    if (!home.empty())
    {
        setenv("HOME", home.c_str(), 1);
        setenv("TMPDIR", home.c_str(), 1);
    }
    // Discovery probes from the tests, and from the programs they start, never leave this computer.
    setenv("ZARN_LINK_ADDRESS", "127.0.0.1", 1);

#if ZARN_GUI_TESTS
    XSetErrorHandler(&ignoreVanishedWindows);
    zarn::test::internWindowManagerAtoms();
#endif

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ZarnTestEnvironment(home));
    if (!home.empty())
        ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHomePerTest(home));
#if ZARN_GUI_TESTS
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnDisplayForTheProgram);
#endif
    return RUN_ALL_TESTS();
}
