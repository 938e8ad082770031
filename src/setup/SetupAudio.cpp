// The AUDIO tab: four columns of console and editor settings, the input-select overview and the AES50 counters.
#include "setup/SetupAudio.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cautomix.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cglobals.h"
#include "ae/Cio.h"
#include "ae/Ciostat.h"
#include "ae/Csolocfg.h"
#include "ae/Cstat.h"
#include "ae/Csysconfig.h"
#include "ae/Ctalkback.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/ZarnListBox.h"
#include "gui_modules/jButton.h"
#include "popups/MessageBoxes.h"
#include "resources/ImageCatalogue.h"
#include "setup/SetupAudioAutoDot.h"
#include "setup/SetupAutoEdit.h"
#include "shell/SetupRules.h"

using gui_modules::Placement;
using Layout = SetupAudio::Layout;

namespace
{
// buildInputSelect() divides by this to find a strip's row, so the rows in the table and that
// division change together.
constexpr int dotsPerRow = 8;
constexpr int dotPitch = 20;
// Five channel rows from 268 step by 16, the last starting at 332, so the next free line is 348,
// where the aux caption stands.
constexpr int dotRowPitch = 16;

// Makes one row of eight dots with no vertical step. The dots start at 18 and step by 20, so the
// last starts at 158, inside the dark well that spans 8 to 188.
constexpr Placement dotRow(int child, int top)
{
    return {child, 18, top, SetupAudioAutoDot::width, SetupAudioAutoDot::height, dotsPerRow, dotPitch, 0};
}
} // namespace

// A row gives the child's id, position and size, then for repeated children the count and the
// steps across and down. The console switches, for example, start at 54 and step by 40, giving 54,
// 94, 134 and 174; their labels at 56, 96, 136 and 176 are spread over three children, so moving
// one of these rows means moving the others.
constexpr Placement Layout::placements[Layout::childCount] = {
    // Column 1: audio clock and input select.
    {audioClockTitle, 0, 6, 196, 36},
    {clockRateButton, 32, 56, 132, 40},
    // Over the lower part of CLOCK RATE.
    {deviationLabel, 56, 76, 80, 20},
    {syncSourceButton, 32, 104, 132, 40},
    {inputSelectTitle, 0, 156, 196, 36},
    {altInputSwitch, 32, 206, 132, 32},
    {channelCaption, 0, 252, 196, 16},
    dotRow(channelDots1, 268),
    dotRow(channelDots9, 268 + dotRowPitch),
    dotRow(channelDots17, 268 + 2 * dotRowPitch),
    dotRow(channelDots25, 268 + 3 * dotRowPitch),
    dotRow(channelDots33, 268 + 4 * dotRowPitch),
    {auxCaption, 0, 348, 196, 16},
    dotRow(auxDots, 364),
    // Over the whole dot block, captions included.
    {dotClickArea, 0, 250, 196, 138},
    // Column 2: preferences; four of the console's, four of the editor's own.
    {preferencesTitle, 204, 6, 256, 36},
    {mainLinkButton, 448, 4, 112, 40},
    {dcaMuteGroupsLabel, 212, 56, 240, 32},
    {muteOverrideLabel, 212, 96, 260, 32},
    {startupLabels, 212, 136, 240, 32, 2, 0, 40},
    {editorLabels, 212, 228, 260, 32, 4, 0, 40},
    {consoleSwitches, 504, 54, 44, 36, 4, 0, 40},
    {editorSwitches, 504, 226, 44, 36, 4, 0, 40},
    // Column 3: solo system, source listen and talkback.
    {soloTitle, 568, 6, 376, 36},
    {soloModeLabel, 580, 56, 180, 32},
    {soloModeSwitch, 714, 56, 198, 32},
    {soloTapLabels, 580, 112, 180, 32, 4, 0, 44},
    {soloTapSwitches, 800, 112, 112, 32, 4, 0, 44},
    {listenLabels, 580, 302, 180, 32, 2, 0, 44},
    {listenSwitches, 714, 302, 198, 32, 2, 0, 44},
    // Column 4: USB audio, automix, AES50 ports.
    {usbAudioTitle, 932, 6, 164, 36},
    {usbConfigButton, 948, 56, 132, 40},
    {automixTitle, 932, 114, 164, 36},
    {automixLabels, 940, 162, 164, 32, 2, 0, 40},
    {automixSwitches, 1040, 162, 44, 36, 2, 0, 40},
    {aesTitle, 936, 250, 120, 36},
    {clearButton, 1058, 248, 36, 36},
    {portLabels, 940, 300, 64, 24, 3, 0, 28},
    {correctedCounts, 960, 300, 40, 24, 3, 0, 28},
    {correctedCaptions, 1002, 306, 24, 16, 3, 0, 28},
    {uncorrectedCounts, 1028, 300, 40, 24, 3, 0, 28},
    {uncorrectedCaptions, 1070, 306, 24, 16, 3, 0, 28},
};

