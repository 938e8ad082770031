// The external effect page in its containers: the send tiles from the output list, the return tile from the I/O
// table, the mode rows' press bands and colours, the trim's middle step, the send-tile jump to the output group
// page, and what it asks of its container's owner in an insert and outside one.
#include "pages/fx/FxExternal.h"

#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "FxPageRig.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "views/CallbackEvent.h"

#include <vector>

namespace
{
constexpr int external = 1;
// The output group whose input steps are the effect sends, two for each unit.
constexpr int sendGroup = 17;
constexpr int groupAux = 2;
constexpr int groupLocal = 1;
// Fill colours of the selected mode row, in row order. An unselected row is filled with grey0
// instead.
constexpr juce::uint32 rowFills[] = {0xff4175c8, 0xff829900, 0xffbd631a};

/** What the insert view's holder lends the pages, recorded. */
struct OwnerFake : FxModelOwner
{
    explicit OwnerFake(bool pickerIn) : picker(pickerIn) { outidx.defineInt("outidx", nullptr, 0, 1, 374); }

    ncl::Cpar* selectedOutput() override { return &outidx; }
    // Records the call before answering, so a call that should not have come is seen even when the
    // answer is false.
    bool targetExternalSource(ncl::Cpar* group, ncl::Cpar* input) override
    {
        targets.push_back({group, input});
        return picker;
    }
    bool openExternalSource() override
    {
        ++opened;
        return picker;
    }

    // The answer to both requests: true plays a holder that has a picker, false one that has none.
    bool picker;
    ncl::CparInt outidx{nullptr};
    std::vector<std::pair<ncl::Cpar*, ncl::Cpar*>> targets;
    int opened = 0;
};

// Holds the page in two containers at once, the rig's own and one in insert mode. Each has its own
// owner, so a test can tell which of them was asked.
class FxExternalTest : public zarn::test::FxPageRig
{
protected:
    void SetUp() override
    {
        // The base goes first, because the container used in the next line comes from it.
        FxPageRig::SetUp();
        container->setOwner(&windowOwner);
        inInsert = std::make_unique<FxModel>(1096, 380, FxModel::insertModeOn);
        inInsert->setOwner(&insertOwner);
        // On screen, as in the editor: the page follows the tick only there.
        for (auto* shown : {container.get(), inInsert.get()})
        {
            shown->setVisible(true);
            shown->addToDesktop(0);
        }
    }

    void TearDown() override
    {
        // The insert container goes before the rig is taken down, since its pages listen to the
        // rig's units.
        inInsert.reset();
        FxPageRig::TearDown();
    }

    // Positions count from 1, as the page reports them, so position 21 is outputs[20]. The input
    // step is twice the unit plus the side: 6 is the left send of unit 3, and 9 the right send of
    // unit 4. Nothing is delivered here, as the page looks through the outputs at the tick.
    void feed(int position, int group, int inputStep)
    {
        auto* out = engine->io->outputs[position - 1];
        out->group->setIndex(group, ncl::noForce, ncl::editorSource);
        out->input->setIndex(inputStep, ncl::noForce, ncl::editorSource);
    }

    /** The editor's 100 ms tick, delivered. */
    void tick()
    {
        // notifyChange only queues the notice; deliver is what brings it to the pages.
        strips::localTick()->notifyChange();
        deliver();
    }

    static std::string text(const juce::Label& label) { return label.getText().toStdString(); }

    /** The page shows image in lamp, drawn over the page's flat grey: compared above the number label, which the
        lamp carries in its lower part. */
    static bool lampShows(FxExternal& page, juce::Rectangle<int> lamp, const char* image)
    {
        juce::Image expected(juce::Image::ARGB, lamp.getWidth(), lamp.getHeight(), true);
        {
            juce::Graphics g(expected);
            // The grey goes under the image so that any transparent pixels blend as they do on the
            // page. Otherwise an exact comparison would fail.
            g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
            g.drawImageAt(resources::getImage(image), 0, 0);
        }
        const auto painted = zarn::test::snapshot(page);
        // Page row 163 is the first one left out. The lamp has to start above it, or no pixel
        // would be compared and the answer would be true.
        const int aboveNumber = 163 - lamp.getY();
        for (int y = 0; y < aboveNumber; ++y)
            for (int x = 0; x < lamp.getWidth(); ++x)
                if (painted.getPixelAt(lamp.getX() + x, lamp.getY() + y) != expected.getPixelAt(x, y))
                    return false;
        return true;
    }

