// The monitoring and talkback page.
#include "routing/Monitor.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cmoncfg.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Ctalkback.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/EqGraph.h"
#include "gui_modules/Fader.h"
#include "gui_modules/FaderScale.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TabField.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/ZarnListBox.h"
#include "models/eq/Cequalizer.h"
#include "resources/ImageCatalogue.h"
#include "routing/TalkButton.h"
#include "routing/TalkDestBox.h"
#include "routing/TalkOverlay.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"

#include <iterator>

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = Monitor::Layout;

// A row reads child id, x, y, width and height, then where needed a count, an x step, a y step and
// a layout mode. So talkKeys puts two 52 by 44 keys at x 10, at y 8 and y 56. rowOf() finds a row
// by using the id as the index, so the rows must keep the order of Layout::Child; a new child
// needs its enum entry, its row here and its case in childAt().
constexpr Placement L::placements[L::childCount] = {
    {talkKeys, 10, 8, 52, 44, 2, 0, 48},
    {monitorBusKeys, 10, 108, 52, 44, 3, 0, 46},
    {soloKeys, 10, 254, 52, 44, 4, 0, 46},
    {talkTabs, 72, 4, 160, 50, 2, 160, 0},
    {switchModeTitle, 72, 60, 200, 36},
    {switchMode, 128, 112, 92, 108},
    {talkLevel, 84, 238, 176, 36},
    {autoDimTitle, 72, 282, 200, 36},
    {busDim, 84, 334, 176, 36},
    {monDim, 84, 388, 176, 36},
    {sendLevelsTitle, 282, 60, 144, 36},
    {individual, 432, 62, 44, 32},
    // Four destinations a row: buses 1-16, matrices 1-8, mains 1-4, each kind in its own frame.
    {busDestinations, 302, 128, 36, 32, console::strips::buses.count, 40, 36, Placement::wrapEvery4},
    {matrixDestinations, 302, 300, 36, 32, console::strips::matrices.count, 40, 36, Placement::wrapEvery4},
    {mainDestinations, 302, 398, 36, 32, console::strips::mains.count, 40, 36, Placement::wrapEvery4},
    {overlay, 72, 0, 408, 0, 1, 0, 0, Placement::stretchHeight},
    {monitorTabs, 488, 4, 160, 50, 2, 160, 0},
    {tagBox, 824, 12, 288, 36},
    {settingsTitle, 488, 60, 408, 36},
    {levelTitle, 903, 60, 200, 36},
    {source, 500, 112, 176, 36},
    {sourceLevel, 500, 160, 176, 36},
    {sourceMix, 500, 214, 176, 36},
    {dim, 500, 280, 176, 36},
    {pflDim, 500, 334, 176, 36},
    {bandSolo, 500, 388, 176, 36},
    {directIn, 708, 112, 176, 36},
    {eqTitle, 708, 164, 40, 56},
    {eqCurve, 748, 164, 124, 56},
    {delayFader, 732, 228, 64, 200},
    {distanceMarks, 698, 227, 30, 24, 5, 0, 44},
    {invert, 816, 264, 64, 64},
    {delay, 816, 364, 64, 64},
    {limiter, 916, 112, 176, 36},
    // The meter column's scale and meters run past the page's lower edge; the page clips them.
    {meterScale, 906, 156, 30, 350},
    {meters, 944, 160, 13, 330, 2, 19, 0},
    {meterCaption, 944, 418, 32, 16},
    {levelFader, 1024, 160, 64, 268},
    {faderScale, 990, 159, 30, 268},
};

