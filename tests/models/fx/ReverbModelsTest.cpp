// Tests of the algorithmic reverbs: re-typing and presets, the structure words of program 36, CONCERT and AMBIENCE
// at their limits, the coefficient and program words the Parts single out, and which edits rebuild the taps.
#include "FxModelRig.h"
#include "models/fx/ReverbProgram36.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
using zarn::test::FxModelRig;

// These tests build a rig on one reverb row at a time, edit its controls as text and compare the
// resulting tap positions, coefficients and program words. A tap is a base address minus a delay
// in samples, truncated and never less than 16, so many expected values are written as that
// difference. Edits persist within a rig, and the order matters wherever the clock changes or the
// driver record is cleared. Counting writes to the pair area tells edits that move taps from those
// that only change coefficients.
constexpr int rowHall = 2;
constexpr int rowRoom = 3;
constexpr int rowChamber = 4;
constexpr int rowPlate = 5;
constexpr int rowConcert = 6;
constexpr int rowAmbience = 7;
constexpr int rowGated = 11;
constexpr int rowReverse = 12;
constexpr int rowBluePlate = 27;

TEST(ReverbModelsTest, EachReverbRetypesItsControlsAndItsPresetSetsThemAll)
{
    const struct
    {
        int row;
        int count;
    } cases[] = {{rowHall, 11},    {rowRoom, 15}, {rowChamber, 15}, {rowPlate, 15},    {rowConcert, 17},
                 {rowAmbience, 9}, {rowGated, 9}, {rowReverse, 8},  {rowBluePlate, 11}};
    for (const auto& c : cases)
    {
        // Each row gets its own rig, so no control or preset value of an earlier reverb can hide a
        // missing one.
        FxModelRig rig(c.row);
        for (int i = 0; i < 40; ++i)
        {
            auto* p = rig.unit().param(i);
            EXPECT_EQ(p->isVisible(), i < c.count) << "row " << c.row << " param " << i;
            // A cleared flag shows that the preset assigned the control; the controls past the
            // row's count must be hidden and carry the placeholder name.
            if (i < c.count)
                EXPECT_EQ(p->getFlags() & ncl::flagNotSet, 0u) << "row " << c.row << " preset skips " << p->getName();
            else
                EXPECT_STREQ(p->getName(), "n/a");
        }
    }
}

TEST(ReverbModelsTest, PresetValuesLandOnTheNearestStep)
{
    FxModelRig rig(rowHall);
    const float damping = rig.param("damp").getValue();
    // The 51 steps run logarithmically from 1000 to 20000, so step 29 is about 5683 and not the
    // 5700 that the preset text asks for.
    EXPECT_NEAR(damping, 1000.0 * std::exp(29.0 * std::log(20.0) / 50.0), 0.1) << "5k7 is step 29 of 51";
    EXPECT_NE(damping, 5700.0f);
    // Shared labels: the key tells CHAMBER's echo times from its echo levels.
    FxModelRig chamber(rowChamber);
    EXPECT_STREQ(chamber.param("ecl").getLabel(), "ECHO L");
    EXPECT_STREQ(chamber.param("ell").getLabel(), "ECHO L");
    EXPECT_FLOAT_EQ(chamber.param("ell").getValue(), -25.0f);
}

TEST(ReverbModelsTest, HallPreDelayAndSpreadTaps)
{
    FxModelRig rig(rowHall);
    // 200 ms is 9600 samples, taken from 70016 and 120016. With no pre-delay the minimum of 16
    // applies, which gives back the 70000 and 120000 passed in.
    const auto a = ae::fxmodels::preDelayTaps(200.0f, 70000, 120000);
    EXPECT_EQ(a.a, 60416);
    EXPECT_EQ(a.b, 110416);
    const auto shortest = ae::fxmodels::preDelayTaps(0.0f, 70000, 120000);
    EXPECT_EQ(shortest.a, 70000);
    EXPECT_EQ(shortest.b, 120000);

    // SPREAD 0 still offsets the spread taps by F = 0.08; word 53 is B - 16 whatever the spread.
    rig.set("pdel=200,sprd=0");
    EXPECT_EQ(rig.pairWord(36), 60416 - 190);
    EXPECT_EQ(rig.pairWord(53), 110416 - 16);
    EXPECT_EQ(rig.pairWord(44), 8000);
    EXPECT_EQ(rig.pairWord(0), 0) << "words 0 to 5 keep the template, which only the init loads";
}

TEST(ReverbModelsTest, HallSizeScaleFollowsTheRateAndStopsAtOne)
{
    FxModelRig rig(rowHall);
    rig.set("size=2");
    EXPECT_FLOAT_EQ(ae::fxmodels::reverbSizeScale(0.008 * 2 + 0.2), 0.216f);
    // 760 x 0.216 is 164.16, truncated to 164.
    EXPECT_EQ(rig.pairWord(7), 248816 - 164) << "760 s at s = 0.216";
    rig.set("size=100");
    EXPECT_EQ(rig.pairWord(7), 248816 - 760);

    rig.driver().setClock(44100.0f, 0);
    // Size is already 100, so it is moved away and back to make the second edit a change that
    // recomputes the taps with the new clock.
    rig.set("size=99");
    rig.set("size=100");
    EXPECT_EQ(rig.pairWord(7), 248816 - 698) << "s = 0.91875 at 44.1 kHz";
    rig.driver().setClock(48500.0f, 0);
    rig.set("size=99");
    // The uncapped scale would be 0.992 x 48500 / 48000, about 1.0023, so this case reaches the
    // limit even with size 99.
    EXPECT_EQ(rig.pairWord(7), 248816 - 760) << "s stays 1 above 48 kHz";
}

