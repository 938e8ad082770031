// The GENERAL tab: operation and display preferences, meter settings, USB host speed and the on-top opener.
#include "setup/SetupGeneral.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cmetercfg.h"
#include "ae/Csysconfig.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/GesturePreferences.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/TextLabel.h"
#include "resources/ImageCatalogue.h"
#include "setup/SetupOnTop.h"

using gui_modules::Placement;
using Layout = SetupGeneral::Layout;

// Builds a fixed page of three columns from one placement table. The constructor runs one build
// method per column, and each adds its labels and controls to rows of the table and hands the
// controls their parameters. Only then are the two bindings made, whose callbacks show the notes
// and enable the dependent row. resized positions the children from the same table, and paint
// draws the panels and the connector behind them. Where there is no audio engine, its controls get
// null parameters and the page is still built.
constexpr Placement Layout::placements[Layout::childCount] = {
    {operationTitle, 0, 6, 320, 36},
    {setupButton, 300, 8, 100, 32},
    {operationLabelsTop, 8, 56, 312, 32, 2, 0, 40},
    {operationSwitchesTop, 340, 56, 44, 36, 2, 0, 40},
    {operationLabelsLower, 8, 152, 312, 32, 6, 0, 40},
    {tapFlashSwitch, 215, 152, 168, 32},
    {operationSwitchesLower, 340, 192, 44, 36, 5, 0, 40},
    {meterTitle, 406, 6, 400, 36},
    {meterSourceLabel, 414, 56, 192, 36},
    {sourceButton, 678, 52, 112, 40},
    {meterTapLabel, 414, 96, 220, 36},
    {meterTapSwitch, 624, 98, 168, 32},
    {faderMeterLabels, 414, 152, 192, 36, 5, 0, 40},
    {faderMeterSwitches, 678, 154, 112, 32, 5, 0, 40},
    {reducedRateLabel, 414, 352, 300, 36},
    {reducedRateSwitch, 747, 352, 44, 36},
    {preferencesTitle, 812, 6, 288, 36},
    {usbSpeedLabel, 818, 56, 200, 36},
    {usbSpeedSwitch, 992, 58, 96, 32},
    {noteLines, 814, 96, 284, 16, 2, 0, 20},
    {linkLabel, 818, 152, 200, 36},
    {onlyStripLabel, 830, 192, 200, 36},
    {preferenceLabels, 818, 232, 200, 36, 2, 0, 40},
    {preferenceSwitches, 1044, 152, 44, 36, 4, 0, 40},
    {greyLabel, 818, 352, 200, 36},
    {gammaEncoder, 972, 350, 120, 36},
};

