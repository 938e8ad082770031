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
    int resets = 0;
};

/** top { a, b (linear), k { c (int), s (string) }, q (linear, for the bandwidth alias) } */
struct SmallTree
{
    SmallTree()
    {
        a.defineLin("a", nullptr, 0, -10.0f, 10.0f, 0.5f, "%.1f", 2.0f);
        b.defineLin("b", nullptr, 0, -10.0f, 10.0f, 0.5f, "%.1f", 3.0f);
        c.defineInt("c", nullptr, 0, 0, 99);
        s.defineString("s", nullptr, 0, 200);
        q.defineLin("q", nullptr, 0, 0.1f, 10.0f, 0.0f, "%.3f");
    }

    int exec(const char* text) { return top.execText(text); }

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
    Cstr<2048> out;
    node.dumpText(out, newlines);
    return out.getText();
}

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

    EXPECT_EQ(t.exec(" k . c = 42 , . a = 2 "), 0);
    EXPECT_EQ(t.c.getValue(), 42.0f);
    EXPECT_EQ(t.a.getValue(), 2.0f);

    // A key followed by "," stays entered; "/" returns to the base; line ends may stand anywhere.
    EXPECT_EQ(t.exec("k,c=7,/a=\r\n3"), 0);
    EXPECT_EQ(t.c.getValue(), 7.0f);
    EXPECT_EQ(t.a.getValue(), 3.0f);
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

    SmallTree t;
    t.exec("a=1,b=2,zz=3,b=4");
    EXPECT_EQ(t.b.getValue(), 4.0f);

    // Below a key that was not found every item is a no-op until the level is left.
    t.exec("kk.c=3,b=5,.b=6");
    EXPECT_EQ(t.c.getValue(), 0.0f);
    EXPECT_EQ(t.b.getValue(), 6.0f);

    EXPECT_EQ(t.top.execText("a=9", -1, ncl::editorSource, nullptr, true), at(4, statusReadOnly));
    EXPECT_EQ(t.a.getValue(), 1.0f);
}

TEST(TextCommandTest, OverlongKeysAndDeepPathsSkipToTheNextSlash)
{
    SmallTree t;
    const float bBefore = t.b.getValue();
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
    EXPECT_EQ(top.execText("n.n.n.n.n.n.n.n.v=1,v=2,/v=3"), at(16, statusDepthExceeded));
    EXPECT_EQ(v.getValue(), 3.0f);
    EXPECT_EQ(top.execText("n.n.n.n.n.n.,.,"), 0);
}

TEST(TextCommandTest, ValueQuotingAndEscapes)
{
    struct Case
    {
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {"k.s='a b,c'", "a b,c"}, {"k.s=a\\,b", "a,b"},   {"k.s=\\41", "A"},  {"k.s=\\4g", "g"},
        {"k.s=a b", "ab"},        {"k.s=it\\'s", "it's"}, {"k.s=\\\\", "\\"}, {"k.s=\\4\\41", "A"},
        {"k.s= x\\ y", "x y"},    {"k.s=\\7e\\7E", "~~"}, {"k.s=''", ""},
    };
    for (const auto& c : cases)
    {
        SmallTree t;
        t.s.setFromText("old");
        EXPECT_EQ(t.exec(c.text), 0) << c.text;
        EXPECT_EQ(textOf(t.s), c.stored) << c.text;
    }

    SmallTree t;
    const std::string longValue = "k.s=" + std::string(150, 'z');
    EXPECT_EQ(t.exec(longValue.c_str()), 0);
    EXPECT_EQ(textOf(t.s), std::string(128, 'z'));
}

