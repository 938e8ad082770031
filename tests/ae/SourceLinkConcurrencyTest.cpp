// Writes sources on the message thread while the update thread relinks channel inputs: no deadlock, no lost link.
#include "IoTestSupport.h"
#include "support/TestTime.h"

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace zarn::test
{
namespace
{
constexpr int channelsUsed = 8;
constexpr int relinkRounds = 300;

/**
    A node whose update hook moves the first channels' main and alternative links around the local inputs. It starts
    only once the writer has written, and half-way it waits for further writes, so the two threads overlap for
    certain however the scheduler runs them.
*/
class Relinker : public ncl::Cnode
{
public:
    Relinker(CaudioEngine& e, const std::atomic<int>& writesIn)
        : ncl::Cnode(nullptr, "relink", nullptr, 0), engine(e), writes(writesIn)
    {
    }

    void onUpdate(uint16_t) override
    {
        waitForWritesAbove(0);
        for (int round = 0; round < relinkRounds; ++round)
        {
            if (round == relinkRounds / 2)
                waitForWritesAbove(writes.load());
            for (int ch = 0; ch < channelsUsed; ++ch)
            {
                auto& in = *engine.channels[ch]->input;
                in.mainInput->setInt(1 + (round + ch) % channelsUsed);
                in.altInput->setInt(1 + (round + 2 * ch) % channelsUsed);
            }
        }
        done = true;
    }

    std::atomic<bool> done{false};
    std::atomic<bool> overlapped{true};

private:
    void waitForWritesAbove(int count)
    {
        const auto deadline = std::chrono::steady_clock::now() + zarn::test::scaled(std::chrono::seconds(20));
        while (writes.load() <= count)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                overlapped = false;
                return;
            }
            std::this_thread::yield();
        }
    }

    CaudioEngine& engine;
    const std::atomic<int>& writes;
};

using SourceLinkConcurrencyTest = IoTest;

TEST_F(SourceLinkConcurrencyTest, MessageThreadWritesWhileUpdateThreadRelinks)
{
    for (int ch = 1; ch <= channelsUsed; ++ch)
    {
        auto& in = input(ch);
        in.mainGroup->setFromText("LCL");
        in.altGroup->setFromText("LCL");
    }
    engine->waitIdle();

    std::atomic<int> writes{0};
    Relinker relinker(*engine, writes);
    engine->enqueueUpdate(&relinker, 1);

    // Mode changes walk the links and reach the partners; gain and phantom changes walk them for the copies.
    const auto deadline = std::chrono::steady_clock::now() + zarn::test::scaled(std::chrono::seconds(60));
    while (!relinker.done && std::chrono::steady_clock::now() < deadline)
    {
        const int n = writes.load();
        auto& s = source(1 + n % channelsUsed);
        s.mode->setIndex((n / channelsUsed) % 2);
        s.gain->setValue((float) (n % 40));
        s.phantom->setIndex(n % 3 == 0 ? 1 : 0);
        writes.store(n + 1);
    }
    ASSERT_TRUE(relinker.done) << "the update thread did not finish its relinking";
    engine->waitIdle();
    EXPECT_TRUE(relinker.overlapped) << "the writer and the relinking did not run at the same time";

    // Every link is in the list of the source it names, exactly once, and nowhere else.
    std::map<const ae::SourceLink*, const ae::Csource*> listed;
    for (int w = 0; w < ae::globalSourceCount; ++w)
    {
        const ae::SourceLink* previous = nullptr;
        for (auto* link = source(w).links; link != nullptr; link = link->next)
        {
            EXPECT_EQ(link->source.load(), &source(w));
            EXPECT_EQ(link->prev, previous);
            EXPECT_TRUE(listed.emplace(link, &source(w)).second) << "a link listed twice";
            previous = link;
        }
    }
    int attached = 0;
    for (int ch = 1; ch <= ae::Cio::selectingInputCount; ++ch)
    {
        auto& in = ch <= CaudioEngine::channelCount ? input(ch) : input(ch - CaudioEngine::channelCount, true);
        for (const auto* link : {&in.mainLink, &in.altLink})
            if (link->source.load() != nullptr)
            {
                ++attached;
                EXPECT_EQ(listed.count(link), 1u) << "lost link of input " << ch;
            }
        EXPECT_EQ(in.mainLink.source.load(), &source(in.mainId->getIndex()));
        EXPECT_EQ(in.altLink.source.load(), &source(in.altId->getIndex()));
    }
    for (const auto& link : io().fxLinks)
        attached += link.source.load() != nullptr ? 1 : 0;
    EXPECT_EQ((int) listed.size(), attached);

    const int lastRound = relinkRounds - 1;
    for (int ch = 0; ch < channelsUsed; ++ch)
    {
        EXPECT_EQ(input(ch + 1).mainId->getIndex(), 1 + (lastRound + ch) % channelsUsed);
        EXPECT_EQ(input(ch + 1).altId->getIndex(), 1 + (lastRound + 2 * ch) % channelsUsed);
    }
}
} // namespace
} // namespace zarn::test
