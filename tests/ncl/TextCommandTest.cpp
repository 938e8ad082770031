// Tests of the text command language: the parser's grammar and errors, the dump and its read-back.
#include "ncl/Cpar.h"
#include "ncl/Cparser.h"
#include "ncl/Croot.h"
#include "ncl/Cstr.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace ncl;

// Positions count characters from 1 and name the one at which the error was noticed, not the start
// of the bad key.
constexpr int at(int position, int code)
{
    return errorWord(position, code);
}

/** A plain node that counts its resets. */
class ResetNode : public Cnode
{
public:
    ResetNode(Cnode* parent, const char* name) : Cnode(parent, name, nullptr, 0) {}
    void onReset() override { ++resets; }
    // Lets a test see that a reset reached a child node and how often.
    int resets = 0;
};

/** top { a, b (linear), k { c (int), s (string) }, q (linear, for the bandwidth alias) } */
struct SmallTree
{
    SmallTree()
    {
        // The last arguments, 2 here and 3 for b, are the values that a reset has to bring back.
        a.defineLin("a", nullptr, 0, -10.0f, 10.0f, 0.5f, "%.1f", 2.0f);
        b.defineLin("b", nullptr, 0, -10.0f, 10.0f, 0.5f, "%.1f", 3.0f);
        c.defineInt("c", nullptr, 0, 0, 99);
        s.defineString("s", nullptr, 0, 200);
        q.defineLin("q", nullptr, 0, 0.1f, 10.0f, 0.0f, "%.3f");
    }

    // Each call is a complete command: its end closes an open value, and the next call starts at
    // top again.
    int exec(const char* text) { return top.execText(text); }

    // Parents are declared before their children, because members are built in this order and each
    // child is handed its parent's address.
    Cnode top{nullptr, "top", nullptr, 0};
    Cpar a{&top};
    Cpar b{&top};
    ResetNode k{&top, "k"};
    Cpar c{&k};
    Cpar s{&k};
    Cpar q{&top};
};

std::string dumpOf(Cnode& node, bool newlines)
{
    // The longest text compared below has 901 characters, so this buffer leaves room to spare.
    Cstr<2048> out;
    node.dumpText(out, newlines);
    return out.getText();
}

// Only for parameters set up with defineString, as the result of getString is used unchecked.
std::string textOf(const Cpar& par)
{
    return par.getString()->getText();
}
} // namespace

TEST(TextCommandTest, SetsValuesAndCompletesAnOpenValue)
{
    SmallTree t;
    EXPECT_EQ(t.exec("a=1,b=-3.5"), 0);
    EXPECT_EQ(t.a.getValue(), 1.0f);
    EXPECT_EQ(t.b.getValue(), -3.5f);

    // Blanks around keys, signs and values are ignored. The "." after the comma leaves k, so "a"
    // is looked up in top.
    EXPECT_EQ(t.exec(" k . c = 42 , . a = 2 "), 0);
    EXPECT_EQ(t.c.getValue(), 42.0f);
    EXPECT_EQ(t.a.getValue(), 2.0f);

    // A key followed by "," stays entered; "/" returns to the base; line ends may stand anywhere.
    EXPECT_EQ(t.exec("k,c=7,/a=\r\n3"), 0);
    EXPECT_EQ(t.c.getValue(), 7.0f);
    EXPECT_EQ(t.a.getValue(), 3.0f);
    // A length of 3 stops after "a=4"; b keeps its earlier -3.5.
    EXPECT_EQ(t.top.execText("a=4,b=5", 3), 0);
    EXPECT_EQ(t.a.getValue(), 4.0f);
    EXPECT_EQ(t.b.getValue(), -3.5f);
}

