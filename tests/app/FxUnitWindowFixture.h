// The fixture of the effects-window tests against the console simulator: the running engine, effects unit 1 put on
// a model and inserted by the console, its window opened with Alt+1, and meter datagrams for the unit.
#pragma once

#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "app/FxControl.h"
#include "app/FxModelPages.h"
#include "gui_modules/MouseGestures.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "setup/SetupTestSupport.h"
#include "support/EditorWindowRig.h"
#include "support/TickCounter.h"

#include <gtest/gtest.h>
#include <string>

namespace zarn::test
{
class FxUnitWindowFixture : public SimulatorFixtureWithPalette
{
protected:
    static constexpr int fxMeterGroup = 6;
    /** An effects unit's meter entry: input pair, output pair, then the six extra meters. */
    static constexpr int firstExtraMeterWord = 4;
    static constexpr int waitMs = 10000;
    /** Ticks of the editor's 50 ms clock a meter datagram is given to be stored before it is sent again. */
    static constexpr int ticksPerAttempt = 4;

    static ae::Cfxunit& unitOne() { return audioEngine->fx->unit(0); }

    static int listIndexOf(int model)
    {
        for (int row = 0; row < unitOne().model().getSteps(); ++row)
            if (unitOne().modelId(row) == model)
                return row;
        return -1;
    }

    /** The console puts unit 1 on model and inserts it post-fader on channel 5, whose insert reports OK. */
    bool consoleInserts(int model)
    {
        const int row = listIndexOf(model);
        return row >= 0 && console.type("ch.5.postins.mode 0") && console.type("ch.5.postins.$stat 1") &&
               console.type("fx.1.mdl " + std::to_string(row)) && console.type("fx.1.$a_pos 1") &&
               console.type("fx.1.$a_chn 5") && pumpMessagesUntil([&] { return unitOne().modelId() == model; }, waitMs);
    }

    /**
        Datagrams whose unit 1 word (input pair, output pair, extra meters) is value, until stored() holds: the
        effects window's meters ask for the unit's meter group, and the console sends it from the subscription that
        follows. A datagram that came before the subscription is sent again after a few ticks of the editor's clock,
        which paces the requests. The page shows the value on the meter tick that follows the store: a caller waits
        for what it shows.
    */
    template <typename Stored> bool sendUnitMeter(int word, int16_t value, Stored stored)
    {
        auto fill = [word, value](int group, int index, int k)
        { return (int16_t) (group == fxMeterGroup && index == 0 && k == word ? value : 0); };
        TickCounter ticks(*audioEngine->tickTrigger);
        bool done = false;
        for (int attempt = 0; attempt < 50 && !done; ++attempt)
            done = console.sendMeters(fill) && ticks.holdsWithin(ticksPerAttempt, stored);
        return done;
    }

    /** Alt+1 as a user presses it: unit 1's effects window, its content kept in control; the window's pages. */
    FxModelPages* openEffectsWindow(EditorWindowRig& rig)
    {
        if (!rig.press("alt + 1"))
            return nullptr;
        auto* window = getFloatingWindow(0);
        control = window != nullptr ? dynamic_cast<FxControl*>(window->getContentComponent()) : nullptr;
        return control != nullptr ? dynamic_cast<FxModelPages*>(&control->getPage()) : nullptr;
    }

    /** Clicks a page's tab of section s as a user does: once more when s was shown already (it falls back). */
    template <typename Page> static void chooseSection(Page& page, int s)
    {
        auto& tab = page.getTab(s);
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            click(tab, localCentre(tab));
            pumpPostedMessages();
            if (page.shownSection() == s)
                return;
        }
    }

    FxControl* control = nullptr;
};
} // namespace zarn::test