TEST(TextCommandTest, ResetsAndTheBandwidthAlias)
{
    SmallTree t;
    t.exec("a=1,b=1");
    EXPECT_EQ(t.exec("@"), 0);
    EXPECT_EQ(t.a.getValue(), 2.0f);
    EXPECT_EQ(t.b.getValue(), 3.0f);
    EXPECT_EQ(t.k.resets, 1);

    t.c.setValue(5.0f);
    EXPECT_EQ(t.exec("k.@c=6"), 0);
    EXPECT_EQ(t.k.resets, 2);
    EXPECT_EQ(t.c.getValue(), 6.0f);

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
    EXPECT_FALSE(ncl_text(&p, '?', false));
    EXPECT_EQ(p.current, &t.k);
    EXPECT_EQ(p.depth, 1);
    EXPECT_FALSE(ncl_text(&p, '#', false));
    EXPECT_FALSE(ncl_text(&p, '*', false));
    EXPECT_EQ(p.finish(), 0u);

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

    EXPECT_EQ(dumpOf(top, false), "a=1,b=2,s.c=3,.d=4,");
    EXPECT_EQ(dumpOf(top, true), "a=1,b=2,\ns.c=3,.\nd=4,");
    EXPECT_EQ(dumpOf(a, false), "=1");

    // Hidden, "$" and "~" children are left out; a node with nothing to write writes ",".
    Cnode empty(nullptr, "e", nullptr, 0);
    Cpar hidden(&empty), internal(&empty), unlisted(&empty);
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

    const std::string dump = dumpOf(top, false);
    EXPECT_EQ(dump, "a=5,");

    Cnode copy(nullptr, "top", nullptr, 0);
    Cpar a2(&copy), keyless2(&copy);
    a2.defineInt("a", nullptr, 0, 0, 9);
    keyless2.defineInt("", nullptr, 0, 0, 1);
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
        lin.defineLin("lin", nullptr, 0, -100.0f, 100.0f, 0.5f, "%.1f");
        detent.defineLin("pan", nullptr, 0, -100.0f, 100.0f, -2.0f, "%.0f");
        log.defineLog("freq", nullptr, unitHz, 20.0f, 20000.0f, 100, "%.1f");
        level.defineLevel("fader", nullptr, 0);
        num.defineInt("num", nullptr, 0, -5, 50);
        on.defineInt("on", nullptr, 0, 0, 1);
        mode.defineEnum("mode", nullptr, 0, 3, modeNames, false);
        ratio.defineFenum("ratio", nullptr, 0, 4, ratios, "%.1f", nullptr);
        name.defineString("name", nullptr, 0, 64);
        x1.defineInt("x", nullptr, 0, 0, 100);
        x2.defineInt("x", nullptr, 0, 0, 100);
        internal.defineInt("y", nullptr, 0, 0, 100);
        hidden.defineInt("h", nullptr, flagHidden, 0, 100);
    }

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
    from.name.setFromText("it's a, b\\c: d");
    from.internal.setValue(9.0f);
    from.hidden.setValue(9.0f);

    const auto text = from.dump();
    EXPECT_NE(text.find("empty.,."), std::string::npos) << text;
    EXPECT_EQ(text.find("$stat"), std::string::npos) << text;

    KindTree to;
    EXPECT_EQ(to.top.execText(text.c_str()), 0) << text;
    EXPECT_EQ(to.dump(), text);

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
    EXPECT_EQ(consoleLine(root, "?"), Result(false, "NCL root 'ae'.\n"));
    EXPECT_EQ(consoleLine(root, "help"), Result(false, ""));
    EXPECT_EQ(consoleLine(root, ":"), Result(true, "/\n"));

    // The current node stays from line to line.
    EXPECT_EQ(consoleLine(root, ":ch.1"), Result(true, ""));
    EXPECT_EQ(consoleLine(root, ":"), Result(true, "/ch.1\n"));
    EXPECT_EQ(consoleLine(root, ":gain=42"), Result(true, ""));
    EXPECT_EQ(gain.getValue(), 42.0f);
    EXPECT_EQ(consoleLine(root, ":*"), Result(true, "gain=42,\n"));
    EXPECT_EQ(consoleLine(root, ":=/ch.2"), Result(true, ""));
    EXPECT_EQ(gain.getValue(), 0.0f);
    EXPECT_EQ(consoleLine(root, ":=/nowhere"), Result(true, "Path not found\n"));
    EXPECT_EQ(consoleLine(root, ":nope=1"), Result(true, "NCL error NODE NOT FOUND\n"));
    EXPECT_EQ(consoleLine(root, ":/ch.1?").second.substr(0, 17), "  gain           ");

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
    root.stop();

    Cparser p(&root, 3, false, false);
    for (char c : std::string("a=5,"))
        ncl_text(&p, c, true);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(a.getValue(), 0.0f);
    EXPECT_EQ(a.getPendingChangeMask(), 1u << 2);
    EXPECT_EQ(p.depth, 0);
}

TEST(TextCommandTest, FinishInBinaryModeReportsAnOpenToken)
{
    Cnode top(nullptr, "top", nullptr, 0);
    Cparser p(&top, 0, true, false);
    p.position = 3u << 8;
    p.state = 4;
    EXPECT_EQ(p.finish(), (uint32_t) at(3, statusIncompleteData));
    EXPECT_EQ(p.status, 0u);

    p.reset();
    EXPECT_EQ(p.state, 0);
    EXPECT_EQ(p.finish(), 0u);
}
