// The rules of the custom-controls assignment page as plain data and functions: the layer choice, the function
// types' band colours, the lists' scrolling and click rows, and the row texts of the item and effects-parameter
// lists.
#pragma once

#include <cstdint>
#include <string>

class CaudioEngine;
class CcontrolEngine;

namespace ncl
{
class Cnode;
class Cpar;
} // namespace ncl

namespace app::assign
{
/** Rows a list shows, the row pitch and the top of row 0. */
constexpr int visibleRows = 7;
constexpr int rowPitch = 48;
constexpr int rowTop = 4;
constexpr int rowHeight = 42;

constexpr uint32_t normalText = 0xffcbcbcb;
constexpr uint32_t greyText = 0xff5f5f5f;

/** The page's layer choice: "GPIO", then the window chooser's 26 names. */
constexpr int layerChoiceCount = 27;
const char* const* layerChoiceNames();
/** The layer choice c stands for: c below 2 itself, else c + 4. */
int layerOfChoice(int choice);
/** The choice that shows layer L, or -1 for the DAW layers (they have none). */
int choiceOfLayer(int layer);
/** Whether row r of the layer list is greyed for the console model (0 FULL, 1 RACK, 2 COMPACT). */
bool isLayerChoiceGreyed(int consoleModel, int choice);

/** The colour band the function list paints behind function type t of an encoder or a button. */
uint32_t bandColour(bool encoder, int type);

/** The list row a click at list y falls on: (y - 8) / 48 toward zero; nothing compares it with the item count. */
constexpr int rowAt(int y)
{
    return (y - 8) / rowPitch;
}

/** The first visible item that shows value v on a list: 0 below 7, else v lands on the last row. */
constexpr int firstItemForValue(int v)
{
    return v < visibleRows ? 0 : v - (visibleRows - 1);
}

/** The highest first item of a list of count items (0 when they fit). */
constexpr int highestFirstItem(int count)
{
    return count > visibleRows ? count - visibleRows : 0;
}

/**
    The element a click at block y selects (0 encoder, 1 upper, 2 lower), or -1: y up to 69 the encoder on a layer from
    6 on with the knob shown; 70 to 149 the upper button when its marker shows; other y up to 219 the lower button
    above layer 0 when its marker shows.
*/
int blockElementAt(int y, int layer, bool knobShown, bool upperShown, bool lowerShown);

/** A node's display label: its label, else its key, else "?"; "" for no node. */
const char* displayLabel(const ncl::Cnode* node);

/** The item count of an item list over par: its steps, less the editor's own fader area when it ends the list. */
int itemListCount(const ncl::Cpar& par);

/** A row's text and colour. */
struct RowText
{
    std::string text;
    uint32_t colour = normalText;
};

/** What the row texts read: the audio engine, the console mirror's and the editor-local control engines. */
struct RowSources
{
    const CaudioEngine& engine;
    const CcontrolEngine* mirror;
    const CcontrolEngine* local;
};

/** What an item list is bound to: the element's type, kind, which parameter, the bound one and the first one. */
struct ItemList
{
    int functionType = 0;
    bool encoder = false;
    int which = 0;
    const ncl::Cpar* bound = nullptr;
    const ncl::Cpar* first = nullptr;
};

/** Row text of item c of an item list (c may lie past the items: blank rows). */
RowText itemRow(const RowSources& sources, const ItemList& list, int c);

/** Row text of item c of the effects-parameter list of unit 0..15; itemCount is the bound parameter's steps. */
RowText fxParameterRow(const CaudioEngine& engine, int unit, bool encoder, int itemCount, int c);

/** The target text of item 0..63 of a FADER SPILL second parameter (item 63 and beyond: blank). */
std::string spillTargetText(const CaudioEngine& engine, int c);
} // namespace app::assign