TEST(TextCommandTest, ErrorsCarryTheirPositionAndLaterItemsStillTakeEffect)
{
    struct Case
    {
        const char* text;
        int status;
    };
    // In "a=1,b=2,zz=3" the "=" that ends the unknown key is character 11. An error found only at
    // the end counts one past the text, so "a=xyz" gives 6. With two errors the first is reported,
    // as the "k.zz" case shows.
    const Case cases[] = {
        {"a=1,b=2,zz=3,b=4", at(11, statusNodeNotFound)},
        {"a=1,kk.c=3,b=4", at(7, statusNodeNotFound)},
        {"a.y=1", at(2, statusNodeIsPar)},
        {".", statusStackEmpty},
        {"a=1,..", statusStackEmpty},
        {"k=1", at(2, statusNodeIsNotPar)},
        {"=1", at(1, statusNodeIsNotPar)},
        {"a=xyz", at(6, statusValueError)},
        {"a=1,k.zz=2,b=abc", at(9, statusNodeNotFound)},
    };
    for (const auto& c : cases)
    {
        SmallTree t;
        EXPECT_EQ(t.exec(c.text), c.status) << c.text;
    }

    // A fresh tree is needed, since the loop's trees are gone; it shows that "b=4" works after the
    // failure at "zz".
    SmallTree t;
    t.exec("a=1,b=2,zz=3,b=4");
    EXPECT_EQ(t.b.getValue(), 4.0f);

    // Below a key that was not found every item is a no-op until the level is left.
    t.exec("kk.c=3,b=5,.b=6");
    // Both "c=3" and "b=5" fall inside the missing "kk" and are dropped; the "." before the last
    // item leaves that level, so b becomes 6.
    EXPECT_EQ(t.c.getValue(), 0.0f);
    EXPECT_EQ(t.b.getValue(), 6.0f);

    // The last argument makes the parse read-only: the value is refused at its end, character 4,
    // and a keeps the 1 set above.
    EXPECT_EQ(t.top.execText("a=9", -1, ncl::editorSource, nullptr, true), at(4, statusReadOnly));
    EXPECT_EQ(t.a.getValue(), 1.0f);
}

TEST(TextCommandTest, OverlongKeysAndDeepPathsSkipToTheNextSlash)
{
    SmallTree t;
    // Taken before the command, so the check that "b=5" was skipped does not depend on the default
    // value.
    const float bBefore = t.b.getValue();
    // One character more than a key may have; the 129th is where the error is reported.
    const std::string longKey(129, 'x');
    EXPECT_EQ(t.exec((longKey + ".a=5,b=5,/a=6").c_str()), at(129, statusStringTooLong));
    EXPECT_EQ(t.b.getValue(), bBefore);
    EXPECT_EQ(t.a.getValue(), 6.0f);

    // Eight nested nodes: the eighth key is refused at its "."; nothing more happens until "/".
    Cnode top(nullptr, "top", nullptr, 0);
    Cnode n1(&top, "n", nullptr, 0), n2(&n1, "n", nullptr, 0), n3(&n2, "n", nullptr, 0), n4(&n3, "n", nullptr, 0);
    Cnode n5(&n4, "n", nullptr, 0), n6(&n5, "n", nullptr, 0), n7(&n6, "n", nullptr, 0), n8(&n7, "n", nullptr, 0);
    Cpar v(&top);
    v.defineInt("v", nullptr, 0, 0, 9);
    // The eighth "." is character 16. Both "v=1" and "v=2" are skipped, and "v=3" counts again
    // because "/" returns to the base.
    EXPECT_EQ(top.execText("n.n.n.n.n.n.n.n.v=1,v=2,/v=3"), at(16, statusDepthExceeded));
    EXPECT_EQ(v.getValue(), 3.0f);
    // Six open levels are within the limit, and leaving one of them again is no error.
    EXPECT_EQ(top.execText("n.n.n.n.n.n.,.,"), 0);
}

TEST(TextCommandTest, ValueQuotingAndEscapes)
{
    struct Case
    {
        const char* text;
        const char* stored;
    };
    // A backslash takes two hex digits of either case or keeps the next character as it is. A lone
    // hex digit is dropped, so "\4g" stores "g" and "\4\41" stores "A". Blanks vanish unless
    // quoted or escaped.
    const Case cases[] = {
        {"k.s='a b,c'", "a b,c"}, {"k.s=a\\,b", "a,b"},   {"k.s=\\41", "A"},  {"k.s=\\4g", "g"},
        {"k.s=a b", "ab"},        {"k.s=it\\'s", "it's"}, {"k.s=\\\\", "\\"}, {"k.s=\\4\\41", "A"},
        {"k.s= x\\ y", "x y"},    {"k.s=\\7e\\7E", "~~"}, {"k.s=''", ""},
    };
    for (const auto& c : cases)
    {
        SmallTree t;
        // The old text makes the empty quotes prove something: they have to clear the value, not
        // leave it alone.
        t.s.setFromText("old");
        EXPECT_EQ(t.exec(c.text), 0) << c.text;
        EXPECT_EQ(textOf(t.s), c.stored) << c.text;
    }

    SmallTree t;
    // The parameter would hold 200 characters, but a value token keeps 128. The rest is cut
    // without an error, unlike an overlong key.
    const std::string longValue = "k.s=" + std::string(150, 'z');
    EXPECT_EQ(t.exec(longValue.c_str()), 0);
    EXPECT_EQ(textOf(t.s), std::string(128, 'z'));
}

