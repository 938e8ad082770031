// Tests of the listener binding: registration, rebinding, refresh and delivery on the message thread.
#include "ncl/Clistener.h"

#include "ncl/Cpar.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace
{
using namespace ncl;

// One delivery as the handler saw it. The comparison lets a test check the whole list at once, so
// a missing, extra or wrong call fails it.
struct Call
{
    int tag;
    Cnode* node;
    bool onMessageThread;
    bool operator==(const Call& o) const
    {
        return tag == o.tag && node == o.node && onMessageThread == o.onMessageThread;
    }
};

class RecordingHandler : public ClistenCallbackHandler
{
public:
    void listenCallback(int tag, Cnode* node) override
    {
        // The thread is looked up during the call, as it could not be found out later. The list
        // has no lock and relies on calls arriving on the thread that pumps and reads it.
        calls.push_back({tag, node, juce::MessageManager::getInstance()->isThisTheMessageThread()});
    }

    std::vector<Call> calls;
};

struct Channel
{
    Channel(Cnode* parent, int index) : node(parent, index, nullptr, 0), gain(&node)
    {
        gain.defineLin("gain", nullptr, 0, -10.0f, 10.0f, 0.5f, "%.1f");
        // Starts at 0, inside the range of -10 to 10, so the values the tests write later are real
        // changes.
        gain.setValue(0.0f);
    }

    // Must stay declared before gain: members are built in this order and destroyed in reverse, so
    // the parent exists for the whole life of its parameter.
    Cnode node;
    Cpar gain;
};

/** Delivers the change notices posted so far, however slow the machine, so a test starts from a quiet queue. */
void settle()
{
    // A failed ASSERT leaves only this function. The test is marked as failed, but the caller
    // carries on after settle().
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
}
} // namespace

TEST(ClistenerTest, UnboundListenerHearsNothing)
{
    RecordingHandler handler;
    Cnode top(nullptr, "top", nullptr, 0);
    Channel ch(&top, 1);
    settle();
    {
        // The inner scope ends the listener before the handler's list is checked, so its
        // destruction with no node bound is covered too.
        Clistener listener(&handler, nullptr, 7);
        EXPECT_EQ(listener.getNode(), nullptr);
        ch.gain.setValue(1.0f);
        settle();
    }
    EXPECT_TRUE(handler.calls.empty());
}

TEST(ClistenerTest, ChangesFromAnyThreadArriveOnTheMessageThread)
{
    RecordingHandler handler;
    Cnode top(nullptr, "top", nullptr, 0);
    Channel ch(&top, 1);
    settle();

    Clistener onPar(&handler, &ch.gain, 1);
    Clistener onChannel(&handler, &ch.node, 2);
    std::thread writer([&] { ch.gain.setValue(3.0f); });
    // The write is complete before any message is pumped, so the calls checked below come out of
    // the queue and not from the writer thread.
    writer.join();

    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return handler.calls.size() >= 2; }));
    // The wait ends at two calls; this drains what is left, so a duplicate would appear as a third
    // entry and fail the comparison.
    settle();
    // The test does not fix an order between listeners of different nodes, so the calls are sorted
    // by tag before they are compared.
    std::sort(handler.calls.begin(), handler.calls.end(), [](const Call& a, const Call& b) { return a.tag < b.tag; });
    EXPECT_EQ(handler.calls, (std::vector<Call>{{1, &ch.gain, true}, {2, &ch.node, true}}));
}

TEST(ClistenerTest, RebindingToTheSameNodeDoesNothing)
{
    RecordingHandler handler;
    Cnode top(nullptr, "top", nullptr, 0);
    Channel ch(&top, 1);
    settle();

    Clistener listener(&handler, &ch.gain, 3);
    listener.setNode(&ch.gain);
    // Asking for a refresh makes no difference here: with the node unchanged there is no call
    // either.
    listener.setNodeAndRefresh(&ch.gain);
    settle();
    EXPECT_TRUE(handler.calls.empty());

    // Still registered exactly once: one change gives one call.
    ch.gain.setValue(2.0f);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return !handler.calls.empty(); }));
    settle();
    EXPECT_EQ(handler.calls.size(), 1u);
}

TEST(ClistenerTest, RefreshOnANewNodeCallsEveryListenerOfItOnce)
{
    RecordingHandler handler;
    RecordingHandler other;
    Cnode top(nullptr, "top", nullptr, 0);
    Channel ch1(&top, 1);
    Channel ch2(&top, 2);
    settle();

    Clistener listener(&handler, &ch1.node, 4);
    Clistener bystander(&other, &ch2.node, 9);
    // The refresh is a notice on the new node and not a private call to this listener, so the
    // bystander already bound there hears it as well.
    listener.setNodeAndRefresh(&ch2.node);

    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return !handler.calls.empty() && !other.calls.empty(); }));
    settle();
    EXPECT_EQ(handler.calls, (std::vector<Call>{{4, &ch2.node, true}}));
    EXPECT_EQ(other.calls, (std::vector<Call>{{9, &ch2.node, true}}));

    // The old node is no longer heard.
    handler.calls.clear();
    ch1.gain.setValue(5.0f);
    settle();
    EXPECT_TRUE(handler.calls.empty());
}

