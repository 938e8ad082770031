// The direct-source selector, its group chooser and the chooser's items.
#include "popups/DirSourceSelector.h"

#include "ae/IoGroups.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "popups/PopupKey.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = DirSourceSelector::Layout;

namespace
{
// The target's group and position are bound again under these ids on each setTarget; the page is
// bound once, in the constructor.
enum Binding : int
{
    groupBinding,
    positionBinding,
    pageBinding
};

constexpr int x0 = DirSourceSelector::panelX;
constexpr int cellWidth = 76;
constexpr int cellHeight = 64;
// Pitch is cell size plus an 8 pixel gap in both directions (76 + 8, 64 + 8). The highlight frame
// is drawn inside that gap, so a smaller pitch makes it run into the neighbouring cells.
constexpr int cellPitchX = 84;
constexpr int cellPitchY = 72;
constexpr int cellsLeft = x0 + 12;
constexpr int cellsTop = 68;
// Fits the cell rows: the eighth cell ends at x0 + 12 + 7 * 84 + 76 = x0 + 676, and the panel,
// drawn from x0 + 4, ends at x0 + 684, which leaves 8 pixels on either side.
constexpr int panelWidth = 680;
/** The highlight stands this far outside the chosen cell. */
constexpr int highlightMargin = 4;
constexpr juce::uint32 preTapColour = 0xffe50041;
constexpr juce::uint32 postTapColour = 0xff00bf3f;

/** The strips of each page, in the order of the GROUP list after OFF. */
constexpr console::Range pageStrips[DirSourceSelector::pageCount] = {console::strips::channels, console::strips::aux,
                                                                     console::strips::buses, console::strips::mains,
                                                                     console::strips::matrices};

/** The tap switch's captions: a channel or aux is tapped before its fader or after its processing. */
const char* const inputTapLabels[] = {"TAP", "POST"};
const char* const outputTapLabels[] = {"PRE", "POST"};
const char* const sideLabels[] = {"L+R", "L", "R"};

/** "CHANNEL", "AUX CH", "BUS", "MAIN", "MATRIX": the GROUP list's long names, after its short names and OFF. */
const char* longNameOf(int page)
{
    // Page 0 reads entry 7 and page 4 entry 11. A page outside 0..4 would read the wrong entry, so
    // callers pass a clamped page or a loop index.
    constexpr int shortNames = 6;
    return ae::userTapGroupNames[shortNames + 1 + page];
}

int pageOf(const ncl::Cpar& groupPage)
{
    // Clamped so that the result can index pageStrips and the name table without a further check.
    return juce::jlimit(0, DirSourceSelector::pageCount - 1, groupPage.getIndex());
}
} // namespace

// The cellRow and cellKeyRow entries share the same rectangles, so each click area covers exactly
// its cell; change both together. The last three numbers of a row are the count and the x and y
// pitch. The fifth row starts at 68 + 4 * 72 = 356 and ends at 420.
constexpr Placement DirSourceSelector::Layout::placements[] = {
    {L::headerKey, x0 + 6, 8, 224, 44},
    {L::sourceGroupLabel, x0 + 60, 8, 208, 24},
    {L::groupNameLabel, x0 + 60, 26, 208, 24},
    {L::noneKey, x0 + 224, 12, 100, 36},
    {L::tapSwitch, x0 + 336, 12, 96, 36},
    {L::signalSwitch, x0 + 444, 12, 120, 36},
    {L::doneKey, x0 + 580, 12, 100, 36},
    {L::cellRow0, cellsLeft, cellsTop, cellWidth, cellHeight, cellsPerRow, cellPitchX, 0},
    {L::cellRow1, cellsLeft, cellsTop + cellPitchY, cellWidth, cellHeight, cellsPerRow, cellPitchX, 0},
    {L::cellRow2, cellsLeft, cellsTop + 2 * cellPitchY, cellWidth, cellHeight, cellsPerRow, cellPitchX, 0},
    {L::cellRow3, cellsLeft, cellsTop + 3 * cellPitchY, cellWidth, cellHeight, cellsPerRow, cellPitchX, 0},
    {L::cellRow4, cellsLeft, cellsTop + 4 * cellPitchY, cellWidth, cellHeight, cellsPerRow, cellPitchX, 0},
    {L::cellKeyRow0, cellsLeft, cellsTop, cellWidth, cellHeight, cellsPerRow, cellPitchX, 0},
    {L::cellKeyRow1, cellsLeft, cellsTop + cellPitchY, cellWidth, cellHeight, cellsPerRow, cellPitchX, 0},
    {L::cellKeyRow2, cellsLeft, cellsTop + 2 * cellPitchY, cellWidth, cellHeight, cellsPerRow, cellPitchX, 0},
    {L::cellKeyRow3, cellsLeft, cellsTop + 3 * cellPitchY, cellWidth, cellHeight, cellsPerRow, cellPitchX, 0},
    {L::cellKeyRow4, cellsLeft, cellsTop + 4 * cellPitchY, cellWidth, cellHeight, cellsPerRow, cellPitchX, 0},
};