namespace
{
using gui_modules::paletteColour;
using setup::PaintedArea;

// Without this order placed() would silently hand a builder the size of another child.
static_assert(setup::rowsInChildOrder(Layout::placements), "a child's row is found by its id");
// buildInputSelect() derives the channel rows by adding to channelDots1, so those ids must have no
// other child among them; the aux caption may follow only after the last.
static_assert(Layout::auxDots == Layout::channelDots33 + 2, "the channel dot rows, then the aux caption and row");

constexpr const Placement& placed(Layout::Child child)
{
    return Layout::placements[child];
}

// Backgrounds that belong to no component. Their coordinates repeat the frame of the placement
// table, so a moved column must be moved here too. The dot well is listed after the panel that
// contains it, so that it lies on top when painted in this order.
constexpr PaintedArea areas[] = {
    // Column 1: title bars, panels, and the well behind the dots.
    {0, 6, 196, 36, gui_modules::grey1},
    {0, 156, 196, 36, gui_modules::grey1},
    {0, 48, 196, 104, gui_modules::grey2},
    {0, 198, 196, 48, gui_modules::grey2},
    {0, 250, 196, 138, gui_modules::grey2},
    {8, 254, 180, 130, gui_modules::grey1},
    // Column 2.
    {204, 6, 356, 36, gui_modules::grey1},
    {204, 48, 356, 168, gui_modules::grey2},
    {204, 220, 356, 168, gui_modules::grey2},
    // Column 3, with its two separators.
    {568, 6, 356, 36, gui_modules::grey1},
    {568, 48, 356, 340, gui_modules::grey2},
    {568, 96, 356, 4, gui_modules::grey0},
    {568, 288, 356, 4, gui_modules::grey0},
    // Column 4.
    {932, 6, 166, 36, gui_modules::grey1},
    {932, 48, 166, 60, gui_modules::grey2},
    {932, 114, 166, 36, gui_modules::grey1},
    {932, 156, 166, 88, gui_modules::grey2},
    {932, 250, 166, 36, gui_modules::grey1},
    {932, 292, 166, 96, gui_modules::grey2},
};

using setup::SegmentColours;
// One colour for each segment, in the order of the switch's items; the arrays are matched by
// position alone.
constexpr SegmentColours inputColours{{setup::mainInputTile, setup::altInputTile}};
constexpr SegmentColours soloModeColours{{0xff829900, 0xff829900, 0xffe7e600}};
constexpr SegmentColours soloTapColours{{0xffe50041, 0xff00bf3f}};
constexpr SegmentColours listenColours{{0xff5f5f5f, 0xff4175c8}};
constexpr const char* inputTexts[] = {"MAIN", "ALT"};

// Row k is paired with editorPreferences[k] in buildPreferences(), so texts and parameters must be
// reordered together.
constexpr const char* editorRows[] = {"EXCLUSIVE SOLO (Edit)", "SOLO FOLLOWS SELECT (Edit)",
                                      "SELECT FOLLOWS SOLO (Edit)", "BUS SoF ACTIVATES SOLO (Edit)"};
// Paired by position with the taps array in buildSolo().
constexpr const char* soloTapRows[] = {"CHANNEL SOLO", "BUS SOLO", "MAIN SOLO", "MATRIX SOLO"};
constexpr const char* listenRows[] = {"SOURCE SOLO", "TALKBACK"};
constexpr const char* automixRows[] = {"X ENABLE", "Y ENABLE"};
constexpr const char* portRows[] = {"A:", "B:", "C:"};
// The builders loop over the texts while the table fixes how many places there are; these checks
// stop the build when one grows without the other.
static_assert(std::size(editorRows) == (size_t) placed(Layout::editorLabels).count);
static_assert(std::size(soloTapRows) == (size_t) placed(Layout::soloTapLabels).count);
static_assert(std::size(portRows) == (size_t) placed(Layout::portLabels).count);

constexpr juce::uint32 lightText = 0xffcbcbcb;
constexpr juce::uint32 dimText = 0xff8e8e8e;
constexpr float captionPoints = 14.0f;
constexpr float smallPoints = 12.0f;
// The icon is drawn at 24 pixels inside a button of 36, which leaves room for the caption below
// it.
constexpr int clearIconSize = 24;
constexpr int clearIconTop = 1;

/** The pick lists' widths. */
constexpr int clockRateListWidth = 96;
constexpr int syncSourceListWidth = 144;
constexpr int mainLinkListWidth = 108;
constexpr int usbConfigListWidth = 132;
/** SYNC SOURCE's rows that depend on what is fitted: the expansion card and the module. */
constexpr int expansionCardRow = 5;
constexpr int moduleRow = 6;
/** "opt_mod" at its first item: no module. */
constexpr int noModule = 0;

/** The answer to a customisation question that customises. */
constexpr int yesButton = 0;

// Each binding of this page has its own number. The two listen choices need a pair each: one for
// the console's parameter and one for the mirror that its switch shows.
enum Tag : int
{
    clockTag = 4,
    sourceListenTag = 6,
    sourceListenMirrorTag = 7,
    talkbackTag = 10,
    talkbackMirrorTag = 11,
    tickTag = 99
};

// Dereferenced without a check, so the audio engine must exist before the page is built and for as
// long as it lives.
CaudioEngine& engine()
{
    return *audioEngine;
}

// The same holds for the local control engine, which supplies the editor's own preferences and the
// tick.
CcontrolEngine& local()
{
    return *CcontrolEngine::getLocal();
}
} // namespace

