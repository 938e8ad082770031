// The icon picker: category keys and a grid of the category's icons.
#include "popups/IconSelector.h"

#include "gui_modules/Palette.h"
#include "ncl/KeptUntilShutdown.h"
#include "strips/ChannelIcon.h"

namespace gui_modules
{
namespace
{
using L = IconSelector::Layout;

enum Binding : int
{
    iconBinding,
    pageBinding
};

// Both directions share this step, and five steps of 80 make the panel's height of 400. The click
// areas in the placement table and the grid lines in paint repeat the number, so a change here has
// to be made there too.
constexpr int cellPitch = 80;
/** Where cell 0's 64-pixel icon and its outline go; cell d lies d % 5 pitches right and d / 5 pitches down. */
constexpr int iconX = 67;
constexpr int iconY = 9;
// The outline leaves 5 pixels round the icon on every side: 62 to 67 on the left, and 67 + 64 =
// 131 to 62 + 74 = 136 on the right.
constexpr int outlineX = 62;
constexpr int outlineY = 4;
constexpr int outlineSize = 74;

// Cells count row by row. Cell 7 is in column 7 % 5 = 2 and row 7 / 5 = 1, so it lies at (160, 80)
// from cell 0.
juce::Point<int> cellOffset(int cell)
{
    return {cellPitch * (cell % IconSelector::cellsPerRow), cellPitch * (cell / IconSelector::cellsPerRow)};
}
} // namespace

// The cells' click areas lie over the pictures they choose (centred on the outline), so the last column stays
// inside the panel.
constexpr Placement IconSelector::Layout::placements[] = {
    {L::categoryKeys, 4, 4, 52, 52, strips::iconCategoryCount, 0, 56},
    {L::cellRow0, 59, 1, 78, 78, IconSelector::cellsPerRow, 80, 0},
    {L::cellRow1, 59, 81, 78, 78, IconSelector::cellsPerRow, 80, 0},
    {L::cellRow2, 59, 161, 78, 78, IconSelector::cellsPerRow, 80, 0},
    {L::cellRow3, 59, 241, 78, 78, IconSelector::cellsPerRow, 80, 0},
    {L::cellRow4, 59, 321, 78, 78, IconSelector::cellsPerRow, 80, 0},
};

ncl::CparInt& iconPage()
{
    // The lambda runs on the first call alone; later calls return the same parameter, which is how
    // all selectors share one page.
    static auto& page = ncl::keepUntilShutdown(
        []
        {
            auto par = std::make_unique<ncl::CparInt>(nullptr);
            par->defineInt("", nullptr, 0, 0, strips::iconCategoryCount - 1);
            return par;
        }());
    return page;
}

IconSelector::IconSelector()
{
    // The cells hold no picture of their own. paint draws the icons from the current page, so a
    // repaint is all a page change needs.
    bindings.bind(pageBinding, &iconPage(), [this] { repaint(); });

    for (int i = 0; i < strips::iconCategoryCount; ++i)
    {
        auto key = std::make_unique<IconButton>(52, 52, strips::iconCategoryImage(i), nullptr,
                                                IconButton::plainCaptionCentred, juce::Colour(keyOn),
                                                juce::Colour(IconButton::noBackground), juce::Colour(keyOff));
        key->background = paletteColour(grey1);
        // Key i both writes step i when clicked and lights while the page stands at step i. The
        // selector does not listen to these keys, so buttonClicked deals with the cells alone.
        key->fixedIndexMode = true;
        key->fixedIndex = i;
        key->valueIndex = i;
        key->setParameter(&iconPage());
        addAndMakeVisible(*key);
        categoryButtons[(size_t) i] = std::move(key);
    }
    for (auto& cell : cellButtons)
    {
        cell = std::make_unique<jButton>();
        addAndMakeVisible(*cell);
        cell->addListener(this);
    }
    // Comes after all children are made, because the size change runs resized, which places them
    // through childAt.
    setSize(width, height);
}

IconSelector::~IconSelector()
{
    for (auto& cell : cellButtons)
        cell->removeListener(this);
}

void IconSelector::setTarget(ncl::Cpar* iconPar, bool showPage)
{
    // A null parameter unbinds.
    bindings.bind(iconBinding, iconPar, [this] { repaint(); });
    repaint();
    if (iconPar == nullptr || !showPage)
        return;
    // The hundreds of an icon number are its category, so icon 312 turns to page 3.
    iconPage().setIndex(iconPar->getIndex() / 100, ncl::noForce, ncl::editorSource);
    // The keys show the new page at once, before the page's notice reaches them.
    for (auto& key : categoryButtons)
        key->listenCallback(ParameterBinding::mainTag, &iconPage());
}

ncl::Cpar* IconSelector::getTarget() const
{
    return bindings.parameterOf(iconBinding);
}

int IconSelector::shownPage()
{
    return iconPage().getIndex();
}

// Splits the bound icon's number: 312 gives cell 12 while page 3 is shown and -1 on any other
// page. The test for v >= 0 is needed because integer division truncates toward zero, so -5 / 100
// is 0 and would pass for page 0.
int IconSelector::outlinedCell() const
{
    const auto* icon = getTarget();
    if (icon == nullptr)
        return -1;
    const int v = icon->getIndex();
    return v >= 0 && v / 100 == shownPage() ? v % 100 : -1;
}

void IconSelector::buttonClicked(juce::Button* button)
{
    const int page = shownPage();
    for (int i = 0; i < cellCount; ++i)
        if (button == cellButtons[(size_t) i].get())
        {
            // Cell 7 on page 2 writes 207. A cell beyond the end of a shorter category writes
            // nothing, since its number would name no icon of that category. The outline follows
            // through the binding's repaint, not from here.
            if (auto* icon = getTarget(); icon != nullptr && i < strips::iconCategorySize(page))
                icon->setIndex(page * 100 + i, ncl::noForce, ncl::editorSource);
            return;
        }
}

void IconSelector::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(grey0));
    g.setColour(paletteColour(grey2));
    // Four lines each way separate five cells: the vertical ones start at x = 138, 218, 298 and
    // 378, the horizontal ones at y = 80, 160, 240 and 320. The horizontal lines begin at x = 62,
    // clear of the category keys, which end at 56.
    for (int k = 1; k < cellsPerRow; ++k)
    {
        g.fillRect(58 + cellPitch * k, 0, 2, height);
        g.fillRect(62, cellPitch * k, 396, 2);
    }

    const int page = shownPage();
    for (int i = 0; i < strips::iconCategorySize(page); ++i)
    {
        const auto at = cellOffset(i);
        strips::drawChannelIcon64(g, iconX + at.x, iconY + at.y, page * 100 + i, paletteColour(grey8));
    }

    // Drawn after the icons so that it lies on top of them.
    if (const int d = outlinedCell(); d >= 0)
    {
        const auto at = cellOffset(d);
        g.setColour(juce::Colour(outline));
        g.drawRoundedRectangle((float) (outlineX + at.x), (float) (outlineY + at.y), outlineSize, outlineSize, 3.0f,
                               2.0f);
    }
}

void IconSelector::resized()
{
    place(Layout::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

juce::Component* IconSelector::childAt(int child, int n)
{
    if (child == L::categoryKeys)
        return n < strips::iconCategoryCount ? categoryButtons[(size_t) n].get() : nullptr;
    // Turns a table row and a place in it into a cell number: cellRow2 with n = 3 gives (3 - 1) *
    // 5 + 3 = 13.
    const int cell = (child - L::cellRow0) * cellsPerRow + n;
    return cell >= 0 && cell < cellCount ? cellButtons[(size_t) cell].get() : nullptr;
}
} // namespace gui_modules
