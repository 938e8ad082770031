// The custom-controls assignment page on a started tree: the selection per layer and the layer keys, the lists the
// selected element's type shows and what their clicks write, the block texts, CLR ALL on its own question only, and
// the colour pop-up.
#include "surface/pages/AssignEdit.h"

#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ZarnListBox.h"
#include "popups/AlertWin.h"
#include "strips/StripTestSupport.h"
#include "support/CallOutRecorder.h"

#include <gtest/gtest.h>

namespace
{
using L = AssignEdit::Layout;
constexpr int layer1 = 6;
constexpr int layer3 = 8;

class AssignEditTest : public zarn::test::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        mirror().userControls->forEachElement(
            [](ce::CuserControlElement& e)
            {
                e.mode->setIndex(0, ncl::force);
                e.name->setFromText("");
            });
        blockSelect.defineInt("", nullptr, 0, 0, 3);
        elementSelect.defineInt("", nullptr, 0, 0, 2);
        layer().setIndex(layer1);
        alertWin = &alert;
        page = std::make_unique<AssignEdit>(AssignEdit::Sources{
            *engine, mirror(), local(),
            AssignSelection{layer(), blockSelect, elementSelect, local().localPrefs->consoleModel}});
        deliver();
    }

    void TearDown() override
    {
        page.reset();
        alertWin = nullptr;
        deliver();
        StripTest::TearDown();
    }

    CcontrolEngine& mirror() { return *engine->controlEngine; }
    ncl::Cpar& layer() { return *local().viewValueA; }
    ce::CuserControlElement& element(int lay, int block, int which)
    {
        return *mirror().userControls->getElement(lay, block, which);
    }
    void select(int lay, int block, int which)
    {
        layer().setIndex(lay);
        deliver();
        blockSelect.setIndex(block);
        elementSelect.setIndex(which);
        deliver();
    }
    void setType(ce::CuserControlElement& e, const char* type)
    {
        ASSERT_TRUE(e.mode->setFromText(type)) << type;
        deliver();
    }
    void click(juce::Button& key)
    {
        key.triggerClick();
        deliver();
    }
    static void clickAt(juce::Component& c, int y)
    {
        const auto time = juce::Time::getCurrentTime();
        const juce::Point<float> at(20.0f, (float) y);
        c.mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at,
                                     juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c, time,
                                     at, time, 1, false));
    }

    AlertWin alert{AlertWin::confirm};
    ncl::CparInt blockSelect{nullptr};
    ncl::CparInt elementSelect{nullptr};
    std::unique_ptr<AssignEdit> page;
};
} // namespace

TEST_F(AssignEditTest, TheSelectionFollowsTheLayerAndTheLayerKeysStepAsTheyShould)
{
    select(layer1, 1, 2);
    layer().setIndex(0);
    deliver();
    EXPECT_EQ(elementSelect.getIndex(), 1); // GPIO has no lower button
    EXPECT_TRUE(page->getKey(L::gpioModeKey).isVisible());
    EXPECT_FALSE(page->getKey(L::colourKey).isVisible());
    EXPECT_EQ(page->header(L::layerHeader).getText(), "GPIO");

    for (int lay : {1, 3})
    {
        select(layer1, 0, 0);
        layer().setIndex(lay);
        deliver();
        EXPECT_EQ(elementSelect.getIndex(), 1) << lay; // USER and DAW layers have no encoder
    }
    EXPECT_EQ(page->header(L::layerHeader).getText(), "DAW LAYER 2");

    struct Step
    {
        int from, key, to;
    };
    for (const auto& s :
         {Step{3, L::nextKey, 6}, Step{3, L::previousKey, 6}, Step{1, L::previousKey, 6}, Step{0, L::nextKey, 6},
          Step{6, L::previousKey, 6}, Step{30, L::nextKey, 30}, Step{10, L::previousKey, 9}})
    {
        layer().setIndex(s.from);
        deliver();
        click(page->getKey(s.key));
        EXPECT_EQ(layer().getIndex(), s.to) << s.from;
    }

    page->getLayerChoice().setIndex(22);
    deliver();
    EXPECT_EQ(layer().getIndex(), 26);
    EXPECT_EQ(page->header(L::layerHeader).getText(), "MAIN/MTX 5-8");
    page->getLayerChoice().setIndex(1);
    deliver();
    EXPECT_EQ(layer().getIndex(), 1);

    // The USER key shows on FULL only; COMPACT greys the layers and the last two GPIO blocks.
    auto& model = *local().localPrefs->consoleModel;
    model.setIndex(modelCompact);
    layer().setIndex(0);
    deliver();
    EXPECT_FALSE(page->getKey(L::userKey).isVisible());
    EXPECT_EQ(page->block(2).label(1).findColour(juce::Label::textColourId), juce::Colour(0xff5f5f5fu));
    EXPECT_EQ(page->block(1).label(1).findColour(juce::Label::textColourId), juce::Colour(0xffcbcbcbu));
    auto list = page->makeLayerList();
    EXPECT_EQ(list->rowCount, 27);
    EXPECT_EQ(list->rows[18]->findColour(juce::Label::textColourId), juce::Colour(0xffcbcbcbu));
    EXPECT_EQ(list->rows[2]->findColour(juce::Label::textColourId), juce::Colour(0xff5f5f5fu));
    list.reset();
    model.setIndex(modelFull);
    deliver();
    EXPECT_TRUE(page->getKey(L::userKey).isVisible());
}

