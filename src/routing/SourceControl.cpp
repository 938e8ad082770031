// The source settings panel of the source editor page.
#include "routing/SourceControl.h"

#include "ae/CaudioEngine.h"
#include "ae/Cglobals.h"
#include "ae/Cio.h"
#include "ae/Ciousersignal.h"
#include "ae/Cosccfg.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "gui_modules/Palette.h"
#include "popups/AlertWin.h"
#include "resources/ImageCatalogue.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = SourceControl::Layout;

namespace
{
/** The binding set's tags: the nodes the panel follows. */
enum Binding : int
{
    tickBinding,
    headAmpBinding,
    modeBinding,
    // This binding and the oscillator mode binding exclude each other: showGroupControls binds one
    // at most and releases the other.
    userSignalBinding,
    remoteNameBinding,
    oscillatorModeBinding,
    customSyncBinding,
    // A change of the remote port refreshes only the customisation part, because the port decides
    // which sync node that part follows.
    remotePortBinding
};

constexpr juce::uint32 black = 0xff000000;
constexpr juce::uint32 dimGrey = 0xff8e8e8e;
constexpr juce::uint32 lightGrey = 0xffcbcbcb;
constexpr juce::uint32 gold = 0xfff0cb5c;
constexpr juce::uint32 darkGold = 0xff78652e;
constexpr juce::uint32 muteRed = 0xfff25056;
constexpr juce::uint32 frequencyBlue = 0xff4a90e2;
constexpr juce::uint32 remoteNameBlue = 0xff3e63cc;
constexpr juce::uint32 preTapColour = 0xffe50041;
constexpr juce::uint32 postTapColour = 0xff00bf3f;
// Indexed by the step of the source's mode, as are the texts and images below, so the three tables
// must keep the same order. The first two colours also serve the side switches, and the first one
// the selected connectors.
constexpr juce::uint32 modeColours[] = {0xff4175c8, 0xff829900, 0xffbd631a};
constexpr const char* modeTexts[] = {"MONO", "STEREO", "MID/SIDE"};
constexpr const char* modeImages[] = {"monoX32Y16_png", "stereoX32Y16_png", "msX32Y16_png"};
// The position is the remote port step that the key writes: 0 is off and 1 to 3 are the AES50
// ports. The captions below must stay in the same order.
constexpr const char* remoteImages[] = {"clearIconSX16Y16_png", "grp_ethcon_aX24Y28LA_png", "grp_ethcon_bX24Y28LA_png",
                                        "grp_ethcon_cX24Y28LA_png"};
constexpr const char* remoteCaptions[] = {"OFF", "AES50 A", "AES50 B", "AES50 C"};
const char* const tapLabelsOfInputs[] = {"TAP", "POST"};
const char* const tapLabelsOfMixes[] = {"PRE", "POST"};
// User signal groups from this step upwards take the PRE and POST labels; the steps below it take
// TAP and POST.
constexpr int mixTapKind = 3;

/** The mode rows: three rows of 48 pixels from y 242, the press area 8..161. */
constexpr int modeRowsTop = 242;
// The labels, the painted rows and the division in mouseDown all use this height, so a change here
// moves them together.
constexpr int modeRowHeight = 48;
const juce::Rectangle<int> modeArea{8, modeRowsTop, 154, 3 * modeRowHeight};
/** The gain fader: full height for the source's own head amp, shorter under a user signal's assignment. */
const juce::Rectangle<int> ownGainBounds{348, 120, 64, 240};
const juce::Rectangle<int> fedGainBounds{348, 220, 64, 160};
const juce::Point<int> stereoMeterAt{284, 108};
// A lone meter is 13 wide and so centred near x 296, over the mono label's centre at 280 + 16. The
// stereo pair spans 284 to 316, as wide as the stereo label.
const juce::Point<int> monoMeterAt{290, 108};

/** Draws an image's alpha in the current colour at its own size. */
void drawMask(juce::Graphics& g, const char* image, int x, int y)
{
    g.drawImageAt(resources::getImage(image), x, y, true);
}

std::unique_ptr<gui_modules::IconButton> makeHoldKey(const char* image, const char* caption)
{
    auto key = std::make_unique<gui_modules::IconButton>(
        58, 52, resources::getImage(image), caption, gui_modules::IconButton::plainCaptionBelow, juce::Colour(black),
        juce::Colour(black), juce::Colour(dimGrey));
    // The panel takes the presses: a press starts the hold as well as the click.
    key->setInterceptsMouseClicks(false, false);
    return key;
}
} // namespace

