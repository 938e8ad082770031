// "INPUT SELECT": two panels of tiles, MAIN/ALT and AUTO, edited by clicks and sweeps.
#include "setup/SetupAutoEdit.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/TextLabel.h"
#include "shell/SetupRules.h"

using gui_modules::Placement;
using Layout = SetupAutoEdit::Layout;

namespace
{
// Builds two panels with one tile per input strip in each, and turns mouse gestures into switch
// changes. The constructor adds the tiles in pairs, strip by strip, and tileOf computes its index
// from that order, while the placement table decides where they lie. A press picks the value to
// spread, drags apply it to the tiles under the pointer, and the release ends the gesture.
constexpr int tilesPerRow = 8;
constexpr int tilePitch = 56;
constexpr int tile = SetupAutoEditDot::size;
constexpr int mainAltLeft = 14;
constexpr int autoLeft = 494;
constexpr int auxTop = 396;

/** The top of channel row r (channels 8r + 1 to 8r + 8): an extra 4 pixels after every second row. */
constexpr int channelRowTop(int row)
{
    // Integer division gives the extra gap: rows 0 to 4 start at 80, 136, 196, 252 and 312.
    return 80 + tilePitch * row + 4 * (row / 2);
}

constexpr Placement channelRow(int child, int left, int row)
{
    return {child, left, channelRowTop(row), tile, tile, tilesPerRow, tilePitch, 0};
}
} // namespace

constexpr Placement Layout::placements[Layout::childCount] = {
    {title, 0, 0, width, 48},
    channelRow(mainAltChannels1, mainAltLeft, 0),
    channelRow(mainAltChannels9, mainAltLeft, 1),
    channelRow(mainAltChannels17, mainAltLeft, 2),
    channelRow(mainAltChannels25, mainAltLeft, 3),
    channelRow(mainAltChannels33, mainAltLeft, 4),
    {mainAltAux, mainAltLeft, auxTop, tile, tile, tilesPerRow, tilePitch, 0},
    channelRow(autoChannels1, autoLeft, 0),
    channelRow(autoChannels9, autoLeft, 1),
    channelRow(autoChannels17, autoLeft, 2),
    channelRow(autoChannels25, autoLeft, 3),
    channelRow(autoChannels33, autoLeft, 4),
    {autoAux, autoLeft, auxTop, tile, tile, tilesPerRow, tilePitch, 0},
};

namespace
{
using gui_modules::paletteColour;
using Kind = SetupAutoEditDot::Kind;

constexpr int channelRows = console::strips::channels.count / tilesPerRow;
static_assert(console::strips::aux.count == tilesPerRow, "one row of aux tiles");
// rowOf adds the same row offset to either panel's first entry, so the aux row has to follow the
// five channel rows directly in both: 7 - 1 = 5 + 1.
static_assert(Layout::autoChannels1 - Layout::mainAltChannels1 == channelRows + 1, "the two panels' rows align");

/** The panels: the black field, its header band and its heading. */
struct Panel
{
    juce::Rectangle<int> field;
    juce::Rectangle<int> header;
    const char* heading;
};
const Panel panels[] = {{{4, 48, 464, 410}, {5, 49, 462, 23}, "MAIN/ALT INPUT"},
                        {{484, 48, 464, 410}, {485, 49, 462, 23}, "AUTO INPUT SELECT"}};
constexpr int headingHeight = 24;
constexpr float outlineCorner = 2.0f;
constexpr float outlineThickness = 4.0f;
constexpr float titlePoints = 24.0f;
constexpr float headingPoints = 16.0f;

/** The row of a strip's tile: channels by eight, then the aux row. */
Layout::Child rowOf(int strip, Kind kind)
{
    const int first = kind == Kind::mainAlt ? Layout::mainAltChannels1 : Layout::autoChannels1;
    // Strip 10 (channel 11) gives 10 / 8 = row 1, the row that begins with channel 9; an aux strip
    // takes row 5, after the channel rows.
    const int row = console::strips::channels.contains(strip) ? strip / tilesPerRow : channelRows;
    return (Layout::Child)(first + row);
}
} // namespace

