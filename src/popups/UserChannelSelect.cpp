// The fader-layer channel picker.
#include "popups/UserChannelSelect.h"

#include "ce/CcontrolEngine.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "popups/AlertWin.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripLayout.h"

using gui_modules::IconButton;
using gui_modules::paletteColour;
using gui_modules::Placement;
using L = UserChannelSelect::Layout;

// Tiles are 96 x 56, 104 apart; the rows follow the strips' order, then the DCAs.
constexpr Placement L::placements[] = {
    {nameBox, 128, 8, 116, 32},
    {load, 260, 8, 64, 32},
    {save, 332, 8, 64, 32},
    {blank, 412, 8, 72, 32},
    {init, 528, 8, 96, 32},
    {clearAll, 632, 8, 96, 32},
    {close, 736, 6, 100, 36},
    {channels1, 8, 56, 96, 56, 8, 104},
    {channels9, 8, 120, 96, 56, 8, 104},
    {channels17, 8, 184, 96, 56, 8, 104},
    {channels25, 8, 248, 96, 56, 8, 104},
    {channels33, 8, 312, 96, 56, 8, 104},
    {aux, 8, 400, 96, 56, 8, 104},
    {buses1, 8, 488, 96, 56, 8, 104},
    {buses9, 8, 552, 96, 56, 8, 104},
    {mains, 8, 640, 96, 56, 4, 104},
    {matrices, 8, 704, 96, 56, 8, 104},
    {dcas1, 8, 796, 96, 56, 8, 104},
    {dcas9, 8, 860, 96, 56, 8, 104},
    {alert, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 keyOn = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 band = 0xff2b2b2b;
constexpr int nameLength = 10;
// Each y lies in the gap between two groups of tile rows. The last row of channels ends at 312 +
// 56 = 368 and the aux row starts at 400, so the line at 384 falls between them. The values are
// not derived from the table, so a row moved there needs its line moved here.
constexpr int separators[] = {384, 472, 624, 776};

static_assert(strips::rowsInChildOrder(L::placements), "a child's row is found by its id");

/** The first tile of each tile row, from L::channels1 on; each row runs for its count. */
constexpr int firstTileOfRow[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 68, 76, 84};
// Only the number of entries is checked, not their values: the starts have to follow the tile
// counts in the placement table by hand. The mains row starts at 64 and holds 4 tiles, so the
// matrices start at 68 and, 8 tiles later, the DCAs at 76.
static_assert(std::size(firstTileOfRow) == L::alert - L::channels1, "one first tile per tile row");

// Null while there is no mirror or no edit area, so callers must test the result. The node is
// looked up afresh on each call and not kept.
ce::CfaderLayer* layerNode(int layer)
{
    auto* mirror = CcontrolEngine::getMirror();
    auto* area = mirror != nullptr ? mirror->getArea(ce::editArea) : nullptr;
    return area != nullptr ? area->getLayer(layer) : nullptr;
}

std::unique_ptr<gui_modules::TxtButton> makeKey(int w, const char* text, bool outlined)
{
    auto key = std::make_unique<gui_modules::TxtButton>(w, 32, text, outlined);
    key->setTextColours(paletteColour(gui_modules::grey0), juce::Colour(keyOff));
    return key;
}

std::unique_ptr<IconButton> makePictureKey(int w, int h, const char* image, const char* caption, int style)
{
    return std::make_unique<IconButton>(w, h, resources::getImage(image), caption, style, juce::Colour(keyOn),
                                        juce::Colour(IconButton::noBackground), juce::Colour(keyOff));
}
} // namespace

// Builds the children first, then sizes and marks them. The layer is fixed for the picker's life;
// another layer needs another picker. Without a layer node the name box is bound to null and the
// rest is built all the same.
UserChannelSelect::UserChannelSelect(juce::Component* openerIn, int layerIn, FaderLayerFiles filesIn)
    : nameBox(116, 32, nullptr), opener(openerIn), layer(layerIn), files(filesIn)
{
    setAlwaysOnTop(true);
    auto* node = layerNode(layer);
    nameBox.bindForEditing(node != nullptr ? node->name : nullptr);
    nameBox.setInputRestrictions(nameLength, nameCharacterSet);
    addAndMakeVisible(nameBox);

    loadButton = makeKey(64, "LOAD", gui_modules::TxtButton::outlinedKey);
    saveButton = makeKey(64, "SAVE", gui_modules::TxtButton::outlinedKey);
    blankButton = makeKey(72, "BLANK", gui_modules::TxtButton::outlinedKey);
    // JUCE flips the toggle state before it tells the listeners, so buttonClicked() reads the new
    // state of this key: on means that a slot was just asked for.
    blankButton->setClickingTogglesState(true);
    blankButton->onTextColour = juce::Colour(amber);
    blankButton->onColour = paletteColour(gui_modules::grey2);
    // Layers 9 and 10 get no INIT key. The pointer stays null, which the loop below has to skip
    // and childAt() hands on as null.
    if (layer <= lastInitLayer)
    {
        initButton = makePictureKey(96, 32, "resetX24Y24_png", "INIT", IconButton::plainCaptionBeside);
        initButton->onColour = juce::Colour(keyOn);
        initButton->offColour = juce::Colour(keyOn);
        initButton->listenCallback(0, nullptr);
    }
    clearAllButton = makeKey(96, "CLEAR ALL", gui_modules::TxtButton::filledKey);
    clearAllButton->onColour = juce::Colour(keyOn);
    clearAllButton->setToggleState(true, juce::dontSendNotification);
    closeButton = makePictureKey(100, 36, "doneButtonX16Y16_png", "CLOSE", IconButton::plainPictureRight);
    closeButton->onColour = paletteColour(gui_modules::grey6);
    closeButton->offColour = paletteColour(gui_modules::grey6);
    closeButton->captionOnColour = paletteColour(gui_modules::grey6);
    closeButton->caption.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey6));
    for (juce::Button* key :
         std::initializer_list<juce::Button*>{loadButton.get(), saveButton.get(), blankButton.get(), initButton.get(),
                                              clearAllButton.get(), closeButton.get()})
        if (key != nullptr)
        {
            key->addListener(this);
            addAndMakeVisible(*key);
        }

    for (int t = 0; t < app::pickerTileCount; ++t)
    {
        // Tile numbers run on from the strips into the DCAs, while a DcaSelBox counts from its own
        // zero: tile 80 is DCA box 80 - 76 = 4.
        const bool strip = t < ChannelSelect::firstDcaBox;
        auto& tile = tiles[(size_t) t];
        if (strip)
            tile = std::make_unique<ChannelSelBox>(t, nullptr, ChannelSelect::selectChannel, this);
        else
            tile = std::make_unique<DcaSelBox>(t - ChannelSelect::firstDcaBox, this, false);
        addAndMakeVisible(*tile);
    }

    // Added after the tiles, so that it lies above them, and left hidden until ask() shows it. Its
    // table row stretches it over the whole picker.
    alert = std::make_unique<AlertWin>(AlertWin::confirm);
    addChildComponent(*alert);
    // setSize() leads to resized(), which asks childAt() for each child, so it comes after they
    // have all been made. Marking needs the tiles as well.
    setSize(width, height);
    markTiles();
}