// The four numbers after the child are its bounds; the optional last three are a count and the x
// and y step between copies. The mode rows thus start at y 242, 290 and 338. The gain fader and
// the first meter get only a starting place here, since placeMovingChildren moves them to suit the
// source.
constexpr Placement SourceControl::Layout::placements[] = {
    {L::connectionBoxes, 40, 6, 92, 64, source_edit::maxUses, 96, 0},
    {L::noConnections, 20, 4, 424, 72},
    {L::initialize, 8, 94, 154, 40},
    {L::groupName, 30, 152, 112, 24},
    {L::modeRows, 80, modeRowsTop, 100, modeRowHeight, 3, 0, modeRowHeight},
    {L::inputNumbers, 44, 194, 24, 24, 3, 30, 0},
    {L::remoteButtons, 184, 106, 58, 52, remoteButtonCount, 0, 56},
    {L::remoteText, 184, 90, 58, 16},
    {L::receiveButton, 184, 338, 58, 52},
    {L::sourcePrefix, 324, 368, 32, 16},
    {L::remoteDevice, 356, 368, 96, 16},
    {L::remoteSource, 452, 368, 64, 16},
    {L::meters, 284, 108, 13, 256, 2, 19, 0},
    {L::meterScale, 252, 103, 30, 264},
    {L::stereoLabel, 284, 364, 32, 24},
    {L::monoLabel, 280, 364, 32, 24},
    {L::mute, 440, 320, 66, 36},
    {L::oscillatorLevel, 320, 112, 192, 36},
    {L::oscillatorFrequency, 320, 180, 192, 36},
    {L::oscillatorType, 416, 260, 92, 120},
    {L::stripField, 329, 108, 96, 64},
    {L::sourceBox, 322, 100, 112, 112},
    {L::tapPoint, 326, 192, 102, 36},
    {L::sideBoth, 352, 248, 44, 36},
    {L::sideLeft, 338, 284, 36, 36},
    {L::sideRight, 374, 284, 36, 36},
    {L::phantom, 450, 100, 48, 88},
    {L::polarity, 441, 220, 64, 64},
    {L::gain, 346, 120, 64, 240},
};