namespace
{
// The colours are 0xAARRGGBB with full alpha, as juce::Colour takes them.
constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 darkAmber = 0xff3e310d;
constexpr juce::uint32 keyGrey = 0xff8e8e8e;
constexpr juce::uint32 titleGrey = 0xffcbcbcb;
constexpr juce::uint32 tabText = 0xfff0cb5c;
constexpr juce::uint32 panel = 0xff2b2b2b;
constexpr juce::uint32 frameGrey = 0xff545454;
constexpr juce::uint32 well = 0xff1b1b1b;
constexpr juce::uint32 monitorGreen = 0xff829900;
constexpr juce::uint32 delayOn = 0xffe7e600;
constexpr juce::uint32 dimBlue = 0xff4a90e2;
constexpr juce::uint32 bandYellow = 0xffe7d600;
// One past the encoder's last mode, so it equals none of the real ones. The rebinding code passes
// it in the mode's place, as each encoder got its mode from makeEncoder() when it was built.
constexpr int keepMode = gui_modules::Encoder::lastMode + 1;
constexpr bool showValue = false;
// The monitor selector's index for the speakers. output() takes any other index as the phones.
constexpr int monitorSpeakers = 1;
// The scale of the activity bar. paint() draws it 4 high at y 413 - p, so p 0 fills 413 to 417 and
// p 243 fills 170 to 174. activityArea spans just that, 170 to 417, and the three numbers must
// change together or a moving bar leaves traces outside the repainted area.
constexpr int activitySteps = 243;
const juce::Rectangle<int> activityArea{1016, 170, 80, 247};

/** A left-column key: the picture drawn in the key colour while off, black on the filled key while on. */
struct ColumnKey
{
    // The name under which resources::getImage() finds the picture.
    const char* image;
    const char* caption;
    juce::uint32 on;
    juce::uint32 background;
    // A wide picture is drawn 32 by 16 from y 6, the others 32 by 32 from y -2; both are centred
    // on y 14 of the key.
    bool wide;
};
// The position is the value: key k stands for index k of the solo section's monitorBus parameter,
// so reordering the rows changes what the keys select.
constexpr ColumnKey busKeyLooks[] = {
    {"headphonesX24Y24_png", "PHONES", monitorGreen, 0xff202600, false},
    {"monitorX24Y24_png", "SPEAKER", monitorGreen, 0xff202600, false},
    {"monitorABX24Y24_png", "PH+SPK", monitorGreen, 0xff202600, false},
};
// Paired by position with the soloSwitches array in the constructor (dim, mute, mono, flip); the
// two must keep one order.
constexpr ColumnKey soloKeyLooks[] = {
    {"actionArrowDownX12Y12_png", "DIM", 0xff00bf3f, 0xff002f0f, false},
    {"unassignedX16Y16_png", "MUTE", 0xfff25056, 0xff3c1415, false},
    {"mono16X16Y8_png", "MONO", 0xffbd631a, 0xff2f1806, true},
    {"stereo16X16Y8_png", "LR SWAP", 0xffbd631a, 0xff2f1806, true},
};

/** The destination frames, drawn in this order: a later one covers the edge it shares with an earlier one. */
struct Frame
{
    const char* caption;
    int y;
    int h;
};
// The bus frame covers y 100 to 272 and the matrix frame 272 to 372, while the main frame starts
// at 370. The matrix frame, drawn after the main one, therefore covers the two shared rows of
// pixels.
constexpr Frame frames[] = {{"TALK TO MAIN", 370, 64}, {"TALK TO MATRIX", 272, 100}, {"TALK TO BUS", 100, 172}};
// The frames leave 6 pixels on either side of the boxes: four boxes of 36 at a step of 40 run from
// x 302 to 458, and the frame runs from 296 to 464.
constexpr int frameX = 296;
constexpr int frameW = 168;

// Callers test the result for null before they use it.
CcontrolEngine* local()
{
    return strips::localEngine();
}

// Null while there is no engine, so whatever is reached through it needs a test first.
ae::Caeconfig* config()
{
    auto* engine = strips::engine();
    return engine != nullptr ? engine->config : nullptr;
}

// Reads the model from the local engine's preferences on each call, so the answer can change while
// the page is up; showModel() reapplies what depends on it. Without a local engine the answer is
// false.
bool isRack()
{
    auto* engine = local();
    return engine != nullptr && ncl::indexOf(engine->localPrefs->consoleModel) == modelRack;
}

// Builds a key with its looks only; the caller binds the parameter. The 52 by 44 size repeats the
// width and height of the column's rows in the placement table.
std::unique_ptr<gui_modules::IconButton> makeColumnKey(const ColumnKey& key)
{
    auto button = std::make_unique<gui_modules::IconButton>(
        52, 44, resources::getImage(key.image), key.caption, gui_modules::IconButton::plainCaptionBelow,
        juce::Colour(key.on), juce::Colour(key.background), juce::Colour(keyGrey));
    button->accent = true;
    button->iconWidth = 32;
    button->iconHeight = key.wide ? 16 : 32;
    button->iconTop = key.wide ? 6 : -2;
    return button;
}

// Takes only the size from the row; the position comes later, from resized().
std::unique_ptr<gui_modules::TextLabel> makeTitle(const Placement& row, const juce::String& text, float font,
                                                  juce::Colour colour,
                                                  juce::Justification justification = juce::Justification::centred)
{
    return std::make_unique<gui_modules::TextLabel>(row.w, row.h, font, colour, text, justification, juce::Font::plain);
}

// Indexes the table directly by child id, which holds only because the static_assert below checks
// the order of the rows at compile time.
const Placement& rowOf(int child)
{
    return L::placements[child];
}

// Without a parameter the encoder starts unbound, and bindOutput() or bindTalkChannel() gives it
// one later. The mode set here is meant to last through those rebinds, which pass keepMode.
std::unique_ptr<gui_modules::Encoder> makeEncoder(int child, int mode, ncl::Cpar* par = nullptr)
{
    const auto& row = rowOf(child);
    return std::make_unique<gui_modules::Encoder>(row.w, row.h, mode, par);
}

// For the 64 by 64 keys right of the delay fader. The icon area starts at x 14 because (64 - 36) /
// 2 centres the 36 wide picture.
std::unique_ptr<gui_modules::IconButton> makeSquareKey(const char* image, const char* caption, juce::uint32 on)
{
    auto key = std::make_unique<gui_modules::IconButton>(
        64, 64, resources::getImage(image), caption, gui_modules::IconButton::captionBelow, juce::Colour(titleGrey),
        juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(keyGrey));
    key->onColour = juce::Colour(on);
    key->offColour = paletteColour(gui_modules::grey5);
    key->iconWidth = 36;
    key->iconHeight = 36;
    key->iconTop = 1;
    key->iconArea = {14.0f, 1.0f, 36.0f, 36.0f};
    return key;
}

/** The destinations' type captions and 1-based numbers, in the talk channel's order. */
juce::String destinationType(int i)
{
    // The order is buses, then matrices, then mains, and sends::count covers the first two kinds.
    // With 16 buses and 8 matrices, i 15 is a BUS, 16 the first MTX and 24 the first MAIN.
    if (i < console::sends::buses.count)
        return "BUS";
    return i < console::sends::count ? "MTX" : "MAIN";
}

// Restarts at 1 for each kind by taking off the destinations before it: with 16 buses and 8
// matrices, i 16 gives 16 - 16 + 1 = 1 and i 27 gives 27 - 24 + 1 = 4.
int destinationNumber(int i)
{
    if (i < console::sends::buses.count)
        return i + 1;
    return i < console::sends::count ? i - console::sends::buses.count + 1 : i - console::sends::count + 1;
}
} // namespace