TEST_F(AssignEditTest, TheListsFollowTheTypeAndWriteTheClickedRow)
{
    select(layer1, 0, 0);
    auto& enc = element(layer1, 0, 0);

    // FSND: the 68 strips on the left, the 28 send targets on the right; OFF empties both columns.
    setType(enc, "FSND");
    EXPECT_TRUE(page->stripList(0).isVisible());
    EXPECT_EQ(page->stripList(0).getItemCount(), 68);
    EXPECT_TRUE(page->stripList(1).isVisible());
    EXPECT_EQ(page->stripList(1).getItemCount(), 28);
    EXPECT_EQ(page->stripList(1).row(0).getStrip(), 48);
    EXPECT_EQ(page->header(L::secondHeader).getText(), "SEND BUS");
    clickAt(page->stripList(1), 56);
    deliver();
    EXPECT_EQ(enc.params[1]->getIndex(), 1); // counted from the first bus
    EXPECT_TRUE(page->stripList(1).row(1).isHighlighted());
    setType(enc, "OFF");
    for (int w = 0; w < 2; ++w)
    {
        EXPECT_FALSE(page->stripList(w).isVisible());
        EXPECT_FALSE(page->itemList(w).isVisible());
    }
    EXPECT_FALSE(page->fxList().isVisible());
    EXPECT_EQ(page->header(L::firstHeader).getText(), "");
    EXPECT_EQ(page->header(L::secondHeader).getText(), "");

    // MON has 3 items: blank rows below them, and a click there writes an index the parameter clamps.
    setType(enc, "MON");
    auto& items = page->itemList(0);
    ASSERT_TRUE(items.isVisible());
    EXPECT_EQ(items.getItemCount(), 3);
    EXPECT_NE(items.row(2).getText(), "");
    EXPECT_EQ(items.row(3).getText(), "");
    clickAt(items, 8 + 48 * 5);
    deliver();
    EXPECT_EQ(enc.params[0]->getIndex(), 2);
    clickAt(items, 55);
    deliver();
    EXPECT_EQ(enc.params[0]->getIndex(), 0);
    clickAt(items, 56);
    deliver();
    EXPECT_EQ(enc.params[0]->getIndex(), 1);

    // A button type far down the list scrolls to it when the button is selected; the encoder's list, OFF and so
    // not scrolled, pulls the position back to 6.
    auto& upper = element(layer1, 0, 1);
    setType(enc, "OFF");
    setType(upper, "SCENES");
    elementSelect.setIndex(1);
    deliver();
    EXPECT_EQ(page->functions().getItemCount(), 33);
    EXPECT_EQ(page->functions().firstItem(), 14);
    EXPECT_EQ(page->functions().getHighlightedRow(), 6);
    elementSelect.setIndex(0);
    deliver();
    EXPECT_EQ(page->functions().getItemCount(), 13);
    EXPECT_EQ(page->functions().firstItem(), 6);

    // A value of 20 scrolled to starts at item 14 and frames row 6; one changed elsewhere moves only the frame.
    elementSelect.setIndex(1);
    deliver();
    upper.params[0]->setIndex(20);
    page->refreshTables(true);
    deliver();
    EXPECT_EQ(page->itemList(0).firstItem(), 14);
    EXPECT_EQ(page->itemList(0).getHighlightedRow(), 6);
    upper.params[0]->setIndex(16);
    deliver();
    EXPECT_EQ(page->itemList(0).firstItem(), 14);
    EXPECT_EQ(page->itemList(0).getHighlightedRow(), 2);
    upper.params[0]->setIndex(3);
    deliver();
    EXPECT_LT(page->itemList(0).getHighlightedRow(), 0);
    page->refreshTables(true);
    EXPECT_EQ(page->itemList(0).firstItem(), 0);

    // The fader-area list: 8 steps, 7 items; FADER SPILL's last target is a blank row that can be picked.
    setType(upper, "SPILL");
    EXPECT_EQ(page->itemList(0).getItemCount(), 7);
    EXPECT_EQ(page->itemList(1).getItemCount(), 64);
    page->itemList(1).getScrollPosition().setIndex(57);
    deliver();
    EXPECT_EQ(page->itemList(1).row(6).getText(), "");
    clickAt(page->itemList(1), 8 + 48 * 6);
    deliver();
    EXPECT_EQ(upper.params[1]->getIndex(), 63);
}

