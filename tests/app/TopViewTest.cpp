// The top bar in the running main window: its placement table, and the page rules that keep the keys sharing a
// place from showing together.
#include "app/TopView.h"

#include "app/ChannelSection.h"
#include "app/MainSoFFrame.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "support/EditorWindowRig.h"
#include "support/PlacementChecks.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
void setPage(int p)
{
    CcontrolEngine::getLocal()->pageIndex->setInt(p, ncl::noForce, ncl::editorSource);
    zarn::test::pumpPostedMessages();
}
} // namespace

TEST(TopViewTest, TheBarStandsAsItsTableSaysAndNoPageShowsTwoKeysInOnePlace)
{
    using L = TopView::Layout;
    // The status header is a frame over the header's labels; the keys of the channel pages, the section pages and
    // the routing pages share places.
    const std::vector<gui_modules::AllowedOverlap> allowed = {
        {L::statusHeader, L::numberLabel},       {L::statusHeader, L::nameLabel},
        {L::sectionPageButtons, L::prevButton},  {L::sectionPageButtons, L::nextButton},
        {L::sectionPageButtons, L::resetButton}, {L::ioPageButtons, L::prevButton},
        {L::ioPageButtons, L::nextButton},       {L::ioPageButtons, L::resetButton},
        {L::ioPageButtons, L::toolboxButton},    {L::ioPageButtons, L::sectionPageButtons}};
    EXPECT_EQ(gui_modules::placementProblems(L::placements, TopView::width, TopView::height, allowed),
              std::vector<std::string>());
    {
        zarn::test::EditorWindowRig rig;
        auto& top = rig.main().getChannelSection().getTopView();
        const std::set<const juce::Component*> infoLines = {&top.getInfoLine(0), &top.getInfoLine(1)};
        zarn::test::expectLaidOutFromTable(top, L::placements, infoLines);

        // What the table lets share a place, the page rules never show together.
        for (int p = 0; p <= 30; ++p)
        {
            setPage(p);
            std::vector<juce::Component*> shown;
            for (auto* child : top.getChildren())
                if (child->isVisible() && child != &top.getStatusHeader() && infoLines.count(child) == 0)
                    shown.push_back(child);
            for (size_t a = 0; a < shown.size(); ++a)
                for (size_t b = a + 1; b < shown.size(); ++b)
                    EXPECT_FALSE(shown[a]->getBounds().intersects(shown[b]->getBounds()))
                        << "page " << p << ": " << shown[a]->getBounds().toString() << " and "
                        << shown[b]->getBounds().toString();
        }
        setPage(0);
    }
    stopEngine();
}