// The mirrors are given their range before buildSolo() makes switches on them, and bindAll()
// follows the builders because its callbacks write to controls they create.
SetupAudio::SetupAudio()
{
    setOpaque(true);
    // The range 0 to 2 gives three positions, matching the switches of three segments that show
    // the mirrors.
    sourceListenMirror.defineInt("", nullptr, 0, 0, 2);
    talkbackMirror.defineInt("", nullptr, 0, 0, 2);
    buildClock();
    buildInputSelect();
    buildPreferences();
    buildSolo();
    buildUsbAndAutomix();
    buildPorts();
    bindAll();
    // The tick is heard only while the page shows, so the hidden page costs nothing; each showing starts the count
    // anew, so the first tick after it refreshes.
    bindings.bindWhileShowing(
        tickTag, *this, local().tickTrigger, [this] { tick(); }, [this] { countdown = 0; });
}

SetupAudio::~SetupAudio()
{
    // Done before any member is destroyed, so that no parameter change can reach a callback whose
    // labels or mirrors are already gone.
    bindings.unbindAll();
}

// The buttons and the label are owned by children; the members keep plain pointers for showClock()
// and buttonClicked().
void SetupAudio::buildClock()
{
    auto& globals = *engine().globals;
    children.add(Layout::audioClockTitle, setup::title(placed(Layout::audioClockTitle), "AUDIO CLOCK"));
    clockRateButton = &children.add(Layout::clockRateButton,
                                    setup::listButton(placed(Layout::clockRateButton), "CLOCK RATE", globals.clkrate));
    // Starts with no text; showClock() fills it and decides whether it is visible.
    deviationLabel = &children.add(Layout::deviationLabel,
                                   setup::label(placed(Layout::deviationLabel), "", captionPoints,
                                                paletteColour(gui_modules::grey6), juce::Justification::centredRight),
                                   false);
    syncSourceButton = &children.add(
        Layout::syncSourceButton, setup::listButton(placed(Layout::syncSourceButton), "SYNC SOURCE", globals.clksrc));
    for (auto* button : {clockRateButton, syncSourceButton})
        button->addListener(this);
}