static_assert(strips::rowsInChildOrder(L::placements), "a child's row is found by its id");

// Made on the first call and then shared by whoever asks. It is allocated once and not deleted, so
// it outlives any page bound to it, and the chosen channel survives the page.
ncl::CparInt& Monitor::talkSelect()
{
    static ncl::CparInt* selector = []
    {
        auto* par = new ncl::CparInt(nullptr);
        par->defineInt("", nullptr, 0, 0, 1);
        return par;
    }();
    return *selector;
}

// Builds the widgets first, most of them unbound, then makes the bindings, whose callbacks use the
// widgets without a null test, and sets the size last. The right half gets its parameters from
// bindOutput() and the talk group from bindTalkChannel(); what does not depend on a selector, such
// as the left column and the talk level, is bound here once. handedIn has been moved from by the
// time the body runs, so the body must read the member handed.
Monitor::Monitor(ncl::Cpar& selector, Handed handedIn) : monitorSelector(selector), handed(std::move(handedIn))
{
    // Without an engine these are null, and the keys below are then given null parameters.
    auto* cfg = config();
    auto* talkback = cfg != nullptr ? cfg->talkback : nullptr;
    auto* solo = cfg != nullptr ? cfg->solo : nullptr;

    for (int t = 0; t < 2; ++t)
    {
        talkKeys[(size_t) t] = std::make_unique<TalkButton>(52, 44, t, resources::getImage("barArrowUpX16Y8_png"),
                                                            t == 0 ? "TALK A" : "TALK B");
        talkKeys[(size_t) t]->onColour = juce::Colour(amber);
        talkKeys[(size_t) t]->offColour = juce::Colour(darkAmber);
        addAndMakeVisible(*talkKeys[(size_t) t]);
    }
    for (int k = 0; k < (int) std::size(busKeyLooks); ++k)
    {
        auto& key = monitorBusKeys[(size_t) k];
        key = makeColumnKey(busKeyLooks[k]);
        // The three keys share one parameter and differ only in the index they carry, so the
        // choice is exclusive: SPEAKER carries 1, PH+SPK 2.
        key->valueIndex = k;
        key->fixedIndexMode = true;
        key->fixedIndex = k;
        key->setParameter(solo != nullptr ? solo->monitorBus : nullptr);
        addAndMakeVisible(*key);
    }
    // Same order as soloKeyLooks; the key captioned LR SWAP drives flip.
    ncl::Cpar* soloSwitches[] = {solo != nullptr ? solo->dim : nullptr, solo != nullptr ? solo->mute : nullptr,
                                 solo != nullptr ? solo->mono : nullptr, solo != nullptr ? solo->flip : nullptr};
    for (int k = 0; k < (int) std::size(soloKeyLooks); ++k)
    {
        auto& key = soloKeys[(size_t) k];
        key = makeColumnKey(soloKeyLooks[k]);
        key->setParameter(soloSwitches[k]);
        addAndMakeVisible(*key);
    }

    auto& talk = talkSelect();
    const char* talkTabIcons[] = {"talkbackAX24Y24_png", "talkbackBX24Y24_png"};
    const char* talkTabTexts[] = {"TALK A", "TALK B"};
    const char* monitorTabIcons[] = {"headphonesX24Y24_png", "monitorX24Y24_png"};
    const char* monitorTabTexts[] = {"PHONES", "SPEAKERS"};
    for (int t = 0; t < 2; ++t)
    {
        // Tab t stands for value t of its selector: the talk tabs write talkSelect(), the monitor
        // tabs the selector handed to the page. The bindings at the end of the constructor listen
        // to the same two parameters, which is how a tab press reaches the other widgets.
        talkTabs[(size_t) t] = std::make_unique<gui_modules::TabField>(
            160, 50, &talk, t, talkTabTexts[t], resources::getImage(talkTabIcons[t]), juce::Colour(tabText));
        monitorTabs[(size_t) t] =
            std::make_unique<gui_modules::TabField>(160, 50, &monitorSelector, t, monitorTabTexts[t],
                                                    resources::getImage(monitorTabIcons[t]), juce::Colour(tabText));
        addAndMakeVisible(*talkTabs[(size_t) t]);
        addAndMakeVisible(*monitorTabs[(size_t) t]);
    }

    const auto grey6 = paletteColour(gui_modules::grey6);
    switchModeTitle = makeTitle(rowOf(L::switchModeTitle), "SWITCH MODE", 20.0f, juce::Colour(titleGrey));
    autoDimTitle = makeTitle(rowOf(L::autoDimTitle), "AUTO DIM", 20.0f, juce::Colour(titleGrey));
    sendLevelsTitle = makeTitle(rowOf(L::sendLevelsTitle), "USE SEND LEVELS", 18.0f, juce::Colour(titleGrey),
                                juce::Justification::centredLeft);
    // Only the starting text; bindOutput() rewrites it for the output shown.
    settingsTitle = makeTitle(rowOf(L::settingsTitle), "PHONES SETTINGS", 20.0f, grey6);
    levelTitle = makeTitle(rowOf(L::levelTitle), "LEVEL", 20.0f, grey6);
    eqTitle = makeTitle(rowOf(L::eqTitle), "EQ", 18.0f, paletteColour(gui_modules::grey8));
    meterCaption = makeTitle(rowOf(L::meterCaption), "L    R", 12.0f, grey6);
    // Top to bottom beside the delay fader. At a step of 44 the labels are centred on y 239 to
    // 415, within the fader's span of 228 to 428.
    const char* marks[] = {"100", "75", "50", "25", "0.1 m"};
    for (int k = 0; k < (int) distanceMarks.size(); ++k)
        distanceMarks[(size_t) k] =
            makeTitle(rowOf(L::distanceMarks), marks[k], 12.0f, grey6, juce::Justification::centredRight);
    for (auto* label : {switchModeTitle.get(), autoDimTitle.get(), sendLevelsTitle.get(), settingsTitle.get(),
                        levelTitle.get(), eqTitle.get(), meterCaption.get()})
        addAndMakeVisible(*label);
    for (auto& mark : distanceMarks)
        addAndMakeVisible(*mark);

    // No parameter or labels yet: the switch edits the selected talk channel, which
    // bindTalkChannel() supplies.
    switchMode = std::make_unique<gui_modules::MultiSwitch>(92, 108, gui_modules::MultiSwitch::stackOf3, nullptr,
                                                            nullptr, false);
    addAndMakeVisible(*switchMode);
    // The level belongs to the talkback section and not to one channel, so this binding stays when
    // the talk tab changes.
    talkLevel =
        makeEncoder(L::talkLevel, gui_modules::Encoder::fromLeft, talkback != nullptr ? talkback->level : nullptr);
    talkLevel->setValueColour(amber);
    // Added hidden; showModel() decides whether it is seen.
    addChildComponent(*talkLevel);
    busDim = makeEncoder(L::busDim, gui_modules::Encoder::fromRight);
    monDim = makeEncoder(L::monDim, gui_modules::Encoder::fromRight);
    individual = std::make_unique<gui_modules::OnOffSwitch>(44, 32, nullptr, 0, juce::Colour(tabText));
    // The casts give the list one element type, since the three widgets have different classes and
    // the loop could not deduce a common one.
    for (juce::Component* c :
         {(juce::Component*) busDim.get(), (juce::Component*) monDim.get(), (juce::Component*) individual.get()})
        addAndMakeVisible(*c);
    // Box i is later bound to the channel's destination i, so the captions must follow that same
    // order.
    for (int i = 0; i < destinationCount; ++i)
    {
        auto& box = destinations[(size_t) i];
        box = std::make_unique<TalkDestBox>(destinationType(i), juce::String(destinationNumber(i)), nullptr);
        addAndMakeVisible(*box);
    }

    tagBox = std::make_unique<MonTagBox>(handed.tagColour);
    addAndMakeVisible(*tagBox);
    source = std::make_unique<gui_modules::MultiButton>(176, 36, resources::getImage("listboxX4Y16_png"), "SOURCE",
                                                        gui_modules::MultiButton::iconRight, 0);
    directIn = std::make_unique<gui_modules::MultiButton>(176, 36, resources::getImage("listboxX4Y16_png"), "DIRECT IN",
                                                          gui_modules::MultiButton::iconRight, 0);
    for (auto* button : {source.get(), directIn.get()})
    {
        // Both buttons report to buttonClicked(), which tells them apart by address.
        button->background = paletteColour(gui_modules::grey1);
        button->addListener(this);
        addAndMakeVisible(*button);
    }
    sourceLevel = makeEncoder(L::sourceLevel, gui_modules::Encoder::fromLeft);
    sourceMix = makeEncoder(L::sourceMix, gui_modules::Encoder::fromLeft);
    dim = makeEncoder(L::dim, gui_modules::Encoder::fromRight);
    pflDim = makeEncoder(L::pflDim, gui_modules::Encoder::fromRight);
    bandSolo = makeEncoder(L::bandSolo, gui_modules::Encoder::fromLeft);
    limiter = makeEncoder(L::limiter, gui_modules::Encoder::fromRight);
    dim->setValueColour(dimBlue);
    pflDim->setValueColour(dimBlue);
    bandSolo->setValueColour(bandYellow);
    for (auto* encoder : {sourceLevel.get(), sourceMix.get(), dim.get(), pflDim.get(), bandSolo.get(), limiter.get()})
        addAndMakeVisible(*encoder);

    eqCurve = std::make_unique<gui_modules::EqGraph>(124, 56, nullptr, gui_modules::EqGraph::curveOnly, nullptr);
    // Lets presses on the curve fall through to the page, whose mouseDown() opens the EQ page. A
    // curve that took the mouse would swallow them.
    eqCurve->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*eqCurve);
    delayFader = std::make_unique<gui_modules::Fader>(64, 200, gui_modules::Fader::trackAboveLit, nullptr,
                                                      gui_modules::Fader::withValueBox, gui_modules::Fader::withMouse);
    // 28 off each side of a 64 wide fader leaves a track 8 wide.
    delayFader->trackInsetLeft = 28;
    delayFader->trackInsetRight = 28;
    delayFader->backgroundColour = paletteColour(gui_modules::grey1);
    addAndMakeVisible(*delayFader);
    invert = makeSquareKey("invertX24Y24_png", "INVERT", 0xff1ed760);
    delay = makeSquareKey("delayX24Y24_png", "DELAY", bandYellow);
    addAndMakeVisible(*invert);
    addAndMakeVisible(*delay);

    meterScale = std::make_unique<gui_modules::MeterScale>(30, 350, graphs::meters::level37, false);
    meterScale->setTextColour(grey6);
    addAndMakeVisible(*meterScale);
    for (int side = 0; side < 2; ++side)
    {
        auto& meter = meters[(size_t) side];
        meter = std::make_unique<gui_modules::Meter>(13, 330, graphs::meters::level37, graphs::meters::monitorPair,
                                                     gui_modules::Meter::verticalMeter,
                                                     ae::MeterReadings(strips::engine()));
        // The two meters are built alike and differ by side only; bindOutput() points both at the
        // same monitor through sourceIndex.
        meter->side = (uint8_t) side;
        addAndMakeVisible(*meter);
    }
    // Starts without the mouse; bindOutput() turns it on where the level may be edited.
    levelFader = std::make_unique<gui_modules::Fader>(64, 268, gui_modules::Fader::roundedTrack, nullptr,
                                                      gui_modules::Fader::withValueBox, gui_modules::Fader::noMouse);
    levelFader->trackInsetLeft = 28;
    levelFader->trackInsetRight = 28;
    levelFader->fillColour = juce::Colour(monitorGreen);
    // Fully transparent, so the panel and the activity bar that paint() draws behind the fader are
    // not covered.
    levelFader->backgroundColour = juce::Colour(0);
    addAndMakeVisible(*levelFader);
    faderScale = std::make_unique<gui_modules::FaderScale>(30, 268, gui_modules::Fader::roundedTrack);
    faderScale->setTextColour(grey6);
    addAndMakeVisible(*faderScale);

    // Added after the other children, so it lies in front of the talk group it covers. It starts
    // hidden and follows the assign binding below.
    overlay = std::make_unique<TalkOverlay>();
    addChildComponent(*overlay);

    auto* engine = local();
    // bindOutput() runs for the monitor selector and, through showModel(), for the console model,
    // because the level fader depends on both.
    bindings.bind(selectorTag, &monitorSelector, [this] { bindOutput(); });
    bindings.bind(talkTag, &talk, [this] { bindTalkChannel(); });
    // The overlay shows while the talkback's assign parameter is at index 0.
    bindings.bind(assignTag, talkback != nullptr ? talkback->assign : nullptr,
                  [this, talkback] { overlay->setVisible(ncl::indexOf(talkback->assign) == 0); });
    bindings.bind(modelTag, engine != nullptr ? engine->localPrefs->consoleModel : nullptr, [this] { showModel(); });
    // Stays last: the change of size calls resized(), which places the children, so they must all
    // exist by now.
    setSize(1230, 440);
}

