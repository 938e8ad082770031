// The channel-strip effects pages in the running editor against the console simulator: the console sets effects
// unit 1 to each channel-strip model and inserts it on a channel, Alt+1 opens its effects window with the model's
// page, each tab shows its section, and the console's meter datagrams light the BRISA compressor ladder.
#include "FxUnitWindowFixture.h"
#include "pages/fx/FxBrisaChannel.h"
#include "support/ComponentShot.h"

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

constexpr int brisa = 61;

class FxChannelStripWindow : public zarn::test::FxUnitWindowFixture
{
protected:
    /** Datagrams whose unit 1 extra meter 2 is raw, until the editor has stored it. */
    bool sendCompressorMeter(int16_t raw)
    {
        return sendUnitMeter(firstExtraMeterWord + 2, raw, [raw] { return unitOne().getExtraMeter(2) == raw; });
    }
};
} // namespace

TEST_F(FxChannelStripWindow, EachModelsPageShowsItsThreeSectionsAndBrisasLadderFollowsTheConsole)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    ASSERT_TRUE(consoleInserts(brisa));
    auto* pages = openEffectsWindow(rig);
    ASSERT_NE(pages, nullptr) << "the running editor's effects window holds the real pages";

    struct Case
    {
        int model;
        const char* name;
    };
    for (const auto& c : {Case{61, "brisa"}, Case{60, "oveta"}, Case{62, "vintage"}, Case{63, "bus"}})
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(consoleInserts(c.model));
        auto* page = dynamic_cast<FxChannelStrip*>(pages->getContainer().pageOf(c.model));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing(); }, waitMs));
        EXPECT_EQ(page->getSlot(), 0);
        // Tabs 0, 1, 2 clicked in turn as a user would: each shows its section.
        for (int s = 0; s < fxstrip::sectionCount; ++s)
        {
            chooseSection(*page, s);
            ASSERT_EQ(page->shownSection(), s);
            const std::string name = std::string("fx-") + c.name + "-channel-" + std::to_string(s) + ".png";
            EXPECT_GT(zarn::test::shoot(*control, name.c_str()), 3u) << name;
        }
    }

    ASSERT_TRUE(consoleInserts(brisa));
    auto* brisaPage = dynamic_cast<FxBrisaChannel*>(pages->getContainer().pageOf(brisa));
    ASSERT_NE(brisaPage, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return brisaPage->isShowing(); }, waitMs));
    brisaPage->getSection().setIndex(2, ncl::noForce, ncl::editorSource);
    zarn::test::pumpPostedMessages();
    ASSERT_TRUE(sendCompressorMeter(230));
    pumpMessagesUntil([&] { return brisaPage->compLeds() == 4; });
    EXPECT_EQ(brisaPage->compLeds(), 4);
    EXPECT_GT(zarn::test::shoot(*control, "fx-brisa-channel-dyn-4-leds.png"), 3u);
    ASSERT_TRUE(sendCompressorMeter(2048));
    pumpMessagesUntil([&] { return brisaPage->compLeds() == 0; });
    EXPECT_EQ(brisaPage->compLeds(), 0);
}
