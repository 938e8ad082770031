// The assignment page's rules without a display: the layer choice, the click and scroll rows, the block click, the
// band colours and the row texts of the item and effects-parameter lists on a full tree.
#include "shell/AssignPageRules.h"

#include "../ce/FullTreeTestSupport.h"
#include "ce/user/AssignmentTypes.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "shell/CustomControlRules.h"

#include <gtest/gtest.h>

using namespace app::assign;

TEST(AssignPageRules, LayerChoiceNamesLayersAndGreyedRows)
{
    EXPECT_STREQ(layerChoiceNames()[0], "GPIO");
    EXPECT_STREQ(layerChoiceNames()[1], "USER LAYER");
    EXPECT_STREQ(layerChoiceNames()[2], "LAYER 1");
    EXPECT_STREQ(layerChoiceNames()[22], "MAIN/MTX 5-8");
    EXPECT_STREQ(layerChoiceNames()[layerChoiceCount - 1], "DCA 13-16");
    EXPECT_EQ(layerOfChoice(0), 0);
    EXPECT_EQ(layerOfChoice(1), 1);
    EXPECT_EQ(layerOfChoice(2), 6);
    EXPECT_EQ(layerOfChoice(22), 26);
    EXPECT_EQ(layerOfChoice(26), 30);
    for (int layer = 0; layer <= 30; ++layer)
    {
        const int choice = choiceOfLayer(layer);
        if (layer >= 2 && layer <= 5)
        {
            EXPECT_EQ(choice, -1) << layer; // the DAW layers have no choice
        }
        else
        {
            EXPECT_EQ(layerOfChoice(choice), layer) << layer;
        }
    }
    // GPIO is never greyed; "USER LAYER" for RACK and COMPACT; LAYERs for COMPACT; the banks for FULL and RACK.
    for (int model = 0; model < 3; ++model)
    {
        EXPECT_FALSE(isLayerChoiceGreyed(model, 0));
        EXPECT_EQ(isLayerChoiceGreyed(model, 1), model != 0) << model;
        EXPECT_EQ(isLayerChoiceGreyed(model, 2), model == 2) << model;
        EXPECT_EQ(isLayerChoiceGreyed(model, 17), model == 2) << model;
        EXPECT_EQ(isLayerChoiceGreyed(model, 18), model != 2) << model;
        EXPECT_EQ(isLayerChoiceGreyed(model, 26), model != 2) << model;
    }
    // Layers with only upper buttons move a lower-button selection up; layers without encoders the encoder one.
    EXPECT_EQ(app::controlSelectionForLayer(0, 2), 1);
    EXPECT_EQ(app::controlSelectionForLayer(3, 0), 1);
    EXPECT_EQ(app::controlSelectionForLayer(3, 2), 2);
    EXPECT_EQ(app::controlSelectionForLayer(22, 2), 1);
    EXPECT_EQ(app::controlSelectionForLayer(21, 2), 2);
}

TEST(AssignPageRules, ClickRowsScrollRowsAndBlockClicks)
{
    EXPECT_EQ(rowAt(0), 0);
    EXPECT_EQ(rowAt(55), 0);
    EXPECT_EQ(rowAt(56), 1);
    EXPECT_EQ(rowAt(103), 1);
    EXPECT_EQ(rowAt(104), 2);
    EXPECT_EQ(rowAt(337), 6);
    EXPECT_EQ(firstItemForValue(3), 0);
    EXPECT_EQ(firstItemForValue(6), 0);
    EXPECT_EQ(firstItemForValue(7), 1);
    EXPECT_EQ(firstItemForValue(20), 14);
    EXPECT_EQ(highestFirstItem(13), 6);
    EXPECT_EQ(highestFirstItem(5), 0);

    struct Click
    {
        int y, layer;
        bool knob, upper, lower;
        int element;
    };
    const Click clicks[] = {
        {69, 6, true, true, true, 0},      {69, 22, false, true, false, -1}, {69, 1, true, true, true, -1},
        {70, 6, true, true, true, 1},      {149, 0, false, true, false, 1},  {149, 6, true, false, true, -1},
        {150, 6, true, true, true, 2},     {219, 1, false, true, true, 2},   {219, 0, false, true, true, -1},
        {200, 22, false, true, false, -1}, {220, 6, true, true, true, -1},
    };
    for (const auto& c : clicks)
        EXPECT_EQ(blockElementAt(c.y, c.layer, c.knob, c.upper, c.lower), c.element) << c.y << " " << c.layer;
}

