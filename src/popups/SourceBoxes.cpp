// The source selector's grid.
#include "popups/SourceBoxes.h"

#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "ae/Csource.h"
#include "gui_modules/HeldModifiers.h"
#include "gui_modules/Palette.h"
#include "popups/SourceSelector.h"

using gui_modules::paletteColour;

namespace
{
// Fills the grid with one page of sources, turns presses and drags into picks and marks, and draws
// the frames around tiles. showPage binds the page's tiles to consecutive list entries and hides
// the rest; hit-testing and marking then go by tile visibility, painting also by the page number.
// Marks are kept in the tiles, so they belong to a position in the grid, and showPage leaves them
// alone.
constexpr juce::uint32 frameAmber = 0xfffac536;
constexpr juce::uint32 markFrame = 0xfff0cb5c;
/** Below a page of this many sources or fewer the rows end and the grid's lower part stays dark. */
constexpr int fullPageCount = 56;
constexpr int darkGap = 4;

juce::Rectangle<float> around(juce::Rectangle<int> r, int by)
{
    return r.expanded(by).toFloat();
}
} // namespace

SourceBoxes::SourceBoxes(SourceSelector& ownerIn, ae::Cgroup* targetIn, const RoutingTileNodes& nodes)
    : deviceChain(selector::gridWidth, nodes), owner(ownerIn), target(targetIn)
{
    // Read once, as each tile keeps its form for life; the owner's mode must already be set when
    // the grid is built.
    const bool compact = owner.getMode() == selector::sourceEditor;
    for (int p = 0; p < selector::maxTiles; ++p)
    {
        auto& t = tiles[(size_t) p];
        t = std::make_unique<SourceBoxSmall>(p + 1, compact, nodes);
        const auto spot = selector::tileSpot(p, 0);
        t->setTopLeftPosition(spot.x, spot.y);
        // Lets presses fall through to the grid, so that event positions arrive in grid
        // coordinates, as tileAt expects.
        t->setInterceptsMouseClicks(false, false);
        addChildComponent(*t);
    }
    deviceChain.setTopLeftPosition(0, deviceChainY);
    addChildComponent(deviceChain);
}

SourceBoxes::~SourceBoxes() = default;

void SourceBoxes::showPage(int pageIn)
{
    page = pageIn;
    const int count = selector::pageCount(page);
    // Pages count from 0 but groupFirst is asked with a number from 1, hence page + 1.
    const int first = selector::groupFirst(page + 1);
    for (int p = 0; p < selector::maxTiles; ++p)
    {
        auto& t = tile(p);
        if (p < count)
        {
            t.setSource(first + p, nullptr);
            const auto spot = selector::tileSpot(p, page);
            t.setTopLeftPosition(spot.x, spot.y);
        }
        // Tiles beyond the count keep their last source and are only hidden.
        t.setVisible(p < count);
    }
    setSize(selector::gridWidth, selector::gridHeight(page));
    // Needed because setSize does not repaint when two pages have the same size.
    repaint();
}

// The visibility test matters: hidden tiles keep their old bounds and would otherwise still be
// hit.
int SourceBoxes::tileAt(juce::Point<int> at) const
{
    for (int p = 0; p < selector::maxTiles; ++p)
        if (tile(p).isVisible() && tile(p).getBounds().contains(at))
            return p;
    return -1;
}

void SourceBoxes::mouseDown(const juce::MouseEvent& e)
{
    const int p = tileAt(e.getPosition());
    // Returns before dragActive is set, so a drag that starts between tiles marks nothing.
    if (p < 0)
        return;
    if (gui_modules::isMarkingHeld())
    {
        tile(p).mark = !tile(p).mark;
        repaint();
    }
    else
        owner.selectSource(p);
    dragActive = true;
}