// Defined here and not in the header because the header only forward-declares the widget classes,
// and a unique_ptr needs the complete type to delete its object.
Monitor::~Monitor() = default;

// Looks the output up afresh on each call, so callers follow the selector without keeping a
// pointer. Null without an engine.
ae::Cmoncfg* Monitor::output() const
{
    auto* cfg = config();
    return cfg != nullptr ? cfg->monitor[ncl::indexOf(&monitorSelector) == monitorSpeakers ? 1 : 0] : nullptr;
}

// Index 1 is channel B and any other index channel A. Like output(), it is looked up on each call
// and null without an engine.
ae::Ctalkbackch* Monitor::talkChannel() const
{
    auto* cfg = config();
    return cfg != nullptr ? cfg->talkback->channels[ncl::indexOf(&talkSelect()) == 1 ? 1 : 0] : nullptr;
}

// Points the right half's widgets at the selected output. It may run any number of times, on a
// change of output or of model. Without an output it returns early and leaves the widgets as they
// were.
void Monitor::bindOutput()
{
    auto* out = output();
    if (out == nullptr)
        return;
    const bool speakers = ncl::indexOf(&monitorSelector) == monitorSpeakers;
    limiter->setParameter(out->limiter, keepMode, showValue, nullptr);
    dim->setParameter(out->dim, keepMode, showValue, nullptr);
    pflDim->setParameter(out->pflDim, keepMode, showValue, nullptr);
    bandSolo->setParameter(out->bandSoloTrim, keepMode, showValue, nullptr);
    sourceLevel->setParameter(out->sourceLevel, keepMode, showValue, nullptr);
    sourceMix->setParameter(out->sourceMix, keepMode, showValue, nullptr);
    // A double click returns to four fifths of the range: with 100 steps, to 80. It is set on each
    // rebind because it is worked out from the steps of the parameter just bound.
    sourceMix->setDoubleClickReturnValue(true, (double) (4 * out->sourceMix->getSteps() / 5));

    // Only the RACK model sets the speakers' own level here; elsewhere the console's level is shown.
    const bool ownLevel = isRack() && speakers;
    // Mind the names: when the local flag ownLevel is true the fader gets out->level, and
    // out->ownLevel is the one shown otherwise. Phones on a RACK, or speakers on another model,
    // both take the second case.
    levelFader->setParameter(ownLevel ? out->level : out->ownLevel);
    // Goes with the parameter above: the fader takes the mouse only while it holds the editable
    // level, and the value box is coloured to match.
    levelFader->mouseEnabled = ownLevel;
    levelFader->valueBoxColour = paletteColour(ownLevel ? gui_modules::grey8 : gui_modules::grey6);
    levelFader->repaint();

    eqCurve->setParameter(out->eq);
    source->setParameter(out->source);
    directIn->setParameter(out->directInput);
    delayFader->setParameter(out->delay->distance);
    delay->setParameter(out->delay->on);
    invert->setParameter(out->invert);
    tagBox->setParameter(out->tags);
    settingsTitle->setText(speakers ? "SPEAKERS SETTINGS" : "PHONES SETTINGS", juce::dontSendNotification);
    // These two parameters belong to the output, so they are bound again at each switch, under the
    // same tags as before.
    bindings.bind(delayTag, out->delay->on, [this] { showDelayColour(); });
    // Repaints only the strip the activity bar moves in, as the level can change often and the
    // rest of the page does not depend on it.
    bindings.bindQuietly(activityTag, out->activeLevel, [this] { repaint(activityArea); });
    for (auto& meter : meters)
        meter->sourceIndex = out->monitorIndex;
    // paint() reads the activity level from output(), so a new output needs a fresh drawing even
    // if no level changes.
    repaint();
}

