// The key-source picker and its strip tiles.
#include "popups/KeySourceAssign.h"

#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"
#include "popups/PopupKey.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = KeySourceAssign::Layout;

namespace
{
// The placement table steps tiles by 108 across and 76 down, which leaves 4 pixels between
// neighbours both ways.
constexpr int tileWidth = 104;
constexpr int tileHeight = 72;
constexpr int plateInset = 4;

/**
    The bus-side list of a key source, row by row: buses, mains, matrices and aux channels, each run from its first
    tile and slot. Tiles no run covers stay hidden (20..23, after the mains).
*/
struct TileRun
{
    // Tile is the place in the grid, slot is what the key source stores (as slot + 1), and strips
    // are the console strips shown. The three run in step within one run but start at different
    // numbers.
    int firstTile;
    int firstSlot;
    console::Range strips;
};
// Slots continue without a gap where the grid skips tiles: the mains end at tile 19 and slot 19,
// the matrices start at tile 24 but slot 20. A click on tile 24 therefore writes step 21, not 25.
constexpr TileRun busSideRuns[] = {{0, 0, console::strips::buses},
                                   {16, 16, console::strips::mains},
                                   {24, 20, console::strips::matrices},
                                   {32, 28, console::strips::aux}};

// Rests on the strip order: the channels come before the aux strips, and buses, mains and matrices
// after them. Without a local engine the answer is false, so the picker offers the channels.
bool busSideSelected()
{
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr && ncl::indexOf(local->selectedStrip) >= console::strips::aux.first;
}
} // namespace

constexpr Placement KeySourceAssign::Layout::placements[] = {
    {L::title, 0, 0, 0, 44, 1, 0, 0, Placement::stretchWidth},
    {L::selfKey, 12, 4, 96, 36},
    {L::closeKey, width - 106, 4, 96, 36},
    {L::tileRow0, 8, 56, tileWidth, tileHeight, tilesPerRow, 108, 0},
    {L::tileRow1, 8, 132, tileWidth, tileHeight, tilesPerRow, 108, 0},
    {L::tileRow2, 8, 208, tileWidth, tileHeight, tilesPerRow, 108, 0},
    {L::tileRow3, 8, 284, tileWidth, tileHeight, tilesPerRow, 108, 0},
    {L::tileRow4, 8, 360, tileWidth, tileHeight, tilesPerRow, 108, 0},
};

// ---------------------------------------------------------------------------------------------------------------

KeySource::KeySource(int width, int height, int slotIn, KeySourceAssign& ownerIn)
    : plate(width - 2 * plateInset, height - 2 * plateInset, ChInfoField::showsAltInputOnly), slot(slotIn),
      owner(ownerIn)
{
    // Clicks on the plate fall through to the tile; otherwise the plate would take them and
    // mouseDown would not run over most of the tile.
    plate.setInterceptsMouseClicks(false, false);
    plate.setTopLeftPosition(plateInset, plateInset);
    addAndMakeVisible(plate);
    if (slot >= 0)
        plate.setChannel(slot);
    setSize(width, height);
}

// Slot and strip are given apart because they differ on the bus side. Making the tile visible here
// matters there, since setTarget hides all tiles first and only the ones shown again come back.
void KeySource::show(int slotIn, int strip)
{
    slot = slotIn;
    plate.setChannel(strip);
    setVisible(true);
    repaint();
}

bool KeySource::isChosen() const
{
    // Step 0 belongs to SELF, so slot 6 is chosen at step 7. As slot + 1 is at least 1 here,
    // neither step 0 nor the -1 passed to indexOf can match a tile.
    return slot >= 0 && ncl::indexOf(owner.getTarget(), -1) == slot + 1;
}

void KeySource::mouseDown(const juce::MouseEvent&)
{
    // Acts on the press, not the release. A tile with a negative slot stands for no source and
    // closes the picker without writing.
    if (slot >= 0)
        owner.choose(slot);
    else
        owner.close();
}

void KeySource::paint(juce::Graphics& g)
{
    if (isChosen())
    {
        g.setColour(juce::Colour(KeySourceAssign::amber));
        // The 4-pixel line is centred on the tile's edge, so its inner 2 pixels show. The field
        // filled next is inset by 4 and does not cover them.
        g.drawRoundedRectangle(getLocalBounds().toFloat(), 4.0f, 4.0f);
    }
    g.setColour(paletteColour(gui_modules::grey0));
    g.fillRect(getLocalBounds().reduced(plateInset));
}

// ---------------------------------------------------------------------------------------------------------------

