// Tests of the node tree: ring order, lookup, paths, flags, notification, reset and copy walks, status texts.
#include "ncl/Cnode.h"

#include "ncl/NodeTestSupport.h"
#include "support/PlainWait.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

using namespace ncl;
using namespace zarn::test;

namespace
{
/** root "ae" > ch > 1..3 > (eq_on, gain); plus a hidden child, a "$stat" node and a "~x" parameter. */
struct Tree
{
    QueueOnlyRoot root{"ae"};
    Cnode ch{&root, "ch", "CHANNELS", 0};
    Cnode ch1{&ch, 1, "CH 1", 0};
    Cnode ch2{&ch, 2, "CH 2", 0};
    Cnode ch3{&ch, 3, "CH 3", 0};
    CparBool eqOn{&ch3};
    CparLinFloat gain{&ch3};
    Cnode hidden{&root, "secret", nullptr, flagHidden};
    Cnode stat{&root, "$stat", nullptr, 0};
    CparInt statTime{&stat};
    CparInt unlisted{&root};

    Tree()
    {
        eqOn.defineInt("eq_on", "EQ", 0, 0, 1);
        gain.defineLin("gain", "GAIN", unitDb | 7, -15.0f, 15.0f, 0.5f, "%.1f", 0.0f);
        statTime.defineInt("time", nullptr, 0, 0, 1000);
        unlisted.defineInt("~x", nullptr, 0, 0, 10);
        root.attachTree();
    }
};
} // namespace

TEST(CnodeTest, ChildrenKeepConstructionOrderInARing)
{
    Cnode parent(nullptr, "p", nullptr, 0);
    Cnode a(&parent, "a", nullptr, 0);
    EXPECT_EQ(a.getNextSibling(), &a);
    EXPECT_EQ(a.getPrevSibling(), &a);

    Cnode b(&parent, "b", nullptr, 0);
    Cnode late(nullptr, "c", nullptr, 0);
    parent.addChild(&late);
    parent.addChild(&late); // already linked: nothing
    EXPECT_EQ(parent.getFirstChild(), &a);
    EXPECT_EQ(a.getNextSibling(), &b);
    EXPECT_EQ(b.getNextSibling(), &late);
    EXPECT_EQ(late.getNextSibling(), &a);
    EXPECT_EQ(a.getPrevSibling(), &late);
    EXPECT_EQ(late.getParent(), &parent);
}

TEST(CnodeTest, AChildJoinsWhileOtherThreadsWalkTheRingAndIsSeenWhole)
{
    // A node joins a started tree at run time (a surface light) while the tree's threads walk its parent's children
    // without the tree lock: every child a walker reaches must be whole, and the ring stays closed.
    constexpr int joining = 20000;
    // The joins wait for a fresh walk this often, so the walks fall among them however the threads are scheduled.
    constexpr int joinsPerWalk = 100;
    Cnode parent(nullptr, "p", nullptr, 0);
    Cnode first(&parent, 1, nullptr, 0);
    std::vector<std::unique_ptr<Cnode>> children;
    children.reserve(joining);

    std::atomic<bool> done{false};
    std::atomic<int> walks{0};
    std::atomic<int> faults{0};
    // Odd for the whole of each walk, and one more at its end: a join seeing the same odd mark before and after it
    // landed in the middle of one walk.
    std::atomic<int> walkMark{0};
    std::thread walker(
        [&]
        {
            int seen = 1;
            while (!done.load())
            {
                int count = 0;
                int expected = 1;
                walkMark.fetch_add(1);
                forEachChild(parent,
                             [&](Cnode& child)
                             {
                                 // Indices were given before the join, in the order the children joined.
                                 if (child.getNodeIndex() != expected++ || child.getParent() != &parent)
                                     faults.fetch_add(1);
                                 ++count;
                             });
                walkMark.fetch_add(1);
                if (count < seen || parent.findChildByIndex(count) == nullptr)
                    faults.fetch_add(1);
                seen = count;
                walks.fetch_add(1);
            }
        });
    const auto waitForAWalk = [&]
    {
        const int from = walks.load();
        return waitWithoutMessages([&] { return walks.load() > from; });
    };

    // A walk comes to the end of the ring just as a node joins only now and then. Another reader is there at every
    // join: it spins on the last child's forward link and follows it the moment it shows the new node, whose own link
    // must by then close the ring.
    std::atomic<int> followed{0};
    std::atomic<int> openRings{0};
    std::thread follower(
        [&]
        {
            Cnode* last = &first;
            while (!done.load(std::memory_order_relaxed))
            {
                auto* joined = last->getNextSibling();
                if (joined == &first)
                    continue;
                if (joined->getNextSibling() == nullptr)
                {
                    openRings.fetch_add(1);
                    while (joined->getNextSibling() == nullptr && !done.load(std::memory_order_relaxed))
                    {
                    }
                }
                followed.fetch_add(1);
                last = joined;
            }
        });

    // The joins start only once the walker walks.
    ASSERT_TRUE(waitForAWalk());
    int joinsWithinAWalk = 0;
    for (int k = 2; k <= joining + 1; ++k)
    {
        children.push_back(std::make_unique<Cnode>(nullptr, k, nullptr, 0));
        const int mark = walkMark.load();
        parent.addChild(children.back().get());
        if (mark % 2 == 1 && walkMark.load() == mark)
            ++joinsWithinAWalk;
        if (k % joinsPerWalk == 0)
        {
            EXPECT_TRUE(waitForAWalk()) << "the walker stopped after " << k << " joins";
        }
    }
    EXPECT_TRUE(waitWithoutMessages([&] { return followed.load() == joining; }));
    done.store(true);
    walker.join();
    follower.join();

    EXPECT_EQ(faults.load(), 0);
    EXPECT_EQ(openRings.load(), 0) << "new nodes reached before their own link was set";
    // Some joins landed in the middle of a walk, which is what the walker's checks are for.
    EXPECT_GT(joinsWithinAWalk, 0);
    int count = 0;
    forEachChild(parent, [&](Cnode&) { ++count; });
    EXPECT_EQ(count, joining + 1);
    EXPECT_EQ(first.getPrevSibling(), children.back().get());
}