// Both switches start without a parameter and hidden; setTarget supplies the parameters and
// decides whether they show.
DirSourceSelector::DirSourceSelector(int width, int height, int)
    : sourceGroupLabel(208, 24, 14.0f, paletteColour(gui_modules::grey5), "SOURCE GROUP",
                       juce::Justification::centredLeft, juce::Font::plain),
      groupNameLabel(208, 24, 18.0f, paletteColour(gui_modules::grey8), "selgrp", juce::Justification::centredLeft,
                     juce::Font::plain),
      tapSwitch(96, 36, gui_modules::MultiSwitch::rowOf2, nullptr, inputTapLabels, false),
      signalSwitch(120, 36, gui_modules::MultiSwitch::rowOf3, nullptr, sideLabels, false)
{
    page = std::make_shared<ncl::CparInt>(nullptr);
    // The value runs 1..5, but the code here works with its step index 0..4: the bus page is value
    // 3, index 2.
    page->defineInt("dev", nullptr, 0, channelPage + 1, pageCount);

    const auto grey8 = paletteColour(gui_modules::grey8);
    noneKey =
        popups::makeKey(100, 36, "clearIconX16Y16_png", "NONE", gui_modules::IconButton::plainPictureRight, grey8);
    doneKey =
        popups::makeKey(100, 36, "doneButtonX16Y16_png", "DONE", gui_modules::IconButton::plainPictureRight, grey8);
    tapSwitch.setSegmentColours(preTapColour, postTapColour);
    signalSwitch.setSegmentColours(amber);

    addAndMakeVisible(sourceGroupLabel);
    addAndMakeVisible(groupNameLabel);
    // The header's click area lies over its labels; NONE, added later, keeps the few pixels they share.
    addAndMakeVisible(headerKey);
    addAndMakeVisible(*noneKey);
    addChildComponent(tapSwitch);
    addChildComponent(signalSwitch);
    addAndMakeVisible(*doneKey);
    // Cells start hidden without a strip; showPage gives them one and shows as many as the page
    // needs.
    for (size_t i = 0; i < cells.size(); ++i)
    {
        cells[i] = std::make_unique<ChInfoField>(cellWidth, cellHeight, ChInfoField::followsAltState);
        // Neither the cell nor its children take the mouse, so a click is left to the key that
        // covers the cell.
        cells[i]->setInterceptsMouseClicks(false, false);
        addChildComponent(*cells[i]);
    }
    // In front of every cell: the cell's click area.
    for (auto& key : cellKeys)
    {
        key = std::make_unique<gui_modules::jButton>();
        addChildComponent(*key);
    }
    for (auto* key : keys())
        key->addListener(this);

    // A page turned by the group chooser reaches the cells through this callback; the chooser
    // itself knows only the shared parameter.
    bindings.bind(pageBinding, page.get(), [this] { showPage(); });
    // Has to come after the children are made: setSize calls resized at once, and childAt then
    // reads the key and cell pointers.
    setSize(width, height);
}

DirSourceSelector::~DirSourceSelector()
{
    for (auto* key : keys())
        key->removeListener(this);
}

// The constructor and destructor both walk this list, so a key added here is registered and
// released alike. It may be called only once the cell keys exist, since it hands out their
// pointers.
std::vector<juce::Button*> DirSourceSelector::keys()
{
    std::vector<juce::Button*> all{&headerKey, noneKey.get(), doneKey.get()};
    for (auto& key : cellKeys)
        all.push_back(key.get());
    return all;
}

