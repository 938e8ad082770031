// The time bar: times, painting, scrubbing, the range clamps and points, and the jog's locates.
#include "recorder/TimeBar.h"

#include "ae/Ccards.h"
#include "ae/Dorvik.h"
#include "ae/SdRecorder.h"
#include "gui_modules/Palette.h"
#include "ncl/Console.h"
#include "shell/SdRecorderRules.h"

#include <cmath>

// Shows a card's position and lets the user move it. Node changes arrive through the bindings,
// which refresh the labels, pull back the range or repaint; painting reads the nodes afresh, so
// the bar keeps no copy of the times. The mouse works the other way: dragging writes the shown
// position, and releasing applies a range point, whose result decides whether the card is located.
// Jog moves reach the same locate through the tick and a countdown on the card. The flag here
// carries the range step from one release to the next, across bars.
bool rangeStepFlag = false;

namespace
{
enum Tag : int
{
    etimeTag = 0,
    lengthTag = 1,
    startTag = 2,
    stopTag = 3,
    stateTag = 4,
    playModeTag = 5,
    tickTag = 99
};

constexpr juce::uint32 amber = 0xfffac536;
constexpr float rangeAlpha = 0.25f;
constexpr float progressAlpha = 0.5f;
constexpr int labelWidth = 80;
constexpr int labelHeight = 20;
constexpr float labelPoints = 16.0f;

void writeForced(ncl::Cpar& par, float value)
{
    par.setValue(value, ncl::force, ncl::editorSource);
}

// Takes plain numbers out of the nodes, so the time rules need not know the node types.
sdrec::CardTimes timesOf(const ae::Czarnlive_stat& stat)
{
    return {stat.state.getIndex(), stat.etime.getValue(), stat.sessionlen.getValue(), stat.sdfree.getValue()};
}

/** Sends the card to its shown position: "stime", then "gotomarker" 101. */
void locateToPosition(ae::Ccards& cards, int card)
{
    auto& ctl = cards.ctl(card);
    ctl.stime.setValue(cards.stat(card).etime.getValue(), ncl::noForce, ncl::editorSource);
    // Comes last because it starts the locate to the time just written; sent first, it would find
    // the previous "stime".
    ctl.gotomarker.setIndex(sdrec::locateToTime, ncl::noForce, ncl::editorSource);
}

/** Takes one tick off the countdown; false when it had run out. Any thread may set it. */
bool takeJogTick(std::atomic<int>& countdown)
{
    // A failed exchange reloads left, so a value set meanwhile by another thread is seen and not
    // overwritten, and the count cannot fall below 0. Set to 2, it grants two ticks and refuses
    // the third.
    int left = countdown.load();
    while (left > 0)
        if (countdown.compare_exchange_weak(left, left - 1))
            return true;
    return false;
}
} // namespace

bool applyRangePoint(ae::Ccards& cards, int card)
{
    auto& stat = cards.stat(card);
    // All inputs are read before the first write, so the rule decides on one state of the card and
    // not on values it has partly changed.
    sdrec::RangeInput in;
    in.playmode = cards.cfg(card).playmode.getIndex();
    in.state = stat.state.getIndex();
    in.etime = stat.etime.getValue();
    in.start = stat.start.getValue();
    in.stop = stat.stop.getValue();
    in.sessionlen = stat.sessionlen.getValue();
    const auto step = sdrec::rangePoint(in, rangeStepFlag);
    for (int i = 0; i < step.writeCount; ++i)
    {
        const auto& w = step.writes[(size_t) i];
        // A field that is neither start nor stop means the position.
        auto& par = w.field == sdrec::RangeField::start  ? stat.start
                    : w.field == sdrec::RangeField::stop ? stat.stop
                                                         : stat.etime;
        writeForced(par, w.value);
    }
    // Kept aside because the next line replaces the flag, while the log is meant for a completed
    // pair only.
    const bool wasSecond = rangeStepFlag;
    rangeStepFlag = step.secondPointNext;
    if (wasSecond && step.writeCount > 0 && isLogOn(logCarddrv) && consoleStream != nullptr)
        consoleStream->printf("SD:%d start:%d stop:%d\n", card, (int) stat.start.getValue(),
                              (int) stat.stop.getValue());
    return step.locate;
}

// Card -1 gives card 0 with fixedCard false; card 1 gives card 1 with fixedCard true.
TimeBar::TimeBar(int width, int height, int cardIn, const SdRecorderNodes& nodesIn)
    : nodes(nodesIn), card(juce::jmax(0, cardIn)), fixedCard(cardIn >= 0),
      elapsed(labelWidth, labelHeight, labelPoints, juce::Colour(amber), {}, juce::Justification::centredLeft, 0),
      remaining(labelWidth, labelHeight, labelPoints, gui_modules::paletteColour(gui_modules::grey6), {},
                juce::Justification::centredLeft, 0)
{
    setSize(width, height);
    elapsed.setTopLeftPosition(12, 4);
    remaining.setTopLeftPosition(width - 88, 4);
    addAndMakeVisible(elapsed);
    addAndMakeVisible(remaining);
    bindCard();
    // A bar that follows a panel stays off the tick. The countdown belongs to the card, so a
    // second bar on it would use up two counts in one tick.
    if (fixedCard)
        bindings.bindQuietly(tickTag, nodes.tick, [this] { tick(); });
}

