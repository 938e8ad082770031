// The channel editor page: which view shows, the left column bound to the selected strip, and the tool box.
#include "views/HomeView.h"

#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "popups/ToolBox.h"
#include "resources/ImageCatalogue.h"
#include "shell/ProcessRows.h"
#include "strips/ChannelStrip.h"
#include "strips/StripNodes.h"
#include "views/SetupProcess.h"
#include "views/SetupSendTap.h"
#include "views/ViewParameters.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using Layout = HomeView::Layout;

// The constructor reads rows by their Child value to size the strip and the toggle, so the rows
// must stay in the order of the enum. The blocks, the tap handle and the views have no row; code
// places them.
constexpr Placement Layout::placements[Layout::childCount] = {
    {editorStrip, 6, 4, 64, 432},
    {editToggle, 84, 392, 40, 40},
    {toolBox, 76, 0, channelViewWidth, channelViewHeight},
};

namespace
{
constexpr int noPage = 15;
constexpr int setupPage = 0;
constexpr int preInsertPage = 5;
constexpr int postInsertPage = 6;
constexpr int sendTapX = 38;

enum ToolState : int
{
    noTool = 0,
    viewSettings = 1,
    channelInit = 2,
    channelCopy = 3
};

// The engine must exist before a HomeView is built; the assertion tests this in debug builds only.
CcontrolEngine& local()
{
    auto* engine = CcontrolEngine::getLocal();
    jassert(engine != nullptr);
    return *engine;
}

void writeZero(ncl::Cpar* par)
{
    if (par != nullptr)
        par->setIndex(0, ncl::noForce, ncl::editorSource);
}
} // namespace

juce::Point<int> HomeView::viewTopLeft(int page)
{
    // The setup view starts right of the blocks' column; every other view lies over it.
    return {page == setupPage ? 164 : app::processBlockX, 0};
}

// The order matters: selectionChanged at the end uses the blocks, the toggle and the bindings, and
// a page change inside it writes to the tool parameter, whose callback uses the tool box. All of
// these must exist by then.
HomeView::HomeView(juce::Component& mainComponentIn, ViewFactory factoryIn)
    : mainComponent(mainComponentIn), factory(std::move(factoryIn))
{
    auto& engine = local();
    auto& editSwitch = viewParameters().processOrderEdit;

    const auto& stripRow = Layout::placements[Layout::editorStrip];
    editorStrip = std::make_unique<ChannelStrip>(stripRow.w, stripRow.h, 0, true);
    addAndMakeVisible(*editorStrip);

    // Bound before any view exists: on a selection change this page shows the current view first.
    bindings.bindQuietly(pageTag, engine.pageIndex, [this] { pageChanged(); });
    // No strip is known yet; rebindLeftColumn later gives this tag and orderTag the selected
    // channel's ptap and proc.
    bindings.bindQuietly(tapTag, nullptr, [this] { tapChanged(); });
    bindings.bindQuietly(selectionTag, engine.selectedStrip, [this] { selectionChanged(); });
    bindings.bindQuietly(toolTag, engine.toolValue, [this] { toolChanged(); });
    bindings.bindQuietly(orderTag, nullptr, [this] { orderChanged(); });

    sendTap = std::make_unique<SetupSendTap>(*engine.selectedStrip, editSwitch);
    addAndMakeVisible(*sendTap);
    // Only its column is set here: the handle already rests on the selected channel's tap row.
    sendTap->setTopLeftPosition(sendTapX, sendTap->getY());
    sendTap->toBack();

    for (int t = 0; t < app::processBlockCount; ++t)
    {
        auto& block = blocks[(size_t) t];
        block = std::make_unique<SetupProcess>(48, 40, t, *engine.selectedStrip, editSwitch);
        block->setTopLeftPosition(app::processBlockX, app::processBlockTop + app::processBlockPitch * t);
        addAndMakeVisible(*block);
    }
    blocks[app::postInsertBlock]->toBack();

    const auto& toggleRow = Layout::placements[Layout::editToggle];
    editToggle = std::make_unique<gui_modules::IconButton>(
        toggleRow.w, toggleRow.h, resources::getImage("procEditX24Y24_png"), "",
        gui_modules::IconButton::plainCaptionBeside, juce::Colour(0xffcbcbcb),
        juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(0xff8e8e8e));
    editToggle->onColour = paletteColour(gui_modules::paletteAmber);
    editToggle->offColour = paletteColour(gui_modules::grey5);
    editToggle->background = paletteColour(gui_modules::grey2);
    // Toggle, blocks and tap handle share this one switch, so the 0 that rebindLeftColumn writes
    // to it reaches all of them.
    editToggle->setParameter(&editSwitch);
    addAndMakeVisible(*editToggle);

    toolBox = std::make_unique<ToolBox>();
    addChildComponent(*toolBox);

    resized();
    selectionChanged();
}