console::Range DirSourceSelector::stripsOf(int pageIndex)
{
    // A page outside the table yields an empty range, which shows no cells and allows no
    // highlight.
    return pageIndex >= 0 && pageIndex < pageCount ? pageStrips[pageIndex] : console::Range{0, 0};
}

int DirSourceSelector::shownPage() const
{
    return pageOf(*page);
}

void DirSourceSelector::setTarget(ncl::Cpar* grpIn, ncl::Cpar* inIn, ncl::Cpar* tapIn, ncl::Cpar* lrIn)
{
    // The four pointers are kept but not owned; they must stay valid for as long as they are the
    // target.
    grp = grpIn;
    in = inIn;
    tap = tapIn;
    lr = lrIn;
    tapSwitch.setParameter(tap);
    tapSwitch.setVisible(tap != nullptr);
    signalSwitch.setParameterAndLabels(lr, sideLabels);
    signalSwitch.setVisible(lr != nullptr);
    // A change of the stored choice only repaints, because paint works out the highlight afresh.
    // It does not turn the page: if the group changes elsewhere, the frame vanishes until the user
    // turns to that page.
    bindings.bind(groupBinding, grp, [this] { repaint(); });
    bindings.bind(positionBinding, in, [this] { repaint(); });

    // Opens on the page of the stored choice once; later bindings keep the page the user left.
    if (firstBinding && ncl::indexOf(grp) > 0)
        page->setIndex(ncl::indexOf(grp) - 1, ncl::noForce, ncl::editorSource);
    // Cleared even if the first target was null or OFF, so a later target that stores a bus does
    // not turn the page either.
    firstBinding = false;
    // Called directly because the page may not have changed, while a new tap parameter still needs
    // the captions that suit the page.
    showPage();
}

void DirSourceSelector::showPage()
{
    const int shown = shownPage();
    if (tap != nullptr)
    {
        // Only the captions follow the page; the stored tap value is left as it is.
        tapSwitch.setLabels(shown == channelPage || shown == auxPage ? inputTapLabels : outputTapLabels);
        tapSwitch.setVisible(true);
    }
    groupNameLabel.setText(longNameOf(shown), juce::dontSendNotification);

    const auto strips = stripsOf(shown);
    // Runs over all 40 cells, not just the page's strips, so that those left over from a longer
    // page are hidden. They keep their last strip, and their keys hide with them.
    for (int i = 0; i < cellCount; ++i)
    {
        const bool onPage = i < strips.count;
        if (onPage)
            cells[(size_t) i]->setChannel(strips.first + i);
        cells[(size_t) i]->setVisible(onPage);
        cellKeys[(size_t) i]->setVisible(onPage);
    }
    // The panel's height, the group picture and the highlight are painted from the page, not held
    // by child components.
    repaint();
}

int DirSourceSelector::highlightedCell() const
{
    // A stored group is page + 1, so OFF (0) matches no page: shownPage() + 1 is at least 1.
    if (grp == nullptr || grp->getIndex() != shownPage() + 1)
        return -1;
    // A missing position gives -1, and one beyond the page's strip count is rejected too, so paint
    // can use the result as a cell index.
    const int m = ncl::indexOf(in, -1);
    return m >= 0 && m < stripsOf(shownPage()).count ? m : -1;
}

void DirSourceSelector::openGroupChooser()
{
    // Returns at once; the call-out box takes ownership of the chooser. With no parent component
    // given, the box sits on the desktop, hence the header's bounds in screen coordinates.
    juce::CallOutBox::launchAsynchronously(std::make_unique<DirSourceGroupSelector>(0, page),
                                           headerKey.getScreenBounds(), nullptr);
}

void DirSourceSelector::close()
{
    // Does not hide the selector itself, only resets the overlay parameter. Without a local
    // control engine nothing happens.
    if (auto* local = CcontrolEngine::getLocal())
        local->viewValueB->setIndex(0, ncl::noForce, ncl::editorSource);
}

