// Tests of parameters: the seven kinds' laws, definers, setters, the read-only echo rules, stepping and reset.
#include "ncl/Cpar.h"

#include "ncl/NodeTestSupport.h"
#include "ncl/TextHash.h"
#include "support/ConnectedScope.h"
#include "support/RenameStress.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <thread>

using namespace ncl;
using namespace zarn::test;

namespace
{
// The three short names come first and the three long names follow, so the long name of item i
// stands at i + 3; item 1 has an empty one.
const char* const bands[] = {"LOW", "MID", "HIGH", "Low band", "", "High band"};
const float ratios[] = {1.0f, 2.0f, 4.0f};

// A pending mask holds one bit per sink, and source number 1 owns bit 0.
constexpr uint32_t everySink = 0xffffffffu;
constexpr uint32_t sinkOne = 1u;

/** A rooted strip with parameters of several kinds, settled (first writes done) before the root knows them. */
struct Rooted
{
    // The order of the members matters: each node takes the address of its parent, so parents are
    // built first and destroyed last.
    QueueOnlyRoot root{"ae"};
    HookNode strip{&root, "strip"};
    CparLevel fader{&strip};
    CparLinFloat pan{&strip};
    CparInt count{&strip};
    CparStr name{&strip};
    CparEnum band{&strip};

    Rooted()
    {
        // The third argument carries the code, 1 to 5 here, and these codes are what strip.changes
        // records when a parameter notifies.
        fader.defineLevel("fdr", "FADER", 1);
        pan.defineLin("pan", "PAN", 2, -100.0f, 100.0f, -2.0f, "%.0f", 0.0f);
        count.defineInt("cnt", nullptr, 3, 1, 6);
        name.defineString("name", nullptr, 4, 12);
        band.defineEnum("band", nullptr, 5, 3, bands, true);
        // The first write after a definition notifies even when nothing changes. Spending it here,
        // before attachTree(), keeps it out of the change lists and masks that the tests compare.
        for (Cpar* p : all())
            p->setPosition(0.0f);
        name.setFromText("");
        root.attachTree();
        strip.changes.clear();
    }

    std::vector<Cpar*> all() { return {&fader, &pan, &count, &name, &band}; }
};

using zarn::test::ConnectedScope;
} // namespace

TEST(CparTest, FaderLevelLaw)
{
    CparLevel fader(nullptr);
    fader.defineLevel("fdr", nullptr, 0);
    EXPECT_EQ(fader.getUnit(), 1);
    EXPECT_EQ(fader.getSteps(), 1024);

    struct Case
    {
        float position;
        float db;
        const char* shown;
    };
    // The positions sit where the slope of the law changes and at its lower end. In the lowest
    // part 1/1024 gives -90 + 480/1024 = -89.53125, and a position just below 1/1024 already reads
    // as -144, shown as "-oo".
    const Case cases[] = {
        {1.0f, 10.0f, "10.0"},
        {0.5f, -10.0f, "-10.0"},
        {0.25f, -30.0f, "-30.0"},
        {0.0625f, -60.0f, "-60.0"},
        {0.0009765625f, -89.53125f, "-89.5"},
        {0.0009765f, -144.0f, "-oo"},
        {0.0f, -144.0f, "-oo"},
    };
    for (const auto& c : cases)
    {
        fader.setPosition(c.position);
        EXPECT_FLOAT_EQ(fader.getValue(), c.db) << c.position;
        EXPECT_EQ(formatted(fader, false, false), c.shown) << c.position;
    }

    fader.setValue(-10.0f);
    EXPECT_FLOAT_EQ(fader.getPosition(), 0.5f);
    // The position stays at exactly 0.5 while the index is rounded: 0.5 * 1023 = 511.5 becomes
    // 512.
    EXPECT_EQ(fader.getIndex(), 512);
    fader.setValue(-200.0f);
    EXPECT_FLOAT_EQ(fader.getPosition(), 0.0f);
    fader.setValue(40.0f);
    EXPECT_FLOAT_EQ(fader.getPosition(), 1.0f);
}

