// The gate and dynamics pages: the editor by model, the gate page on strips without a gate, the key and crossover
// keys, the encoders held while an overlay is open, the model chooser, and the placement table.
#include "views/DynView.h"

#include "EqViewsTestSupport.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "popups/KeySourceAssign.h"
#include "views/DynModelPage.h"
#include "views/DynSelect.h"

#include <set>

namespace
{
using zarn::test::EqViewsTest;
using L = DynView::Layout;

// Strip indices as select() and stripNode() take them. Strips 0 and 3 serve below as strips that
// have a gate.
constexpr int aux1 = 40;
constexpr int bus1 = 48;
constexpr int matrix1 = 68;
// Passed to setIndex() in place of ncl::editorSource, so that a change reaches the view as one the
// editor did not make itself.
constexpr int consoleSource = 1;

class DynViewTest : public EqViewsTest
{
protected:
    // SetUp has selected strip 0 and shown() sends the selection notice, so the view is already
    // bound to strip 0 when this returns. With gate set, the same class shows the gate page.
    std::unique_ptr<DynView> view(bool gate = false)
    {
        return shown<DynView>(channelViewWidth, channelViewHeight, gate);
    }

    /** The list position of a model id in the node's "mdl", -1 when the slot does not offer it. */
    static int listIndexOf(ae::Cdynamics& node, int modelId)
    {
        // "mdl" holds a position in the slot's own list, not a model id, so the list is searched
        // step by step for the id.
        for (int i = 0; i < node.getModel().getSteps(); ++i)
            if (node.modelId(i) == modelId)
                return i;
        return -1;
    }

    // Turns the id into its list position and delivers the notices, so the view has followed by
    // the time this returns. A failed ASSERT leaves just this helper; the calling test runs on.
    void chooseModel(ae::Cdynamics& node, int modelId, int source = ncl::editorSource)
    {
        const int index = listIndexOf(node, modelId);
        ASSERT_GE(index, 0) << modelId;
        node.getModel().setIndex(index, ncl::noForce, source);
        deliver();
    }

    // Dereferences without a check, so pass a strip that has a dynamics node.
    ae::Cdynamics& dynOf(int strip) { return *stripNode(strip).dynamics; }

    // Reads each encoder's own visible flag, which a hidden parent does not change.
    static int visibleEncoders(const DynView& v)
    {
        int n = 0;
        for (const auto& e : v.encoders)
            n += e->isVisible() ? 1 : 0;
        return n;
    }
};
} // namespace

// One view goes through models 0, 1 and 13 in turn, so each step also shows that nothing of the
// model before is left standing.
TEST_F(DynViewTest, TheBuiltInModelsShowTheirOwnEditor)
{
    auto v = view();
    auto& node = dynOf(0);

    chooseModel(node, 0);
    EXPECT_EQ(visibleEncoders(*v), 6);
    // Encoder positions are not parameter numbers: for model 0, position 1 holds parameter 6 and
    // position 2 holds parameter 1.
    EXPECT_EQ(v->encoders[1]->getParameter(), &node.getParam(6));
    EXPECT_EQ(v->encoders[2]->getParameter(), &node.getParam(1));
    EXPECT_EQ(v->encoders[2]->mode, 0);
    EXPECT_EQ(v->encoders[2]->valueColour, juce::Colour(0xff4a90e2));
    EXPECT_TRUE(v->accentEncoder->isVisible());
    EXPECT_FALSE(v->mixEncoder->isVisible());
    EXPECT_FALSE(v->gainEncoder->isVisible());
    EXPECT_FALSE(v->crossoverButton->isVisible());
    // The last label is the bottom mark of the scale. It shows for model 0 and is gone for model
    // 13, whose scale ends higher.
    EXPECT_TRUE(v->scale->getLabel(gui_modules::DynScale::labelCount - 1).isVisible()) << "down to -80 dB";

    chooseModel(node, 1);
    EXPECT_EQ(visibleEncoders(*v), 5);
    EXPECT_FALSE(v->encoders[1]->isVisible());
    EXPECT_FALSE(v->accentEncoder->isVisible());

    chooseModel(node, 13);
    EXPECT_EQ(visibleEncoders(*v), 6);
    // Position 2 has moved from parameter 1 to parameter 2, and its value colour changes with it.
    EXPECT_EQ(v->encoders[2]->getParameter(), &node.getParam(2));
    EXPECT_EQ(v->encoders[2]->valueColour, juce::Colour(0xfffac536));
    EXPECT_TRUE(v->mixEncoder->isVisible());
    EXPECT_TRUE(v->gainEncoder->isVisible());
    EXPECT_TRUE(v->detectorSwitch->isVisible());
    EXPECT_TRUE(v->autoSwitch->isVisible());
    EXPECT_TRUE(v->crossoverButton->isVisible());
    EXPECT_TRUE(v->timeCurve->isVisible());
    EXPECT_FALSE(v->modelPage->isVisible());
    EXPECT_FALSE(v->scale->getLabel(gui_modules::DynScale::labelCount - 1).isVisible()) << "down to -60 dB";

    // AUTO hides the envelope switch and its label at once, and brings them back.
    write(&node.getParam(8), 1);
    // write() delivers before it returns, so the new visibility can be read straight away.
    EXPECT_FALSE(v->envelopeSwitch->isVisible());
    EXPECT_FALSE(v->labels[1]->isVisible());
    write(&node.getParam(8), 0);
    EXPECT_TRUE(v->envelopeSwitch->isVisible());
    EXPECT_TRUE(v->labels[1]->isVisible());
}

