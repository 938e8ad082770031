// The tagged bindings of a section: immediate show, rebinding drops the old node, notices by announcement, ticks
// heard only while showing, clean exit.
#include "gui_modules/BindingSet.h"

#include "ListenerCount.h"
#include "ncl/Cpar.h"
#include "support/AppWindows.h"
#include "support/TestEnvironment.h"
#include "support/TickCounter.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <thread>

namespace
{
using gui_modules::BindingSet;
using zarn::test::countListeners;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

/** Three on/off parameters under one channel node, as a section sees a strip. */
struct Strip
{
    // Notices that defining the parameters may post are delivered here, before a binding exists,
    // so they cannot add to the calls a test counts.
    Strip()
    {
        mute.defineInt("mute", "MUTE", 0, 0, 1);
        solo.defineInt("solo", "SOLO", 0, 0, 1);
        name.defineInt("name", "NAME", 0, 0, 1);
        pumpPostedMessages();
    }

    ncl::Cnode channel{nullptr, "ch", nullptr, 0};
    ncl::Cpar mute{&channel};
    ncl::Cpar solo{&channel};
    ncl::Cpar name{&channel};
};

// The keys under which a set files its bindings. They differ, so one set can hold both side by
// side.
constexpr int muteTag = 0;
constexpr int namesTag = 1;
} // namespace

