// The selector pop-ups of the "LAYER EDIT" page on a started tree: their layouts stay above the drop band, each is
// built once and shown by its tab, and their elements' clicks mark, drags drop one source or every marked one, and
// the numbers and types each kind of element writes.
#include "ae/Cchannel.h"
#include "models/fx/Cfxunit.h"
#include "shell/FaderAssignLayout.h"
#include "strips/StripNodes.h"
#include "surface/pages/ChnSelect.h"
#include "surface/pages/FaderAssignRig.h"
#include "surface/pages/FxParSelect.h"
#include "surface/pages/MidiSelect.h"
#include "surface/pages/SendSelect.h"
#include "views/FxSlotFrame.h"

#include <array>
#include <gtest/gtest.h>

namespace
{
using app::layeredit::Assignment;
namespace le = app::layeredit;
namespace lp = app::layerpage;
namespace sel = app::selectors;
using Page = FaderAssign::SelectorPage;

class FaderSelectorTest : public zarn::test::FaderAssignRig
{
protected:
    void SetUp() override
    {
        FaderAssignRig::SetUp();
        mirror().clearEditLayer(0);
        deliver();
    }

    SelectorPopup& selector(int p)
    {
        sourcePage.setIndex(p);
        deliver();
        return *page->getSelector(p);
    }
    SelectorElement& element(int p, int number) { return *selector(p).elementOf(number); }
    Assignment fader(int g) { return assignmentOf(*editLayer(0).getFader(g)); }
    /** Presses e, drags its top-left corner by (dx, dy) and releases. */
    static void drag(SelectorElement& e, int dx, int dy)
    {
        zarn::test::Gesture gesture(e, {40.0f, 20.0f});
        if (dx != 0 || dy != 0)
            gesture.dragBy((float) dx, (float) dy);
        gesture.release();
        deliver();
    }
    /** Drags e so that its top-left corner lands on column c of the slot row (replacing that fader). */
    static void dropOnColumn(SelectorElement& e, int c, int shiftX = 0)
    {
        drag(e, lp::columnX(c) + shiftX - e.getX(), lp::slotY - e.getY());
    }
    SendSelect& sends(int p) { return static_cast<SendSelect&>(selector(p)); }
    SendElement& send(int p, int number) { return static_cast<SendElement&>(*sends(p).elementOf(number)); }
};
} // namespace

TEST(FaderSelectorLayoutTest, EveryLayoutEndsAboveTheDropBand)
{
    // A click near an element's home must never drop: every row ends above the band's top.
    for (const auto& [name, bottom] : {std::pair{"channels", sel::lowestBottom(sel::channelRuns)},
                                       {"buses", sel::lowestBottom(sel::busRuns)},
                                       {"dca", sel::lowestBottom(sel::dcaRuns)},
                                       {"channel sends", sel::lowestBottom(sel::channelSendRuns)},
                                       {"bus sends", sel::lowestBottom(sel::busSendRuns)},
                                       {"midi", sel::lowestBottom(sel::midiRuns)},
                                       {"fx", sel::lowestBottom(sel::fxParameterRuns)}})
        EXPECT_LT(bottom, le::dropBandTop) << name;
}

TEST_F(FaderSelectorTest, EachTabBuildsItsSelectorOnceAndShowsOnlyIt)
{
    auto& channels = selector(Page::channelPage);
    EXPECT_EQ(channels.getBounds(), juce::Rectangle<int>(0, 0, 1400, FaderAssign::height));
    EXPECT_EQ(channels.elementCount(), 48);
    EXPECT_EQ(channels.elementOf(41)->getPosition(), juce::Point<int>(206, 288));
    EXPECT_EQ(channels.elementOf(40)->getPosition(), juce::Point<int>(206 + 7 * 90, 4 + 4 * 56));
    EXPECT_TRUE(channels.isVisible());

    auto& buses = selector(Page::busPage);
    EXPECT_FALSE(channels.isVisible());
    EXPECT_EQ(buses.elementCount(), 28);
    EXPECT_EQ(buses.elementOf(17)->getPosition(), juce::Point<int>(206, 184));
    EXPECT_EQ(buses.elementOf(28)->getPosition(), juce::Point<int>(206 + 7 * 90, 272));
    EXPECT_EQ(selector(Page::dcaPage).elementOf(9)->getPosition(), juce::Point<int>(206, 106));

    EXPECT_EQ(&selector(Page::channelPage), &channels);
    EXPECT_FALSE(buses.isVisible());
    // Page 7 has no pop-up: the open one goes.
    sourcePage.setIndex(7);
    deliver();
    EXPECT_FALSE(channels.isVisible());
    EXPECT_EQ(page->getShownPage(), -1);
}

