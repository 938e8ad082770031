// The channel editor's main sends page.
#include "views/MainView.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Coutdly.h"
#include "ae/Csolocfg.h"
#include "ae/MeterReadings.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "views/ChannelViews.h"
#include "views/DelayBlock.h"
#include "views/EqViewParts.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = MainView::Layout;

// Shows the output stage of the selected strip and, in the left panel, either its main sends or
// its output delay. A selection change runs rebind(), which points the controls at the new strip,
// refreshes the four MainStrips and lets bindDelay() decide whether there is a delay to show.
// Between selections, smaller bindings redo just the delay texts, the scale or the level marker.
// The SOLO key reports its click to buttonClicked(), and clickSolo() then writes the parameter.
// The callbacks look the strip up anew through selectedStrip(), so no strip pointer is kept.
constexpr Placement L::placements[L::childCount] = {
    {sendsTitle, 2, 6, 280, 36},
    {delayTitle, 2, 6, 280, 36},
    {mainStrips, 8, 52, MainStrip::width, MainStrip::height, MainView::mainCount, 68, 0},
    {delayFader, 64, 64, 64, 346},
    {unitSwitch, 144, 64, 104, 160},
    {delayOnButton, 164, 348, 64, 64},
    {scaleLabels, 24, 64, 36, 24, delaytexts::scaleLabelCount, 0, 64},
    {pan, 288, 6, 520, 428},
    {widthEncoder, 288, 6, 120, 36},
    {panEncoder, 688, 6, 120, 36},
    {stripLabel, 814, 6, 108, 36},
    {levelTitle, 922, 6, 108, 36},
    {muteKey, 826, 60, 80, 36},
    {soloKey, 826, 388, 80, 36},
    {meterScale, 814, 104, 30, 264},
    {meterLeft, 852, 108, 13, 256},
    {meterRight, 871, 108, 13, 256},
    {stereoCaption, 852, 364, 32, 15},
    {faderScale, 912, 59, 30, 364},
    {stripFader, 946, 60, 64, 364},
};

namespace
{
// delayTag and unitTag are bound only while an output delay is shown; bindDelay() releases them
// otherwise. markerTag moves to the new strip's effective fader at each rebind.
enum Tag : int
{
    selectionTag = 0,
    delayTag = 1,
    unitTag = 2,
    markerTag = 3
};

constexpr juce::uint32 panel = 0xff2b2b2b;
constexpr juce::uint32 blue = 0xff4a90e2;
constexpr juce::uint32 delayYellow = 0xffe7d600;
constexpr int widthReturnNumerator = 5;
constexpr int widthReturnDenominator = 6;
constexpr int longestStripLabel = 15;
/** Both faders keep a narrow track in the middle, as the input page's delay fader does. */
constexpr int faderInset = 28;
// Indexed by the strip's kind, so the order must be that of the kind values. The kinds up to
// stripBus, the first three names, are those with main sends.
constexpr const char* kindNames[] = {"CHANNEL", "AUX", "BUS", "MAIN", "MATRIX"};

// Builds the label directly in the member it initialises. A juce::Component can't be copied, so
// this relies on the result being constructed in place: return the braced list, not a named local.
gui_modules::TextLabel title(int width, const char* text)
{
    return {width, 36, 18.0f, paletteColour(gui_modules::grey6), text, juce::Justification::centred, 0};
}

} // namespace