TEST(ReverbModelsTest, HallModulationAndShapeWords)
{
    FxModelRig rig(rowHall);
    rig.set("mspd=0");
    EXPECT_FLOAT_EQ(rig.programFloat(44), 0.0001f);
    EXPECT_EQ(rig.program(45), 447392u) << "the template's rate word at 48 kHz";
    rig.set("mspd=100");
    EXPECT_FLOAT_EQ(rig.programFloat(44), 0.00203f);
    // 160 / 48000 x 2^31 is 7158278.8, rounded up here. The slow rate corresponds to 10 / 48000
    // and gives 447392.
    EXPECT_EQ(rig.program(45), 7158279u) << "16 times the rate: float(160 / 48000) x 2^31";

    const struct
    {
        const char* text;
        float t1;
    } shapes[] = {{"shp=0", 0.6875f}, {"shp=75", 0.4375f}, {"shp=150", 0.0f}, {"shp=250", 0.0f}};
    // The word falls as the shape rises and stays at 0 from 150 on, so 250 checks that it does not
    // go negative.
    for (const auto& c : shapes)
    {
        rig.set(c.text);
        EXPECT_NEAR(rig.coefficient(28), c.t1, 1e-4) << c.text;
        EXPECT_EQ(rig.coefficient(29), rig.coefficient(28));
    }
}

TEST(ReverbModelsTest, CoefficientEditsLeaveTheTapsAlone)
{
    const struct
    {
        int row;
        const char* coefficientEdit;
        const char* structureEdit;
    } cases[] = {
        {rowHall, "dcy=3,mult=1.5,damp=3k,lc=40,hc=12k,shp=100,diff=10,mspd=50", "sprd=40"},
        {rowRoom, "dcy=3,efl=50,spin=10", "ecl=100"},
        {rowGated, "att=20,dens=10,hsg=-6", "dcy=0.5"},
        {rowBluePlate, "dcy=3,xover=100,mdep=40", "size=80"},
        {rowConcert, "dcy=5,depth=3,rfll=-10,crs=50", "rfl=100"},
        {rowAmbience, "dcy=3,tail=20,mod=50", "pdel=20"},
    };
    for (const auto& c : cases)
    {
        FxModelRig rig(c.row);
        rig.driver().clear();
        rig.set(c.coefficientEdit);
        EXPECT_EQ(rig.pairWrites(), 0) << c.coefficientEdit;
        // Without this, an edit that had no effect at all would also pass the check for zero pair
        // writes.
        EXPECT_FALSE(rig.driver().writes.empty());
        rig.set(c.structureEdit);
        // The record is not cleared between the two edits. Both writes belong to the structure
        // edit because the first edit made none.
        EXPECT_EQ(rig.pairWrites(), 2) << c.structureEdit;
    }
}

TEST(ReverbModelsTest, RoomChamberAndPlateEchoAndFeedWords)
{
    FxModelRig room(rowRoom);
    room.set("size=4,ecl=0");
    // The tap is 248816 - 16, since 14 samples are raised to the minimum; the pre-delay tap below
    // ends at 70016 - 16 for the same reason.
    EXPECT_EQ(room.pairWord(27), 248800) << "140 x 0.1 is below the 16-sample minimum";
    EXPECT_EQ(room.pairWord(4), 70000);
    // Both signs give 0.2 squared, so the sign of the feed does not reach this word.
    for (const char* feed : {"efl=-20", "efl=20"})
    {
        room.set(feed);
        EXPECT_FLOAT_EQ(room.coefficient(8), 0.04f) << feed;
    }
    room.set("spin=0");
    EXPECT_EQ(room.program(45), 0u) << "SPIN 0 stops the modulation";
    EXPECT_FLOAT_EQ(room.programFloat(44), 0.0001f);

    FxModelRig chamber(rowChamber);
    chamber.set("ecl=300,ell=#0,elr=0");
    // 300 ms is 14400 samples at 48 kHz.
    EXPECT_EQ(chamber.pairWord(2), 70016 - 14400);
    EXPECT_EQ(chamber.coefficient(4), 0.0f) << "the bottom of the fader is silence, not a tiny gain";
    EXPECT_FLOAT_EQ(chamber.coefficient(7), 1.0f);

    FxModelRig plate(rowPlate);
    plate.set("att=0");
    const struct
    {
        int word;
        float value;
    } attack0[] = {{0, 0.25f}, {3, 0.25f}, {12, 0.6875f}, {13, 0.6875f}, {20, 0}, {21, 0}, {28, 0}, {29, 0}};
    for (const auto& w : attack0)
        EXPECT_FLOAT_EQ(plate.coefficient(w.word), w.value) << "word " << w.word;
}