void SetupAudio::buildInputSelect()
{
    const auto grey6 = paletteColour(gui_modules::grey6);
    children.add(Layout::inputSelectTitle, setup::title(placed(Layout::inputSelectTitle), "INPUT SELECT"));
    const auto& at = placed(Layout::altInputSwitch);
    auto& input = children.add(Layout::altInputSwitch,
                               std::make_unique<gui_modules::MultiSwitch>(at.w, at.h, gui_modules::MultiSwitch::rowOf2,
                                                                          engine().io->altSwitch, inputTexts, false));
    inputColours.applyTo(input);
    children.add(Layout::channelCaption, setup::label(placed(Layout::channelCaption), "CHANNEL", captionPoints, grey6,
                                                      juce::Justification::centred));
    // The loop index is the strip's number in the engine, the same index refresh() uses, so
    // dots[strip] and strips[strip] belong together.
    for (int strip = 0; strip < (int) dots.size(); ++strip)
    {
        // The caption is added when the loop reaches the first aux strip, between the last channel
        // dot and the first aux dot, as the ids run.
        if (strip == console::strips::aux.first)
            children.add(Layout::auxCaption, setup::label(placed(Layout::auxCaption), "AUX", captionPoints, grey6,
                                                          juce::Justification::centred));
        const bool channel = console::strips::channels.contains(strip);
        // Strip 9, for example, gives 9 / 8 = 1 and lands in the row channelDots9 with the number
        // 10. An aux strip goes to the single aux row, and its number starts again at 1.
        const int row = channel ? Layout::channelDots1 + strip / dotsPerRow : Layout::auxDots;
        const int number = channel ? strip + 1 : console::strips::aux.offsetOf(strip) + 1;
        dots[(size_t) strip] = &children.add(row, std::make_unique<SetupAudioAutoDot>(number));
    }
    // Last, so that it lies over the dots and catches every click on the block.
    dotClickArea = &children.add(Layout::dotClickArea, std::make_unique<gui_modules::jButton>());
    dotClickArea->addListener(this);
}

void SetupAudio::buildPreferences()
{
    auto& config = *engine().config;
    auto& editor = *local().config;
    auto* mirror = CcontrolEngine::getMirror();
    // This one parameter is taken from the mirror engine, not the audio engine. If there is no
    // mirror it stays null, and null is passed on to the label and the switch.
    ncl::Cpar* muteOverride = mirror != nullptr ? mirror->config->muteOverride : nullptr;
    children.add(Layout::preferencesTitle, setup::title(placed(Layout::preferencesTitle), "PREFERENCES"));
    mainLinkButton = &children.add(Layout::mainLinkButton,
                                   setup::listButton(placed(Layout::mainLinkButton), "MAIN LINK", config.mainlink));
    mainLinkButton->addListener(this);

    children.add(Layout::dcaMuteGroupsLabel,
                 setup::rowLabel(placed(Layout::dcaMuteGroupsLabel), setup::rowLabelOf(config.dcamgrp)));
    children.add(Layout::muteOverrideLabel,
                 setup::rowLabel(placed(Layout::muteOverrideLabel), setup::rowLabelOf(muteOverride)));
    // The casts bring parameters of different classes to one pointer type, which the braced list
    // needs.
    for (ncl::Cpar* par : {(ncl::Cpar*) engine().globals->startmute, (ncl::Cpar*) engine().io->altOverride})
        children.add(Layout::startupLabels, setup::rowLabel(placed(Layout::startupLabels), setup::rowLabelOf(par)));
    // Four switches share one child, so this order alone puts each beside its label: DCA mute
    // groups, mute override, start mute, then the alt override.
    for (ncl::Cpar* par : {(ncl::Cpar*) config.dcamgrp, muteOverride, (ncl::Cpar*) engine().globals->startmute,
                           (ncl::Cpar*) engine().io->altOverride})
        children.add(Layout::consoleSwitches, setup::onOffSwitch(placed(Layout::consoleSwitches), par));

    // Same order as editorRows. These belong to the local engine's configuration, so they are the
    // editor's own settings and not the console's.
    ncl::Cpar* const editorPreferences[] = {editor.exclusiveSolo, editor.selectSolos, editor.soloSelects,
                                            editor.busSofSolo};
    for (size_t k = 0; k < std::size(editorRows); ++k)
    {
        children.add(Layout::editorLabels, setup::rowLabel(placed(Layout::editorLabels), editorRows[k]));
        children.add(Layout::editorSwitches, setup::onOffSwitch(placed(Layout::editorSwitches), editorPreferences[k]));
    }
}