MainView::MainView(int width, int height, ncl::Cpar& selectionIn, const ncl::Cpar* exclusiveSoloIn)
    : sendsTitle(title(280, "MAIN SENDS")), delayTitle(title(280, "OUTPUT DELAY")),
      delayFader(64, 346, gui_modules::Fader::trackAboveLit, nullptr, gui_modules::Fader::withValueBox,
                 gui_modules::Fader::withMouse),
      unitSwitch(104, 160, gui_modules::MultiSwitch::stackOf4, nullptr, nullptr, true),
      delayOnButton(64, 64, resources::getImage("inputDeltaTX24Y24_png"), "DELAY",
                    gui_modules::IconButton::captionBelow, juce::Colour(delayYellow),
                    juce::Colour(gui_modules::IconButton::noBackground), paletteColour(gui_modules::grey5)),
      pan(520, 428, gui_modules::Pan::mainView, nullptr, nullptr),
      widthEncoder(120, 36, gui_modules::Encoder::spread, nullptr),
      panEncoder(120, 36, gui_modules::Encoder::dotWithTick, nullptr), stripLabel(title(108, "CHN")),
      levelTitle(title(108, "LEVEL")), muteKey(80, 36, nullptr, nullptr, "MUTE"),
      soloKey(80, 36, nullptr, nullptr, "SOLO"), meterScale(30, 264, graphs::meters::level37, false),
      meterLeft(13, 256, graphs::meters::level37, graphs::meters::stripOutput, gui_modules::Meter::verticalMeter,
                ae::MeterReadings(strips::engine())),
      meterRight(13, 256, graphs::meters::level37, graphs::meters::stripOutput, gui_modules::Meter::verticalMeter,
                 ae::MeterReadings(strips::engine())),
      stereoCaption(32, 15, 11.0f, paletteColour(gui_modules::grey6), "L    R", juce::Justification::centred, 0),
      faderScale(30, 364, gui_modules::Fader::roundedTrack),
      stripFader(64, 364, gui_modules::Fader::roundedTrack, nullptr, gui_modules::Fader::withValueBox,
                 gui_modules::Fader::withMouse),
      selection(selectionIn), exclusiveSolo(exclusiveSoloIn)
{
    setName(channelViewTitle(7));
    setOpaque(true);
    for (int i = 0; i < mainCount; ++i)
        strips[(size_t) i] = std::make_unique<MainStrip>(MainStrip::width, MainStrip::height, i, selection);
    for (auto& label : scaleLabels)
        label = std::make_unique<gui_modules::TextLabel>(36, 24, 12.0f, paletteColour(gui_modules::grey6), "",
                                                         juce::Justification::centredRight, 0);
    for (auto* fader : {&delayFader, &stripFader})
    {
        fader->trackInsetLeft = faderInset;
        fader->trackInsetRight = faderInset;
    }
    delayFader.fillColour = juce::Colour(delayYellow);
    delayFader.backgroundColour = paletteColour(gui_modules::grey1);
    delayOnButton.iconWidth = 36;
    delayOnButton.iconHeight = 36;
    widthEncoder.setValueColour(0xff96cc00);
    panEncoder.setValueColour(gui_modules::palette[gui_modules::grey8]);
    muteKey.setColours(juce::Colour(0xfff25056), juce::Colour(0));
    soloKey.setColours(juce::Colour(0xffe7d600), juce::Colour(0));
    // The key must not switch the parameter itself, since clickSolo() has to clear the other solos
    // before the new one is set. The listener added next brings the click there.
    soloKey.clickable = false;
    soloKey.addListener(this);
    meterScale.setTextColour(paletteColour(gui_modules::grey6));
    // Both meters get the same sourceIndex in rebind(); the side is what sets the right one apart.
    meterRight.side = 1;
    faderScale.setTextColour(paletteColour(gui_modules::grey6));
    stripFader.fillColour = juce::Colour(blue);

    // The child number also indexes the placement table, so its rows must keep the enum's order.
    // That order is the stacking order too: pan covers x 288 to 808 from y 6, and the width and
    // pan encoders at its upper corners come after it, which keeps them in front and within reach
    // of the mouse.
    for (int child = 0; child < L::childCount; ++child)
        for (int n = 0; n < L::placements[child].count; ++n)
            addAndMakeVisible(childAt(child, n));

    bindings.bindQuietly(selectionTag, &selection, [this] { rebind(); });
    setSize(width, height);
    // Must follow the loop above: addAndMakeVisible shows every child, even a MainStrip that had
    // hidden itself in its constructor. The refresh in rebind() hides it again for a strip without
    // main sends.
    rebind();
}

MainView::~MainView()
{
    soloKey.removeListener(this);
}

// The fallback -1 is no strip number, so callers have to handle null.
ae::Cchannel* MainView::selectedStrip() const
{
    return strips::stripAt(ncl::indexOf(&selection, -1));
}