TEST(TextCommandTest, ResetsAndTheBandwidthAlias)
{
    SmallTree t;
    t.exec("a=1,b=1");
    // Resets the current node and what lies below it, so k's hook runs as well.
    EXPECT_EQ(t.exec("@"), 0);
    EXPECT_EQ(t.a.getValue(), 2.0f);
    EXPECT_EQ(t.b.getValue(), 3.0f);
    EXPECT_EQ(t.k.resets, 1);

    t.c.setValue(5.0f);
    // "@" needs no comma after it: k is reset first and then c is set, so c ends at 6 and not at
    // its default.
    EXPECT_EQ(t.exec("k.@c=6"), 0);
    EXPECT_EQ(t.k.resets, 2);
    EXPECT_EQ(t.c.getValue(), 6.0f);

    // "bw" has no parameter of its own; it is converted and stored in q, where 2 becomes about
    // 0.7071. A plain "q=2" is stored unchanged.
    EXPECT_EQ(t.exec("bw=2"), 0);
    EXPECT_NEAR(t.q.getValue(), 0.7071f, 0.0001f);
    EXPECT_EQ(t.exec("q=2"), 0);
    EXPECT_EQ(t.q.getValue(), 2.0f);
    EXPECT_EQ(t.exec("xw=2"), at(3, statusNodeNotFound));
}

TEST(TextCommandTest, ListingCharactersEndAnItemAndAreNotTaken)
{
    SmallTree t;
    Cparser p(&t.top, 0, false, false);
    for (char c : std::string("k"))
        EXPECT_TRUE(ncl_text(&p, c, false));
    // The character is handed back for the caller to act on, but it still ends the key: k is now
    // current and one level is open.
    EXPECT_FALSE(ncl_text(&p, '?', false));
    EXPECT_EQ(p.current, &t.k);
    EXPECT_EQ(p.depth, 1);
    EXPECT_FALSE(ncl_text(&p, '#', false));
    EXPECT_FALSE(ncl_text(&p, '*', false));
    EXPECT_EQ(p.finish(), 0u);

    // A parser in binary mode refuses text and does not even advance its position.
    Cparser binary(&t.top, 0, true, false);
    EXPECT_FALSE(ncl_text(&binary, 'a', false));
    EXPECT_EQ(binary.position, 0u);
}

TEST(TextCommandTest, DumpWritesTheLanguage)
{
    Cnode top(nullptr, "top", nullptr, 0);
    Cpar a(&top), b(&top);
    Cnode s(&top, "s", nullptr, 0);
    Cpar c(&s);
    Cpar d(&top);
    a.defineInt("a", nullptr, 0, 0, 9);
    b.defineInt("b", nullptr, 0, 0, 9);
    c.defineInt("c", nullptr, 0, 0, 9);
    d.defineInt("d", nullptr, 0, 0, 9);
    top.execText("a=1,b=2,s.c=3,.d=4");

    // The "." after "c=3," leaves s, so that d is found in top again when the text is read back.
    EXPECT_EQ(dumpOf(top, false), "a=1,b=2,s.c=3,.d=4,");
    // Line breaks are put before a child node is entered and after it is left, places where the
    // parser ignores them.
    EXPECT_EQ(dumpOf(top, true), "a=1,b=2,\ns.c=3,.\nd=4,");
    // A parameter dumped by itself has neither key nor comma.
    EXPECT_EQ(dumpOf(a, false), "=1");

    // Hidden, "$" and "~" children are left out; a node with nothing to write writes ",".
    Cnode empty(nullptr, "e", nullptr, 0);
    Cpar hidden(&empty), internal(&empty), unlisted(&empty);
    // One child for each reason to be left out: the flag, the "$" name and the "~" name.
    hidden.defineInt("h", nullptr, flagHidden, 0, 9);
    internal.defineInt("$i", nullptr, 0, 0, 9);
    unlisted.defineInt("~u", nullptr, 0, 0, 9);
    EXPECT_EQ(dumpOf(empty, false), ",");
}