// The cases share one view and follow each other directly, so the keys must be set anew on a
// change between two models that both use the page.
TEST_F(DynViewTest, OtherModelsShowTheirPageAndTheirKeyKeys)
{
    auto v = view();
    auto& node = dynOf(0);
    // keySource also gives the expected visibility of the solo key, as the two come and go
    // together in these cases.
    struct Case
    {
        int model;
        const char* solo;
        bool keyFilter, keySource;
    };
    for (const auto& c :
         {Case{5, "BAND  SOLO", false, true}, Case{6, "BAND  SOLO", false, true}, Case{7, "KEY   SOLO", false, false},
          Case{8, "KEY   SOLO", false, false}, Case{15, "KEY   SOLO", true, true}})
    {
        SCOPED_TRACE(c.model);
        chooseModel(node, c.model);
        EXPECT_TRUE(v->modelPage->isVisible());
        // The fixture puts recording pages in place of the real ones. A page of another type makes
        // the reference cast throw, which fails the test.
        EXPECT_EQ(dynamic_cast<zarn::test::RecordingDynModelPage&>(*v->modelPage).getNode(), &node);
        EXPECT_EQ(visibleEncoders(*v), 0);
        EXPECT_FALSE(v->transferGraph->isVisible());
        EXPECT_FALSE(v->detectorSwitch->isVisible());
        // The caption is checked even where the key is hidden, as for models 7 and 8.
        EXPECT_EQ(v->keySoloButton->onText, c.solo);
        EXPECT_EQ(v->keyFilterButton->isVisible(), c.keyFilter);
        EXPECT_EQ(v->keySourceButton->isVisible(), c.keySource);
        EXPECT_EQ(v->keySoloButton->isVisible(), c.keySource);
    }

    // A model change from the console switches back to the own editor without a click.
    chooseModel(node, 13, consoleSource);
    EXPECT_FALSE(v->modelPage->isVisible());
    EXPECT_TRUE(v->transferGraph->isVisible());
}

// A strip without a gate gives the view nothing to bind, so it hides and keeps its last binding
// until a strip with a gate is selected.
TEST_F(DynViewTest, TheGateVariantHidesItselfForStripsWithoutAGate)
{
    auto v = view(true);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->onSwitch->getParameter(), &stripNode(0).gate->getOn());
    for (int strip : {aux1, bus1, matrix1})
    {
        select(strip);
        EXPECT_FALSE(v->isVisible()) << strip;
        // Strip 0's switch parameter stays bound through all three selections.
        EXPECT_EQ(v->onSwitch->getParameter(), &stripNode(0).gate->getOn()) << "binds nothing";
    }
    // The home view shows the page's view before the view's own callback runs.
    v->setVisible(true);
    // The view was made visible by hand just before, so this checks that it stays visible and
    // moves its binding to strip 3.
    select(3);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->onSwitch->getParameter(), &stripNode(3).gate->getOn());
}

// Strip 0 shows the crossover key with model 13, so here the strip kind hides it and not the
// model.
TEST_F(DynViewTest, AnAuxNeverShowsTheCrossoverKeysAndSelfHidesTheKeyTap)
{
    auto v = view();
    // The model is set before the aux is selected, so the view finds model 13 in place when it
    // binds.
    chooseModel(dynOf(aux1), 13);
    select(aux1);
    EXPECT_FALSE(v->crossoverButton->isVisible());
    EXPECT_FALSE(v->crossoverSolo->isVisible());

    // Source 0 hides the tap key and source 2 brings it back, without a new selection.
    auto& source = stripNode(aux1).dynKey->getSource();
    write(&source, 0);
    EXPECT_FALSE(v->keyTapButton->isVisible());
    write(&source, 2);
    EXPECT_TRUE(v->keyTapButton->isVisible());
}

// No pop-up is launched here: popupIndex alone tells the view that an overlay is open.
TEST_F(DynViewTest, AnOpenOverlayHoldsTheEncodersUntilItCloses)
{
    auto v = view();
    auto& node = dynOf(0);
    chooseModel(node, 13);
    write(local().popupIndex, 3);
    chooseModel(node, 0);
    // The node is already on model 0, which wants parameter 6 in this position, but the old
    // binding to parameter 1 holds.
    EXPECT_EQ(v->encoders[1]->getParameter(), &node.getParam(1)) << "still the compressor's RATIO slot";
    // Returning the index to 0 is enough for the view to catch up; no second model change is sent.
    write(local().popupIndex, 0);
    EXPECT_EQ(v->encoders[1]->getParameter(), &node.getParam(6));
}