// Builds all children once and binds them to nodes that exist without a chosen source. The parts
// that depend on the source are filled by refresh after setSource.
SourceControl::SourceControl(const SourceEditNodes& nodesIn, std::function<bool(int)> markedIn)
    : noConnectionsLabel(424, 72, 24.0f, paletteColour(gui_modules::grey4), "NO CONNECTIONS",
                         juce::Justification::centred, 0),
      initializeButton(154, 40, resources::getImage("resetX24Y24_png"), "INITIALIZE", true),
      groupNameLabel(112, 24, 18.0f, paletteColour(gui_modules::grey6), "", juce::Justification::centred, 0),
      remoteLabel(58, 16, 12.0f, juce::Colour(dimGrey), "REMOTE", juce::Justification::centred, 0),
      receiveButton(58, 52, resources::getImage("customizationX24Y24_png"), "RCV CUST",
                    gui_modules::IconButton::plainCaptionBelow, juce::Colour(black), juce::Colour(black),
                    juce::Colour(dimGrey)),
      sourcePrefixLabel(32, 16, 16.0f, juce::Colour(dimGrey), "SRC:", juce::Justification::centred, 0),
      remoteDeviceLabel(96, 16, 16.0f, juce::Colour(lightGrey), "", juce::Justification::centred, 0),
      remoteSourceLabel(64, 16, 16.0f, juce::Colour(remoteNameBlue), "", juce::Justification::centred, 1),
      meterScale(30, 264, graphs::meters::level37, gui_modules::Meter::verticalMeter),
      stereoLabel(32, 24, 11.0f, paletteColour(gui_modules::grey6), "L    R", juce::Justification::centred, 0),
      monoLabel(32, 24, 11.0f, paletteColour(gui_modules::grey6), "IN", juce::Justification::centred, 0),
      muteButton(66, 36, nullptr, nullptr, "MUTE"), oscillatorLevel(192, 36, gui_modules::Encoder::fromLeft, nullptr),
      oscillatorFrequency(192, 36, gui_modules::Encoder::dot, nullptr),
      oscillatorType(92, 120, gui_modules::MultiSwitch::stackOf3, nullptr, nullptr, false),
      stripField(96, 64, ChInfoField::showsAltInputOnly), sourceBox(1, false, nodesIn.tiles),
      tapPoint(102, 36, gui_modules::MultiSwitch::rowOf2, nullptr, tapLabelsOfMixes, false),
      phantomButton(48, 88, nodesIn.tiles.tick),
      polarityButton(64, 64, resources::getImage("polarityX24Y24_png"), "POL", gui_modules::IconButton::captionBelow,
                     paletteColour(gui_modules::paletteAmber), juce::Colour(gui_modules::IconButton::noBackground),
                     paletteColour(gui_modules::grey5)),
      gainFader(64, 240, gui_modules::Fader::roundedTrack, nullptr, gui_modules::Fader::withValueBox,
                gui_modules::Fader::withMouse),
      nodes(nodesIn), marked(std::move(markedIn))
{
    // Setting the size already calls resized while the child arrays are still empty; childAt
    // returns null for those entries. The call at the end of the constructor does the real
    // placing.
    setSize(width, height);
    for (auto& box : connectionBoxes)
    {
        // Added hidden, since only a search knows how many boxes are in use.
        box = std::make_unique<SourceConnBox>(nodes);
        addChildComponent(*box);
    }
    addAndMakeVisible(noConnectionsLabel);
    initializeButton.addListener(this);
    addAndMakeVisible(initializeButton);
    addAndMakeVisible(groupNameLabel);
    for (size_t i = 0; i < modeRows.size(); ++i)
    {
        modeRows[i] =
            std::make_unique<gui_modules::TextLabel>(100, modeRowHeight, 18.0f, paletteColour(gui_modules::grey8),
                                                     modeTexts[i], juce::Justification::centredLeft, 0);
        addAndMakeVisible(*modeRows[i]);
    }
    for (auto& number : inputNumbers)
    {
        number = std::make_unique<gui_modules::TextLabel>(24, 24, 18.0f, paletteColour(gui_modules::grey6), "",
                                                          juce::Justification::centred, 0);
        addAndMakeVisible(*number);
    }
    for (int i = 0; i < remoteButtonCount; ++i)
    {
        auto& key = remoteButtons[(size_t) i];
        key = makeHoldKey(remoteImages[i], remoteCaptions[i]);
        // Lit while "rmt" stands at the key's port; a press always chooses that port.
        key->valueIndex = i;
        key->fixedIndexMode = true;
        key->fixedIndex = i;
        key->iconWidth = i == 0 ? 32 : 30;
        key->iconHeight = i == 0 ? 32 : 33;
        key->iconTop = 1;
        // Only the OFF key gets a fixed lit colour here. The port keys are coloured in
        // showGainSection, where the state of the remote control is known.
        if (i == 0)
            key->onColour = juce::Colour(dimGrey);
        addChildComponent(*key);
    }
    addAndMakeVisible(remoteLabel);
    receiveButton.iconWidth = 36;
    receiveButton.iconHeight = 36;
    receiveButton.iconTop = 1;
    // Like the remote keys, this one lets presses through to the panel, where mouseDown performs
    // the click and starts the hold.
    receiveButton.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(receiveButton);
    addAndMakeVisible(sourcePrefixLabel);
    addAndMakeVisible(remoteDeviceLabel);
    addAndMakeVisible(remoteSourceLabel);
    for (size_t i = 0; i < meters.size(); ++i)
    {
        meters[i] = std::make_unique<gui_modules::Meter>(13, 256, graphs::meters::level37, graphs::meters::inputSource,
                                                         gui_modules::Meter::verticalMeter, nodes.tiles.meters);
        // Meter 0 takes side 0 and meter 1 side 1. Both are later given the same source number, so
        // the side is all that tells them apart.
        meters[i]->side = (uint8_t) i;
        addAndMakeVisible(*meters[i]);
    }
    meterScale.setTextColour(paletteColour(gui_modules::grey6));
    addAndMakeVisible(meterScale);
    addAndMakeVisible(stereoLabel);
    addAndMakeVisible(monoLabel);
    muteButton.setColours(juce::Colour(muteRed), juce::Colour());
    addAndMakeVisible(muteButton);
    oscillatorLevel.setValueColour(paletteColour(gui_modules::grey8).getARGB());
    oscillatorFrequency.setValueColour(frequencyBlue);
    addAndMakeVisible(oscillatorLevel);
    addAndMakeVisible(oscillatorFrequency);
    addAndMakeVisible(oscillatorType);
    // The field must not take the press itself: the panel's mouseDown opens the signal popup for
    // it. The same holds for the source box below.
    stripField.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(stripField);
    sourceBox.setInterceptsMouseClicks(false, false);
    addChildComponent(sourceBox);
    tapPoint.setSegmentColours(preTapColour, postTapColour);
    addChildComponent(tapPoint);
    // Each entry gives the width, the step of the side parameter, the text and the colour. The
    // order has to match sideBoth, sideLeft and sideRight in the layout, because childAt turns the
    // child number into an index of this array.
    const std::array<std::tuple<int, int, const char*, juce::uint32>, 3> sides = {
        std::tuple{44, 0, "L + R", modeColours[0]}, std::tuple{36, 1, "L", modeColours[1]},
        std::tuple{36, 2, "R", modeColours[1]}};
    for (size_t i = 0; i < sides.size(); ++i)
    {
        const auto& [w, index, text, colour] = sides[i];
        sideSwitches[i] =
            std::make_unique<gui_modules::RadioSwitch>(w, 36, index, text, nullptr, juce::Colour(colour), false);
        addChildComponent(*sideSwitches[i]);
    }
    addAndMakeVisible(phantomButton);
    polarityButton.captionOnColour = paletteColour(gui_modules::grey8);
    polarityButton.iconWidth = 36;
    polarityButton.iconHeight = 36;
    addAndMakeVisible(polarityButton);
    gainFader.trackInsetLeft = 26;
    gainFader.trackInsetRight = 26;
    gainFader.fillColour = paletteColour(gui_modules::paletteAmber);
    gainFader.backgroundColour = paletteColour(gui_modules::grey1);
    addAndMakeVisible(gainFader);

    // Until the page hands a source the controls stand on placeholders of the source list.
    if (auto* io = nodes.tiles.io)
    {
        if (auto* second = io->source(2))
        {
            muteButton.setParameters(second->mute, second->effectiveMute, nullptr, false);
            gainFader.setParameter(second->gain);
        }
        if (auto* oscillator = io->source(ae::sourceGroup(ae::oscillatorSourceGroup).start))
            if (oscillator->oscillator != nullptr)
            {
                // The mode argument lies one past the encoder's last mode; showGroupControls
                // passes the same value under the name keepMode.
                oscillatorLevel.setParameter(oscillator->oscillator->level, gui_modules::Encoder::lastMode + 1, false,
                                             nullptr);
                oscillatorFrequency.setParameter(oscillator->oscillator->frequency, gui_modules::Encoder::lastMode + 1,
                                                 false, nullptr);
                oscillatorType.setParameter(oscillator->oscillator->mode);
            }
    }
    // A hidden panel never searched, only counted down: back in sight, the first tick searches, as it did after
    // any hide of a second or more.
    bindings.bindWhileShowing(
        tickBinding, *this, nodes.tiles.tick, [this] { refresh(tick); }, [this] { searchCountdown = 0; });
    // Every child exists by now, so this pass can place the ones that the first resized call had
    // to miss.
    resized();
}

