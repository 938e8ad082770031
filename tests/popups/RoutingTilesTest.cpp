// The routing tiles on a real tree: the large and the small source tile (connectors, fixed pairs, the compact form,
// what is missing, the in-use rule, the empty tile, the press, the signal outline out of sight), and the output tile
// (the routed source, the unavailable output, what a click selects).
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Ciousersignal.h"
#include "ae/Csource.h"
#include "gui_modules/ListenerCount.h"
#include "gui_modules/MouseGestures.h"
#include "popups/OutputBoxSmall.h"
#include "popups/PopupTestSupport.h"
#include "popups/SourceBox.h"
#include "popups/SourceBoxSmall.h"
#include "support/PlacementChecks.h"
#include "support/ShownOnDesktop.h"
#include "support/TickCounter.h"
#include "views/CallbackEvent.h"

namespace
{
constexpr int localIn = 1;
constexpr int auxIn = 2;
constexpr int busGroup = 14;

/** A parent that keeps the events its tiles post. */
class Owner : public juce::Component, public juce::MessageListener
{
public:
    void handleMessage(const juce::Message& message) override
    {
        if (const auto* event = CallbackEvent::from(message))
            events.push_back({event->code, event->value, event->sender.getComponent()});
    }
    struct Seen
    {
        int code;
        int value;
        juce::Component* sender;
    };
    std::vector<Seen> events;
};

class RoutingTilesTest : public zarn::test::PopupTest
{
protected:
    RoutingTileNodes nodes() { return RoutingTileNodes::of(engine.get(), local().tickTrigger); }
    ae::Csource& source(int group, int position) { return *engine->io->source(ae::sourceNumberOf(group, position)); }
    static juce::String textOf(const juce::Label& label) { return label.getText(); }
    static juce::Colour colourOf(const juce::Label& label) { return label.findColour(juce::Label::textColourId); }
};
} // namespace

TEST_F(RoutingTilesTest, TheTilesStandAsTheirTablesSay)
{
    SourceBox box(1, SourceBox::withAddSymbol, nodes());
    EXPECT_EQ(box.getBounds(), juce::Rectangle<int>(0, 0, 112, 112));
    // The fixed pairs' number and key take the place of the inputs' pills and connector: never shown together.
    using SL = SourceBox::Layout;
    EXPECT_EQ(gui_modules::placementProblems(SL::placements, 112, 112,
                                             {{SL::numberLabel, SL::phantomLabel},
                                              {SL::numberLabel, SL::muteLabel},
                                              {SL::connectorLabel, SL::groupKeyLabel}}),
              std::vector<std::string>());
    zarn::test::expectLaidOutFromTable(box, SL::placements);

    SourceBoxSmall small(3, false, nodes());
    EXPECT_EQ(small.getBounds(), juce::Rectangle<int>(0, 0, 76, 68));
    using ML = SourceBoxSmall::Layout;
    EXPECT_EQ(gui_modules::placementProblems(ML::placements, 76, 68,
                                             {{ML::connectorLabel, ML::gainLabel},
                                              {ML::connectorLabel, ML::groupKeyLabel},
                                              {ML::gainLabel, ML::groupKeyLabel},
                                              {ML::numberLabel, ML::muteLabel},
                                              {ML::connectorLabel, ML::meter},
                                              {ML::phantomLabel, ML::numberLabel},
                                              {ML::meter, ML::numberLabel},
                                              {ML::meter, ML::groupKeyLabel}}),
              std::vector<std::string>());
    zarn::test::expectLaidOutFromTable(small, ML::placements);

    OutputBoxSmall output(1, nodes(), nullptr, nullptr);
    using OL = OutputBoxSmall::Layout;
    EXPECT_EQ(gui_modules::placementProblems(
                  OL::placements, 56, 56,
                  {{OL::nameLabel, OL::clickArea}, {OL::connectorLabel, OL::clickArea}, {OL::meter, OL::clickArea}}),
              std::vector<std::string>());
    // The number moves with what is routed.
    zarn::test::expectLaidOutFromTable(output, OL::placements, {&output.numberLabel});
}