void SetupAudio::buildSolo()
{
    auto& solo = *engine().config->solo;
    children.add(Layout::soloTitle, setup::title(placed(Layout::soloTitle), "SOLO SYSTEM"));
    children.add(Layout::soloModeLabel, setup::rowLabel(placed(Layout::soloModeLabel), "SOLO MODE"));
    soloModeColours.applyTo(
        children.add(Layout::soloModeSwitch, setup::segmentSwitch(placed(Layout::soloModeSwitch),
                                                                  gui_modules::MultiSwitch::rowOf3, solo.mode)));

    // Same order as soloTapRows; a swap here would put a switch beside the wrong caption.
    ncl::Cpar* const taps[] = {solo.channelTap, solo.busTap, solo.mainTap, solo.matrixTap};
    for (size_t k = 0; k < std::size(soloTapRows); ++k)
    {
        children.add(Layout::soloTapLabels, setup::rowLabel(placed(Layout::soloTapLabels), soloTapRows[k]));
        soloTapColours.applyTo(
            children.add(Layout::soloTapSwitches, setup::segmentSwitch(placed(Layout::soloTapSwitches),
                                                                       gui_modules::MultiSwitch::rowOf2, taps[k])));
    }

    // Each switch shows a mirror in the captions of the console's parameter it stands for.
    ncl::Cpar* const mirrors[] = {&sourceListenMirror, &talkbackMirror};
    // These are used for their item names only. The switches do not write to them, because a
    // choice may first need an answer from the user: a click changes the mirror, and
    // listenChosen() carries it to the console.
    const ncl::Cpar* const texts[] = {solo.sourceSolo, engine().config->talkback->assign};
    for (size_t k = 0; k < std::size(listenRows); ++k)
    {
        children.add(Layout::listenLabels, setup::rowLabel(placed(Layout::listenLabels), listenRows[k]));
        auto& segments =
            children.add(Layout::listenSwitches, setup::segmentSwitch(placed(Layout::listenSwitches),
                                                                      gui_modules::MultiSwitch::rowOf3, mirrors[k]));
        // The mirrors are plain integers without item names of their own, so the segments take
        // theirs from the console's parameter.
        setup::showShortItemNames(segments, *texts[k]);
        listenColours.applyTo(segments);
        listenSwitches[k] = &segments;
    }
}

void SetupAudio::buildUsbAndAutomix()
{
    auto& automix = *engine().config->automix;
    children.add(Layout::usbAudioTitle, setup::title(placed(Layout::usbAudioTitle), "USB AUDIO"));
    usbConfigButton = &children.add(Layout::usbConfigButton, setup::listButton(placed(Layout::usbConfigButton),
                                                                               "IN/OUT", engine().globals->usbacfg));
    usbConfigButton->addListener(this);
    children.add(Layout::automixTitle, setup::title(placed(Layout::automixTitle), "AUTOMIX"));
    // Same order as automixRows: X, then Y.
    ncl::Cpar* const groups[] = {automix.x, automix.y};
    for (size_t k = 0; k < std::size(automixRows); ++k)
    {
        children.add(Layout::automixLabels, setup::rowLabel(placed(Layout::automixLabels), automixRows[k]));
        children.add(Layout::automixSwitches, setup::onOffSwitch(placed(Layout::automixSwitches), groups[k]));
    }
}