// The fader and its value box are yellow while the delay is on and grey while it is off or there
// is no output. It runs from the binding on the delay switch, so the INVERT and DELAY keys need no
// code here.
void Monitor::showDelayColour()
{
    auto* out = output();
    const auto colour = juce::Colour(out != nullptr && out->delay->on->isOn() ? delayOn : keyGrey);
    delayFader->fillColour = colour;
    delayFader->valueBoxColour = colour;
    delayFader->repaint();
}

// Binds the output again because the choice of level parameter and the fader's mouse use depend on
// the model, then shows the talk level on a RACK only.
void Monitor::showModel()
{
    bindOutput();
    talkLevel->setVisible(isRack());
}

// The talk group's counterpart of bindOutput(): moves the switch, the dims and the destination
// boxes to the selected channel. Without a channel they keep what they had.
void Monitor::bindTalkChannel()
{
    auto* channel = talkChannel();
    if (channel == nullptr)
        return;
    switchMode->setParameterAndLabels(channel->mode, nullptr);
    busDim->setParameter(channel->busDim, keepMode, showValue, nullptr);
    monDim->setParameter(channel->monDim, keepMode, showValue, nullptr);
    individual->setParameter(channel->individual);
    for (int i = 0; i < destinationCount; ++i)
        destinations[(size_t) i]->setParameter(channel->destinations[i]);
}