TEST(CparTest, LinearWithCentreDetent)
{
    CparLinFloat pan(nullptr);
    // A negative step asks for the centre detent and its size gives the spacing, so the count is
    // 200 / 2 + 1 = 101. Leaving out the last argument means there is no default.
    pan.defineLin("pan", nullptr, 0, -100.0f, 100.0f, -2.0f, "%.0f");
    EXPECT_TRUE(pan.hasCentreDetent());
    EXPECT_FALSE(pan.hasDefault());
    EXPECT_EQ(pan.getSteps(), 101);

    // Without the detent 0.46 would fall on index 46 and read -8; inside the detent the whole
    // stretch reads as the centre step 50.
    for (float pos : {0.46f, 0.5f, 0.54f})
    {
        pan.setPosition(pos);
        EXPECT_EQ(pan.getValue(), 0.0f) << pos;
        EXPECT_EQ(pan.getIndex(), 50) << pos;
    }
    pan.setPosition(0.45f);
    // The steps beside the detent are squeezed together to make room for it: 0.45 is already step
    // 49, not 45.
    EXPECT_EQ(pan.getIndex(), 49);
    pan.setValue(0.0f);
    EXPECT_FLOAT_EQ(pan.getPosition(), 0.5f);

    // Every step survives the round trip index -> position -> index.
    for (int i = 0; i < 101; ++i)
    {
        pan.setIndex(i);
        EXPECT_EQ(pan.getIndex(), i);
        // Index 0 reads -100, index 50 reads 0 and index 100 reads 100.
        EXPECT_FLOAT_EQ(pan.getValue(), (float) (i * 2 - 100));
    }
}

TEST(CparTest, CentreDetentTakesValuesFarOutOfRangeToTheNearerEnd)
{
    CparLinFloat pan(nullptr);
    pan.defineLin("pan", nullptr, 0, -100.0f, 100.0f, -2.0f, "%.0f");
    // Converting a float beyond the int range is undefined in C++, so such values have to be
    // clamped before an index is made from them.
    const float huge = std::numeric_limits<float>::max();
    const float infinite = std::numeric_limits<float>::infinity();
    for (float value : {101.5f, 1e30f, huge, infinite})
    {
        // Going back to the centre first means that an ignored write would show as index 50 and
        // not pass on the end reached earlier.
        pan.setValue(0.0f);
        pan.setValue(value);
        EXPECT_EQ(pan.getIndex(), 100) << value;
        pan.setValue(0.0f);
        pan.setValue(-value);
        EXPECT_EQ(pan.getIndex(), 0) << -value;
    }
}

TEST(CparTest, LinearStepsAndContinuous)
{
    CparLinFloat gain(nullptr);
    gain.defineLin("gain", nullptr, 0, -15.0f, 15.0f, 0.5f, "%.1f", 0.0f);
    // 30 / 0.5 + 1 = 61 steps. Writing 3.2 gives (3.2 + 15) / 0.5 = 36.4, rounded to index 36,
    // which reads back as 3.0.
    EXPECT_EQ(gain.getSteps(), 61);
    EXPECT_TRUE(gain.hasDefault());
    gain.setValue(3.2f);
    EXPECT_FLOAT_EQ(gain.getValue(), 3.0f);
    EXPECT_EQ(gain.getIndex(), 36);

    CparLinFloat reversed(nullptr);
    reversed.defineLin("rev", nullptr, 0, 10.0f, 0.0f, 1.0f, "%.0f");
    // The step takes its sign from the direction of the range, so a range that falls from 10 to 0
    // turns the given 1 into -1.
    EXPECT_FLOAT_EQ(reversed.getStep(), -1.0f);
    reversed.setValue(7.0f);
    EXPECT_FLOAT_EQ(reversed.getValue(), 7.0f);

    CparLinFloat smooth(nullptr);
    // A step of 0 makes the parameter continuous: the value is kept as written, but there is no
    // step to report, so the index stays 0 and isOn() is false even at 0.375.
    smooth.defineLin("smooth", nullptr, 0, 0.0f, 1.0f, 0.0f, "%.3f");
    smooth.setValue(0.375f);
    EXPECT_FLOAT_EQ(smooth.getValue(), 0.375f);
    EXPECT_EQ(smooth.getIndex(), 0);
    EXPECT_FALSE(smooth.isOn());
}