namespace
{
using gui_modules::paletteColour;
using setup::PaintedArea;

// placed() uses the enum value as an index and doesn't search, so a table row moved without its
// enumerator would give a control the bounds of another.
static_assert(setup::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

constexpr const Placement& placed(Layout::Child child)
{
    return Layout::placements[child];
}

/** A fixed row label; null: the bound parameter's label (the row-label rule). */
using RowText = const char*;
constexpr RowText fromParameter = nullptr;

/** The eight operation rows, in order: the first two, then the six lower ones (tap flash, then five switches). */
constexpr RowText operationRows[] = {
    fromParameter, fromParameter,        "CC TAP TEMPO FLASH",  fromParameter,
    fromParameter, "ENABLE MOUSE WHEEL", "TOUCH AND HOLD EDIT", "RESTORE WINDOWS AT STARTUP"};
// Rows 0 and 1 go to the upper panel at y 56 and 96. Rows 2 to 7 go to the lower one, from y 152
// to 352 in steps of 40.
constexpr int upperOperationRows = 2;
constexpr const char* faderMeterRows[] = {"CHANNEL FADER-METERS", "BUS FADER-METERS", "MAIN FADER-METERS",
                                          "MATRIX FADER-METERS", "DCA FADER-METERS"};
// Each text adds one label, so 2 + 6 placed labels must match the eight texts.
static_assert(std::size(operationRows) ==
              (size_t) placed(Layout::operationLabelsTop).count + (size_t) placed(Layout::operationLabelsLower).count);
static_assert(std::size(faderMeterRows) == (size_t) placed(Layout::faderMeterLabels).count);
// The index of a text is also the index into the taps array in buildMeterSettings. This checks the
// number alone; the order has to be kept by hand.
static_assert(std::size(faderMeterRows) == (size_t) ae::Cmetercfg::Cmetering::tapCount);
constexpr const char* noteTexts[] = {"* IN USB FS MODE, REC. IS RESTRICTED TO 2 CH/16 BIT,",
                                     "PLAYBACK IS RESTRICTED TO 2 CH WHEN REC. IS ACTIVE"};

using setup::SegmentColours;
// Entries left out are zero, and SegmentColours::applyTo replaces them with sameAsPrevious. The
// tap flash switch has three segments but only two colours here, so its third takes that path.
constexpr SegmentColours tapFlashColours{{0xff5f5f5f, 0xff4175c8}};
constexpr SegmentColours meterTapColours{{0xff4175c8, 0xffff4343, 0xff00bf3f}};
constexpr SegmentColours faderMeterColours{{0xffe50041, 0xff00bf3f}};
constexpr SegmentColours usbSpeedColours{{0xffc06a1f, 0xff01b23e}};

constexpr juce::uint32 captionOn = 0xffcbcbcb;
constexpr juce::uint32 captionOff = 0xff8e8e8e;
constexpr juce::uint32 keyBackground = 0xff373737;
constexpr juce::uint32 noteColour = 0xff8e8e8e;
constexpr float notePoints = 14.0f;
constexpr float preferencesTitlePoints = 18.0f;
constexpr int sourceListWidth = 196;
/** "usbh_spd" at its first item, FS, restricts the recorder: the notes say how. */
constexpr int fullSpeedUsb = 0;
/** GREY COLORS returns to 1.00 on a double-click: step 50 of 0.50 to 1.50. */
constexpr double neutralGammaStep = 50.0;

/** The three columns: title bar, upper panel, lower panel. */
constexpr PaintedArea columnAreas[] = {
    {0, 6, 400, 36, gui_modules::grey1},      {0, 48, 400, 90, gui_modules::grey2},
    {0, 144, 400, 248, gui_modules::grey2},   {406, 6, 400, 36, gui_modules::grey1},
    {406, 48, 400, 90, gui_modules::grey2},   {406, 144, 400, 248, gui_modules::grey2},
    {812, 6, 288, 36, gui_modules::grey1},    {812, 48, 288, 90, gui_modules::grey2},
    {812, 144, 288, 248, gui_modules::grey2},
};
/** The connector from LINK MIXER CH + SCREEN down to ONLY CHANNEL STRIP. */
const juce::Rectangle<int> connector[] = {{832, 194, 2, 16}, {832, 210, 16, 2}};

// usbSpeedTag is also the key by which showUsbSpeed gets its parameter back from the bindings; the
// page sync parameter is kept in a member instead.
enum Tag : int
{
    usbSpeedTag = 1,
    pageSyncTag = 2
};

// May be null. Each caller tests it before reading the meter or system settings and passes null on
// to the controls otherwise.
CaudioEngine* engine()
{
    return audioEngine;
}

// A fixed text wins even where the row has a parameter: row 2 reads "CC TAP TEMPO FLASH" whatever
// label its node carries.
juce::String rowCaption(RowText fixed, const ncl::Cnode* node)
{
    return fixed != fromParameter ? juce::String(fixed) : setup::rowLabelOf(node);
}
} // namespace

SetupGeneral::SetupGeneral()
{
    setOpaque(true);
    auto& local = *CcontrolEngine::getLocal();
    buildOperation(local);
    buildMeterSettings();
    buildPreferences(local);
    auto* sysconfig = engine() != nullptr ? engine()->sysconfig : nullptr;
    // The callbacks use the note lines, the strip label and the strip switch without testing them,
    // so the bindings must follow the build methods. pageSync too is set only in buildPreferences.
    bindings.bind(usbSpeedTag, sysconfig != nullptr ? &sysconfig->usbhSpd : nullptr, [this] { showUsbSpeed(); });
    bindings.bind(pageSyncTag, pageSync, [this] { showPageSync(); });
}

SetupGeneral::~SetupGeneral()
{
    // The callbacks capture this, so they are detached while all members are still whole.
    bindings.unbindAll();
}

void SetupGeneral::buildOperation(CcontrolEngine& local)
{
    children.add(Layout::operationTitle, setup::title(placed(Layout::operationTitle), "OPERATION (ZARN Edit)"));
    const auto& at = placed(Layout::setupButton);
    auto key = std::make_unique<gui_modules::IconButton>(
        at.w, at.h, resources::getImage("pin32_32_png"), "SETUP", gui_modules::IconButton::plainCaptionBeside,
        juce::Colour(captionOn), juce::Colour(keyBackground), juce::Colour(captionOff));
    key->captionOnColour = juce::Colour(captionOn);
    key->boxed = true;
    key->addListener(this);
    // The page's child store owns the button. The plain pointer kept here lets buttonClicked
    // recognise the sender.
    setupButton = &children.add(Layout::setupButton, std::move(key));

    auto& prefs = *local.localPrefs;
    // Runs parallel to operationRows: entry i here is the control for text i there. The assertion
    // below compares only the lengths, so a new row must go into both lists at the same place.
    ncl::Cpar* const rows[] = {local.globals->confirmLoad, local.globals->showScene, local.globals->tapFlash,
                               local.config->sofFrame,     prefs.busButtonNames,     prefs.mouseWheelOn,
                               prefs.touchHoldOn,          prefs.windowRestore};
    static_assert(std::size(rows) == std::size(operationRows));
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        // Chooses the panel. Each add appends to its row, so the loop order gives the order from
        // top to bottom.
        const bool upper = i < (size_t) upperOperationRows;
        const auto labels = upper ? Layout::operationLabelsTop : Layout::operationLabelsLower;
        children.add(labels, setup::rowLabel(placed(labels), rowCaption(operationRows[i], rows[i])));
        // This row gets a three-part switch from a placement row of its own. The continue keeps it
        // out of operationSwitchesLower, which therefore holds five switches and starts one step
        // lower, at y 192 beside the label of row 3.
        if (rows[i] == local.globals->tapFlash)
        {
            auto& segments =
                children.add(Layout::tapFlashSwitch, setup::segmentSwitch(placed(Layout::tapFlashSwitch),
                                                                          gui_modules::MultiSwitch::rowOf3, rows[i]));
            tapFlashColours.applyTo(segments);
            continue;
        }
        const auto switches = upper ? Layout::operationSwitchesTop : Layout::operationSwitchesLower;
        children.add(switches, setup::onOffSwitch(placed(switches), rows[i]));
    }
}