TEST(CnodeTest, FindChildByKeyOrIndex)
{
    Tree t;
    struct Case
    {
        const char* text;
        int len;
        const Cnode* expected;
    };
    const Case cases[] = {
        {"EQ_ON", -1, &t.eqOn}, {"eq_on", -1, &t.eqOn}, {"eq_onX", 5, &t.eqOn},
        {"eq", -1, nullptr},    {"", -1, nullptr},      {"gain", 0, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.ch3.findChild(c.text, c.len), c.expected) << c.text;

    EXPECT_EQ(t.ch.findChild("3"), &t.ch3);
    EXPECT_EQ(t.ch.findChild("03"), &t.ch3);
    EXPECT_EQ(t.ch.findChild("3a"), nullptr);
    EXPECT_EQ(t.ch.findChild("99999999999999"), nullptr);
    EXPECT_EQ(t.root.findChild("secret"), nullptr);
    EXPECT_EQ(t.ch.findChildByIndex(2), &t.ch2);
    EXPECT_EQ(t.ch.findChildByIndex(0), nullptr);
    EXPECT_EQ(t.root.findChild(nullptr), nullptr);
}

TEST(CnodeTest, ResolvePaths)
{
    Tree t;
    struct Case
    {
        const char* path;
        const Cnode* expected;
    };
    const Case cases[] = {
        {"/", &t.root},          {"/ch.3", &t.ch3},        {"//ch.3", &t.ch3},
        {"/ch..3", &t.ch3},      {"/CH.3.EQ_ON", &t.eqOn}, {"/ch.4", nullptr},
        {"/ch.3.nope", nullptr}, {"/secret", nullptr},     {"/$stat.time", &t.statTime},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.gain.resolvePath(c.path), c.expected) << c.path;

    EXPECT_EQ(t.ch3.resolvePath("eq_on"), &t.eqOn);
    EXPECT_EQ(t.eqOn.resolvePath(".gain"), &t.gain);
    EXPECT_EQ(t.eqOn.resolvePath("..2"), &t.ch2);
    EXPECT_EQ(t.root.resolvePath(".x"), nullptr);
    EXPECT_EQ(t.root.resolvePath(nullptr), nullptr);

    // A rootless tree finds nothing from "/".
    Cnode top(nullptr, "top", nullptr, 0);
    Cnode child(&top, "child", nullptr, 0);
    EXPECT_EQ(child.resolvePath("/child"), nullptr);
    EXPECT_EQ(top.resolvePath("child"), &child);
}

TEST(CnodeTest, PathTextsAndNames)
{
    Tree t;
    EXPECT_EQ(pathOf(t.eqOn, true), "/ch/3/eq_on");
    EXPECT_EQ(pathOf(t.eqOn, false), "/ch.3.eq_on");
    EXPECT_EQ(pathOf(t.root, false), "/");
    EXPECT_EQ(pathOf(t.root, true), "/");
    EXPECT_EQ(pathOf(t.statTime, false), "/$stat.time");

    // A keyed child that also has an index: the numeric form prefers the index, the slash form the key.
    Cpar indexed(&t.ch, 7);
    indexed.defineInt("seven", nullptr, 0, 0, 1);
    t.root.attachTree();
    EXPECT_EQ(pathOf(indexed, false), "/ch.7");
    EXPECT_EQ(pathOf(indexed, true), "/ch/seven");

    Cnode top(nullptr, "top", nullptr, 0);
    Cnode child(&top, "child", nullptr, 0);
    EXPECT_EQ(pathOf(child, true), "/");

    Cstr<32> name, label, label2;
    t.ch3.writeName(name);
    t.ch3.writeLabel(label);
    t.eqOn.writeLabel(label2);
    EXPECT_STREQ(name.getText(), "3");
    EXPECT_STREQ(label.getText(), "CH 3");
    EXPECT_STREQ(label2.getText(), "EQ");
}

TEST(CnodeTest, FlagOperations)
{
    Tree t;
    EXPECT_TRUE(t.ch.isNode());
    EXPECT_FALSE(t.gain.isNode());
    EXPECT_EQ(t.gain.getUnit(), 1);
    EXPECT_EQ(t.gain.getCode(), 7);
    EXPECT_TRUE(t.stat.isInternal());
    EXPECT_FALSE(t.stat.isUnlisted());
    EXPECT_TRUE(t.unlisted.isUnlisted());
    EXPECT_FALSE(t.ch1.isInternal());

    t.gain.setReadOnly(true);
    EXPECT_TRUE(t.gain.isReadOnly());
    t.gain.setReadOnly(false);
    EXPECT_FALSE(t.gain.isReadOnly());
    t.gain.setVisible(false);
    EXPECT_FALSE(t.gain.isVisible());
    EXPECT_EQ(t.ch3.findChild("gain"), nullptr);
    t.gain.setVisible(true);
    EXPECT_EQ(t.ch3.findChild("gain"), &t.gain);
    EXPECT_EQ(t.gain.getCode(), 7);
}

TEST(CnodeTest, RecordMarksSkipHiddenAndInternalAndMoveTheRootCounts)
{
    Tree t;
    CparInt hiddenPar(&t.ch3);
    hiddenPar.defineInt("h", nullptr, flagHidden, 0, 1);
    t.root.attachTree();

    t.root.setRecorded(true);
    EXPECT_TRUE(t.gain.getFlags() & flagRecorded);
    EXPECT_TRUE(t.eqOn.getFlags() & flagRecorded);
    EXPECT_FALSE(hiddenPar.getFlags() & flagRecorded);
    EXPECT_FALSE(t.statTime.getFlags() & flagRecorded);
    EXPECT_FALSE(t.unlisted.getFlags() & flagRecorded);
    EXPECT_EQ(t.root.getRecordCount(false), 2);

    // Set directly, a parameter under a "$" node counts (only its own key matters); a "~" key never does.
    t.statTime.setRecorded(true);
    EXPECT_EQ(t.root.getRecordCount(false), 3);
    t.unlisted.setRecorded(true);
    EXPECT_EQ(t.root.getRecordCount(false), 3);

    t.root.setRecorded(false);
    EXPECT_FALSE(t.gain.getFlags() & flagRecorded);
    EXPECT_FALSE(t.unlisted.getFlags() & flagRecorded);
    EXPECT_EQ(t.root.getRecordCount(false), 0);

    // Focus marks every parameter, hidden ones too; a change in focus marks it recorded.
    t.root.setRecordFocus(true);
    EXPECT_TRUE(hiddenPar.getFlags() & flagRecordFocus);
    t.gain.setValue(3.0f);
    EXPECT_TRUE(t.gain.getFlags() & flagRecorded);
    t.root.clearRecord(true);
    EXPECT_FALSE(t.gain.getFlags() & flagRecordFocus);
    EXPECT_EQ(t.root.getRecordCount(true), 0);
}

TEST(CnodeTest, NotifyRunsHooksAndQueuesOnlyInARootedTree)
{
    // Rootless: the parent's child-changed hook runs with the parameter's code, nothing is queued.
    HookNode top(nullptr, "top");
    CparInt par(&top);
    par.defineInt("p", nullptr, 5, 0, 10);
    par.setIndex(3);
    ASSERT_EQ(top.changes, std::vector<uint16_t>{5});
    EXPECT_EQ(par.getPendingChangeMask(), 0u);

    // Rooted: the same, and the parent waits for its child-updated hook with the code.
    QueueOnlyRoot root("r");
    HookNode strip(&root, "strip");
    CparInt level(&strip);
    level.defineInt("lvl", nullptr, 9, 0, 10);
    root.attachTree();
    level.setIndex(4);
    EXPECT_EQ(strip.changes, std::vector<uint16_t>{9});
    EXPECT_EQ(level.getPendingChangeMask(), 0xffffffffu);

    // Hidden: nothing at all.
    strip.changes.clear();
    level.setVisible(false);
    level.setIndex(6);
    EXPECT_EQ(level.getIndex(), 6);
    EXPECT_TRUE(strip.changes.empty());
}

TEST(CnodeTest, ListenersHearChangesOnTheMessageThreadAtEveryAncestor)
{
    Tree t;
    ChangeCounter onPar(t.gain), onStrip(t.ch3), onRoot(t.root), onOther(t.ch1);

    // A write from another thread still reaches the listeners on the message thread.
    std::thread writer([&t] { t.gain.setValue(6.0f); });
    writer.join();
    ASSERT_TRUE(pumpMessagesUntil([&] { return onPar.count > 0 && onStrip.count > 0 && onRoot.count > 0; }));
    // The writer posted every notice before it ended.
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    EXPECT_EQ(onOther.count, 0);
    EXPECT_EQ(onPar.offMessageThread + onStrip.offMessageThread + onRoot.offMessageThread, 0);
}

TEST(CnodeTest, ResetWalksVisibleListedChildrenThenRunsOnReset)
{
    HookNode top(nullptr, "top");
    CparLinFloat a(&top);
    a.defineLin("a", nullptr, 0, 0.0f, 10.0f, 1.0f, "%.0f", 4.0f);
    CparLinFloat hiddenPar(&top);
    hiddenPar.defineLin("h", nullptr, flagHidden, 0.0f, 10.0f, 1.0f, "%.0f", 4.0f);
    CparLinFloat internal(&top);
    internal.defineLin("$i", nullptr, 0, 0.0f, 10.0f, 1.0f, "%.0f", 4.0f);
    a.setValue(9.0f);
    hiddenPar.setValue(9.0f);
    internal.setValue(9.0f);

    top.resetToDefaults();
    EXPECT_FLOAT_EQ(a.getValue(), 4.0f);
    EXPECT_FLOAT_EQ(hiddenPar.getValue(), 9.0f);
    EXPECT_FLOAT_EQ(internal.getValue(), 9.0f);
    EXPECT_EQ(top.resets, 1);
}

TEST(CnodeTest, CopyValuesMatchesByIndexAndKey)
{
    Tree from;
    Tree to;
    from.gain.setValue(-6.0f);
    from.eqOn.setInt(1);
    Cnode extra(&from.ch3, "extra", nullptr, 0);

    EXPECT_EQ(to.root.copyValues(from.root, ncl::noForce), statusNodeNotFound);
    EXPECT_FLOAT_EQ(to.gain.getValue(), -6.0f);
    EXPECT_EQ(to.eqOn.getIndex(), 1);

    EXPECT_EQ(to.ch3.copyValues(from.gain, ncl::noForce), statusNodeIsNotPar);
    EXPECT_EQ(to.gain.copyValues(from.ch3, ncl::noForce), statusNodeIsPar);

    // Read-only destinations take the value only with force.
    to.gain.setReadOnly(true);
    from.gain.setValue(3.0f);
    EXPECT_EQ(to.gain.copyValues(from.gain, ncl::noForce), statusOk);
    EXPECT_FLOAT_EQ(to.gain.getValue(), -6.0f);
    EXPECT_EQ(to.gain.copyValues(from.gain, ncl::force), statusOk);
    EXPECT_FLOAT_EQ(to.gain.getValue(), 3.0f);

    // A string destination takes the source's text.
    CparStr name(&to.root);
    name.defineString("name", nullptr, 0, 8);
    CparEnum mode(nullptr);
    const char* const modes[] = {"LOW", "MID", "HIGH"};
    mode.defineEnum("mode", nullptr, 0, 3, modes, false);
    mode.setIndex(2);
    EXPECT_EQ(name.copyValues(mode, ncl::noForce), statusOk);
    EXPECT_STREQ(name.getText(false), "HIGH");
}

TEST(CnodeTest, StatusTexts)
{
    EXPECT_STREQ(statusText(statusOk), "OK");
    EXPECT_STREQ(statusText(errorWord(3, statusStackEmpty)), "STACK EMPTY");
    EXPECT_EQ(errorWord(3, statusStackEmpty), 0x305);
    EXPECT_STREQ(statusText(statusReadOnly), "READ ONLY");
    EXPECT_STREQ(statusText(11), "UNKNOWN");
}
