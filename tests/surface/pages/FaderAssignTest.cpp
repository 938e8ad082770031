// The "LAYER EDIT" page on a started tree: columns and scrolling per area, the remembered layer per area, the bank
// window and the marks following the console's offset, the lists its keys open, Init All on its own question only,
// and edits made by dragging a slot or dropping sources.
#include "ce/Clocalprefs.h"
#include "models/fx/Cfxunit.h"
#include "popups/AlertWin.h"
#include "shell/FaderAssignLayout.h"
#include "strips/StripNodes.h"
#include "strips/StripTestSupport.h"
#include "support/CallOutRecorder.h"
#include "support/RenameStress.h"
#include "surface/pages/FaderAssignRig.h"

#include <array>
#include <gtest/gtest.h>

namespace
{
using L = FaderAssign::Layout;
using app::layeredit::Assignment;
namespace le = app::layeredit;
namespace lp = app::layerpage;

constexpr int areaL = 0;
constexpr int areaR = 2;

class FaderAssignTest : public zarn::test::FaderAssignRig
{
};
} // namespace

TEST_F(FaderAssignTest, TheKeysStandAsTheTableSays)
{
    EXPECT_TRUE(gui_modules::placementProblems(L::placements, FaderAssign::width, FaderAssign::height,
                                               {{L::initAllKey, L::editKey}})
                    .empty());
    for (const auto& row : L::placements)
    {
        // The thumb is sized and moved by the scroll position.
        if (row.child == L::thumb)
            continue;
        EXPECT_EQ(page->childAt(row.child, 0)->getBounds(), row.boundsOf(0, FaderAssign::width, FaderAssign::height))
            << row.child;
    }
}

TEST_F(FaderAssignTest, EachAreaShowsItsColumnsAndTheEditAreaScrollsThroughTwoHalves)
{
    // EDIT: 12 columns of 96 faders, Init All and the page toggle shown, the thumb at row 0.
    EXPECT_EQ(page->getFaderCount(), 96);
    EXPECT_EQ(visibleSlots(), 12);
    EXPECT_EQ(page->slot(11).getPosition(), juce::Point<int>(lp::columnX(11), 356));
    EXPECT_TRUE(page->getKey(L::initAllKey).isVisible());
    EXPECT_TRUE(page->getKey(L::pageToggle).isVisible());
    EXPECT_EQ(page->getThumb().getBounds(), juce::Rectangle<int>(9, 414, 270, 26));
    EXPECT_TRUE(page->miniSlot(95).isVisible());

    // A released thumb snaps to the nearer row, held within the layer.
    for (const auto& [x, row] : {std::pair{131, 1}, {132, 2}, {-300, 0}, {1020, 12}})
    {
        releaseThumbAt(x);
        EXPECT_EQ(page->getFirstRow(), row) << x;
    }
    EXPECT_EQ(page->getThumb().getX(), 9);
    EXPECT_EQ(page->getThumb().getY(), 414);
    EXPECT_TRUE(page->isSecondHalfShown());
    EXPECT_EQ(page->slot(48).getPosition(), juce::Point<int>(lp::columnX(0), 356));
    EXPECT_FALSE(page->slot(47).isVisible());
    EXPECT_EQ(page->miniSlot(48).getX(), lp::miniSlotX(0));
    releaseThumbAt(5000);
    EXPECT_EQ(page->getFirstRow(), 21);
    EXPECT_EQ(page->getThumb().getX(), 9 * 88 + 9);

    // The page toggle flips between rows 0 and 12 with its captions.
    auto& toggle = dynamic_cast<gui_modules::TxtButton&>(page->getKey(L::pageToggle));
    EXPECT_EQ(toggle.shownText(), "49.. 96");
    click(toggle);
    EXPECT_EQ(page->getFirstRow(), 0);
    EXPECT_FALSE(page->isSecondHalfShown());
    EXPECT_EQ(toggle.shownText(), "1.. 56");
    EXPECT_EQ(page->miniSlot(48).getX(), lp::miniSlotX(48));
    click(toggle);
    EXPECT_EQ(page->getFirstRow(), 12);

    // R: 4 columns of 16 faders, no Init All, the three group bands still drawn.
    show(areaR, 0);
    EXPECT_EQ(page->getFaderCount(), 16);
    EXPECT_EQ(page->getFirstRow(), 0);
    EXPECT_EQ(visibleSlots(), 4);
    EXPECT_FALSE(page->getKey(L::initAllKey).isVisible());
    EXPECT_FALSE(page->getKey(L::pageToggle).isVisible());
    EXPECT_EQ(page->getThumb().getWidth(), 94);
    EXPECT_FALSE(page->miniSlot(16).isVisible());
    const auto band = juce::Colour(0xff254871u);
    for (int x : {200, 550, 900})
        EXPECT_EQ(pixel(*page, x, 352), band) << x;
    releaseThumbAt(5000);
    EXPECT_EQ(page->getFirstRow(), 3);
}

