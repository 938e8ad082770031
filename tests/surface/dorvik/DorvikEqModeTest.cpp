// A Dorvik surface in the EQ mode: the selected channel's bands on the V-pots, the band selector, the gain push and a
// model's own pages of parameters.
#include "DorvikSurfaceRig.h"
#include "models/eq/Cequalizer.h"
#include "surface/dorvik/DorvikEqRules.h"
#include "surface/dorvik/DorvikMessages.h"

namespace
{
using namespace zarn::test::dorvik;

constexpr int eqKey = 44;
constexpr int firstAux = 40;
constexpr int firstBus = 48;

class DorvikEqModeTest : public DorvikSurfaceRig
{
protected:
    void TearDown() override
    {
        local().eqBand->setIndex(0);
        local().selectedStrip->setIndex(0);
        for (int c : {0, firstAux, firstBus})
            eq(c).resetBand(-1);
        DorvikSurfaceRig::TearDown();
    }

    ae::Cequalizer& eq(int c) { return *engine->strips[c]->eq; }
    /** Selects channel c and band b, and puts the surface in the EQ mode. */
    void enterEq(int c, int b)
    {
        local().selectedStrip->setIndex(c);
        local().eqBand->setIndex(b);
        activate();
        click(eqKey);
        ASSERT_EQ(surface().getMode(), sfc::dorvik::modeEq);
    }
    /** The two bytes strip s's colour was last sent as; {0, 0} when no colour message went. */
    static std::pair<int, int> lastColour(const std::vector<Bytes>& messages, int s)
    {
        std::pair<int, int> colour{0, 0};
        for (const Bytes& m : messages)
            if (m.size() == 23 && m[5] == 0x73)
                colour = {m[(size_t) (6 + 2 * s)], m[(size_t) (7 + 2 * s)]};
        return colour;
    }
    static std::pair<int, int> encoded(uint32_t rgb)
    {
        const auto bytes = sfc::dorvik::encodeColour(0xff000000u | rgb);
        return {bytes.c1, bytes.c2};
    }
    static int lastRing(const std::vector<Bytes>& messages, int s)
    {
        int ring = -1;
        for (const Bytes& m : messages)
            if (m.size() == 3 && m[0] == 0xB0 && m[1] == 0x30 + s)
                ring = m[2];
        return ring;
    }
    /** A node's name as a strip line shows it: label, else key, padded to seven characters. */
    static std::string shownName(const ncl::Cnode& node)
    {
        std::string text = node.getLabel() != nullptr && *node.getLabel() != 0 ? node.getLabel() : node.getName();
        text.resize(7, ' ');
        return text;
    }
    void turn(int s, int steps) { input({0xB0, (uint8_t) (0x10 + s), (uint8_t) (steps < 0 ? 0x40 - steps : steps)}); }
};

TEST_F(DorvikEqModeTest, ABandPastTheChannelsLastIsPulledBackAndLeavingTheModeShowsTheChannelAgain)
{
    slot(0).assign(1, 1, -1, true);
    enterEq(0, 7);
    EXPECT_EQ(local().eqBand->getIndex(), 5);
    auto messages = sent();
    EXPECT_EQ(lastLine(messages, 7, false), "H      ");
    EXPECT_EQ(lastLine(messages, 0, false).substr(0, 5), "MIX C");

    // Turning on past the last band comes back to it.
    turn(7, 1);
    EXPECT_EQ(local().eqBand->getIndex(), 5);
    turn(7, -1);
    EXPECT_EQ(local().eqBand->getIndex(), 4);
    EXPECT_EQ(lastLine(sent(), 7, false), "4      ");

    click(eqKey);
    EXPECT_EQ(surface().getMode(), sfc::dorvik::modePan);
    EXPECT_EQ(lastLine(sent(), 0, false), shownName(*engine->strips[0]));
}

TEST_F(DorvikEqModeTest, ACutBandLeavesGainAndQUnboundWhileAPeakBandBindsThem)
{
    ae::Cequalizer& aux = eq(firstAux);
    // The aux's low band as a cut.
    aux.band(3)->setIndex(2);
    deliver();
    ASSERT_EQ(ae::Cequalizer::bandModeBits(*aux.band(0)), 2u);
    const int gain = aux.band(0)->getIndex();
    enterEq(firstAux, 0);
    auto messages = sent();
    EXPECT_EQ(lastLine(messages, 7, true), "CUT    ");
    for (int s : {4, 5})
    {
        EXPECT_EQ(lastRing(messages, s), sfc::dorvik::ringDark) << s;
        EXPECT_EQ(lastLine(messages, s, false), "       ") << s;
        EXPECT_EQ(lastColour(messages, s), encoded(0x000000)) << s;
    }
    EXPECT_EQ(lastColour(messages, 6), encoded(0x4A90E2));
    turn(4, 2);
    EXPECT_EQ(aux.band(0)->getIndex(), gain);

    // Band 1 is a peak: its gain, Q and frequency are on V-pots 5 to 7.
    turn(7, 1);
    messages = sent();
    EXPECT_EQ(lastLine(messages, 7, true), "PEQ    ");
    EXPECT_EQ(lastColour(messages, 5), encoded(0x1EE760));
    const int q = aux.band(6)->getIndex();
    turn(5, 1);
    EXPECT_EQ(aux.band(6)->getIndex(), q + 1);
}

TEST_F(DorvikEqModeTest, TwoShortGainPushesParkTheGainAtZeroAndBringItBackAndAHeldBandKeyResetsTheBand)
{
    ae::Cequalizer& e = eq(0);
    ncl::Cpar& gain = *e.band(4);
    gain.setValue(6.0f);
    enterEq(0, 1);
    ASSERT_FLOAT_EQ(gain.getValue(), 6.0f);

    press(36, 5000.0);
    release(36, 5000.2);
    EXPECT_FLOAT_EQ(gain.getValue(), 0.0f);
    EXPECT_EQ(lastColour(sent(), 4), encoded(0xF25056));
    press(36, 5001.0);
    release(36, 5001.2);
    EXPECT_FLOAT_EQ(gain.getValue(), 6.0f);
    EXPECT_EQ(lastColour(sent(), 4), encoded(0xFAC536));

    // A long push lays the strips out again and leaves the gain.
    press(36, 5002.0);
    release(36, 5003.5);
    EXPECT_FLOAT_EQ(gain.getValue(), 6.0f);

    // V-pot 8 held past its time resets the selected band; a short push does not.
    press(39, 5004.0);
    release(39, 5004.5);
    EXPECT_FLOAT_EQ(gain.getValue(), 6.0f);
    press(39, 5005.0);
    release(39, 5006.3);
    EXPECT_FLOAT_EQ(gain.getValue(), 0.0f);
}

TEST_F(DorvikEqModeTest, AModelThatPagesItsParametersShowsTheOtherPageOnEachBandKeyPush)
{
    ae::Cequalizer& bus = eq(firstBus);
    bus.modelParam()->setFromText("TAVI", -1, ncl::force, ncl::editorSource);
    deliver();
    ASSERT_EQ(bus.modelId(), sfc::dorvik::pagedModelKind);
    enterEq(firstBus, 0);
    auto messages = sent();
    for (int s = 1; s < 7; ++s)
        EXPECT_EQ(lastColour(messages, s), encoded(0x00A5FF)) << s;
    EXPECT_EQ(lastColour(messages, 7), encoded(0x808080));

    // Strip s turns parameter s, then s + 4, then s again.
    for (int offset : {0, 4, 0})
    {
        EXPECT_EQ(lastLine(messages, 1, false), shownName(*bus.band(1 + offset))) << offset;
        for (int s = 1; s < 7; ++s)
        {
            ncl::Cpar& shown = *bus.band(s + offset);
            ncl::Cpar& other = *bus.band(offset == 0 ? s + 4 : s);
            const int before = shown.getIndex();
            const int untouched = other.getIndex();
            turn(s, 1);
            EXPECT_EQ(shown.getIndex(), before + 1) << s << " " << offset;
            EXPECT_EQ(other.getIndex(), untouched) << s << " " << offset;
        }
        click(39);
        messages = sent();
    }
}
} // namespace