void SetupGeneral::buildMeterSettings()
{
    // Null without an audio engine. The source button, the tap switch and the five fader meter
    // switches below then get no parameter, but are still made so that the page keeps its layout.
    auto* meter = engine() != nullptr ? engine()->config->meter : nullptr;
    children.add(Layout::meterTitle, setup::title(placed(Layout::meterTitle), "METER SETTINGS"));
    children.add(Layout::meterSourceLabel, setup::rowLabel(placed(Layout::meterSourceLabel), "MONITOR/LR METER"));
    sourceButton =
        &children.add(Layout::sourceButton, setup::listButton(placed(Layout::sourceButton), "SOURCE",
                                                              meter != nullptr ? meter->mainMeter : nullptr));
    sourceButton->addListener(this);
    children.add(Layout::meterTapLabel, setup::rowLabel(placed(Layout::meterTapLabel), "MONITOR/LR METER TAP"));
    meterTapColours.applyTo(children.add(
        Layout::meterTapSwitch, setup::segmentSwitch(placed(Layout::meterTapSwitch), gui_modules::MultiSwitch::rowOf3,
                                                     meter != nullptr ? meter->mainPosition : nullptr)));
    for (int i = 0; i < (int) std::size(faderMeterRows); ++i)
    {
        children.add(Layout::faderMeterLabels, setup::rowLabel(placed(Layout::faderMeterLabels), faderMeterRows[i]));
        auto* tap = meter != nullptr ? meter->surfaceMetering->taps[i] : nullptr;
        faderMeterColours.applyTo(
            children.add(Layout::faderMeterSwitches, setup::segmentSwitch(placed(Layout::faderMeterSwitches),
                                                                          gui_modules::MultiSwitch::rowOf2, tap)));
    }
    children.add(Layout::reducedRateLabel,
                 setup::rowLabel(placed(Layout::reducedRateLabel), "REDUCED METER UPDATE RATE (50%)"));
    // Bound to the editor's local preferences, unlike the other controls of this column, so it has
    // its parameter without an audio engine too.
    children.add(Layout::reducedRateSwitch, setup::onOffSwitch(placed(Layout::reducedRateSwitch),
                                                               CcontrolEngine::getLocal()->localPrefs->reduceMeter));
}

