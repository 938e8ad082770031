// A Dorvik bridge on a started tree, its two surfaces on fake MIDI ports: what they send, and the helpers that read it.
#pragma once

#include "../../ce/FullTreeTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "ae/Ctalkback.h"
#include "ae/IoGroups.h"
#include "ce/Cconfig.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "ce/Clocal.h"
#include "ce/Clocalprefs.h"
#include "support/FakeMidiPorts.h"
#include "support/TestEnvironment.h"
#include "surface/dorvik/DorvikSurfaces.h"

#include <algorithm>
#include <memory>

namespace zarn::test::dorvik
{
using Bytes = std::vector<uint8_t>;

inline const sfc::MidiDevice mainUnit = FakeMidiPorts::named("Dorvik One");
inline const sfc::MidiDevice extender = FakeMidiPorts::named("Dorvik-Ext");

class DorvikSurfaceRig : public zarn::test::FullTreeTest
{
protected:
    void SetUp() override
    {
        FullTreeTest::SetUp();
        bridge = std::make_unique<sfc::DorvikSurfaces>(*engine);
        // Holds and value displays count on the test's clock, which only moves when a test moves it.
        for (int s = 0; s < 2; ++s)
            bridge->surface(s).setClock([this] { return clockNow; });
        for (int s = 0; s < 2; ++s)
        {
            const auto& device = s == 0 ? mainUnit : extender;
            bridge->openInput(s, device);
            bridge->openOutput(s, device);
        }
        // Every test starts from an empty editor layer 1.
        for (int position = 0; position < 96; ++position)
            slot(position).assign(0, 0, 0, true);
        deliver();
    }

    void TearDown() override
    {
        bridge.reset();
        deliver();
        FullTreeTest::TearDown();
    }

    void deliver()
    {
        for (int round = 0; round < 3; ++round)
        {
            engine->waitIdle();
            zarn::test::pumpMessages(round == 0 ? 20 : 5);
            zarn::test::pumpPostedMessages();
        }
    }

    ce::Cfader& slot(int position, int layer = 0) { return *mirror().getArea(7)->getLayer(layer)->getFader(position); }
    Clocalprefs& prefs() { return *local().localPrefs; }
    Cmidinode& midi(int surface) { return *local().localState->midiNodes[surface]; }
    sfc::DorvikSurface& surface(int s = 0) { return bridge->surface(s); }

    void activate(int surface = 0, int count = 1)
    {
        bridge->activate(surface, count, surface == 0 ? 1 : 2);
        deliver();
        ports.takeSent();
    }

    /** What went to the surface's output since the last call, meters left out (the tick sends them all the time). */
    std::vector<Bytes> sent(int surface = 0)
    {
        std::vector<Bytes> messages;
        for (auto& m : ports.takeSent())
            if (m.output == (surface == 0 ? mainUnit : extender).identifier && m.bytes[0] != 0xD0)
                messages.push_back(m.bytes);
        return messages;
    }
    /** The characters last sent to the 12-character display, '?' where none was. */
    static std::string display(const std::vector<Bytes>& messages)
    {
        std::string text(12, '?');
        for (const Bytes& m : messages)
            if (m.size() == 3 && m[0] == 0xB0 && m[1] >= 0x40 && m[1] <= 0x4B)
                text[(size_t) (0x4B - m[1])] = (char) m[2];
        return text;
    }
    static bool has(const std::vector<Bytes>& messages, const Bytes& m)
    {
        return std::find(messages.begin(), messages.end(), m) != messages.end();
    }
    /** The last velocity sent for note, -1 when none was. */
    static int lastLed(const std::vector<Bytes>& messages, int note)
    {
        int velocity = -1;
        for (const Bytes& m : messages)
            if (m.size() == 3 && m[0] == 0x90 && m[1] == note)
                velocity = m[2];
        return velocity;
    }
    /** The text last sent for strip s's upper or lower line, "" when none was. */
    static std::string lastLine(const std::vector<Bytes>& messages, int s, bool lower)
    {
        std::string text;
        for (const Bytes& m : messages)
            if (m.size() == 15 && m[5] == 0x12 && m[6] == s * 7 + (lower ? 56 : 0))
                text.assign(m.begin() + 7, m.begin() + 14);
        return text;
    }

    /** Sends the bytes from the surface's input as its device would, stamped at seconds, and lets them act. */
    void input(Bytes bytes, double seconds = 0.0, int s = 0)
    {
        ports.inject((s == 0 ? mainUnit : extender).identifier, std::move(bytes), seconds);
        deliver();
    }
    void press(int note, double seconds = 0.0, int s = 0) { input({0x90, (uint8_t) note, 0x7F}, seconds, s); }
    void release(int note, double seconds = 0.0, int s = 0) { input({0x90, (uint8_t) note, 0x00}, seconds, s); }
    void click(int note, int s = 0)
    {
        press(note, clockNow, s);
        release(note, clockNow, s);
    }

    /** Points channel c's input at the first source with a preamplifier (the default tree's channels have none). */
    ae::Csource& usePreampSource(int c)
    {
        for (int w = 0; w < ae::globalSourceCount; ++w)
            if (ae::Csource* source = engine->io->source(w); source != nullptr && source->hasPreamp())
            {
                engine->strips[c]->input->mainId->setInt(w, ncl::force);
                engine->waitIdle();
                return *source;
            }
        ADD_FAILURE() << "no source with a preamplifier";
        return *engine->io->source(0);
    }

    double clockNow = 1000.0;
    FakeMidiPorts ports{{mainUnit, extender}};
    std::unique_ptr<sfc::DorvikSurfaces> bridge;
};
} // namespace zarn::test::dorvik