// Defined here because the header only forward-declares the strip, block, tap and tool box
// classes, and unique_ptr needs the full types to delete them.
HomeView::~HomeView() = default;

juce::Component* HomeView::getView(int page) const
{
    return page >= 0 && page < channelViewCount ? views[(size_t) page].get() : nullptr;
}

juce::Component* HomeView::childAt(int child, int) const
{
    switch (child)
    {
        case Layout::editorStrip:
            return editorStrip.get();
        case Layout::editToggle:
            return editToggle.get();
        case Layout::toolBox:
            return toolBox.get();
        default:
            return nullptr;
    }
}

void HomeView::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// A call for the page already shown skips the hiding and the tool reset but still runs showView,
// which decides anew whether the view suits the strip. Moving to a strip without that insert thus
// hides the insert view though the page stays the same.
void HomeView::showPage(int page)
{
    if (page < 0 || page >= channelViewCount)
        return;
    if (page != currentPage)
    {
        if (auto* shown = getView(currentPage))
            shown->setVisible(false);
        // Set before the tool write, so that toolChanged, if that write calls it, sees this page
        // as current and followPage does not start the same change again.
        currentPage = page;
        writeZero(local().toolValue);
        repaint();
    }
    showView(page);
}

void HomeView::showView(int page)
{
    auto& view = views[(size_t) page];
    if (view == nullptr)
    {
        // Built here, the view binds itself to the selected strip in its own constructor.
        view = factory(page, mainComponent);
        // The slot stays null, so the next call for this page asks the factory again.
        if (view == nullptr)
            return;
        view->setTopLeftPosition(viewTopLeft(page));
        addChildComponent(*view);
    }
    // A view whose block the strip lacks stays hidden: the insert views by their has-insert flag, the others as
    // their own selection callback leaves them, whichever of the two listeners of "selidx" the toolkit calls first.
    const auto* block = dynamic_cast<const ChannelViewBlock*>(view.get());
    view->setVisible(block == nullptr || block->hasBlock());
}

// Re-announcing the selection leads back to selectionChanged, which shows the new page; the
// closing followPage then finds nothing to do, or does the work if that call has not come yet.
void HomeView::pageChanged()
{
    auto& engine = local();
    editorStrip->showViewMarker(ncl::indexOf(engine.pageIndex));
    writeZero(engine.toolValue);
    engine.selectedStrip->notifyChange();
    followPage(false);
}

// A missing parameter reads as -1 and fails the range test, as does a page of 14 or more; in both
// cases the last view stays. With view 3 shown, a value of 20 leaves view 3 in place.
void HomeView::followPage(bool selection)
{
    const int page = ncl::indexOf(local().pageIndex, -1);
    if ((selection || page != currentPage) && page >= 0 && page < channelViewCount)
        showPage(page);
}

void HomeView::selectionChanged()
{
    followPage(true);
    rebindLeftColumn();
}

