// The channel editor's pre and post insert pages.
#include "views/InsertView.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cautomix.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfxunit.h"
#include "popups/AlertWin.h"
#include "popups/MessageBoxes.h"
#include "resources/ImageCatalogue.h"
#include "shell/FxSlotRules.h"
#include "strips/StripNodes.h"
#include "views/CallbackEvent.h"
#include "views/EffectView.h"
#include "views/EqViewParts.h"
#include "views/FxSelect.h"
#include "views/FxSlotFrame.h"
#include "views/FxSlotSelect.h"

using eqviews::keepMode;
using gui_modules::paletteColour;
using gui_modules::Placement;
using L = InsertView::Layout;

// The table is read by resized() through childAt(), so each row must name a child that childAt()
// knows. Some rows overlap: secondEncoder spans x 400 to 520 and resetButton 408 to 528, fxType
// shares its place with xEnable and yEnable, and fxPage and automixColumns both start at 2, 54.
// Which of them is seen is settled by the flags from insertview::insertShows, not by the layout.
constexpr Placement L::placements[L::childCount] = {
    {insertSwitch, 16, 10, 44, 36},
    {fxProcessor, 82, 10, 180, 36},
    {fxMix, 274, 10, 120, 36},
    {secondEncoder, 400, 10, 120, 36},
    {resetButton, 408, 10, 120, 36},
    {modeSwitch, 536, 10, 240, 36},
    {fxType, 780, 10, 180, 36},
    {xEnable, 796, 10, 80, 36},
    {yEnable, 884, 10, 80, 36},
    {setCust, 968, 10, 120, 36},
    {smallReset, 1096, 10, 36, 36},
    // The model's page takes the view's width, less the 2 pixels it stands in from the left edge.
    {fxPage, 2, 54, -2, 380, 1, 0, 0, Placement::stretchWidth},
    {popOut, 180, 58, 120, 32},
    {automixColumns, 2, 54, AmixField::width, AmixField::height, insertview::maxAutomixColumns, 68, 0},
    {externalSource, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
// Each tag names one slot in the binding set. The handlers bind the same tag again whenever the
// selection, insert or unit changes, so a new kind of binding needs a number of its own.
enum Tag : int
{
    selectionTag = 0,
    insertTag = 1,
    modelTag = 2,
    popupTag = 3,
    recorderTag = 4,
    tapTempoTag = 8,
    customLinkTag = 9,
    windowMarkTag = 10,
    tickTag = 11
};

/** The in-window alert's code for the reset question. */
constexpr int resetQuestion = 1;
/** The model parameter the external model names "lat". */
constexpr int latencyParameter = 3;
// The result of insertedUnit() when the insert's index is 0; real units count from 0.
constexpr int noUnit = -1;
// The value of a slot click event that means "no processor"; handleMessage() then clears the
// insert instead of looking for a slot.
constexpr int chooserNone = 4;
// The position of "Confirm" in the button list that askToReassign() builds; the two must change
// together.
constexpr int confirmButton = 0;

constexpr uint32_t insertOnColour = 0xfff0cb5c;
constexpr uint32_t popOutOn = 0xfffac536;
constexpr uint32_t popOutOff = 0xff8e8e8e;
constexpr uint32_t keyCaption = 0xffcbcbcb;
constexpr uint32_t enableTextOff = 0xff8e8e8e;
// Colours and labels are in the order of the mode parameter's steps, where step 0 is FX, the value
// modelChanged() tests for.
constexpr uint32_t modeColours[] = {0xff4175c8, 0xff4a90e2, 0xff00bf3f};
constexpr const char* modeLabels[] = {"FX", "AUTO - X", "AUTO - Y"};

constexpr const char* rightArrow = "fxinsArrowRightX16Y16_png";
constexpr const char* downArrow = "fxinsArrowDownX12Y12_png";
constexpr const char* resetIcon = "fxinsResetX24Y24_png";
constexpr const char* popOutIcon = "fxinsPopoutX12Y12_png";
constexpr const char* customIcon = "fxinsCustomX16Y16_png";

// The caption may be null, as for the small reset key, which shows its icon alone. The caller owns
// the key; the listener is the view, which tells its keys apart by address in buttonClicked().
std::unique_ptr<gui_modules::IconButton> makeIconKey(int width, int height, const char* icon, const char* caption,
                                                     int style, bool outlined, juce::Button::Listener* listener)
{
    const auto caption8 = juce::Colour(keyCaption);
    auto key = std::make_unique<gui_modules::IconButton>(width, height, resources::getImage(icon), caption, style,
                                                         paletteColour(gui_modules::grey8),
                                                         juce::Colour(gui_modules::IconButton::noBackground), caption8);
    key->boxed = outlined;
    key->addListener(listener);
    return key;
}

// The key is made without a parameter. rebind() and insertChanged() give it one later, and the key
// then shows that value under its title.
std::unique_ptr<gui_modules::MultiButton> makeChooserKey(const char* icon, const char* title,
                                                         juce::Button::Listener* listener)
{
    auto key = std::make_unique<gui_modules::MultiButton>(180, 36, resources::getImage(icon), title,
                                                          gui_modules::MultiButton::iconRight,
                                                          gui_modules::MultiButton::titleAndValue);
    key->background = paletteColour(gui_modules::grey1);
    key->addListener(listener);
    return key;
}

// A null parameter is accepted and gives an empty caption. The keys get their parameter only here,
// at construction, because the automix enables belong to the console and not to the selected
// strip.
std::unique_ptr<gui_modules::TxtButton> makeEnableKey(ncl::Cpar* par, uint32_t onColour)
{
    // The caption is the parameter's own label ("X ENABLE", "Y ENABLE").
    auto key = std::make_unique<gui_modules::TxtButton>(80, 36, par, par != nullptr ? par->getLabel() : "", "",
                                                        gui_modules::TxtButton::outlinedKey);
    key->onColour = juce::Colour(onColour);
    key->offColour = paletteColour(gui_modules::grey5);
    key->setTextColours(paletteColour(gui_modules::grey0), juce::Colour(enableTextOff));
    return key;
}

// Gives null while the engine, its configuration or its automix block is absent, so the callers
// can build their controls without a console.
ncl::Cpar* automixEnable(bool y)
{
    auto* engine = strips::engine();
    if (engine == nullptr || engine->config == nullptr || engine->config->automix == nullptr)
        return nullptr;
    return y ? engine->config->automix->y : engine->config->automix->x;
}

// Gives null without a strip, and also for a strip that lacks the block asked for; rebind() hides
// the view in that case.
ae::Cinsert* insertOf(ae::Cchannel* strip, bool pre)
{
    if (strip == nullptr)
        return nullptr;
    return pre ? strip->preInsert : strip->postInsert;
}

// Writes with the editor as the source and without forcing. A null parameter is skipped, which
// lets callers pass a strip's optional parameters unchecked.
void writeIndex(ncl::Cpar* par, int index)
{
    if (par != nullptr)
        par->setIndex(index, ncl::noForce, ncl::editorSource);
}
} // namespace

// The controls come first, then the bindings, then the size and the first rebind(). That order
// matters because resized() and rebind() reach the controls through their pointers. The services
// were moved into the member, so the body must use "services" and not "servicesIn".
InsertView::InsertView(int width, int height, bool preIn, Services servicesIn)
    : pre(preIn), services(std::move(servicesIn))
{
    auto& local = eqviews::localEngine();
    insertSwitch = std::make_unique<gui_modules::OnOffSwitch>(44, 36, nullptr, 0, juce::Colour(insertOnColour));
    fxProcessor = makeChooserKey(rightArrow, "FX PROCESSOR", this);
    fxMix = std::make_unique<gui_modules::Encoder>(120, 36, gui_modules::Encoder::fromLeft, nullptr);
    secondEncoder = std::make_unique<gui_modules::Encoder>(120, 36, gui_modules::Encoder::fromLeft, nullptr);
    resetButton = makeIconKey(120, 36, resetIcon, "RESET", gui_modules::IconButton::plainCaptionBeside, true, this);
    modeSwitch = std::make_unique<gui_modules::MultiSwitch>(240, 36, gui_modules::MultiSwitch::rowOf3, nullptr,
                                                            modeLabels, false);
    modeSwitch->setSegmentColours(modeColours[0], modeColours[1], modeColours[2]);
    fxType = makeChooserKey(downArrow, "FX TYPE", this);
    xEnable = makeEnableKey(automixEnable(false), AmixField::xColour);
    yEnable = makeEnableKey(automixEnable(true), AmixField::yColour);
    setCust = makeIconKey(120, 36, customIcon, "SET CUST", gui_modules::IconButton::plainCaptionBeside, true, this);
    smallReset = makeIconKey(36, 36, resetIcon, nullptr, gui_modules::IconButton::plainCaptionCentred, true, this);
    popOut = makeIconKey(120, 32, popOutIcon, "POP OUT", gui_modules::IconButton::captionBesideSquare, false, this);
    popOut->onColour = juce::Colour(popOutOn);
    popOut->offColour = juce::Colour(popOutOff);
    popOut->caption.setColour(juce::Label::textColourId, juce::Colour(popOutOff));
    // The click itself flips the key, so in buttonClicked() its toggle state is already the state
    // the user wants for the window.
    popOut->setClickingTogglesState(true);

    for (juce::Component* c : std::initializer_list<juce::Component*>{
             insertSwitch.get(), fxProcessor.get(), fxType.get(), xEnable.get(), yEnable.get(), setCust.get()})
        addAndMakeVisible(*c);
    // These start hidden, and so do the page, "POP OUT" and the columns below; insertChanged() and
    // modelChanged() show the ones that the insert's state calls for.
    for (juce::Component* c : std::initializer_list<juce::Component*>{
             fxMix.get(), secondEncoder.get(), resetButton.get(), modeSwitch.get(), smallReset.get()})
        addChildComponent(*c);

    // The page is optional: without the service, or when it returns null, the view works on
    // without a model page, so later uses of the page test for null.
    if (services.makePage)
        page = services.makePage();
    if (page != nullptr)
        addChildComponent(*page);
    addChildComponent(*popOut);
    // Only the post insert view has automix columns. In the pre insert view the pointers stay
    // null, which is why showAutomixColumns() returns early there.
    if (!pre)
    {
        const AmixField::Nodes nodes{local.selectedStrip, automixEnable(false), automixEnable(true),
                                     ae::MeterReadings(strips::engine())};
        auto* first = strips::stripAt(console::strips::channels.first);
        for (int k = 0; k < (int) columns.size(); ++k)
        {
            // Every column starts on the first channel; showAutomixColumns() gives it its real
            // channel before it is shown.
            columns[(size_t) k] = std::make_unique<AmixField>(AmixField::width, AmixField::height, k, first, nodes);
            addChildComponent(*columns[(size_t) k]);
        }
    }
    // Added last, so that it lies above the page and the columns, whose area it covers when it
    // opens. The page gets only a plain pointer to it; the view stays the owner.
    externalSource = std::make_unique<ExtFxSourceSelect>(width, height);
    addChildComponent(*externalSource);
    if (page != nullptr)
        page->setExternalSourcePicker(externalSource.get());

    bindings.bindQuietly(selectionTag, local.selectedStrip, [this] { rebind(); });
    bindings.bindQuietly(popupTag, local.popupIndex, [this] { popupChanged(); });
    bindings.bindQuietly(recorderTag, local.recorderMessageIndex, [this] { showPopOut(); });
    setSize(width, height);
    rebind();
}

// The alert window may still hold this view as the asker of the reset question, so the question is
// withdrawn before the view goes.
InsertView::~InsertView()
{
    if (alertWin != nullptr)
        alertWin->withdrawQuestion(this);
}

// Looks at the current selection rather than the stored insert, so the answer holds even before
// rebind() has run for a new strip.
bool InsertView::hasBlock() const
{
    return insertOf(eqviews::selectedStrip(), pre) != nullptr;
}

AmixField* InsertView::getColumn(int k) const
{
    return k >= 0 && k < (int) columns.size() ? columns[(size_t) k].get() : nullptr;
}

// The insert's parameter counts from 1, with 0 for an empty insert: step 5 gives unit 4, and step
// 0 gives noUnit.
int InsertView::insertedUnit() const
{
    const int step = ncl::indexOf(insert != nullptr ? insert->ins : nullptr);
    return step > 0 ? step - 1 : noUnit;
}

ae::Cfxunit* InsertView::unitShown() const
{
    return strips::fxUnitAt(insertedUnit());
}

// Gathers the plain values from which insertShows() decides what is visible. The insert must not
// be null; both callers check that first. Here the unit counts from 1 again, with 0 for none: a
// parameter step of 3 becomes insertedUnit() 2 and in.unit 3. A step whose unit does not exist
// also gives 0.
insertview::InsertInputs InsertView::readInputs() const
{
    insertview::InsertInputs in;
    auto* unit = unitShown();
    in.unit = unit != nullptr ? insertedUnit() + 1 : 0;
    in.hasMode = insert->mode != nullptr;
    in.mode = ncl::indexOf(insert->mode);
    in.ok = ncl::indexOf(insert->state) == ae::Cinsert::stateOk;
    in.mixType = unit != nullptr ? unit->mixType() : insertview::noMix;
    in.modelStep = unit != nullptr ? unit->model().getIndex() : 0;
    return in;
}

// Moves the whole view to the selected strip. The bindings are made quietly, so it calls
// insertChanged() and showSetCustColour() itself at the end to bring the controls up to date.
void InsertView::rebind()
{
    strip = eqviews::selectedStrip();
    insert = insertOf(strip, pre);
    hasInsert = insert != nullptr;
    // With the insert null the other handlers return early, so a late announcement from the strip
    // shown before changes nothing.
    if (!hasInsert)
    {
        setVisible(false);
        return;
    }
    insertSwitch->setParameter(insert->on);
    fxProcessor->setParameter(insert->ins, nullptr, 0);
    std::vector<ncl::Cnode*> insertNodes{insert->ins, insert->state};
    // Not every insert has a mode parameter; without one the mode switch is not rebound, and
    // readInputs() reports hasMode as false.
    if (insert->mode != nullptr)
    {
        insertNodes.push_back(insert->mode);
        modeSwitch->setParameter(insert->mode);
    }
    bindings.bindQuietly(insertTag, insertNodes, [this] { insertChanged(); });

    // A new selection closes the slot chooser. If the chooser is still visible at this point it is
    // moved to the new insert, so that it no longer shows the choice of the strip left behind.
    writeIndex(eqviews::localEngine().popupIndex, 0);
    if (auto* chooser = services.slotChooser ? services.slotChooser() : nullptr)
        if (chooser->isVisible())
            chooser->setParameter(insert->ins);

    bindings.bindQuietly(customLinkTag, strip->clink, [this] { showSetCustColour(); });
    insertChanged();
    showSetCustColour();
}

// Runs when the insert's unit, state or mode changes. It settles the header controls and the model
// binding, then hands over to modelChanged() for whatever depends on the unit's model.
void InsertView::insertChanged()
{
    if (insert == nullptr)
        return;
    shows = insertview::insertShows(readInputs());
    if (shows.fxType)
    {
        // The unit is used without a null check, so insertShows() may set fxType only when in.unit
        // is above 0.
        auto* unit = unitShown();
        fxType->setParameter(&unit->model(), nullptr, 0);
        // The pre and post views both follow the same selection, so only the visible one may move
        // the shared selected unit; otherwise the hidden one would overwrite it.
        if (isVisible())
            writeIndex(eqviews::localEngine().selectedFxUnit, insertedUnit());
        bindings.bindQuietly(modelTag, &unit->model(), [this] { modelChanged(); });
    }
    else
    {
        bindings.unbind(modelTag);
    }
    fxType->setVisible(shows.fxType);
    modeSwitch->setVisible(shows.modeSwitch);
    fxProcessor->setVisible(shows.fxProcessor);
    xEnable->setVisible(shows.groupEnables);
    yEnable->setVisible(shows.groupEnables);
    setCust->setVisible(shows.setCust);
    modelChanged();
}

// Reads the inputs afresh, because it is also called straight from the model's binding, when the
// flags stored by insertChanged() may be out of date.
void InsertView::modelChanged()
{
    if (insert == nullptr)
        return;
    const auto in = readInputs();
    shows = insertview::insertShows(in);
    auto* unit = unitShown();
    // The mix belongs to a unit and is used in FX mode only. In the automix modes the encoders
    // keep their last parameters.
    if (unit != nullptr && in.mode == 0)
    {
        fxMix->setParameter(&unit->fxMix(), keepMode, false, nullptr);
        eqviews::setReturnFraction(*fxMix, 1, 1);
        if (shows.externalControls)
            secondEncoder->setParameter(unit->param(latencyParameter), keepMode, false, nullptr);
    }
    fxMix->setVisible(shows.fxMix);
    secondEncoder->setVisible(shows.externalControls);
    smallReset->setVisible(shows.externalControls);
    resetButton->setVisible(shows.reset);
    showAutomixColumns(shows.automix);
    showPage(shows.fxPage, insertedUnit());
    // Comes after showPage(), which has just chosen the window mark and tap tempo to follow, so
    // the key starts out with the right state.
    showPopOut();
    repaint();
}

void InsertView::showAutomixColumns(bool shown)
{
    columnsInUse = 0;
    if (pre)
        return;
    std::vector<int> channels;
    if (shown)
    {
        std::vector<int> modes;
        // Entry i stands for strip first + i. A channel without a post insert must therefore still
        // add an entry, and its 0 counts as FX mode, which is not an automix mode.
        for (int ch = console::strips::channels.first; ch < console::strips::channels.end(); ++ch)
        {
            auto* channel = strips::stripAt(ch);
            modes.push_back(
                channel != nullptr && channel->postInsert != nullptr ? ncl::indexOf(channel->postInsert->mode) : 0);
        }
        channels = insertview::automixColumns(modes);
    }
    // Columns fill from the left and the rest are hidden: with three automix channels, columns 0
    // to 2 get a channel and show, and columnsInUse becomes 3.
    for (int k = 0; k < (int) columns.size(); ++k)
    {
        auto& column = *columns[(size_t) k];
        const bool used = k < (int) channels.size();
        if (used)
            column.setChannel(channels[(size_t) k]);
        // The channel is set before the column becomes visible, so it does not appear with the
        // channel it had before.
        column.setVisible(used);
    }
    columnsInUse = (int) channels.size();
}

// The unit counts from 0 and may be noUnit when the page is hidden. The bindings made here belong
// to the shown unit, so they are renewed on each call and dropped when the page goes.
void InsertView::showPage(bool shown, int unit)
{
    if (shown && page != nullptr)
    {
        page->showSlot(insert->on, unit);
        // Read after showSlot(), so that the tap tempo is that of the slot now on the page.
        bindings.bindQuietly(tapTempoTag, page->getTapTempo(), [this] { showPopOut(); });
    }
    else
    {
        bindings.unbind(tapTempoTag);
    }
    if (page != nullptr)
        page->setVisible(shown);
    popOut->setVisible(shown);
    // The window mark and the tick keep "POP OUT" in step only while it shows; the tick only while the view shows
    // too, and the button is set afresh the moment the view is shown.
    if (shown)
    {
        bindings.bindQuietly(windowMarkTag, EffectView::windowMarkOf(unit), [this] { showPopOut(); });
        bindings.bindWhileShowing(tickTag, *this, eqviews::localEngine().tickTrigger, [this] { showPopOut(); });
    }
    else
    {
        bindings.unbind(windowMarkTag);
        bindings.unbind(tickTag);
    }
}

// Sets the key from the unit's window mark, which is the true state of the window. It sends no
// notification, since that would reach buttonClicked() and toggle the window again.
void InsertView::showPopOut()
{
    if (insert == nullptr)
        return;
    const bool open = ncl::isOn(EffectView::windowMarkOf(insertedUnit()));
    if (popOut->getToggleState() != open)
        popOut->setToggleState(open, juce::dontSendNotification);
}

void InsertView::showSetCustColour()
{
    setCust->onColour = juce::Colour(insertview::setCustColour(ncl::isOn(strip != nullptr ? strip->clink : nullptr)));
    setCust->repaint();
}

// The pre and post views both listen to the same pop-up index and share one chooser, so only the
// view on the screen may act on it; the hidden one would close what the other has just opened.
void InsertView::popupChanged()
{
    if (!isShowing())
        return;
    auto* chooser = services.slotChooser ? services.slotChooser() : nullptr;
    if (chooser == nullptr)
        return;
    if (ncl::indexOf(eqviews::localEngine().popupIndex) == chooserPopup && insert != nullptr)
    {
        // Passes this view as the receiver: the click on a slot comes back through
        // handleMessage().
        chooser->setup(ncl::indexOf(insert->ins), FxSlotSelect::insertView, this, false);
        chooser->setParameter(insert->ins);
        chooser->setVisible(true);
        chooser->toFront(false);
    }
    else
    {
        chooser->setVisible(false);
    }
}

void InsertView::buttonClicked(juce::Button* button)
{
    // The alert's keys are handled before the check for an insert, so the alert can be closed even
    // if the selection has moved to a strip without one. Only the first key resets, and it acts on
    // the unit shown at that moment.
    if (alertWin != nullptr && (button == alertWin->button1.get() || button == alertWin->button2.get()))
    {
        alertWin->setVisible(false);
        if (button == alertWin->button1.get())
            if (auto* unit = unitShown())
                unit->applyDefaultPreset();
        return;
    }
    if (insert == nullptr)
        return;
    if (button == fxProcessor.get())
    {
        // Only the index is written here. The change comes back through popupChanged(), which
        // opens the chooser, so opening it from elsewhere by the same index takes the same path.
        writeIndex(eqviews::localEngine().popupIndex, chooserPopup);
    }
    else if (button == fxType.get())
    {
        gui_modules::launchCallOut(std::make_unique<FxSelect>(&fxChooserTab(), -1), *fxType);
    }
    else if (button == popOut.get())
    {
        const int unit = insertedUnit();
        if (services.toggleWindow && unit != noUnit)
            services.toggleWindow(unit, popOut->getToggleState());
        // A window that did not open or close leaves its mark as it was; the key shows the mark again.
        showPopOut();
    }
    else if (button == setCust.get())
    {
        setCustomLook();
    }
    else if (button == resetButton.get() || button == smallReset.get())
    {
        askForReset();
    }
}

// Gives the strip the effects icon and the name of the unit's model. With no unit inserted it
// takes the icon away and empties the name. It does nothing in the automix modes, and a strip
// without a name parameter gets the icon only.
void InsertView::setCustomLook()
{
    if (ncl::indexOf(insert->mode) != ae::Cinsert::modeFx || strip == nullptr)
        return;
    if (auto* unit = unitShown())
    {
        writeIndex(strip->icon, insertview::effectsIcon);
        if (strip->name != nullptr)
            strip->name->setFromText(ncl::textOf(&unit->model()));
    }
    else
    {
        writeIndex(strip->icon, insertview::noIcon);
        if (strip->name != nullptr)
            strip->name->setFromText("");
    }
}

// Only puts the question; the answer arrives as a click on one of the alert's keys in
// buttonClicked(). Without an alert window nothing is asked and nothing is reset.
void InsertView::askForReset()
{
    if (alertWin == nullptr)
        return;
    alertWin->setKind(AlertWin::confirm, true);
    alertWin->setMessage("RESET FX PROCESSOR", "ARE YOU SURE?");
    alertWin->setQuestion(this, resetQuestion);
    alertWin->setVisible(true);
    alertWin->toFront(false);
}

// Receives the chooser's slot clicks as messages, so the selection may have changed in between and
// the insert may be null. The pop-up index returns to 0 whatever was chosen, which closes the
// chooser.
void InsertView::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event == nullptr || event->code != CallbackEvent::fxSlotClicked)
        return;
    if (insert != nullptr)
    {
        if (event->value == chooserNone)
            writeIndex(insert->ins, 0);
        else if (auto* frame = dynamic_cast<FxSlotFrame*>(event->sender.getComponent()))
            chooseUnit(frame->getSlot());
    }
    writeIndex(eqviews::localEngine().popupIndex, 0);
}