TEST(AssignPageRules, BandColoursByKindAndType)
{
    EXPECT_EQ(bandColour(true, ce::encoderOff), 0xff000000u);
    EXPECT_EQ(bandColour(true, ce::encoderFixedSend), 0xff79282bu);
    EXPECT_EQ(bandColour(true, ce::encoderFx), 0xff7f197bu);
    EXPECT_EQ(bandColour(true, ce::encoderDawVpot), 0xff7d621bu);
    EXPECT_EQ(bandColour(true, ce::encoderSdB), 0xff0f7330u);
    EXPECT_EQ(bandColour(false, ce::buttonSpill), 0xff701020u);
    EXPECT_EQ(bandColour(false, ce::buttonSendsOnFader), 0xff79282bu);
    EXPECT_EQ(bandColour(false, ce::buttonScenes), 0xff0f567fu);
    EXPECT_EQ(bandColour(false, ce::buttonUsb), 0xff254871u);
    EXPECT_EQ(bandColour(false, ce::buttonMarkerB), 0xff0f7330u);
    EXPECT_EQ(bandColour(false, ce::buttonMidiProgram), 0xff000000u);
    // Past the types (an encoder list scrolled past 13) the band is black.
    EXPECT_EQ(bandColour(true, 13), 0xff000000u);
    EXPECT_EQ(bandColour(false, -1), 0xff000000u);
}

namespace
{
class AssignRowTextTest : public zarn::test::FullTreeTest
{
protected:
    RowSources sources() { return {*engine, &mirror(), &local()}; }

    RowText row(ce::CuserControlElement& e, int which, int c)
    {
        ItemList list;
        list.functionType = e.getType();
        list.encoder = e.isEncoder();
        list.which = which;
        list.bound = e.params[which];
        list.first = e.params[0];
        return itemRow(sources(), list, c);
    }
};
} // namespace

TEST_F(AssignRowTextTest, RowTextsByElementTypeAndParameter)
{
    run("/dca.2.name=DRUMS,/mgrp.1.name=BAND,/bus.3.name=MONS,/mtx.1.name=FILL,/fx.2.mdl=HALL");
    ce::refreshGroupNameItems();
    struct Case
    {
        bool encoder;
        const char* type;
        int which, c;
        const char* text;
    };
    const Case cases[] = {
        {true, "MIDICC", 0, 0, "CH 1"},
        {true, "MIDICC", 1, 7, "CC 7"},
        {true, "DCA", 0, 1, "2  DRUMS"},
        {true, "MON", 0, 0, "PHONES"},
        {false, "MGRP", 0, 0, "1:  BAND"},
        {false, "DCAMUTE", 0, 1, "2:  DRUMS"},
        {false, "MIDICCT", 1, 5, "CC  5"},
        {false, "MIDINP", 1, 60, "NOTE  #60"},
        {false, "MIDIPGM", 1, 0, "PGM  1"},
        {false, "SCENES", 0, 9, "SCENE  #10"},
        {false, "SPILL", 1, 1, "DCA 2:  DRUMS"},
        {false, "SPILL", 1, 34, "BUS 3:  MONS"},
        {false, "SPILL", 1, 52, "MATRIX 1:  FILL"},
        {false, "SPILL", 1, 62, "SELECTED CH SENDS"},
        {false, "SPILL", 1, 63, ""},
    };
    for (const auto& c : cases)
    {
        auto& e = c.encoder ? encoder() : button();
        assign(e, c.type);
        const auto text = row(e, c.which, c.c);
        EXPECT_EQ(text.text.rfind(c.text, 0), 0u) << c.type << " " << c.c << ": " << text.text;
        if (*c.text == 0)
        {
            EXPECT_EQ(text.text, "") << c.type;
        }
    }

    // The effects units by their long model names: "%d  %s" on the encoder, "%d:  %s" on a button.
    const std::string hall = engine->fx->unit(1).model().getText(true);
    assign(encoder(), "FX");
    EXPECT_EQ(row(encoder(), 0, 1).text, "2  " + hall);
    assign(button(), "FXPAR");
    EXPECT_EQ(row(button(), 0, 1).text, "2:  " + hall);
    assign(button(), "SPILL");
    EXPECT_EQ(row(button(), 1, 17).text, "FX 2:  " + hall);
}