    // Both owners are declared before inInsert, so they are destroyed after the container that
    // points to them.
    OwnerFake windowOwner{false};
    OwnerFake insertOwner{true};
    std::unique_ptr<FxModel> inInsert;
};

TEST_F(FxExternalTest, SendTilesShowTheFirstOutputOfEachSend)
{
    auto& page = showOn<FxExternal>(3, external);
    tick();
    EXPECT_EQ(text(page.getSendName(0)), "N/A");
    EXPECT_EQ(text(page.getSendNumber(0)), "");

    // The left send on A 5 and on AUX 3: AUX comes first in the output list. The right send on nothing.
    feed(21, sendGroup, 6);
    // Fed after position 21 but standing before it in the list, so finding 11 shows that the list
    // order decides and not the order of the changes.
    feed(11, sendGroup, 6);
    // Step 9 is the right send of unit 4. It must not show up on this page, which displays unit 3.
    feed(30, sendGroup, 9);
    tick();
    EXPECT_EQ(page.getSends().left, 11);
    // Outputs count from 1 here, so 0 means that nothing takes this send.
    EXPECT_EQ(page.getSends().right, 0);
    EXPECT_EQ(text(page.getSendName(0)), "AUX");
    EXPECT_EQ(text(page.getSendNumber(0)), "3");
    EXPECT_EQ(text(page.getSendName(1)), "N/A");
    EXPECT_EQ(text(page.getSendNumber(1)), "");
    EXPECT_TRUE(lampShows(page, FxExternal::leftLamp, "connectorAssignedX32Y32_png"));
    EXPECT_TRUE(lampShows(page, FxExternal::rightLamp, "connectorUnassignedX32Y32_png"));
    for (int side : {0, 1})
    {
        EXPECT_EQ(page.getSendMeter(side).sourceIndex, 3);
        EXPECT_EQ(page.getReturnMeter(side).sourceIndex, 3);
        EXPECT_EQ(page.getReturnMeter(side).side, side);
    }
}

TEST_F(FxExternalTest, AHiddenPageWalksNoOutputsAndCatchesUpAtTheFirstTickOnScreen)
{
    auto& page = showOn<FxExternal>(3, external);
    tick();
    container->setVisible(false);
    feed(11, sendGroup, 6);
    // This tick has to pass without effect: the output is already fed, yet the tile keeps its old
    // text while the container is hidden.
    tick();
    EXPECT_EQ(text(page.getSendName(0)), "N/A");

    container->setVisible(true);
    tick();
    EXPECT_EQ(text(page.getSendName(0)), "AUX");
    EXPECT_EQ(text(page.getSendNumber(0)), "3");
}

TEST_F(FxExternalTest, InAnInsertThePageFollowsTheSelectedUnitAtTheNextTick)
{
    setModel(2, external);
    setModel(5, external);
    feed(1, sendGroup, 2 * 2);
    feed(40, sendGroup, 2 * 5 + 1);
    auto& selected = *local().selectedFxUnit;
    selected.setIndex(2, ncl::noForce, ncl::editorSource);
    inInsert->showSlot(&insertOn, 2);
    auto* page = dynamic_cast<FxExternal*>(inInsert->pageOf(external));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isInsertMode());
    // In an insert the page holds no slot, although showSlot was called with 2. It finds its unit
    // through the selection instead.
    EXPECT_EQ(page->getSlot(), FxModelBase::noSlot);
    // No tick has run yet, so showing the page must already have read the sends.
    EXPECT_EQ(page->getSends().left, 1);

    // Only the selection changes, and showSlot is not called again, so it is the tick that has to
    // notice the new unit.
    selected.setIndex(5, ncl::noForce, ncl::editorSource);
    tick();
    EXPECT_EQ(page->getSends().left, 0);
    EXPECT_EQ(page->getSends().right, 40);
    EXPECT_EQ(text(page->getSendName(1)), "A");
    // Position 40 is number 24 of group A, just as position 21 is A 5: the number is the position
    // less 16.
    EXPECT_EQ(text(page->getSendNumber(1)), "24");
    EXPECT_EQ(page->getSendMeter(0).sourceIndex, 5);
    EXPECT_EQ(page->getReturnMeter(1).sourceIndex, 5);
}