TEST_F(RoutingTilesTest, InputSourcesReadTheirConnectorOnBothTiles)
{
    apply("/io.in.LCL.5.mode=ST,/io.in.AUX.1.mode=M/S");
    struct Case
    {
        int group;
        int position;
        const char* large;
        const char* small;
        juce::uint32 colour;
    };
    const Case cases[] = {
        {localIn, 4, "LCL 5/6", "LCL 5/L", tiles::stereoConnector},
        {localIn, 5, "LCL 5/6", "LCL 6/R", tiles::stereoConnector},
        {auxIn, 1, "AUX 1/2", "AUX 2/S", tiles::midSideConnector},
        {localIn, 0, "LCL 1", "LCL 1", tiles::monoConnector},
    };
    SourceBox box(1, SourceBox::withAddSymbol, nodes());
    SourceBoxSmall small(1, false, nodes());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.large);
        const int entry = ae::sourceNumberOf(c.group, c.position);
        box.setSource(entry, nullptr);
        small.setSource(entry, nullptr);
        EXPECT_EQ(textOf(box.connectorLabel), c.large);
        EXPECT_EQ(colourOf(box.connectorLabel), juce::Colour(c.colour));
        EXPECT_TRUE(box.connectorLabel.isVisible() && box.muteLabel.isVisible());
        EXPECT_FALSE(box.numberLabel.isVisible() || box.groupKeyLabel.isVisible());
        EXPECT_EQ(textOf(small.connectorLabel), c.small);
        EXPECT_EQ(colourOf(small.connectorLabel), juce::Colour(c.colour));
        EXPECT_EQ(small.connectorLabel.getWidth(), 72);
        EXPECT_TRUE(small.meter.isVisible());
        EXPECT_EQ(small.meter.sourceIndex, entry);
        EXPECT_EQ(small.meter.side, entry % 2 == 0 ? 1 : 0);
    }

    // The tile follows the source: a mode change on the console rewrites it.
    box.setSource(ae::sourceNumberOf(localIn, 4), nullptr);
    apply("/io.in.LCL.5.mode=M");
    EXPECT_EQ(textOf(box.connectorLabel), "LCL 5");
}

TEST_F(RoutingTilesTest, ATileOutOfSightHearsNoTickAndReadsTheSignalOnItsFirstTickBack)
{
    juce::Component page;
    page.setSize(SourceBox::size, SourceBox::size);
    const zarn::test::ShownOnDesktop onScreen(page);
    SourceBox box(1, SourceBox::withAddSymbol, nodes());
    page.addAndMakeVisible(box);
    auto& input = source(localIn, 0);
    box.setSource(ae::sourceNumberOf(localIn, 0), nullptr);
    auto& trigger = *local().tickTrigger;
    zarn::test::tickNow(trigger);
    ASSERT_FALSE(box.isSignalPresent());
    const int heard = zarn::test::countListeners(trigger);

    page.setVisible(false);
    zarn::test::tickNow(trigger);
    EXPECT_EQ(zarn::test::countListeners(trigger), heard - 1);
    auto& hold = engine->io->inputHold[input.monoSignal.load()];
    hold = 1;
    zarn::test::tickNow(trigger);
    EXPECT_FALSE(box.isSignalPresent());

    // As before, the outline shown is the one the tile last read, until its first tick in sight.
    page.setVisible(true);
    EXPECT_EQ(zarn::test::countListeners(trigger), heard);
    EXPECT_FALSE(box.isSignalPresent());
    zarn::test::tickNow(trigger);
    EXPECT_TRUE(box.isSignalPresent());
    hold = 0;
}

TEST_F(RoutingTilesTest, TheThirdBusIsAFixedPairWithItsNumberAndKey)
{
    auto& thirdBus = source(busGroup, 2);
    SourceBox box(1, SourceBox::withAddSymbol, nodes());
    box.setSource(thirdBus.number, nullptr);
    EXPECT_EQ(textOf(box.numberLabel), "2");
    EXPECT_EQ(textOf(box.groupKeyLabel), "BUS");
    EXPECT_TRUE(box.numberLabel.isVisible() && box.groupKeyLabel.isVisible() && box.nameLabel.isVisible());
    EXPECT_FALSE(box.connectorLabel.isVisible() || box.phantomLabel.isVisible() || box.muteLabel.isVisible());

    SourceBoxSmall small(1, false, nodes());
    for (auto [mode, text] : {std::pair<int, const char*>{tiles::stereo, "2L"}, {tiles::mono, "2"}})
    {
        thirdBus.mode->setIndex(mode, ncl::force, ncl::editorSource);
        small.setSource(thirdBus.number, nullptr);
        EXPECT_EQ(textOf(small.numberLabel), text);
        EXPECT_EQ(textOf(small.groupKeyLabel), "BUS");
        EXPECT_FALSE(small.connectorLabel.isVisible() || small.muteLabel.isVisible());
        EXPECT_EQ(small.meter.getType(), graphs::meters::level9);
    }
}