TEST_F(FaderSelectorTest, AClickOrAShortDragMarksAndALongOneOutsideTheBandDoesNothing)
{
    auto& ch5 = element(Page::channelPage, 5);
    const auto home = ch5.getPosition();
    struct Case
    {
        int dx, dy;
        bool marks;
    };
    // Still, then 31 pixels each way: a click. Far, but above or below the band: neither mark nor drop.
    for (const auto& c :
         {Case{0, 0, true}, Case{31, -31, true}, Case{-31, 31, true}, Case{32, 0, false},
          Case{0, le::dropBandTop - 1 - home.y, false}, Case{0, le::dropBandBottom + 1 - home.y, false}})
    {
        const bool before = ch5.isMarked();
        drag(ch5, c.dx, c.dy);
        EXPECT_EQ(ch5.isMarked() != before, c.marks) << c.dx << "," << c.dy;
        EXPECT_EQ(ch5.getPosition(), home) << c.dx << "," << c.dy;
        EXPECT_EQ(page->getTarget(), le::DropTarget{});
    }
    for (int g = 0; g < 12; ++g)
        EXPECT_EQ(fader(g), Assignment{}) << g;

    // A drag of an unmarked element into the band drops it alone and never marks it.
    if (ch5.isMarked())
        drag(ch5, 0, 0);
    dropOnColumn(ch5, 3);
    EXPECT_EQ(fader(3), (Assignment{le::typeChannel, 5, 0}));
    EXPECT_FALSE(ch5.isMarked());
    EXPECT_EQ(ch5.getPosition(), home);
}

TEST_F(FaderSelectorTest, MarkedSourcesDropInARunAndAnUnmarkedOneAlone)
{
    auto& channels = selector(Page::channelPage);
    for (int n : {12, 5, 9})
        drag(*channels.elementOf(n), 0, 0);
    dropOnColumn(*channels.elementOf(5), 0);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(fader(g), (Assignment{le::typeChannel, std::array{5, 9, 12}[g], 0})) << g;
    EXPECT_EQ(fader(3), Assignment{});
    for (int n = 0; n < sel::markCount; ++n)
        ASSERT_EQ(page->selectedSources[(size_t) n], 0) << n;

    // Outside the editor's own area marks survive a single source's drop.
    show(0, 0);
    auto& layerL = *mirror().getArea(0)->getLayer(0);
    auto& aux1 = *selector(Page::channelPage).elementOf(41);
    drag(*channels.elementOf(2), 0, 0);
    dropOnColumn(aux1, 1);
    EXPECT_EQ(assignmentOf(*layerL.getFader(1)), (Assignment{le::typeChannel, 41, 0}));
    EXPECT_TRUE(channels.elementOf(2)->isMarked());

    // A tab change clears every mark, also those of the selector it hides.
    drag(*channels.elementOf(7), 0, 0);
    auto& dca3 = element(Page::dcaPage, 3);
    EXPECT_FALSE(channels.elementOf(2)->isMarked());
    EXPECT_FALSE(channels.elementOf(7)->isMarked());
    EXPECT_FALSE(dca3.isMarked());
}

