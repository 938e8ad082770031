// The left and central part of the main window: the page column, the top bar, the page area with one page view at a
// time, and the alert, busy screen and FX slot chooser that every page shares.
#include "app/ChannelSection.h"

#include "app/FloatingWindowSlots.h"
#include "app/LibraryAlerts.h"
#include "app/PageViews.h"
#include "app/TopView.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "popups/AlertWin.h"
#include "popups/BusyScreen.h"
#include "resources/ImageCatalogue.h"

namespace
{
using app::PageView;
using gui_modules::paletteColour;

// The SURFACE keys use this when lit, and paint() uses it for the highlighted row, so a change
// here recolours both.
constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 surfaceOffFill = 0xff373737;
constexpr juce::uint32 surfaceOffText = 0xffcbcbcb;
constexpr int surfaceButtonWidth = 24;
constexpr int surfaceButtonHeight = 26;
constexpr int bold = 1;
// Compared with month, which counts from 1: the constructor adds one to JUCE's 0 to 11, so
// December is 11 + 1 = 12.
constexpr int december = 12;

enum Binding : int
{
    pageBinding,
    selectionBinding,
    modelBinding,
    surfaceBinding
};

// The bar covers y 1 to 49 and the page area starts at 48, so they share one pixel row. The pages
// end at 48 + 440 = 488, the section's height; a change to one of these numbers needs the others
// checked.
const juce::Rectangle<int> topBarBounds{96, 1, 1230, 48};
const juce::Rectangle<int> pageArea{96, 48, 1230, 440};
// The fader-layer page is ten pixels wider than the others, the FX slot chooser narrower.
const juce::Rectangle<int> faderAssignArea{96, 48, 1240, 440};
// Ends at x 96 + 1154 = 1250, which leaves the right-hand 76 pixels of the page area uncovered.
const juce::Rectangle<int> fxSlotArea{96, 48, 1154, 440};

// The order in which the views are made and stacked; the setup page first, below all others.
constexpr PageView creationOrder[] = {
    PageView::setup,       PageView::home,    PageView::effects,   PageView::sourceEdit, PageView::outputEdit,
    PageView::inputEdit,   PageView::meters,  PageView::monitor,   PageView::monitorEq,  PageView::muteGroups,
    PageView::faderAssign, PageView::library, PageView::assignEdit};
// Compares the count only, so a view listed twice in place of another still compiles. Each view
// must stand in the list once, because resized() and applyPage() dereference every slot from 1 up.
static_assert(std::size(creationOrder) == app::pageViewCount);

// The local engine must exist before a section is built and for as long as it is used. The
// assertion stops debug builds only; a release build would dereference null.
CcontrolEngine& localEngine()
{
    auto* local = CcontrolEngine::getLocal();
    jassert(local != nullptr);
    return *local;
}
} // namespace