TEST(TextCommandTest, DumpLeavesOutChildrenNoPathCanName)
{
    // A keyless trigger without an index (an equaliser's mode notice) cannot be named when the dump is read back.
    Cnode top(nullptr, "top", nullptr, 0);
    Cpar a(&top), keyless(&top);
    a.defineInt("a", nullptr, 0, 0, 9);
    keyless.defineInt("", nullptr, 0, 0, 1);
    top.execText("a=5");

    // Written without a key, the second child would read back as "=0", which addresses top itself
    // and fails because top is not a parameter.
    const std::string dump = dumpOf(top, false);
    EXPECT_EQ(dump, "a=5,");

    Cnode copy(nullptr, "top", nullptr, 0);
    Cpar a2(&copy), keyless2(&copy);
    a2.defineInt("a", nullptr, 0, 0, 9);
    keyless2.defineInt("", nullptr, 0, 0, 1);
    // The copy has the same keyless child, so the dump is read into a tree of the same shape.
    EXPECT_EQ(copy.execText(dump.c_str()), statusOk);
    EXPECT_FLOAT_EQ(a2.getValue(), 5.0f);
}

namespace
{
const char* const modeNames[] = {"LOW", "MID", "HIGH"};
const float ratios[] = {1.0f, 1.5f, 2.0f, 4.0f};

/** A tree with every parameter kind, nested, indexed and empty nodes, and children the dump leaves out. */
struct KindTree
{
    KindTree()
    {
        // The definitions differ in range, format and number of steps, so that one dump passes
        // through the value writer of each kind.
        lin.defineLin("lin", nullptr, 0, -100.0f, 100.0f, 0.5f, "%.1f");
        detent.defineLin("pan", nullptr, 0, -100.0f, 100.0f, -2.0f, "%.0f");
        log.defineLog("freq", nullptr, unitHz, 20.0f, 20000.0f, 100, "%.1f");
        level.defineLevel("fader", nullptr, 0);
        num.defineInt("num", nullptr, 0, -5, 50);
        on.defineInt("on", nullptr, 0, 0, 1);
        mode.defineEnum("mode", nullptr, 0, 3, modeNames, false);
        ratio.defineFenum("ratio", nullptr, 0, 4, ratios, "%.1f", nullptr);
        name.defineString("name", nullptr, 0, 64);
        // Both parameters are called "x"; only the numbers of their parent nodes, 1 and 2, tell
        // them apart in a path.
        x1.defineInt("x", nullptr, 0, 0, 100);
        x2.defineInt("x", nullptr, 0, 0, 100);
        internal.defineInt("y", nullptr, 0, 0, 100);
        hidden.defineInt("h", nullptr, flagHidden, 0, 100);
    }

    // With newlines on, the read-back also proves that the added line breaks do no harm.
    std::string dump() { return dumpOf(top, true); }

    Cnode top{nullptr, "top", nullptr, 0};
    Cpar lin{&top}, detent{&top}, log{&top}, level{&top}, num{&top}, on{&top}, mode{&top}, ratio{&top}, name{&top};
    Cnode sub{&top, "sub", nullptr, 0};
    Cnode sub1{&sub, 1, nullptr, 0};
    Cpar x1{&sub1};
    Cnode sub2{&sub, 2, nullptr, 0};
    Cpar x2{&sub2};
    Cnode empty{&top, "empty", nullptr, 0};
    Cnode stat{&top, "$stat", nullptr, 0};
    Cpar internal{&stat};
    Cpar hidden{&top};
};
} // namespace

