// The transport strip: its look by state, and what each zone writes.
#include "recorder/BandControl.h"

#include "ae/Ccards.h"
#include "ae/SdRecorder.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "shell/SdRecorderRules.h"

namespace
{
// setCard() binds again under these same tags, with no unbinding in between, so each tag must keep
// standing for one group of nodes.
enum Tag : int
{
    reportTag = 0,
    cardStateTag = 1
};

// Half the height of a 56-pixel picture; taken from the strip's middle it gives the icon's top
// edge.
constexpr int iconHalf = 28;
constexpr int separatorWidth = 4;
constexpr int separatorHeight = 44;
constexpr int separatorY = 10;
} // namespace

BandControl::BandControl(int width, int height, int cardIn, int xOffsetIn, const SdRecorderNodes& nodesIn)
    : nodes(nodesIn), card(cardIn), xOffset(xOffsetIn)
{
    setSize(width, height);
    bindCard();
}

BandControl::~BandControl()
{
    // The callbacks hold a bare pointer to this strip, so they are cut off before any part of it
    // goes.
    bindings.unbindAll();
}

void BandControl::bindCard()
{
    auto& stat = nodes.cards.stat(card);
    // Quiet: the message boxes close on the console's next report, not when the strip is built.
    bindings.bindQuietly(reportTag, {&stat.state, &stat.sessionpos, &stat.markerpos, &stat.markers},
                         [this] { consoleReported(); });
    // The record key's colour tells whether the card takes a recording.
    bindings.bindQuietly(cardStateTag, &stat.sdstate, [this] { repaint(); });
    // The quiet bindings do not draw the slot just chosen, so it is asked for here.
    repaint();
}

void BandControl::setCard(int cardIn)
{
    // The card changes first: bindCard() and the callbacks look the slot up through it.
    card = cardIn;
    bindCard();
}

void BandControl::consoleReported()
{
    // Only the two passing messages are cleared. A rate mismatch stays, since no report from the
    // console settles it.
    const int status = nodes.recorderStatus.getIndex();
    if (status == sdrec::statusStarting || status == sdrec::statusFinalizing)
        nodes.recorderStatus.setIndex(sdrec::statusNone, ncl::noForce, ncl::editorSource);
    repaint();
}

void BandControl::mouseDown(const juce::MouseEvent& event)
{
    press(event.x);
}

// Takes one snapshot of the slot and leaves the decision to transportPress(), which knows only
// zones counted from 0. With an offset of 194, a press at 200 is therefore judged as 6.
void BandControl::press(int x)
{
    auto& stat = nodes.cards.stat(card);
    auto& control = nodes.cards.ctl(card).control;
    sdrec::TransportState slot;
    slot.state = stat.state.getIndex();
    slot.sessionpos = stat.sessionpos.getIndex();
    slot.rate = stat.rate.getIndex();
    // Without a clock node the console is taken to run at 48 kHz.
    slot.clockRate = nodes.clockRate != nullptr ? nodes.clockRate->getValue() : 48000.0f;
    slot.sdstate = stat.sdstate.getIndex();
    auto write = [](ncl::Cpar& par, int index) { par.setIndex(index, ncl::noForce, ncl::editorSource); };
    using A = sdrec::TransportAction;
    switch (sdrec::transportPress(x - xOffset, slot))
    {
        case A::none:
            break;
        case A::stop:
            write(control, sdrec::stateStop);
            break;
        case A::play:
            write(control, sdrec::statePlay);
            break;
        case A::pause:
            write(control, sdrec::statePause);
            break;
        case A::record:
            write(control, sdrec::stateRec);
            write(nodes.recorderStatus, sdrec::statusStarting);
            break;
        // Sends the same stop as a plain stop; the difference is the message, which stays up until
        // consoleReported() clears it.
        case A::finish:
            write(control, sdrec::stateStop);
            write(nodes.recorderStatus, sdrec::statusFinalizing);
            break;
        case A::rateMismatch:
            write(nodes.recorderStatus, sdrec::statusRateMismatch);
            break;
        // Markers do not go through the slot's control node but through operations that take the
        // card's number.
        case A::previousMarker:
            ae::sdPrevMarker(card);
            break;
        case A::nextMarker:
            ae::sdNextMarker(card);
            break;
        case A::addMarker:
            ae::sdAddMarker(card);
            break;
    }
}

void BandControl::paint(juce::Graphics& g)
{
    using gui_modules::paletteColour;
    const int h = getHeight();
    g.fillAll(paletteColour(gui_modules::grey1));
    g.setColour(paletteColour(gui_modules::grey4));
    g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(1.5f), 2.0f, 3.0f);

    const auto& stat = nodes.cards.stat(card);
    // The look depends on the slot's values alone, with positions counted from 0, so the offset is
    // added to separators and icons alike, as press() takes it off.
    const auto look = sdrec::stripLook(stat.state.getIndex(), stat.sessionpos.getIndex(), stat.sdstate.getIndex(),
                                       stat.markerpos.getIndex(), stat.markers.getIndex());
    g.setColour(paletteColour(gui_modules::grey2));
    for (int i = 0; i < look.separatorCount; ++i)
        g.fillRoundedRectangle((float) (xOffset + look.separators[(size_t) i]), (float) separatorY,
                               (float) separatorWidth, (float) separatorHeight, 2.0f);
    for (int i = 0; i < look.iconCount; ++i)
    {
        const auto& icon = look.icons[(size_t) i];
        // A palette grey wins over a tint, and grey 0 is a valid entry, so "no grey" must be
        // negative. With grey -1 and tint 0 the picture keeps its own colours; otherwise JUCE
        // fills its alpha shape with the colour set here.
        const bool tinted = icon.grey >= 0 || icon.tint != 0;
        if (tinted)
            g.setColour(icon.grey >= 0 ? paletteColour(icon.grey) : juce::Colour(icon.tint));
        g.drawImageAt(resources::getImage(icon.image), xOffset + icon.x, h / 2 - iconHalf, tinted);
    }
}