TEST(CparTest, LogarithmicLawAndValuesWithoutAPosition)
{
    CparLogFloat freq(nullptr);
    freq.defineLog("f", nullptr, unitHz, 20.0f, 20000.0f, 100, "%.1f", 1000.0f);
    freq.setValue(1000.0f);
    // With 100 steps over a ratio of 1000, neighbouring steps lie about 7 percent apart. 1000
    // falls on step 56, about 995, so the tolerance has to allow for half a step.
    EXPECT_NEAR(freq.getValue(), 1000.0f, 40.0f);
    freq.setIndex(99);
    EXPECT_NEAR(freq.getValue(), 20000.0f, 1.0f);
    freq.setIndex(0);
    EXPECT_FLOAT_EQ(freq.getValue(), 20.0f);

    // Values with no logarithm stay on the lowest step instead of leaving the range.
    for (float v : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        // Starting from the middle shows that index 0 comes from the write of v and is not left
        // over from before.
        freq.setIndex(50);
        freq.setValue(v);
        EXPECT_GE(freq.getPosition(), 0.0f);
        EXPECT_LE(freq.getPosition(), 1.0f);
        EXPECT_EQ(freq.getIndex(), 0) << v;
    }
}

TEST(CparTest, IntegerListsAndNumbers)
{
    CparInt count(nullptr);
    count.defineInt("n", nullptr, 0, 1, 6);
    count.setInt(4);
    // The range starts at 1, so the value 4 is the fourth item, index 3.
    EXPECT_EQ(count.getIndex(), 3);
    EXPECT_FLOAT_EQ(count.getValue(), 4.0f);
    EXPECT_TRUE(count.isOn());

    CparFenum ratio(nullptr);
    ratio.defineFenum("r", nullptr, 0, 3, ratios, "%.1f", nullptr);
    ratio.setValue(3.0f);
    // 3.0 lies exactly between the entries 2.0 and 4.0, and the tie goes to the lower index; a
    // value past the list takes the last entry.
    EXPECT_EQ(ratio.getIndex(), 1);
    ratio.setValue(100.0f);
    EXPECT_EQ(ratio.getIndex(), 2);
    ratio.setInt(0);
    EXPECT_FLOAT_EQ(ratio.getValue(), 1.0f);

    CparEnum band(nullptr);
    band.defineEnum("b", nullptr, 0, 3, bands, true);
    band.setInt(2);
    EXPECT_EQ(band.getIndex(), 2);
    EXPECT_STREQ(band.getText(false), "HIGH");
    EXPECT_STREQ(band.getText(true), "High band");
    band.setIndex(1);
    EXPECT_STREQ(band.getText(true), "MID"); // empty long name falls back to the short one

    // Item 1 of 3 is position 0.5, which on a scale of five steps is 0.5 * 4 = 2; a scale of one
    // step has only index 0.
    EXPECT_EQ(band.getIndexScaled(5), 2);
    EXPECT_EQ(band.getIndexScaled(1), 0);
}

TEST(CparTest, WritesNotifyOnlyOnChangeExceptAfterDefinitionAndForTriggers)
{
    HookNode parent(nullptr, "p");
    CparInt par(&parent);
    par.defineInt("i", nullptr, 1, 0, 10);
    EXPECT_TRUE(par.getFlags() & flagNotSet);

    par.setIndex(0); // unchanged, but the first write after a definition notifies
    EXPECT_EQ(parent.changes.size(), 1u);
    EXPECT_FALSE(par.getFlags() & flagNotSet);
    par.setIndex(0);
    EXPECT_EQ(parent.changes.size(), 1u);
    par.setIndex(4);
    EXPECT_EQ(parent.changes.size(), 2u);

    // Redefinition keeps the position and notifies once more.
    par.defineInt("i", nullptr, 1, 0, 20);
    // Index 4 of 0 to 10 is position 0.4, and the same position in 0 to 20 is index 8.
    EXPECT_EQ(par.getIndex(), 8);
    // This writes the position that already stands, so only the fresh definition can make it
    // notify.
    par.setPosition(par.getPosition());
    EXPECT_EQ(parent.changes.size(), 3u);

    CparTrigger trigger(&parent);
    // Code and flags share one argument. Because of flagNotifyAlways the second and third write of
    // the same index are reported as well.
    trigger.defineInt("t", nullptr, 2 | flagNotifyAlways, 0, 1);
    parent.changes.clear();
    trigger.setIndex(1);
    trigger.setIndex(1);
    trigger.setIndex(1);
    EXPECT_EQ(parent.changes, (std::vector<uint16_t>{2, 2, 2}));

    CparVar var(&parent);
    // The value is stored, but the parent hears nothing, not even of the first write after the
    // definition.
    var.defineInt("v", nullptr, flagHidden, 0, 10);
    parent.changes.clear();
    var.setIndex(5);
    EXPECT_EQ(var.getIndex(), 5);
    EXPECT_TRUE(parent.changes.empty());
}

