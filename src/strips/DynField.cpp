// The gate and dynamics fields and their gain-reduction meter.
#include "strips/DynField.h"

#include "ae/Cchannel.h"
#include "ae/MeterReadings.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

using gui_modules::Placement;
using Layout = DynField::Layout;

// The model's box over the status boxes, the meter to the right; only the dynamics field has a crossover box.
constexpr Placement Layout::placements[Layout::childCount] = {
    {meter, 47, 4, 14, 34},
    {label, 4, 4, 42, 20},
    {sideChainBox, 4, 28, 20, 10},
    {crossoverBox, 26, 28, 20, 10},
};

namespace
{
static_assert(strips::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

constexpr int meterWidth = 7;
constexpr int meterHeight = 34;
constexpr int meterLeft = 7;
constexpr juce::uint32 meterRed = 0xfff25056;
constexpr juce::uint32 idleGrey = 0xff5f5f5f;
constexpr float labelFont = 15.0f;
constexpr float corner = 2.0f;

ae::Cdynamics* processorOf(ae::Cchannel* strip, bool dynamics)
{
    // A strip may also lack the chosen processor, so callers have to handle null even for a valid
    // strip.
    if (strip == nullptr)
        return nullptr;
    return dynamics ? strip->dynamics : strip->gate;
}

/** The model switch of a processor, or null where the processor offers no model choice. */
ncl::Cpar* modelOf(ae::Cdynamics* processor)
{
    // Null here also steers the label: showModel then falls back to a fixed text instead of a
    // model name.
    if (processor == nullptr || !processor->getModel().isVisible())
        return nullptr;
    return &processor->getModel();
}

/** A status box of the table's size, grey while off and lit in on. */
gui_modules::TextStatusBox statusBox(Layout::Child child, const char* text, juce::uint32 on)
{
    // The size comes from the placement row, so the box is built at the size it will be placed
    // with.
    const auto& row = Layout::placements[child];
    return gui_modules::TextStatusBox(row.w, row.h, text, juce::Colour(idleGrey), juce::Colour(on),
                                      juce::Colour(gui_modules::TextStatusBox::defaultColour),
                                      juce::Colour(gui_modules::TextStatusBox::defaultColour));
}
} // namespace

// Kind 3 counts as dynamics as well. The meter's initialiser reads isDynamics, and members are
// initialised in declaration order, so isDynamics must stay declared before meter.
DynMeter::DynMeter(int kindIn)
    : kind(kindIn), isDynamics(kindIn == dynamicsVertical || kindIn == 3),
      meter(meterWidth, meterHeight, graphs::meters::gain,
            isDynamics ? graphs::meters::dynamicsGain : graphs::meters::gateGain, gui_modules::Meter::verticalMeter,
            ae::MeterReadings(strips::engine())),
      indicatorRect(0, 0, 6, 6), strip(strips::stripAt(0))
{
    meter.onColour = juce::Colour(meterRed);
    meter.setTopLeftPosition(meterLeft, 0);
    addAndMakeVisible(meter);
    setInterceptsMouseClicks(false, false);
    // 14 is meterLeft 7 plus meterWidth 7, the width of the meter row in DynField's table; the
    // left half leaves room for the 6 x 6 indicator.
    setSize(14, meterHeight);
}

DynMeter::~DynMeter() = default;

ae::Cdynamics* DynMeter::getProcessor() const
{
    return processorOf(strip, isDynamics);
}

void DynMeter::setStrip(ae::Cchannel* newStrip)
{
    strip = newStrip;
    auto* processor = getProcessor();
    // The meter picks its reading by strip number; -1 stands for no strip.
    meter.sourceIndex = strip != nullptr ? strip->stripNumber : -1;
    meter.side = 0;
    modelBinding.bindQuietly(modelOf(processor));
    meter.setVisible(processor != nullptr);
    // The quiet bind is followed by the model path by hand, which sets type, colour, indicator and
    // tick for the new processor.
    listenCallback(modelTag, nullptr);
    setVisible(true);
}

void DynMeter::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == tickTag)
    {
        // A tick redraws only what moves, the meter and the indicator square, not the whole
        // component.
        meter.repaint();
        repaint(indicatorRect);
        return;
    }
    auto* processor = getProcessor();
    // Without a processor the look is asked for model 0 with the flag false, so the meter still
    // gets a defined type and colour.
    const auto look = strips::dynMeterLook(processor != nullptr ? processor->modelId(-1) : 0, processor != nullptr);
    meter.setType(look.meterType);
    meter.onColour = juce::Colour(look.litColour);
    indicatorMode = look.indicatorMode;
    // A hidden meter has nothing to repaint; shown again it is painted whole anyway.
    if (look.followsTick)
        ticks.bindWhileShowing(
            tickTag, *this, strips::meterTick(), [this] { listenCallback(tickTag, nullptr); },
            gui_modules::BindingSet::nothingOnShow);
    else
        ticks.unbind(tickTag);
    // The whole component, because a new look can add or remove the indicator, which lies outside
    // the meter.
    repaint();
}

