// The fixture of the strip tests: a started, reset audio-engine tree installed as the program's, the palette, the
// pop-up openers recorded, and helpers that deliver the tree's notices and look at painted pixels; the check that a
// strip or field stands as its placement table says.
#pragma once

#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "gui_modules/InstalledEngine.h"
#include "gui_modules/MouseGestures.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "gui_modules/WidgetSnapshot.h"
#include "strips/StripActions.h"
#include "support/PlacementChecks.h"
#include "support/ScopedPreferences.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace zarn::test
{
/** What the strips asked the pop-up seam for, in order: "name 4", "dca 0", "tags", "channels 0". */
inline std::vector<std::string>& openedPopups()
{
    static std::vector<std::string> list;
    return list;
}

/** The pop-up openers the main component will install, recording instead of opening. */
inline strips::StripActions recordingActions()
{
    strips::StripActions actions;
    actions.openNameIconColour = [](juce::Component&, int strip)
    { openedPopups().push_back("name " + std::to_string(strip)); };
    actions.openDcaNameIconColour = [](juce::Component&, int dca)
    { openedPopups().push_back("dca " + std::to_string(dca)); };
    actions.openTagEditor = [](juce::Component&) { openedPopups().push_back("tags"); };
    actions.openChannelSelect = [](juce::Component&, ae::Cgroup&) { openedPopups().push_back("channels"); };
    return actions;
}

/**
    A built strip or field stands as its table says. The table, read at the built one's size, has no problems (see
    gui_modules::placementProblems) but those listed in known, with allowed overlaps; every child a row places
    stands at the row's bounds (a row whose child this variant does not build is passed over); and every child the
    built one has is placed by the table, but for those that move with what it shows (listed in moving).
*/
template <typename Built, size_t N>
void expectStandsAsTableSays(Built& built, const gui_modules::Placement (&table)[N],
                             const std::vector<gui_modules::AllowedOverlap>& allowed,
                             const std::vector<std::string>& known = {},
                             const std::set<const juce::Component*>& moving = {})
{
    SCOPED_TRACE(typeid(Built).name());
    EXPECT_EQ(gui_modules::placementProblems(table, built.getWidth(), built.getHeight(), allowed), known);
    zarn::test::expectLaidOutFromTable(built, table, moving, zarn::test::TableRows::someNotBuilt);
}

class StripTest : public InstalledEngineTest
{
protected:
    void SetUp() override
    {
        InstalledEngineTest::SetUp();
        preferences.emplace(*local().localPrefs);
        gui_modules::setPaletteGamma(1.0f);
        openedPopups().clear();
        strips::setStripActions(recordingActions());
    }

    void TearDown() override
    {
        strips::setStripActions({});
        preferences.reset();
        InstalledEngineTest::TearDown();
    }

    /** Runs text commands from the root, waits for the tree threads and delivers the notices to the widgets. */
    void apply(const char* commands)
    {
        run(commands);
        deliver();
    }

    /** Delivers the change notices waiting for the message thread, however slow the machine. The tree's threads go
        first, and a second round follows: a hook they run posts notices of its own. */
    static void deliver()
    {
        for (int round = 0; round < 2; ++round)
        {
            if (audioEngine != nullptr)
                audioEngine->waitIdle();
            pumpMessages(round == 0 ? 15 : 5);
            pumpPostedMessages();
        }
    }

    ae::Cchannel& stripNode(int index) { return *engine->strips[index]; }
    ncl::Cpar& selection() { return *local().selectedStrip; }
    ncl::Cpar& page() { return *local().pageIndex; }
    ncl::Cpar& sendPage() { return *local().sendPage; }
    ncl::Cpar& busMaster() { return *local().localState->busMaster; }

    static juce::Colour pixel(juce::Component& c, int x, int y) { return snapshot(c).getPixelAt(x, y); }
    static juce::Colour palette(int entry) { return gui_modules::paletteColour(entry); }

private:
    /** The preferences as the test found them, put back before its engine goes. */
    std::optional<ScopedPreferences> preferences;
};
} // namespace zarn::test