// Draws only what lies behind the children, back to front: black ground, left strip and talk
// panels, destination frames, output panels, EQ well, activity bar. A later shape covers an
// earlier one, so the order matters.
void Monitor::paint(juce::Graphics& g)
{
    const int height = getHeight();
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(panel));
    // From y 4 with the full height, the strip runs 4 pixels past the lower edge and is clipped
    // there, so no gap shows at the bottom.
    g.fillRect(6, 4, 60, height);
    // Continues the tab row: the two talk tabs end at 72 + 2 * 160 = 392, and this fills on to
    // 480.
    g.fillRect(392, 4, 88, 50);
    // Only the first element names its type; the loop deduces the list's type from it, and the
    // bare braces that follow convert to it.
    for (const auto& r : {juce::Rectangle<int>(72, 60, 200, 36),
                          {72, 102, 200, 128},
                          {72, 282, 200, 36},
                          {72, 324, 200, 112},
                          {280, 60, 200, 376}})
        g.fillRoundedRectangle(r.toFloat(), 2.0f);

    g.setFont(gui_modules::arialFont(16.0f));
    for (const auto& frame : frames)
    {
        const juce::Rectangle<int> area(frameX, frame.y, frameW, frame.h);
        g.setColour(juce::Colours::black);
        g.fillRect(area);
        g.setColour(juce::Colour(frameGrey));
        // A line is drawn centred on its path, so pulling the path in by 1 keeps the 2 wide border
        // inside the frame's area.
        g.drawRoundedRectangle(area.toFloat().reduced(1.0f), 2.0f, 2.0f);
        g.fillRect(frameX + 1, frame.y + 1, frameW - 2, 23);
        g.setColour(juce::Colour(titleGrey));
        g.drawText(frame.caption, frameX + 1, frame.y, frameW - 2, 24, juce::Justification::centred, false);
    }

    // Set again because the frame loop leaves the title grey as the current colour.
    g.setColour(juce::Colour(panel));
    g.fillRect(808, 4, 296, 50);
    for (const auto& r : {juce::Rectangle<int>(488, 60, 408, 36),
                          {488, 102, 200, 334},
                          {696, 102, 200, 54},
                          {696, 162, 200, 274},
                          {904, 60, 200, 36},
                          {904, 102, 200, 334}})
        g.fillRoundedRectangle(r.toFloat(), 2.0f);
    // A black gap at y 262 to 268 splits the tall panel in two: source, level and mix above, the
    // dims and band solo below.
    g.setColour(juce::Colours::black);
    g.fillRoundedRectangle(488.0f, 262.0f, 200.0f, 6.0f, 2.0f);

    g.setColour(juce::Colour(well));
    g.fillRect(708, 164, 176, 54);
    g.setColour(juce::Colour(keyGrey));
    g.drawRect(708, 164, 176, 54, 2);

    // The bar rises with the level, as y falls while p grows: p 0 draws it at 413, p 100 at 313.
    // At 80 wide it sticks out 8 pixels on each side of the 64 wide fader in front of it.
    if (auto* out = output())
    {
        const int p = out->activeLevel->getIndexScaled(activitySteps);
        g.setColour(juce::Colour(monitorGreen));
        g.fillRoundedRectangle(1016.0f, (float) (413 - p), 80.0f, 4.0f, 2.0f);
    }
}

