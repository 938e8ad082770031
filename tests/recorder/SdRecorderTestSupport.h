// The fixture of the SD recorder's parts and window tests: a started engine installed as the program's, the card
// nodes and the editor-local values, ticks only when a test gives them, and values reported as the console does.
#pragma once

#include "UsbRecorderTestSupport.h"
#include "ae/Ccards.h"
#include "recorder/SdRecorderNodes.h"
#include "recorder/TimeBar.h"

#include <memory>

namespace zarn::test
{
class SdRecorderTest : public StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        nodes = std::make_unique<SdRecorderNodes>(SdRecorderNodes::of(*engine));
        status().setIndex(0);
        popup().setIndex(0);
        rangeStepFlag = false;
        // The ticks come from the tests alone.
        tickWasRunning = local().isTimerRunning();
        local().stopTimer();
        deliver();
    }

    void TearDown() override
    {
        for (int card = 0; card < 2; ++card)
            stat(card).jogLocateCountdown = 0;
        nodes.reset();
        if (tickWasRunning)
            local().startTimer(CcontrolEngine::tickMs);
        StripTest::TearDown();
    }

    ae::Ccards& cards() { return *engine->cards; }
    ae::Czarnlive_stat& stat(int card) { return cards().stat(card); }
    ae::Czarnlive_ctl& ctl(int card) { return cards().ctl(card); }
    ncl::Cpar& status() { return *local().recorderMessageIndex; }
    ncl::Cpar& popup() { return *local().popupIndex; }

    /** Values as the console reports them, delivered to the parts. */
    void report(std::initializer_list<std::pair<ncl::Cpar*, float>> values)
    {
        for (const auto& [par, value] : values)
            par->setValue(value, ncl::force, 1);
        deliver();
    }

    void tick()
    {
        local().tickTrigger->setIndex(1);
        deliver();
    }

    std::unique_ptr<SdRecorderNodes> nodes;
    bool tickWasRunning = false;
};
} // namespace zarn::test
