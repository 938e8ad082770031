// Which view, lit page button and highlighted column row each value of "pageidx" shows, and the page column's
// geometry and click rules, as plain data and functions that the channel section and its tests share.
#pragma once

#include <array>

namespace app
{
/** The page views of the channel section's page area. */
enum class PageView
{
    none,
    home,
    effects,
    meters,
    inputEdit,
    sourceEdit,
    outputEdit,
    setup,
    library,
    assignEdit,
    monitor,
    monitorEq,
    muteGroups,
    faderAssign
};

/** Number of page views other than none. */
constexpr int pageViewCount = 13;

/** The ten page buttons of the column, top to bottom. */
enum PageButton : int
{
    noPageButton = -1,
    homeButton = 0,
    mixviewButton,
    effectsButton,
    metersButton,
    routingButton,
    setupButton,
    monitorButton,
    libraryButton,
    assignButton,
    ccEditButton,
    pageButtonCount
};

/** Pages with a meaning of their own ("pageidx" runs 0 to 30). */
enum Page : int
{
    firstPage = 0,
    lastChannelView = 9,
    lastHomePage = 13,
    effectsPage = 14,
    metersPage = 15,
    inputPage = 16,
    sourcePage = 17,
    outputPage = 18,
    setupPage = 19,
    libraryPage = 20,
    ccEditPage = 21,
    monitorPage = 22,
    monitorEqPage = 23,
    mixviewPage = 24,
    muteGroupsPage = 26,
    faderAssignPage = 27,
    lastPage = 30
};

/** One row of the page table. */
struct PageRow
{
    PageView view;
    /** The page button shown toggled on, or noPageButton. */
    int litButton;
    /** The button whose column row is highlighted in amber. */
    int highlightedButton;
};

/** The row of a page; a page outside 0 to 30 gets the row of the pages without a view (HOME highlighted). */
PageRow pageRow(int page);

/** One page button: its label, its icon's resource name and the page it writes when switched on. */
struct PageButtonRow
{
    const char* label;
    const char* image;
    int targetPage;
};

const PageButtonRow& pageButtonRow(int button);

/** The page a button writes when switched on; ROUTING goes to the routing page last used (tab 0 to 2). */
int pageButtonTarget(int button, int routingTab);

// The page column's geometry.
constexpr int columnWidth = 96;
constexpr int pageButtonX = 2;
constexpr int pageButtonTop = 52;
constexpr int pageButtonPitch = 38;
constexpr int pageButtonSize = 36;
constexpr int pageLabelX = 38;
constexpr int pageLabelWidth = 56;

/** Top of button row k. */
constexpr int pageRowTop(int row)
{
    return pageButtonTop + pageButtonPitch * row;
}

/**
    The row a press in the channel section at (x, y) acts on: row k for y from 52 + 38k to 89 + 38k within the
    column (x up to 96), so that a press on a label or the gap beside a button counts; -1 elsewhere.
*/
int pageRowAt(int x, int y);

/**
    The page a page button's click writes and the previous page remembered afterwards. current is "pageidx" before
    the click, remembered the previous page so far (-1 none), target the button's page and nowOn its toggle state
    after the click. Switching a button off returns to the remembered page, -1 when none was remembered.
*/
struct PageClick
{
    int page;
    int remembered;
};
PageClick pageButtonClick(int current, int remembered, int target, bool nowOn);

/** Where the editor strip has the field that opens one channel view, and whether it shows it for the selected
    strip (a bus has no gate, a matrix no sends, an aux no post insert). */
struct ChannelViewSlot
{
    int position;
    bool shown;
};
using ChannelViewSlots = std::array<ChannelViewSlot, lastChannelView + 1>;

/**
    The channel view a step of -1 or +1 moves to from page, by the places of the fields that open views 0..9.
    The step passes over the places of views the strip does not show, as many as lie in the way; a place that no
    view has is passed over once, two such in a row stop it. A page above 9, a position of page above 9 or no view
    left in the step's direction give -1 (no move).
*/
int steppedHomePage(int page, const ChannelViewSlots& slots, int step);

/** The console models of the "zarnModel" preference. */
enum ConsoleModelIndex : int
{
    fullModel = 0,
    rackModel = 1,
    compactModel = 2
};

/** One SURFACE button: its caption, left edge and the models that show it. */
struct SurfaceButtonRow
{
    const char* caption;
    int x;
    bool onFull;
    bool onRack;
    bool onCompact;
};

constexpr int surfaceButtonCount = 7;
const SurfaceButtonRow& surfaceButtonRow(int index);
bool surfaceButtonShown(int index, int model);

/** The console model's logo. */
const char* consoleLogoImage(int model);
} // namespace app