TEST_F(FaderAssignTest, AnAreaOpensAtItsRememberedLayerWithinTheTreeAndItsBank)
{
    auto& layerL4 = *mirror().getArea(areaL)->getLayer(4);
    layerL4.offset->setIndex(8);
    show(areaL, 4);
    EXPECT_EQ(layerId().getIndex(), 4);
    EXPECT_EQ(local().layerOffset->getIndex(), 8);
    EXPECT_EQ(page->getFirstRow(), 2);
    EXPECT_EQ(page->slot(8).getPosition(), juce::Point<int>(lp::columnX(0), 356));

    // A remembered layer past the area's layers in the tree shows its last one.
    show(areaR, 15);
    EXPECT_EQ(layerId().getIndex(), 6);
    EXPECT_EQ(page->getFaderCount(), 16);

    // The remembered EDIT layer moves the page only while EDIT shows.
    remembered(ce::editArea).setIndex(3);
    deliver();
    EXPECT_EQ(layerId().getIndex(), 6);
    area().setIndex(ce::editArea);
    deliver();
    EXPECT_EQ(layerId().getIndex(), 3);
    EXPECT_EQ(page->getFaderCount(), 96);
    remembered(ce::editArea).setIndex(5);
    deliver();
    EXPECT_EQ(layerId().getIndex(), 5);
}

TEST_F(FaderAssignTest, TheConsolesOffsetMovesTheBankWindowAndClearsTheMarks)
{
    const auto blue = palette(gui_modules::paletteBlue);
    EXPECT_EQ(pixel(*page, 12, 427), blue);
    page->selectedSources[5] = page->selectedSources[9] = 1;
    editLayer(0).offset->setIndex(4);
    deliver();
    EXPECT_EQ(pixel(*page, 100, 427), blue);
    EXPECT_NE(pixel(*page, 12, 427), blue);
    EXPECT_EQ(page->selectedSources[5] + page->selectedSources[9], 0);

    // With the second half shown the window stands over the tiles of faders 49 on.
    releaseThumbAt(5000);
    editLayer(0).offset->setIndex(52);
    deliver();
    EXPECT_EQ(pixel(*page, lp::bankWindowX(52, true), 427), blue);
}

TEST_F(FaderAssignTest, TheKeysOpenTheirListsAndTheLayerNameEditor)
{
    zarn::test::CallOutRecorder callOuts;
    click(page->getKey(L::sectionKey));
    auto* sections = callOuts.contentOf<gui_modules::ZarnListBox>(0);
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->rowCount, 8);
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(sections->rows[row]->findColour(juce::Label::textColourId) == juce::Colour(0xff5f5f5fu),
                  row >= 3 && row <= 6)
            << row;
    click(page->getKey(L::layerKey));
    show(areaL, 0);
    click(page->getKey(L::layerKey));
    click(page->getKey(L::fxKey));
    click(page->getKey(L::editKey));
    ASSERT_EQ(callOuts.launches.size(), 5u);
    EXPECT_EQ(callOuts.contentOf<gui_modules::ZarnListBox>(1)->rowCount, 11);
    auto* layersL = callOuts.contentOf<gui_modules::ZarnListBox>(2);
    EXPECT_EQ(layersL->rowCount, 7);
    EXPECT_EQ(layersL->rows[0]->getText(), juce::String(mirror().getArea(areaL)->copiedLayerName(0)));
    EXPECT_EQ(callOuts.contentOf<gui_modules::ZarnListBox>(3)->rows[1]->getText(),
              "2: " + juce::String(strips::fxUnitAt(1)->model().getText(false)));

    auto* editor = callOuts.contentOf<NameEditor>(4);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getTarget(), mirror().getArea(areaL)->getLayer(0)->name);
    EXPECT_EQ(editor->getMode(), NameEditor::layerEdit);
}

// The console renames a layer while the page takes the area's layer names again and opens its layer list.
TEST_F(FaderAssignTest, ALayerTheConsoleRenamesMeanwhileIsListedWhole)
{
    zarn::test::CallOutRecorder callOuts;
    show(areaL, 0);
    auto* name = mirror().getArea(areaL)->getLayer(0)->name;
    const std::string names[2] = {"DRUMS", "VOCALS"};
    const auto listed = zarn::test::countTornReads(
        names, [name](const std::string& text) { name->setFromText(text.c_str(), -1, ncl::noForce, 1); },
        [&]
        {
            page->updateSlots(false);
            // The tree's threads are never idle meanwhile, so the click is run without waiting for them.
            page->getKey(L::layerKey).triggerClick();
            zarn::test::pumpPostedMessages();
            const auto* list = callOuts.contentOf<gui_modules::ZarnListBox>(0);
            const auto text = list != nullptr ? list->rows[0]->getText().toStdString() : std::string("no list");
            callOuts.launches.clear();
            return text;
        },
        std::chrono::milliseconds(300));
    EXPECT_EQ(listed.torn, 0) << "of " << listed.reads << " lists, the first torn: \"" << listed.firstTorn << "\"";
}

