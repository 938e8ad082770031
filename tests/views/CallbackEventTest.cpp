// Callback events: delivered later and in order, with their sender; an event whose sending component went before
// delivery is passed over, one sent by a parameter or by no one is not; no receiver, no event.
#include "views/CallbackEvent.h"

#include "ncl/Cpar.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using zarn::test::pumpMessages;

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
    pumpMessages(20);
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
    pumpMessages(20);
    EXPECT_EQ(owner.delivered, 1);
    EXPECT_TRUE(owner.heard.empty());

    // A receiver gone before delivery receives nothing.
    auto gone = std::make_unique<Owner>();
    postCallbackEvent(gone.get(), CallbackEvent::nameEditorDone, 0, nullptr);
    gone.reset();
    pumpMessages(20);
}