SetupAutoEdit::SetupAutoEdit()
{
    // JUCE does not paint what lies behind an opaque component, so paint must cover the whole
    // area, which its fillAll does.
    setOpaque(true);
    children.add(Layout::title,
                 std::make_unique<gui_modules::TextLabel>(width, 48, titlePoints, paletteColour(gui_modules::grey6),
                                                          "INPUT SELECT", juce::Justification::centred, 0));
    for (int strip = setup::inputSelectStrips.first; strip < setup::inputSelectStrips.end(); ++strip)
    {
        const bool channel = console::strips::channels.contains(strip);
        // Zero-based within its group, so the count starts again at 0 with the first aux strip.
        const int index = channel ? strip : console::strips::aux.offsetOf(strip);
        // Without an engine the tiles are still made, with a null parameter, so the tile order and
        // tileOf's arithmetic stay valid.
        auto* input = audioEngine != nullptr ? audioEngine->strips[strip]->input : nullptr;
        for (const auto kind : {Kind::mainAlt, Kind::autoSwitch})
        {
            auto* parameter = input == nullptr ? nullptr : kind == Kind::mainAlt ? input->altsrc : input->srcauto;
            tiles.push_back(&children.add(rowOf(strip, kind), std::make_unique<SetupAutoEditDot>(
                                                                  channel ? "CH" : "AUX", index, parameter, kind)));
        }
    }
    // Comes last because the size change calls resized, which places the children added above.
    setSize(width, height);
}

SetupAutoEdit::~SetupAutoEdit() = default;

SetupAutoEditDot& SetupAutoEdit::tileOf(int strip, Kind kind) const
{
    // Two tiles per strip, MAIN/ALT first: the AUTO tile of strip 3 is tile 2 * 3 + 1 = 7.
    return getTile(2 * setup::inputSelectStrips.offsetOf(strip) + (kind == Kind::mainAlt ? 0 : 1));
}

SetupAutoEditDot* SetupAutoEdit::tileAt(juce::Point<int> position) const
{
    for (auto* t : tiles)
        if (t->getBounds().contains(position))
            return t;
    return nullptr;
}

void SetupAutoEdit::mouseDown(const juce::MouseEvent& e)
{
    auto* pressed = tileAt(e.getPosition());
    if (pressed == nullptr)
        return;
    // Fixed once per gesture, so crossing a tile again writes the same value instead of toggling
    // it back.
    paintValue = !pressed->isOn();
    pressed->setOn(paintValue);
    dragging = true;
}

void SetupAutoEdit::mouseDrag(const juce::MouseEvent& e)
{
    // JUCE also sends drags for a press that began in a gap; the flag makes those do nothing.
    if (!dragging)
        return;
    if (auto* crossed = tileAt(e.getPosition()))
        crossed->setOn(paintValue);
}

void SetupAutoEdit::mouseUp(const juce::MouseEvent&)
{
    dragging = false;
}

void SetupAutoEdit::resized()
{
    children.place(Layout::placements);
}

void SetupAutoEdit::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey1));
    for (const auto& panel : panels)
    {
        g.setColour(paletteColour(gui_modules::grey0));
        g.fillRect(panel.field);
        g.setColour(paletteColour(gui_modules::grey4));
        // The stroke is centred on the field's edge, so 2 of its 4 pixels fall outside; the header
        // is filled afterwards and covers the inner part at the top.
        g.drawRoundedRectangle(panel.field.toFloat(), outlineCorner, outlineThickness);
        g.fillRect(panel.header);
        g.setColour(paletteColour(gui_modules::grey6));
        g.setFont(gui_modules::arialFont(headingPoints));
        g.drawText(panel.heading, panel.field.withHeight(headingHeight), juce::Justification::centred);
    }
}
