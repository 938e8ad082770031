// The input field of the channel strips.
#include "strips/InField.h"

#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ae/Cchinput.h"
#include "ae/Cmtxdirect.h"
#include "ae/Coutdly.h"
#include "ae/Csource.h"
#include "ae/MeterReadings.h"
#include "gui_modules/Palette.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

using gui_modules::Placement;
using Layout = InField::Layout;

// Two columns of status boxes beside the input meters; boxes that stand for one another by strip kind or state
// share a place.
constexpr Placement Layout::placements[Layout::childCount] = {
    {phantomBox, 4, 4, 20, 10}, {invertBox, 26, 4, 20, 10}, {sourceMuteBox, 26, 4, 20, 10},
    {lowCutBox, 4, 16, 20, 10}, {trimBox, 26, 16, 20, 10},  {highCutBox, 26, 16, 20, 10},
    {toolBox, 4, 28, 20, 10},   {delayBox, 26, 28, 20, 10}, {busMonoBox, 4, 4, 20, 10},
    {directBox, 4, 16, 20, 10}, {meterLeft, 48, 6, 6, 34},  {meterRight, 56, 6, 6, 34},
};

namespace
{
using gui_modules::TextStatusBox;

static_assert(strips::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

// Taken from the table so that the meters are built at the size they are later placed at.
constexpr int meterWidth = Layout::placements[Layout::meterLeft].w;
constexpr int meterHeight = Layout::placements[Layout::meterLeft].h;
/** The lowest headamp type that has phantom power. */
constexpr int firstPhantomHeadamp = 2;

constexpr juce::uint32 red = 0xfff25056;
constexpr juce::uint32 blue = 0xff4175c8;
constexpr juce::uint32 cutBlue = 0xff4a90e2;
constexpr juce::uint32 directAmber = 0xfff0cb5c;
constexpr juce::uint32 polarityGreen = 0xff1ee760;
constexpr juce::uint32 trimOrange = 0xffc06a1f;
constexpr juce::uint32 delayYellow = 0xffe7e600;

/** A status box whose off state is palette grey5 (copied now) and whose states 2 and 3 repeat state 1. */
juce::Colour off()
{
    return gui_modules::paletteColour(gui_modules::grey5);
}

juce::Colour same()
{
    return juce::Colour(TextStatusBox::defaultColour);
}

/** A status box of the table's size, off in grey5 and lit in on. */
TextStatusBox statusBox(Layout::Child child, const char* text, juce::Colour on)
{
    // Indexing by id works only while the rows stand in the order of Child, which the
    // static_assert above enforces.
    const auto& row = Layout::placements[child];
    return TextStatusBox(row.w, row.h, text, off(), on, same(), same());
}

/** Whether a parameter with a centre detent sits away from its middle step. */
bool offCentre(const ncl::Cpar* par)
{
    // The middle is an integer division: with 100 steps, index 50 counts as centred and 49 or 51
    // as off centre. A null parameter counts as centred.
    return par != nullptr && par->getIndex() != par->getSteps() / 2;
}

/** The tool filter's marker colour per tool type: TILT cyan, MAX amber, the all-passes yellow. */
juce::Colour toolColour(int type)
{
    switch (type)
    {
        case 0:
            return gui_modules::paletteColour(gui_modules::paletteCyan);
        case 1:
            return gui_modules::paletteColour(gui_modules::paletteAmber);
        default:
            return gui_modules::paletteColour(gui_modules::paletteYellow);
    }
}
} // namespace

InField::InField(int width, int height)
    : phantomBox(statusBox(Layout::phantomBox, "48V", juce::Colour(red))),
      invertBox(statusBox(Layout::invertBox, "INV", juce::Colour(polarityGreen))),
      sourceMuteBox(statusBox(Layout::sourceMuteBox, "M", juce::Colour(red))),
      lowCutBox(statusBox(Layout::lowCutBox, "LC", juce::Colour(cutBlue))),
      trimBox(statusBox(Layout::trimBox, "TRM", juce::Colour(trimOrange))),
      highCutBox(statusBox(Layout::highCutBox, "HC", juce::Colour(cutBlue))),
      toolBox(statusBox(Layout::toolBox, "TILT", toolColour(0))),
      delayBox(statusBox(Layout::delayBox, "DLY", juce::Colour(delayYellow))),
      busMonoBox(statusBox(Layout::busMonoBox, "M", juce::Colour(blue))),
      directBox(statusBox(Layout::directBox, "DIR", juce::Colour(directAmber))),
      meterLeft(meterWidth, meterHeight, graphs::meters::level11, graphs::meters::stripInput,
                gui_modules::Meter::verticalMeter, ae::MeterReadings(strips::engine())),
      meterRight(meterWidth, meterHeight, graphs::meters::level11, graphs::meters::stripInput,
                 gui_modules::Meter::verticalMeter, ae::MeterReadings(strips::engine())),
      strip(strips::stripAt(0))
{
    // The order of this list is the stacking order. Where two boxes share a place the later one
    // covers the earlier, as sourceMuteBox does invertBox, so visibility decides which is seen.
    for (auto* box : {&phantomBox, &invertBox, &sourceMuteBox, &lowCutBox, &trimBox, &highCutBox, &toolBox, &delayBox,
                      &busMonoBox, &directBox})
        addAndMakeVisible(*box);
    // Both meters are built alike and get the same source index in setChannel; side is what tells
    // the right one apart.
    meterRight.side = 1;
    addAndMakeVisible(meterLeft);
    addAndMakeVisible(meterRight);
    setInterceptsMouseClicks(false, false);
    // Comes after the children are added because it leads to resized(), which places them from the
    // table.
    setSize(width, height);
}

InField::~InField() = default;

// Rebinds everything to the new strip first, then calls the show methods, which read the strip and
// the bindings and so must come last. Any part of a strip may be null; its binding is then cleared
// with null rather than left on the previous strip.
void InField::setChannel(int index)
{
    strip = strips::stripAt(index);
    // Without a strip the kind falls back to channel merely to have a value, which is why the
    // flags below test the strip as well.
    const auto kind = strip != nullptr ? (strips::Kind) strip->kind : strips::Kind::channel;
    const bool channel = strip != nullptr && kind == strips::Kind::channel;
    // Decided by the presence of a busmono switch, not by the strip's kind.
    const bool busSide = strip != nullptr && strip->busmono != nullptr;
    auto* input = strip != nullptr ? strip->input : nullptr;
    auto* filter = channel ? strip->filter : nullptr;

    inputBinding.bindQuietly(input);
    // One binding serves both cases, since showMono() depends on the busmono switch where there is
    // one and on the input's mode otherwise.
    monoBinding.bindQuietly(busSide ? strip->busmono : (input != nullptr ? input->mode : nullptr));
    toolTypeBinding.bindQuietly(filter != nullptr ? filter->mdl : nullptr);
    directBinding.bindQuietly(strip != nullptr ? strip->direct : nullptr);

    busMonoBox.setParameter(busSide ? strip->busmono : nullptr);
    busMonoBox.setVisible(busSide);
    // busMonoBox takes phantomBox's place at 4, 4. followSource() below shows phantomBox again
    // only for a strip whose input has a mainId.
    if (busSide)
    {
        phantomBox.setVisible(false);
        sourceMuteBox.setVisible(false);
    }

    lowCutBox.setParameter(filter != nullptr ? filter->lc : nullptr);
    highCutBox.setParameter(filter != nullptr ? filter->hc : nullptr);
    toolBox.setParameter(filter != nullptr ? filter->tf : nullptr);
    lowCutBox.setVisible(filter != nullptr);
    highCutBox.setVisible(filter != nullptr);
    toolBox.setVisible(filter != nullptr);
    // Shares its place with highCutBox. The two exclude each other: a filter is taken from strips
    // of kind channel alone, and this box is for the other kinds. A channel reports its trim
    // through invertBox instead.
    trimBox.setVisible(strip != nullptr && !channel);

    // The switch lies in a different node by kind: in the input for channel and aux, in the output
    // delay for bus. For other kinds, or where the node is missing, it stays null and the box is
    // hidden.
    ncl::Cpar* delay = nullptr;
    if (input != nullptr && (kind == strips::Kind::channel || kind == strips::Kind::aux))
        delay = input->delayOn;
    else if (strip != nullptr && kind == strips::Kind::bus && strip->outputDelay != nullptr)
        delay = strip->outputDelay->on;
    delayBox.setParameter(delay);
    delayBox.setVisible(delay != nullptr);
    directBox.setVisible(strip != nullptr && strip->direct != nullptr);

    // With no strip, -1 takes the place of a strip number.
    const int meterSource = strip != nullptr ? strip->stripNumber : -1;
    meterLeft.sourceIndex = meterSource;
    meterRight.sourceIndex = meterSource;

    showToolType();
    showMono();
    showDirect();
    // Also runs showTrimAndPolarity(), so that needs no call of its own here.
    followSource();
    repaint();
    setVisible(true);
}

void InField::listenCallback(int tag, ncl::Cnode*)
{
    switch (tag)
    {
        case toolTypeTag:
            showToolType();
            break;
        // A change anywhere in the input node arrives under this tag, be it another source, trim,
        // balance or polarity. followSource() covers them all because it ends in
        // showTrimAndPolarity().
        case inputTag:
            followSource();
            break;
        case monoTag:
            showMono();
            break;
        case directTag:
            showDirect();
            break;
        // The source is still the same, so nothing has to be bound again; just the boxes that
        // depend on the mute are refreshed.
        case sourceMuteTag:
            showTrimAndPolarity();
            break;
        default:
            break;
    }
}

// Updates the box's lit colour and text for the filter type. Whether it is lit follows the
// parameter given to toolBox in setChannel.
void InField::showToolType()
{
    auto* type = toolTypeBinding.getParameter();
    if (type == nullptr)
        return;
    toolBox.setStateColours(off(), toolColour(type->getIndex()), same(), same());
    toolBox.setText(type->getText(false));
}

// Finds the source the strip now uses and moves the phantom and mute boxes to it. Runs on each
// change of the input node, as the active source may have changed with it.
void InField::followSource()
{
    const bool selects = strip != nullptr && strip->input != nullptr && strip->input->mainId != nullptr;
    auto* source = selects ? strips::activeSourceOf(*strip) : nullptr;
    if (selects)
    {
        // This decides whether the box is there, not whether it is lit: headamp type 1 hides it,
        // type 2 shows it, and the bound phantom switch then lights it.
        const bool phantom =
            source != nullptr && source->mode != nullptr && ncl::indexOf(source->headampType) >= firstPhantomHeadamp;
        phantomBox.setParameter(source != nullptr ? source->phantom : nullptr);
        phantomBox.setVisible(phantom);
        sourceMuteBox.setParameter(source != nullptr ? source->effectiveMute : nullptr);
        // Has to precede showTrimAndPolarity(), which reads the mute through this binding and
        // would otherwise judge by the previous source.
        sourceMuteBinding.bindQuietly(source != nullptr ? source->effectiveMute : nullptr);
    }
    else
    {
        // Drops the mute of an earlier strip's source, so that it no longer decides between the
        // mute and polarity boxes.
        sourceMuteBinding.bindQuietly(nullptr);
    }
    showTrimAndPolarity();
}

// Settles the boxes that depend on one another: trim and balance light TRM or alter the polarity
// box, and a muted source displaces the polarity box.
void InField::showTrimAndPolarity()
{
    const auto* input = strip != nullptr ? strip->input : nullptr;
    const bool centreLost = input != nullptr && (offCentre(input->trim) || offCentre(input->balance));
    trimBox.setState(centreLost ? 1 : 0);

    // The two boxes share the place at 26, 4, so exactly one of them is visible at a time.
    const bool muted = ncl::isOn(sourceMuteBinding.getParameter());
    sourceMuteBox.setVisible(muted);
    invertBox.setVisible(!muted);

    const bool channel = strip != nullptr && (strips::Kind) strip->kind == strips::Kind::channel;
    // Trim reaches this look for channels only. With trim off centre, a channel passes true here,
    // while an aux passes false and shows it in trimBox.
    const auto look = strips::invertLook(channel && centreLost, input != nullptr && ncl::isOn(input->invert));
    invertBox.setText(look.text);
    invertBox.setStateColours(off(), juce::Colour(look.onColour), same(), same());
    invertBox.setState(look.lit ? 1 : 0);
}

// Hides the left meter when the strip has no busmono switch and its mode index is 0, which leaves
// the right meter alone on view. A strip with busmono keeps both.
void InField::showMono()
{
    const auto* input = strip != nullptr ? strip->input : nullptr;
    const bool hasMono = strip != nullptr && strip->busmono != nullptr;
    const auto* mode = input != nullptr ? input->mode : nullptr;
    meterLeft.setVisible(hasMono || ncl::indexOf(mode, -1) != 0);
}

void InField::showDirect()
{
    const auto* direct = strip != nullptr ? strip->direct : nullptr;
    // All three conditions must hold: with input 3 chosen and the switch on, a level index of 0
    // still leaves the box dark. A strip without a direct node gives false.
    const bool lit =
        direct != nullptr && ncl::indexOf(direct->in) > 0 && ncl::isOn(direct->on) && ncl::indexOf(direct->lvl) > 0;
    directBox.setState(lit ? 1 : 0);
}

void InField::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
}

void InField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* InField::childAt(int child, int)
{
    // The order must match Layout::Child, because the id picks the entry. A new child needs its
    // place here, in the enum and in the table.
    juce::Component* const children[] = {&phantomBox, &invertBox, &sourceMuteBox, &lowCutBox, &trimBox,   &highCutBox,
                                         &toolBox,    &delayBox,  &busMonoBox,    &directBox, &meterLeft, &meterRight};
    return strips::childOfId<Layout::childCount>(children, child);
}