void DynMeter::paint(juce::Graphics& g)
{
    auto* processor = getProcessor();
    // An indicator mode below 1 means the model has no indicator square. The meter is hidden when
    // there is no processor.
    if (!meter.isVisible() || indicatorMode < 1 || processor == nullptr)
        return;
    // The colour is worked out afresh from the on switch and the meter state at each paint, so a
    // tick needs to do no more than repaint the square.
    const auto colour =
        strips::indicatorColour(indicatorMode, processor->getOn().isOn(), ae::dynamicsMeterState(processor));
    g.setColour(juce::Colour(colour));
    g.fillRect(indicatorRect);
}

DynField::DynField(int width, int height, bool isGateIn)
    : meter(isGateIn ? DynMeter::gateVertical : DynMeter::dynamicsVertical),
      sideChainBox(statusBox(Layout::sideChainBox, "S/C", 0xffbd631a)),
      crossoverBox(statusBox(Layout::crossoverBox, "X/O", 0xff4a90e2)), isGate(isGateIn),
      boxColour(gui_modules::paletteColour(gui_modules::grey5))
{
    addAndMakeVisible(meter);
    // Filled whole, so its meter's repaint on every tick paints no strip behind it.
    setOpaque(true);
    label.setBorderSize({});
    label.setFont(gui_modules::arialFont(labelFont));
    label.setJustificationType(juce::Justification::centred);
    label.setColour(juce::Label::textColourId, gui_modules::paletteColour(gui_modules::grey0));
    label.setText("-", juce::dontSendNotification);
    label.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(label);
    addAndMakeVisible(sideChainBox);
    // A gate field constructs the box too but never adds it as a child; childAt answers null for
    // it there.
    if (!isGate)
        addAndMakeVisible(crossoverBox);
    // Neither the field nor its children take clicks, so they reach whatever the owner uses for
    // clicking.
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

DynField::~DynField() = default;

void DynField::setChannel(int index)
{
    auto* strip = strips::stripAt(index);
    // Must be set before showModel runs below, which uses it to choose between "DYN" and "-".
    processor = processorOf(strip, !isGate);
    auto* key = processor != nullptr ? processor->getKeyFilter() : nullptr;
    // Set to null when there is no key filter, so the box does not go on following the strip shown
    // before.
    sideChainBox.setParameter(key != nullptr ? &key->getSource() : nullptr);
    sideChainBox.setVisible(key != nullptr);
    if (!isGate)
    {
        // Only channels show their dynamics crossover here.
        const bool channel = strip != nullptr && (strips::Kind) strip->kind == strips::Kind::channel;
        auto* crossover = channel ? strip->crossover : nullptr;
        crossoverBox.setParameter(crossover != nullptr ? &crossover->getType() : nullptr);
        crossoverBox.setVisible(crossover != nullptr);
    }
    // Both binds are quiet, so showOn and showModel are called by hand to show the new strip's
    // state.
    onBinding.bindQuietly(processor != nullptr ? &processor->getOn() : nullptr);
    modelBinding.bindQuietly(modelOf(processor));
    showOn();
    showModel();
    meter.setStrip(strip);
    // Shown even for an index without a strip: the label then reads "-" and the meter and status
    // boxes are hidden.
    setVisible(true);
}

void DynField::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == onTag)
        showOn();
    else
        showModel();
}

void DynField::showOn()
{
    boxColour = gui_modules::paletteColour(ncl::isOn(onBinding.getParameter()) ? gui_modules::paletteAmber
                                                                               : gui_modules::grey5);
    repaint();
}

void DynField::showModel()
{
    const auto* model = modelBinding.getParameter();
    // Three cases: the model's name where there is a choice, "DYN" for a processor without one,
    // and "-" for no processor.
    if (model != nullptr)
        label.setText(model->getText(false), juce::dontSendNotification);
    else
        label.setText(processor != nullptr ? "DYN" : "-", juce::dontSendNotification);
    repaint();
}

void DynField::paint(juce::Graphics& g)
{
    // The field is declared opaque, so every pixel has to be filled before the early return below.
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
    // The meter repaints on every tick; a rounded shape costs its whole outline even where the repaint does not
    // reach it.
    if (!g.clipRegionIntersects(label.getBounds()))
        return;
    // The label covers x 4 to 46 and the meter starts at 47, so a meter tick has already returned;
    // only a repaint touching the label gets here.
    g.setColour(boxColour);
    g.fillRoundedRectangle(label.getBounds().toFloat(), corner);
}

void DynField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* DynField::childAt(int child, int)
{
    // Only the dynamics field has a crossover box.
    juce::Component* const children[] = {&meter, &label, &sideChainBox, isGate ? nullptr : &crossoverBox};
    // The array follows the order of Layout::Child, so id 3 gives the crossover box in a dynamics
    // field and null in a gate field.
    return strips::childOfId<Layout::childCount>(children, child);
}