TEST_F(AssignEditTest, BlocksShowNamesOrFunctionsAndClrAllResetsOnlyOnItsOwnQuestion)
{
    select(layer3, 0, 1);
    auto& upper = element(layer3, 0, 1);
    setType(upper, "MUTE");
    const auto function = juce::String(ncl::copiedText(upper.functionName)).toUpperCase().removeCharacters("|").trim();
    ASSERT_NE(function, "");
    EXPECT_EQ(page->block(0).label(1).getText(), function.substring(0, 15));
    EXPECT_TRUE(page->block(0).marker(0).useCustomColour);
    upper.name->setFromText("KICK|IN");
    deliver();
    EXPECT_EQ(page->block(0).label(1).getText(), "KICKIN");
    EXPECT_EQ(page->block(1).label(1).getText(), "");
    EXPECT_FALSE(page->block(1).marker(0).useCustomColour);

    auto* block3 = mirror().userControls->getLayer(layer3)->getBlock(0);
    auto* other = mirror().userControls->getLayer(layer1)->getBlock(0);
    block3->led->setIndex(1);
    block3->col->setIndex(5);
    other->led->setIndex(1);
    element(layer1, 0, 1).mode->setFromText("SOLO");
    deliver();

    // Another page's question confirmed: nothing is reset.
    struct OtherPage : juce::Button::Listener
    {
        void buttonClicked(juce::Button*) override {}
    } otherPage;
    click(page->getKey(L::resetKey));
    EXPECT_TRUE(alert.isVisible());
    alert.setQuestion(&otherPage, 7);
    alert.button1->triggerClick();
    deliver();
    EXPECT_EQ(upper.getType(), ce::buttonMute);

    click(page->getKey(L::resetKey));
    alert.button1->triggerClick();
    deliver();
    EXPECT_EQ(upper.getType(), 0);
    EXPECT_EQ(upper.name->getString()->getText(), std::string());
    EXPECT_FALSE(block3->led->isOn());
    EXPECT_EQ(block3->col->getIndex(), 0);
    EXPECT_TRUE(other->led->isOn());
    EXPECT_EQ(element(layer1, 0, 1).getType(), ce::buttonSolo);
    EXPECT_EQ(page->block(0).label(1).getText(), "");
}

TEST_F(AssignEditTest, TheColourPopUpFramesTheColourAndSetsTheBlocksStrip)
{
    zarn::test::CallOutRecorder callOuts;
    select(layer1, 2, 1);
    auto* block = mirror().userControls->getLayer(layer1)->getBlock(2);
    block->col->setIndex(4);
    block->led->setIndex(1);
    deliver();
    click(page->getKey(L::colourKey));
    auto* pop = callOuts.contentOf<AssignColorSelect>();
    ASSERT_NE(pop, nullptr);
    // Colour index 0 is the first row's fifth swatch, 4 the third row's second, 16 and 17 end the last row.
    EXPECT_EQ(pop->swatch(4).getColourIndex(), 0);
    EXPECT_EQ(pop->swatch(13).getColourIndex(), 4);
    EXPECT_EQ(pop->swatch(16).getColourIndex(), 16);
    EXPECT_EQ(pop->swatch(17).getColourIndex(), 17);
    for (int i = 0; i < AssignColorSelect::swatchCount; ++i)
        EXPECT_EQ(pop->swatch(i).isFramed(), i == 13) << i;

    clickAt(pop->swatch(0), 10);
    deliver();
    EXPECT_EQ(block->col->getIndex(), 12);
    EXPECT_TRUE(pop->swatch(0).isFramed());
    EXPECT_FALSE(pop->swatch(13).isFramed());
    EXPECT_EQ(page->block(2).getColour(), gui_modules::channelColour(12));

    // The light off: the strip is black, the colour index stays framed.
    click(pop->lightKey());
    EXPECT_FALSE(block->led->isOn());
    EXPECT_EQ(page->block(2).getColour(), juce::Colours::black);
    EXPECT_TRUE(pop->swatch(0).isFramed());
    callOuts.launches.clear();
    deliver();
}