UserChannelSelect::~UserChannelSelect()
{
    // ask() handed the alert a pointer to this picker, so the question is taken back while the
    // picker is still whole.
    alert->withdrawQuestion(this);
    setEditFlag(false);
    if (auto* local = CcontrolEngine::getLocal())
        local->localState->layerId->notifyChange();
}

juce::String UserChannelSelect::defaultName(int layerIndex)
{
    return CcontrolEngine::defaultEditLayerName(layerIndex);
}

// For a tile row, n counts along the row: the second bus row is the eighth entry, 56, so n = 3
// gives tile 59. n is not checked against the row's length; n = 4 in the mains row would already
// be the first matrix. The other children ignore n.
juce::Component* UserChannelSelect::childAt(int child, int n)
{
    if (child >= L::channels1 && child < L::alert)
        return tiles[(size_t) (firstTileOfRow[child - L::channels1] + n)].get();
    switch (child)
    {
        case L::nameBox:
            return &nameBox;
        case L::load:
            return loadButton.get();
        case L::save:
            return saveButton.get();
        case L::blank:
            return blankButton.get();
        case L::init:
            return initButton.get();
        case L::clearAll:
            return clearAllButton.get();
        case L::close:
            return closeButton.get();
        case L::alert:
            return alert.get();
        default:
            return nullptr;
    }
}

void UserChannelSelect::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

void UserChannelSelect::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(band));
    g.fillRect(0, 0, getWidth(), 48);
    for (int y : separators)
        g.fillRoundedRectangle(8.0f, (float) y, (float) getWidth() - 16.0f, 3.0f, 2.0f);
    g.setColour(juce::Colour(keyOn));
    g.setFont(gui_modules::arialFont(18.0f));
    g.drawText("LAYER NAME:", juce::Rectangle<int>(8, 8, 124, 32), juce::Justification::centredLeft, true);
    // The rings are drawn by the picker, not by the tiles, so they must stay outside the tiles'
    // bounds, where the children would cover them. Grown by 2 and drawn 2 thick, a ring reaches 3
    // pixels out; neighbours are 8 apart, which leaves 2 between two rings.
    g.setColour(juce::Colour(markColour));
    for (int t = 0; t < app::pickerTileCount; ++t)
        if (marks[(size_t) t])
            g.drawRoundedRectangle(tiles[(size_t) t]->getBounds().toFloat().expanded(2.0f), 3.0f, 2.0f);
}