// Dragging only sets marks, so crossing a tile twice leaves it marked, and the tile first pressed
// is marked too once the pointer moves on it. While the marking modifier is held the drag is
// ignored, which keeps the flip made by the press.
void SourceBoxes::mouseDrag(const juce::MouseEvent& e)
{
    if (!dragActive || gui_modules::isMarkingHeld())
        return;
    for (int p = 0; p < selector::maxTiles; ++p)
    {
        auto& t = tile(p);
        if (t.isVisible() && !t.mark && t.getBounds().contains(e.getPosition()))
        {
            t.mark = true;
            repaint();
        }
    }
}

void SourceBoxes::mouseUp(const juce::MouseEvent&)
{
    dragActive = false;
}

void SourceBoxes::paint(juce::Graphics& g)
{
    const int count = selector::pageCount(page);
    const int rows = selector::rowsOf(count);
    g.setColour(paletteColour(gui_modules::grey3));
    if (page == selector::userSignalPage)
    {
        g.fillRect(0, 0, selector::gridWidth, selector::gridHeight(page));
        g.setColour(paletteColour(gui_modules::grey2));
        g.fillRect(0, selector::userPatchBandY, getWidth(), selector::userPatchBandHeight);
        g.setColour(paletteColour(gui_modules::grey6));
        g.setFont(juce::Font("Arial", 18.0f, juce::Font::plain));
        g.drawText("USER PATCHES", 0, selector::userPatchBandY, getWidth(), selector::userPatchBandHeight,
                   juce::Justification::centred, false);
    }
    else
    {
        // The light area ends one margin below the last row. On a page of up to 56 sources the
        // dark area below spans the steps missing to eight rows: with 5 rows, 3 steps.
        const int rowsEnd = rows * selector::tileStepY + selector::tileMargin;
        g.fillRect(0, 0, selector::gridWidth, rowsEnd);
        if (count <= fullPageCount)
        {
            g.setColour(paletteColour(gui_modules::grey0));
            g.fillRect(0, rowsEnd + darkGap, selector::gridWidth, (8 - rows) * selector::tileStepY);
        }
    }
    paintFrames(g);
}

// With a target group, every tile on the page whose source carries the group's tag is framed;
// without one, the owner's shown entry is framed, along with any partner tile. Marks are drawn
// last, over either.
void SourceBoxes::paintFrames(juce::Graphics& g)
{
    const int count = selector::pageCount(page);
    if (target != nullptr)
    {
        g.setColour(juce::Colour(frameAmber));
        for (int p = 0; p < count && p < selector::maxTiles; ++p)
        {
            const auto* source = tile(p).getSource();
            if (source != nullptr && source->tags != nullptr && source->tags->hasTag(target->tagHash))
                g.drawRoundedRectangle(around(tile(p).getBounds(), 2), 3.0f, 2.0f);
        }
    }
    else if (const int entry = owner.shownEntry(); entry >= 0)
    {
        // Turns a list entry into a tile index: if the page starts at entry 33, entry 35 is tile
        // 2. An entry before the page gives a negative index and is skipped.
        const int shown = entry - selector::groupFirst(page + 1);
        if (shown >= 0 && shown < selector::maxTiles)
        {
            const auto* source = tile(shown).getSource();
            const bool stereo = source != nullptr && source->isStereo();
            const auto framed = selector::framedTiles(owner.getMode(), shown, stereo);
            // Clips the frame to the page's last source, so it does not stretch over a hidden
            // tile.
            const int last = juce::jmin(framed.last, count - 1);
            const auto area = tile(framed.first).getBounds().getUnion(tile(last).getBounds());
            g.setColour(juce::Colour(frameAmber));
            g.drawRoundedRectangle(around(area, 4), 4.0f, 4.0f);
        }
    }
    if (owner.isMultiSelect())
    {
        g.setColour(juce::Colour(markFrame));
        for (int p = 0; p < selector::maxTiles; ++p)
            if (tile(p).isVisible() && tile(p).mark)
                g.drawRoundedRectangle(around(tile(p).getBounds(), 2), 3.0f, 2.0f);
    }
}