TimeBar::~TimeBar()
{
    bindings.unbindAll();
}

// Also run by setCard, under the same tags, when the bar moves to another card.
void TimeBar::bindCard()
{
    auto& stat = nodes.cards.stat(card);
    std::vector<ncl::Cnode*> lengths{&stat.sessionlen, &stat.sdfree};
    // Card 0's total in parallel mode also depends on card 1's recording.
    if (card == 0)
        for (ncl::Cnode* n : std::initializer_list<ncl::Cnode*>{&nodes.cards.sdlink, &nodes.cards.stat(1).state,
                                                                &nodes.cards.stat(1).sdfree})
            lengths.push_back(n);
    // Quiet: the bar shows its times below without asking the surface to refresh.
    bindings.bindQuietly(etimeTag, &stat.etime, [this] { timeChanged(true); });
    bindings.bindQuietly(lengthTag, lengths, [this] { timeChanged(false); });
    bindings.bindQuietly(startTag, &stat.start, [this] { clampStart(); });
    bindings.bindQuietly(stopTag, &stat.stop, [this] { clampStop(); });
    bindings.bindQuietly(stateTag, &stat.state, [this] { stateChanged(); });
    bindings.bindQuietly(playModeTag, &nodes.cards.cfg(card).playmode, [this] { playModeChanged(); });
    // Fills the labels with the current values, without waiting for a node to change.
    timeChanged(false);
}

// Limits the card to 0 or 1: 5 becomes 1 and -3 becomes 0. Whether the bar follows the tick was
// settled in the constructor and does not change here.
void TimeBar::setCard(int cardIn)
{
    card = juce::jlimit(0, 1, cardIn);
    bindCard();
    // Repeats the update that ended bindCard, this time with the surface's time display included.
    timeChanged(true);
}

bool TimeBar::midiOn() const
{
    return nodes.midiEnabled != nullptr && nodes.midiEnabled->isOn();
}

unsigned TimeBar::getTotal() const
{
    // Uses the same rule and inputs as timeChanged, so the painted bar and the remaining time
    // agree.
    return sdrec::barTimes(card, timesOf(nodes.cards.stat(card)), timesOf(nodes.cards.stat(1)),
                           nodes.cards.sdlink.isOn())
        .total;
}

// The surface is refreshed for a new position or card, but not when only a length or the state has
// changed.
void TimeBar::timeChanged(bool refreshSurface)
{
    if (auto* bridge = dorvikSeam.get(); refreshSurface && bridge != nullptr && midiOn())
        bridge->refreshTimeDisplay(card + 1);
    const auto& stat = nodes.cards.stat(card);
    const auto times = sdrec::barTimes(card, timesOf(stat), timesOf(nodes.cards.stat(1)), nodes.cards.sdlink.isOn());
    char text[ae::markerTimeLength + 1];
    // Whole milliseconds, never below 0, as a negative value must not reach the unsigned
    // conversion: 1234.9 gives 1234 and -5 gives 0.
    ae::formatMarkerTime((unsigned) std::max(0.0f, std::trunc(stat.etime.getValue())), text);
    elapsed.setText(text, juce::dontSendNotification);
    // The buffer can be used again, since the label's text has already been made into a string of
    // its own.
    ae::formatMarkerTime(times.remaining, text);
    remaining.setText("-" + juce::String(text), juce::dontSendNotification);
    repaint();
}

// An empty result means the range is in order. That also ends the matter if the corrected value
// comes back through the binding.
void TimeBar::clampStart()
{
    auto& stat = nodes.cards.stat(card);
    if (const auto v = sdrec::clampedStart(stat.start.getValue(), stat.stop.getValue(), stat.sessionlen.getValue()))
        writeForced(stat.start, *v);
    repaint();
}

void TimeBar::clampStop()
{
    auto& stat = nodes.cards.stat(card);
    if (const auto v = sdrec::clampedStop(stat.start.getValue(), stat.stop.getValue(), stat.sessionlen.getValue()))
        writeForced(stat.stop, *v);
    repaint();
}

void TimeBar::stateChanged()
{
    if (auto* bridge = dorvikSeam.get())
        bridge->refreshTransportLeds(card + 1);
    // The state is one of the inputs of the time rule, so the remaining time may change with it.
    timeChanged(false);
}

// A card that is running or paused is asked to stop and the range step stays as it is; on a
// stopped card the next point starts a new pair.
void TimeBar::playModeChanged()
{
    if (nodes.cards.stat(card).state.getIndex() != sdrec::stateStop)
        nodes.cards.ctl(card).control.setIndex(sdrec::stateStop, ncl::noForce, ncl::editorSource);
    else
        rangeStepFlag = false;
    repaint();
}

