// The rig of the dynamics page tests: a connected channel dynamics slot whose model and meters a test sets, its own
// meter tick, and the checks that read a painted page (lamps lit or dark, pixels of a needle).
#pragma once

#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/Palette.h"
#include "models/MeterSubscription.h"
#include "models/dynamics/DynTestSupport.h"
#include "pages/dynamics/DynModelBase.h"
#include "resources/ImageCatalogue.h"

#include <gtest/gtest.h>
#include <vector>

namespace zarn::test
{
/** Records what the pages ask the link to subscribe. */
struct MeterRequests : ae::MeterSubscription
{
    void linkWantMeter(int group, int index, int mode) override { asked.push_back({group, index, mode}); }
    std::vector<std::vector<int>> asked;
    const ncl::ScopedSeam<ae::MeterSubscription> installed{ae::meterSubscriptionSeam, this};
};

class DynPageTest : public ::testing::Test
{
protected:
    DynPageTest() { gui_modules::setPaletteGamma(1.0f); }

    /** Puts the slot on a catalogue row (every row but the three-band one is offered in a channel's slot). */
    ae::Cdynamics& onRow(int row)
    {
        slot.selectRow(row);
        return slot.dyn;
    }

    /** Stores a set of meter words as the link would, then runs one tick on the page. */
    void meter(DynModelBase& page, float gainReduction, int meterState = 0, int keyLevel = 0)
    {
        slot.dyn.setGainReduction(gainReduction);
        slot.dyn.setMeterState(meterState);
        slot.dyn.setKeyLevel(keyLevel);
        page.listenCallback(DynModelBase::meterTickTag, &tick);
    }

    static void deliver() { juce::MessageManager::getInstance()->runDispatchLoopUntil(20); }

    /** Presses whatever lies at a point of the page, as the pointer would reach it. */
    static void pressAt(juce::Component& page, juce::Point<int> at)
    {
        auto* target = page.getComponentAt(at);
        ASSERT_NE(target, nullptr);
        zarn::test::click(*target, target->getLocalPoint(&page, at).toFloat());
        deliver();
    }

    /** Notifies the tick as the meter handler does and delivers the notice. */
    void tickThroughTheTree()
    {
        tick.notifyChange();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    }

    /** Whether the painted lamp of a two-frame strip at (x, y) shows the lit frame (frame 0), compared pixel by
        pixel at the lamp's centre with both frames of the strip. */
    static bool lampShowsLit(const juce::Image& painted, const char* strip, int x, int y)
    {
        const auto image = resources::getImage(strip);
        const int w = image.getWidth() / 2;
        const int h = image.getHeight();
        const auto shown = painted.getPixelAt(x + w / 2, y + h / 2);
        const auto lit = image.getPixelAt(w / 2, h / 2);
        const auto dark = image.getPixelAt(w + w / 2, h / 2);
        EXPECT_NE(lit, dark) << strip;
        EXPECT_TRUE(shown == lit || shown == dark) << strip << " at " << x << ", " << y;
        return shown == lit;
    }

    ScopedSampleRate rate{48000.0f};
    ConnectedScope connected{true};
    ncl::Cpar tick{nullptr};
    DynStrip slot{nullptr, ae::dynSlotChannel, 0};
};
} // namespace zarn::test