// Reads the marks back from the layer instead of trusting the click, so a tile whose change was
// refused returns to its real state.
void UserChannelSelect::markTiles()
{
    marks = app::editLayerMarks(layer);
    for (int t = 0; t < app::pickerTileCount; ++t)
    {
        const bool on = marks[(size_t) t];
        if (auto* box = dynamic_cast<ChannelSelBox*>(tiles[(size_t) t].get()))
            box->setSelected(on);
        else if (auto* dcaBox = dynamic_cast<DcaSelBox*>(tiles[(size_t) t].get()))
            dcaBox->setSelected(on);
    }
    repaint();
}

void UserChannelSelect::channelToggled(int tile, bool on)
{
    // Tested first because 92 is no index into the tiles. Turning BLANK on does its work in
    // buttonClicked(), so only the off case acts here.
    if (tile == app::blankTile)
    {
        // The reservation goes back: the empty slot at the end of the layer is no longer counted.
        if (!on)
            if (auto* local = CcontrolEngine::getLocal())
                local->localState->updateLayerStripCount(layer);
    }
    else if (on)
    {
        // A full layer refuses the tile: marking again takes its mark back.
        if (app::appendTileToEditLayer(layer, tile))
            blankButton->setToggleState(false, juce::dontSendNotification);
    }
    else
        app::removeTileFromEditLayer(layer, tile);
    markTiles();
}

void UserChannelSelect::setEditFlag(bool on)
{
    if (auto* local = CcontrolEngine::getLocal())
        local->localFlag->setIndex(on ? 1 : 0, ncl::noForce, ncl::editorSource);
}

// Returns at once, without an answer. The answer arrives later as a click on one of the alert's
// two buttons in buttonClicked(), and the action code tells confirm() which question it belongs
// to.
void UserChannelSelect::ask(Action action, const juce::String& line1, const juce::String& line2)
{
    alert->setKind(AlertWin::confirm, false);
    alert->setMessage(line1.toRawUTF8(), line2.toRawUTF8());
    alert->setQuestion(this, action);
    alert->setVisible(true);
    alert->toFront(false);
}

// Carries out the question that the alert's action code names. Without a mirror neither action
// runs, but the count and the marks are still refreshed.
void UserChannelSelect::confirm()
{
    auto* mirror = CcontrolEngine::getMirror();
    if (mirror != nullptr && alert->actionCode == clearAllAction)
        mirror->clearEditLayer(layer);
    else if (mirror != nullptr && alert->actionCode == initialiseAction)
    {
        nameBox.setText(defaultName(layer), juce::sendNotification);
        nameBox.commitText();
        mirror->resetEditLayer(layer);
    }
    // The recount comes before the marking, because the marks go by the layer's count.
    if (auto* local = CcontrolEngine::getLocal())
        local->localState->updateLayerStripCount(layer);
    markTiles();
}

void UserChannelSelect::buttonClicked(juce::Button* button)
{
    setEditFlag(true);
    if (button == closeButton.get())
    {
        if (auto* parent = getParentComponent())
            parent->exitModalState(0);
    }
    else if (button == loadButton.get() || button == saveButton.get())
    {
        // LOAD and SAVE share one signature, and either may be null, in which case the key does
        // nothing. The marks are read again after both, since a load can change what the layer
        // holds.
        const auto run = button == loadButton.get() ? files.load : files.save;
        if (run != nullptr)
            run(ce::editArea, layer);
        markTiles();
    }
    else if (button == initButton.get())
        ask(initialiseAction, "INIT FADER LAYER", "Initialize selection and set layer name to: " + defaultName(layer));
    else if (button == clearAllButton.get())
        ask(clearAllAction, "CLEAR ALL", "Remove all channels from fader layer?");
    else if (button == blankButton.get())
    {
        // On, the layer counts one strip more than it holds, say 6 instead of 5, and the last slot
        // is empty. Off does not step back by one but recounts the layer, which also comes out
        // right if tiles have changed in between.
        if (blankButton->getToggleState())
        {
            if (auto* local = CcontrolEngine::getLocal())
                local->localState->layerCounts[layer]->stepBy(1);
        }
        else
            toggleTile(app::blankTile, false);
    }
    else if (button == alert->button1.get() || button == alert->button2.get())
    {
        // The first button means yes, the second only dismisses. confirm() has to run before the
        // code is reset, because it reads the code to know what was asked.
        if (button == alert->button1.get())
            confirm();
        alert->setVisible(false);
        alert->actionCode = noAction;
    }
}