TEST(TextCommandTest, DumpReadBackReproducesEveryKind)
{
    KindTree from;
    ASSERT_EQ(from.top.execText("lin=-37.5,pan=12,freq=1000,fader=-12.5,num=-3,on=1,mode=HIGH,ratio=4,sub.1.x=11,"
                                "/sub.2.x=22"),
              0);
    // Set directly, not through the parser, so the quote, comma, backslash and colon are first
    // escaped by the dump itself.
    from.name.setFromText("it's a, b\\c: d");
    // These two get values that differ from the default; if the dump carried them, the zero checks
    // on the second tree would fail.
    from.internal.setValue(9.0f);
    from.hidden.setValue(9.0f);

    const auto text = from.dump();
    // An empty node is still entered and left again, which keeps the items after it on the right
    // level.
    EXPECT_NE(text.find("empty.,."), std::string::npos) << text;
    EXPECT_EQ(text.find("$stat"), std::string::npos) << text;

    KindTree to;
    EXPECT_EQ(to.top.execText(text.c_str()), 0) << text;
    // Dumping the copy again must give the same bytes, so values may not drift from one save to
    // the next.
    EXPECT_EQ(to.dump(), text);

    // Positions are compared instead of texts, because two different positions could round to the
    // same text.
    const Cpar* pairs[][2] = {{&from.lin, &to.lin},     {&from.detent, &to.detent}, {&from.log, &to.log},
                              {&from.level, &to.level}, {&from.num, &to.num},       {&from.on, &to.on},
                              {&from.mode, &to.mode},   {&from.ratio, &to.ratio},   {&from.x1, &to.x1},
                              {&from.x2, &to.x2}};
    for (const auto& pair : pairs)
        EXPECT_EQ(pair[0]->getPosition(), pair[1]->getPosition()) << pair[0]->getName();
    EXPECT_EQ(textOf(to.name), "it's a, b\\c: d");
    EXPECT_EQ(to.internal.getValue(), 0.0f);
    EXPECT_EQ(to.hidden.getValue(), 0.0f);

    // Reading a dump into the tree it came from changes nothing.
    EXPECT_EQ(from.top.execText(text.c_str()), 0);
    EXPECT_EQ(from.dump(), text);
}

namespace
{
/** Runs one line through the root's console command; returns whether it was taken and what it wrote. */
std::pair<bool, std::string> consoleLine(Croot& root, const char* line)
{
    Cstrref in(line);
    // Output has to be looked at whether or not the line was taken: "?" is not taken and still
    // writes a line.
    Cstr<2048> out;
    const bool taken = root.handleConsoleLine(in, out);
    return {taken, out.getText()};
}
} // namespace

TEST(TextCommandTest, RootConsoleCommand)
{
    Croot root("ae");
    Cnode ch(&root, "ch", nullptr, 0);
    Cnode ch1(&ch, 1, nullptr, 0);
    Cpar gain(&ch1);
    Cnode ch2(&ch, 2, nullptr, 0);
    Cpar gain2(&ch2);
    gain.defineInt("gain", nullptr, 0, 0, 99);
    gain2.defineInt("gain", nullptr, 0, 0, 99);
    root.start();

    using Result = std::pair<bool, std::string>;
    // Lines that start with ":" belong to the root. "?" adds its line but is left for others too,
    // and "help" is ignored.
    EXPECT_EQ(consoleLine(root, "?"), Result(false, "NCL root 'ae'.\n"));
    EXPECT_EQ(consoleLine(root, "help"), Result(false, ""));
    EXPECT_EQ(consoleLine(root, ":"), Result(true, "/\n"));

    // The current node stays from line to line.
    EXPECT_EQ(consoleLine(root, ":ch.1"), Result(true, ""));
    EXPECT_EQ(consoleLine(root, ":"), Result(true, "/ch.1\n"));
    EXPECT_EQ(consoleLine(root, ":gain=42"), Result(true, ""));
    EXPECT_EQ(gain.getValue(), 42.0f);
    EXPECT_EQ(consoleLine(root, ":*"), Result(true, "gain=42,\n"));
    // Copies the values below ch.2 into the current node, ch.1; gain2 was never set, so gain drops
    // from 42 to 0.
    EXPECT_EQ(consoleLine(root, ":=/ch.2"), Result(true, ""));
    EXPECT_EQ(gain.getValue(), 0.0f);
    EXPECT_EQ(consoleLine(root, ":=/nowhere"), Result(true, "Path not found\n"));
    EXPECT_EQ(consoleLine(root, ":nope=1"), Result(true, "NCL error NODE NOT FOUND\n"));
    // Only the name column is compared: two blanks, "gain" and its padding make 17 characters.
    EXPECT_EQ(consoleLine(root, ":/ch.1?").second.substr(0, 17), "  gain           ");

    // After a path that cannot be found there is no current node, and ":" says so until a line
    // starting with "/" sets one.
    consoleLine(root, ":/nope");
    EXPECT_EQ(consoleLine(root, ":"), Result(true, "undefined\n"));
    root.stop();
}

