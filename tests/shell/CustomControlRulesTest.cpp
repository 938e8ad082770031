// The custom-control windows' rules without a display: the layer titles, chooser and arrows, the display names and
// lights of the buttons, and what an encoder binds to with every index checked before it reaches the tree.
#include "shell/CustomControlRules.h"

#include "../ce/FullTreeTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/Cmoncfg.h"
#include "ae/Ctalkback.h"
#include "ce/user/AssignmentTypes.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <gtest/gtest.h>

using namespace app;

TEST(CustomControlRules, LayerTitlesChooserAndArrows)
{
    struct Title
    {
        int position;
        const char* title;
    };
    // Positions run from 0 to 30. One past the end gives an empty string, not a null pointer,
    // which EXPECT_STREQ would tell apart.
    for (const auto& t : {Title{0, "GPIO"}, Title{1, "USER LAYER"}, Title{2, "DAW LAYER 1"}, Title{5, "DAW LAYER 4"},
                          Title{6, "LAYER 1"}, Title{21, "LAYER 16"}, Title{22, "USER 1-4"}, Title{26, "MAIN/MTX 5-8"},
                          Title{30, "DCA 13-16"}, Title{31, ""}})
        EXPECT_STREQ(customLayerTitle(t.position), t.title) << t.position;

    // "USER LAYER" writes position 1, "DCA 13-16" 30; the chooser shows positions 1 and 6 to 30 only.
    EXPECT_STREQ(layerChoiceNames()[0], "USER LAYER");
    EXPECT_STREQ(layerChoiceNames()[layerChoiceCount - 1], "DCA 13-16");
    // Choice 0 is position 1, and from choice 1 on the position is the choice plus 5, because
    // positions 2 to 5 have no row: 1 gives 6 and the last choice, 25, gives 30.
    EXPECT_EQ(layerPositionOfChoice(0), 1);
    EXPECT_EQ(layerPositionOfChoice(1), 6);
    EXPECT_EQ(layerPositionOfChoice(layerChoiceCount - 1), 30);
    // Goes through the positions and back again. A position without a row must answer with a
    // negative choice, and only GPIO (0) and the DAW layers (2 to 5) may do so.
    for (int position = 0; position < userLayers::count; ++position)
    {
        const int choice = layerChoiceOfPosition(position);
        if (choice >= 0)
            EXPECT_EQ(layerPositionOfChoice(choice), position);
        else
            EXPECT_TRUE(position == 0 || (position >= 2 && position <= 5)) << position;
    }

    struct Step
    {
        int position, direction, to;
    };
    // The arrows move within 6 to 30 and stop at both ends. From a position below 6 either arrow
    // leads to 6, so 5 with +1 and 0 with -1 end at the same place. The user layer at 1 can't be
    // reached by arrow, since 6 with -1 stays at 6.
    const Step steps[] = {{30, +1, 30}, {6, -1, 6}, {7, -1, 6}, {10, +1, 11}, {10, -1, 9}, {0, -1, 6},
                          {0, +1, 6},   {1, -1, 6}, {1, +1, 6}, {3, -1, 6},   {5, +1, 6},  {29, +1, 30}};
    for (const auto& s : steps)
        EXPECT_EQ(customLayerStep(s.position, s.direction), s.to) << s.position << " " << s.direction;
}

TEST(CustomControlRules, DimmedChooserRowsAndTheControlSelectionPerLayer)
{
    // FULL dims the user, main/matrix and DCA banks; RACK also the user layer; COMPACT the user layer and LAYERs.
    for (int choice = 0; choice < layerChoiceCount; ++choice)
    {
        // The first argument is the console model in the order of the comment above. Choice 16 is
        // position 21, "LAYER 16", and choice 17 is position 22, "USER 1-4", so the banks begin at
        // 17.
        EXPECT_EQ(isLayerChoiceDimmed(0, choice), choice >= 17) << choice;
        EXPECT_EQ(isLayerChoiceDimmed(1, choice), choice == 0 || choice >= 17) << choice;
        EXPECT_EQ(isLayerChoiceDimmed(2, choice), choice <= 16) << choice;
    }
    // The second argument is the selection before the change and the result the one after it. It
    // is kept where the layer has such controls, as for 3 and 6, and otherwise becomes 1, the
    // upper buttons.
    EXPECT_EQ(controlSelectionForLayer(0, 2), 1); // GPIO has only upper buttons
    EXPECT_EQ(controlSelectionForLayer(1, 0), 1); // USER has no encoders
    EXPECT_EQ(controlSelectionForLayer(3, 2), 2);
    EXPECT_EQ(controlSelectionForLayer(6, 0), 0);
    EXPECT_EQ(controlSelectionForLayer(22, 0), 1);
}