// The alert window may still hold a question of this panel. It is withdrawn so that no answer is
// sent to a destroyed listener, and the timer is stopped so that no hold can raise a new one.
SourceControl::~SourceControl()
{
    stopTimer();
    if (alertWin != nullptr)
        alertWin->withdrawQuestion(this);
}

// Gives the placement table access to the children. For the arrays an index out of range gives
// null; the single children ignore the index.
juce::Component* SourceControl::childAt(int child, int n)
{
    const auto at = [n](auto& list) -> juce::Component*
    { return n >= 0 && n < (int) list.size() ? list[(size_t) n].get() : nullptr; };
    switch (child)
    {
        case L::connectionBoxes:
            return at(connectionBoxes);
        case L::noConnections:
            return &noConnectionsLabel;
        case L::initialize:
            return &initializeButton;
        case L::groupName:
            return &groupNameLabel;
        case L::modeRows:
            return at(modeRows);
        case L::inputNumbers:
            return at(inputNumbers);
        case L::remoteButtons:
            return at(remoteButtons);
        case L::remoteText:
            return &remoteLabel;
        case L::receiveButton:
            return &receiveButton;
        case L::sourcePrefix:
            return &sourcePrefixLabel;
        case L::remoteDevice:
            return &remoteDeviceLabel;
        case L::remoteSource:
            return &remoteSourceLabel;
        case L::meters:
            return at(meters);
        case L::meterScale:
            return &meterScale;
        case L::stereoLabel:
            return &stereoLabel;
        case L::monoLabel:
            return &monoLabel;
        case L::mute:
            return &muteButton;
        case L::oscillatorLevel:
            return &oscillatorLevel;
        case L::oscillatorFrequency:
            return &oscillatorFrequency;
        case L::oscillatorType:
            return &oscillatorType;
        case L::stripField:
            return &stripField;
        case L::sourceBox:
            return &sourceBox;
        case L::tapPoint:
            return &tapPoint;
        case L::sideBoth:
        case L::sideLeft:
        case L::sideRight:
            // The subtraction needs the three side entries to be consecutive in the layout:
            // sideRight minus sideBoth must be 2.
            return n == 0 ? sideSwitches[(size_t) (child - L::sideBoth)].get() : nullptr;
        case L::phantom:
            return &phantomButton;
        case L::polarity:
            return &polarityButton;
        case L::gain:
            return &gainFader;
        default:
            return nullptr;
    }
}

void SourceControl::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
    // Has to follow the table's placing, which would otherwise put the fader and the first meter
    // back at their starting places.
    placeMovingChildren();
}

// Needs a current look, so it leaves the table's positions alone until a source has been set.
void SourceControl::placeMovingChildren()
{
    if (edited == nullptr)
        return;
    gainFader.setBounds(look.gainTall ? ownGainBounds : fedGainBounds);
    meters[0]->setTopLeftPosition(look.stereo ? stereoMeterAt : monoMeterAt);
}

// The effective source is only provisional here; bindSource works out the real one during the
// refresh. With a null source refresh returns at once, and paint draws just the background.
void SourceControl::setSource(ae::Csource* source)
{
    edited = source;
    effective = source;
    refresh(newSource);
}

// The single entry for all changes: the notices of the bound nodes, the tick and a new source. It
// renews the look first and then runs only the sections that the change touches. Those sections
// read the look and do not compute it, so calling one directly could show an outdated state.
void SourceControl::refresh(int what)
{
    if (edited == nullptr || nodes.engine == nullptr)
        return;
    // The tick only counts down to the next search; the look changes with the nodes' notices.
    if (what != tick)
        look = source_edit::panelLookOf(*nodes.engine, *edited);
    switch (what)
    {
        case newSource:
            // Comes first because the gain section binds its fader and phantom key to the
            // effective source that is found here.
            bindSource();
            showFixedControls();
            showGainSection();
            showCustomisation();
            showModeAndMeters();
            showAssignment();
            showRemoteLine();
            searchConnections(what);
            break;
        case headAmp:
            showGainSection();
            break;
        // Searches again as well, because the search depends on whether the source is stereo.
        case mode:
            showModeAndMeters();
            searchConnections(what);
            break;
        // A new assignment can change which source supplies the gain, so the effective source is
        // found again before the gain section is shown.
        case userSignal:
            bindSource();
            showGainSection();
            showModeAndMeters();
            showAssignment();
            break;
        case remoteName:
            showRemoteLine();
            break;
        case oscillatorMode:
            showGroupControls();
            break;
        case customisation:
            showCustomisation();
            break;
        case tick:
            searchConnections(what);
            break;
        default:
            break;
    }
}

// Finds the source whose gain and phantom the panel operates, while the notices stay with the
// edited source. Without an io node the edited source stands for itself.
void SourceControl::bindSource()
{
    effective = nodes.engine->io != nullptr ? source_edit::effectiveSourceOf(*nodes.engine->io, *edited) : edited;
    // Both nodes share one tag and one refresh, since either of them can change who controls the
    // head amp.
    bindings.bindQuietly(headAmpBinding, {edited->headampType, edited->remoteActive}, [this] { refresh(headAmp); });
    bindings.bindQuietly(modeBinding, edited->mode, [this] { refresh(mode); });
    bindings.bindQuietly(remoteNameBinding, edited->remoteDestination, [this] { refresh(remoteName); });
}