void TimeBar::tick()
{
    // Tested before the countdown is touched, so no count is spent while the bridge is off.
    if (!midiOn())
        return;
    auto& stat = nodes.cards.stat(card);
    // The count is spent even if the state then forbids the locate, so an old jog move is not
    // carried out late.
    if (!takeJogTick(stat.jogLocateCountdown))
        return;
    if (sdrec::locateAllowed(stat.state.getIndex(), stat.sessionpos.getIndex()))
        locateToPosition(nodes.cards, card);
}

void TimeBar::mouseDown(const juce::MouseEvent&)
{
    lastDragDistance = 0;
}

void TimeBar::mouseDrag(const juce::MouseEvent& event)
{
    const int distance = event.getDistanceFromDragStartX();
    // The event gives the distance from the start of the drag, so the last one is subtracted:
    // distances 5 and 12 move the position by 5 and then 7 pixels.
    const int delta = distance - lastDragDistance;
    // Stored before the state is checked; movement made while scrubbing is not allowed is thus
    // dropped, not made up later in one jump.
    lastDragDistance = distance;
    auto& stat = nodes.cards.stat(card);
    if (!sdrec::locateAllowed(stat.state.getIndex(), stat.sessionpos.getIndex()))
        return;
    const float whole = std::trunc(stat.sessionlen.getValue());
    if (stat.etime.getValue() <= whole && delta != 0)
        stat.etime.stepBy(sdrec::scrubSteps(delta, stat.sessionlen.getValue(), getWidth()));
    // Holds the position one millisecond before the end: a session of 60000 stops the scrub at
    // 59999.
    if (stat.etime.getValue() >= whole)
        writeForced(stat.etime, whole - 1.0f);
}

void TimeBar::mouseUp(const juce::MouseEvent&)
{
    auto& stat = nodes.cards.stat(card);
    if (!sdrec::locateAllowed(stat.state.getIndex(), stat.sessionpos.getIndex()))
        return;
    // Runs before the locate because it may itself write the position that is then sent. False
    // means that the card is not to be moved, as after the first point of a pair.
    if (!applyRangePoint(nodes.cards, card))
        return;
    locateToPosition(nodes.cards, card);
    repaint();
}

void TimeBar::paint(juce::Graphics& g)
{
    using gui_modules::paletteColour;
    const int w = getWidth();
    const int h = getHeight();
    // Leaves a margin of 2 pixels on each side; the pixel positions below count from its inner
    // edge, hence the added 2.
    const int d = w - 4;
    g.fillAll(paletteColour(gui_modules::grey1));
    const auto& stat = nodes.cards.stat(card);
    const unsigned total = getTotal();
    const int state = stat.state.getIndex();
    const int mode = nodes.cards.cfg(card).playmode.getIndex();
    const auto look = sdrec::barLook(total, state, mode);
    if (look != sdrec::BarLook::empty)
    {
        const int p = sdrec::barPixel(stat.etime.getValue(), d, total);
        const int a = sdrec::barPixel(stat.start.getValue(), d, total);
        const int b = sdrec::barPixel(stat.stop.getValue(), d, total);
        const juce::Colour range(sdrec::rangeColour(mode));
        juce::Colour head(sdrec::playheadColour(state));
        switch (look)
        {
            // Stopped, the whole range from start to stop is filled.
            case sdrec::BarLook::rangeStopped:
                g.setColour(range.withAlpha(rangeAlpha));
                g.fillRect(a + 2, 2, b - a, h - 4);
                head = paletteColour(gui_modules::grey8);
                break;
            // Running, the fill reaches from the start to the playhead only, so thin green and red
            // marks show where the range starts and stops.
            case sdrec::BarLook::rangeRunning:
                g.setColour(range.withAlpha(rangeAlpha));
                g.fillRect(a + 2, 2, p - a, h - 4);
                g.setColour(juce::Colour(0xff1ed760));
                g.fillRect(a + 2, 2, 2, h - 4);
                g.setColour(juce::Colour(0xfff25056));
                g.fillRect(b + 2, 2, 2, h - 4);
                break;
            default:
                g.setColour(juce::Colour(amber).withAlpha(progressAlpha));
                g.fillRect(2, 2, p, h - 4);
                break;
        }
        g.setColour(paletteColour(gui_modules::grey1));
        // Drawn over the fill but before the playhead, which therefore crosses this line unbroken.
        g.fillRect(2, 31, w - 4, 2);
        g.setColour(head);
        // Three pixels centred on the position: with p = 200 the fill ends at x 202 and the head
        // covers 201 to 203.
        g.fillRect(p + 1, 2, 3, h - 4);
    }
    g.setColour(paletteColour(gui_modules::grey1));
    // Backs the time labels, so it comes after the bar and is drawn for the empty look too; the
    // labels, as children, are painted over it.
    g.fillRoundedRectangle(8.0f, 6.0f, 84.0f, 16.0f, 3.0f);
    g.fillRoundedRectangle((float) (w - 92), 6.0f, 84.0f, 16.0f, 3.0f);
}