TEST_F(FaderSelectorTest, EachKindOfElementWritesItsTypeAndNumber)
{
    sendDest.setIndex(17); // MTX 2: destination 21, written as "dst" by every strip and DCA source.
    struct Case
    {
        int page, number, type;
    };
    const Case cases[] = {{Page::channelPage, 1, le::typeChannel}, {Page::channelPage, 48, le::typeChannel},
                          {Page::busPage, 1, le::typeBus},         {Page::busPage, 21, le::typeBus},
                          {Page::busPage, 28, le::typeBus},        {Page::dcaPage, 1, le::typeDca},
                          {Page::dcaPage, 16, le::typeDca}};
    for (int k = 0; k < (int) std::size(cases); ++k)
    {
        const auto& c = cases[k];
        dropOnColumn(element(c.page, c.number), k);
        EXPECT_EQ(fader(k), (Assignment{c.type, c.number, 21})) << k;
    }
    EXPECT_TRUE(page->slot(6).dcaField.isVisible());
}

TEST_F(FaderSelectorTest, MidiControllersDropWithThePagesChannelInControllerOrder)
{
    page->getMidiChannel().setIndex(6);
    auto& midi = selector(Page::midiPage);
    EXPECT_EQ(midi.elementOf(127)->getBounds(), juce::Rectangle<int>(200 + 15 * 46, 298, 44, 40));

    // The narrow element reports its left edge 16 pixels further left: over column 2 it inserts before it.
    {
        auto& cc0 = *midi.elementOf(0);
        zarn::test::Gesture gesture(cc0, {20.0f, 20.0f});
        gesture.dragBy((float) (lp::columnX(2) - cc0.getX()), (float) (lp::slotY - cc0.getY()));
        EXPECT_EQ(page->getTarget(), (le::DropTarget{2, -1}));
        gesture.release();
        deliver();
    }
    EXPECT_EQ(fader(2), (Assignment{le::typeMidi, 0, 6}));

    for (int n : {5, 3, 9})
        drag(*midi.elementOf(n), 0, 0);
    dropOnColumn(*midi.elementOf(9), 4, 16);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(fader(4 + k), (Assignment{le::typeMidi, std::array{3, 5, 9}[k], 6})) << k;
}

TEST_F(FaderSelectorTest, SendsWriteTheTypeTheSwitchShowsAtRelease)
{
    sendDest.setIndex(2); // BUS 3
    auto& ch1 = send(Page::busSendsPage, 1);
    auto& select = sends(Page::busSendsPage);
    EXPECT_EQ(ch1.getSendDest(), 2);
    for (const auto& [pressed, released, type] :
         {std::tuple{SendSelect::sourceSegment, SendSelect::busSegment, le::typeSend},
          {SendSelect::busSegment, SendSelect::sourceSegment, le::typeSends}})
    {
        select.customization.setIndex(pressed);
        zarn::test::Gesture gesture(ch1, {40.0f, 20.0f});
        gesture.dragBy((float) (lp::columnX(0) - ch1.getX()), (float) (lp::slotY - ch1.getY()));
        select.customization.setIndex(released);
        gesture.release();
        deliver();
        EXPECT_EQ(fader(0), (Assignment{type, 1, 2}));
    }
    EXPECT_TRUE(page->slot(0).sendField.isVisible());

    // The selected channel's send carries "i" 0; to MTX 2 it shows the matrix's own look.
    auto& matrix2 = *strips::stripAt(69);
    matrix2.name->setFromText("MONS");
    sendDest.setIndex(17);
    deliver();
    auto& selected = send(Page::busSendsPage, 0);
    EXPECT_EQ(selected.getSendDest(), 21);
    EXPECT_EQ(selected.field.colour, juce::Colour(0xffcbcbcbu));
    EXPECT_EQ(selected.field.topLabel.getText(), juce::String(ncl::copiedText(matrix2.activeName)));
    EXPECT_EQ(selected.field.leftLabel.getText(), "S");
    EXPECT_EQ(selected.field.rightLabel.getText(), "MX2");
    dropOnColumn(selected, 1);
    EXPECT_EQ(fader(1), (Assignment{le::typeSends, 0, 21}));
}

