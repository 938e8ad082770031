// How the strips hold on to the tree: rebinding leaves no listener behind, and a value written on another thread
// reaches a field only through the message thread.
#include "StripTestSupport.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "gui_modules/ListenerCount.h"
#include "models/dynamics/Cdynamics.h"
#include "strips/ChannelStrip.h"
#include "strips/DynField.h"
#include "strips/FaderChannelStrip.h"

#include <random>
#include <thread>

namespace
{
// Fixture that counts the listeners on whatever the strips can bind to. A test takes the count,
// works the strips and takes it again, so the absolute number has no meaning, just the difference.
class StripBindingTest : public zarn::test::StripTest
{
protected:
    /** Listeners on every node of the trees and on the parameters the strips may bind outside them. */
    int totalListeners()
    {
        int total = 0;
        // Held in a std::function because the lambda calls itself through its captured name, which
        // an auto variable does not allow.
        std::function<void(ncl::Cnode&)> walk = [&](ncl::Cnode& node)
        {
            total += zarn::test::countListeners(node);
            ncl::forEachChild(node, walk);
        };
        walk(*engine);
        walk(local());
        walk(*local().localState);
        for (ncl::Cnode* detached : {(ncl::Cnode*) engine->meterTrigger, (ncl::Cnode*) local().tickTrigger})
            walk(*detached);
        // altId is dereferenced on the strength of mainId alone, so an input must have both or
        // neither.
        for (auto* strip : engine->strips)
            if (strip->input != nullptr && strip->input->mainId != nullptr)
            {
                walk(*strip->input->mainId);
                walk(*strip->input->altId);
            }
        // A phantom node without a parent hangs in no tree, so the walks from the roots cannot
        // reach it.
        for (auto* source : engine->io->sources)
            if (source != nullptr && source->phantom != nullptr && source->phantom->getParent() == nullptr)
                walk(*source->phantom);
        return total;
    }
};

TEST_F(StripBindingTest, RebindingAThousandTimesLeavesExactlyTheStripsOwnListeners)
{
    apply("/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=1,/ch.2.in.conn.grp=AUX,/ch.2.in.conn.in=3,/ch.2.in.set.altsrc=1");
    // Taken after the sources are set up and before the first strip exists, as the level to return
    // to at the end.
    const int before = totalListeners();
    {
        ChannelStrip section(64, 432, 0, false);
        ChannelStrip editor(64, 432, 0, true);
        FaderChannelStrip fader(64, 488, 0, false);
        auto showChannel = [&](int c)
        {
            section.setChannel(c);
            editor.setChannel(c);
            fader.setChannel(c);
        };
        showChannel(10);
        // Counted with all three strips on channel 10 and no slot assigned; the same state has to
        // be restored before the count is compared.
        const int own = totalListeners();
        EXPECT_GT(own, before);

        auto& slot = *engine->controlEngine->getArea(7)->getLayer(0)->getFader(5);
        fader.setAssignment(&slot, -1, 5);
        section.setAssignment(&slot);
        // The fixed seed makes a failing sequence repeatable.
        std::mt19937 random(24);
        for (int k = 0; k < 1000; ++k)
        {
            const int c = (int) (random() % 76);
            // Values 3, 4 and 5 fall to the default, so about half of the passes move all three
            // strips to another channel.
            switch (random() % 6)
            {
                case 0:
                    // Any slot, indices beyond the tables included.
                    slot.assign((int) (random() % 8), (int) (random() % 128), (int) (random() % 28), true);
                    // Delivers the slot's pending change now, so the strips re-read it within this
                    // pass and not in the middle of a later one.
                    slot.dispatchPendingMessages();
                    break;
                case 1:
                    // Gives 0 to 19, which goes past the sixteen DCAs a layer slot can name.
                    section.setDca(c % 20);
                    fader.setDca(c % 20);
                    break;
                case 2:
                    fader.setSend(c + 1, (int) (random() % 28), (random() & 1) != 0);
                    break;
                default:
                    showChannel(c);
                    break;
            }
        }
        fader.setAssignment(nullptr, -1, 5);
        section.setAssignment(nullptr);
        showChannel(10);
        // A higher count means a rebinding left a listener behind, a lower one that a strip lost
        // one it needs.
        EXPECT_EQ(totalListeners(), own);
    }
    EXPECT_EQ(totalListeners(), before) << "destroyed strips leave nothing registered";
}

/** A dynamics field that notes on which thread its notices arrive. */
class ThreadProbe : public DynField
{
public:
    ThreadProbe() : DynField(64, 42, false) {}

    void listenCallback(int tag, ncl::Cnode* node) override
    {
        // Once false it stays false, so a single notice on a wrong thread is enough to fail.
        allOnMessageThread = allOnMessageThread && juce::MessageManager::existsAndIsCurrentThread();
        // Without the call to the base class the box would keep its colour and the wait for amber
        // would fail.
        DynField::listenCallback(tag, node);
    }

    bool allOnMessageThread = true;
};

TEST_F(StripBindingTest, AValueWrittenOnAnotherThreadReachesTheFieldOnlyOnTheMessageThread)
{
    ThreadProbe field;
    field.setChannel(0);
    const auto off = palette(gui_modules::grey5);
    const auto on = palette(gui_modules::paletteAmber);
    ASSERT_EQ(field.boxColour, off);

    // The console link's reader writes on its own thread, with the link as change source.
    std::thread writer([this] { stripNode(0).dynamics->getOn().setIndex(1, ncl::noForce, 1); });
    // Joining first proves the write is complete, so a box still grey means the notice is waiting,
    // not that the writer was slow.
    writer.join();
    EXPECT_EQ(field.boxColour, off) << "nothing happens before the message thread runs";
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return field.boxColour == on; }));
    EXPECT_TRUE(field.allOnMessageThread);
}
} // namespace
