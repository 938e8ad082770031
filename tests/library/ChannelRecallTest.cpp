// Recalling chosen sections of a strip: only what the flags select changes.
#include "library/ChannelRecall.h"

#include "LibraryRig.h"
#include "ae/Cchannel.h"

using zarn::test::LibraryRig;

namespace
{
// Applies chosen parts of a strip's document to the live engine and checks both the parameters
// that should move and those that should stay. The tests prepare a starting state where they need
// one, call recall(), then read the parameters back through ae(). recall() turns the listed
// numbers into the flag arrays that recallChannelSections() takes, so whatever a test does not
// list stays unselected.
class ChannelRecallTest : public LibraryRig
{
protected:
    /** Recalls text as the object of strip with the given sections, main sends and sends (1-based numbers). */
    void recall(int strip, const std::string& text, std::initializer_list<int> sections,
                std::initializer_list<int> sends = {}, const bool* feeds = nullptr)
    {
        ncl::JsonDocument document(1 << 16);
        // A failed ASSERT leaves only this helper: the calling test goes on, with nothing
        // recalled.
        ASSERT_EQ(document.parse(text.data(), text.size()), ncl::JsonDocument::ParseResult::ok) << text;
        bool sectionFlags[library::sectionCount] = {};
        bool mainFlags[library::mainSendCount] = {};
        bool sendFlags[library::sendCount] = {};
        for (int s : sections)
            sectionFlags[s] = true;
        // Sends are counted from 1, so 17 sets sendFlags[16] and a 0 would write before the array.
        // Section constants index their array as they are.
        for (int s : sends)
            sendFlags[s - 1] = true;
        recallChannelSections(*audioEngine->strips[strip], document.root(), sectionFlags, mainFlags, sendFlags, feeds);
    }
};
} // namespace

TEST_F(ChannelRecallTest, CustomSectionKeepsANameThatIsNoText)
{
    ae("ch.1.name").setFromText("KICK");
    // The name is a number, so it is skipped, while the other members of the same section still
    // apply.
    recall(0, R"({"name":5,"col":7,"icon":12,"led":true,"fdr":0})", {library::sectionCustom});
    EXPECT_EQ(textOf(ae("ch.1.name")), "KICK");
    EXPECT_EQ(ae("ch.1.col").getValue(), 7.0f);
    EXPECT_EQ(ae("ch.1.icon").getValue(), 12.0f);
    EXPECT_EQ(ae("ch.1.led").getIndex(), 1);
    EXPECT_EQ(ae("ch.1.fdr").getIndex(), 0) << "the fader is another section";
}

TEST_F(ChannelRecallTest, AMainHasOnlyItsMatrixSends)
{
    const char* text = R"({"send":{"1":{"on":true},"MX1":{"on":true},"MX2":{"on":true}}})";
    recall(64, text, {}, {1});
    EXPECT_EQ(ae("main.1.send.MX1.on").getIndex(), 0);
    // Number 17 selects MX1, the first matrix send. MX2 stays off although the document holds it,
    // because its flag is not set.
    recall(64, text, {}, {17});
    EXPECT_EQ(ae("main.1.send.MX1.on").getIndex(), 1);
    EXPECT_EQ(ae("main.1.send.MX2.on").getIndex(), 0);
}

TEST_F(ChannelRecallTest, ABusTakesTheSendsThatFeedIt)
{
    bool feeds[library::feedCount] = {};
    // The flags count from 0 and the document's keys from 1, so feeds[2] selects "3". Strip 52 is
    // bus 5, hence the changes land in send 5 of channel 3.
    feeds[2] = true;
    recall(52, R"({"bus_feed":{"3":{"on":true,"lvl":-5},"4":{"on":true}}})", {}, {}, feeds);
    EXPECT_EQ(ae("ch.3.send.5.on").getIndex(), 1);
    EXPECT_NEAR(ae("ch.3.send.5.lvl").getValue(), -5.0f, 0.2f);
    EXPECT_EQ(ae("ch.4.send.5.on").getIndex(), 0);
    EXPECT_EQ(ae("ch.3.send.6.on").getIndex(), 0);
}

TEST_F(ChannelRecallTest, SectionsTakeWhatTheStripHas)
{
    const std::string before = dumpState();
    recall(0, R"({"name":"X","mute":true,"in":{"set":{"trim":6}}})", {});
    EXPECT_EQ(dumpState(), before) << "no flag, no change";

    // DELAY on a bus is its output delay; IN on a matrix brings its direct input with its trim.
    recall(48, R"({"dly":{"on":true,"dly":12},"in":{"set":{"dly":30}}})", {library::sectionDelay});
    EXPECT_EQ(ae("bus.1.dly.on").getIndex(), 1);
    // The document offers 12 under "dly" and 30 under "in"; 12 shows which of them the bus took.
    EXPECT_NEAR(ae("bus.1.dly.dly").getValue(), 12.0f, 0.05f);
    recall(68, R"({"dir":{"on":true},"in":{"set":{"trim":6,"inv":true}}})", {library::sectionIn});
    EXPECT_EQ(ae("mtx.1.dir.on").getIndex(), 1);
    EXPECT_NEAR(ae("mtx.1.in.set.trim").getValue(), 6.0f, 0.05f);
    EXPECT_EQ(ae("mtx.1.in.set.inv").getIndex(), 1);

    // A null member leaves its parameter alone.
    ae("ch.2.mute").setIndex(1);
    recall(1, R"({"mute":null})", {library::sectionMute});
    EXPECT_EQ(ae("ch.2.mute").getIndex(), 1);
}