TEST_F(DynViewTest, TheKeysOpenTheirPopUpsOrPages)
{
    auto v = view();
    auto& node = dynOf(0);
    chooseModel(node, 13);
    v->buttonClicked(v->keySourceButton.get());
    auto* keySource = popups.contentOf<KeySourceAssign>();
    ASSERT_NE(keySource, nullptr);
    EXPECT_EQ(keySource->getTarget(), &stripNode(0).dynKey->getSource());

    v->buttonClicked(v->keyFilterButton.get());
    // The same key leads to page 10 from the dynamics variant and to page 9 from the gate variant
    // further down.
    EXPECT_EQ(page().getIndex(), 10);
    v->buttonClicked(v->crossoverButton.get());
    EXPECT_EQ(page().getIndex(), 11);
    auto gate = view(true);
    gate->buttonClicked(gate->keyFilterButton.get());
    EXPECT_EQ(page().getIndex(), 9);
}

TEST_F(DynViewTest, TheModelChooserShowsTheSlotsModelsInTheirCells)
{
    auto v = view();
    struct Case
    {
        int strip;
        int tiles;
    };
    // An aux is offered four models fewer than the other two strips, model 5 among them.
    for (const auto& c : {Case{0, 32}, Case{aux1, 28}, Case{bus1, 32}})
    {
        SCOPED_TRACE(c.strip);
        select(c.strip);
        // Drops the chooser of the case before, so that the one found below belongs to this strip.
        popups.launches.clear();
        v->buttonClicked(v->modelButton.get());
        auto* chooser = popups.contentOf<DynSelect>();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->getBounds().getWidth(), 1088);
        int shown = 0;
        std::set<int> ids;
        for (int i = 0; i < dynview::modelIdCount; ++i)
            if (chooser->tile(i).isVisible())
            {
                ++shown;
                ids.insert(chooser->tile(i).modelId());
            }
        EXPECT_EQ(shown, c.tiles);
        EXPECT_EQ(ids.count(32), 0u);
        EXPECT_EQ(ids.count(5), c.strip == aux1 ? 0u : 1u);
    }

    select(0);
    popups.launches.clear();
    v->buttonClicked(v->modelButton.get());
    auto* chooser = popups.contentOf<DynSelect>();
    auto& node = dynOf(0);
    // Tiles are numbered by list position, so an id goes through listIndexOf() first. Use it for
    // ids the slot offers, since -1 is no tile.
    auto tileOf = [&](int id) -> DynFrame& { return chooser->tile(listIndexOf(node, id)); };
    // Columns are 180 apart from x = 8: three steps give 548, five give 908, and six give the
    // chooser's width of 1088.
    EXPECT_EQ(tileOf(13).getPosition(), juce::Point<int>(8, 216));
    EXPECT_EQ(tileOf(28).getPosition(), juce::Point<int>(548, 416));
    EXPECT_EQ(tileOf(7).getPosition(), juce::Point<int>(908, 108));
    EXPECT_EQ(tileOf(13).nameLabel.getText(), "ZARN COMPRESSOR");

    // The amber frame follows a change from the console; a click on the current model still closes.
    chooseModel(node, 28, consoleSource);
    EXPECT_TRUE(tileOf(28).isCurrent());
    EXPECT_FALSE(tileOf(13).isCurrent());
    auto& current = tileOf(28);
    // Stands in for the box that holds the chooser on screen. It must be modal, since the click is
    // expected to end that state.
    juce::Component box;
    box.addChildComponent(*chooser);
    box.enterModalState(false);
    current.mouseDown(zarn::test::hoverEvent(current));
    EXPECT_FALSE(box.isCurrentlyModal());
    EXPECT_EQ(node.modelId(), 28);
    // The box does not own the chooser, so it is taken out before the box goes out of scope.
    box.removeChildComponent(chooser);
}

TEST_F(DynViewTest, StandsAsItsTableSays)
{
    auto v = view();
    chooseModel(dynOf(0), 13);
    // Pairs of layout positions that may cover each other. The model page takes the place of the
    // built-in editor's parts, which hide while it shows.
    const std::vector<gui_modules::AllowedOverlap> allowed = {
        // The accent encoder stands in for mix only with the gate, which shows no gain either.
        {L::mixEncoder, L::accentEncoder}, {L::accentEncoder, L::gainEncoder}, {L::modelPage, L::detectorLabel},
        {L::modelPage, L::envelopeLabel},  {L::modelPage, L::autoLabel},       {L::modelPage, L::detectorSwitch},
        {L::modelPage, L::envelopeSwitch}, {L::modelPage, L::autoSwitch},      {L::modelPage, L::scale},
        {L::modelPage, L::transferGraph},  {L::modelPage, L::timeCurve},       {L::modelPage, L::lowerEncoders},
        {L::modelPage, L::upperEncoders}};
    zarn::test::expectStandsAsTableSays(*v, L::placements, allowed);
}
