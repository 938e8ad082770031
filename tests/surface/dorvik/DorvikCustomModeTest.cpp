// A Dorvik surface in the custom-control mode: the layer keys, the blocks' texts, the keys' lights and a tapped
// tempo flashing its key.
#include "DorvikSurfaceRig.h"
#include "ce/Cglobals.h"
#include "ce/user/CuserControlElement.h"
#include "ce/user/CuserControls.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "surface/usercontrol/Ckpl_user.h"

#include <cctype>

namespace
{
using namespace zarn::test::dorvik;

// The surface's layer preference entry and numbered layer 1.
constexpr int surfaceEntry = 4;
constexpr int layerOne = 6;

class DorvikCustomModeTest : public DorvikSurfaceRig
{
protected:
    void TearDown() override
    {
        for (int block = 0; block < 4; ++block)
            for (int e = 0; e < 3; ++e)
            {
                element(block, e).mode->setIndex(0);
                element(block, e).name->setFromText("", -1, ncl::force, ncl::editorSource);
            }
        local().globals->tapFlash->setIndex(0);
        DorvikSurfaceRig::TearDown();
    }

    ce::CuserControlElement& element(int block, int e)
    {
        return *mirror().userControls->getElement(layerOne, block, e);
    }
    void enterCustomControls()
    {
        prefs().customControls[surfaceEntry]->setIndex(layerOne);
        activate();
        click(43);
        ASSERT_EQ(surface().getMode(), sfc::dorvik::modeCustom);
        ports.takeSent();
    }
    /** A text as a strip line shows it: seven characters, padded. */
    static std::string line(std::string text)
    {
        text.resize(7, ' ');
        return text;
    }
};

TEST_F(DorvikCustomModeTest, TheLayerKeysEnterTheModeAndThenWrapThroughTheSixteenLayers)
{
    ncl::CparInt& layer = *prefs().customControls[surfaceEntry];
    layer.setInt(16);
    activate();
    click(45);
    EXPECT_EQ(midi(0).encoder->getIndex(), sfc::dorvik::modeCustom);
    EXPECT_EQ((int) layer.getValue(), 16);
    click(45);
    EXPECT_EQ((int) layer.getValue(), 1);
    click(43);
    EXPECT_EQ((int) layer.getValue(), 16);
    click(43);
    EXPECT_EQ((int) layer.getValue(), 15);

    // EQ and back: the mode before the custom controls comes back.
    click(44);
    EXPECT_EQ(midi(0).encoder->getIndex(), sfc::dorvik::modeEq);
    click(44);
    EXPECT_EQ(midi(0).encoder->getIndex(), sfc::dorvik::modePan);
}

TEST_F(DorvikCustomModeTest, StripsShowTheBlocksNamesOrFunctionsAndTheLowerStripsTheirMark)
{
    zarn::test::assignElement(element(0, 0), "FDR", {0});
    zarn::test::assignElement(element(0, 1), "MUTE", {0});
    element(0, 1).name->setFromText(" *Go|1 ", -1, ncl::force, ncl::editorSource);
    engine->waitIdle();
    enterCustomControls();
    deliver();
    click(32);
    const auto messages = sent();

    std::string upper;
    for (char c : ncl::copiedText(element(0, 0).functionName))
        if (c != '|' && c != '*')
            upper += (char) std::toupper((unsigned char) c);
    upper.erase(0, upper.find_first_not_of(' '));
    ASSERT_FALSE(upper.empty());
    EXPECT_EQ(lastLine(messages, 0, false), line(upper));
    EXPECT_EQ(lastLine(messages, 0, true), line("Go1"));
    EXPECT_EQ(lastLine(messages, 4, false), " ----- ");
    // No name and no function: nothing.
    EXPECT_EQ(lastLine(messages, 4, true), line(""));
    const std::string unnamed = lastLine(messages, 1, false);
    EXPECT_TRUE(unnamed.empty() || unnamed == line("")) << unnamed;
}

TEST_F(DorvikCustomModeTest, AKeyIsLitWhileItsLightStateIsTwoToFive)
{
    // A MUTE key's light: 4 while the channel is muted, 1 while it is not.
    zarn::test::assignElement(element(1, 1), "MUTE", {0});
    engine->waitIdle();
    enterCustomControls();
    ncl::Cpar* light = surface().customControls().element(1, 1)->getLedState();
    ASSERT_NE(light, nullptr);
    engine->strips[0]->mute->setIndex(1);
    deliver();
    EXPECT_EQ(light->getIndex(), 4);
    EXPECT_EQ(lastLed(sent(), 1), 127);
    engine->strips[0]->mute->setIndex(0);
    deliver();
    EXPECT_EQ(light->getIndex(), 1);
    EXPECT_EQ(lastLed(sent(), 1), 0);
}

TEST_F(DorvikCustomModeTest, ATappedTempoSetsTheTimeAndFlashesTheKeyEightTimes)
{
    run("/fx.1.mdl=ST-DL");
    ncl::Cpar& time = *engine->fx->unit(0).param(0);
    ASSERT_STREQ(time.getName(), "time");
    zarn::test::assignElement(element(0, 1), "FXPAR", {0, 0});
    local().globals->tapFlash->setIndex(1);
    engine->waitIdle();
    enterCustomControls();

    click(0);
    clockNow += 0.5;
    click(0);
    EXPECT_FLOAT_EQ(time.getValue(), 500.0f);
    clockNow += 0.51;
    click(0);
    EXPECT_FLOAT_EQ(time.getValue(), 505.0f);
    deliver();
    const int interval = surface().customControls().element(0, 1)->getFlashPeriod();
    ASSERT_EQ(interval, 505);

    // Counting the flashes on the surface's own clock, one tick each 50 ms.
    auto messages = sent();
    std::vector<int> onTicks, offTicks;
    for (int t = 1; t <= 120; ++t)
    {
        clockNow += 0.05;
        surface().tick();
        for (const Bytes& m : sent())
            if (m.size() == 3 && m[0] == 0x90 && m[1] == 0)
                (m[2] == 127 ? onTicks : offTicks).push_back(t);
    }
    int flashes = (int) onTicks.size();
    for (const Bytes& m : messages)
        flashes += m == Bytes{0x90, 0x00, 0x7F} ? 1 : 0;
    EXPECT_EQ(flashes, 8);
    ASSERT_FALSE(onTicks.empty());
    for (int on : onTicks)
    {
        const auto off = std::upper_bound(offTicks.begin(), offTicks.end(), on);
        ASSERT_NE(off, offTicks.end()) << on;
        EXPECT_EQ(*off - on, 3) << on;
    }
    // "tapflash" switched to ON flashes the key again, without end.
    local().globals->tapFlash->setIndex(2);
    deliver();
    sent();
    int more = 0;
    for (int t = 1; t <= 80; ++t)
    {
        clockNow += 0.05;
        surface().tick();
        for (const Bytes& m : sent())
            more += m == Bytes{0x90, 0x00, 0x7F} ? 1 : 0;
    }
    EXPECT_GE(more, 7);
    // A tap 600 ms later, more than 10 % off, starts counting again: nothing is written.
    clockNow += 0.6;
    click(0);
    EXPECT_FLOAT_EQ(time.getValue(), 505.0f);
}
} // namespace
