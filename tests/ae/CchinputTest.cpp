// Tests of the channel input: source selection, source solo, delay units and samples, and the input matrix.
#include "IoTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Csolocfg.h"
#include "models/dspblocks/DspAddressTables.h"

#include <cmath>

namespace zarn::test
{
namespace
{
using CchinputTest = IoTest;

// A channel input has settings and a connection, while a bus input has settings alone, with just
// inversion, trim and balance.
TEST_F(CchinputTest, ChildrenByStripKind)
{
    EXPECT_EQ(childKeys(input(1)), (std::vector<std::string>{"set", "conn"}));
    EXPECT_EQ(childKeys(*input(1).settings),
              (std::vector<std::string>{"$mode", "srcauto", "altsrc", "inv", "trim", "bal", "$g", "$vph", "dlymode",
                                        "dly", "dlyon"}));
    EXPECT_EQ(childKeys(*input(1).connection), (std::vector<std::string>{"grp", "in", "altgrp", "altin"}));
    auto& bus = *engine->busSide[0]->input;
    EXPECT_EQ(childKeys(bus), (std::vector<std::string>{"set"}));
    EXPECT_EQ(childKeys(*bus.settings), (std::vector<std::string>{"inv", "trim", "bal"}));
    EXPECT_EQ(input(1).trim->getSteps(), 361);
    EXPECT_EQ(input(1).balance->getSteps(), 181);
    EXPECT_EQ(input(3, true).mainLink.slot, 436);
    // The owner is given as a strip number. Auxes start at 40, so the third one is 42.
    EXPECT_EQ(input(3, true).mainLink.ownerIndex, 42);
}

// The global number is the base of the group plus the input: USB starts after 208, so USB 1 is
// 209. PLAY 4 is 388, but PLAY 5 lies past the end of its group and gives 0.
TEST_F(CchinputTest, SelectionGivesTheGlobalNumber)
{
    struct Case
    {
        const char* group;
        int in;
        int id;
    };
    const Case cases[] = {{"LCL", 3, 3}, {"USB", 1, 209}, {"PLAY", 5, 0}, {"PLAY", 4, 388}, {"MTX", 16, 504}};
    auto& in = input(5);
    for (const auto& c : cases)
    {
        in.mainGroup->setFromText(c.group);
        in.mainInput->setInt(c.in);
        // The alternative selection gets the same values as the main one, and both must arrive at
        // the same number.
        in.altGroup->setFromText(c.group);
        in.altInput->setInt(c.in);
        EXPECT_EQ(in.mainId->getIndex(), c.id) << c.group << " " << c.in;
        EXPECT_EQ(in.altId->getIndex(), c.id) << c.group << " " << c.in;
        // The link is checked for the 0 case too: it then points at source 0 and is not left on
        // the source selected before.
        EXPECT_EQ(in.mainLink.source.load(), &source(c.id));
    }
}

// Follows one strip through the source solo: replaced while it is on, silent while it is armed but
// off, and back on its own selection when the solo is released.
TEST_F(CchinputTest, SourceSoloReplacesTheSelectionOfItsStrip)
{
    auto& solo = *engine->config->solo;
    run("/ch.39.in.conn.grp=LCL,/ch.39.in.conn.in=1,/ch.38.in.conn.grp=LCL,/ch.38.in.conn.in=1");
    solo.sourceSoloGroup->setInt(7);
    solo.sourceSoloInput->setInt(3);
    solo.sourceSolo->setIndex(ae::Csolocfg::sourceSoloChannel39);
    solo.sourceSoloOn->setIndex(1);
    // The strips pick up the change in a handler that runs later, so their numbers may be read
    // only after it is done.
    engine->waitIdle();
    // Group 7 is USB, so input 3 becomes 208 + 3 = 211.
    EXPECT_EQ(input(39).mainId->getIndex(), 211) << "USB 3";
    EXPECT_EQ(input(38).mainId->getIndex(), 1);

    solo.sourceSoloOn->setIndex(0);
    engine->waitIdle();
    EXPECT_EQ(input(39).mainId->getIndex(), 0);
    run("/ch.39.in.conn.in=2");
    // The strip still belongs to the source solo, so the new selection is stored but does not take
    // effect yet.
    EXPECT_EQ(input(39).mainId->getIndex(), 0);

    solo.sourceSolo->setIndex(ae::Csolocfg::sourceSoloOff);
    engine->waitIdle();
    // The strip returns to the selection made in the meantime, input 2, and not to input 1 from
    // the beginning.
    EXPECT_EQ(input(39).mainId->getIndex(), 2);
}

TEST_F(CchinputTest, DelayUnitsAndSamples)
{
    struct Case
    {
        const char* mode;
        float value;
        float stored;
        int samples;
    };
    // A value between two steps is stored at the nearer one: 3.43 m is kept as 3.4 m, which is 475 samples.
    const Case cases[] = {
        {"M", 3.43f, 3.4f, 475},
        {"FT", 1.0f, 1.0f, 42},
        {"MS", 10.0f, 10.0f, 480},
        {"SMP", 100.0f, 100.0f, 100},
    };
    auto& in = input(4);
    for (const auto& c : cases)
    {
        // Set before the value, because the mode decides the range and step to which the value is
        // fitted.
        in.delayMode->setFromText(c.mode);
        in.delay->setValue(c.value);
        engine->waitIdle();
        EXPECT_NEAR(in.delay->getValue(), c.stored, 1e-4f) << c.mode;
        EXPECT_EQ(in.delaySamples(), c.samples) << c.mode;
    }
    // The delay words lie one after another by channel, counted from zero, so channel 4 is at
    // offset 3.
    ASSERT_TRUE(driver.wordAt(dspaddr::channelDelayPair + 3).has_value());

    // A mode change keeps the position, so the value is the old position on the new range.
    in.delayMode->setFromText("M");
    in.delay->setValue(75.05f);
    const float position = in.delay->getPosition();
    in.delayMode->setFromText("FT");
    EXPECT_FLOAT_EQ(in.delay->getPosition(), position);
    EXPECT_EQ(in.delay->getUnit(), (int) (ncl::unitFeet >> ncl::unitShift));
}

// In M/S mode the gain word of the aux input is written as zero. Back in ST the trim applies
// again: 6 dB is a factor of about 1.995.
TEST_F(CchinputTest, AuxMidSideSilencesTheInputGain)
{
    run("/aux.2.in.set.trim=6,/aux.2.in.set.$mode=M/S");
    // Each aux takes 16 words. The second aux starts at 16 and its input gain is word 2.
    const auto gain = driver.floatAt(dspaddr::auxLevelWords + 16 * 1 + 2);
    ASSERT_TRUE(gain.has_value());
    EXPECT_LT(*gain, 1e-6f);
    run("/aux.2.in.set.$mode=ST");
    EXPECT_NEAR(*driver.floatAt(dspaddr::auxLevelWords + 16 * 1 + 2), std::pow(10.0f, 6.0f / 20.0f), 1e-3f);
}

// With a connection, choosing another input still moves the link from source 5 to source 6, but
// the strip's gain parameter no longer writes to a source.
TEST_F(CchinputTest, ConnectedSelectionStillLinksButGainStaysWithTheConsole)
{
    // Gives source 6 a known gain before the connection exists, so that a later overwrite by the
    // strip could be told apart from it.
    run("/io.in.LCL.6.g=10,/ch.6.in.conn.grp=LCL,/ch.6.in.conn.in=5");
    ConnectedScope online;
    run("/ch.6.in.conn.in=6");
    EXPECT_EQ(input(6).mainLink.source.load(), &source(6));
    run("/ch.6.in.set.$g=30");
    EXPECT_FLOAT_EQ(source(6).gain->getValue(), 10.0f);
    // The previous source is checked as well, in case the gain went there through an outdated
    // link.
    EXPECT_FLOAT_EQ(source(5).gain->getValue(), 0.0f);
}
} // namespace
} // namespace zarn::test