TEST(CparTest, EffectiveChangesGoToEverySinkButTheWriters)
{
    Rooted t;
    t.fader.setValue(0.0f, ncl::noForce, 1);
    // Sink 1 made the change and knows the value already, so its bit alone is left out.
    EXPECT_EQ(t.fader.getPendingChangeMask(), ~sinkOne);
    t.pan.setIndex(10, ncl::noForce, ncl::editorSource);
    // The editor has no sink bit of its own, so nothing is left out of the mask.
    EXPECT_EQ(t.pan.getPendingChangeMask(), everySink);
    EXPECT_EQ(t.strip.changes, (std::vector<uint16_t>{1, 2}));

    // An unchanged write queues nothing.
    t.count.setInt(1, ncl::noForce, ncl::editorSource);
    // At position 0 the count reads 1, the low end of its range 1 to 6, so setInt(1) wrote what
    // already stood.
    EXPECT_EQ(t.count.getPendingChangeMask(), 0u);

    // A "~" key notifies its listeners and hooks but never reaches the sinks.
    CparInt hiddenFromSinks(&t.strip);
    hiddenFromSinks.defineInt("~x", nullptr, 9, 0, 3);
    // The parameter was added after the fixture had attached its tree. Without attaching again, an
    // empty mask could simply mean that the root does not know it.
    t.root.attachTree();
    hiddenFromSinks.setIndex(2);
    EXPECT_EQ(hiddenFromSinks.getPendingChangeMask(), 0u);
    EXPECT_EQ(t.strip.changes.back(), 9);
}

TEST(CparTest, ReadOnlyRefusalChangesNothingAndEchoesOnlyWhileNotConnected)
{
    struct Write
    {
        const char* name;
        void (*write)(Cpar&, bool force, int source);
    };
    // Each entry aims at a place other than position 0, where the fader starts. A write of the
    // current value is silent and would not show how a refusal is handled.
    const Write writes[] = {
        {"setValue", [](Cpar& p, bool f, int s) { p.setValue(-20.0f, f, s); }},
        {"setIndex", [](Cpar& p, bool f, int s) { p.setIndex(100, f, s); }},
        {"setPositionChecked", [](Cpar& p, bool f, int s) { p.setPositionChecked(0.7f, f, s); }},
        {"setFromText", [](Cpar& p, bool f, int s) { p.setFromText("-3", -1, f, s); }},
        {"setFromText#", [](Cpar& p, bool f, int s) { p.setFromText("#700", -1, f, s); }},
    };
    for (const auto& w : writes)
    {
        for (bool connected : {false, true})
        {
            const ConnectedScope scope(connected);
            // A new fixture for each pass starts with an empty mask and change list, so one pass
            // cannot leak into the next.
            Rooted t;
            t.fader.setReadOnly(true);
            w.write(t.fader, false, 1);
            EXPECT_EQ(t.fader.getPosition(), 0.0f) << w.name;
            EXPECT_TRUE(t.strip.changes.empty()) << w.name;
            // While not connected, the writer alone gets the old value back, to correct what it
            // shows; while connected the refusal queues nothing.
            EXPECT_EQ(t.fader.getPendingChangeMask(), connected ? 0u : sinkOne) << w.name << connected;

            // Written with force it changes and goes to every sink but the writer's.
            w.write(t.fader, true, 1);
            EXPECT_GT(t.fader.getPosition(), 0.0f) << w.name;
            // While not connected, bit 0 is still pending from the refused write above, and
            // together with ~sinkOne it makes up the full mask.
            EXPECT_EQ(t.fader.getPendingChangeMask(), connected ? ~sinkOne : everySink) << w.name;
        }
    }

    // The editor's own refused write goes back to every sink; rewriting the current value is silent.
    Rooted t;
    t.fader.setReadOnly(true);
    // The fader already stands at -144 and index 0, so these two writes ask for no change and,
    // read-only or not, cause no echo.
    t.fader.setValue(-144.0f, ncl::noForce, ncl::editorSource);
    t.fader.setIndex(0, ncl::noForce, ncl::editorSource);
    EXPECT_EQ(t.fader.getPendingChangeMask(), 0u);
    t.fader.setValue(0.0f, ncl::noForce, ncl::editorSource);
    EXPECT_EQ(t.fader.getPendingChangeMask(), everySink);

    // An unknown list name is no refusal of read-only, but it still sends the current item back to the writer.
    Rooted v;
    EXPECT_FALSE(v.band.setFromText("middle", -1, ncl::noForce, 1));
    EXPECT_EQ(v.band.getPendingChangeMask(), sinkOne);
    EXPECT_TRUE(v.strip.changes.empty());

    // Read-only parameters ignore stepping and nudging.
    Rooted u;
    u.count.setReadOnly(true);
    // Each of these three calls would move the index off 0 if it went through.
    u.count.stepBy(1);
    u.count.selectNext();
    u.count.nudge(0.5f, false);
    EXPECT_EQ(u.count.getIndex(), 0);
}