void DirSourceSelector::buttonClicked(juce::Button* button)
{
    if (button == &headerKey)
        return openGroupChooser();
    if (button == doneKey.get())
        return close();
    if (button == noneKey.get())
    {
        // Resets the tap point and side along with the choice; a parameter the target lacks is
        // skipped.
        for (auto* par : {grp, in, tap, lr})
            if (par != nullptr)
                par->setIndex(0, ncl::noForce, ncl::editorSource);
        return close();
    }
    for (int i = 0; i < cellCount; ++i)
        if (button == cellKeys[(size_t) i].get() && cells[(size_t) i]->isVisible())
        {
            // The third cell of the aux page writes group 2 and position 2. These are two separate
            // writes, so between them the target pairs the new group with the old position.
            if (grp != nullptr)
                grp->setIndex(shownPage() + 1, ncl::noForce, ncl::editorSource);
            if (in != nullptr)
                in->setIndex(i, ncl::noForce, ncl::editorSource);
            return;
        }
}

void DirSourceSelector::paint(juce::Graphics& g)
{
    // The page below shows through the dimmed layer.
    g.fillAll(paletteColour(gui_modules::grey0).withAlpha(0.8f));
    // Rounds up to whole rows: 8 strips give 15 / 8 = 1, 9 give 16 / 8 = 2, and an empty page
    // gives 0.
    const int rows = (stripsOf(shownPage()).count + cellsPerRow - 1) / cellsPerRow;
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(x0 + 4, 6, panelWidth, 48);
    g.setColour(paletteColour(gui_modules::grey3));
    // The panel starts 8 pixels above the first row and ends 8 below the last: five rows give a
    // height of 368, from 60 to 428.
    g.fillRect(x0 + 4, 60, panelWidth, cellPitchY * rows + 8);
    g.setColour(paletteColour(gui_modules::grey4));
    g.fillRect(x0 + 186, 8, 24, 44);

    g.setColour(paletteColour(gui_modules::grey6));
    // The last argument fills the picture's alpha shape with the current colour, so the setColour
    // before it decides the tint.
    g.drawImage(strips::dirSourceGroupImage(shownPage()), juce::Rectangle<float>((float) x0 + 12, 10.0f, 40.0f, 40.0f),
                juce::RectanglePlacement::stretchToFit, true);
    g.setColour(paletteColour(gui_modules::grey8));
    g.drawImageAt(resources::getImage("actionArrowDownX12Y12_png"), x0 + 186, 20, true);
    g.setColour(paletteColour(gui_modules::grey4));
    g.drawRect(x0 + 12, 8, 198, 44, 1);

    if (const int m = highlightedCell(); m >= 0)
    {
        g.setColour(juce::Colour(amber));
        // Children paint over this component, so the frame must lie outside the cell. The 4 pixel
        // line is centred on the expanded edge and covers 2 to 6 pixels from the cell, just short
        // of its neighbour.
        g.drawRoundedRectangle(cells[(size_t) m]->getBounds().expanded(highlightMargin).toFloat(), 4.0f, 4.0f);
    }
}

void DirSourceSelector::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* DirSourceSelector::childAt(int child, int n)
{
    switch (child)
    {
        case L::headerKey:
            return &headerKey;
        case L::sourceGroupLabel:
            return &sourceGroupLabel;
        case L::groupNameLabel:
            return &groupNameLabel;
        case L::noneKey:
            return noneKey.get();
        case L::tapSwitch:
            return &tapSwitch;
        case L::signalSwitch:
            return &signalSwitch;
        case L::doneKey:
            return doneKey.get();
        default:
            break;
    }
    // From here on only cell rows remain, and a column outside 0..7 would land in another row or
    // past the array.
    if (n < 0 || n >= cellsPerRow)
        return nullptr;
    // Relies on the row ids being consecutive in the enum: cellRow2 with n = 3 gives cell 2 * 8 +
    // 3 = 19.
    if (child >= L::cellRow0 && child <= L::cellRow4)
        return cells[(size_t) ((child - L::cellRow0) * cellsPerRow + n)].get();
    if (child >= L::cellKeyRow0 && child <= L::cellKeyRow4)
        return cellKeys[(size_t) ((child - L::cellKeyRow0) * cellsPerRow + n)].get();
    return nullptr;
}