TEST_F(FxExternalTest, ModeRowsPickBy64PixelBandsAndRecolourTheirLabels)
{
    auto& page = showOn<FxExternal>(1, external);
    auto& mode = *unit(1).param(2);
    struct Case
    {
        int y;
        int step;
    };
    // 180 lies in the drawn stereo row but in the mono band; 300 lies below the last row.
    for (const auto& c : {Case{180, 0}, Case{300, 2}, Case{184, 1}, Case{120, 0}, Case{311, 2}})
    {
        zarn::test::click(page, juce::Point<float>(500.0f, (float) c.y));
        deliver();
        EXPECT_EQ(mode.getIndex(), c.step) << c.y;
        for (int k = 0; k < FxExternal::modeCount; ++k)
            EXPECT_EQ(page.getModeLabel(k).findColour(juce::Label::textColourId),
                      gui_modules::paletteColour(k == c.step ? gui_modules::grey0 : gui_modules::grey6))
                << c.y << " row " << k;
        const auto painted = zarn::test::snapshot(page);
        // Samples one pixel near the top left of each drawn row, at y 122, 178 and 234, so the
        // fill is checked as painted and not just as a label colour.
        for (int k = 0; k < FxExternal::modeCount; ++k)
            EXPECT_EQ(painted.getPixelAt(452, 122 + 56 * k),
                      k == c.step ? juce::Colour(rowFills[k]) : gui_modules::paletteColour(gui_modules::grey0))
                << c.y << " row " << k;
    }
    mode.setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    // One pixel below the last band: (312 - 120) / 64 is 3, and there is no such mode.
    zarn::test::click(page, juce::Point<float>(500.0f, 312.0f));
    zarn::test::click(page, juce::Point<float>(447.0f, 200.0f));
    deliver();
    EXPECT_EQ(mode.getIndex(), 1) << "outside the bands nothing changes";
}

TEST_F(FxExternalTest, TrimReturnsToZeroDecibelsOnDoubleOrAltClick)
{
    auto& page = showOn<FxExternal>(4, external);
    auto& trimPar = *unit(4).param(4);
    auto& trim = page.getTrim();
    EXPECT_EQ(trim.getParameter(), &trimPar);
    for (bool alt : {false, true})
    {
        // Set anew in each pass, so the alt-click cannot succeed on the value that the
        // double-click left behind.
        trimPar.setIndex(40, ncl::noForce, ncl::editorSource);
        deliver();
        page.bind(&insertOn, unit(4).genericParams());
        const auto at = zarn::test::localCentre(trim);
        const auto now = juce::Time::getCurrentTime();
        if (alt)
            zarn::test::click(trim, at, zarn::test::mods::alt);
        else
            trim.mouseDoubleClick(zarn::test::mouseEvent(trim, at, zarn::test::leftButton(), at, now, now, 2));
        deliver();
        // Step 180 is the one whose value is 0 dB, as the next check confirms.
        EXPECT_EQ(trimPar.getIndex(), 180) << (alt ? "alt-click" : "double-click");
        EXPECT_FLOAT_EQ(trimPar.getValue(), 0.0f);
    }
}