TEST_F(RoutingTilesTest, TheCompactTileShowsAHeadAmpSourceByNumberBesideItsGain)
{
    auto& fifth = source(localIn, 4);
    fifth.setHeadampType(1);
    apply("/io.in.LCL.5.mode=ST,/io.in.LCL.5.vph=1,/io.in.LCL.5.g=20");
    SourceBoxSmall compact(1, SourceBoxSmall::compactForm, nodes());
    compact.setSource(fifth.number, nullptr);
    EXPECT_EQ(textOf(compact.connectorLabel), "5L");
    EXPECT_EQ(compact.connectorLabel.getWidth(), SourceBoxSmall::narrowConnectorWidth);
    EXPECT_TRUE(compact.gainLabel.isVisible());
    EXPECT_TRUE(textOf(compact.gainLabel).contains("20"));
    EXPECT_TRUE(compact.phantomLabel.isVisible());
    EXPECT_EQ(compact.getPhantomState(), 2);

    SourceBoxSmall wide(1, false, nodes());
    wide.setSource(fifth.number, nullptr);
    EXPECT_EQ(textOf(wide.connectorLabel), "LCL 5/L");
    EXPECT_FALSE(wide.gainLabel.isVisible());
}

TEST_F(RoutingTilesTest, AMissingSourceShowsNotAvailableOnBlackWithoutItsMeter)
{
    auto& missing = source(localIn, 20);
    missing.exists = false;
    SourceBoxSmall small(1, false, nodes());
    small.setSource(missing.number, nullptr);
    EXPECT_FALSE(small.isAvailable());
    EXPECT_FALSE(small.meter.isVisible());
    EXPECT_EQ(colourOf(small.connectorLabel), juce::Colour(tiles::monoConnectorUnavailable));
    const auto image = zarn::test::snapshot(small);
    EXPECT_EQ(image.getPixelAt(2, 60), juce::Colours::black);
    EXPECT_TRUE(showsColourIn(image, {0, 24, 76, 20}, juce::Colour(tiles::unavailableText)));
    missing.exists = true;
}