// Fills one table line for each port. Repeated adds under the same id become copies 0, 1 and 2,
// which is how getErrorCount() finds a port's label again.
void SetupAudio::buildPorts()
{
    const juce::Colour light(lightText);
    const juce::Colour dim(dimText);
    children.add(Layout::aesTitle, setup::label(placed(Layout::aesTitle), "AES50 PORTS", setup::titlePoints, light));

    const auto& at = placed(Layout::clearButton);
    auto clear = std::make_unique<gui_modules::IconButton>(at.w, at.h, resources::getImage("clearIconSX16Y16_png"),
                                                           "CLEAR", gui_modules::IconButton::plainCaptionBelow, light,
                                                           juce::Colour(gui_modules::IconButton::noBackground), dim);
    clear->iconWidth = clearIconSize;
    clear->iconHeight = clearIconSize;
    clear->iconTop = clearIconTop;
    clear->captionOnColour = light;
    clear->addListener(this);
    clearButton = &children.add(Layout::clearButton, std::move(clear));

    for (size_t r = 0; r < ports.size(); ++r)
    {
        // The cast gives null when the status entry is of another type; the row is still drawn,
        // and both refresh() and CLEAR pass over that port.
        ports[r] = dynamic_cast<ae::Ciostat*>(engine().stat->portStatus[r]);
        children.add(Layout::portLabels,
                     setup::label(placed(Layout::portLabels), portRows[r], setup::rowPoints, light));
        // The count reads "0" until the first refresh() after the page is shown.
        children.add(Layout::correctedCounts, setup::label(placed(Layout::correctedCounts), "0", setup::rowPoints, dim,
                                                           juce::Justification::centredRight));
        children.add(Layout::correctedCaptions,
                     setup::label(placed(Layout::correctedCaptions), "COR", smallPoints, dim));
        children.add(Layout::uncorrectedCounts, setup::label(placed(Layout::uncorrectedCounts), "0", setup::rowPoints,
                                                             dim, juce::Justification::centredRight));
        children.add(Layout::uncorrectedCaptions,
                     setup::label(placed(Layout::uncorrectedCaptions), "UNC", smallPoints, dim));
    }
}

// The mirrors' own tags listen quietly: they stand for the user's choices, which the start does not make.
void SetupAudio::bindAll()
{
    // The bindings form a loop for each listen choice: the console's parameter updates the mirror,
    // and the mirror's change calls listenChosen(). It ends there, because listenChosen() returns
    // at once when both hold the same index.
    auto& stat = *engine().stat;
    auto* sourceSolo = engine().config->solo->sourceSolo;
    auto* talkback = engine().config->talkback->assign;
    // Lock state, deviation and source share one callback, since a change of any of them can alter
    // the label's text, colour or visibility.
    bindings.bind(clockTag, {stat.lock, stat.ppm, engine().globals->clksrc}, [this] { showClock(); });
    // The console leads: a change made there moves the switch without a question, as the mirror
    // then equals the parameter.
    bindings.bind(sourceListenTag, sourceSolo,
                  [this, sourceSolo] { sourceListenMirror.setIndex(sourceSolo->getIndex()); });
    bindings.bind(talkbackTag, talkback, [this, talkback] { talkbackMirror.setIndex(talkback->getIndex()); });
    bindings.bindQuietly(sourceListenMirrorTag, &sourceListenMirror,
                         [this, sourceSolo] { listenChosen(setup::sourceListen, sourceListenMirror, sourceSolo); });
    bindings.bindQuietly(talkbackMirrorTag, &talkbackMirror,
                         [this, talkback] { listenChosen(setup::talkbackMic, talkbackMirror, talkback); });
}

juce::Button& SetupAudio::getDotClickArea()
{
    return *dotClickArea;
}