TEST(CustomControlRules, DisplayNamesLightsAndValueLines)
{
    struct Name
    {
        const char* name;
        const char* functionName;
        bool assigned;
        const char* shown;
    };
    // The element's own name wins, and the function name is used only when the own name is empty
    // and a function is assigned. Bars and stars are dropped without leaving a space, so "mute
    // ch|1" becomes "MUTE CH1", outer spaces are trimmed, and 18 letters are cut to 15.
    const Name names[] = {
        {"  KICK|*  ", "fx1", true, "KICK"},
        {"", "mute ch|1", true, "MUTE CH1"},
        {"", "mute", false, ""},
        {"", "*|*", true, ""},
        {"ABCDEFGHIJKLMNOPQR", "", true, "ABCDEFGHIJKLMNO"},
        {"|A B|", "", true, "A B"},
    };
    for (const auto& n : names)
        EXPECT_EQ(elementDisplayName(n.name, n.functionName, n.assigned), n.shown) << n.name;

    struct Light
    {
        int state;
        uint32_t argb;
        int grey;
    };
    // States 2 to 5 have a colour of their own, marked by grey -1. State 1 gives grey 5, and the
    // other states listed, with -1 and 11 among them, fall back to grey 4.
    for (const auto& l :
         {Light{2, 0xfffac536, -1}, Light{3, 0xffe7e600, -1}, Light{4, 0xfff25056, -1}, Light{5, 0xff1ee760, -1},
          Light{1, 0, 5}, Light{0, 0, 4}, Light{10, 0, 4}, Light{11, 0, 4}, Light{-1, 0, 4}})
    {
        const auto colour = ledColourOf(l.state);
        EXPECT_EQ(colour.grey, l.grey) << l.state;
        // The 0 in the grey rows is only a filler, so the colour is compared just where no grey is
        // given.
        if (l.grey < 0)
        {
            EXPECT_EQ(colour.argb, l.argb) << l.state;
        }
    }
    // The text depends on state and type together: state 10 gives a line for sends on fader but
    // none for an unassigned button.
    EXPECT_STREQ(buttonValueText(10, ce::buttonSendsOnFader), "(MIXER ONLY)");
    EXPECT_STREQ(buttonValueText(10, ce::buttonOff), "");
    EXPECT_STREQ(buttonValueText(1, ce::buttonChannelPage), "PAGE");
    EXPECT_STREQ(buttonValueText(2, ce::buttonGlobalPage), "PAGE");
    EXPECT_STREQ(buttonValueText(1, ce::buttonMute), "");
}

namespace
{
class EncoderBindingTest : public zarn::test::FullTreeTest
{
protected:
    // The selected strip comes before the third parameter here, while resolveEncoder takes them
    // the other way round.
    EncoderBinding resolve(int type, int t1, int t2 = 0, int selected = 0, ncl::Cpar* third = nullptr)
    {
        return resolveEncoder({*engine, local().userControls}, type, t1, t2, third, selected);
    }
};
} // namespace

