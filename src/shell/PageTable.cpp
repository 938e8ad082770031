// Which view, lit page button and highlighted column row each value of "pageidx" shows, and the page column's
// geometry and click rules.
#include "shell/PageTable.h"

#include <cstddef>
#include <iterator>

namespace app
{
namespace
{
// The three values are the view, the lit page button and the highlighted column row. Button and
// row are kept apart because a page can highlight a row while lighting no button, as emptyRow
// does.
constexpr PageRow homeRow{PageView::home, homeButton, homeButton};
constexpr PageRow emptyRow{PageView::none, noPageButton, homeButton};

// Pages 14 to 30; pages 0 to 13 are the channel views of the home view.
constexpr PageRow upperRows[] = {
    {PageView::effects, effectsButton, effectsButton},    // 14
    {PageView::meters, metersButton, metersButton},       // 15
    {PageView::inputEdit, routingButton, routingButton},  // 16
    {PageView::sourceEdit, routingButton, routingButton}, // 17
    {PageView::outputEdit, routingButton, routingButton}, // 18
    {PageView::setup, setupButton, setupButton},          // 19
    {PageView::library, libraryButton, libraryButton},    // 20
    {PageView::assignEdit, ccEditButton, ccEditButton},   // 21
    {PageView::monitor, monitorButton, monitorButton},    // 22
    {PageView::monitorEq, noPageButton, monitorButton},   // 23
    {PageView::none, mixviewButton, mixviewButton},       // 24: the section steps behind its siblings
    emptyRow,                                             // 25
    {PageView::muteGroups, noPageButton, assignButton},   // 26
    {PageView::faderAssign, assignButton, assignButton},  // 27
    emptyRow,                                             // 28
    emptyRow,                                             // 29
    emptyRow,                                             // 30
};
// Ties the table's length to the page range that pageRow indexes with. It does not check the
// order, so a new row must go in at its page's place.
static_assert(std::size(upperRows) == lastPage - effectsPage + 1);

// Looked up by button number, so the rows must stay in the order of the button constants.
constexpr PageButtonRow buttonRows[pageButtonCount] = {
    {"HOME", "mainHome_png", 0},
    {"MIXVIEW", "mainMixview_png", mixviewPage},
    {"EFFECTS", "mainFX_png", effectsPage},
    {"METERS", "mainMeters_png", metersPage},
    {"ROUTING", "mainRouting_png", inputPage},
    {"SETUP", "mainSetup_png", setupPage},
    {"MONITOR", "mainMonitor_png", monitorPage},
    {"LIBRARY", "mainLib_png", libraryPage},
    {"ASSIGN", "mainAssign_png", faderAssignPage},
    {"CC EDIT", "pan_SX16Y16LA_png", ccEditPage},
};

// Buttons share the places 8, 36 and 64, but within each flag column every place occurs once, so
// no model shows two buttons on the same spot.
constexpr SurfaceButtonRow surfaceRows[surfaceButtonCount] = {
    {"L", 8, true, false, false}, {"C", 36, true, false, false}, {"R", 64, true, false, false},
    {"C", 8, false, false, true}, {"R", 8, false, true, false},  {"E", 36, false, true, true},
    {"V", 64, false, true, true},
};

constexpr int routingTabs = 3;
} // namespace

PageRow pageRow(int page)
{
    if (page >= firstPage && page <= lastHomePage)
        return homeRow;
    if (page >= effectsPage && page <= lastPage)
        return upperRows[page - effectsPage];
    return emptyRow;
}

const PageButtonRow& pageButtonRow(int button)
{
    return buttonRows[button >= 0 && button < pageButtonCount ? button : homeButton];
}

int pageButtonTarget(int button, int routingTab)
{
    // Routing reopens at the given tab: tab 2 leads to inputPage + 2. A tab outside 0 to 2 falls
    // back to the button's own target.
    if (button == routingButton && routingTab >= 0 && routingTab < routingTabs)
        return inputPage + routingTab;
    return pageButtonRow(button).targetPage;
}

int pageRowAt(int x, int y)
{
    // Points above the first button must be turned away before the division, which truncates
    // towards zero and would put those just above it in row 0.
    if (x > columnWidth || y < pageButtonTop)
        return -1;
    const int row = (y - pageButtonTop) / pageButtonPitch;
    return row < pageButtonCount ? row : -1;
}

// Works as a toggle with a way back. From page 3, switching on target 15 yields 15 and remembers
// 3; switching off while on 15 leaves the memory alone and returns to 3.
PageClick pageButtonClick(int current, int remembered, int target, bool nowOn)
{
    if (current != remembered && current != target)
        remembered = current;
    return {nowOn ? target : remembered, remembered};
}

int steppedHomePage(int page, const ChannelViewSlots& slots, int step)
{
    if (page < firstPage || page > lastChannelView)
        return -1;
    const int position = slots[(std::size_t) page].position;
    if (position > lastChannelView)
        return -1;
    int emptyInARow = 0;
    // Walks positions, not view numbers, so step must not be 0 or the walk could stay in place.
    // There is no wrap: running off either end gives -1.
    for (int target = position + step; target >= firstPage && target <= lastChannelView; target += step)
    {
        bool held = false;
        for (int view = firstPage; view <= lastChannelView; ++view)
        {
            const auto& slot = slots[(std::size_t) view];
            if (slot.position != target)
                continue;
            if (slot.shown)
                return view;
            // A hidden view still occupies its position, so it is passed over without counting as
            // a gap.
            held = true;
        }
        emptyInARow = held ? 0 : emptyInARow + 1;
        // One free position is stepped over, two in a row end the search. Going up from 2 with 3
        // hidden, 4 free and 5 shown reaches the view at 5.
        if (emptyInARow == 2)
            return -1;
    }
    return -1;
}

const SurfaceButtonRow& surfaceButtonRow(int index)
{
    return surfaceRows[index >= 0 && index < surfaceButtonCount ? index : 0];
}

bool surfaceButtonShown(int index, int model)
{
    // Checks the range itself, since surfaceButtonRow would answer for button 0 instead. A model
    // that matches none of the three shows no buttons.
    if (index < 0 || index >= surfaceButtonCount)
        return false;
    const auto& row = surfaceRows[index];
    return model == fullModel ? row.onFull : model == rackModel ? row.onRack : model == compactModel && row.onCompact;
}

const char* consoleLogoImage(int model)
{
    // Any other model gets the full logo.
    return model == rackModel ? "logo_rack_png" : model == compactModel ? "logo_compact_png" : "logo_full_png";
}
} // namespace app