// The table gives the positions and childAt() the components, so moving a child means editing its
// row only.
void Monitor::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

// The counterpart of the table: n counts within a row and is not checked, so it must stay below
// the row's count.
juce::Component* Monitor::childAt(int child, int n)
{
    switch (child)
    {
        case L::talkKeys:
            return talkKeys[(size_t) n].get();
        case L::monitorBusKeys:
            return monitorBusKeys[(size_t) n].get();
        case L::soloKeys:
            return soloKeys[(size_t) n].get();
        case L::talkTabs:
            return talkTabs[(size_t) n].get();
        case L::switchModeTitle:
            return switchModeTitle.get();
        case L::switchMode:
            return switchMode.get();
        case L::talkLevel:
            return talkLevel.get();
        case L::autoDimTitle:
            return autoDimTitle.get();
        case L::busDim:
            return busDim.get();
        case L::monDim:
            return monDim.get();
        case L::sendLevelsTitle:
            return sendLevelsTitle.get();
        case L::individual:
            return individual.get();
        case L::busDestinations:
            return destinations[(size_t) n].get();
        case L::matrixDestinations:
            // The three destination rows share one array. With 16 buses and 8 matrices, matrix n
            // is box 16 + n and main n is box 24 + n, which ends at 27, the last of
            // destinationCount.
            return destinations[(size_t) (console::sends::matrices.first + n)].get();
        case L::mainDestinations:
            return destinations[(size_t) (console::sends::count + n)].get();
        case L::overlay:
            return overlay.get();
        case L::monitorTabs:
            return monitorTabs[(size_t) n].get();
        case L::tagBox:
            return tagBox.get();
        case L::settingsTitle:
            return settingsTitle.get();
        case L::levelTitle:
            return levelTitle.get();
        case L::source:
            return source.get();
        case L::sourceLevel:
            return sourceLevel.get();
        case L::sourceMix:
            return sourceMix.get();
        case L::dim:
            return dim.get();
        case L::pflDim:
            return pflDim.get();
        case L::bandSolo:
            return bandSolo.get();
        case L::directIn:
            return directIn.get();
        case L::eqTitle:
            return eqTitle.get();
        case L::eqCurve:
            return eqCurve.get();
        case L::delayFader:
            return delayFader.get();
        case L::distanceMarks:
            return distanceMarks[(size_t) n].get();
        case L::invert:
            return invert.get();
        case L::delay:
            return delay.get();
        case L::limiter:
            return limiter.get();
        case L::meterScale:
            return meterScale.get();
        case L::meters:
            return meters[(size_t) n].get();
        case L::meterCaption:
            return meterCaption.get();
        case L::levelFader:
            return levelFader.get();
        case L::faderScale:
            return faderScale.get();
        default:
            return nullptr;
    }
}