// Builds the children from back to front, binds the nodes, then applies the model and the window
// marks by hand, since the quiet bindings report later changes only. The page itself stays unshown
// until followPage() is called.
ChannelSection::ChannelSection(juce::Component& ownerIn, juce::ApplicationCommandManager& commands) : owner(ownerIn)
{
    auto& local = localEngine();
    auto& prefs = *local.localPrefs;

    for (auto& button : pageButtons)
        button = std::make_unique<juce::ImageButton>();
    // An opaque component must cover its whole area itself; the fillAll() at the start of paint()
    // keeps that promise.
    setOpaque(true);

    alert = std::make_unique<AlertWin>(AlertWin::alert);
    busy = std::make_unique<BusyScreen>();
    fxSlots = makeFxSlotChooser();
    // These shared pointers only borrow the overlays; the section keeps the ownership and clears
    // the pointers in its destructor.
    alertWin = alert.get();
    busyScreen = busy.get();
    fxSlotChooser = fxSlots.get();
    libraryAlerts = std::make_unique<LibraryAlerts>();

    topView = std::make_unique<TopView>(owner);
    // JUCE stacks a later child above an earlier one. The setup page therefore lies below the top
    // bar, which is added just before the home page, and the remaining views lie above both.
    for (auto view : creationOrder)
    {
        auto& slot = pageViews[(size_t) view];
        slot = makePageView(view, owner, commands);
        if (view == PageView::setup)
            addChildComponent(*slot);
        else if (view == PageView::home)
        {
            addAndMakeVisible(*topView);
            addAndMakeVisible(*slot);
        }
        else
            addChildComponent(*slot);
    }

    bindings.bindQuietly(pageBinding, local.pageIndex, [this] { followPage(); });
    bindings.bindQuietly(selectionBinding, local.selectedStrip, [this] { bringPopUpsToFront(); });
    bindings.bindQuietly(modelBinding, prefs.consoleModel, [this] { followModel(); });
    std::vector<ncl::Cnode*> openMarks;
    // SURFACE button i belongs to windows[1 + i]: button 0 follows windows[1], and windows[0] has
    // no button here. applySurfaceMarks() uses the same offset, so the two must change together.
    for (int i = 0; i < app::surfaceButtonCount; ++i)
        openMarks.push_back(prefs.windows[1 + i]->activePage);
    bindings.bindQuietly(surfaceBinding, openMarks,
                         [this]
                         {
                             bringPopUpsToFront();
                             applySurfaceMarks();
                         });

    const auto grey6 = paletteColour(gui_modules::grey6);
    const auto grey8 = paletteColour(gui_modules::grey8);
    for (int i = 0; i < app::pageButtonCount; ++i)
    {
        const auto& row = app::pageButtonRow(i);
        auto& button = *pageButtons[(size_t) i];
        button.addListener(this);
        // The button flips its toggle state before the listener hears the click, so
        // clickPageButton() reads the new state, and applyPageButtons() then sets the state that
        // fits the page.
        button.setClickingTogglesState(true);
        const auto icon = resources::getImage(row.image);
        // ImageButton draws its third picture both while pressed and while toggled on, so the lit
        // page's icon gets grey8 through the toggle state alone.
        button.setImages(true, true, true, icon, 1.0f, grey6, icon, 0.8f, grey6, icon, 1.0f, grey8);
        addAndMakeVisible(button);

        auto& label = pageLabels[(size_t) i];
        label = std::make_unique<gui_modules::TextLabel>(app::pageLabelWidth, 40, 14.0f, grey6, row.label,
                                                         juce::Justification::centredLeft, juce::Font::bold);
        addAndMakeVisible(*label);
    }

    for (int i = 0; i < app::surfaceButtonCount; ++i)
    {
        auto& button = surfaceButtons[(size_t) i];
        button = std::make_unique<gui_modules::TxtButton>(surfaceButtonWidth, surfaceButtonHeight,
                                                          app::surfaceButtonRow(i).caption,
                                                          gui_modules::TxtButton::filledKey);
        button->onColour = juce::Colour(amber);
        button->offColour = juce::Colour(surfaceOffFill);
        button->setTextColours(juce::Colour(surfaceOffFill), juce::Colour(surfaceOffText));
        button->setClickingTogglesState(true);
        button->addListener(this);
        addChildComponent(*button);
    }

    // Added after all the pages and buttons, so that the alert, the busy screen and the chooser
    // cover them when shown.
    addChildComponent(*alert);
    addChildComponent(*busy);
    addChildComponent(*fxSlots);

    applyModel();
    applySurfaceMarks();
    // Read once, so paint() never asks for the date; the value stays as it is for the life of the
    // section.
    month = juce::Time::getCurrentTime().getMonth() + 1;
    // Must stay last: the change of size calls resized(), which reaches the views, buttons, labels
    // and overlays made above.
    setSize(width, height);
}

ChannelSection::~ChannelSection()
{
    // The overlays go with the section; nobody may reach them after that.
    libraryAlerts.reset();
    // Cleared only while it still names this section's own alert, so a pointer set meanwhile by
    // someone else survives. The same holds for the two below.
    if (alertWin == alert.get())
        alertWin = nullptr;
    if (busyScreen == busy.get())
        busyScreen = nullptr;
    if (fxSlotChooser == fxSlots.get())
        fxSlotChooser = nullptr;
}