// Without a strip the page keeps the parameters and texts it had. Otherwise the order matters
// towards the end: bindDelay() sets delayShown, which showDelayTexts() and showScaleTexts() test
// before they do anything.
void MainView::rebind()
{
    auto* strip = selectedStrip();
    if (strip == nullptr)
        return;
    // Width first, as every caller of the display hands them.
    pan.setParameters(strip->wid, strip->pan);
    widthEncoder.setParameter(strip->wid, eqviews::keepMode, false, nullptr);
    panEncoder.setParameter(strip->pan, eqviews::keepMode, false, nullptr);
    eqviews::setReturnFraction(widthEncoder, widthReturnNumerator, widthReturnDenominator);
    eqviews::setReturnFraction(panEncoder, 1, 2);
    muteKey.setParameters(strip->mute, strip->effectiveMute, strip->muteOverride, false);
    soloKey.setParameters(strip->solo, strip->soloLed, nullptr, false);
    stripFader.setParameter(strip->fdr);

    for (auto& main : strips)
        main->refresh();
    const bool sends = strip->kind <= ae::stripBus;
    sendsTitle.setVisible(sends);
    bindDelay(*strip);

    // Limits the kind to 0..4, so an unexpected value still picks a name from the table.
    const int kind = juce::jlimit(0, (int) std::size(kindNames) - 1, (int) strip->kind);
    // Strip numbers count from 0 and the label from 1: the channel with number 0 reads "CHANNEL
    // 1".
    stripLabel.setText(juce::String(kindNames[kind]) + " " + juce::String(strip->number + 1),
                       juce::dontSendNotification);
    // Cuts the label after 15 characters; a shorter one, such as "CHANNEL 1" with 9, stays whole.
    stripLabel.setText(stripLabel.getText().substring(0, longestStripLabel), juce::dontSendNotification);

    meterLeft.sourceIndex = strip->stripNumber;
    meterRight.sourceIndex = strip->stripNumber;
    // The effective level can move while the fader's own parameter stands still, so it has its own
    // binding. It repaints just the marker's column, not the whole page.
    bindings.bindQuietly(markerTag, strip->effectiveFdr, [this] { repaint(markerBounds()); });
    showDelayTexts();
    // false, because the strip has changed and not the delay's unit; the unitTag binding passes
    // true.
    showScaleTexts(false);
    repaint();
}

// A bus may have an output delay of its own, yet the kind test leaves it out here. Without a delay
// to show, the shared delay block is given nulls in place of the parameters.
void MainView::bindDelay(ae::Cchannel& strip)
{
    auto* delay = strip.kind > ae::stripBus ? strip.outputDelay : nullptr;
    delayShown = delay != nullptr;
    delayblock::bind({delayTitle, delayFader, delayOnButton, unitSwitch, scaleLabels},
                     delayShown ? delay->dly : nullptr, delayShown ? delay->on : nullptr,
                     delayShown ? delay->mode : nullptr);
    if (!delayShown)
    {
        // Without this, a change to the delay of the strip shown before would still call back into
        // this page.
        bindings.unbind(delayTag);
        bindings.unbind(unitTag);
        return;
    }
    // The switch and the time share one tag because both end in the same texts; the unit has its
    // own because it changes the scale beside the fader.
    bindings.bindQuietly(delayTag, {delay->on, delay->dly}, [this] { showDelayTexts(); });
    bindings.bindQuietly(unitTag, delay->mode, [this] { showScaleTexts(true); });
}

// The delay is read again from the selected strip, since the callback carries none. dly and mode
// are dereferenced, so a delay that is shown must have both.
void MainView::showDelayTexts()
{
    auto* strip = selectedStrip();
    auto* delay = delayShown && strip != nullptr ? strip->outputDelay : nullptr;
    if (delay != nullptr)
        delayblock::showUnitLines(delayFader, unitSwitch, delay->on, *delay->dly, *delay->mode);
}

void MainView::showScaleTexts(bool unitChanged)
{
    auto* strip = selectedStrip();
    auto* delay = delayShown && strip != nullptr ? strip->outputDelay : nullptr;
    if (delay != nullptr)
        delayblock::showScale(delayFader, scaleLabels, *delay->dly, *delay->mode, unitChanged);
}