TEST(BindingSetTest, BindShowsAtOnceAndRebindingDropsTheOldNodeFirst)
{
    // The nodes are declared before the set in these tests, so the set is destroyed first and
    // takes its listeners off nodes that still exist.
    Strip strip;
    BindingSet set;
    int calls = 0;

    set.bind(muteTag, &strip.mute, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(set.parameterOf(muteTag), &strip.mute);
    EXPECT_EQ(countListeners(strip.mute), 1);

    // This callback adds 10 where the first added 1, so the sum tells which of them ran: 1 + 10 =
    // 11 now, and 21 once the new node has changed.
    set.bind(muteTag, &strip.solo, [&] { calls += 10; });
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(countListeners(strip.mute), 0);
    EXPECT_EQ(countListeners(strip.solo), 1);

    strip.mute.setIndex(1, ncl::noForce, ncl::editorSource);
    // Without pumping, a notice still waiting in the queue would pass for one that was never sent.
    pumpPostedMessages();
    EXPECT_EQ(calls, 11) << "the node bound before hears nothing";

    strip.solo.setIndex(1, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(pumpMessagesUntil([&] { return calls == 21; }));
}

TEST(BindingSetTest, SeveralNodesUnderOneTagShareOneCallbackAndUnbindTogether)
{
    Strip strip;
    BindingSet set;
    int calls = 0;

    set.bind(namesTag, {&strip.mute, nullptr, &strip.name}, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "one refresh for the whole tag; a missing node is skipped";

    // The last node of the list is the one changed, which shows that the null entry before it did
    // not end the binding early.
    strip.name.setIndex(1, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(pumpMessagesUntil([&] { return calls == 2; }));

    set.unbind(namesTag);
    EXPECT_EQ(countListeners(strip.mute), 0);
    EXPECT_EQ(countListeners(strip.name), 0);
    EXPECT_EQ(set.nodeOf(namesTag), nullptr);
    set.refresh(namesTag);
    EXPECT_EQ(calls, 2) << "an unbound tag has nothing to refresh";
}

TEST(BindingSetTest, ABindingMadeQuietlyRunsOnlyOnTheNextChange)
{
    Strip strip;
    BindingSet set;
    int calls = 0;

    set.bindQuietly(muteTag, &strip.mute, [&] { ++calls; });
    // Pumped before the count is read, so a first run that was merely posted for later would be
    // caught as well.
    pumpPostedMessages();
    EXPECT_EQ(calls, 0);
    strip.mute.setIndex(1, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(pumpMessagesUntil([&] { return calls == 1; }));
}

TEST(BindingSetTest, BindingByNoticeRunsLaterAndIsHeardByTheNodesOtherListeners)
{
    Strip strip;
    BindingSet set;
    BindingSet other;
    int calls = 0;
    int otherCalls = 0;
    // This binding runs its callback at once, so otherCalls is already 1 before the notice.
    other.bind(muteTag, &strip.mute, [&] { ++otherCalls; });

    set.bindByNotice(muteTag, &strip.mute, [&] { ++calls; });
    // Still 0 when the call returns. The notice then goes through the node, which brings calls to
    // 1 and otherCalls from 1 to 2.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(pumpMessagesUntil([&] { return calls == 1 && otherCalls == 2; }));
}

TEST(BindingSetTest, ACallbackMayRebindItsOwnTag)
{
    Strip strip;
    BindingSet set;
    std::vector<ncl::Cnode*> seen;
    // A named std::function, because the callback has to pass itself on when it binds its tag
    // again.
    std::function<void()> follow = [&]
    {
        seen.push_back(set.nodeOf(muteTag));
        // The first call is the one bind makes itself and must not rebind yet, hence the size
        // check. The notice makes the second call, which binds solo, and that bind runs follow
        // again inside it. The nodes seen are mute, mute, solo; on solo the condition is false, so
        // the nesting ends.
        if (set.nodeOf(muteTag) == &strip.mute && seen.size() > 1)
            set.bind(muteTag, &strip.solo, follow);
    };
    set.bind(muteTag, &strip.mute, follow);

    strip.mute.setIndex(1, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(pumpMessagesUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen.back(), &strip.solo);
    EXPECT_EQ(countListeners(strip.mute), 0);
    EXPECT_EQ(countListeners(strip.solo), 1);
}

TEST(BindingSetTest, NoticesFromAnotherThreadArriveOnTheMessageThreadAndNoneAfterTheSetIsGone)
{
    Strip strip;
    // Held by pointer so that the test can destroy the set while the node lives on.
    auto set = std::make_unique<BindingSet>();
    int calls = 0;
    bool onMessageThread = true;
    set->bind(muteTag, &strip.mute,
              [&]
              {
                  // A plain int is enough, since the callback is expected on the thread that also
                  // reads the count.
                  ++calls;
                  // Joined with the earlier result, so a single call on a wrong thread leaves the
                  // flag false for good.
                  onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
              });

    std::thread writer([&] { strip.mute.setIndex(1, ncl::noForce, ncl::editorSource); });
    // The write is finished before any message is pumped, so the second call can only come from a
    // notice that waited in the queue.
    writer.join();
    ASSERT_TRUE(pumpMessagesUntil([&] { return calls == 2; }));
    EXPECT_TRUE(onMessageThread);

    set.reset();
    EXPECT_EQ(countListeners(strip.mute), 0);
    // A real change, from 1 back to 0, so the node has something to announce when the set is gone.
    strip.mute.setIndex(0, ncl::noForce, ncl::editorSource);
    pumpPostedMessages();
    EXPECT_EQ(calls, 2);
}

TEST(BindingSetTest, ATickBoundWhileShowingSleepsOutOfSightAndIsCurrentAgainTheMomentItShows)
{
    ncl::Cpar tick{nullptr};
    tick.defineInt("tick", "TICK", 0, 0, 1);
    // Delivers the tick within the call, which is why the counts below are read without pumping.
    auto fire = [&] { zarn::test::tickNow(tick); };
    juce::Component window;
    juce::Component page;
    juce::Component widget;
    window.setBounds(0, 0, 200, 200);
    // A component counts as showing only when its topmost parent has a window on the desktop, so
    // being visible alone would not do.
    window.addToDesktop(0);
    window.setVisible(true);
    page.setBounds(0, 0, 200, 200);
    widget.setBounds(0, 0, 20, 20);
    window.addAndMakeVisible(page);
    page.addAndMakeVisible(widget);

    BindingSet set;
    int ticks = 0;
    int shows = 0;
    int plainTicks = 0;
    // The first binding has a refresh of its own for when the widget shows again; the second,
    // under namesTag, has none. Both listen to the same tick, so the two behaviours are compared
    // side by side.
    set.bindWhileShowing(
        muteTag, widget, &tick, [&] { ++ticks; }, [&] { ++shows; });
    set.bindWhileShowing(namesTag, widget, &tick, [&] { ++plainTicks; });
    pumpPostedMessages();
    EXPECT_EQ(ticks + shows + plainTicks, 0) << "binding runs nothing";
    fire();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(plainTicks, 1);

    // Each way out of sight: its page hidden, the widget itself hidden, its page taken out of the window, and the
    // page hidden while the widget's own visibility changes, which wakes the watch but leaves the widget unseen.
    struct Way
    {
        std::function<void()> hide;
        std::function<void()> show;
    };
    const std::vector<Way> ways{
        {[&] { page.setVisible(false); }, [&] { page.setVisible(true); }},
        {[&] { widget.setVisible(false); }, [&] { widget.setVisible(true); }},
        {[&] { window.removeChildComponent(&page); }, [&] { window.addAndMakeVisible(page); }},
        {[&]
         {
             page.setVisible(false);
             // A tick out of sight comes first, so the binding has had its chance to sleep when
             // the widget's own visibility changes.
             fire();
             widget.setVisible(false);
             widget.setVisible(true);
         },
         [&] { page.setVisible(true); }},
    };
    // The ways run one after another on the same components, so each show must fully undo its
    // hide. The counters keep growing, which is why every round compares with the values at its
    // start.
    for (size_t way = 0; way < ways.size(); ++way)
    {
        const int ticksBefore = ticks;
        const int plainBefore = plainTicks;
        const int showsBefore = shows;
        ways[way].hide();
        fire();
        fire();
        EXPECT_EQ(ticks, ticksBefore) << way;
        EXPECT_EQ(plainTicks, plainBefore) << way;
        EXPECT_EQ(shows, showsBefore) << way;
        // Both tags have let go of the node, so a tick out of sight costs no call at all.
        EXPECT_EQ(countListeners(tick), 0) << way;
        EXPECT_EQ(set.nodeOf(muteTag), &tick) << way << ": a sleeping tick is still the tag's";

        // The way back runs the refresh before the next tick (and before any paint): no message is pumped.
        ways[way].show();
        EXPECT_EQ(shows, showsBefore + 1) << way;
        EXPECT_EQ(plainTicks, plainBefore + 1) << way << ": without a refresh of its own the tick's call runs";
        EXPECT_EQ(ticks, ticksBefore) << way;
        // One listener for each of the two tags, with none doubled by the repeated hiding and
        // showing.
        EXPECT_EQ(countListeners(tick), 2) << way;
        fire();
        EXPECT_EQ(ticks, ticksBefore + 1) << way;
    }

    // Nothing tells a component when its window is restored, so in a minimised window the tick keeps coming.
    const zarn::test::XDisplay display;
    ASSERT_TRUE(display.setMinimised(window, true));
    const int minimisedBefore = ticks;
    fire();
    EXPECT_EQ(ticks, minimisedBefore + 1);
    EXPECT_EQ(countListeners(tick), 2);
    // The window must be restored first, as the last part needs a widget that can show again.
    ASSERT_TRUE(display.setMinimised(window, false));

    // A tag unbound while it sleeps stays unbound when the widget shows again.
    page.setVisible(false);
    fire();
    set.unbind(muteTag);
    const int showsBefore = shows;
    page.setVisible(true);
    EXPECT_EQ(shows, showsBefore);
    // Only the binding under namesTag came back.
    EXPECT_EQ(countListeners(tick), 1);
    EXPECT_EQ(set.nodeOf(muteTag), nullptr);
    // Drops that last binding while its widget and window still stand.
    set.unbindAll();
    window.removeFromDesktop();
}