// p is in the page's coordinates, as are the bounds of its children. The gaps between boxes give
// null.
TalkDestBox* Monitor::destinationAt(juce::Point<int> p) const
{
    for (const auto& box : destinations)
        if (box->getBounds().contains(p))
            return box.get();
    return nullptr;
}

// The press decides what the whole drag does: on a box it picks the state to carry, elsewhere it
// leaves dragging off, so a drag that starts outside the boxes changes none of them.
void Monitor::mouseDown(const juce::MouseEvent& e)
{
    dragging = false;
    const auto p = e.getPosition();
    if (p.x >= eqWellLeft && p.x <= eqWellRight && p.y >= eqWellTop && p.y <= eqWellBottom)
    {
        // Without a local engine the press opens nothing, but it still ends here and does not go
        // on to the boxes.
        if (auto* engine = local())
            engine->pageIndex->setIndex(monitorEqPage, ncl::noForce, ncl::editorSource);
        return;
    }
    if (auto* box = destinationAt(p))
    {
        // The state is taken once, from the box pressed: a press on a box that is on switches it
        // off, and the boxes dragged over are then switched off too.
        dragValue = !box->isOn();
        box->setOn(dragValue);
        dragging = true;
    }
}

void Monitor::mouseDrag(const juce::MouseEvent& e)
{
    if (!dragging)
        return;
    // Sets the carried state and does not toggle, because several drag events can land in one box
    // and toggling would flip it back and forth.
    if (auto* box = destinationAt(e.getPosition()))
        box->setOn(dragValue);
}

void Monitor::mouseUp(const juce::MouseEvent&)
{
    dragging = false;
}

// Looks up the output at the click, so the pick list and the picker work on the output shown at
// that moment; without one the click does nothing. The direct-input key also does nothing when no
// picker was handed in.
void Monitor::buttonClicked(juce::Button* button)
{
    auto* out = output();
    if (out == nullptr)
        return;
    if (button == source.get())
        gui_modules::openPickList(*source, std::make_unique<gui_modules::ZarnListBox>(
                                               176, 24, 0, out->source, 0, gui_modules::ZarnListBox::byIndex));
    else if (button == directIn.get() && handed.openDirectInput)
        handed.openDirectInput(*directIn, *out->directInput);
}