// Switching a solo off touches this strip alone, whatever the exclusive switch says. Switching it
// on clears first and sets last: in the other order the clearing would take the new solo away
// again.
void MainView::clickSolo()
{
    auto* strip = selectedStrip();
    if (strip == nullptr || strip->solo == nullptr)
        return;
    if (ncl::isOn(strip->solo))
    {
        strips::setIndexAsEditor(strip->solo, 0);
        return;
    }
    auto* engine = strips::engine();
    // A missing engine or solo configuration skips just the clearing; the strip's solo is still
    // set below.
    if (ncl::isOn(exclusiveSolo) && engine != nullptr && engine->config != nullptr && engine->config->solo != nullptr)
        engine->config->solo->clearAllSolos();
    strips::setIndexAsEditor(strip->solo, 1);
}

void MainView::buttonClicked(juce::Button* button)
{
    if (button == &soloKey)
        clickSolo();
}

// Has to cover the bar that paint() draws at x 938, 80 wide. With the fader at x 946 and 64 wide
// this gives 946 - 8 = 938 and a width of 80, so the bar shows 8 pixels on both sides of the
// fader. Move the fader and the fixed 938 in paint() must move with it.
juce::Rectangle<int> MainView::markerBounds() const
{
    return {stripFader.getX() - 8, stripFader.getY(), 80, stripFader.getHeight()};
}

void MainView::paint(juce::Graphics& g)
{
    // The view is declared opaque, so it has to fill its whole area: JUCE doesn't draw what lies
    // behind it.
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(juce::Colour(panel));
    g.fillRect(2, 6, 280, 36);
    g.fillRect(2, 48, 280, 386);
    g.fillRect(814, 6, 216, 36);
    g.fillRect(814, 48, 216, 386);
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(938, 60, 80, 368);

    auto* strip = selectedStrip();
    if (strip == nullptr || strip->effectiveFdr == nullptr)
        return;
    // Scales the level to the fader's height less 25, which is 339 at height 364. With the fader's
    // bottom at 424, s = 0 puts the bar's top at 424 - 0 - 15 = 409 and s = 339 puts it at 70,
    // both inside the fader's 60 to 424. The fader is a child and paints over the middle of the
    // bar.
    const int s = strip->effectiveFdr->getIndexScaled(stripFader.getHeight() - 25);
    g.setColour(juce::Colour(blue));
    g.fillRoundedRectangle(938.0f, (float) (stripFader.getBottom() - s - 15), 80.0f, 4.0f, 2.0f);
}

void MainView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

// n counts only for the main strips and the scale labels, the two repeated children, and gives
// null when out of range. The constructor and resized() both reach the children through here.
juce::Component* MainView::childAt(int child, int n)
{
    switch (child)
    {
        case L::sendsTitle:
            return &sendsTitle;
        case L::delayTitle:
            return &delayTitle;
        case L::mainStrips:
            return n >= 0 && n < mainCount ? strips[(size_t) n].get() : nullptr;
        case L::delayFader:
            return &delayFader;
        case L::unitSwitch:
            return &unitSwitch;
        case L::delayOnButton:
            return &delayOnButton;
        case L::scaleLabels:
            return n >= 0 && n < delaytexts::scaleLabelCount ? scaleLabels[(size_t) n].get() : nullptr;
        case L::pan:
            return &pan;
        case L::widthEncoder:
            return &widthEncoder;
        case L::panEncoder:
            return &panEncoder;
        case L::stripLabel:
            return &stripLabel;
        case L::levelTitle:
            return &levelTitle;
        case L::muteKey:
            return &muteKey;
        case L::soloKey:
            return &soloKey;
        case L::meterScale:
            return &meterScale;
        case L::meterLeft:
            return &meterLeft;
        case L::meterRight:
            return &meterRight;
        case L::stereoCaption:
            return &stereoCaption;
        case L::faderScale:
            return &faderScale;
        case L::stripFader:
            return &stripFader;
        default:
            return nullptr;
    }
}