TEST_F(FaderAssignTest, InitAllResetsTheEditLayersOnlyOnTheAnswerToItsOwnQuestion)
{
    for (int l = 0; l < Clocal::editLayers; ++l)
        mirror().clearEditLayer(l);
    auto& fader93 = *editLayer(8).getFader(92);
    auto& faderL = *mirror().getArea(areaL)->getLayer(0)->getFader(0);
    faderL.assign(le::typeDca, 3, 0, ncl::force);
    editLayer(0).name->setFromText("MINE");
    deliver();

    // Another page's question confirmed, then this one cancelled: nothing is written.
    struct OtherPage : juce::Button::Listener
    {
        void buttonClicked(juce::Button*) override {}
    } otherPage;
    click(page->getKey(L::initAllKey));
    ASSERT_TRUE(alert.isVisible());
    alert.setQuestion(&otherPage, 7);
    click(*alert.button1);
    click(page->getKey(L::initAllKey));
    click(*alert.button2);
    EXPECT_EQ(juce::String(editLayer(0).name->getText(false)), juce::String("MINE"));
    EXPECT_EQ(assignmentOf(*editLayer(0).getFader(0)), Assignment{});

    click(page->getKey(L::initAllKey));
    click(*alert.button1);
    EXPECT_FALSE(alert.isVisible());
    const char* names[] = {"CH 1-16",  "CH 17-32", "CH 33-A8", "CH 1-40", "AUX",   "BUSES",
                           "MAIN|MTX", "DCA",      "ALL",      "USER 1",  "USER 2"};
    for (int l = 0; l < Clocal::editLayers; ++l)
        EXPECT_EQ(juce::String(editLayer(l).name->getText(false)), juce::String(names[l])) << l;
    EXPECT_EQ(assignmentOf(*editLayer(0).getFader(15)).number, 16);
    EXPECT_EQ(assignmentOf(*editLayer(0).getFader(16)).type, le::typeOff);
    EXPECT_EQ(assignmentOf(*editLayer(6).getFader(11)), (Assignment{le::typeBus, 28, 0}));
    EXPECT_EQ(fader93.type->getIndex(), le::typeOff);
    EXPECT_EQ(fader93.index->getIndex(), 17);
    EXPECT_EQ(local().localState->layerCounts[0]->getIndex(), 16);
    EXPECT_EQ(local().localState->layerCounts[8]->getIndex(), 92);
    EXPECT_EQ(local().localState->layerCounts[9]->getIndex(), 0);
    EXPECT_EQ(assignmentOf(faderL), (Assignment{le::typeDca, 3, 0}));
}

TEST_F(FaderAssignTest, DraggedSlotsAndDroppedSourcesEditTheShownLayer)
{
    auto& layer = editLayer(0);
    mirror().clearEditLayer(0);
    for (int g = 0; g < 12; ++g)
        layer.getFader(g)->assign(le::typeChannel, g + 1, 0, ncl::force);
    deliver();

    // Slot 2 dragged onto slot 7 swaps them; the slot goes home.
    {
        zarn::test::Gesture drag(page->slot(2), {40.0f, 24.0f});
        drag.dragBy((float) (lp::columnX(7) - lp::columnX(2)), 0.0f);
        EXPECT_EQ(page->getTarget().replace, 7);
        drag.release();
    }
    deliver();
    EXPECT_EQ(assignmentOf(*layer.getFader(2)).number, 8);
    EXPECT_EQ(assignmentOf(*layer.getFader(7)).number, 3);
    EXPECT_EQ(page->slot(2).getPosition(), juce::Point<int>(lp::columnX(2), 356));
    EXPECT_EQ(page->getTarget(), le::DropTarget{});

    // A MIDI source dropped at the gap before column 0 takes the page's MIDI channel; the rest shifts right.
    page->getMidiChannel().setIndex(9);
    page->trackDrag(10, 350);
    page->dropSource(true, le::typeMidi, 64);
    deliver();
    EXPECT_EQ(assignmentOf(*layer.getFader(0)), (Assignment{le::typeMidi, 64, 9}));
    EXPECT_EQ(assignmentOf(*layer.getFader(1)).number, 1);
    EXPECT_TRUE(page->slot(0).midiField.isVisible());

    // Marked channels fill the faders from the replaced column; the marks go. MTX 2 is destination 21.
    sendDest.setIndex(17);
    page->selectedSources[5] = page->selectedSources[9] = page->selectedSources[12] = 1;
    page->trackDrag(lp::columnX(4) - 4, 356);
    page->dropSelection(true, le::typeChannel);
    deliver();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(assignmentOf(*layer.getFader(4 + k)), (Assignment{le::typeChannel, std::array{5, 9, 12}[k], 21}))
            << k;
    EXPECT_EQ(page->selectedSources[9], 0);

    // Outside the band nothing is written.
    const auto before = assignmentOf(*layer.getFader(0));
    page->trackDrag(10, 300);
    page->dropSource(true, le::typeDca, 1);
    deliver();
    EXPECT_EQ(assignmentOf(*layer.getFader(0)), before);

    // Gone with notices of its faders, its layer and its selection queued: none reaches it.
    layer.getFader(3)->assign(le::typeDca, 2, 0, ncl::force);
    layer.offset->setIndex(8);
    sourcePage.setIndex(2);
    page.reset();
    deliver();
}