void SourceControl::showFixedControls()
{
    muteButton.setParameters(edited->mute, edited->effectiveMute, nullptr, false);
    muteButton.setVisible(true);
    if (edited->polarity != nullptr)
        polarityButton.setParameter(edited->polarity);
    // Visibility comes from the look, not from whether the parameter exists.
    polarityButton.setVisible(look.polarity);
    groupNameLabel.setText(ae::sourceGroup(edited->group).label, juce::dontSendNotification);
    showGroupControls();
}

// Chooses between the oscillator controls and the user signal binding. It also runs on each change
// of the oscillator mode, so it must be able to bind the same source again.
void SourceControl::showGroupControls()
{
    if (auto* oscillator = edited->oscillator)
    {
        constexpr int keepMode = gui_modules::Encoder::lastMode + 1;
        oscillatorLevel.setParameter(oscillator->level, keepMode, false, nullptr);
        oscillatorFrequency.setParameter(oscillator->frequency, keepMode, false, nullptr);
        oscillatorType.setParameter(oscillator->mode);
        // The notice leads back to this method with a renewed look, so the frequency encoder
        // appears or goes as the mode changes.
        bindings.bindQuietly(oscillatorModeBinding, oscillator->mode, [this] { refresh(oscillatorMode); });
        bindings.unbind(userSignalBinding);
        oscillatorLevel.setVisible(true);
        oscillatorType.setVisible(true);
        oscillatorFrequency.setVisible(look.frequency);
        return;
    }
    bindings.unbind(oscillatorModeBinding);
    // Most of what depends on the assignment is refreshed through this binding; a source without a
    // user signal must release the one of the source shown before.
    if (edited->userSignal != nullptr)
        bindings.bindQuietly(userSignalBinding, edited->userSignal, [this] { refresh(userSignal); });
    else
        bindings.unbind(userSignalBinding);
    oscillatorLevel.setVisible(false);
    oscillatorFrequency.setVisible(false);
    oscillatorType.setVisible(false);
}

// Shows who controls the head amp. The fader and the phantom key follow the effective source,
// while the remote keys follow the edited one, so under a user signal's assignment these can be
// two different sources.
void SourceControl::showGainSection()
{
    if (look.gain)
    {
        gainFader.setParameter(effective->gain);
        phantomButton.setParameter(effective->phantom);
        // The fader shows its parameter as it binds it. A notice of the gain would reach the page's copy listener
        // too and copy the gain to the marked sources, though nobody changed it.
        placeMovingChildren();
        gainFader.setVisible(true);
        phantomButton.setVisible(true);
        // The keys are handed the port parameter further down; this extra binding exists because
        // the customisation part has to follow the port too.
        if (edited->remote != nullptr)
            bindings.bindQuietly(remotePortBinding, edited->remote, [this] { refresh(customisation); });
        else
            bindings.unbind(remotePortBinding);
        for (int i = 0; i < remoteButtonCount; ++i)
        {
            auto& key = *remoteButtons[(size_t) i];
            if (edited->remote == nullptr)
            {
                key.setVisible(false);
                continue;
            }
            key.setParameter(edited->remote);
            if (i > 0)
            {
                // Bright gold means that the remote control is active, dark gold that a port is
                // chosen but not active.
                key.onColour = juce::Colour(look.remoteActive ? gold : darkGold);
                key.offColour = juce::Colour(dimGrey);
            }
            key.repaint();
        }
        remoteLabel.setColour(juce::Label::textColourId, juce::Colour(look.remoteActive ? lightGrey : dimGrey));
        remoteLabel.setVisible(look.remoteButtons);
    }
    else
    {
        // Without a gain section the port no longer matters to the panel, and the notice of an
        // earlier source must not linger.
        bindings.unbind(remotePortBinding);
        gainFader.setVisible(false);
        phantomButton.setVisible(false);
        for (auto& key : remoteButtons)
            key->setVisible(false);
        remoteLabel.setVisible(false);
    }
    // Runs for both branches, so the key's state is right before it is next shown.
    phantomButton.active = look.localControl;
    phantomButton.repaint();
    if (look.localControl)
    {
        gainFader.fillColour = juce::Colour(gold);
        gainFader.valueBoxColour = juce::Colour(0xffffffff);
    }
    else
    {
        // Without local control the fader is dimmed in two grades: dark gold while the effective
        // source is under active remote control, grey otherwise.
        const bool remoteOn = ncl::isOn(effective->remoteActive);
        gainFader.fillColour = juce::Colour(remoteOn ? darkGold : dimGrey);
        gainFader.valueBoxColour = juce::Colour(dimGrey);
    }
    gainFader.repaint();
    // The panel draws the band behind the remote keys according to the remote label's visibility,
    // so it has to be painted again after that label changes.
    repaint();
}

