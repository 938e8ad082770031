// The dynamics page container: the page of the node's model shown alone and framed, ids without a page, a null
// node, a repeated bind, and a tear-down while notices are still queued.
#include "pages/dynamics/DynModel.h"

#include "../../gui_modules/ListenerCount.h"
#include "DynPageRig.h"

namespace
{
using zarn::test::DynPageTest;

class DynModelTest : public DynPageTest
{
protected:
    std::vector<int> visiblePages() const
    {
        std::vector<int> ids;
        for (int id = 0; id < DynModel::tableSize; ++id)
            if (auto* page = container.pageOf(id); page != nullptr && page->isVisible())
                ids.push_back(id);
        return ids;
    }

    static bool framed(juce::Image shot)
    {
        // Inside the top and the left piece of the frame, outside the page area.
        return shot.getPixelAt(500, 20).getAlpha() == 255 && shot.getPixelAt(10, 200).getAlpha() == 255;
    }

    static bool blank(juce::Image shot)
    {
        for (int y = 0; y < shot.getHeight(); y += 3)
            for (int x = 0; x < shot.getWidth(); x += 3)
                if (shot.getPixelAt(x, y).getAlpha() != 0)
                    return false;
        return true;
    }

    DynModel container{1206, 380, &tick};
};

TEST_F(DynModelTest, TheNodesModelShowsItsPageAloneFramedAndBound)
{
    container.resized();
    auto& node = onRow(ae::dynRowLimiterAmp);
    container.setModel(&node);
    EXPECT_EQ(container.getCurrentModelId(), 22);
    EXPECT_EQ(visiblePages(), std::vector<int>{22});
    auto* page = container.pageOf(22);
    EXPECT_EQ(page->getPosition(), juce::Point<int>(24, 44));
    EXPECT_EQ(page->getNode(), &node);
    EXPECT_TRUE(framed(zarn::test::snapshot(container)));

    // Another page's model: the first hides, keeps its node, and the other shows.
    container.setModel(&onRow(ae::dynRowK160));
    EXPECT_EQ(visiblePages(), std::vector<int>{15});
    EXPECT_EQ(page->getNode(), &node);
    // Ids 3, 4 and 7 are not their catalogue rows.
    container.setModel(&onRow(ae::dynRowH241Gate));
    EXPECT_EQ(visiblePages(), std::vector<int>{3});
    container.setModel(&onRow(ae::dynRowWarmth));
    EXPECT_EQ(visiblePages(), std::vector<int>{7});
}

TEST_F(DynModelTest, ModelsWithoutAPageAndANullNodeShowNothing)
{
    for (int row : {ae::dynRowGate, ae::dynRowDucker, ae::dynRowCompressor, ae::dynRowExpander})
    {
        container.setModel(&onRow(ae::dynRowVesper));
        container.setModel(&onRow(row));
        EXPECT_EQ(container.getCurrentModelId(), ae::dynModelInfo(row).modelId);
        EXPECT_TRUE(visiblePages().empty()) << row;
        EXPECT_TRUE(blank(zarn::test::snapshot(container))) << row;
    }
    for (int id : {-1, 0, 1, 13, 14, 32, 33})
        EXPECT_EQ(container.pageOf(id), nullptr) << id;

    container.setModel(&onRow(ae::dynRowVesper));
    container.setModel(nullptr);
    EXPECT_EQ(container.getCurrentModelId(), 0);
    EXPECT_TRUE(visiblePages().empty());
    EXPECT_TRUE(blank(zarn::test::snapshot(container)));
}

TEST_F(DynModelTest, BindingTheSameNodeAgainChangesNothingVisible)
{
    container.resized();
    auto& node = onRow(ae::dynRowK560);
    container.setModel(&node);
    meter(*container.pageOf(16), 0.5f, 1, -2560);
    const auto before = zarn::test::snapshot(container);
    container.setModel(&node);
    const auto after = zarn::test::snapshot(container);
    ASSERT_EQ(before.getBounds(), after.getBounds());
    for (int y = 0; y < before.getHeight(); ++y)
        for (int x = 0; x < before.getWidth(); ++x)
            ASSERT_EQ(before.getPixelAt(x, y), after.getPixelAt(x, y)) << x << ", " << y;
}

TEST_F(DynModelTest, ATearDownWithNoticesQueuedLeavesNoListenerBehind)
{
    auto& node = onRow(ae::dynRowLimiterAmp);
    // The fixture's own container hears the tick too.
    const int ownTickListeners = zarn::test::countListeners(tick);
    auto doomed = std::make_unique<DynModel>(1206, 380, &tick);
    doomed->setModel(&node);
    EXPECT_EQ(zarn::test::countListeners(tick), ownTickListeners + 25) << "every page but the three without meters";
    EXPECT_GT(zarn::test::countListeners(node.getParam(4)), 0);

    // Notices for the tick and for bound parameters are queued, not yet delivered, when the container goes.
    node.getParam(4).setIndex(3);
    node.getParam(8).setIndex(4);
    tick.notifyChange();
    doomed.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);

    EXPECT_EQ(zarn::test::countListeners(tick), ownTickListeners);
    EXPECT_EQ(zarn::test::countListeners(node.getParam(4)), 0);
    EXPECT_EQ(zarn::test::countListeners(node.getParam(8)), 0);
}
} // namespace