TEST(CparTest, StringWritesAndCharacters)
{
    Rooted t;
    EXPECT_TRUE(t.name.setFromText("Kick", -1, ncl::noForce, 1));
    EXPECT_STREQ(t.name.getText(false), "Kick");
    // For a string the index is the length of its text. The 4 in the change list below is the code
    // of the parameter and equals the length only by chance.
    EXPECT_EQ(t.name.getIndex(), 4);
    EXPECT_NE(t.name.getStringHash(), 0u);
    EXPECT_EQ(t.name.getPendingChangeMask(), ~sinkOne);
    EXPECT_EQ(t.strip.changes, std::vector<uint16_t>{4});

    // Same text: nothing; longer than the maximum: cut.
    EXPECT_TRUE(t.name.setFromText("Kick"));
    EXPECT_EQ(t.strip.changes.size(), 1u);
    t.name.setFromText("0123456789ABCDEF");
    EXPECT_STREQ(t.name.getText(false), "0123456789AB");
    // A text given with its length need not be terminated there.
    t.name.setFromText("SnareXYZ", 5);
    EXPECT_STREQ(t.name.getText(false), "Snare");

    t.name.setChar(7, 'x');
    // "Snare" has five characters, so writing at place 7 fills places 5 and 6 with spaces and
    // makes the text eight long.
    EXPECT_STREQ(t.name.getText(false), "Snare  x");
    const auto before = t.strip.changes.size();
    // With a maximum of 12 characters the valid places are 0 to 11.
    t.name.setChar(12, 'y'); // beyond the maximum: nothing at all
    t.name.setChar(-1, 'y');
    EXPECT_STREQ(t.name.getText(false), "Snare  x");
    EXPECT_EQ(t.strip.changes.size(), before);

    // A refused character is echoed to the writer even while connected; a refused text is not.
    const ConnectedScope scope(true);
    Rooted u;
    u.name.setReadOnly(true);
    u.name.setFromText("abc", -1, ncl::noForce, 1);
    EXPECT_EQ(u.name.getPendingChangeMask(), 0u);
    // From here on the single character goes its own way: its refusal queues bit 0 although the
    // link is connected.
    u.name.setChar(0, 'a', ncl::noForce, 1);
    EXPECT_STREQ(u.name.getText(false), "");
    EXPECT_EQ(u.name.getPendingChangeMask(), sinkOne);
}

TEST(CparTest, FlagStrings)
{
    CparStr flags(nullptr);
    flags.defineString("f", nullptr, 0, 4);
    EXPECT_TRUE(flags.noFlagsSet());
    EXPECT_FALSE(flags.allFlagsSet());
    flags.setFromText("+-+");
    EXPECT_TRUE(flags.isFlagSet(0));
    EXPECT_FALSE(flags.isFlagSet(1));
    // The text has three characters, and a place behind its end counts as clear.
    EXPECT_FALSE(flags.isFlagSet(3));
    EXPECT_FALSE(flags.allFlagsSet());
    flags.setFromText("++++");
    EXPECT_TRUE(flags.allFlagsSet());
    EXPECT_FALSE(flags.noFlagsSet());

    CparInt notString(nullptr);
    notString.defineInt("n", nullptr, 0, 0, 1);
    // A parameter that is not a string has no flags, so it answers as an empty flag string does.
    EXPECT_TRUE(notString.noFlagsSet());
    EXPECT_FALSE(notString.isFlagSet(0));
}