// Follows the sync node of the port named by the look. The binding is renewed on every call,
// because another port means another node.
void SourceControl::showCustomisation()
{
    const int port = look.customisationPort;
    auto* globals = nodes.engine->globals;
    // A negative port means none, and it is tested before the table is indexed.
    auto* sync = port >= 0 && globals != nullptr ? globals->custsyncPort[port] : nullptr;
    if (sync != nullptr)
        bindings.bindQuietly(customSyncBinding, sync, [this] { refresh(customisation); });
    else
        bindings.unbind(customSyncBinding);
    // The lit colour tells whether the port is in sync: gold when its node is on, dark gold when
    // not.
    receiveButton.onColour = juce::Colour(ncl::isOn(sync) ? gold : darkGold);
    receiveButton.offColour = juce::Colour(dimGrey);
    if (edited->receiveCustomisation != nullptr)
        receiveButton.setParameter(edited->receiveCustomisation);
    receiveButton.setVisible(look.receiveCustomisation);
    receiveButton.repaint();
}

void SourceControl::showModeAndMeters()
{
    // The meters find their signal by source number, so every meter gets the number of the edited
    // source, not of the effective one.
    for (auto& meter : meters)
        meter->sourceIndex = edited->number;
    meters[1]->setVisible(look.stereo);
    stereoLabel.setVisible(look.stereo);
    monoLabel.setText(look.monoLabel, juce::dontSendNotification);
    monoLabel.setVisible(!look.stereo);
    // The first meter stands further left in stereo, so its place is renewed with the look.
    placeMovingChildren();
    const int selected = ncl::indexOf(edited->mode);
    // The chosen row is written in black because paint fills it with the mode's colour; the other
    // rows have a dark ground and take light text.
    for (int i = 0; i < (int) modeRows.size(); ++i)
        modeRows[(size_t) i]->setColour(juce::Label::textColourId, juce::Colour(i == selected ? black : lightGrey));
    // Zero and negative numbers mean that the place stays blank, so 0 gives an empty text and 5
    // gives "5".
    const auto text = [](int number) { return number > 0 ? juce::String(number) : juce::String(); };
    inputNumbers[0]->setText(text(look.numbers.left), juce::dontSendNotification);
    inputNumbers[1]->setText(text(look.numbers.middle), juce::dontSendNotification);
    inputNumbers[2]->setText(text(look.numbers.right), juce::dontSendNotification);
    // The connectors and the row colours are painted by the panel itself and not by the labels.
    repaint();
}

// Shows one of three states: a strip with its tap point and side switches, a source in the source
// box, or neither, for which paint draws the assign prompt.
void SourceControl::showAssignment()
{
    auto* user = edited->userSignal;
    const bool strip = look.assignment == source_edit::Assignment::strip;
    // Tap and side belong to a strip assignment, so a repatched source leaves these controls bound
    // as they were.
    if (user != nullptr && !source_edit::isRepatch(*edited))
    {
        // The labels depend on the kind of the tapped signal: group step 3 gives PRE and POST,
        // step 2 gives TAP and POST.
        const bool mixTap = ncl::indexOf(user->group) >= mixTapKind;
        tapPoint.setParameterAndLabels(user->tap, mixTap ? tapLabelsOfMixes : tapLabelsOfInputs);
        // The three switches share one parameter, and each stands for its own step of it.
        for (auto& side : sideSwitches)
            side->setParameter(user->side);
        if (strip)
            stripField.setChannel(look.assigned);
    }
    stripField.setVisible(strip);
    tapPoint.setVisible(strip);
    for (auto& side : sideSwitches)
        side->setVisible(strip);
    // The source box needs the io node to look up the assigned source; without it the box is
    // hidden.
    if (look.assignment == source_edit::Assignment::source && nodes.tiles.io != nullptr)
    {
        sourceBox.setSource(0, nodes.tiles.io->source(look.assigned));
        sourceBox.setVisible(true);
    }
    else
        sourceBox.setVisible(false);
    repaint(315, 104, 104, 72);
}

void SourceControl::showRemoteLine()
{
    // This flag is the only guard for the nodes read below, so it may be true only when the
    // statistics node, the port's entry and the remote destination all exist.
    if (look.remoteLine)
    {
        char device[24] = {};
        char name[16] = {};
        // The port entries start with source group 3: group 3 reads entry 0 and group 5 reads
        // entry 2.
        const int port = edited->group - 3;
        nodes.engine->stat->remote[port]->copyString(device, (int) sizeof device);
        edited->remoteDestination->copyString(name, (int) sizeof name);
        remoteDeviceLabel.setText(device, juce::dontSendNotification);
        remoteSourceLabel.setText(name, juce::dontSendNotification);
    }
    sourcePrefixLabel.setVisible(look.remoteLine);
    remoteDeviceLabel.setVisible(look.remoteLine);
    remoteSourceLabel.setVisible(look.remoteLine);
    // Covers exactly the black strip that paint draws behind the remote line.
    repaint(320, 364, 196, 24);
}

// Finds where the edited source is used. Changes of source or mode search at once, ticks only when
// the countdown has run out, so that patches made elsewhere show up without a search on each tick.
void SourceControl::searchConnections(int what)
{
    if (what == tick)
    {
        // The value before the decrement decides. With a period of 3, the ticks see 3, 2 and 1,
        // and the third one searches. A hidden panel goes on counting but does not search.
        const int before = searchCountdown--;
        if (before > 1 || !isShowing())
            return;
    }
    // A search made for another reason than the tick leaves the countdown at 0, so the next tick
    // while showing searches once more and then starts the regular period.
    searchCountdown = what == tick ? searchTicks : 0;
    const auto uses = source_edit::findUses(source_edit::usageTableOf(*nodes.engine), edited->number, look.stereo);
    // Kept for paint, which sizes the frame behind the boxes by it.
    connectionCount = uses.count;
    // Goes through all the boxes, not just the used ones, so that boxes left over from a longer
    // list are hidden.
    for (int i = 0; i < source_edit::maxUses; ++i)
    {
        if (i < uses.count)
            connectionBoxes[(size_t) i]->show(uses.list[(size_t) i]);
        else
            connectionBoxes[(size_t) i]->setVisible(false);
    }
    noConnectionsLabel.setVisible(uses.count == 0);
    repaint();
}

