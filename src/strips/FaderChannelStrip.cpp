// The fader channel strip: its modes (channel, sends on fader, DCA, send, effects, MIDI, empty), its layer slot,
// its meters and its keys.
#include "strips/FaderChannelStrip.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/Cmetercfg.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Ctalkback.h"
#include "ae/MeterReadings.h"
#include "ce/Cconfig.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cfader.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfxunit.h"
#include "strips/StripActions.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

using gui_modules::Placement;
using Layout = FaderChannelStrip::Layout;

// The sections build the strip 64 x 488; widths follow the strip's, and the effects and MIDI bodies fill it below
// their headers.
constexpr Placement Layout::placements[Layout::childCount] = {
    {slotLabel, 0, 4, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {emptyLabel, 0, 24, 0, 20, 1, 0, 0, Placement::stretchWidth},
    // The headers of the modes share the top of the strip; one shows at a time.
    {channelInfo, 0, 0, 0, 48, 1, 0, 0, Placement::stretchWidth},
    {dcaInfo, 0, 0, 0, 48, 1, 0, 0, Placement::stretchWidth},
    {sendInfo, 0, 0, 0, 48, 1, 0, 0, Placement::stretchWidth},
    {fxParameterInfo, 0, 0, 0, 48, 1, 0, 0, Placement::stretchWidth},
    {fxInfo, 0, 50, 0, -50, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
    {midiInfo, 0, 0, 0, 48, 1, 0, 0, Placement::stretchWidth},
    {midiFader, 0, 50, 0, -50, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
    {soloButton, 2, 50, -4, 32, 1, 0, 0, Placement::stretchWidth},
    {dcaClickArea, 2, 84, -4, 56, 1, 0, 0, Placement::stretchWidth},
    {dcaButtons, 5, 86, 12, 11, FaderChannelStrip::dcaLights, 14, 13, Placement::wrapEvery4},
    {muteGroupClickArea, 2, 422, -4, 30, 1, 0, 0, Placement::stretchWidth},
    {meterLeft, 53, 216, 3, 200},
    {meterRight, 58, 216, 3, 200},
    {fader, 2, 140, -16, 280, 1, 0, 0, Placement::stretchWidth},
    {sofLabel, 0, 454, 0, 18, 1, 0, 0, Placement::stretchWidth},
    {nameLabel, 0, 468, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {onButton, 4, 420, -8, 32, 1, 0, 0, Placement::stretchWidth},
    {muteGroupButtons, 5, 424, 12, 12, FaderChannelStrip::muteGroupLights, 14, 14, Placement::wrapEvery4},
    {muteButton, 2, 454, -4, 32, 1, 0, 0, Placement::stretchWidth},
};

namespace
{
using gui_modules::paletteColour;
using strips::Kind;

// placed() uses the enum value as the row number, so a row out of order would give one child the
// bounds of another; the build stops instead.
static_assert(strips::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

constexpr const Placement& placed(Layout::Child child)
{
    return Layout::placements[child];
}

/** A mono strip shows its one meter column a little wider, between the places of the stereo pair. */
constexpr Placement monoMeter{Layout::meterLeft, 55, 216, 4, 200};

// Both meter columns are built with the size in the left row. The right row repeats 3 x 200, so
// the two rows have to be changed together.
constexpr int meterWidth = placed(Layout::meterLeft).w;
constexpr int meterHeight = placed(Layout::meterLeft).h;
constexpr int faderInset = 20;
constexpr juce::uint32 soloYellow = 0xffe7e600;
constexpr juce::uint32 muteRed = 0xfff25056;
constexpr float labelFont = 16.0f;
// The tap index that layoutMeters takes as post-fader: 1 selects the output meters, any other
// index the input meters.
constexpr int postFaderTap = 1;
/** Surface meter taps by kind: "in" (channels and aux), "bus", "main", "mtx", then "dca". */
constexpr int dcaTap = 4;
/** The rule under the header, right below the headers' row. */
constexpr int headerRuleHeight = 5;
constexpr int frameThickness = 2;
constexpr int levelMarkInset = 12;

// Follows the engine's configuration down to one tap and gives null as soon as a link is missing.
// The index is not checked here, so callers have to keep to the tap order given above for dcaTap.
ncl::Cpar* surfaceTap(int which)
{
    auto* engine = strips::engine();
    if (engine == nullptr || engine->config == nullptr || engine->config->meter == nullptr)
        return nullptr;
    auto* metering = engine->config->meter->surfaceMetering;
    return metering != nullptr ? metering->taps[which] : nullptr;
}

/** The surface meter tap of a strip kind. */
ncl::Cpar* surfaceTapOf(Kind kind)
{
    // Channels and aux strips share tap 0, so the later kinds sit one place lower among the taps
    // than in Kind: a kind numbered 3 reads tap 2. The clamp keeps kind 0 from becoming -1.
    return surfaceTap(kind == Kind::aux ? 0 : juce::jmax(0, (int) kind - 1));
}

CcontrolEngine* local()
{
    return strips::localEngine();
}

// Takes the switch as a pointer to member, so the tests for a missing engine or configuration
// stand in one place. Either one missing reads as off.
bool localSwitch(ncl::CparBool* ce::Cconfig::*member)
{
    auto* engine = local();
    return engine != nullptr && engine->config != nullptr && ncl::isOn(engine->config->*member);
}

// Callers clear first and set their own solo afterwards; the other way round, the new solo would
// be wiped with the rest. Without a solo configuration nothing happens.
void clearAllSolos()
{
    auto* engine = strips::engine();
    if (engine != nullptr && engine->config != nullptr && engine->config->solo != nullptr)
        engine->config->solo->clearAllSolos();
}

// The label lets mouse clicks through, so a click on the text reaches the strip beneath it.
void styleLabel(juce::Label& label, juce::Colour colour, const char* text)
{
    label.setFont(gui_modules::arialFont(labelFont));
    label.setJustificationType(juce::Justification::centred);
    label.setColour(juce::Label::textColourId, colour);
    label.setText(text, juce::dontSendNotification);
    label.setInterceptsMouseClicks(false, false);
}

// Used when the lights are built and again when a group's colour changes, so both paths give the
// same colour.
juce::Colour dcaColour(int k)
{
    const auto* group = strips::dcaAt(k);
    return strips::colourOf(group != nullptr ? group->col : nullptr);
}
} // namespace

// The lit colour is the caller's; the unlit colour and the two text colours are the same for DCA
// and mute-group lights.
FaderChannelStrip::TagLight::TagLight(const juce::String& text, juce::Colour onColour)
    : gui_modules::SquaredButton({}, onColour)
{
    setButtonText(text);
    setColour(juce::TextButton::buttonColourId, paletteColour(gui_modules::grey2));
    setColour(juce::TextButton::textColourOnId, paletteColour(gui_modules::grey0));
    setColour(juce::TextButton::textColourOffId, paletteColour(gui_modules::grey5));
}

// The children take their first sizes from the placement table, and those tied to a strip start on
// strip 0, or on null where there is none, until a mode method binds them anew. Bit 2 of the slot
// sets the background, which changes every four slots: 0 to 3 are grey3, 4 to 7 grey2, 8 to 11
// grey3 again.
FaderChannelStrip::FaderChannelStrip(int width, int height, int slotIn, bool fixedFaderIn)
    : slotLabel(strips::widthIn(placed(Layout::slotLabel), width), placed(Layout::slotLabel).h, 18.0f,
                paletteColour(gui_modules::grey5), "IDX", juce::Justification::centred, juce::Font::plain),
      emptyLabel(strips::widthIn(placed(Layout::emptyLabel), width), placed(Layout::emptyLabel).h, 11.0f,
                 paletteColour(gui_modules::grey5), "EMPTY", juce::Justification::centred, juce::Font::plain),
      channelInfo(strips::widthIn(placed(Layout::channelInfo), width), placed(Layout::channelInfo).h,
                  ChInfoField::showsAltInputOnly),
      dcaInfo(strips::widthIn(placed(Layout::dcaInfo), width), placed(Layout::dcaInfo).h),
      sendInfo(strips::widthIn(placed(Layout::sendInfo), width), placed(Layout::sendInfo).h,
               console::strips::channels.first),
      fxParameterInfo(strips::widthIn(placed(Layout::fxParameterInfo), width), placed(Layout::fxParameterInfo).h),
      fxInfo(strips::widthIn(placed(Layout::fxInfo), width), strips::heightIn(placed(Layout::fxInfo), height)),
      midiInfo(strips::widthIn(placed(Layout::midiInfo), width), placed(Layout::midiInfo).h),
      midiFader(strips::widthIn(placed(Layout::midiFader), width), strips::heightIn(placed(Layout::midiFader), height),
                true),
      soloButton(strips::widthIn(placed(Layout::soloButton), width), placed(Layout::soloButton).h,
                 strips::stripAt(0) != nullptr ? strips::stripAt(0)->solo : nullptr,
                 strips::stripAt(0) != nullptr ? strips::stripAt(0)->soloLed : nullptr, "SOLO"),
      fader(strips::widthIn(placed(Layout::fader), width), placed(Layout::fader).h,
            gui_modules::Fader::channelStripTrack, strips::stripAt(0) != nullptr ? strips::stripAt(0)->fdr : nullptr,
            gui_modules::Fader::withValueBox, gui_modules::Fader::withMouse),
      onButton(strips::widthIn(placed(Layout::onButton), width), placed(Layout::onButton).h, nullptr, nullptr, "ON"),
      muteButton(strips::widthIn(placed(Layout::muteButton), width), placed(Layout::muteButton).h,
                 strips::stripAt(0) != nullptr ? strips::stripAt(0)->mute : nullptr,
                 strips::stripAt(0) != nullptr ? strips::stripAt(0)->effectiveMute : nullptr, "MUTE"),
      backgroundColour(paletteColour((slotIn & 4) == 0 ? gui_modules::grey3 : gui_modules::grey2)),
      fixedFader(fixedFaderIn), channel(slotIn), slot(slotIn)
{
    // Filled whole in its own colour, so its meters' repaints paint no section behind it.
    setOpaque(true);
    // Built in this order, later children lying above earlier ones.
    addModeChildren();
    buildSolo();
    buildDcaLights();
    addAndMakeVisible(muteGroupClickArea);
    // The meters have to exist before setSize below, because resized() runs layoutMeters, which
    // uses both pointers without a test.
    useMeterSlot(graphs::meters::stripOutput);
    buildFader();
    buildNameLabels();
    buildSendAndMuteKeys();
    // This has to follow the building of both sets of lights: keys() copies their raw pointers,
    // which are null until then.
    for (auto* key : keys())
        key->addListener(this);
    bindForLife();
    listenCallback(tagsTag, nullptr);
    setSize(width, height);
}

FaderChannelStrip::~FaderChannelStrip()
{
    // The buttons are members and still exist while this body runs, so the listener can be taken
    // off the same list it was added to.
    for (auto* key : keys())
        key->removeListener(this);
}

// ---- building -------------------------------------------------------------------------------------------------

void FaderChannelStrip::addModeChildren()
{
    addAndMakeVisible(slotLabel);
    addAndMakeVisible(emptyLabel);
    // These children overlap at the top of the strip, so they are added hidden and a mode method
    // shows the ones it needs.
    for (juce::Component* header : std::initializer_list<juce::Component*>{
             &channelInfo, &dcaInfo, &sendInfo, &fxParameterInfo, &fxInfo, &midiInfo, &midiFader})
        addChildComponent(*header);
}

void FaderChannelStrip::buildSolo()
{
    // The strip sets the solo itself in clickSolo, where exclusive solo and the talkback strip are
    // taken into account, so the button's own clicking is turned off.
    soloButton.clickable = false;
    soloButton.setColours(juce::Colour(soloYellow), juce::Colour(0));
    addAndMakeVisible(soloButton);
}

// Serves both light arrays, whatever their length. The index is zero-based but the caption counts
// from 1, so light 0 reads "1". The colour function is asked once here; later changes of a DCA
// colour come in through listenCallback.
template <size_t N, typename ColourOf>
void FaderChannelStrip::addLights(std::array<std::unique_ptr<TagLight>, N>& lights, ColourOf colourOf)
{
    for (size_t k = 0; k < N; ++k)
    {
        lights[k] = std::make_unique<TagLight>(juce::String((int) k + 1), colourOf((int) k));
        addChildComponent(*lights[k]);
    }
}

void FaderChannelStrip::buildDcaLights()
{
    // Added before the lights so that they lie above it: a click on a light reaches the light, a
    // click between them the area.
    addAndMakeVisible(dcaClickArea);
    addLights(dcaButtons, dcaColour);
}

void FaderChannelStrip::buildFader()
{
    fader.trackInsetLeft = faderInset;
    fader.trackInsetRight = faderInset;
    fader.fillColour = paletteColour(gui_modules::paletteBlue);
    fader.valueBoxColour = paletteColour(gui_modules::grey7);
    fader.quarterMark = true;
    // Turns off the slider's jump to a default value on a double click.
    fader.setDoubleClickReturnValue(false, 0.0);
    fader.setGesturePreferences(gui_modules::GesturePreferences::of(strips::localEngine()));
    addAndMakeVisible(fader);
}

void FaderChannelStrip::buildNameLabels()
{
    styleLabel(sofLabel, paletteColour(gui_modules::grey8), "SOF");
    addAndMakeVisible(sofLabel);
    styleLabel(nameLabel, paletteColour(gui_modules::grey5), " ");
    nameLabel.setBorderSize(juce::BorderSize<int>(1));
    addAndMakeVisible(nameLabel);
}

void FaderChannelStrip::buildSendAndMuteKeys()
{
    addChildComponent(onButton);
    // The index is ignored because mute-group lights share one red, while DCA lights take the
    // colour of their group.
    addLights(muteGroupButtons, [](int) { return paletteColour(gui_modules::paletteRed); });
    muteButton.setColours(juce::Colour(muteRed), juce::Colour(0));
    muteButton.setConsoleMuteOverride(strips::engine() != nullptr ? strips::engine()->muteGroupOverride : nullptr);
    addAndMakeVisible(muteButton);
}

// Lists the buttons whose clicks buttonClicked handles. The ON and MUTE keys are left out, as they
// get their parameters directly and have no branch there. The pointers are borrowed; the strip
// keeps ownership of the lights.
std::vector<juce::Button*> FaderChannelStrip::keys()
{
    std::vector<juce::Button*> all{&soloButton, &dcaClickArea, &muteGroupClickArea};
    for (auto& light : dcaButtons)
        all.push_back(light.get());
    for (auto& light : muteGroupButtons)
        all.push_back(light.get());
    return all;
}

// Binds the sources that do not depend on the mode. The tags binding is the exception: it starts
// on the strip of this slot, then setChannel moves it to the strip shown and the other modes clear
// it.
void FaderChannelStrip::bindForLife()
{
    auto* own = strips::stripAt(slot);
    tagsBinding.bindQuietly(own != nullptr ? own->tags : nullptr);
    busMasterBinding.bindQuietly(strips::busMasterParameter());
    selectionBinding.bindQuietly(strips::selectionParameter());
    auto* engine = local();
    fineBinding.bindQuietly(engine != nullptr && engine->localPrefs != nullptr ? engine->localPrefs->faderFine
                                                                               : nullptr);
    for (int k = 0; k < dcaLights; ++k)
    {
        // The tag carries the index of the group, and listenCallback subtracts firstDcaColourTag
        // to get it back: group 3 listens as firstDcaColourTag + 3 and recolours light 3.
        dcaColourBindings[(size_t) k] = std::make_unique<gui_modules::ParameterBinding>(*this, firstDcaColourTag + k);
        const auto* group = strips::dcaAt(k);
        dcaColourBindings[(size_t) k]->bindQuietly(group != nullptr ? group->col : nullptr);
    }
}

// ---- modes ----------------------------------------------------------------------------------------------------

void FaderChannelStrip::setAssignment(ncl::Cnode* faderNode, int fixedDestIn, int slotIn)
{
    // Stored before the callback runs, because applyAssignment falls back to showEmpty(slot) and
    // has to find the new number there.
    fixedDest = fixedDestIn;
    slot = slotIn;
    assignmentBinding.bindQuietly(faderNode);
    // The binding was quiet, so the new assignment is applied by hand. With a null node the
    // callback applies nothing and the strip keeps what it shows.
    listenCallback(assignmentTag, faderNode);
}

void FaderChannelStrip::hideModeChildren()
{
    // What a mode does not show does not listen either; the mode being entered binds what it shows.
    channelInfo.setChannel(-1);
    dcaInfo.setDca(-1);
    sendInfo.setChannel(-1);
    sendInfo.setBus(-1, false);
    fxParameterInfo.setParameter(nullptr, -1);
    fxInfo.setParameter(nullptr, -1, false);
    midiFader.setParameter(nullptr);
    onButton.setParameters(nullptr, nullptr, nullptr, false);
    muteButton.setParameters(nullptr, nullptr, nullptr, false);
    // The fader, the solo button and the meters are not touched here, so the mode being entered
    // has to set them itself.
    for (juce::Component* child : std::initializer_list<juce::Component*>{
             &channelInfo, &dcaInfo, &sendInfo, &fxParameterInfo, &fxInfo, &midiInfo, &midiFader, &onButton, &sofLabel,
             &dcaClickArea, &muteButton})
        child->setVisible(false);
    for (auto& light : dcaButtons)
        light->setVisible(false);
    for (auto& light : muteGroupButtons)
        light->setVisible(false);
}

// Takes a zero-based strip index, unlike setSend, whose source counts from 1. An index without a
// strip shows the empty slot and leaves the rest of this method undone.
void FaderChannelStrip::setChannel(int newChannel)
{
    auto* strip = strips::stripAt(newChannel);
    if (strip == nullptr)
    {
        showEmpty(slot);
        return;
    }
    // These four fields tell the other methods which mode is on. clickSolo and buttonClicked read
    // them, so a value left over from the previous mode would send a click to the wrong target.
    channel = newChannel;
    dca = -1;
    sendDest = -1;
    fxUnit = -1;
    hideModeChildren();
    channelInfo.setChannel(channel);
    channelInfo.setVisible(true);
    soloButton.setParameters(strip->solo, strip->soloLed, nullptr, false);
    soloButton.setVisible(true);
    dcaClickArea.setVisible(true);
    for (auto& light : dcaButtons)
        light->setVisible(true);
    showChannelFader(*strip);

    metersShown = true;
    bindMeters(channel, false);
    tagsBinding.bindQuietly(strip->tags);
    levelMarkBinding.bindQuietly(strip->effectiveFdr);
    soloLedBinding.bindQuietly(strip->soloLed);
    soloParameter = strip->solo;
    // The bindings above were made quietly, so the tag lights, the level mark and the meter layout
    // are brought up to date by hand.
    listenCallback(tagsTag, nullptr);
    listenCallback(levelMarkTag, nullptr);
    listenCallback(meterSettingsTag, nullptr);
    repaint();
    setVisible(true);
}

// Decides whether the fader moves a send or the strip's own level. The bus master selection and
// the strip's kind give a route, and the route picks a main send or a bus or matrix send. If there
// is no route, or its send does not exist, level stays null and the strip's own fader is shown.
void FaderChannelStrip::showChannelFader(ae::Cchannel& strip)
{
    const auto kind = (Kind) strip.kind;
    // A fixed fader takes a default route without asking for the bus master, so a change of
    // selection does not turn it into a send fader.
    const auto route = fixedFader ? strips::SofRoute{}
                                  : strips::sendsOnFaderRoute(kind, ncl::indexOf(busMasterBinding.getParameter(), -1));
    ncl::Cpar* level = nullptr;
    ncl::Cpar* on = nullptr;
    strips::SendState state;
    bool group = false;
    if (route.kind == strips::DestKind::main)
    {
        if (const auto* send = strip.mainSend[route.slot])
        {
            level = send->level;
            on = send->on;
            state = strips::sendStateOf(*send);
        }
    }
    else if (route.kind != strips::DestKind::none)
    {
        if (const auto* send = strip.send[route.slot])
        {
            level = send->level;
            on = send->on;
            state = strips::sendStateOf(*send);
            group = state.mode == strips::sendModeGroup;
        }
    }

    if (level != nullptr)
    {
        // The send takes over the fader. Its value box is dimmed while the send is off, and the
        // track colour depends on the kind of route, the send's state and the strip's tap.
        const int busMaster = ncl::indexOf(busMasterBinding.getParameter(), -1);
        fader.setParameter(level);
        fader.valueBoxColour = paletteColour(state.on ? gui_modules::grey7 : gui_modules::grey5);
        fader.fillColour = juce::Colour(strips::sofFaderFill(route.kind, state, ncl::indexOf(strip.ptap)));
        // A send in group mode has its fader hidden, but its ON key stays. A main send leaves
        // group false, so its fader shows.
        fader.setVisible(!group);
        onButton.setParameters(on, on, nullptr, false);
        onButton.setVisible(true);
        sofLabel.setVisible(true);
        // The ON key at y 420 covers the place of the mute-group lights, which start at y 424, and
        // the SOF label at y 454 lies where the mute key is. The mute controls therefore give way.
        muteButton.setVisible(false);
        muteGroupClickArea.setVisible(false);
        for (auto& light : muteGroupButtons)
            light->setVisible(false);
        // A change of the send's switch comes back through sendOnTag, which applies the assignment
        // again and so refreshes the colours chosen above.
        sendOnBinding.bindQuietly(on);
        nameLabel.setText(strips::sendRouteText(kind, strips::labelOf(&strip), busMaster,
                                                strips::labelOf(strips::destinationAt(busMaster))),
                          juce::dontSendNotification);
        fader.repaint();
        return;
    }

    // Own level: this puts back what the send branch may have changed, the track colour, the value
    // box and the mute controls included.
    fader.setParameter(strip.fdr);
    fader.valueBoxColour = paletteColour(gui_modules::grey7);
    fader.fillColour = paletteColour(gui_modules::paletteBlue);
    fader.setVisible(true);
    fader.repaint();
    onButton.setVisible(false);
    sofLabel.setVisible(false);
    muteButton.setParameters(strip.mute, strip.effectiveMute, strip.muteOverride, false);
    muteButton.setVisible(true);
    muteGroupClickArea.setVisible(true);
    for (auto& light : muteGroupButtons)
        light->setVisible(true);
    // Lets go of a send shown earlier, so that its switch no longer causes the assignment to be
    // applied again.
    sendOnBinding.bindQuietly(nullptr);
    nameLabel.setText({}, juce::dontSendNotification);
}

// An index at or above console::dcaCount falls back to the first DCA. An index for which no group
// is found shows the empty slot.
void FaderChannelStrip::setDca(int newDca)
{
    auto* group = strips::dcaAt(newDca >= console::dcaCount ? 0 : newDca);
    if (group == nullptr)
    {
        showEmpty(slot);
        return;
    }
    levelMarkBinding.bindQuietly(nullptr);
    sendOnBinding.bindQuietly(nullptr);
    tagsBinding.bindQuietly(nullptr);
    dca = newDca >= console::dcaCount ? 0 : newDca;
    channel = -1;
    sendDest = -1;
    fxUnit = -1;
    hideModeChildren();
    nameLabel.setText("DCA " + juce::String(dca + 1), juce::dontSendNotification);
    soloButton.setParameters(group->solo, group->soloLed, nullptr, false);
    soloButton.setVisible(true);
    dcaInfo.setDca(dca);
    dcaInfo.setVisible(true);
    metersShown = true;
    fader.setParameter(group->fader);
    fader.valueBoxColour = paletteColour(gui_modules::grey7);
    fader.fillColour = paletteColour(gui_modules::paletteBlue);
    fader.setVisible(true);
    // The group's mute serves both as the value and as the light, where a channel passes its
    // effective mute as the second.
    muteButton.setParameters(group->mute, group->mute, nullptr, false);
    muteButton.setVisible(true);
    soloLedBinding.bindQuietly(group->soloLed);
    soloParameter = group->solo;
    // The source must be bound before the layout call below, which reads meterSource and
    // meterOfDca.
    bindMeters(dca, true);
    listenCallback(meterSettingsTag, nullptr);
    repaint();
    setVisible(true);
}

void FaderChannelStrip::setSend(int source, int dest, bool busSource)
{
    // Source numbers count from 1, so 5 means strip index 4, and a number above the strip count
    // falls back to the first strip.
    if (source > console::strips::count)
        source = 1;
    auto* from = strips::stripAt(source - 1);
    const auto destKind = strips::destinationKind(dest);
    if (from == nullptr || destKind == strips::DestKind::none)
    {
        showEmpty(slot);
        return;
    }
    // The source's level mark stays live beside the send's fader.
    levelMarkBinding.bindQuietly(from->effectiveFdr);
    sendOnBinding.bindQuietly(nullptr);
    tagsBinding.bindQuietly(nullptr);
    channel = source - 1;
    dca = -1;
    fxUnit = -1;
    sendDest = dest;
    // Kept for the choice of meters and solo further down: they belong to the source strip, or to
    // the destination when the strip is opened from the bus side.
    sendFromSource = !busSource;
    nameLabel.setText(" ", juce::dontSendNotification);
    hideModeChildren();
    sendInfo.setChannel(channel);
    sendInfo.setBus(dest, busSource);
    sendInfo.setVisible(true);

    const auto sourceKind = (Kind) from->kind;
    const bool inputSource = sourceKind == Kind::channel || sourceKind == Kind::aux;
    // A main send is one of the strip's own main sends; buses and matrices have a send slot.
    const int mainNumber = console::destinations::mains.offsetOf(dest);
    const int sendSlot = console::sends::slotOf(dest);
    ncl::Cpar* level = nullptr;
    ncl::Cpar* on = nullptr;
    strips::SendState state;
    // Looks up the send by the kinds at both ends. A main destination takes mainSend and accepts
    // sources up to bus in the order of Kind. Otherwise channels and aux strips reach buses and
    // matrices, buses reach buses and matrices, and mains reach matrices. Any other pair leaves
    // level null, for example a main strip sent to a bus.
    if (destKind == strips::DestKind::main && (int) sourceKind <= (int) Kind::bus)
    {
        if (const auto* send = from->mainSend[mainNumber])
        {
            level = send->level;
            on = send->on;
            state = strips::sendStateOf(*send);
        }
    }
    else if ((inputSource && destKind != strips::DestKind::main) ||
             (destKind == strips::DestKind::matrix && (sourceKind == Kind::main || sourceKind == Kind::bus)) ||
             (destKind == strips::DestKind::bus && sourceKind == Kind::bus))
    {
        if (const auto* send = from->send[sendSlot])
        {
            level = send->level;
            on = send->on;
            state = strips::sendStateOf(*send);
        }
    }

    // A bus whose destination is its own strip gets neither a fader nor an ON key.
    const bool toItself =
        sourceKind == Kind::bus && destKind == strips::DestKind::bus && channel == console::destinations::toStrip(dest);
    fader.valueBoxColour = paletteColour(gui_modules::grey7);
    sofLabel.setVisible(false);
    // Without a send there is nothing to set or meter, so the solo parameter, its light and the
    // meters are released too; clickSolo then finds a null parameter and does nothing.
    if (level == nullptr)
    {
        fader.setVisible(false);
        onButton.setVisible(false);
        soloButton.setParameters(nullptr, nullptr, nullptr, false);
        soloButton.setVisible(false);
        soloParameter = nullptr;
        soloLedBinding.bindQuietly(nullptr);
        metersShown = false;
        bindMeters(-1, false);
    }
    else
    {
        fader.setParameter(level);
        fader.fillColour = juce::Colour(strips::sendStripFill(sourceKind, destKind, state));
        // Group mode hides the fader for channel and aux sources; a bus source keeps its fader in
        // that mode.
        fader.setVisible(!(inputSource && state.mode == strips::sendModeGroup) && !toItself);
        onButton.setParameters(on, on, nullptr, false);
        onButton.setVisible(!toItself);
        if (!toItself)
        {
            // With source index 4 and sendFromSource set, the meters and solo are those of strip
            // 4; otherwise the destination number is turned into its strip index and that strip is
            // used.
            const int m = sendFromSource ? channel : console::destinations::toStrip(dest);
            auto* meterStrip = strips::stripAt(m);
            metersShown = true;
            soloLedBinding.bindQuietly(meterStrip->soloLed);
            soloParameter = meterStrip->solo;
            soloButton.setParameters(meterStrip->solo, meterStrip->soloLed, nullptr, false);
            soloButton.setVisible(true);
            bindMeters(m, false);
        }
    }
    fader.repaint();
    listenCallback(meterSettingsTag, nullptr);
    repaint();
    setVisible(true);
}

// Shows one parameter of an effects unit. The fader, solo and meters are not used here, as fxInfo
// fills the strip below its header.
void FaderChannelStrip::setFxUnit(int parameter, int unitIndex)
{
    auto* unit = strips::fxUnitAt(unitIndex);
    if (unit == nullptr)
    {
        showEmpty(slot);
        return;
    }
    // In this mode the binding watches the unit's assigned channel instead of a send switch. A
    // change there takes the same path through sendOnTag and applies the assignment again.
    sendOnBinding.bindQuietly(&unit->assignedChannel());
    levelMarkBinding.bindQuietly(nullptr);
    tagsBinding.bindQuietly(nullptr);
    channel = -1;
    dca = -1;
    sendDest = -1;
    fxUnit = unitIndex;
    nameLabel.setText(" ", juce::dontSendNotification);
    hideModeChildren();
    // Numbers below 1 mean the unit's mix; from 1 on they count its parameters, so 1 is param(0)
    // and 3 is param(2).
    auto* shown = parameter < 1 ? &unit->fxMix() : unit->param(parameter - 1);
    fxParameterInfo.setParameter(shown, unitIndex);
    fxInfo.setParameter(shown, unitIndex, parameter < 1);
    fxParameterInfo.setVisible(true);
    fxInfo.setVisible(true);
    showWithoutSoloOrMeters();
}

// The shared last step of the effects and MIDI modes. The controls are unbound as well as hidden,
// so they stop following the target of the previous mode.
void FaderChannelStrip::showWithoutSoloOrMeters()
{
    soloButton.setParameters(nullptr, nullptr, nullptr, false);
    soloButton.setVisible(false);
    fader.setParameter(nullptr);
    fader.setVisible(false);
    soloParameter = nullptr;
    soloLedBinding.bindQuietly(nullptr);
    metersShown = false;
    // A source of -1 makes the layout call after it hide both meters and return early, so the
    // order of the two matters.
    bindMeters(-1, false);
    layoutMeters();
    repaint();
    setVisible(true);
}

void FaderChannelStrip::setMidi(ncl::Cnode* faderNode)
{
    // The cast gives null for a null node or one of another type; the MIDI fader then gets a null
    // parameter.
    auto* slotNode = dynamic_cast<ce::Cfader*>(faderNode);
    levelMarkBinding.bindQuietly(nullptr);
    sendOnBinding.bindQuietly(nullptr);
    tagsBinding.bindQuietly(nullptr);
    channel = -1;
    dca = -1;
    sendDest = -1;
    fxUnit = -1;
    nameLabel.setText(" ", juce::dontSendNotification);
    hideModeChildren();
    midiInfo.setMidi(ncl::indexOf(slotNode != nullptr ? slotNode->destination : nullptr),
                     ncl::indexOf(slotNode != nullptr ? slotNode->index : nullptr));
    midiFader.setParameter(slotNode != nullptr ? slotNode->value : nullptr);
    midiInfo.setVisible(true);
    midiFader.setVisible(true);
    showWithoutSoloOrMeters();
}

// The fallback of setChannel, setDca, setSend and setFxUnit when their target does not exist, as
// well as a mode of its own. It releases the bindings of the previous mode so that an empty slot
// reacts to none of them.
void FaderChannelStrip::showEmpty(int slotNumber)
{
    channel = -1;
    dca = -1;
    sendDest = -1;
    fxUnit = -1;
    levelMarkBinding.bindQuietly(nullptr);
    sendOnBinding.bindQuietly(nullptr);
    tagsBinding.bindQuietly(nullptr);
    soloLedBinding.bindQuietly(nullptr);
    soloParameter = nullptr;
    // The slot is zero-based and shown counting from 1, so slot 0 reads "1".
    nameLabel.setText(juce::String(slotNumber + 1), juce::dontSendNotification);
    slotLabel.setText(juce::String(slotNumber + 1), juce::dontSendNotification);
    hideModeChildren();
    soloButton.setVisible(false);
    muteGroupClickArea.setVisible(false);
    metersShown = false;
    bindMeters(-1, false);
    layoutMeters();
    // The fader stays visible in dimmed colours but has no parameter.
    fader.setParameter(nullptr);
    fader.valueBoxColour = paletteColour(gui_modules::grey4);
    fader.fillColour = paletteColour(gui_modules::grey0);
    fader.setVisible(true);
    fader.repaint();
    repaint();
    setVisible(true);
}

// Turns the layer slot's type, index and destination, together with the current selection, into
// one target and enters the matching mode. A node that is missing or not a ce::Cfader leaves the
// strip as it was.
void FaderChannelStrip::applyAssignment()
{
    auto* slotNode = dynamic_cast<ce::Cfader*>(assignmentBinding.getNode());
    if (slotNode == nullptr)
        return;
    const int type = ncl::indexOf(slotNode->type);
    const auto target =
        strips::decodeLayerSlot(type, ncl::indexOf(slotNode->index), ncl::indexOf(slotNode->destination),
                                ncl::indexOf(selectionBinding.getParameter()));
    using Mode = strips::LayerTarget::Mode;
    switch (target.mode)
    {
        case Mode::channel:
            setChannel(target.strip);
            break;
        case Mode::dca:
            setDca(target.dca);
            break;
        case Mode::midi:
            setMidi(slotNode);
            break;
        case Mode::send:
            // The decoded strip is zero-based while setSend counts sources from 1.
            setSend(target.strip + 1, target.dest, target.busSource);
            break;
        case Mode::fx:
            setFxUnit(target.parameter, target.unit);
            break;
        case Mode::empty:
        default:
            showEmpty(slot);
            break;
    }
}

// Binds the colour of the selected destination when this strip can feed it, so that a new colour
// repaints the frame drawn in paint(). Kinds up to aux follow buses and mains, and a bus strip
// follows mains. In other cases the binding is cleared.
void FaderChannelStrip::followDestinationColour()
{
    const int s = ncl::indexOf(busMasterBinding.getParameter(), -1);
    const auto* strip = strips::stripAt(channel);
    const int k = strip != nullptr ? (int) strip->kind : -1;
    const bool follows = strip != nullptr && ((k <= (int) Kind::aux && console::destinations::buses.contains(s)) ||
                                              (k <= (int) Kind::bus && console::destinations::mains.contains(s)));
    const auto* dest = follows ? strips::destinationAt(s) : nullptr;
    destColourBinding.bindQuietly(dest != nullptr ? dest->col : nullptr);
}

// Compares the strip's tags with the tag hash of each group. A strip without tags leaves the
// lights in their last state. Setting them without notification matters: otherwise each update
// would arrive in buttonClicked as if the light had been pressed.
void FaderChannelStrip::showTags()
{
    auto* strip = strips::stripAt(channel);
    const auto* tags = strip != nullptr ? strip->tags : nullptr;
    if (tags != nullptr)
    {
        for (int k = 0; k < dcaLights; ++k)
            if (const auto* group = strips::dcaAt(k))
                dcaButtons[(size_t) k]->setToggleState(tags->hasTag(group->tagHash), juce::dontSendNotification);
        for (int k = 0; k < muteGroupLights; ++k)
            if (const auto* group = strips::muteGroupAt(k))
                muteGroupButtons[(size_t) k]->setToggleState(tags->hasTag(group->tagHash), juce::dontSendNotification);
    }
    repaint();
}

// Changes from the bindings arrive here by tag, and other methods call it by hand with a null node
// to refresh one part. The cases therefore read the bindings and do not use the node passed in.
void FaderChannelStrip::listenCallback(int tag, ncl::Cnode*)
{
    switch (tag)
    {
        case assignmentTag:
        case sendOnTag:
            // Without an assignment, as when setChannel was called directly, there is nothing to
            // apply again and the mode stays.
            if (assignmentBinding.getNode() != nullptr)
            {
                applyAssignment();
                repaint();
            }
            if (tag == sendOnTag)
                followDestinationColour();
            break;
        case tagsTag:
            showTags();
            break;
        case levelMarkTag:
            // The mark is drawn across the strip at the height of the fader, so this band is
            // enough and the header is not repainted.
            repaint(0, fader.getY(), getWidth(), fader.getHeight());
            break;
        case destColourTag:
            repaint();
            break;
        case meterSettingsTag:
            layoutMeters();
            break;
        case selectionTag:
        {
            // A slot is applied again on a new selection when its index is 0 or less and its type
            // is not off; other slots keep their target. Going through sendOnTag also refreshes
            // the destination colour.
            const auto* slotNode = dynamic_cast<const ce::Cfader*>(assignmentBinding.getNode());
            if (slotNode != nullptr && ncl::indexOf(slotNode->index) <= 0 &&
                ncl::indexOf(slotNode->type) != (int) strips::SlotType::off)
                listenCallback(sendOnTag, nullptr);
            break;
        }
        case fineTag:
            // Runs the layout again for the sake of followFineMode, which sets the fader's drag
            // distance.
            resized();
            break;
        default:
            if (tag >= firstDcaColourTag && tag < firstDcaColourTag + dcaLights)
                dcaButtons[(size_t) (tag - firstDcaColourTag)]->setColour(juce::TextButton::buttonOnColourId,
                                                                          dcaColour(tag - firstDcaColourTag));
            break;
    }
}

// Records where the meters read from and binds the parameters that decide their layout. The source
// is a strip index, or a DCA index when dcaMeters is set, and a negative one means no meters.
// Nothing on screen changes until layoutMeters runs, so callers have to follow up with it.
void FaderChannelStrip::bindMeters(int source, bool dcaMeters)
{
    meterSource = source;
    meterOfDca = dcaMeters && source >= 0;
    if (source < 0)
    {
        meterTapBinding.bindQuietly(nullptr);
        stereoBinding.bindQuietly(nullptr);
        return;
    }
    if (dcaMeters)
    {
        meterTapBinding.bindQuietly(surfaceTap(dcaTap));
        stereoBinding.bindQuietly(nullptr);
        return;
    }
    auto* strip = strips::stripAt(source);
    const auto kind = (Kind) strip->kind;
    meterTapBinding.bindQuietly(surfaceTapOf(kind));
    // A strip's own mono switch is preferred, then the mode of its input. With neither, the
    // binding is null and layoutMeters shows a stereo pair, as it does for a DCA.
    stereoBinding.bindQuietly(strip->busmono != nullptr ? strip->busmono
                                                        : (strip->input != nullptr ? strip->input->mode : nullptr));
}

// A meter is given its slot when it is built, so another slot means two new meters. If the slot is
// unchanged the present ones are kept. Assigning the pointers deletes the old components, so a
// meter's address must not be held across this call.
void FaderChannelStrip::useMeterSlot(int meterSlot)
{
    if (meterLeft != nullptr && meterLeft->getMeterSlot() == meterSlot)
        return;
    meterLeft =
        std::make_unique<gui_modules::Meter>(meterWidth, meterHeight, graphs::meters::level32, meterSlot,
                                             gui_modules::Meter::verticalMeter, ae::MeterReadings(strips::engine()));
    meterRight =
        std::make_unique<gui_modules::Meter>(meterWidth, meterHeight, graphs::meters::level32, meterSlot,
                                             gui_modules::Meter::verticalMeter, ae::MeterReadings(strips::engine()));
    meterRight->side = 1;
    meterLeft->setBounds(boundsOf(Layout::meterLeft));
    meterRight->setBounds(boundsOf(Layout::meterRight));
    // The meters lie where they were first built: above the mute-group click area, below the fader.
    addChildComponent(*meterLeft);
    addChildComponent(*meterRight);
    // Skipped during construction, when the fader is not yet a child and is added above the meters
    // afterwards. Later, new meters would land on top of the fader, so they are moved behind it.
    if (fader.getParentComponent() == this)
    {
        meterLeft->toBehind(&fader);
        meterRight->toBehind(&fader);
    }
}

// Chooses input or output meters from the tap setting, points them at the source and places one or
// two columns. It has to run after bindMeters and after any change of size.
void FaderChannelStrip::layoutMeters()
{
    if (meterSource < 0)
    {
        meterLeft->setVisible(false);
        meterRight->setVisible(false);
        return;
    }
    const bool post = ncl::indexOf(meterTapBinding.getParameter()) == postFaderTap;
    if (meterOfDca)
        useMeterSlot(post ? graphs::meters::dcaOutput : graphs::meters::dcaInput);
    else
        useMeterSlot(post ? graphs::meters::stripOutput : graphs::meters::stripInput);
    // Set on every run, because useMeterSlot may just have replaced both meters with new ones that
    // do not know the source.
    meterLeft->sourceIndex = meterSource;
    meterRight->sourceIndex = meterSource;

    // "busmono" is a two-step switch, mono when on; an input's mode is M (0), ST or M/S.
    const auto* stereo = stereoBinding.getParameter();
    // The number of steps tells the two parameters apart. A two-step switch that is on gives mono;
    // an input mode with more steps gives mono at index 0 and stereo at index 1. No parameter
    // counts as stereo.
    const bool mono = stereo != nullptr && (stereo->getSteps() == 2 ? stereo->isOn() : stereo->getIndex() == 0);
    if (mono)
    {
        meterLeft->setBounds(monoMeter.boundsOf(0, getWidth(), getHeight()));
        meterLeft->setVisible(metersShown);
        meterRight->setVisible(false);
    }
    else
    {
        meterLeft->setBounds(boundsOf(Layout::meterLeft));
        meterLeft->setVisible(metersShown);
        meterRight->setVisible(metersShown);
    }
}

// Finds the target in this order: the strip's own solo, the DCA's, then the solo bound for a send.
// A send strip also has a valid channel, so the test of sendDest keeps it out of the first case.
void FaderChannelStrip::clickSolo()
{
    const bool exclusive = localSwitch(&ce::Cconfig::exclusiveSolo);
    if (auto* strip = strips::stripAt(channel); strip != nullptr && sendDest < 0)
    {
        auto* engine = strips::engine();
        const auto* talkback = engine != nullptr && engine->config != nullptr && engine->config->talkback != nullptr
                                   ? engine->config->talkback->talkbackStrip(*engine)
                                   : nullptr;
        // Read before the solos are cleared. With exclusive solo, a lit strip would read as off
        // after the clearing, and the click meant to turn it off would light it again.
        const bool wasOff = !ncl::isOn(strip->solo);
        if (exclusive)
            clearAllSolos();
        // The talkback strip is not switched on from here: a click on it writes 0, as does a click
        // on a strip that was already soloed.
        if (strip != talkback && wasOff)
        {
            strips::setIndexAsEditor(strip->solo, 1);
            if (localSwitch(&ce::Cconfig::soloSelects))
                selectionBinding.setIndex(channel);
        }
        else
        {
            strips::setIndexAsEditor(strip->solo, 0);
        }
        return;
    }
    if (auto* group = strips::dcaAt(dca))
    {
        // Worked out before the clearing for the same reason: a solo of 1 gives 0 here, but would
        // give 1 if it were read after clearAllSolos.
        const int next = 1 - group->solo->getIndex();
        if (exclusive)
            clearAllSolos();
        strips::setIndexAsEditor(group->solo, next);
        return;
    }
    if (!soloButton.isVisible() || soloParameter == nullptr)
        return;
    // Turning a send's solo off returns before the exclusive step, so the other solos stay as they
    // are.
    if (soloParameter->isOn())
    {
        strips::setIndexAsEditor(soloParameter, 0);
        return;
    }
    if (exclusive)
        clearAllSolos();
    strips::setIndexAsEditor(soloParameter, 1);
}

// The editor is given a component and no strip, so this strip is made the selected one first.
void FaderChannelStrip::openTagEditorAt(juce::Component& target)
{
    selectionBinding.setIndex(channel);
    strips::openTagEditor(target);
}

// Solo is handled first because it also works for DCAs and sends. The remaining buttons change
// tags and need a strip shown in its own right: a send strip is turned away although its channel
// is valid, and so is a DCA, effects, MIDI or empty strip, whose channel is -1.
void FaderChannelStrip::buttonClicked(juce::Button* button)
{
    if (button == &soloButton)
    {
        clickSolo();
        return;
    }
    auto* strip = sendDest < 0 ? strips::stripAt(channel) : nullptr;
    auto* tags = strip != nullptr ? strip->tags : nullptr;
    if (tags == nullptr)
        return;
    if (button == &dcaClickArea || button == &muteGroupClickArea)
    {
        openTagEditorAt(*button);
        return;
    }
    // Gives the position of the clicked light in an array, or -1 if it is not there. The position
    // is also the group's index.
    auto lightOf = [button](const auto& lights) -> int
    {
        for (size_t k = 0; k < lights.size(); ++k)
            if (lights[k].get() == button)
                return (int) k;
        return -1;
    };
    const int dcaLight = lightOf(dcaButtons);
    const int muteLight = lightOf(muteGroupButtons);
    auto* group = dcaLight >= 0 ? strips::dcaAt(dcaLight) : strips::muteGroupAt(muteLight);
    if (group == nullptr)
        return;
    auto& light = dcaLight >= 0 ? *dcaButtons[(size_t) dcaLight] : *muteGroupButtons[(size_t) muteLight];
    // A popup click toggles the group's tag on the strip at once; a plain click opens the tag
    // editor at the area around the lights.
    if (strips::isPopupClick(light.lastModifiers))
        tags->toggleGroupTag(group->tagHash, group->tagText.getText(), true, true);
    else
        openTagEditorAt(dcaLight >= 0 ? dcaClickArea : muteGroupClickArea);
}

// Fills the whole area first, as the strip is declared opaque. A strip shown for the selected
// destination gets a frame in that destination's colour; otherwise the level mark is drawn if one
// is bound.
void FaderChannelStrip::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(backgroundColour);
    g.setColour(paletteColour(gui_modules::grey0));
    // The header row is 48 high, so the rule covers y 48 to 52.
    g.fillRect(0, placed(Layout::channelInfo).h, w, headerRuleHeight);

    // A send strip frames and marks its source strip as a strip of its own does.
    auto* strip = strips::stripAt(channel);
    if (strip == nullptr)
        return;
    const int s = ncl::indexOf(busMasterBinding.getParameter(), -1);
    if (strips::framesForDestination((Kind) strip->kind, s))
    {
        const auto* dest = strips::destinationAt(s);
        g.setColour(strips::colourOf(dest != nullptr ? dest->col : nullptr));
        // The frame runs from the top of the fader to the bottom of the strip: at a height of 488
        // it starts at y 140 and is 348 high.
        const int top = placed(Layout::fader).y;
        g.drawRect(0, top, w, h - top, frameThickness);
        return;
    }
    const auto* level = levelMarkBinding.getParameter();
    if (level == nullptr)
        return;
    // The travel is 25 pixels shorter than the fader, 255 for a height of 280. With the fader's
    // bottom at 420, a p of 0 puts the mark's top at y 405 and a p of 100 at y 305.
    const int p = level->getIndexScaled(fader.getHeight() - 25);
    g.setColour(paletteColour(gui_modules::paletteBlue));
    g.fillRoundedRectangle(0.0f, (float) (fader.getBottom() - p - 15), (float) (w - levelMarkInset), 3.0f, 2.0f);
}

void FaderChannelStrip::resized()
{
    strips::placeChildren(Layout::placements, *this);
    // Comes after the placement because the drag distance is taken from the fader's new height.
    followFineMode();
    // The table stands the left meter where a stereo strip has it; a mono strip moves it.
    layoutMeters();
}

juce::Rectangle<int> FaderChannelStrip::boundsOf(Layout::Child child) const
{
    // Asks for place 0 of the row, which is enough for the meters, as their rows hold one child
    // each.
    return placed(child).boundsOf(0, getWidth(), getHeight());
}

void FaderChannelStrip::followFineMode()
{
    auto* engine = local();
    const bool fine = engine != nullptr && engine->localPrefs != nullptr && ncl::isOn(engine->localPrefs->faderFine);
    // The sensitivity is the number of pixels dragged for the full range. A fader 280 high needs
    // 280 normally and 560 in fine mode, so the same movement changes the level half as much.
    fader.setMouseDragSensitivity(fader.getHeight() * (fine ? 2 : 1));
}

// The index n matters for the two rows of lights alone and is not checked, so it has to stay below
// the row's count. The meters are looked up afresh on each call, since useMeterSlot can replace
// them.
juce::Component* FaderChannelStrip::childAt(int child, int n)
{
    switch (child)
    {
        case Layout::slotLabel:
            return &slotLabel;
        case Layout::emptyLabel:
            return &emptyLabel;
        case Layout::channelInfo:
            return &channelInfo;
        case Layout::dcaInfo:
            return &dcaInfo;
        case Layout::sendInfo:
            return &sendInfo;
        case Layout::fxParameterInfo:
            return &fxParameterInfo;
        case Layout::fxInfo:
            return &fxInfo;
        case Layout::midiInfo:
            return &midiInfo;
        case Layout::midiFader:
            return &midiFader;
        case Layout::soloButton:
            return &soloButton;
        case Layout::dcaClickArea:
            return &dcaClickArea;
        case Layout::dcaButtons:
            return dcaButtons[(size_t) n].get();
        case Layout::muteGroupClickArea:
            return &muteGroupClickArea;
        case Layout::meterLeft:
            return meterLeft.get();
        case Layout::meterRight:
            return meterRight.get();
        case Layout::fader:
            return &fader;
        case Layout::sofLabel:
            return &sofLabel;
        case Layout::nameLabel:
            return &nameLabel;
        case Layout::onButton:
            return &onButton;
        case Layout::muteGroupButtons:
            return muteGroupButtons[(size_t) n].get();
        case Layout::muteButton:
            return &muteButton;
        default:
            return nullptr;
    }
}