TEST(TextCommandTest, QueryQueuesTheCurrentValueBackToTheSource)
{
    Croot root("ae");
    Cpar a(&root);
    a.defineInt("a", nullptr, 0, 0, 9);
    root.start();
    // Stopped before the parse, so that the queued change is still pending when the mask is read.
    root.stop();

    // The second argument is the source; source 3 shows up as bit 2 of the pending mask.
    Cparser p(&root, 3, false, false);
    for (char c : std::string("a=5,"))
        ncl_text(&p, c, true);
    // With the query flag the 5 is read but not stored: a stays 0 and its current value is queued
    // instead.
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(a.getValue(), 0.0f);
    EXPECT_EQ(a.getPendingChangeMask(), 1u << 2);
    EXPECT_EQ(p.depth, 0);
}

TEST(TextCommandTest, FinishInBinaryModeReportsAnOpenToken)
{
    Cnode top(nullptr, "top", nullptr, 0);
    Cparser p(&top, 0, true, false);
    // The position is kept eight bits up, so this stands for 3, as the expected error word shows.
    p.position = 3u << 8;
    p.state = 4;
    // finish returns the error and leaves status at 0, so the result has to be taken from the
    // return value.
    EXPECT_EQ(p.finish(), (uint32_t) at(3, statusIncompleteData));
    EXPECT_EQ(p.status, 0u);

    // Without the reset, state would still say that a token is open; afterwards finish has nothing
    // to report.
    p.reset();
    EXPECT_EQ(p.state, 0);
    EXPECT_EQ(p.finish(), 0u);
}

namespace
{
// Names that read back and names that do not: one beginning with "#", an empty one, one repeating an earlier one.
const char* const sourceNames[] = {"OFF", "IN 1", "A,B:C", "#3", "", "in 1", "it's", "\xe9t\xe9"};

/** The dump of par at each of the positions 0, 1/16 ... 1. */
std::string sweepOf(Cpar& par)
{
    std::string dump;
    // Sixteenths are exact in binary floating point, so no input error blurs the steps being
    // tested.
    for (int i = 0; i <= 16; ++i)
    {
        par.setPosition((float) i / 16.0f);
        dump += dumpOf(par, false);
    }
    return dump;
}
} // namespace