// Gives the keys that can be held one common numbering: the remote keys first, then the receive
// key. Other numbers give null, which the callers test.
gui_modules::ZarnButton* SourceControl::holdButton(int index)
{
    if (index >= 0 && index < remoteButtonCount)
        return remoteButtons[(size_t) index].get();
    return index == receiveHold ? &receiveButton : nullptr;
}

// Handles the presses of the keys and fields that let the mouse through. A key press acts at once
// as a click and also starts the hold that leads to the question about the whole group.
void SourceControl::mouseDown(const juce::MouseEvent& event)
{
    // Converted to the panel's own coordinates, since the bounds tested below are relative to the
    // panel.
    const auto at = event.getEventRelativeTo(this).getPosition();
    for (int index = 0; index <= receiveHold; ++index)
    {
        auto* key = holdButton(index);
        if (key == nullptr || !key->isVisible() || !key->getBounds().contains(at))
            continue;
        // The key's own click first: the source takes the setting before the hold can apply it to the group.
        key->buttonClicked(key);
        // The question is only noted here; it is asked when the timer runs out, and letting go
        // earlier drops it.
        pendingAction = index == receiveHold ? receiveToAllQuestion : remoteToAllQuestion;
        holdIndex = index;
        holdCount = 0;
        startTimer(holdMs);
        break;
    }
    if (edited == nullptr)
        return;
    if (modeArea.contains(at))
    {
        // The row is the distance from the top divided by the row height: a press at y 300 gives
        // 58 / 48 = 1, which is stereo. The area test has already limited the result to 0 to 2.
        // Source number 0 takes no mode.
        if (edited->number > 0 && edited->mode != nullptr)
            edited->mode->setIndex((at.y - modeRowsTop) / modeRowHeight, ncl::noForce, ncl::editorSource);
        return;
    }
    if (edited->userSignal != nullptr && nodes.popupLevel != nullptr)
    {
        // Only the bounds count, not the visibility, so a press on the empty field with the assign
        // prompt opens the popup as well.
        const auto& field = source_edit::isRepatch(*edited) ? static_cast<juce::Component&>(sourceBox) : stripField;
        if (field.getBounds().contains(at))
            nodes.popupLevel->setIndex(1, ncl::noForce, ncl::editorSource);
    }
}

// A running timer means that the hold was cut short, so its progress is cleared and no question
// follows. The click made on the press stays in force.
void SourceControl::mouseUp(const juce::MouseEvent&)
{
    if (isTimerRunning())
    {
        stopTimer();
        holdCount = 0;
        if (auto* key = holdButton(holdIndex))
            key->setHoldProgress(false, 0);
    }
    pendingAction = noQuestion;
}

// Advances the key's progress and asks on the last tick. With five hold ticks, four calls would
// show progress 1 to 4 and the fifth would ask.
void SourceControl::timerCallback()
{
    auto* key = holdButton(holdIndex);
    if (holdCount < holdTicks - 1)
    {
        ++holdCount;
        if (key != nullptr)
            key->setHoldProgress(true, holdCount);
        return;
    }
    // Stopped before the question is asked, so it comes once for each hold, and the later mouseUp
    // finds no hold left to cancel.
    stopTimer();
    holdCount = 0;
    if (key != nullptr)
        key->setHoldProgress(false, 0);
    ask(pendingAction);
    pendingAction = noQuestion;
}

// Sets up the alert window for one of the panel's questions. Nothing is changed here; the action
// waits for answer. Without an alert window the request is dropped.
void SourceControl::ask(int question)
{
    if (alertWin == nullptr || question == noQuestion)
        return;
    if (question == initializeQuestion)
    {
        alertWin->setKind(AlertWin::confirm, true);
        alertWin->setMessage("INITIALIZE SOURCE", "ARE YOU SURE?");
        alertWin->line3Label->setText("(SOURCE WILL BE DISCONNECTED)", juce::dontSendNotification);
    }
    else
    {
        alertWin->setKind(AlertWin::question, true);
        alertWin->setMessage("APPLY TO ALL", "ARE YOU SURE?");
    }
    // Leaves the question's number with the alert, where answer picks it up again, and names this
    // panel as the one to be told.
    alertWin->setQuestion(this, question);
    alertWin->setVisible(true);
    alertWin->toFront(true);
}

// The panel listens to its own initialize key and to the alert's buttons, so a click that is not
// from the key is treated as an answer. Source number 0 cannot be initialized.
void SourceControl::buttonClicked(juce::Button* button)
{
    if (button == &initializeButton)
    {
        if (edited != nullptr && edited->number > 0)
            ask(initializeQuestion);
        return;
    }
    answer(button);
}