// Decides by the unit's present owner and the insert's own step. The selected unit moves at once,
// before any question is answered, so answerReassignment() has to move it back on a refusal. For
// unit 4, insertNow writes step 5 to the insert.
void InsertView::chooseUnit(int unit)
{
    auto* fx = strips::fxUnitAt(unit);
    if (fx == nullptr)
        return;
    writeIndex(eqviews::localEngine().selectedFxUnit, unit);
    const int assigned = fx->assignedChannel().getIndex();
    switch (insertview::slotChoice(unit, assigned, insert->ins->getIndex()))
    {
        case insertview::SlotChoice::insertNow:
            writeIndex(insert->ins, unit + 1);
            break;
        case insertview::SlotChoice::askToReassign:
            askToReassign(unit, fxslots::insertedStrip(assigned), fx->assignedPosition().isOn());
            break;
        case insertview::SlotChoice::keep:
            break;
    }
}

// The owner is the strip that holds the unit now, and ownerPost tells which of its two inserts; a
// negative owner means there is nobody to ask about.
void InsertView::askToReassign(int unit, int owner, bool ownerPost)
{
    if (owner < 0 || strip == nullptr)
        return;
    popups::MessageBox box;
    box.icon = popups::MessageBoxIcon::question;
    box.title = insertview::reassignTitle;
    box.message = insertview::reassignMessage(owner, ownerPost);
    box.buttons = {"Confirm", "Cancel"};
    // The answer comes later, while the console and the selection may change: it acts on the insert asked for.
    const int askedStrip = strip->stripNumber;
    const bool askedPre = pre;
    // The callback takes copies and not the view, so it does not depend on the view still
    // existing. Any button other than "Confirm" counts as a refusal.
    popups::showMessageBox(box, [unit, askedStrip, askedPre](int button)
                           { answerReassignment(unit, askedStrip, askedPre, button == confirmButton); });
}