// The dump is the stored snapshot format and the text language: each kind and each number format a definition
// carries must keep writing these exact bytes.
TEST(TextCommandTest, DumpValueTextsOfEveryNumberFormat)
{
    // Values near rounding borders. The float nearest -99.95 lies slightly closer to zero, so
    // "%.1f" writes -99.9 where exact decimals might suggest -100.0.
    const float small[] = {-99.95f, -0.06f, -0.04f, 0.0f,   0.0004f, 0.05f,  0.449f,
                           0.5f,    0.95f,  9.995f, 99.95f, 999.94f, 999.96f};
    const float large[] = {-123456.7f, -1500.0f, 1500.0f, 12345.678f, 99999.5f, 1e6f};
    struct Case
    {
        const char* format;
        const char* small;
        const char* large;
    };
    // "%f" and a null format cut after four digits: 0.0004 shows as 0.0003. "%k" puts a "k" in
    // place of the decimal point, 1500 giving "1k5", but leaves negative values alone. "%+" signs
    // positive numbers, not zero. "%3.1f" fills three characters and drops decimals that do not
    // fit, so 9.995 becomes " 10".
    const Case cases[] = {
        {"%.0f", "=-100=0=0=0=0=0=0=1=1=10=100=1000=1000", "=-123457=-1500=1500=12346=100000=1000000"},
        {"%.1f", "=-99.9=-0.1=0.0=0.0=0.0=0.1=0.4=0.5=0.9=10.0=99.9=999.9=1000.0",
         "=-123456.7=-1500.0=1500.0=12345.7=99999.5=1000000.0"},
        {"%.2f", "=-99.95=-0.06=-0.04=0.00=0.00=0.05=0.45=0.50=0.95=10.00=99.95=999.94=999.96",
         "=-123456.70=-1500.00=1500.00=12345.67=99999.50=1000000.00"},
        {"%.3f", "=-99.950=-0.060=-0.040=0.000=0.000=0.050=0.449=0.500=0.950=9.995=99.950=999.940=999.960",
         "=-123456.703=-1500.000=1500.000=12345.672=99999.500=1000000.000"},
        {"%.f", "=-100=0=0=0=0=0=0=1=1=10=100=1000=1000", "=-123457=-1500=1500=12346=100000=1000000"},
        {"%f", "=-99.9499=-0.0599=-0.0400=0.0000=0.0003=0.0500=0.4489=0.5000=0.9499=9.9950=99.9499=999.9399=999.9599",
         "=-123456.7031=-1500.0000=1500.0000=12345.6718=99999.5000=1000000.0000"},
        {"%kf", "=-100=0=0=0=0=0=0=1=1=10=100=1k0=1k0", "=-123457=-1500=1k5=12k3=100k0=1000k0"},
        {"%k.1f", "=-99.9=-0.1=0.0=0.0=0.0=0.1=0.4=0.5=0.9=10.0=99.9=1k00=1k00",
         "=-123456.7=-1500.0=1k50=12k35=100k00=1000k00"},
        {"%+.f", "=-100=0=0=0=0=0=0=+1=+1=+10=+100=+1000=+1000", "=-123457=-1500=+1500=+12346=+100000=+1000000"},
        {"%+.0f", "=-100=0=0=0=0=0=0=+1=+1=+10=+100=+1000=+1000", "=-123457=-1500=+1500=+12346=+100000=+1000000"},
        {"%+.1f", "=-99.9=-0.1=0.0=0.0=0.0=+0.1=+0.4=+0.5=+0.9=+10.0=+99.9=+999.9=+1000.0",
         "=-123456.7=-1500.0=+1500.0=+12345.7=+99999.5=+1000000.0"},
        {"%+.2f", "=-99.95=-0.06=-0.04=0.00=0.00=+0.05=+0.45=+0.50=+0.95=+10.00=+99.95=+999.94=+999.96",
         "=-123456.70=-1500.00=+1500.00=+12345.67=+99999.50=+1000000.00"},
        {"%3.1f", "=-99= -0=0.0=0.0=0.0=0.1=0.4=0.5=0.9= 10= 99=999=1000", "=-123456=-1500=1500=12345=99999=1000000"},
        {nullptr,
         "=-99.9499=-0.0599=-0.0400=0.0000=0.0003=0.0500=0.4489=0.5000=0.9499=9.9950=99.9499=999.9399=999.9599",
         "=-123456.7031=-1500.0000=1500.0000=12345.6718=99999.5000=1000000.0000"},
    };
    for (const auto& c : cases)
    {
        // Two ranges are needed: the small one reaches 1000 only, and the large values would not
        // fit into it.
        Cpar narrow(nullptr), wide(nullptr);
        narrow.defineLin("n", nullptr, 0, -100.0f, 1000.0f, 0.0f, c.format);
        wide.defineLin("w", nullptr, 0, -200000.0f, 2000000.0f, 0.0f, c.format);
        std::string smallDump, largeDump;
        for (float v : small)
        {
            narrow.setValue(v);
            smallDump += dumpOf(narrow, false);
        }
        for (float v : large)
        {
            wide.setValue(v);
            largeDump += dumpOf(wide, false);
        }
        // Streaming a null char pointer is undefined, so the null format gets a name of its own
        // for the messages.
        const char* name = c.format != nullptr ? c.format : "no format";
        EXPECT_EQ(smallDump, c.small) << name;
        EXPECT_EQ(largeDump, c.large) << name;
    }
}