int ChannelSection::currentPage() const
{
    return localEngine().pageIndex->getIndex();
}

// The highlighted row and the lit button are separate columns of the page table: this one drives
// the band in paint(), the other the toggle states in applyPageButtons(). A negative value means
// no band.
int ChannelSection::getHighlightedButton() const
{
    return app::pageRow(currentPage()).highlightedButton;
}

void ChannelSection::resized()
{
    topView->setBounds(topBarBounds);
    // Starts at 1 because slot 0 belongs to PageView::none and holds a null pointer.
    for (size_t v = 1; v < pageViews.size(); ++v)
        pageViews[v]->setBounds((PageView) v == PageView::faderAssign ? faderAssignArea : pageArea);
    alert->setBounds(pageArea);
    busy->setBounds(pageArea);
    fxSlots->setBounds(fxSlotArea);

    for (int i = 0; i < app::pageButtonCount; ++i)
    {
        const int top = app::pageRowTop(i);
        pageButtons[(size_t) i]->setBounds(app::pageButtonX, top, app::pageButtonSize, app::pageButtonSize);
        pageLabels[(size_t) i]->setBounds(app::pageLabelX, top, app::pageLabelWidth, app::pageButtonPitch);
    }
    // With a height of 488 the buttons start at y 440 and, being 26 high, end at 466, just above
    // the caption that paint() draws from 470.
    for (int i = 0; i < app::surfaceButtonCount; ++i)
        surfaceButtons[(size_t) i]->setTopLeftPosition(app::surfaceButtonRow(i).x, getHeight() - 48);
}

void ChannelSection::paint(juce::Graphics& g)
{
    const int h = getHeight();
    g.fillAll(paletteColour(gui_modules::grey1));
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(0, 1, app::columnWidth, h - 1);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle(4.0f, (float) h - 54, 88.0f, 54.0f, 3.0f);
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(0, 48, app::columnWidth, 2);

    // Children are painted after their parent, so the pale band and the solid 4 pixel bar at its
    // left edge lie behind the row's icon and label.
    const int highlighted = getHighlightedButton();
    if (highlighted >= 0)
    {
        const int top = app::pageRowTop(highlighted);
        g.setColour(juce::Colour(amber).withAlpha(0.25f));
        g.fillRect(0, top, app::columnWidth, app::pageButtonSize);
        g.setColour(juce::Colour(amber));
        g.fillRect(0, top, 4, app::pageButtonSize);
    }

    // The pages' meters repaint small parts of the section many times a second: the pictures and the text are
    // drawn only where a repaint reaches them, since finding and laying them out costs the same wherever it falls.
    const auto drawImageAt = [&g](const char* name, int x, int y)
    {
        const auto image = resources::getImage(name);
        if (g.clipRegionIntersects(image.getBounds() + juce::Point<int>(x, y)))
            g.drawImageAt(image, x, y);
    };
    drawImageAt(app::consoleLogoImage(model), 16, 6);

    const juce::Rectangle<int> surfaceText(0, h - 18, app::columnWidth, 16);
    if (g.clipRegionIntersects(surfaceText.expanded(2)))
    {
        g.setColour(paletteColour(gui_modules::grey6));
        g.setFont(gui_modules::arialFont(14.0f));
        g.drawText("SURFACE", surfaceText, juce::Justification::centred, false);
    }

    if (month == december)
        drawImageAt("xmashat_png", 63, model == app::fullModel ? 2 : -2);
}

// A press that reaches the section beside an icon counts as a click on that row's button.
// triggerClick() posts the click, so the toggling and buttonClicked() follow later, just as for a
// direct click.
void ChannelSection::mouseDown(const juce::MouseEvent& event)
{
    const int row = app::pageRowAt(event.x, event.y);
    if (row >= 0)
        pageButtons[(size_t) row]->triggerClick();
}

// The modal manager is not created just for this; without one there is no modal component to
// raise.
void ChannelSection::bringPopUpsToFront()
{
    if (auto* modal = juce::ModalComponentManager::getInstanceWithoutCreating())
        modal->bringModalComponentsToFront(true);
}