void HomeView::rebindLeftColumn()
{
    auto& engine = local();
    const int index = ncl::indexOf(engine.selectedStrip, -1);
    auto* strip = strips::stripAt(index);
    kind = strip != nullptr ? (int) strip->kind : -1;
    busLike = kind >= 2;
    editorStrip->setChannel(index);

    const bool channel = kind == 0;
    // Kinds other than channel get null here, which leaves orderTag without a parameter and makes
    // placeBlocks return at once.
    bindings.bindQuietly(tapTag, channel ? strip->ptap : nullptr, [this] { tapChanged(); });
    bindings.bindQuietly(orderTag, channel ? strip->proc : nullptr, [this] { orderChanged(); });
    if (channel)
        placeBlocks();

    const int rowSet = app::rowSetOfKind(kind);
    // By kind: which blocks show and move, and where the fixed ones stand (order positions of D, E, I).
    const bool aux = kind == 1;
    blocks[0]->setVisible(channel);
    blocks[app::postInsertBlock]->setVisible(!aux);
    for (int t = 0; t < app::processBlockCount; ++t)
        blocks[(size_t) t]->setMovable(channel && t != app::postInsertBlock);
    if (!channel)
    {
        // Row set 0 puts blocks 1, 2, 3 at positions 1, 2, 3; row set 1 puts block 2 at 3 and
        // block 3 at 2. Position 0 stays empty, as block 0 is hidden. The row set indexes this
        // table, so it must be 0 or 1 for every kind, -1 included.
        const int fixedPositions[2][3] = {{1, 2, 3}, {1, 3, 2}};
        for (int t = 1; t <= 3; ++t)
            blocks[(size_t) t]->setTopLeftPosition(app::processBlockX,
                                                   app::processBlockY(rowSet, fixedPositions[rowSet][t - 1]));
        // The toggle is hidden for these strips, so an edit mode left on could not be switched off
        // from it.
        writeZero(&viewParameters().processOrderEdit);
    }
    editToggle->setVisible(channel);
    repaint();
}

void HomeView::tapChanged()
{
    followPage(false);
    repaint();
}

void HomeView::orderChanged()
{
    followPage(false);
    placeBlocks();
}

void HomeView::placeBlocks()
{
    auto* proc = bindings.parameterOf(orderTag);
    if (proc == nullptr)
        return;
    // A text that lacks a letter leaves that block where it stands.
    const char* order = ncl::textOf(proc);
    const int rowSet = busLike ? app::busSideRows : app::inputSideRows;
    // The post-insert block is left out: it keeps the place given in the constructor.
    for (int t = 0; t < app::postInsertBlock; ++t)
    {
        const int position = app::processLetterPosition(order, t);
        if (position >= 0)
            blocks[(size_t) t]->setTopLeftPosition(app::processBlockX, app::processBlockY(rowSet, position));
    }
}

// Any tool change first closes an open pop-up. Value 3 then sets the tool box up for copying and 2
// for initialising, both for the page in the engine rather than currentPage, since followPage runs
// last and the view may still be the old one.
void HomeView::toolChanged()
{
    auto& engine = local();
    writeZero(engine.popupIndex);
    const int tool = ncl::indexOf(engine.toolValue);
    const int page = ncl::indexOf(engine.pageIndex);
    if (tool == channelCopy || tool == channelInit)
    {
        toolBox->setup(page, tool == channelCopy);
        toolBox->setVisible(true);
        toolBox->toFront(true);
    }
    else
    {
        toolBox->setVisible(false);
        toolBox->closeAlert();
    }
    followPage(false);
}

void HomeView::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(0, getHeight() - 2, getWidth(), 2);

    auto* strip = strips::stripAt(ncl::indexOf(local().selectedStrip, -1));
    if (strip == nullptr)
        return;
    const int tapRow = app::tapRowOf((int) strip->kind, ncl::indexOf(strip->ptap));
    if (tapRow < 0)
        return;
    const int t = app::tapWireY(app::rowSetOfKind((int) strip->kind), tapRow);
    g.setColour(paletteColour(gui_modules::grey4));
    g.fillRect(37, 386, 2, 5);
    g.fillRect(39, 386, 34, 2);
    g.fillRect(37, tapRow == 0 ? t + 6 : t + 3, 2, 5);
    g.fillRect(39, t + 6, 34, 2);
    // The vertical piece ends at the lower bar whatever the tap: with t = 100 it starts at 106 and
    // is 282 high, so it ends at 388, the bottom edge of the bar drawn at 386.
    g.fillRect(73, t + 6, 2, 382 - t);
    g.setColour(juce::Colour(app::tapMarkerColour(tapRow)));
    g.fillRoundedRectangle(36.0f, (float) (t + 4), 6.0f, 6.0f, 4.0f);
}