TEST_F(FaderSelectorTest, BusSendsShowWhatEachDestinationTakesAlsoAfterAHiddenChange)
{
    sendDest.setIndex(2); // BUS 3
    auto& busToBus = sends(Page::busToBusPage);
    EXPECT_EQ(busToBus.customSwitch.getPosition(), juce::Point<int>(962, 36));
    for (int number = 49; number <= 68; ++number)
    {
        auto& e = send(Page::busToBusPage, number);
        const bool main = number >= 65;
        EXPECT_EQ(e.field.isAvailable(), !main) << number;
        if (main)
        {
            EXPECT_EQ(pixel(e.field, 1, 8), juce::Colour(0xff2b2b2bu)) << number;
            for (auto* label : {&e.field.topLabel, &e.field.leftLabel, &e.field.rightLabel})
                EXPECT_FALSE(label->isVisible()) << number;
        }
    }

    // Changed while another selector shows, the destination reaches the selector when it opens again.
    selector(Page::channelPage);
    sendDest.setIndex(17); // MTX 2
    deliver();
    auto& hidden = static_cast<SendElement&>(*page->getSelector(Page::busToBusPage)->elementOf(49));
    EXPECT_EQ(hidden.getSendDest(), 2);
    sends(Page::busToBusPage);
    for (int number = 49; number <= 68; ++number)
        EXPECT_TRUE(send(Page::busToBusPage, number).field.isAvailable()) << number;
    // While open it follows at once.
    sendDest.setIndex(24); // MAIN 1
    deliver();
    EXPECT_EQ(send(Page::busToBusPage, 49).getSendDest(), 16);
}

TEST_F(FaderSelectorTest, TheEffectsSelectorListsWhatTheUnitsModelShowsAndFollowsIt)
{
    constexpr int unitIndex = 2;
    auto& unit = *strips::fxUnitAt(unitIndex);
    // One model that mixes on a fader and one that does not, as the catalogue has them.
    int mixing = -1, plain = -1;
    for (int m = 1; m < unit.model().getSteps() && (mixing < 0 || plain < 0); ++m)
    {
        unit.model().setIndex(m, ncl::force);
        deliver();
        (unit.mixType() == 3 || unit.mixType() == 4 ? mixing : plain) = m;
    }
    ASSERT_GE(mixing, 0);
    ASSERT_GE(plain, 0);

    fxUnit.setIndex(unitIndex);
    auto& fx = static_cast<FxParSelect&>(selector(Page::fxPage));
    auto check = [&]
    {
        for (int k = 0; k < 40; ++k)
            ASSERT_EQ(fx.parameterElement(k + 1).isVisible(), unit.param(k)->isVisible()) << k;
        EXPECT_EQ(fx.parameterElement(0).isVisible(), unit.mixType() == 3 || unit.mixType() == 4);
        EXPECT_EQ(fx.getFrame().getSlot(), unitIndex);
    };
    check();
    // The chosen unit's model changing while the selector shows refreshes the list.
    const int other = unit.model().getIndex() == mixing ? plain : mixing;
    unit.model().setIndex(other, ncl::force);
    deliver();
    check();
    unit.model().setIndex(mixing, ncl::force);
    deliver();
    check();
    int hidden = 0;
    for (int k = 0; k < 40; ++k)
        hidden += unit.param(k)->isVisible() ? 0 : 1;
    EXPECT_GT(hidden, 0) << "the check above proves nothing when the model hides no parameter";

    // Marked parameters drop lowest first, each with the unit as "dst".
    drag(fx.parameterElement(3), 0, 0);
    drag(fx.parameterElement(0), 0, 0);
    drag(fx.parameterElement(1), 0, 0);
    dropOnColumn(fx.parameterElement(3), 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(fader(k), (Assignment{le::typeFx, std::array{0, 1, 3}[k], unitIndex})) << k;

    // A unit past the list shows what it showed.
    fxUnit.setIndex(0);
    deliver();
    EXPECT_EQ(fx.getFrame().getSlot(), 0);
    fx.setFxSlot(16);
    EXPECT_EQ(fx.getFrame().getSlot(), 0);
}
