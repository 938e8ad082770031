// Callback events: delivered later and in order, with their sender; an event whose sending component went before
// delivery is passed over, one sent by a parameter or by no one is not; no receiver, no event.
#include "views/CallbackEvent.h"

#include "ncl/Cpar.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

namespace
{
struct Heard
{
    int code;
    int value;
    juce::Component* component;
    ncl::Cpar* parameter;
};

/** An owner that keeps what it acts on. */
class Owner : public juce::MessageListener
{
public:
    void handleMessage(const juce::Message& message) override
    {
        ++delivered;
        if (const auto* event = CallbackEvent::from(message))
            heard.push_back({event->code, event->value, event->sender.getComponent(), event->sender.getParameter()});
    }

    int delivered = 0;
    std::vector<Heard> heard;
};
} // namespace

TEST(CallbackEventTest, EventsArriveLaterInOrderWithTheirSender)
{
    Owner owner;
    juce::Component tile;
    ncl::CparInt page{nullptr};
    postCallbackEvent(&owner, CallbackEvent::sourceTileClicked, 7, &tile);
    postCallbackEvent(&owner, CallbackEvent::sourceSelectorDone, 3, &page);
    postCallbackEvent(&owner, CallbackEvent::libraryRefresh, 1, nullptr);
    EXPECT_TRUE(owner.heard.empty()) << "handled after the poster returns";
    ASSERT_TRUE(pumpPostedMessages());
    ASSERT_EQ(owner.heard.size(), 3u);
    EXPECT_EQ(owner.heard[0].code, 5);
    EXPECT_EQ(owner.heard[0].value, 7);
    EXPECT_EQ(owner.heard[0].component, &tile);
    EXPECT_EQ(owner.heard[1].code, 6);
    EXPECT_EQ(owner.heard[1].parameter, &page);
    EXPECT_EQ(owner.heard[2].code, 11);
    EXPECT_EQ(owner.heard[2].component, nullptr);
}

TEST(CallbackEventTest, AnEventWhoseSenderWentIsPassedOverAndNoReceiverMeansNoEvent)
{
    Owner owner;
    auto frame = std::make_unique<juce::Component>();
    postCallbackEvent(&owner, CallbackEvent::fxSlotClicked, 2, frame.get());
    frame.reset();
    postCallbackEvent(nullptr, CallbackEvent::fxSlotClicked, 1, nullptr);
    ASSERT_TRUE(pumpPostedMessages());
    EXPECT_EQ(owner.delivered, 1);
    EXPECT_TRUE(owner.heard.empty());

    // A receiver gone before delivery receives nothing.
    auto gone = std::make_unique<Owner>();
    postCallbackEvent(gone.get(), CallbackEvent::nameEditorDone, 0, nullptr);
    gone.reset();
    EXPECT_TRUE(pumpPostedMessages());
}

TEST(CallbackEventTest, ARelayForwardsTheEventWithItsSender)
{
    // The relay passes code-16 events on to its owner, as the FX slot chooser does for the frames.
    struct Relay : juce::MessageListener
    {
        void handleMessage(const juce::Message& message) override
        {
            if (const auto* event = CallbackEvent::from(message))
                forwardCallbackEvent(owner, *event);
            goesAfterForwarding.reset();
        }
        juce::MessageListener* owner = nullptr;
        std::unique_ptr<juce::Component> goesAfterForwarding;
    };
    Owner owner;
    Relay relay;
    relay.owner = &owner;
    juce::Component frame;
    postCallbackEvent(&relay, CallbackEvent::fxSlotClicked, 3, &frame);
    postCallbackEvent(&relay, CallbackEvent::fxSlotClicked, 1, &frame);
    // Forwarding posts the event anew: the owner hears it a turn of the queue after the relay.
    ASSERT_TRUE(pumpMessagesUntil([&] { return owner.delivered == 2; }));
    ASSERT_EQ(owner.heard.size(), 2u);
    EXPECT_EQ(owner.heard[0].code, 16);
    EXPECT_EQ(owner.heard[0].value, 3);
    EXPECT_EQ(owner.heard[0].component, &frame);
    EXPECT_EQ(owner.heard[1].value, 1) << "handled in the order posted";

    // A frame deleted after the relay passed its event on: the owner passes over it.
    relay.goesAfterForwarding = std::make_unique<juce::Component>();
    postCallbackEvent(&relay, CallbackEvent::fxSlotClicked, 2, relay.goesAfterForwarding.get());
    ASSERT_TRUE(pumpMessagesUntil([&] { return owner.delivered == 3; }));
    EXPECT_EQ(owner.delivered, 3);
    EXPECT_EQ(owner.heard.size(), 2u);
}