TEST_F(FxExternalTest, ReturnTileShowsTheFlatSourceOrNothing)
{
    auto& page = showOn<FxExternal>(2, external);
    auto& group = *unit(2).param(0);
    auto& input = *unit(2).param(1);
    struct Case
    {
        int group;
        int ein;
        int source;
    };
    // The two cases without a source stand between two with one, so the tile must both drop an old
    // source and take up a new one. AUX 8 becomes flat source 32, while AUX 30 and group 0 give 0,
    // meaning none.
    for (const auto& c : {Case{groupLocal, 3, 3}, Case{groupAux, 30, 0}, Case{0, 1, 0}, Case{groupAux, 8, 32}})
    {
        group.setIndex(c.group, ncl::noForce, ncl::editorSource);
        input.setValue((float) c.ein, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_EQ(page.getReturnSource(), c.source) << c.group << "/" << c.ein;
        EXPECT_EQ(page.getReturnTile().getSource() != nullptr, c.source > 0) << c.group << "/" << c.ein;
    }
}

TEST_F(FxExternalTest, ReturnTileOpensThePickerOnlyInAnInsert)
{
    auto& windowPage = showOn<FxExternal>(6, external);
    EXPECT_TRUE(windowOwner.targets.empty()) << "outside an insert the page never points the picker";
    zarn::test::click(windowPage.getReturnTile(), zarn::test::localCentre(windowPage.getReturnTile()));
    deliver();
    EXPECT_EQ(windowOwner.opened, 0);

    local().selectedFxUnit->setIndex(6, ncl::noForce, ncl::editorSource);
    inInsert->showSlot(&insertOn, 6);
    auto& page = *dynamic_cast<FxExternal*>(inInsert->pageOf(external));
    // Showing the page once points the picker once, at the unit's own group and input parameters.
    ASSERT_EQ(insertOwner.targets.size(), 1u);
    EXPECT_EQ(insertOwner.targets[0].first, unit(6).param(0));
    EXPECT_EQ(insertOwner.targets[0].second, unit(6).param(1));
    zarn::test::click(page.getReturnTile(), zarn::test::localCentre(page.getReturnTile()));
    deliver();
    EXPECT_EQ(insertOwner.opened, 1);

    // A page outside any container has no owner to ask: nothing happens.
    FxExternal loose(FxModel::insertModeOn);
    loose.bind(&insertOn, unit(6).genericParams());
    // The event is passed to the handler directly, with the page in insert mode and bound, so the
    // lack of an owner is the one thing that can stop it.
    loose.handleMessage(CallbackEvent(CallbackEvent::sourceTileClicked, 1, &loose.getReturnTile()));
    EXPECT_EQ(insertOwner.opened, 1);
}

TEST_F(FxExternalTest, SendTileSelectsItsOutputAndShowsTheOutputGroupPage)
{
    auto& page = showOn<FxExternal>(0, external);
    auto& pageIndex = *local().pageIndex;
    // Starting values that differ from the expected results, so an unchanged selection and a
    // changed page can both be recognised.
    windowOwner.outidx.setIndex(7, ncl::noForce, ncl::editorSource);
    pageIndex.setIndex(5, ncl::noForce, ncl::editorSource);
    tick();
    zarn::test::click(page, juce::Point<float>(200.0f, 150.0f));
    deliver();
    EXPECT_EQ(pageIndex.getIndex(), FxExternal::outputGroupPage);
    EXPECT_EQ(windowOwner.outidx.getIndex(), 7) << "no output is fed: the selection stays";

    feed(21, sendGroup, 1); // A 5 on the right send
    // The page learns of the new output at the tick. Without it the click would still find the
    // right send unused.
    tick();
    pageIndex.setIndex(5, ncl::noForce, ncl::editorSource);
    zarn::test::click(page, juce::Point<float>(300.0f, 150.0f));
    deliver();
    // The selection counts from 0 and the positions from 1, so position 21 is selected as 20.
    EXPECT_EQ(windowOwner.outidx.getIndex(), 20);
    EXPECT_EQ(pageIndex.getIndex(), FxExternal::outputGroupPage);
}

TEST_F(FxExternalTest, ContainersGoWithNoticesStillQueued)
{
    showOn<FxExternal>(3, external);
    local().selectedFxUnit->setIndex(3, ncl::noForce, ncl::editorSource);
    inInsert->showSlot(&insertOn, 3);
    unit(3).param(0)->setIndex(3, ncl::noForce, ncl::editorSource);
    unit(3).param(2)->setIndex(0, ncl::noForce, ncl::editorSource);
    // Called without the deliver that tick() adds, so this notice and those of the two changes
    // above are still waiting when the containers go.
    strips::localTick()->notifyChange();
    inInsert.reset();
    container.reset();
    // Delivers to containers that no longer exist. There is nothing to compare: the test passes if
    // no notice reaches a destroyed page.
    deliver();
}
} // namespace