TEST(ReverbModelsTest, GatedAndReverseTapsScaleWithDecay)
{
    FxModelRig rig(rowGated);
    rig.set("dcy=0.14,pdel=0,sprd=0");
    // 5.18 samples are raised to 16, so the tap is 280816 - 16. At decay 1 the full 37 samples are
    // used.
    EXPECT_EQ(rig.pairWord(11), 280800) << "37 x 0.14 is below 16 samples";
    EXPECT_EQ(rig.pairWord(36), 70000 - 102) << "P = 1 and F = 0.2 at SPREAD 0";
    rig.set("dcy=1");
    EXPECT_EQ(rig.pairWord(11), 280816 - 37);

    rig.set("att=0,dens=1");
    EXPECT_FLOAT_EQ(rig.programFloat(0), 0.5f);
    EXPECT_FLOAT_EQ(rig.programFloat(17), -0.5f);
    EXPECT_FLOAT_EQ(rig.programFloat(2), -0.5f);
    EXPECT_FLOAT_EQ(rig.coefficient(48), 0.755f);
    rig.set("att=30,dens=50");
    EXPECT_FLOAT_EQ(rig.programFloat(1), 0.2f);
    EXPECT_FLOAT_EQ(rig.programFloat(3), -0.3f);
    EXPECT_FLOAT_EQ(rig.coefficient(48), 1.0f);

    FxModelRig reverse(rowReverse);
    for (const auto& c : {std::pair<const char*, float>{"rise=0", 1.0f}, {"rise=50", 2.0f}})
    {
        reverse.set(c.first);
        EXPECT_FLOAT_EQ(reverse.coefficient(48), c.second) << c.first;
    }
}

TEST(ReverbModelsTest, BluePlateHasNoSpreadAndKeepsItsTapsOnADecayChange)
{
    FxModelRig rig(rowBluePlate);
    rig.set("pdel=0");
    // Each listed word and its successor sit 16 samples below the 70000 and 120000 that a
    // pre-delay of 0 gives, with no spread offset between the taps.
    for (int word : {36, 38, 52, 54})
    {
        EXPECT_EQ(rig.pairWord(word), 69984) << word;
        EXPECT_EQ(rig.pairWord(word + 1), 119984) << word + 1;
    }
    // The pre-delay edit above has written the pair area, so the record must be emptied before
    // counting.
    rig.driver().clear();
    rig.set("dcy=4");
    EXPECT_EQ(rig.pairWrites(), 0);
}

TEST(ReverbModelsTest, ConcertTapsDepthAndShape)
{
    FxModelRig rig(rowConcert);
    rig.set("size=20,pdel=0,rfl=0");
    EXPECT_EQ(rig.pairWord(30), 36000);
    EXPECT_EQ(rig.pairWord(33), 74000);
    // The truncation applies to the difference: 12516 - 56.7 is 12459.3, giving 12459. Truncating
    // the product first would give 12460.
    EXPECT_EQ(rig.pairWord(29), 12459) << "trunc(12516 - 376 x 0.1508)";
    EXPECT_EQ(rig.pairWord(0), 130000);
    EXPECT_EQ(rig.pairWord(42), 130000);
    EXPECT_EQ(rig.pairWord(43), 180000);

    rig.set("depth=12");
    // These values are multiples of 1/16, which a float holds exactly, so they are compared
    // without a tolerance.
    const float preset[4] = {0.4375f, 0.5f, 0.5625f, -0.5f};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rig.coefficient(i), preset[i]) << i;
    rig.set("depth=16");
    EXPECT_EQ(rig.coefficient(2), 0.9375f);
    // A float comparison treats negative and positive zero as equal, so the sign can only be
    // checked on the raw word.
    EXPECT_EQ(rig.coefficientWord(3), 0x80000000u) << "negative zero";

    rig.set("shp=0");
    EXPECT_EQ(rig.coefficient(17), 0.0f);
    EXPECT_EQ(rig.coefficient(18), 0.0f);
    EXPECT_EQ(rig.coefficient(19), 0.6875f);
    rig.set("shp=25");
    EXPECT_EQ(rig.coefficient(19), 0.0f);
}

TEST(ReverbModelsTest, AmbienceModulationWords)
{
    FxModelRig rig(rowAmbience);
    rig.set("mod=0");
    EXPECT_EQ(rig.program(70), 3355443u);
    EXPECT_EQ(rig.program(71), 3355443u);
    EXPECT_NEAR(rig.coefficient(7), 1610.6f, 0.05f);
    rig.set("pdel=0,size=100");
    // The two lines have bases 50000 apart but different tap distances, 4950 and 3500 at full
    // size, so each is checked by itself.
    EXPECT_EQ(rig.pairWord(0), 170000 - 4950) << "the early taps read the pre-delay line";
    EXPECT_EQ(rig.pairWord(16), 220000 - 3500);
}
} // namespace