void ChannelSection::followPage()
{
    bringPopUpsToFront();
    applyPage(currentPage());
}

// Unlike the constructor, which only calls applyModel(), a change of model also selects the
// model's areas. The repaint comes after applyModel() because paint() picks the logo by the stored
// model.
void ChannelSection::followModel()
{
    bringPopUpsToFront();
    applyModel();
    localEngine().selectModelAreas();
    repaint();
}

void ChannelSection::applyPage(int page)
{
    // A question still open is answered as cancelled when the page changes.
    alert->cancelQuestion();

    const auto row = app::pageRow(page);
    // Sets every view, so exactly the row's view ends up visible; a row naming PageView::none
    // would hide them all.
    for (size_t v = 1; v < pageViews.size(); ++v)
        pageViews[v]->setVisible((PageView) v == row.view);
    if (row.view == PageView::faderAssign)
        refreshFaderAssignSlots(*pageViews[(size_t) PageView::faderAssign]);

    applyPageButtons(page);

    // The mixview page puts the whole section behind its siblings in the parent; any other page
    // brings it back in front and lets it take the keyboard focus.
    if (page == app::mixviewPage)
        toBack();
    else
        toFront(true);
    repaint();
}

void ChannelSection::applyPageButtons(int page)
{
    const int litButton = app::pageRow(page).litButton;
    for (int i = 0; i < app::pageButtonCount; ++i)
    {
        const bool lit = i == litButton;
        // Silent, because a notification would arrive in buttonClicked() as if the user had
        // clicked, and would write the page again.
        pageButtons[(size_t) i]->setToggleState(lit, juce::dontSendNotification);
        pageLabels[(size_t) i]->setColour(juce::Label::textColourId,
                                          paletteColour(lit ? gui_modules::grey8 : gui_modules::grey6));
    }
}

void ChannelSection::applyModel()
{
    model = localEngine().localPrefs->consoleModel->getIndex();
    for (int i = 0; i < app::surfaceButtonCount; ++i)
        surfaceButtons[(size_t) i]->setVisible(app::surfaceButtonShown(i, model));
}

void ChannelSection::applySurfaceMarks()
{
    auto& prefs = *localEngine().localPrefs;
    for (int i = 0; i < app::surfaceButtonCount; ++i)
        surfaceButtons[(size_t) i]->setToggleState(prefs.windows[1 + i]->activePage->isOn(),
                                                   juce::dontSendNotification);
}

void ChannelSection::buttonClicked(juce::Button* button)
{
    for (int i = 0; i < app::pageButtonCount; ++i)
        if (button == pageButtons[(size_t) i].get())
            return clickPageButton(i);

    for (int i = 0; i < app::surfaceButtonCount; ++i)
    {
        if (button == surfaceButtons[(size_t) i].get())
        {
            // The click has already flipped the state, so a dark button passes true and a lit one
            // false.
            toggleSurfaceWindow(i, button->getToggleState());
            // The window's open mark decides the button's state, also when nothing opened.
            applySurfaceMarks();
            return;
        }
    }
}

// The target can depend on the current view value, so it is worked out at each click. The page
// table then decides from the shown page, the remembered page and the button's new state which
// page to show and which to remember.
void ChannelSection::clickPageButton(int index)
{
    auto& local = localEngine();
    const int target = app::pageButtonTarget(index, local.viewValueE->getIndex());
    const auto click =
        app::pageButtonClick(currentPage(), rememberedPage, target, pageButtons[(size_t) index]->getToggleState());
    rememberedPage = click.remembered;
    local.pageIndex->setInt(click.page, ncl::noForce, ncl::editorSource);
    // A write that leaves the page as it was notifies nobody: the buttons must still show the page.
    applyPageButtons(currentPage());
}

void ChannelSection::stepHomePage(int step)
{
    // A negative result means there is no page to step to, and the current one stays. Otherwise
    // the write to the page node switches the view through followPage(), as a page button does.
    const int page = app::steppedHomePage(currentPage(), channelViewSlots(getPageView(PageView::home)), step);
    if (page >= 0)
        localEngine().pageIndex->setInt(page, ncl::noForce, ncl::editorSource);
}
