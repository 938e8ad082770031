// The rules of the remote setup page and the Dorvik panel without a display: the assign keys, the surfaces'
// custom-control layers, the fader-layer captions, the device models, the bank lights and CLEAR ALL's switches.
#include "shell/RemoteSetupRules.h"

#include "../ce/FullTreeTestSupport.h"
#include "ae/Csource.h"
#include "ae/SourceLookup.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"

#include <gtest/gtest.h>

using namespace app;

TEST(RemoteSetupRules, TheAssignKeysLightByTheSurfacesEncoderAssignment)
{
    struct Case
    {
        int encoder;
        bool sends;
        std::vector<int> lit;
    };
    // Encoder value 3 lights two keys at once and 5 lights none. With sends on, no key lights,
    // even for values 0 and 3 that light keys otherwise.
    const Case cases[] = {{0, false, {0}},    {2, false, {1}}, {4, false, {2}}, {1, false, {3}},
                          {3, false, {4, 5}}, {5, false, {}},  {3, true, {}},   {0, true, {}}};
    for (const auto& c : cases)
    {
        // Collecting all lit keys and comparing the whole list catches a key that lights wrongly
        // as well as one that stays dark.
        std::vector<int> lit;
        for (int key = 0; key < assignKeyCount; ++key)
            if (isAssignKeyLit(key, c.encoder, c.sends))
                lit.push_back(key);
        EXPECT_EQ(lit, c.lit) << c.encoder << " " << c.sends;
    }
    // The notes do not rise with the key index: the first three keys take the even notes 40 to 44,
    // and key 3 goes back to 41.
    const int notes[] = {40, 42, 44, 41, 43, 45};
    for (int key = 0; key < assignKeyCount; ++key)
        EXPECT_EQ(assignKeys[key].note, notes[key]);
}

TEST(RemoteSetupRules, SurfaceLayersCaptionsAndDeviceModels)
{
    // GPIO, USER and the DAW layers show LAYER 1, the banks after LAYER 16 show LAYER 16; a choice writes 6 to 21.
    struct Layer
    {
        int position, choice;
    };
    // The choice is the position less 6, held within 0 to 15: 13 gives 7, 5 would give -1 and
    // becomes 0, 22 would give 16 and becomes 15.
    for (const auto& l : {Layer{0, 0}, Layer{1, 0}, Layer{5, 0}, Layer{6, 0}, Layer{13, 7}, Layer{21, 15},
                          Layer{22, 15}, Layer{30, 15}})
        EXPECT_EQ(dorvikLayerChoice(l.position), l.choice) << l.position;
    EXPECT_EQ(dorvikLayerValue(0), 1);   // step index 6
    EXPECT_EQ(dorvikLayerValue(15), 16); // step index 21
    EXPECT_EQ(dorvikLayerValue(40), 16);

    EXPECT_STREQ(faderLayerCaption(0), "FOLLOW SELECTED (Edit)");
    EXPECT_STREQ(faderLayerCaption(7), "MAIN|MTX");
    EXPECT_STREQ(faderLayerCaption(11), "USER 2");
    // Past the last caption the result is an empty string, not null, which EXPECT_STREQ would tell
    // apart.
    EXPECT_STREQ(faderLayerCaption(12), "");
    // Choice 0 follows the selected layer, given as the second argument. Other choices are one
    // above the layer they name, so 3 controls layer 2 whatever is selected.
    EXPECT_EQ(controlledFaderLayer(0, 4), 4);
    EXPECT_EQ(controlledFaderLayer(3, 4), 2);

    struct Model
    {
        const char* name;
        int model;
    };
    // The model name is found anywhere in the port name and in either case, so text before or
    // after it does no harm. The first word alone is not enough: Dorvik Two gives 0, as does an
    // empty name.
    for (const auto& m : {Model{"Dorvik One MIDI 1", 1}, Model{"DORVIK-EXT port 2", 2}, Model{"my dorvik one", 1},
                          Model{"Dorvik Two", 0}, Model{"Keys", 0}, Model{"", 0}})
        EXPECT_EQ(surfaceModelOf(m.name), m.model) << m.name;
}

namespace
{
using RemoteSetupTree = zarn::test::FullTreeTest;
}

TEST_F(RemoteSetupTree, BankLightsLookPastTheEightStripsShown)
{
    auto* layer = mirror().getArea(ce::editArea)->getLayer(2);
    ASSERT_NE(layer, nullptr);
    // Every fader starts off, so the right light can only come from the faders assigned below.
    for (int f = 0; f < layer->getFaderCount(); ++f)
        layer->getFader(f)->assign(ce::faderOff, 0, 1, true);
    const auto lights = [&](int position) { return bankLights(position, layer); };
    EXPECT_FALSE(lights(0).left);
    EXPECT_FALSE(lights(0).right);
    layer->getFader(8)->assign(ce::faderChannel, 9, 1, true);
    EXPECT_TRUE(lights(0).right);
    // From position 1 the eight strips are faders 1 to 8, so fader 8 is now shown and nothing
    // assigned lies beyond.
    EXPECT_FALSE(lights(1).right);
    // Left lights although fader 0, the one passed over, is still off.
    EXPECT_TRUE(lights(1).left);
    layer->getFader(layer->getFaderCount() - 1)->assign(ce::faderBus, 2, 1, true);
    // With n faders, position n - 9 shows up to fader n - 2 and leaves the last one just outside.
    // One step further it is in view and the light goes out.
    EXPECT_TRUE(lights(layer->getFaderCount() - 9).right);
    EXPECT_FALSE(lights(layer->getFaderCount() - 8).right);
    EXPECT_FALSE(bankLights(0, nullptr).right);
}

TEST_F(RemoteSetupTree, ClearingTheHeadampRemotesSwitchesEverySourceThatHasOne)
{
    int withRemote = 0;
    for (int number = 1; number <= 540; ++number)
        if (auto* source = dynamic_cast<ae::Csource*>(ae::findInputSource(*engine, number));
            source != nullptr && source->remote != nullptr)
        {
            // Each remote is switched on first, so the 0 read back later must come from the
            // clearing and not from a starting value.
            source->remote->setIndex(1, ncl::force);
            ++withRemote;
        }
    // Without at least one remote the check loop below would pass without testing anything.
    ASSERT_GT(withRemote, 0);
    clearHeadampRemotes(*engine);
    for (int number = 1; number <= 540; ++number)
        if (auto* source = dynamic_cast<ae::Csource*>(ae::findInputSource(*engine, number));
            source != nullptr && source->remote != nullptr)
        {
            EXPECT_EQ(source->remote->getIndex(), 0) << number;
        }
}