TEST(ClistenerTest, UnbindingAndDetachStopDelivery)
{
    RecordingHandler handler;
    Cnode top(nullptr, "top", nullptr, 0);
    Channel ch(&top, 1);
    settle();

    Clistener listener(&handler, &ch.gain, 5);
    // Detaching stops delivery but keeps the binding: attach() below takes no node and still
    // resumes on gain. setNode(nullptr) drops the node itself.
    listener.detach();
    ch.gain.setValue(1.0f);
    settle();
    EXPECT_TRUE(handler.calls.empty());

    listener.attach();
    ch.gain.setValue(2.0f);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return !handler.calls.empty(); }));

    handler.calls.clear();
    listener.setNode(nullptr);
    EXPECT_EQ(listener.getNode(), nullptr);
    ch.gain.setValue(3.0f);
    settle();
    EXPECT_TRUE(handler.calls.empty());
}

TEST(ClistenerTest, ListenersOfANodeAreCalledInTheOrderTheyWereBoundWhateverTheyChangeMeanwhile)
{
    Cnode top(nullptr, "top", nullptr, 0);
    Channel ch(&top, 1);
    Channel elsewhere(&top, 2);
    settle();

    // Tag 1 unbinds tag 3 and rebinds itself: it runs once per notice, 3 is skipped from then on, and 2 still runs.
    std::vector<int> order;
    std::unique_ptr<Clistener> listeners[4];
    struct Handler : ClistenCallbackHandler
    {
        std::function<void(int)> onCall;
        // Forwards to a replaceable function, so the reaction can be set once the listeners it
        // changes are in scope.
        void listenCallback(int tag, Cnode*) override { onCall(tag); }
    } handler;
    handler.onCall = [&](int tag)
    {
        order.push_back(tag);
        if (tag == 1)
        {
            listeners[3]->setNode(nullptr);
            // The detour is needed because setNode() with the node already bound does nothing.
            // Leaving and coming back registers tag 1 anew, behind the others.
            listeners[1]->setNode(&elsewhere.node);
            listeners[1]->setNode(&ch.node);
        }
    };
    // The binding order is the expected call order, so the listeners must be created in ascending
    // tag order.
    for (int tag = 0; tag < 4; ++tag)
        listeners[tag] = std::make_unique<Clistener>(&handler, &ch.node, tag);

    ch.gain.setValue(1.0f);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return order.size() >= 3; }));
    settle();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));

    order.clear();
    ch.gain.setValue(2.0f);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return order.size() >= 3; }));
    settle();
    // Tag 1 was bound again during the first notice and now comes after tag 2. Tag 3 stays
    // unbound.
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));
}

TEST(ClistenerTest, ANodeDestroyedBeforeItsListenersLeavesThemBoundToNothing)
{
    RecordingHandler handler;
    auto top = std::make_unique<Cnode>(nullptr, "top", nullptr, 0);
    auto ch = std::make_unique<Channel>(top.get(), 1);
    Clistener onGain(&handler, &ch->gain, 1);
    Clistener onChannel(&handler, &ch->node, 2);
    Clistener onTop(&handler, top.get(), 3);
    settle();
    // The listeners were bound before the queue was drained, so notices from building the channel
    // may have been recorded. They are dropped to leave only what destruction causes.
    handler.calls.clear();

    // Destroys the parameter and then its node while listeners are still bound to both; each must
    // lose its pointer.
    ch.reset();
    EXPECT_EQ(onGain.getNode(), nullptr);
    EXPECT_EQ(onChannel.getNode(), nullptr);
    // A listener of a node that lives on keeps it.
    EXPECT_EQ(onTop.getNode(), top.get());
    EXPECT_EQ(top->getBoundListenerCount(), 1);

    // Moving a forgotten binding to a live node binds it as any other, and detach or rebinding never reach back.
    onGain.detach();
    onGain.setNode(top.get());
    EXPECT_EQ(top->getBoundListenerCount(), 2);
    top.reset();
    EXPECT_EQ(onGain.getNode(), nullptr);
    EXPECT_EQ(onTop.getNode(), nullptr);
    // Attaching again must not bring back the destroyed node: the binding was cleared, not just
    // paused.
    onTop.attach();
    EXPECT_EQ(onTop.getNode(), nullptr);
    settle();
    EXPECT_TRUE(handler.calls.empty());
}