TEST(TextCommandTest, DumpValueTextsOfEveryKind)
{
    KindTree tree;
    Cpar list(nullptr), longText(nullptr);
    // Three of these names cannot stand for their entry, so the dump writes the index: #3, #4 and,
    // because "in 1" repeats "IN 1" apart from case, #5.
    list.defineEnum("src", nullptr, 0, 8, sourceNames, false);
    longText.defineString("l", nullptr, 0, 1000);
    // A reference, because the sweep moves the parameter itself.
    struct Case
    {
        Cpar& par;
        const char* dump;
    };
    // Whole-number and list kinds round to the nearest entry, halves upward: for the three modes
    // 4/16 gives 0.5 and so MID, and 12/16 gives 1.5 and so HIGH. "pan" is squeezed towards zero,
    // with -4 at 7/16 where "lin" has -12.5.
    const Case cases[] = {
        {tree.lin, "=-100.0=-87.5=-75.0=-62.5=-50.0=-37.5=-25.0=-12.5=0.0=12.5=25.0=37.5=50.0=62.5=75.0=87.5=100.0"},
        {tree.detent, "=-100=-86=-72=-60=-46=-32=-18=-4=0=4=18=32=46=60=72=86=100"},
        {tree.log,
         "=20.0=30.4=46.2=75.3=114.4=173.9=264.4=401.8=654.9=995.4=1512.9=2299.5=3495.1=5312.2=8657.5=13158.7=20000.0"},
        {tree.level, "=-oo=-60.0=-50.0=-40.0=-30.0=-25.0=-20.0=-15.0=-10.0=-7.5=-5.0=-2.5=0.0=2.5=5.0=7.5=10.0"},
        {tree.num, "=-5=-2=2=5=9=12=16=19=23=26=29=33=36=40=43=47=50"},
        {tree.on, "=0=0=0=0=0=0=0=0=1=1=1=1=1=1=1=1=1"},
        {tree.mode, "=LOW=LOW=LOW=LOW=MID=MID=MID=MID=MID=MID=MID=MID=HIGH=HIGH=HIGH=HIGH=HIGH"},
        {tree.ratio, "=1.0=1.0=1.0=1.5=1.5=1.5=1.5=1.5=2.0=2.0=2.0=2.0=2.0=2.0=4.0=4.0=4.0"},
        {list, "=OFF=OFF=IN\\ 1=IN\\ 1='A,B:C'='A,B:C'=#3=#3=#4=#4=#4=#5=#5=it\\'s=it\\'s=\\E9t\\E9=\\E9t\\E9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sweepOf(c.par), c.dump) << c.par.getName();

    // Levels show one decimal, and "-oo" on the law's lowest stretch.
    const float decibels[] = {10.0f, 0.0f, -0.04f, -0.05f, -12.3f, -89.9f, -90.0f, -144.0f};
    std::string levels;
    for (float v : decibels)
    {
        // Set by value, as the sweep above left this parameter at its top end.
        tree.level.setValue(v);
        levels += dumpOf(tree.level, false);
    }
    EXPECT_EQ(levels, "=10.0=0.0=0.0=0.0=-12.3=-oo=-oo=-oo");

    // One special character gets a backslash, while "a b,c" with two of them is quoted. Control
    // characters and bytes above 0x7e are written as two hex digits. The empty text gives a bare
    // "=", hence the "==" at the start of the result.
    const std::string texts[] = {"", "plain", "a b", "a b,c", "it's", "x\\y", "\t\x7f", "\xe9t\xe9", "A:B"};
    std::string strings;
    for (const auto& t : texts)
    {
        tree.name.setFromText(t.c_str(), (int) t.size());
        strings += dumpOf(tree.name, false);
    }
    EXPECT_EQ(strings, "==plain=a\\ b='a b,c'=it\\'s=x\\\\y=\\09\\7F=\\E9t\\E9=A\\:B");
    // A text longer than any token is copied under the string lock rather than onto the stack; it reads the same,
    // quoted or, longer than any write buffer, plain.
    const std::string spaced = std::string(150, 'a') + " " + std::string(150, 'b') + " c";
    longText.setFromText(spaced.c_str());
    EXPECT_EQ(dumpOf(longText, false), "='" + spaced + "'");
    // Nothing in it needs escaping, so all 900 characters appear bare after the "=".
    const std::string plain(900, 'p');
    longText.setFromText(plain.c_str());
    EXPECT_EQ(dumpOf(longText, false), "=" + plain);
}