// ---- the group chooser ---------------------------------------------------------------------------------------------

constexpr Placement DirSourceGroupItem::Layout::placements[] = {
    {DirSourceGroupItem::Layout::nameLabel, 0, 67, size, 16},
    {DirSourceGroupItem::Layout::clickArea, 0, 0, size, size},
};

// Holding the page parameter as a shared pointer keeps it alive for a click even after the
// selector is gone.
DirSourceGroupItem::DirSourceGroupItem(std::shared_ptr<ncl::Cpar> groupPageIn, int valueIn, const char* name, int)
    : nameLabel(size, 16, 16.0f, paletteColour(gui_modules::grey6), name, juce::Justification::centred,
                juce::Font::plain),
      groupPage(std::move(groupPageIn)), value(valueIn)
{
    addAndMakeVisible(nameLabel);
    addAndMakeVisible(clickArea);
    clickArea.addListener(this);
    setSize(size, size);
}

DirSourceGroupItem::~DirSourceGroupItem()
{
    clickArea.removeListener(this);
}

bool DirSourceGroupItem::isShown() const
{
    return value == pageOf(*groupPage) + 1;
}

void DirSourceGroupItem::buttonClicked(juce::Button*)
{
    // Back from page + 1 to the step index: MATRIX, value 5, sets index 4. Picking the page
    // already shown still closes the chooser.
    if (value > 0)
        groupPage->setIndex(value - 1, ncl::noForce, ncl::editorSource);
    // The chooser's parent is its call-out box, which closes and deletes it.
    if (auto* chooser = getParentComponent())
        if (auto* box = chooser->getParentComponent())
            box->exitModalState(0);
}

void DirSourceGroupItem::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey2));
    g.setColour(isShown() ? juce::Colour(DirSourceSelector::amber) : paletteColour(gui_modules::grey0));
    g.drawRect(0, 0, size, size, 4);
    g.setColour(paletteColour(gui_modules::grey8));
    g.drawImageAt(strips::dirSourceGroupImage(value - 1), 20, 8, true);
}

void DirSourceGroupItem::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* DirSourceGroupItem::childAt(int child, int)
{
    // The cast gives the expression a common type; a TextLabel pointer and a jButton pointer do
    // not convert to each other.
    return child == Layout::nameLabel   ? static_cast<juce::Component*>(&nameLabel)
           : child == Layout::clickArea ? &clickArea
                                        : nullptr;
}

// A pitch of 92 leaves 4 pixels between the 88 pixel items. The bottom row ends at 12 + 2 * 92 +
// 88 = 284 across and 192 down, inside the panel that paint draws.
constexpr Placement DirSourceGroupSelector::Layout::placements[] = {
    {DirSourceGroupSelector::Layout::topItems, 12, 12, DirSourceGroupItem::size, DirSourceGroupItem::size, 2, 92, 0},
    {DirSourceGroupSelector::Layout::bottomItems, 12, 104, DirSourceGroupItem::size, DirSourceGroupItem::size, 3, 92,
     0},
};

DirSourceGroupSelector::DirSourceGroupSelector(int mode, std::shared_ptr<ncl::Cpar> groupPage)
{
    // Items are stored in page order, which getItem and childAt rely on.
    for (int p = 0; p < DirSourceSelector::pageCount; ++p)
    {
        items[(size_t) p] = std::make_unique<DirSourceGroupItem>(groupPage, p + 1, longNameOf(p), mode);
        addAndMakeVisible(*items[(size_t) p]);
    }
    setSize(width, height);
}

void DirSourceGroupSelector::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(8, 8, 277, 186);
}

void DirSourceGroupSelector::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* DirSourceGroupSelector::childAt(int child, int n)
{
    constexpr int topRow = 2;
    if (child == Layout::topItems && n >= 0 && n < topRow)
        return items[(size_t) n].get();
    // The bottom row continues where the top one stops: n = 0 is item 2 (BUS) and n = 2 is item 4
    // (MATRIX).
    if (child == Layout::bottomItems && n >= 0 && n < DirSourceSelector::pageCount - topRow)
        return items[(size_t) (topRow + n)].get();
    return nullptr;
}