// Looks up the strip, unit and owner again by number, because the console may have changed while
// the question was open. If one of the inserts or the unit is no longer found, a confirmed answer
// changes nothing.
void InsertView::answerReassignment(int unit, int stripIndex, bool preInsert, bool confirmed)
{
    auto* target = insertOf(strips::stripAt(stripIndex), preInsert);
    auto* fx = strips::fxUnitAt(unit);
    if (target == nullptr || fx == nullptr)
        return;
    if (!confirmed)
    {
        // Takes back the selection made in chooseUnit(): a target at step 3 selects unit 2 again,
        // and an empty one at step 0 gives -1.
        if (auto* local = strips::localEngine())
            writeIndex(local->selectedFxUnit, target->ins->getIndex() - 1);
        return;
    }
    // The assigned position is on for a post insert while insertOf() asks for pre, hence the
    // negation.
    auto* owner = insertOf(strips::stripAt(fxslots::insertedStrip(fx->assignedChannel().getIndex())),
                           !fx->assignedPosition().isOn());
    if (owner == nullptr)
        return;
    // The old owner lets go first, so the unit is never in two inserts at once. For unit 4 the
    // owner goes to step 0 and then the target to step 5.
    writeIndex(owner->ins, 0);
    writeIndex(target->ins, unit + 1);
}