// The library reads the console's safes while the console link's reader writes them: a flag set in both texts the
// writer alternates between is never read as clear, nor the string as empty or full.
TEST(CparTest, FlagsReadWhileAnotherThreadRewritesTheStringAreReadAsAWriteLeftThem)
{
    CparStr flags(nullptr);
    flags.defineString("f", nullptr, 0, 3);
    // Both texts start with "+-" and have two or three characters, so after any whole write flag 0
    // is set and the string is neither empty nor all plus signs. The reader turns that result into
    // the first text, and anything else into a word that is neither.
    const std::string texts[2] = {"+-", "+-+"};
    const auto read = zarn::test::countTornReads(
        texts, [&flags](const std::string& text) { flags.setFromText(text.c_str()); },
        [&flags] { return flags.isFlagSet(0) && !flags.noFlagsSet() && !flags.allFlagsSet() ? "+-" : "torn"; },
        std::chrono::milliseconds(200));
    EXPECT_EQ(read.torn, 0) << "of " << read.reads << " reads";
}

TEST(CparTest, SteppingAndNudging)
{
    CparInt count(nullptr);
    count.defineInt("n", nullptr, 0, 0, 9);
    count.setIndex(9);
    // stepBy() stops at the ends, while selectNext() goes round from the last item to the first.
    count.stepBy(5);
    EXPECT_EQ(count.getIndex(), 9);
    count.selectNext();
    EXPECT_EQ(count.getIndex(), 0);
    count.stepBy(-3);
    EXPECT_EQ(count.getIndex(), 0);
    // Even the extreme counts must end at 9 and 0, so the sum with the current index may not wrap
    // round.
    count.stepBy(std::numeric_limits<int>::max());
    EXPECT_EQ(count.getIndex(), 9);
    count.stepBy(std::numeric_limits<int>::min());
    EXPECT_EQ(count.getIndex(), 0);

    // 10 steps: a scaled nudge of 1 moves 16/384/10 of the range.
    count.nudge(1.0f, true);
    // The nudge moves the position by less than half a step and is not snapped, so small nudges
    // can add up.
    EXPECT_FLOAT_EQ(count.getPosition(), 16.0f / 384.0f / 10.0f);

    CparLevel fader(nullptr);
    fader.defineLevel("f", nullptr, 0);
    fader.nudge(1.0f, true);
    // On the 1024 steps of a fader the same scaled nudge moves one whole step, 1/1023. The
    // unscaled nudge below adds its 0.25 directly to the position.
    EXPECT_EQ(fader.getIndex(), 1);
    fader.nudge(0.25f, false);
    EXPECT_FLOAT_EQ(fader.getPosition(), 0.25f + 1.0f / 1023.0f);
}

TEST(CparTest, ResetToDefaultsByKind)
{
    HookNode top(nullptr, "top");
    CparLinFloat lin(&top);
    lin.defineLin("lin", nullptr, 0, -10.0f, 10.0f, 1.0f, "%.0f", 3.0f);
    CparInt integer(&top);
    integer.defineInt("int", nullptr, 0, -5, 5);
    CparEnum list(&top);
    list.defineEnum("list", nullptr, 0, 3, bands, false);
    CparLevel fader(&top);
    fader.defineLevel("fdr", nullptr, 0);
    CparStr text(&top);
    text.defineString("text", nullptr, 0, 8);
    CparInt locked(&top);
    locked.defineInt("locked", nullptr, flagReadOnly, 0, 5);

    lin.setValue(-7.0f);
    integer.setInt(4);
    list.setIndex(2);
    fader.setValue(0.0f);
    text.setFromText("abc");
    // The parameter is read-only, so the test has to force its starting index.
    locked.setIndex(3, ncl::force);

    // All are moved off their reset values first. The linear one returns to its explicit 3, the
    // integer without a default to 0 and not to its low end -5, the list to its first item, the
    // fader to the bottom and the string to empty. The read-only one keeps its 3.
    top.resetToDefaults();
    EXPECT_FLOAT_EQ(lin.getValue(), 3.0f);
    EXPECT_FLOAT_EQ(integer.getValue(), 0.0f);
    EXPECT_EQ(list.getIndex(), 0);
    EXPECT_FLOAT_EQ(fader.getValue(), -144.0f);
    EXPECT_STREQ(text.getText(false), "");
    EXPECT_EQ(locked.getIndex(), 3);
}