KeySourceAssign::KeySourceAssign(int w, int h, int)
    : titleLabel(w, 44, 24.0f, paletteColour(gui_modules::grey6), "SELECT CHANNEL", juce::Justification::centred,
                 juce::Font::plain)
{
    addAndMakeVisible(titleLabel);

    // Made without a parameter; setTarget binds it once the key source is known.
    selfKey = std::make_unique<gui_modules::TxtButton>(96, 36, nullptr, "SELF", juce::String(),
                                                       gui_modules::TxtButton::filledKey);
    selfKey->onColour = juce::Colour(amber);
    selfKey->offColour = paletteColour(gui_modules::grey5);
    // Lit at step 0. Its own click writes step 0 as well; the picker writes it too, so that the choice stands
    // before the box closes whichever listener the toolkit calls first.
    selfKey->valueIndex = 0;
    selfKey->fixedIndexMode = true;
    selfKey->fixedIndex = 0;
    selfKey->addListener(this);
    addChildComponent(*selfKey);

    closeKey = popups::makeKey(96, 36, "doneButtonX16Y16_png", "CLOSE", gui_modules::IconButton::plainPictureRight,
                               paletteColour(gui_modules::grey8));
    closeKey->addListener(this);
    addAndMakeVisible(*closeKey);

    for (int i = 0; i < tileCount; ++i)
    {
        // Until setTarget runs, tile i has slot i and shows strip i.
        tiles[(size_t) i] = std::make_unique<KeySource>(tileWidth, tileHeight, i, *this);
        addAndMakeVisible(*tiles[(size_t) i]);
    }
    // Last, because the size change places the children and they must all exist by then.
    setSize(w, h);
}

KeySourceAssign::~KeySourceAssign()
{
    selfKey->removeListener(this);
    closeKey->removeListener(this);
}

// The side is decided once, here: a later change of the selected strip does not rearrange the
// tiles until setTarget is called again. The parameter is kept as a plain pointer, so it has to
// outlive the picker.
void KeySourceAssign::setTarget(ncl::Cpar* keySourceIn)
{
    keySource = keySourceIn;
    selfKey->setParameter(keySource);

    if (busSideSelected())
    {
        // The runs do not cover the whole grid, and a tile left from an earlier channel list would
        // otherwise stay visible with a slot of the wrong side.
        for (auto& tile : tiles)
            tile->setVisible(false);
        for (const auto& run : busSideRuns)
            for (int k = 0; k < run.strips.count; ++k)
                tiles[(size_t) (run.firstTile + k)]->show(run.firstSlot + k, run.strips.first + k);
    }
    else
    {
        for (int i = 0; i < tileCount; ++i)
            tiles[(size_t) i]->show(i, console::strips::channels.first + i);
    }
    repaint();
}

void KeySourceAssign::choose(int slot)
{
    // The step is one above the slot: SELF, slot -1, writes 0 and slot 0 writes 1. A slot below -1
    // or an unbound picker writes nothing, but the picker closes all the same.
    if (keySource != nullptr && slot >= selfSlot)
        keySource->setIndex(slot + 1, ncl::noForce, ncl::editorSource);
    close();
}

void KeySourceAssign::close()
{
    // The parent is the call-out box, which runs the modal state. A picker that was never put in a
    // box has no parent, and nothing happens.
    if (auto* box = getParentComponent())
        box->exitModalState(0);
}

void KeySourceAssign::buttonClicked(juce::Button* button)
{
    if (button == selfKey.get())
        choose(selfSlot);
    else if (button == closeKey.get())
        close();
}

void KeySourceAssign::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey3));
    g.setColour(paletteColour(gui_modules::grey2));
    // The title band is 46 pixels high with a 2-pixel line below it; the first tile row starts at
    // 56.
    g.fillRect(0, 0, getWidth(), 46);
    g.setColour(paletteColour(gui_modules::grey0));
    g.fillRect(0, 46, getWidth(), 2);
}

void KeySourceAssign::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* KeySourceAssign::childAt(int child, int n)
{
    switch (child)
    {
        case L::title:
            return &titleLabel;
        case L::selfKey:
            return selfKey.get();
        case L::closeKey:
            return closeKey.get();
        default:
        {
            // tileRow2 with n = 3 is tile (5 - 3) * 8 + 3 = 19. For the other children the number
            // is meaningless, so it is used as an index only after the row and n have been
            // checked.
            const int tile = (child - L::tileRow0) * tilesPerRow + n;
            return child >= L::tileRow0 && child <= L::tileRow4 && n < tilesPerRow ? tiles[(size_t) tile].get()
                                                                                   : nullptr;
        }
    }
}