void SourceControl::answer(juce::Button* button)
{
    // Only the alert's answers to the panel's own questions arrive here (its owner rule).
    if (alertWin == nullptr)
        return;
    // Reading the code also clears it, so a second click cannot carry out the same question again.
    const int question = std::exchange(alertWin->actionCode, noQuestion);
    alertWin->setVisible(false);
    // Only the alert's first button agrees. The state is tested anew, because the source or the
    // page may have changed while the question stood open.
    if (button != alertWin->button1.get() || !isShowing() || edited == nullptr || nodes.engine == nullptr)
        return;
    auto& io = *nodes.engine->io;
    switch (question)
    {
        // Both group actions take the edited source as the pattern and copy one setting to its
        // group. The key's click had already changed that setting when the hold began.
        case receiveToAllQuestion:
            source_edit::applyToGroup(io, *edited, source_edit::Copied::receiveCustomisation);
            break;
        case remoteToAllQuestion:
            source_edit::applyToGroup(io, *edited, source_edit::Copied::remote);
            break;
        case initializeQuestion:
        {
            // The selected group is stored counting from zero, while the group table is read one
            // higher: step 0 means group 1.
            const int group = ncl::indexOf(nodes.sourceGroup) + 1;
            const auto& info = ae::sourceGroup(group);
            // Works on the marked sources of the shown group and not just on the edited one. The
            // marks count from the start of the group, so mark 2 in a group starting at 33 would
            // be source 35.
            for (int i = 0; i < info.count; ++i)
                if (marked && marked(i))
                    source_edit::initializeSource(*nodes.engine, info.start + i);
            break;
        }
        default:
            break;
    }
}

// Draws the ground under the children. Several bands depend on the visibility of a child, so the
// show methods must set that before they ask for a repaint.
void SourceControl::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    if (edited == nullptr)
        return;
    const auto grey0 = paletteColour(gui_modules::grey0);
    const auto grey2 = paletteColour(gui_modules::grey2);
    const auto grey4 = paletteColour(gui_modules::grey4);
    g.setColour(grey2);
    g.fillRect(0, 0, 520, 80);
    if (connectionCount > 0)
    {
        g.setColour(grey0);
        // The frame leaves 4 pixels on either side of the boxes: for three connections it is 292
        // wide and runs from 36 to 328, while the boxes run from 40 to 324.
        g.fillRect(36, 2, 96 * connectionCount + 4, 72);
        g.setColour(grey4);
        drawMask(g, "arrowR2X0Y9LA_png", 6, 28);
    }
    g.setColour(grey2);
    g.fillRect(0, 88, 172, 52);
    g.fillRect(0, 148, 172, 244);
    g.fillRect(254, 88, 266, 304);
    // The label stands for the whole remote section here, as the source prefix does for the remote
    // line below.
    if (remoteLabel.isVisible())
        g.fillRect(180, 88, 66, 242);
    if (receiveButton.isVisible())
        g.fillRect(180, 334, 66, 58);
    if (sourcePrefixLabel.isVisible())
    {
        g.setColour(juce::Colour(black));
        g.fillRect(320, 364, 196, 24);
    }
    if (edited->group == source_edit::userSignalGroup)
    {
        g.setColour(grey0);
        g.fillRect(325, 104, 104, 72);
        // With neither field visible nothing is assigned, so the prompt is drawn at the strip
        // field's place, which stays valid while the field is hidden.
        if (!stripField.isVisible() && !sourceBox.isVisible())
        {
            const auto at = stripField.getPosition();
            g.setColour(paletteColour(gui_modules::grey5));
            drawMask(g, "createItemX16Y16_png", at.x + 32, at.y + 5);
            g.setFont(juce::Font("Arial", 14.0f, juce::Font::plain));
            g.drawText("ASSIGN SIGNAL", at.x, at.y + 36, 96, 20, juce::Justification::centred, false);
        }
    }
    g.setColour(grey4);
    for (const auto& mark : {juce::Rectangle<float>(8, 204, 20, 4), juce::Rectangle<float>(8, 204, 4, 28),
                             juce::Rectangle<float>(142, 204, 20, 4), juce::Rectangle<float>(158, 204, 4, 28)})
        g.fillRoundedRectangle(mark, 4.0f);

    const auto connector = [&g](bool selected, int x)
    {
        g.setColour(selected ? juce::Colour(modeColours[0]) : paletteColour(gui_modules::grey5));
        drawMask(g, selected ? "connectorSelectedX32Y32_png" : "connectorUnassignedX32Y32_png", x, 171);
    };
    // In stereo two connectors are drawn, and just the one on the side of the edited input is lit.
    // Source number 0 lights neither.
    if (look.stereo)
    {
        const bool assigned = edited->number > 0;
        connector(assigned && !look.numbers.rightSelected, 24);
        connector(assigned && look.numbers.rightSelected, 84);
    }
    else
        connector(true, 54);

    const int selected = ncl::indexOf(edited->mode);
    // The rows are painted beneath the mode labels, so the fill comes from here and the text from
    // the labels. Each image stands 8 pixels below the top of its row: 250, 298 and 346.
    for (int i = 0; i < 3; ++i)
    {
        const bool on = i == selected;
        g.setColour(on ? juce::Colour(modeColours[i]) : grey0);
        g.fillRect(8, modeRowsTop + modeRowHeight * i, 154, modeRowHeight);
        g.setColour(on ? grey0 : paletteColour(gui_modules::grey6));
        drawMask(g, modeImages[i], 12, 250 + modeRowHeight * i);
    }
    for (auto& meter : meters)
        meter->listenCallback(0, nullptr);
}