TEST(CparTest, CopyDefinitionKeepsOwnIdentity)
{
    CparLinFloat source(nullptr);
    // Unit, flags and code are packed into one argument; the code here is 3.
    source.defineLin("src", "SRC", unitMs | flagReadOnly | 3, 0.0f, 100.0f, 10.0f, "%.0f", 50.0f);
    CparInt target(nullptr);
    target.defineInt("dst", "DST", 7, 0, 1);
    target.setIndex(1);
    target.copyDefinition(source);

    EXPECT_EQ(target.getKind(), kindLin);
    EXPECT_EQ(target.getUnit(), 3);
    EXPECT_TRUE(target.isReadOnly());
    // The unit and the read-only flag came from the source's packed argument, but the code in the
    // same argument did not: the target keeps its own 7.
    EXPECT_EQ(target.getCode(), 7);
    EXPECT_STREQ(target.getName(), "dst");
    // The step count follows the new range: 100 / 10 + 1 = 11.
    EXPECT_EQ(target.getSteps(), 11);
    EXPECT_FLOAT_EQ(target.getValue(), 100.0f); // the position moved across unchanged
    // The source's default of 50 is not taken over with the rest of its definition.
    EXPECT_FALSE(target.hasDefault());
}

TEST(CparTest, ConcurrentWritersNeverShowAMixedValue)
{
    CparLevel fader(nullptr);
    fader.defineLevel("fdr", nullptr, 0);
    std::atomic<bool> stop{false};
    auto writer = [&fader, &stop](float pos)
    {
        while (!stop)
            fader.setPosition(pos);
    };
    std::thread low(writer, 0.0f);
    std::thread high(writer, 1.0f);
    int mixed = 0;
    for (int i = 0; i < 200000; ++i)
    {
        Cstr<16> text;
        fader.formatValue(text, false, false, false);
        const float value = fader.getValue();
        // The text and the value are read one after the other and may come from different writes,
        // so each is checked by itself against both ends and they are not compared with each
        // other.
        if ((value != -144.0f && value != 10.0f) || (!text.equals("-oo") && !text.equals("10.0")))
            ++mixed;
    }
    // The writers loop until this is set, so it must come before the joins. The check of the count
    // waits until both threads have ended.
    stop = true;
    low.join();
    high.join();
    EXPECT_EQ(mixed, 0);
}

TEST(CparTest, AStringIsReadWholeWhileItIsRewritten)
{
    // The snapshot and the link read texts that the message thread writes: a text dump or a value token carries one
    // whole text or the other, never a mix.
    CparStr text(nullptr);
    // Both texts fill the maximum of 16 characters and share no letter, so a mix would show at any
    // place.
    text.defineString("s", nullptr, 0, 16);
    text.setFromText("AAAAAAAAAAAAAAAA");
    std::atomic<bool> done{false};
    std::thread writer(
        [&]
        {
            for (int i = 0; !done; ++i)
                text.setFromText(i % 2 == 0 ? "BBBBBBBBBBBBBBBB" : "AAAAAAAAAAAAAAAA");
        });
    int mixed = 0;
    for (int i = 0; i < 100000; ++i)
    {
        Cstr<32> dumped;
        text.formatValue(dumped, false, true, false);
        // Room for the 16 characters and a terminator.
        char copied[17];
        const int length = text.copyString(copied, sizeof copied);
        // The three readings are separate and may each catch a different write, so each is held
        // against both texts.
        const std::string a(dumped.getText()), b(copied, (size_t) length), c(copiedText(&text));
        for (const auto& seen : {a, b, c})
            if (seen != "AAAAAAAAAAAAAAAA" && seen != "BBBBBBBBBBBBBBBB")
                ++mixed;
    }
    done = true;
    writer.join();
    EXPECT_EQ(mixed, 0);
}