// The number n matters only for the automix columns. The result is null for an unknown child, a
// page that was not made, or a column of the pre insert view.
juce::Component* InsertView::childAt(int child, int n) const
{
    switch (child)
    {
        case L::insertSwitch:
            return insertSwitch.get();
        case L::fxProcessor:
            return fxProcessor.get();
        case L::fxMix:
            return fxMix.get();
        case L::secondEncoder:
            return secondEncoder.get();
        case L::resetButton:
            return resetButton.get();
        case L::modeSwitch:
            return modeSwitch.get();
        case L::fxType:
            return fxType.get();
        case L::xEnable:
            return xEnable.get();
        case L::yEnable:
            return yEnable.get();
        case L::setCust:
            return setCust.get();
        case L::smallReset:
            return smallReset.get();
        case L::fxPage:
            return page.get();
        case L::popOut:
            return popOut.get();
        case L::automixColumns:
            return getColumn(n);
        case L::externalSource:
            return externalSource.get();
        default:
            return nullptr;
    }
}

void InsertView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

// The grey bar runs from y 6 to 50, leaving 4 pixels above and below the 36 pixel controls at y
// 10, and ends just over the page at y 54. Its 2 pixel inset matches the page's left edge.
void InsertView::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(2, 6, getWidth() - 2, 44);
}
