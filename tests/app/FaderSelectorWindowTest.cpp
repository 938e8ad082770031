// The fader-layer page's selectors in the running editor against the console simulator: on the page F9 shows, each
// source tab opens its selector, clicks mark its sources (pictures of each, the send selectors with their switch on
// either side), and channel 5 dragged through the window onto the first column reaches the console as that fader's
// "type", "i" and "dst".
#include "ae/CaudioEngine.h"
#include "app/ChannelSection.h"
#include "app/PageParameters.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "setup/SetupTestSupport.h"
#include "shell/FaderAssignLayout.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"
#include "support/WindowShots.h"
#include "surface/pages/FaderAssign.h"
#include "surface/pages/SendSelect.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessagesUntil;
namespace lp = app::layerpage;
/** The engine starts as the program starts it, with the palette set before the window builds its pages. */
class FaderSelectorWindowTest : public zarn::test::SimulatorFixtureWithPalette
{
};

constexpr int user1 = 9;

/** Whether the console received par at step index index after its first `from` records: a list travels as its
    short item name, a number as its value (the step index counted from the parameter's minimum; "dst" counts from 1).
*/
bool received(zarn::test::ConsoleSimulator& console, const ncl::Cpar& par, int index, size_t from)
{
    const char* item = par.getItemText(index, true);
    const int value = index + (int) par.getMinimum();
    const auto records = console.records();
    for (size_t k = from; k < records.size(); ++k)
        if (const auto& r = records[k];
            r.hash == par.getPathHash() && (!r.text.empty() ? item != nullptr && r.text == item : r.integer == value))
            return true;
    return false;
}

} // namespace

TEST_F(FaderSelectorWindowTest, EachTabOpensItsSelectorAndADraggedChannelReachesTheConsole)
{
    zarn::test::EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    auto& local = *CcontrolEngine::getLocal();
    auto& layer = *audioEngine->controlEngine->getArea(ce::editArea)->getLayer(user1);
    layer.offset->setIndex(0);
    layer.getFader(0)->assign(ce::faderOff, 0, 0, ncl::force);
    local.localPrefs->surfaces[ce::editArea]->layer->setIndex(user1);
    local.localState->areaId->setIndex(ce::editArea);
    local.localState->layerId->setIndex(user1);

    auto* page = dynamic_cast<FaderAssign*>(&rig.main().getChannelSection().getPageView(app::PageView::faderAssign));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(rig.press("F9"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing() && page->slot(11).isShowing(); }));

    // Unit 1 with a model, so that its selector lists parameters.
    audioEngine->fx->unit(0).model().setIndex(1, ncl::force, ncl::editorSource);
    auto& sourcePage = pageParameters().faderSourcePage;
    const char* names[] = {"channels", "buses", "dca", "midi", "bus-sends", "fx", "bus-to-bus"};
    for (int p = FaderAssign::selectorPages - 1; p >= 0; --p)
    {
        sourcePage.setIndex(p, ncl::noForce, ncl::editorSource);
        ASSERT_TRUE(
            pumpMessagesUntil([&] { return page->getSelector(p) != nullptr && page->getSelector(p)->isShowing(); }))
            << p;
        // Two of its sources marked by clicks, as a user marks them.
        auto& selector = *page->getSelector(p);
        int marked = 0;
        for (int i = 0; i < selector.elementCount() && marked < 2; ++i)
            if (auto& e = selector.element(i); e.isShowing() && e.getNumber() != 5)
            {
                zarn::test::clickThroughWindow(*rig.window, e, juce::ModifierKeys::leftButtonModifier);
                EXPECT_TRUE(pumpMessagesUntil([&] { return e.isMarked(); })) << p << " " << e.getNumber();
                ++marked;
            }
        EXPECT_EQ(marked, 2) << p;
        auto* sends = dynamic_cast<SendSelect*>(&selector);
        for (int segment : {SendSelect::sourceSegment, SendSelect::busSegment})
        {
            juce::String name = juce::String("fader-selector-") + names[p];
            if (sends != nullptr)
            {
                sends->customization.setIndex(segment);
                zarn::test::pumpPostedMessages();
                name << (segment == SendSelect::busSegment ? "-bus" : "-source");
            }
            else if (segment == SendSelect::busSegment)
                break;
            EXPECT_GT(zarn::test::shoot(*page, (name + ".png").toRawUTF8()), 3u) << p;
        }
    }

    // Channel 5 dragged by the mouse through the window onto column 0, the send destination MTX 2 (21).
    pageParameters().faderSendDest.setIndex(17, ncl::noForce, ncl::editorSource);
    zarn::test::pumpPostedMessages();
    auto& fader = *layer.getFader(0);
    const size_t before = console.records().size();
    auto& ch5 = *page->getSelector(FaderAssign::channelPage)->elementOf(5);
    const auto grip = ch5.getPosition() + juce::Point<int>(40, 20);
    const auto target = juce::Point<int>(lp::columnX(0) + 40, lp::slotY + 20);
    zarn::test::dragThroughWindow(*rig.window, *page, {grip, (grip + target) / 2, target});
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            return received(console, *fader.type, 1, before) && received(console, *fader.index, 5, before) &&
                   received(console, *fader.destination, 21, before);
        }));
    EXPECT_EQ(ch5.getPosition(), ch5.getHome());

    local.pageIndex->setIndex(0);
    zarn::test::pumpPostedMessages();
}