TEST(CparTest, ACopiedTextIsTheWholeStringAndEmptyForAnyOtherParameter)
{
    CparStr path(nullptr);
    path.defineString("p", nullptr, 0, 256);
    const std::string longest(256, 'x');
    path.setFromText(longest.c_str());
    EXPECT_EQ(copiedText(&path), longest);
    CparInt number(nullptr);
    number.defineInt("n", nullptr, 0, 0, 9);
    // The number has a value that could be shown as text, but only a string parameter is copied; a
    // null pointer also gives an empty result.
    EXPECT_EQ(copiedText(&number), "");
    EXPECT_EQ(copiedText(nullptr), "");
}

TEST(CparTest, TwoWritersOfOneTextLeaveTheHashOfTheTextThatStands)
{
    // A hook on the update thread copies a source's name while the message thread writes the same text.
    CparStr text(nullptr);
    text.defineString("s", nullptr, 0, 16);
    auto writer = [&text](const char* value)
    {
        for (int i = 0; i < 20000; ++i)
            text.setFromText(i % 2 == 0 ? value : "");
        // The loop ends on an odd i and so on the empty text; this last write puts the thread's
        // own text back.
        text.setFromText(value);
    };
    std::thread first(writer, "AAAAAAAAAAAAAAAA");
    std::thread second(writer, "BB");
    first.join();
    second.join();
    char copied[17];
    const int length = text.copyString(copied, sizeof copied);
    // Either thread may write last, so the expected hash is worked out from the text that is
    // found. It matches only if text and hash are changed together; otherwise one writer's hash
    // could stay beside the other's text.
    EXPECT_EQ(text.getStringHash(), hashText(copied, length, true, stringHashSeed));
}

TEST(CparTest, StringHashIsTheFoldedTextHash)
{
    EXPECT_EQ(hashText("abc", 3, true, pathHashSeed), 0x103e097cu);
    // Folding skips spaces, so "a b c" hashes like "abc"; without folding the same three letters
    // give another hash, as seen below.
    EXPECT_EQ(hashText("a b c", 5, true, pathHashSeed), 0x103e097cu);
    EXPECT_EQ(hashText("abc", 3, true, stringHashSeed), 0xaac86121u);
    EXPECT_EQ(hashText("abc", 3, false, pathHashSeed), 0xcf26efdcu);
    EXPECT_EQ(hashText("abc", 0, true, pathHashSeed), 0u);

    CparStr text(nullptr);
    text.defineString("s", nullptr, 0, 8);
    text.setFromText("ABC");
    // The same number as for "abc" above with this seed, so folding also removes the difference
    // between upper and lower case.
    EXPECT_EQ(text.getStringHash(), 0xaac86121u);
    text.setFromText("");
    EXPECT_EQ(text.getStringHash(), 0u);
}

TEST(CparTest, ARedefinitionReachesConcurrentReadersWhole)
{
    // At its top position the parameter reads 10 as a linear -10..10 and 1000 as an integer 0..1000; a reader that
    // took the step of one definition and the count of the other would see something else.
    Cpar p(nullptr);
    p.defineLin("x", nullptr, 0, -10.0f, 10.0f, 0.5f, nullptr);
    // A redefinition keeps the position, so the parameter stays at the top of whichever range is
    // in force.
    p.setPosition(1.0f);
    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    std::thread reader(
        [&]
        {
            while (!done)
            {
                const float v = p.getValue();
                // The linear start and step taken with the integer's top index, for example, would
                // give -10 + 1000 * 0.5 = 490.
                if (v != 10.0f && v != 1000.0f)
                    ++mixed;
            }
        });
    for (int i = 0; i < 20000; ++i)
    {
        // The parameter starts out linear and i = 0 makes it an integer, so every pass really
        // changes the kind.
        if (i % 2 == 0)
            p.defineInt("x", nullptr, 0, 0, 1000);
        else
            p.defineLin("x", nullptr, 0, -10.0f, 10.0f, 0.5f, nullptr);
    }
    done = true;
    reader.join();
    EXPECT_EQ(mixed.load(), 0);
}