// The static cast is sound because buildPorts() puts text labels alone under these two ids. The
// port must be 0 to 2, the copies made there.
gui_modules::TextLabel& SetupAudio::getErrorCount(int port, bool corrected) const
{
    return *static_cast<gui_modules::TextLabel*>(
        childAt(corrected ? Layout::correctedCounts : Layout::uncorrectedCounts, port));
}

// Shows how far the clock deviates, but only for the sources the setup rules name; for the others
// the label is hidden so that it does not cover CLOCK RATE with a stale figure.
void SetupAudio::showClock()
{
    auto& stat = *engine().stat;
    if (!setup::showsClockDeviation(ncl::indexOf(engine().globals->clksrc)))
    {
        deviationLabel->setVisible(false);
        return;
    }
    // The deviation is rounded to a whole number first, so 2.6 is shown as 3.
    deviationLabel->setText(setup::clockDeviationText(juce::roundToInt(stat.ppm->getValue())),
                            juce::dontSendNotification);
    deviationLabel->setColour(juce::Label::textColourId, ncl::isOn(stat.lock) ? paletteColour(gui_modules::grey6)
                                                                              : juce::Colour(setup::unlockedDeviation));
    // Made visible last, after text and colour are up to date.
    deviationLabel->setVisible(true);
}

// Carries a choice from the mirror to the console. If the choice needs a strip that is not yet set
// up for listening, the user is asked first; otherwise the console's parameter is set at once.
// Until an answer comes, mirror and console differ.
void SetupAudio::listenChosen(const setup::ListenAssignment& assignment, const ncl::Cpar& mirror, ncl::Cpar* console)
{
    // Read now and kept by value, so the answer applies the choice that was asked about even if
    // the mirror has moved on.
    const int choice = mirror.getIndex();
    // Stops the echo that comes when the console's own change has just moved the mirror.
    if (console == nullptr || choice == console->getIndex())
        return;
    // Only tree nodes, which live until exit, go into the answer: the page may be gone when it arrives.
    const auto assign = [console, choice] { console->setIndex(choice, ncl::noForce, ncl::editorSource); };
    // Null means that this choice uses no strip, so there is nothing to ask.
    const auto* target = setup::listenTarget(assignment, choice);
    auto* strip = target != nullptr ? engine().strips[target->strip] : nullptr;
    // Covers three cases that need no question: no target, no such strip in the engine, and a
    // strip already prepared.
    if (strip == nullptr || setup::isSetUpForListening(*strip, assignment))
    {
        assign();
        return;
    }
    popups::MessageBox question;
    question.icon = popups::MessageBoxIcon::question;
    question.title = assignment.title;
    question.message = target->question;
    question.buttons = {"YES", "NO"};
    // Only the address is kept until the answer arrives, so the assignment must outlive the box.
    // The callers in bindAll() pass the setup rules' own objects, not locals.
    const auto* look = &assignment;
    popups::showMessageBox(question,
                           [strip, look, assign](int button)
                           {
                               // The strip is customised before it is assigned, so it is already
                               // prepared when the console starts to use it.
                               if (button == yesButton)
                                   setup::customiseForListening(*strip, *look);
                               // Runs for every button: NO declines the customisation, not the
                               // choice itself.
                               assign();
                           });
}

void SetupAudio::tick()
{
    // Only a minimised window's page hears the tick without showing.
    if (!isShowing())
        return;
    // Counts the ticks that pass the check above, whether or not they lead to a refresh.
    ++ticksHeard;
    // The counter is compared before it is lowered. After a refresh with ticksPerRefresh at 3, for
    // example, two ticks take it from 3 to 1 and the third finds 1 and refreshes. A showing sets
    // it to 0, so the next tick refreshes at once.
    if (countdown-- > 1)
        return;
    countdown = ticksPerRefresh;
    refresh();
}

