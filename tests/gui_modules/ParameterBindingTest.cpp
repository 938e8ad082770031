// The binding contract every bound widget relies on: immediate show, silent unbind, one listener, message thread.
#include "gui_modules/ParameterBinding.h"

#include "ListenerCount.h"
#include "gui_modules/OnOffSwitch.h"
#include "ncl/Cpar.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{
using gui_modules::ParameterBinding;
using zarn::test::countListeners;

/** A widget stand-in: records every call of its listen callback and where it ran. */
struct RecordingWidget : ncl::ClistenCallbackHandler
{
    struct Call
    {
        int tag;
        ncl::Cnode* node;
        bool onMessageThread;
    };

    void listenCallback(int tag, ncl::Cnode* node) override
    {
        calls.push_back({tag, node, juce::MessageManager::getInstance()->isThisTheMessageThread()});
    }

    std::vector<Call> calls;
};

/** Two on/off parameters under one channel node, as a strip has them. */
struct TwoParameters
{
    TwoParameters()
    {
        first.defineInt("on", "ON", 0, 0, 1);
        second.defineInt("solo", "SOLO", 0, 0, 1);
        zarn::test::pumpPostedMessages();
    }

    ncl::Cnode channel{nullptr, "ch", nullptr, 0};
    ncl::Cpar first{&channel};
    ncl::Cpar second{&channel};
};
} // namespace

TEST(ParameterBindingTest, BindingShowsAtOnceAndUnbindingKeepsTheLookAndWritesNothing)
{
    TwoParameters pars;
    RecordingWidget widget;
    ParameterBinding binding(widget, ParameterBinding::secondTag);

    binding.bind(&pars.first);
    ASSERT_EQ(widget.calls.size(), 1u);
    EXPECT_EQ(widget.calls[0].tag, ParameterBinding::secondTag);
    EXPECT_EQ(widget.calls[0].node, &pars.first);
    EXPECT_EQ(binding.getParameter(), &pars.first);
    // Showing never writes.
    EXPECT_EQ(pars.first.getIndex(), 0);

    binding.bind(nullptr);
    EXPECT_EQ(widget.calls.size(), 1u);
    EXPECT_FALSE(binding.isBound());

    binding.setIndex(1);
    binding.selectNext();
    EXPECT_FALSE(binding.setFromText("1"));
    zarn::test::pumpPostedMessages();
    EXPECT_EQ(pars.first.getIndex(), 0);
    EXPECT_EQ(widget.calls.size(), 1u);
}

TEST(ParameterBindingTest, RebindingLeavesOneListenerOnTheNewNodeAndNoneOnTheOld)
{
    TwoParameters pars;
    RecordingWidget widget;
    {
        ParameterBinding binding(widget);
        binding.bind(&pars.first);
        EXPECT_EQ(countListeners(pars.first), 1);

        binding.bind(&pars.second);
        EXPECT_EQ(countListeners(pars.first), 0);
        EXPECT_EQ(countListeners(pars.second), 1);

        binding.bind(&pars.second);
        EXPECT_EQ(countListeners(pars.second), 1);

        // Only the new node is heard.
        widget.calls.clear();
        pars.first.setIndex(1);
        pars.second.setIndex(1);
        zarn::test::pumpPostedMessages();
        ASSERT_EQ(widget.calls.size(), 1u);
        EXPECT_EQ(widget.calls[0].node, &pars.second);
    }
    EXPECT_EQ(countListeners(pars.first), 0);
    EXPECT_EQ(countListeners(pars.second), 0);
}

TEST(ParameterBindingTest, AChangeWrittenOnAnotherThreadArrivesOnTheMessageThread)
{
    TwoParameters pars;
    RecordingWidget widget;
    ParameterBinding binding(widget);
    binding.bind(&pars.first);
    widget.calls.clear();

    std::thread writer([&] { pars.first.setIndex(1, ncl::noForce, 3); });
    writer.join();
    EXPECT_TRUE(widget.calls.empty());

    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return !widget.calls.empty(); }));
    EXPECT_TRUE(widget.calls[0].onMessageThread);
    EXPECT_EQ(widget.calls[0].tag, ParameterBinding::mainTag);
}

TEST(ParameterBindingTest, GesturesWriteAsTheEditorWithoutForce)
{
    ncl::Cnode strip(nullptr, "ch", nullptr, 0);
    ncl::Cpar mode(&strip);
    static const char* const modes[] = {"PRE", "POST", "GRP"};
    mode.defineEnum("mode", "MODE", 0, 3, modes, false);
    ncl::Cpar name(&strip);
    name.defineString("name", "NAME", 0, 12);

    RecordingWidget widget;
    ParameterBinding onMode(widget);
    onMode.bind(&mode);

    onMode.selectNext();
    EXPECT_EQ(mode.getIndex(), 1);
    onMode.stepBy(5);
    EXPECT_EQ(mode.getIndex(), 2);
    onMode.selectNext();
    EXPECT_EQ(mode.getIndex(), 0);
    EXPECT_TRUE(onMode.setFromText("grp"));
    EXPECT_EQ(mode.getIndex(), 2);
    EXPECT_FALSE(onMode.setFromText("nonsense"));
    EXPECT_EQ(mode.getIndex(), 2);

    ParameterBinding onName(widget);
    onName.bind(&name);
    onName.setChar(2, '+');
    EXPECT_TRUE(name.isFlagSet(2));

    // Without force the parameter layer refuses every write to a read-only parameter.
    mode.setReadOnly(true);
    onMode.setIndex(0);
    onMode.selectNext();
    EXPECT_TRUE(onMode.setFromText("pre"));
    EXPECT_EQ(mode.getIndex(), 2);
}

TEST(ParameterBindingTest, AWidgetThatOutlivesItsTreeIsLeftUnboundAndNeverReachesIntoIt)
{
    RecordingWidget widget;
    ParameterBinding binding(widget);
    auto pars = std::make_unique<TwoParameters>();
    binding.bind(&pars->first);
    auto key = std::make_unique<gui_modules::OnOffSwitch>(44, 36, &pars->second, 0, juce::Colour(0xfff0cb5c));
    pars->second.setIndex(1);
    zarn::test::pumpPostedMessages();
    ASSERT_TRUE(key->getToggleState());

    // The tree goes first, as at shut-down when a page is kept until the toolkit ends.
    pars.reset();
    EXPECT_FALSE(binding.isBound());
    EXPECT_EQ(binding.getParameter(), nullptr);
    // Gestures on a forgotten node write nothing; the widget keeps its last look and goes without touching the tree.
    binding.setIndex(1);
    EXPECT_FALSE(binding.setFromText("1"));
    EXPECT_TRUE(key->getToggleState());
    key.reset();

    // The binding still works for a node bound afterwards.
    TwoParameters other;
    binding.bind(&other.second);
    EXPECT_EQ(countListeners(other.second), 1);
    EXPECT_EQ(widget.calls.back().node, &other.second);
}