void SetupGeneral::buildPreferences(CcontrolEngine& local)
{
    auto& prefs = *local.localPrefs;
    // Stored for showPageSync and getConnectorColour, which read the link state from it.
    pageSync = prefs.pageSync;
    auto* usbSpeed = engine() != nullptr ? &engine()->sysconfig->usbhSpd : nullptr;
    children.add(Layout::preferencesTitle,
                 setup::title(placed(Layout::preferencesTitle), "PREFERENCES", preferencesTitlePoints));
    children.add(Layout::usbSpeedLabel, setup::rowLabel(placed(Layout::usbSpeedLabel), setup::rowLabelOf(usbSpeed)));
    usbSpeedColours.applyTo(children.add(
        Layout::usbSpeedSwitch, setup::segmentSwitch(placed(Layout::usbSpeedSwitch), gui_modules::MultiSwitch::rowOf2,
                                                     usbSpeed, setup::ItemNames::longWhereGiven)));
    // Added invisible, as the false says; showUsbSpeed decides whether they appear.
    for (const auto* text : noteTexts)
        children.add(Layout::noteLines,
                     setup::label(placed(Layout::noteLines), text, notePoints, juce::Colour(noteColour)), false);

    children.add(Layout::linkLabel, setup::rowLabel(placed(Layout::linkLabel), setup::rowLabelOf(prefs.pageSync)));
    // Kept apart from preferenceLabels because showPageSync enables and disables it, and because
    // it is indented and set to the right.
    onlyStripLabel = &children.add(Layout::onlyStripLabel,
                                   setup::rowLabel(placed(Layout::onlyStripLabel), setup::rowLabelOf(prefs.homeSync),
                                                   juce::Justification::centredRight));
    for (auto* par : {prefs.faderFine, prefs.showDisconnect})
        children.add(Layout::preferenceLabels,
                     setup::rowLabel(placed(Layout::preferenceLabels), setup::rowLabelOf(par)));
    // All four switches share one placement row, so this order must match the labels, which come
    // from three rows: link at y 152, channel strip at 192, and the last two at 232 and 272.
    for (auto* par : {prefs.pageSync, prefs.homeSync, prefs.faderFine, prefs.showDisconnect})
    {
        auto& row =
            children.add(Layout::preferenceSwitches, setup::onOffSwitch(placed(Layout::preferenceSwitches), par));
        // Picks out the second switch by its parameter and not by its position, so that
        // showPageSync can disable it with its label.
        if (par == prefs.homeSync)
            onlyStripSwitch = &row;
    }

    children.add(Layout::greyLabel, setup::rowLabel(placed(Layout::greyLabel), "GREY COLORS"));
    const auto& at = placed(Layout::gammaEncoder);
    gammaEncoder =
        &children.add(Layout::gammaEncoder,
                      std::make_unique<gui_modules::Encoder>(at.w, at.h, gui_modules::Encoder::dot, prefs.gamma));
    gammaEncoder->setValueColour(paletteColour(gui_modules::grey6).getARGB());
    gammaEncoder->setDoubleClickReturnValue(true, neutralGammaStep);
    gammaEncoder->setGesturePreferences(gui_modules::GesturePreferences::of(&local));
}

// The cast gives null both for a child that doesn't exist and for one that isn't a label, and
// either way the result is an empty string.
juce::String SetupGeneral::rowText(int child, int n) const
{
    auto* text = dynamic_cast<juce::Label*>(childAt(child, n));
    return text != nullptr ? text->getText() : juce::String();
}

// Worked out from the parameter on each call and not stored, so a repaint is enough to bring the
// connector up to date.
juce::Colour SetupGeneral::getConnectorColour() const
{
    return paletteColour(ncl::isOn(pageSync) ? gui_modules::grey6 : gui_modules::grey5);
}

void SetupGeneral::showUsbSpeed()
{
    // The fallback -1 equals no item index, so an unknown speed isn't taken for FS, which is 0,
    // and the notes stay hidden.
    const bool fullSpeed = ncl::indexOf(bindings.parameterOf(usbSpeedTag), -1) == fullSpeedUsb;
    for (int n = 0; n < placed(Layout::noteLines).count; ++n)
        childAt(Layout::noteLines, n)->setVisible(fullSpeed);
}

// The row keeps its value while disabled: only the link makes it matter.
void SetupGeneral::showPageSync()
{
    const bool linked = ncl::isOn(pageSync);
    onlyStripLabel->setEnabled(linked);
    onlyStripSwitch->setEnabled(linked);
    // The connector is painted by the page itself, so a change of the link must repaint it here.
    // The union of its two bars is 16 x 18 pixels at 832, 194, which spares the rest of the page.
    repaint(connector[0].getUnion(connector[1]));
}

void SetupGeneral::resized()
{
    children.place(Layout::placements);
}

void SetupGeneral::paint(juce::Graphics& g)
{
    // The constructor declares the page opaque, so paint has to cover every pixel; this fill does
    // it, gaps between the panels included.
    g.fillAll(paletteColour(gui_modules::grey0));
    setup::paintAreas(g, columnAreas);
    // Drawn after the areas, because the connector lies within the lower right panel and would be
    // covered by it.
    g.setColour(getConnectorColour());
    for (const auto& part : connector)
        g.fillRect(part);
}

// The source list works on the parameter the button already shows. The call-out box takes
// ownership of the new SetupOnTop and returns at once. With no parent component given, it expects
// its target area in screen coordinates, hence getScreenBounds.
void SetupGeneral::buttonClicked(juce::Button* button)
{
    if (button == sourceButton)
        setup::openItemList(*sourceButton, sourceListWidth, sourceButton->getParameter());
    else if (button == setupButton)
        juce::CallOutBox::launchAsynchronously(std::make_unique<SetupOnTop>(setupWidth, setupHeight),
                                               setupButton->getScreenBounds(), nullptr);
}
