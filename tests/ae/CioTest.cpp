// Tests of the I/O node: tree and numbering, output selection, routing and preamplifier words, levels, console models
// and the alternative-input switch.
#include "IoTestSupport.h"
#include "ae/Ciooutnode.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <algorithm>
#include <set>

namespace zarn::test
{
namespace
{
using CioTest = IoTest;

// This bit is added to the signal number in a route word to invert the polarity, so signal 20
// inverted is 20 | 0x8000.
constexpr uint32_t polarity = 0x8000;

// Counts the route calls to one destination since the driver was last cleared, which tells a word
// sent once from one sent repeatedly or not at all.
int routeCallsTo(const RecordingDriver& driver, int destination)
{
    int n = 0;
    for (const auto& r : driver.routes)
        n += r.destination == destination ? 1 : 0;
    return n;
}

TEST_F(CioTest, TreeAndNumbering)
{
    EXPECT_EQ(childKeys(io()), (std::vector<std::string>{"altsw", "autoaltovr", "in", "out"}));
    EXPECT_EQ(childKeys(*io().inNode),
              (std::vector<std::string>{"LCL", "AUX", "A", "B", "C", "TX", "USB", "CRD", "MOD", "PLAY", "AES", "USR",
                                        "OSC", "$BUS", "$MAIN", "$MTX", "$SEND", "$MON"}));
    EXPECT_EQ(childKeys(*io().outNode),
              (std::vector<std::string>{"LCL", "AUX", "A", "B", "C", "TX", "USB", "CRD", "MOD", "REC", "AES"}));

    // Every global number names the source at its place, and groups never split a stereo pair.
    std::set<ae::Csource*> distinct;
    // Group 0 is left out, as source 0 hangs under no node. It is checked on its own after the
    // loop.
    for (int g = 1; g < ae::sourceGroupCount; ++g)
    {
        const auto& info = ae::sourceGroup(g);
        EXPECT_EQ(childKeys(*io().sourceGroupNodes[g]).size(), (size_t) info.count) << info.key;
        // Stereo pairs start at odd numbers, such as 1 and 2 or 33 and 34. An odd start and an
        // even count therefore keep both halves of a pair in one group.
        EXPECT_EQ(info.start % 2, 1) << info.key;
        EXPECT_EQ(info.count % 2, 0) << info.key;
        for (int j = 0; j < info.count; ++j)
        {
            auto& s = source(info.start + j);
            EXPECT_EQ(s.group, g);
            EXPECT_EQ(s.position, j);
            EXPECT_EQ(s.getParent(), io().sourceGroupNodes[g]);
            distinct.insert(&s);
        }
    }
    // A set drops duplicates, so the size would fall below 540 if one source object stood at two
    // numbers.
    EXPECT_EQ(distinct.size(), 540u);
    EXPECT_EQ(source(0).getParent(), nullptr);
    EXPECT_TRUE(source(0).internal);
    // The three AES50 groups form one run of 144 sources, from number 33 to 33 + 143 = 176. On the
    // output side the run starts at index 16, so its last entry is 16 + 143 = 159.
    EXPECT_EQ(io().aes50Sources[0], &source(33));
    EXPECT_EQ(io().aes50Sources[143], &source(176));

    for (int o = 0; o < ae::ioOutputCount; ++o)
        EXPECT_NE(io().outputs[o], nullptr);
    EXPECT_EQ(io().outputs[16]->outputSignal, 0);
    EXPECT_EQ(io().outputs[373]->outputSignal, 508);
    EXPECT_EQ(io().aes50Outputs[143], io().outputs[159]);
    EXPECT_STREQ(io().cardOutGroup->getName(), "CRD");
    EXPECT_STREQ(io().moduleOutGroup->getName(), "MOD");

    StringStream dump;
    io().dumpText(dump, true);
    // Groups whose key starts with a dollar sign are internal and must stay out of the dump, while
    // the user signals belong in it.
    EXPECT_EQ(dump.text.find("$BUS"), std::string::npos);
    EXPECT_NE(dump.text.find("USR"), std::string::npos);
}

TEST_F(CioTest, SourcesAsBuilt)
{
    struct Case
    {
        int number;
        int signal;
        const char* name;
        int icon;
        int colour;
        bool stereo;
    };
    // The cases take the edges of the groups. Local input 9 has signal 0 because this model has no
    // such socket. The effects sends use two numbers each, so 505 and 508 are the first half of
    // send 1 and the second half of send 2, with signals 464 and 464 + 3.
    const Case cases[] = {
        {1, 496, "", 0, 1, false},
        {9, 0, "", 0, 1, false},
        {25, 504, "", 0, 1, false},
        {209, 224, "", 0, 1, false},
        {447, 430, "", 0, 1, false},
        {449, 368, "", 0, 1, true},
        {505, 464, "FX SEND 1", 6, 10, true},
        {508, 467, "FX SEND 2", 6, 10, true},
        {537, 426, "PHONES", 602, 6, true},
        {540, 429, "SPEAKERS", 503, 6, true},
    };
    for (const auto& c : cases)
    {
        auto& s = source(c.number);
        EXPECT_EQ(s.monoSignal, c.signal) << c.number;
        EXPECT_STREQ(s.name->getText(false), c.name) << c.number;
        EXPECT_EQ(s.icon->getIndex(), c.icon) << c.number;
        EXPECT_EQ((int) s.colour->getValue(), c.colour) << c.number;
        EXPECT_EQ(s.isStereo(), c.stereo) << c.number;
    }
    EXPECT_EQ(source(449).leftSignal, 368);
    EXPECT_EQ(source(449).rightSignal, 369);
    EXPECT_TRUE(source(447).mode->isReadOnly());
    // Oscillator sources have no polarity parameter at all, so code that walks the sources must
    // test the pointer before using it.
    EXPECT_EQ(source(447).polarity, nullptr);
    EXPECT_NE(source(447).oscillator, nullptr);
    EXPECT_NE(source(391).userSignal, nullptr);
}

TEST_F(CioTest, OutputSelectionGivesTheGlobalNumber)
{
    struct Case
    {
        const char* group;
        int in;
        int id;
    };
    // The number is the group's start plus the input minus one: A starts at 33, so A 5 is 33 + 4 =
    // 37. PLAY ends with input 4 at 388, and input 5 gives 0 instead of running on into the next
    // group.
    const Case cases[] = {{"A", 5, 37},    {"PLAY", 5, 0}, {"PLAY", 4, 388},
                          {"MON", 4, 540}, {"OFF", 1, 0},  {"LCL", 1, 1}};
    auto* out = io().outputs[0];
    for (const auto& c : cases)
    {
        out->group->setFromText(c.group);
        out->input->setInt(c.in);
        EXPECT_EQ(out->sourceId->getIndex(), c.id) << c.group << " " << c.in;
    }
}

TEST_F(CioTest, OutputsRouteTheirSourceWithPolarityAndMute)
{
    // Local output 1 is destination 480 and AES50 A 5 is signal 20. routeWords holds the word
    // worked out for a destination, routeSent the one last given to the driver.
    run("/io.out.LCL.1.grp=A,/io.out.LCL.1.in=5");
    EXPECT_EQ(io().routeWords[480], 20u);
    EXPECT_EQ(io().routeSent[480], 20u);

    run("/io.in.A.5.pol=1");
    EXPECT_EQ(io().routeWords[480], 20u | polarity);
    run("/io.in.A.5.mute=1");
    EXPECT_EQ(source(37).effectiveMute->getIndex(), 1);
    // A mute replaces the whole word, so the polarity bit that is still set on the source vanishes
    // as well.
    EXPECT_EQ(io().routeWords[480], 0u);

    // A selection beyond the group routes nothing.
    run("/io.in.A.5.mute=0,/io.out.LCL.2.grp=PLAY,/io.out.LCL.2.in=5");
    EXPECT_EQ(io().routeWords[481], 0u);
}

TEST_F(CioTest, ShutdownRoutesEveryOutputOffAndSendsOnlyChangedWords)
{
    run("/io.out.LCL.1.grp=A,/io.out.LCL.1.in=5,/io.out.A.1.grp=USB,/io.out.A.1.in=2");
    EXPECT_EQ(io().routeSent[480], 20u);
    EXPECT_EQ(io().routeSent[0], 225u);

    // The words are worked out again but match those already sent, so the driver gets no call.
    driver.clear();
    route();
    EXPECT_TRUE(driver.routes.empty()) << "nothing changed, nothing is sent";

    engine->shutdownState->setInt(1, ncl::force, ncl::editorSource);
    route();
    for (auto* o : io().outputs)
        EXPECT_EQ(io().routeWords[o->outputSignal], (uint32_t) ae::Cio::offSignal()) << o->outputSignal;
    // Shutdown gives the outputs the off word, but only the two that carried a signal differ from
    // what was sent before: local output 1 at 480 and AES50 A 1 at 0.
    ASSERT_EQ(driver.routes.size(), 2u);
    EXPECT_EQ(routeCallsTo(driver, 480), 1);
    EXPECT_EQ(routeCallsTo(driver, 0), 1);

    // The rack model's off signal is 15: then every output word changes once.
    driver.clear();
    {
        ScopedConsoleModel rack(io(), 1);
        route();
        EXPECT_EQ(driver.routes.size(), (size_t) ae::ioOutputCount);
        EXPECT_EQ(io().routeWords[480], 15u);
        engine->shutdownState->setInt(0, ncl::force, ncl::editorSource);
    }
}

TEST_F(CioTest, ShutdownStateTwoSendsEveryPreampWordAsZero)
{
    run("/io.in.LCL.1.vph=1,/io.in.LCL.1.g=20");
    ASSERT_FALSE(driver.headamps.empty());
    const auto last = driver.headamps.back();
    EXPECT_EQ(last.signal, 496);
    EXPECT_TRUE(last.phantom);
    EXPECT_EQ(last.type, 3);
    EXPECT_EQ(last.gainStep, source(1).gain->getIndexScaled(20));

    // Remote preamplifiers hold a word of their own from the start; every non-zero word goes to 0 once.
    const int nonZero =
        (int) std::count_if(std::begin(io().preampSent), std::end(io().preampSent), [](uint32_t w) { return w != 0; });
    EXPECT_EQ(io().preampSent[33 + 15], 0x10000u) << "AES50 A 1 is a remote preamplifier";
    driver.clear();
    engine->shutdownState->setInt(2, ncl::force, ncl::editorSource);
    io().queueUpdate(ae::Cio::codePreampPush);
    // The push is queued, so the test waits for it to finish before it resets the shutdown state.
    // Resetting earlier could let the push see state 0 and send the normal words.
    engine->waitIdle();
    engine->shutdownState->setInt(0, ncl::force, ncl::editorSource);
    EXPECT_EQ((int) driver.headamps.size(), nonZero);
    for (const auto& h : driver.headamps)
        EXPECT_TRUE(h.gainStep == 0 && !h.phantom && h.type == 0) << h.signal;
    EXPECT_EQ(routeCallsTo(driver, 0), 0);
}

TEST_F(CioTest, ChannelInputWordsFollowTheStereoPairAndItsPolarities)
{
    run("/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=3,/io.in.LCL.3.pol=1");
    // A channel input has two words, left at the slot and right just after it. A mono source fills
    // both alike: local 3 is signal 496 + 2 = 498, inverted on both sides.
    const int slot = ae::channelInputSlot(0);
    EXPECT_EQ(io().routeWords[slot], 498u | polarity);
    EXPECT_EQ(io().routeWords[slot + 1], 498u | polarity);

    run("/io.in.LCL.3.mode=ST");
    EXPECT_EQ(io().routeWords[slot], 498u | polarity);
    // In stereo the right side comes from local 4, signal 499, whose polarity is not inverted. The
    // mute of local 3 nevertheless silences both sides.
    EXPECT_EQ(io().routeWords[slot + 1], 499u) << "the right side takes the partner's polarity";

    run("/io.in.LCL.3.mute=1");
    EXPECT_EQ(io().routeWords[slot], 0u);
    EXPECT_EQ(io().routeWords[slot + 1], 0u);

    // The alternative link is used while "altsrc" is on.
    run("/io.in.LCL.3.mute=0,/ch.1.in.conn.altgrp=USB,/ch.1.in.conn.altin=1,/ch.1.in.set.altsrc=1");
    // USB 1 is a mono source with signal 224, so both words are equal again and the channel's mode
    // goes back to 0, although the main link still points at a stereo source.
    EXPECT_EQ(io().routeWords[slot], 224u);
    EXPECT_EQ(io().routeWords[slot + 1], 224u);
    EXPECT_EQ(input(1).mode->getIndex(), 0) << "the mode follows the source in use";

    run("/aux.2.in.conn.grp=AUX,/aux.2.in.conn.in=1");
    EXPECT_EQ(io().routeWords[ae::auxInputSlot(1)], 504u);
}

TEST_F(CioTest, EffectsUnitLinksFollowTheirSelection)
{
    auto& unit = engine->fx->unit(3);
    // The link is selected directly by global source number: 210 is USB 2, signal 225. A mono
    // source again fills both words of the unit's slot.
    unit.extSource().setInt(210, ncl::force);
    route();
    EXPECT_EQ(io().fxLinks[3].source.load(), &source(210));
    EXPECT_EQ(io().routeWords[ae::effectsInputSlot(3)], 225u);
    EXPECT_EQ(io().routeWords[ae::effectsInputSlot(3) + 1], 225u);
    EXPECT_TRUE(source(210).usage->isOn());
}

TEST_F(CioTest, UsageMarksTheListenedSources)
{
    run("/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=3,/io.out.LCL.1.grp=USB,/io.out.LCL.1.in=2");
    EXPECT_TRUE(source(3).usage->isOn());
    EXPECT_TRUE(source(210).usage->isOn());
    EXPECT_FALSE(source(4).usage->isOn());

    // Usage has to be worked out anew on each change. If it were only ever switched on, source 3
    // would stay marked after its last listener is gone.
    run("/ch.1.in.conn.grp=OFF");
    EXPECT_FALSE(source(3).usage->isOn());
}

TEST_F(CioTest, LevelsAndSignalPresentHold)
{
    int level = 0;
    bool present = true;

    io().setInputLevel(5, -10);
    io().getInputLevel(5, &level, &present, 0);
    EXPECT_EQ(level, ae::Cio::noLevel);
    EXPECT_FALSE(present);

    {
        ConnectedScope online;
        // A level of -51 loads the hold counter with 62, while -52 is just too low and only counts
        // it down to 61. The signal still reads as present, because that depends on the counter
        // and not on the latest level.
        io().setInputLevel(5, -51);
        EXPECT_EQ(io().inputHold[5], 62);
        io().setInputLevel(5, -52);
        io().getInputLevel(5, &level, &present, 0);
        EXPECT_EQ(level, -52);
        EXPECT_EQ(io().inputHold[5], 61);
        EXPECT_TRUE(present);

        io().setOutputLevel(373, 0);
        io().getOutputLevel(373, &level, &present, -1);
        EXPECT_EQ(level, 0);
        EXPECT_TRUE(present);
    }

    // Offline the hold only counts down: the signal stays present for the updates left on its counter.
    io().setInputLevel(5, 0);
    io().getInputLevel(5, &level, &present, 0);
    EXPECT_EQ(level, ae::Cio::noLevel);
    EXPECT_EQ(io().inputHold[5], 60);
    // Sixty more updates bring the counter from 60 to 0, and only then does the signal read as
    // absent. One further update must leave it at 0 and not make it negative.
    for (int i = 0; i < 60; ++i)
        io().setInputLevel(5, 0);
    io().getInputLevel(5, nullptr, &present, 0);
    EXPECT_FALSE(present);
    io().setInputLevel(5, 0);
    EXPECT_EQ(io().inputHold[5], 0);
}

TEST_F(CioTest, ConsoleModelsMapTheFirstInputsAndMarkWhatExists)
{
    auto signalOf = [this](int w) { return source(w).monoSignal.load(); };
    {
        ScopedConsoleModel rack(io(), 1);
        // On the rack model local inputs 17 to 24 carry signals 0 to 7, so 0 is a real input there
        // and the off signal has to be another number, 15. Source 0 therefore reads 15 as well.
        for (int n = 17; n <= 24; ++n)
            EXPECT_EQ(signalOf(n), n - 17) << "local " << n;
        EXPECT_EQ(signalOf(16), 511);
        for (int w = 25; w <= 32; ++w)
        {
            EXPECT_EQ(signalOf(w), 15);
            EXPECT_FALSE(source(w).exists);
        }
        EXPECT_EQ(signalOf(0), 15);
        EXPECT_TRUE(source(24).exists);
        // The auxiliary outputs follow the eight local ones in the array. Only the last two exist
        // on this model, at indexes 14 and 15.
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(io().outputs[8 + j]->exists.load(), j >= 6) << "aux out " << j + 1;
        EXPECT_EQ(ae::Cio::sourceExists[1], 24);
        EXPECT_EQ(ae::Cio::outputExists[1], 2);
    }

    // Back on the full-size model (the scope re-applies it).
    for (int n = 9; n <= 24; ++n)
    {
        EXPECT_EQ(signalOf(n), 0) << "local " << n;
        EXPECT_FALSE(source(n).exists);
    }
    EXPECT_EQ(signalOf(1), 496);
    EXPECT_EQ(signalOf(25), 504);
    EXPECT_EQ(signalOf(0), 0);
    for (int j = 0; j < 8; ++j)
        EXPECT_TRUE(io().outputs[8 + j]->exists);
}

TEST_F(CioTest, RackModelPairsFollowTheNewSignals)
{
    ScopedConsoleModel rack(io(), 1);
    // The pair is built after the model has changed the signals, so it must use the new numbers 0
    // and 1. Both halves store the same left and right signal, whichever of them is asked.
    run("/io.in.LCL.17.mode=ST");
    EXPECT_EQ(source(17).leftSignal, 0);
    EXPECT_EQ(source(17).rightSignal, 1);
    EXPECT_EQ(source(18).leftSignal, 0);
    EXPECT_EQ(source(18).rightSignal, 1);
}

TEST_F(CioTest, AltSwitchMovesOnlyInputsThatFollowIt)
{
    // With srcauto on, an input's switch follows the global one and is locked. Input 2 is left
    // without it as the counterexample.
    run("/ch.1.in.set.srcauto=1,/aux.3.in.set.srcauto=1");
    EXPECT_TRUE(input(1).altsrc->isReadOnly());
    EXPECT_FALSE(input(2).altsrc->isReadOnly());

    run("/io.altsw=1");
    EXPECT_TRUE(input(1).altsrc->isOn());
    EXPECT_TRUE(input(3, true).altsrc->isOn());
    EXPECT_FALSE(input(2).altsrc->isOn());

    // The user cannot move a following switch unless the global override is on.
    input(1).altsrc->setIndex(0);
    EXPECT_TRUE(input(1).altsrc->isOn());
    // The override unlocks the switch but does not detach it: turning the global switch off still
    // moves input 1 back.
    run("/io.autoaltovr=1,/io.altsw=0");
    EXPECT_FALSE(input(1).altsrc->isReadOnly());
    EXPECT_FALSE(input(1).altsrc->isOn());

    run("/ch.1.in.set.srcauto=0");
    EXPECT_FALSE(input(1).altsrc->isReadOnly());
}
} // namespace
} // namespace zarn::test