TEST_F(AssignRowTextTest, AreaBankAndDawRowsGreyWhatCannotBeReached)
{
    // The area list ends before the editor's own area; the areas on the editor's sections are normal.
    assign(button(), "FDRPAGE", {0, 0});
    EXPECT_EQ(button().params[0]->getSteps(), 8);
    EXPECT_EQ(itemListCount(*button().params[0]), 7);
    int normal = 0;
    for (int c = 0; c < 7; ++c)
        normal += row(button(), 0, c).colour == normalText ? 1 : 0;
    EXPECT_EQ(normal, 3);
    EXPECT_EQ(row(button(), 0, 0).text, "LEFT");
    EXPECT_EQ(row(button(), 0, 8).text, "");

    // Banks past the area's bank count are grey; the fixed layers are not.
    const auto* area = mirror().getArea(0);
    const int banks = area->getLayerCount();
    ASSERT_LE(banks, 8);
    const auto bank = row(button(), 1, 0);
    EXPECT_EQ(bank.text, std::string("BANK 1:   ") + area->copiedLayerName(0));
    EXPECT_EQ(bank.colour, normalText);
    EXPECT_EQ(row(button(), 1, banks).colour, greyText);
    const auto fixed = row(button(), 1, 9);
    EXPECT_EQ(fixed.text, std::string("FIXED:   ") + area->copiedLayerName(9));
    EXPECT_EQ(fixed.colour, normalText);
    // The banks follow the area chosen in the first parameter.
    button().params[0]->setIndex(1);
    EXPECT_EQ(row(button(), 1, 0).text, std::string("BANK 1:   ") + mirror().getArea(1)->copiedLayerName(0));

    // DAW buttons are grey while the DAW engine has no code for them (it is off).
    assign(button(), "DAWBTN");
    local().dawEngine->enable->setIndex(0);
    EXPECT_EQ(row(button(), 0, 0).colour, greyText);
}

TEST_F(AssignRowTextTest, EffectsParameterRowsMarkSwitchesOnButtonsOnly)
{
    // The first model that has a switch, an unused and a plain parameter.
    auto& unit = engine->fx->unit(2);
    int twoStep = -1, unused = -1, plain = -1;
    for (int model = 1; model < unit.model().getSteps() && (twoStep < 0 || unused < 0 || plain < 0); ++model)
    {
        unit.model().setIndex(model);
        engine->waitIdle();
        twoStep = unused = plain = -1;
        for (int c = 0; c < 40; ++c)
        {
            const int steps = unit.param(c)->getSteps();
            if (steps == 2 && twoStep < 0)
                twoStep = c;
            if (steps < 2 && unused < 0)
                unused = c;
            if (steps > 2 && plain < 0)
                plain = c;
        }
    }
    ASSERT_GE(twoStep, 0);
    ASSERT_GE(unused, 0);
    ASSERT_GE(plain, 0);
    const std::string label = unit.param(twoStep)->getLabel();
    EXPECT_EQ(fxParameterRow(*engine, 2, false, 41, twoStep).text, label + " (SW)");
    EXPECT_EQ(fxParameterRow(*engine, 2, true, 41, twoStep).text, label);
    const auto blank = fxParameterRow(*engine, 2, false, 41, unused);
    EXPECT_EQ(blank.text, "");
    EXPECT_EQ(blank.colour, greyText);
    EXPECT_EQ(fxParameterRow(*engine, 2, false, 41, plain).colour, normalText);
    // The mix row shows for a model with FX MIX; nothing past it.
    EXPECT_EQ(fxParameterRow(*engine, 2, false, 41, 40).text, unit.mixType() >= 3 ? "MIX (DRY/WET)" : "");
    EXPECT_EQ(fxParameterRow(*engine, 2, false, 41, 41).text, "");
}
