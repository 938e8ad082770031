// Tests of parameter texts: reading values from text, formatting, item texts, limits and the listing line.
#include "ncl/Cpar.h"
#include "ncl/NodeTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace ncl;
using namespace zarn::test;

namespace
{
// Exercises parameters as text in both directions. The tests define parameters, drive them with
// setFromText, setIndex or setValue, and compare the index, the value and the strings that the
// helpers formatted and listing return. The flags of formatted choose, in order, the unit, the
// item or limit texts, and the quoted form. The last test closes the loop by feeding formatted
// output back into setFromText. The tables here serve several tests, so a changed entry shifts
// expectations in more than one of them.
const char* const levels[] = {"LOW", "MID", "HIGH"};
// Six entries describe three steps: entry i is the short text and entry i + 3 the long one, so
// step 1 owns "12" and "12 dB/oct".
const char* const slopes[] = {"6", "12", "18", "6 dB/oct", "12 dB/oct", "18 dB/oct"};
const float ratios[] = {1.0f, 2.0f, 4.0f};
// The empty label makes step 1 fall back to its formatted number, "2.0".
const char* const ratioLabels[] = {"1:1", "", "4:1"};
} // namespace

TEST(CparTextTest, ReadsTwoStepIntegers)
{
    CparBool on(nullptr);
    on.defineInt("on", nullptr, 0, 0, 1);
    struct Case
    {
        const char* text;
        bool read;
        int index;
    };
    // The rows share one parameter and depend on their order: each refused text must leave the
    // index 1 that "#1" set.
    const Case cases[] = {{"ON", true, 1}, {"off", true, 0}, {"on", true, 1},  {"0", true, 0},
                          {"1", true, 1},  {"#0", true, 0},  {"#1", true, 1},  {"maybe", false, 1},
                          {"", false, 1},  {"#", false, 1},  {"#x", false, 1}, {nullptr, false, 1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(on.setFromText(c.text), c.read) << (c.text ? c.text : "null");
        EXPECT_EQ(on.getIndex(), c.index) << (c.text ? c.text : "null");
    }
    EXPECT_EQ(formatted(on, false, true), "ON");
    EXPECT_EQ(formatted(on, false, false), "1");
}

TEST(CparTextTest, ReadsLevelsListsAndNumbers)
{
    CparLevel fader(nullptr);
    fader.defineLevel("fdr", nullptr, 0);
    // Starting at 0 ensures that the -144 below can only come from the text.
    fader.setValue(0.0f);
    EXPECT_TRUE(fader.setFromText("-oo"));
    EXPECT_FLOAT_EQ(fader.getValue(), -144.0f);
    EXPECT_EQ(formatted(fader, true, false), "-oo dB");
    fader.setValue(0.0f);
    // The spelling of the lowest level is case-sensitive, unlike "ON" or the list items, and a
    // refused text keeps the old value.
    EXPECT_FALSE(fader.setFromText("-OO"));
    EXPECT_FLOAT_EQ(fader.getValue(), 0.0f);
    EXPECT_TRUE(fader.setFromText("-10 dB"));
    EXPECT_EQ(fader.getIndex(), 512);

    CparEnum band(nullptr);
    band.defineEnum("band", nullptr, 0, 3, levels, false);
    EXPECT_TRUE(band.setFromText("mid"));
    EXPECT_EQ(band.getIndex(), 1);
    EXPECT_TRUE(band.setFromText("#2"));
    EXPECT_EQ(band.getIndex(), 2);
    EXPECT_TRUE(band.setFromText("#$1"));
    EXPECT_EQ(band.getIndex(), 1);
    // An item must match as a whole: neither a longer word nor a mere beginning of "MID" selects
    // it.
    EXPECT_FALSE(band.setFromText("middle"));
    EXPECT_FALSE(band.setFromText("mi"));
    EXPECT_EQ(band.getIndex(), 1);
    // An index beyond the list is accepted and limited to the last step, so 99 becomes 2.
    EXPECT_TRUE(band.setFromText("#99"));
    EXPECT_EQ(band.getIndex(), 2);

    CparLinFloat freq(nullptr);
    freq.defineLin("f", nullptr, unitHz, 20.0f, 20000.0f, 1.0f, "%kf");
    // With the "%kf" format the k stands where the decimal point of the thousands would be: 2k5 is
    // 2.5 * 1000 = 2500.
    EXPECT_TRUE(freq.setFromText("2k5"));
    EXPECT_FLOAT_EQ(freq.getValue(), 2500.0f);
    EXPECT_EQ(formatted(freq, true, false), "2k5 Hz");
    EXPECT_TRUE(freq.setFromText("440Hz"));
    EXPECT_FLOAT_EQ(freq.getValue(), 440.0f);
    // A multiplier or a unit without any digit is no number, so 440 survives both attempts.
    EXPECT_FALSE(freq.setFromText("k"));
    EXPECT_FALSE(freq.setFromText("Hz"));
    EXPECT_FLOAT_EQ(freq.getValue(), 440.0f);

    CparLinFloat q(nullptr);
    q.defineLin("q", nullptr, 0, 0.3f, 10.0f, 0.0f, "%.4f");
    // With the last argument true the number is converted before it is stored: 2 becomes about
    // 0.7071, and 0 ends at the lower limit 0.3.
    EXPECT_TRUE(q.setFromText("2", -1, ncl::noForce, ncl::editorSource, true));
    EXPECT_NEAR(q.getValue(), 0.7071f, 1e-4f);
    EXPECT_TRUE(q.setFromText("0", -1, ncl::noForce, ncl::editorSource, true));
    EXPECT_NEAR(q.getValue(), 0.3f, 1e-6f);
}

TEST(CparTextTest, LimitTextsSelectTheEnds)
{
    CparLogFloat release(nullptr);
    release.defineLog("rel", nullptr, unitMs, 10.0f, 3000.0f, 50, "%.0f");
    // Only the upper end gets a text here; with 50 steps that end is index 49.
    release.setLimitTexts(nullptr, "AUTO");
    EXPECT_TRUE(release.setFromText("auto"));
    EXPECT_EQ(release.getIndex(), 49);
    EXPECT_NEAR(release.getValue(), 3000.0f, 0.5f);
    EXPECT_EQ(formatted(release, true, true), "AUTO");
    EXPECT_EQ(formatted(release, true, false), "3000 ms");

    release.setLimitTexts("EXP", "AUTO");
    EXPECT_TRUE(release.setFromText("Exp"));
    EXPECT_EQ(release.getIndex(), 0);
    EXPECT_EQ(formatted(release, true, true), "EXP");

    // A read-only parameter refuses the limit texts too.
    release.setReadOnly(true);
    // The result only says that the text was understood. The index stays at 0, so callers cannot
    // take true as proof of a change.
    EXPECT_TRUE(release.setFromText("AUTO"));
    EXPECT_EQ(release.getIndex(), 0);
}

TEST(CparTextTest, FormatsByKind)
{
    CparEnum slope(nullptr);
    slope.defineEnum("slope", nullptr, 0, 3, slopes, true);
    slope.setIndex(1);
    EXPECT_EQ(formatted(slope, false, false), "12");
    EXPECT_EQ(formatted(slope, false, true), "12 dB/oct");
    // Quoting a list text puts a backslash before the blank, whereas a string parameter below is
    // wrapped in single quotes.
    EXPECT_EQ(formatted(slope, false, true, true), "12\\ dB/oct");
    EXPECT_STREQ(slope.getItemText(0, false), "6 dB/oct");
    // The flag of getItemText works the other way round from the text flag of formatted: true asks
    // for the short text.
    EXPECT_STREQ(slope.getItemText(0, true), "6");
    // An index past the end yields the last item, while a negative one yields an empty text rather
    // than null.
    EXPECT_STREQ(slope.getItemText(7, true), "18");
    EXPECT_STREQ(slope.getItemText(-1, true), "");

    CparFenum ratio(nullptr);
    ratio.defineFenum("ratio", nullptr, 0, 3, ratios, "%.1f", ratioLabels);
    EXPECT_EQ(formatted(ratio, false, true), "1:1");
    ratio.setIndex(1);
    EXPECT_EQ(formatted(ratio, false, true), "2.0");
    EXPECT_STREQ(ratio.getItemText(2, true), "4:1");
    // Unlike the plain list above, a number list answers an index past its end with an empty text.
    EXPECT_STREQ(ratio.getItemText(5, true), "");

    CparInt integer(nullptr);
    integer.defineInt("n", nullptr, unitPercent, -5, 5);
    integer.setInt(-3);
    // The index counts from the lower limit: -3 - (-5) = 2.
    EXPECT_EQ(integer.getIndex(), 2);
    EXPECT_EQ(formatted(integer, true, true), "-3 %");
    integer.setInt(-5);
    EXPECT_EQ(integer.getIndex(), 0);
    EXPECT_STREQ(integer.getItemText(0, false), "OFF");
    EXPECT_STREQ(integer.getItemText(3, false), "ON");

    CparStr text(nullptr);
    text.defineString("t", nullptr, 0, 16);
    text.setFromText("it's a b");
    EXPECT_EQ(formatted(text, true, false), "it's a b");
    EXPECT_EQ(formatted(text, true, false, true), "'it\\'s a b'");

    Cstr<32> unit;
    CparLinFloat feet(nullptr);
    feet.defineLin("d", nullptr, unitFeet, 0.0f, 10.0f, 1.0f, "%.0f");
    feet.writeUnit(unit);
    EXPECT_STREQ(unit.getText(), " ft");
}

TEST(CparTextTest, ListingLines)
{
    CparLogFloat freq(nullptr);
    freq.defineLog("f", nullptr, unitHz, 20.0f, 20000.0f, 100, "%.1f");
    EXPECT_EQ(listing(freq, false), "log [20.0 .. 20000.0 Hz], 100 steps\n");

    CparLevel fader(nullptr);
    fader.defineLevel("fdr", nullptr, 0);
    fader.setValue(-10.0f);
    fader.setReadOnly(true);
    // The value fills 15 characters, then come a blank and four places for the read-only mark, so
    // the kind name starts at position 20 with or without the mark.
    EXPECT_EQ(listing(fader, true), "-10.0           r/o fader [-oo .. 10.0 dB], 1024 steps\n");

    CparInt integer(nullptr);
    integer.defineInt("n", nullptr, unitMs, 1, 6);
    EXPECT_EQ(listing(integer, true), "1                   int [1 .. 6 ms]\n");

    CparEnum band(nullptr);
    band.defineEnum("band", nullptr, 0, 3, levels, false);
    EXPECT_EQ(listing(band, false), "list [LOW, MID, HIGH]\n");

    CparFenum ratio(nullptr);
    ratio.defineFenum("ratio", nullptr, 0, 3, ratios, "%.1f", ratioLabels);
    // The listing shows the numbers themselves, not labels such as "1:1".
    EXPECT_EQ(listing(ratio, false), "list [1.0, 2.0, 4.0]\n");

    CparLinFloat pan(nullptr);
    // The negative step still counts by its size: 200 / 2 + 1 = 101 steps.
    pan.defineLin("pan", nullptr, 0, -100.0f, 100.0f, -2.0f, "%.0f");
    EXPECT_EQ(listing(pan, false), "lin [-100 .. 100], 101 steps\n");

    // The value column is 15 characters wide whatever the value's length.
    CparStr text(nullptr);
    text.defineString("t", nullptr, 0, 40);
    for (const char* value : {"", "short", "a text much longer than fifteen characters"})
    {
        text.setFromText(value);
        const auto line = listing(text, true);
        // Cutting off the first 15 characters leaves the same rest for an empty, a short and an
        // overlong value, which shows both the padding and the cut.
        EXPECT_EQ(line.substr(15), "     string [40]\n") << value;
    }

    // A plain node lists its visible children that are not "~" keys.
    Cnode node(nullptr, "n", nullptr, 0);
    CparInt a(&node);
    a.defineInt("a", nullptr, 0, 0, 1);
    CparInt skipped(&node);
    skipped.defineInt("~s", nullptr, 0, 0, 1);
    Cnode sub(&node, "$sub", nullptr, 0);
    Cstr<256> out;
    node.describeText(out, false);
    EXPECT_STREQ(out.getText(), "  a              int [0 .. 1]\n  $sub           (node)\n");
}

TEST(CparTextTest, EveryKindRoundTripsThroughItsText)
{
    CparLinFloat lin(nullptr);
    lin.defineLin("lin", nullptr, unitDb, -15.0f, 15.0f, 0.5f, "%.1f");
    CparLinFloat detent(nullptr);
    detent.defineLin("pan", nullptr, 0, -100.0f, 100.0f, -2.0f, "%.0f");
    CparLogFloat log(nullptr);
    log.defineLog("log", nullptr, unitHz, 20.0f, 20000.0f, 121, "%.2f");
    CparLevel level(nullptr);
    level.defineLevel("lvl", nullptr, 0);
    CparInt integer(nullptr);
    integer.defineInt("int", nullptr, 0, -12, 12);
    CparEnum list(nullptr);
    list.defineEnum("list", nullptr, 0, 3, slopes, true);
    CparFenum numbers(nullptr);
    numbers.defineFenum("num", nullptr, 0, 3, ratios, "%.1f", ratioLabels);

    // The dump form (no unit, no texts, quoted) reads back to the same step; a fader level shows one decimal of
    // a finer law, so it comes back within that decimal.
    for (Cpar* par : std::initializer_list<Cpar*>{&lin, &detent, &log, &level, &integer, &list, &numbers})
    {
        // Half of the last shown decimal is the largest error that rounding to one decimal can
        // cause.
        const float tolerance = par == &level ? 0.05f : 0.0f;
        for (int i = 0; i < par->getSteps(); ++i)
        {
            par->setIndex(i);
            const auto expectedIndex = par->getIndex();
            const auto expectedValue = par->getValue();
            const auto text = formatted(*par, false, false, true);
            // Moving to a different step first keeps a setFromText that does nothing from passing;
            // step 0 has to move to 1.
            par->setIndex(i == 0 ? 1 : 0);
            ASSERT_TRUE(par->setFromText(text.c_str())) << par->getName() << " " << text;
            if (tolerance == 0.0f)
            {
                EXPECT_EQ(par->getIndex(), expectedIndex) << par->getName() << " " << text;
                EXPECT_FLOAT_EQ(par->getValue(), expectedValue) << par->getName() << " " << text;
            }
            else
            {
                EXPECT_NEAR(par->getValue(), expectedValue, tolerance) << par->getName() << " " << text;
            }
        }
    }

    CparStr text(nullptr);
    text.defineString("s", nullptr, 0, 32);
    for (const char* value : {"Lead Vox", "it's", "a,b:c"})
    {
        text.setFromText(value);
        const auto shown = formatted(text, false, false);
        // Emptying the string first means the old value cannot pass for one that was read back.
        text.setFromText("");
        text.setFromText(shown.c_str());
        EXPECT_STREQ(text.getText(false), value);
    }
}