TEST_F(EncoderBindingTest, EachTypeBindsItsTargetWithItsModeTitleAndColour)
{
    // The paths and colours count from 1, the tree and the bindings from 0: channel 4 is
    // strips[3], and its colour 3 is expected as index 2.
    run("/ch.4.name=KICK,/ch.4.col=3,/dca.16.name=DRUMS,/dca.16.col=7,/mtx.2.name=FILL,/mtx.2.col=12");
    auto& fx3 = engine->fx->unit(2);
    // This parameter belongs to no tree. It is passed in every case, but only the MIDI row expects
    // it back, so another type that returned it would fail.
    ncl::CparInt third(nullptr);
    third.defineInt("val", "VALUE", 0, 0, 127);
    struct Case
    {
        int type, t1, t2, selected;
        ncl::Cpar* parameter;
        int mode;
        std::string title;
        int colourIndex;
        uint32_t fixed;
    };
    // Destinations 0 to 15 are the normal sends, 16 to 19 the mains and 20 to 27 the matrices. A
    // fixed send to 18 is therefore mainSend[2]. For a main strip the matrix sends start at
    // send[16], so destination 21 is send[17]. An effect's index 40 is its mix, lower ones its
    // parameters.
    const Case cases[] = {
        {ce::encoderFader, 3, 0, 0, engine->strips[3]->fdr, 0, "KICK", 2, 0},
        {ce::encoderPan, 75, 0, 0, engine->strips[75]->pan, 5, "", 0, 0},
        {ce::encoderDca, 15, 0, 0, engine->dcas[15]->fader, 0, "DRUMS", 6, 0},
        // The selected main sends only to the matrices: destination 21 is matrix 2.
        {ce::encoderSelectedSend, 21, 0, 65, engine->strips[65]->send[17]->level, 0, "FILL", 11, 0},
        {ce::encoderFixedSend, 4, 18, 0, engine->strips[4]->mainSend[2]->level, 0, "", 0, 0},
        {ce::encoderFixedSend, 4, 3, 0, engine->strips[4]->send[3]->level, 0, "", 0, 0},
        {ce::encoderFx, 2, 40, 0, &fx3.fxMix(), 6, "", -1, 0xff4cf0fa},
        {ce::encoderFx, 2, 0, 0, fx3.param(0), 6, "", -1, 0xff4cf0fa},
        {ce::encoderMonitor, 0, 0, 0, engine->config->monitor[0]->level, 0, "PHONES LVL", -1, 0xfffac536},
        {ce::encoderMonitor, 2, 0, 0, engine->config->talkback->level, 0, "TALK LVL", -1, 0xff829900},
        {ce::encoderMidiCc, 15, 127, 0, &third, 6, "MIDI VALUE", -1, 0xff803030},
    };
    for (const auto& c : cases)
    {
        const auto binding = resolve(c.type, c.t1, c.t2, c.selected, &third);
        EXPECT_EQ(binding.parameter, c.parameter) << c.type << " " << c.t1;
        EXPECT_EQ(binding.mode, c.mode) << c.type;
        EXPECT_EQ(binding.title, c.title) << c.type;
        EXPECT_EQ(binding.colourIndex, c.colourIndex) << c.type;
        // A colour index of -1 means that the fixed colour applies. The other rows hold only a
        // filler there.
        if (c.colourIndex < 0)
        {
            EXPECT_EQ(binding.fixedColour, c.fixed) << c.type;
        }
        EXPECT_EQ(binding.fixedAlways, c.type == ce::encoderMidiCc) << c.type;
    }

    // The SD encoders show the card's time, or the local marker and session positions, each with its range.
    auto& card = ae::Ccards::getInstance()->stat(0);
    // The letter of the type picks the card, A for 0 and B for 1, and the first index picks what
    // is shown: 0 the time, 1 the marker, 2 the session.
    const auto time = resolve(ce::encoderSdA, 0);
    EXPECT_EQ(time.parameter, &card.etime);
    EXPECT_EQ(time.range, &card.sessionlen);
    EXPECT_EQ(time.title, "TIME");
    EXPECT_EQ(time.mode, 7);
    EXPECT_TRUE(time.fixedAlways);
    const auto marker = resolve(ce::encoderSdB, 1);
    EXPECT_EQ(marker.parameter, local().userControls->markerPosition[1]);
    EXPECT_EQ(marker.range, &ae::Ccards::getInstance()->stat(1).markers);
    EXPECT_EQ(resolve(ce::encoderSdA, 2).parameter, local().userControls->sessionPosition[0]);
}

TEST_F(EncoderBindingTest, AnIndexOutOfRangeOrATypeWithoutTargetLeavesTheEncoderHidden)
{
    struct Case
    {
        int type, t1, t2, selected;
    };
    // Most rows stand just past a limit: 76 strips, 16 DCAs, 28 destinations, 16 effect units with
    // indexes 0 to 40, 3 monitor entries, 16 MIDI channels and 128 controllers. The last row is a
    // type beyond the known ones.
    const Case cases[] = {
        {ce::encoderOff, 0, 0, 0},
        {ce::encoderDawVpot, 0, 0, 0},
        {ce::encoderOther, 0, 0, 0},
        {ce::encoderFader, 76, 0, 0},
        {ce::encoderPan, 200, 0, 0},
        {ce::encoderDca, 16, 0, 0},
        {ce::encoderSelectedSend, 3, 0, 70},  // a matrix sends nowhere
        {ce::encoderSelectedSend, 19, 0, 65}, // a main reaches no main
        {ce::encoderSelectedSend, 28, 0, 0},
        {ce::encoderFixedSend, 76, 3, 0},
        {ce::encoderFixedSend, 3, 28, 0},
        {ce::encoderFx, 16, 0, 0},
        {ce::encoderFx, 0, 41, 0},
        {ce::encoderMonitor, 3, 0, 0},
        {ce::encoderMidiCc, 16, 0, 0},
        {ce::encoderMidiCc, 0, 128, 0},
        {ce::encoderTypeCount, 0, 0, 0},
    };
    // A valid third parameter is passed on purpose: the MIDI rows must come back empty because of
    // their index, not because the parameter is absent.
    ncl::CparInt third(nullptr);
    third.defineInt("val", "VALUE", 0, 0, 127);
    for (const auto& c : cases)
    {
        const auto binding = resolve(c.type, c.t1, c.t2, c.selected, &third);
        EXPECT_EQ(binding.parameter, nullptr) << c.type << " " << c.t1 << " " << c.t2;
        EXPECT_EQ(binding.title, "") << c.type;
    }
    // Every send destination of a main lies on the matrices.
    for (int d = 0; d < 28; ++d)
        EXPECT_EQ(sendLevelOf(*engine, 64, d) != nullptr, d >= 20) << d;
}