TEST_F(RoutingTilesTest, UserSignalsAreInUseByTheirGroupOtherInputsByTheirUsage)
{
    auto& user = source(12, 0);
    auto& line = source(localIn, 7);
    SourceBoxSmall userTile(1, false, nodes());
    SourceBoxSmall lineTile(2, false, nodes());
    userTile.setSource(user.number, nullptr);
    lineTile.setSource(line.number, nullptr);

    user.usage->setIndex(1, ncl::force, ncl::editorSource);
    line.usage->setIndex(0, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_FALSE(userTile.isInUse());
    EXPECT_FALSE(lineTile.isInUse());

    apply("/io.in.USR.1.user.grp=CH");
    line.usage->setIndex(1, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_TRUE(userTile.isInUse());
    EXPECT_TRUE(lineTile.isInUse());
}

TEST_F(RoutingTilesTest, AnEmptyTileShowsItsSymbolAndAPressReachesOnlyAListeningParent)
{
    SourceBox add(7, SourceBox::withAddSymbol, nodes());
    SourceBox none(7, SourceBox::withNoneSymbol, nodes());
    add.setSource(ae::sourceNumberOf(localIn, 0), nullptr);
    for (auto* tile : {&add, &none})
    {
        tile->setSource(0, nullptr);
        for (auto* child : tile->getChildren())
            EXPECT_FALSE(child->isVisible());
        EXPECT_EQ(tile->getSource(), nullptr);
    }
    // The plus crosses the middle where the slashed circle leaves a hole.
    const auto withAdd = zarn::test::snapshot(add);
    const auto withNone = zarn::test::snapshot(none);
    EXPECT_NE(withAdd.getPixelAt(56, 56), withNone.getPixelAt(56, 56));
    EXPECT_NE(withAdd.getPixelAt(56, 56), palette(gui_modules::grey0));

    Owner owner;
    owner.addAndMakeVisible(add);
    for (auto* tile : {&add, &none})
    {
        const auto at = tile->getScreenBounds().getCentre();
        tile->mouseDown(zarn::test::mouseAtScreen(*tile, at, at));
    }
    deliver();
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events[0].code, CallbackEvent::sourceTileClicked);
    EXPECT_EQ(owner.events[0].value, 7);
    EXPECT_EQ(owner.events[0].sender, &add);
    owner.removeChildComponent(&add);
}

TEST_F(RoutingTilesTest, EntriesFromTheConsoleOutsideTheListsShowNoSource)
{
    SourceBox box(1, SourceBox::withAddSymbol, nodes());
    box.setSource(541, nullptr);
    EXPECT_EQ(box.getSource(), nullptr);
    SourceBoxSmall small(1, false, nodes());
    small.setSource(100000, nullptr);
    EXPECT_EQ(small.getSource(), nullptr);

    OutputBoxSmall output(1, nodes(), nullptr, nullptr);
    output.setOutput(374);
    EXPECT_FALSE(output.numberLabel.isVisible());
    output.setOutput(-1);
    EXPECT_FALSE(output.numberLabel.isVisible());
    EXPECT_EQ(output.routedSource(), nullptr);
}

TEST_F(RoutingTilesTest, TheOutputTileShowsTheRoutedSourceOrOnlyItsNumber)
{
    OutputBoxSmall tile(1, nodes(), nullptr, nullptr);
    tile.setOutput(0);
    EXPECT_TRUE(tile.numberLabel.isVisible());
    EXPECT_EQ(textOf(tile.numberLabel), "1");
    EXPECT_EQ(tile.numberLabel.getBounds(), juce::Rectangle<int>(4, 18, 48, 20));
    EXPECT_EQ(colourOf(tile.numberLabel), palette(gui_modules::grey4));
    EXPECT_FALSE(tile.nameLabel.isVisible() || tile.connectorLabel.isVisible() || tile.meter.isVisible());

    OutputBoxSmall partner(2, nodes(), nullptr, nullptr);
    partner.setOutput(1);
    apply("/io.in.LCL.3.mode=ST,/io.in.LCL.3.name=KEYS,/io.out.LCL.1.grp=LCL,/io.out.LCL.1.in=3,"
          "/io.out.LCL.2.grp=LCL,/io.out.LCL.2.in=4");
    EXPECT_EQ(textOf(tile.connectorLabel), "LCL 3L");
    EXPECT_EQ(colourOf(tile.connectorLabel), juce::Colour(tiles::monoConnector));
    EXPECT_EQ(textOf(tile.nameLabel), "KEYS");
    EXPECT_TRUE(tile.nameLabel.isVisible() && tile.connectorLabel.isVisible() && tile.meter.isVisible());
    EXPECT_EQ(tile.numberLabel.getBounds(), juce::Rectangle<int>(4, 22, 48, 20));
    EXPECT_EQ(colourOf(tile.numberLabel), palette(gui_modules::grey6));
    EXPECT_EQ(textOf(partner.connectorLabel), "LCL 4R");

    source(busGroup, 5).mode->setIndex(tiles::stereo, ncl::force, ncl::editorSource);
    apply("/io.out.LCL.1.grp=BUS,/io.out.LCL.1.in=6");
    EXPECT_EQ(textOf(tile.connectorLabel), "BUS 3R");
    EXPECT_EQ(colourOf(tile.connectorLabel), juce::Colour(tiles::stereoConnector));
}

TEST_F(RoutingTilesTest, AnUnavailableOutputHidesItsNumberAndMeter)
{
    auto& missing = *engine->io->outputs[5];
    missing.exists = false;
    apply("/io.out.LCL.6.grp=LCL,/io.out.LCL.6.in=1");
    OutputBoxSmall tile(6, nodes(), nullptr, nullptr);
    tile.setOutput(5);
    EXPECT_FALSE(tile.isAvailable());
    EXPECT_FALSE(tile.numberLabel.isVisible());
    EXPECT_FALSE(tile.meter.isVisible());
    EXPECT_TRUE(showsColourIn(zarn::test::snapshot(tile), {0, 18, 56, 20}, juce::Colour(tiles::unavailableText)));
    missing.exists = true;
}

TEST_F(RoutingTilesTest, AClickSelectsItsOutputOrReannouncesTheSelectedOne)
{
    ncl::CparInt group(nullptr);
    group.defineInt("", nullptr, 0, 1, 11);
    ncl::CparInt selected(nullptr);
    selected.defineInt("outidx", nullptr, 0, 1, 374);
    group.setIndex(2, ncl::force, ncl::editorSource); // AES50 A: outputs from 16

    struct Counter : ncl::ClistenCallbackHandler
    {
        void listenCallback(int, ncl::Cnode*) override { ++count; }
        int count = 0;
    } counter;
    gui_modules::ParameterBinding watch(counter);
    watch.bindQuietly(&selected);

    OutputBoxSmall third(3, nodes(), &group, &selected);
    third.setOutput(18);
    third.clickArea.triggerClick();
    deliver();
    EXPECT_EQ(selected.getIndex(), 18);
    EXPECT_EQ(counter.count, 1);

    // The selected output again: announced once more, unchanged.
    third.clickArea.triggerClick();
    deliver();
    EXPECT_EQ(selected.getIndex(), 18);
    EXPECT_EQ(counter.count, 2);

    // A tile beyond its group's outputs selects nothing.
    group.setIndex(10, ncl::force, ncl::editorSource);
    third.clickArea.triggerClick();
    deliver();
    EXPECT_EQ(selected.getIndex(), 18);
}