// Dots and error counts are polled here instead of being bound one by one, which limits their
// redrawing to the pace set by tick().
void SetupAudio::refresh()
{
    ++refreshes;
    for (int strip = 0; strip < (int) dots.size(); ++strip)
    {
        // Each strip that has a dot must exist and have an input; neither is checked here.
        const auto* input = engine().strips[strip]->input;
        dots[(size_t) strip]->setState(ncl::isOn(input->altsrc), ncl::isOn(input->srcauto));
    }
    for (int r = 0; r < (int) ports.size(); ++r)
    {
        // A port whose status entry had another type keeps its initial zeros.
        if (ports[(size_t) r] == nullptr)
            continue;
        for (const bool corrected : {true, false})
        {
            // The counter's index serves as the number of errors.
            const int count =
                ncl::indexOf(corrected ? ports[(size_t) r]->correctedErrors : ports[(size_t) r]->uncorrectedErrors);
            auto& shown = getErrorCount(r, corrected);
            shown.setText(juce::String(count), juce::dontSendNotification);
            // The colour is derived from the count at each refresh, so it returns to normal by
            // itself once the counter has been cleared.
            shown.setColour(juce::Label::textColourId, juce::Colour(setup::errorCountColour(count)));
        }
    }
}

// Unlike the other pick lists, this one needs its own row texts and may grey out rows, so it is
// built here instead of through openItemList().
void SetupAudio::openSyncSourceList()
{
    auto* clockSource = engine().globals->clksrc;
    auto list = setup::itemList(syncSourceListWidth, clockSource);
    // Without a list there is nothing to open, and the click has no effect.
    if (list == nullptr)
        return;
    // The module's row names the fitted module; the texts are the page's, so the list keeps them.
    const auto& module = engine().sysconfig->optMod;
    // One text for each step of the clock source. Row 6 takes the name of the module's current
    // item, and all other rows keep the parameter's own names, so the row numbers still equal the
    // indices to be set.
    std::vector<const char*> texts;
    for (int i = 0; i < clockSource->getSteps(); ++i)
        texts.push_back(i == moduleRow ? module.getItemText(module.getIndex(), true)
                                       : clockSource->getItemText(i, true));
    list->setParameter(clockSource, false, 0, texts.data());
    // Rows for hardware that is not present stay in the list but cannot be picked. The card's row
    // follows its sync flag, and the module's row needs an index above 0, the item that means no
    // module.
    list->setRowEnabled(expansionCardRow, ncl::isOn(&engine().cards->sync));
    list->setRowEnabled(moduleRow, module.getIndex() > noModule);
    gui_modules::openPickList(*syncSourceButton, std::move(list));
}

// The three plain list buttons hand over the parameter they were built with, so the list edits
// what the button shows. The dots themselves take no clicks: the area above them opens one editor
// for all strips. CLEAR goes to every port that was found, not to a single row.
void SetupAudio::buttonClicked(juce::Button* button)
{
    if (button == clockRateButton)
        setup::openItemList(*clockRateButton, clockRateListWidth, clockRateButton->getParameter());
    else if (button == syncSourceButton)
        openSyncSourceList();
    else if (button == mainLinkButton)
        setup::openItemList(*mainLinkButton, mainLinkListWidth, mainLinkButton->getParameter());
    else if (button == usbConfigButton)
        setup::openItemList(*usbConfigButton, usbConfigListWidth, usbConfigButton->getParameter());
    else if (button == dotClickArea)
        juce::CallOutBox::launchAsynchronously(std::make_unique<SetupAutoEdit>(), dotClickArea->getScreenBounds(),
                                               nullptr);
    else if (button == clearButton)
        for (auto* port : ports)
            if (port != nullptr)
                port->clearErrors->setIndex(1, ncl::noForce, ncl::editorSource);
}

void SetupAudio::resized()
{
    // The table is applied without the page's size, unlike on the pages that stretch a child, so
    // the layout stays fixed at its coordinates.
    children.place(Layout::placements);
}

void SetupAudio::paint(juce::Graphics& g)
{
    // The whole area is filled first, which is what setOpaque(true) in the constructor promises;
    // the panels are then painted over it and the children draw on top.
    g.fillAll(paletteColour(gui_modules::grey0));
    setup::paintAreas(g, areas);
}
