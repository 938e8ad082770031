// The effects-parameter fields of the fader strips.
#include "strips/FxParField.h"

#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "models/fx/Cfxunit.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"

using gui_modules::Placement;

// The insert channel's bar at the top, the unit's number on its mark beside the model name (reaching a pixel into
// the number), the parameter's bar at the bottom.
constexpr Placement FxParField::Layout::placements[childCount] = {
    {parameterLabel, 0, 16, 0, 16, 1, 0, 0, Placement::fromBottom | Placement::stretchWidth},
    {modelLabel, 12, 16, -12, 16, 1, 0, 0, Placement::stretchWidth},
    {unitLabel, 0, 16, 13, 16},
    {channelLabel, 0, 0, 0, 16, 1, 0, 0, Placement::stretchWidth},
};

// The insert switch at the top; below it one control shows the parameter: a two- or three-segment switch or a
// fader, all from one top; the unit's name at the bottom.
constexpr Placement FxInfoField::Layout::placements[childCount] = {
    {shortSwitch, 2, 74, -4, 48, 1, 0, 0, Placement::stretchWidth},
    {tallSwitch, 2, 74, -4, 72, 1, 0, 0, Placement::stretchWidth},
    {fader, 2, 74, -4, 280, 1, 0, 0, Placement::stretchWidth},
    {insertSwitch, 4, 8, -8, 48, 1, 0, 0, Placement::stretchWidth},
    {unitLabel, 0, 34, 0, 32, 1, 0, 0, Placement::fromBottom | Placement::stretchWidth},
};

namespace
{
static_assert(strips::rowsInChildOrder(FxParField::Layout::placements) &&
                  strips::rowsInChildOrder(FxInfoField::Layout::placements),
              "a child's row is found by its id");

constexpr float corner = 2.0f;
constexpr juce::uint32 parameterBar = 0xff2d3c53;
constexpr juce::uint32 preInsertMark = 0xffe50041;
constexpr juce::uint32 postInsertMark = 0xff00bf3f;
constexpr juce::uint32 switchRed = 0xffff7a7a;
/** Mix types of units whose mix is a fader: models with an FX MIX control, and external units. */
constexpr int mixTypeFader = 3;
constexpr int mixTypeExternal = 4;
const char* const insertLabels[] = {"FX OFF", "FX ON"};

using gui_modules::paletteColour;
} // namespace

FxParField::FxParField(int width, int height)
    : parameterLabel(strips::widthIn(Layout::placements[Layout::parameterLabel], width),
                     Layout::placements[Layout::parameterLabel].h, 16.0f, paletteColour(gui_modules::grey6), "",
                     juce::Justification::centred, juce::Font::plain),
      modelLabel(strips::widthIn(Layout::placements[Layout::modelLabel], width),
                 Layout::placements[Layout::modelLabel].h, 12.0f, paletteColour(gui_modules::grey6), "",
                 juce::Justification::centred, juce::Font::plain),
      unitLabel(Layout::placements[Layout::unitLabel].w, Layout::placements[Layout::unitLabel].h, 12.0f,
                paletteColour(gui_modules::grey0), "", juce::Justification::centred, juce::Font::plain),
      channelLabel(strips::widthIn(Layout::placements[Layout::channelLabel], width),
                   Layout::placements[Layout::channelLabel].h, 16.0f, paletteColour(gui_modules::grey0), "",
                   juce::Justification::centred, juce::Font::plain),
      colour(paletteColour(gui_modules::grey5))
{
    // Later children lie above earlier ones, so the unit number stays on top of the model name
    // where the two share a pixel column (x = 12).
    for (auto* label : {&parameterLabel, &modelLabel, &unitLabel, &channelLabel})
        addAndMakeVisible(*label);
    if (auto* strip = strips::stripAt(0))
    {
        nameBinding.bindQuietly(strip->activeName);
        colourBinding.bindQuietly(strip->activeCol);
    }
    setSize(width, height);
}

FxParField::~FxParField() = default;

// Fills the labels once from the unit's present state, then hands the assigned channel to
// setChannel, whose bindings keep the channel's name and colour up to date. The parameter, model,
// unit and insert-place values are not bound here, so a change to them shows only after another
// call. unitIndex counts from 0 and is shown from 1.
void FxParField::setParameter(ncl::Cpar* parameter, int unitIndex)
{
    auto* unit = strips::fxUnitAt(unitIndex);
    if (parameter == nullptr || unit == nullptr)
    {
        // Drops the name and colour bindings before hiding, so a field without a parameter or unit
        // no longer follows a channel.
        setChannel(-1);
        setVisible(false);
        return;
    }
    parameterLabel.setText(strips::labelOf(parameter), juce::dontSendNotification);
    modelLabel.setText(unit->model().isOn() ? juce::String(unit->model().getText(false)) : juce::String("-"),
                       juce::dontSendNotification);
    unitLabel.setText(juce::String(unitIndex + 1), juce::dontSendNotification);
    // Index 0 means no channel and strips count from 1 here: index 5 is strip 4, while 0 becomes
    // -1 below and shows "NONE".
    const int assigned = unit->assignedChannel().getIndex();
    // 0 is unassigned, 1 the pre insert and 2 the post insert; paint picks the colour of the
    // unit's mark from it. It is set before setChannel, which asks for the repaint.
    insertPlace = assigned == 0 ? 0 : unit->assignedPosition().getIndex() + 1;
    setChannel(assigned - 1);
    setVisible(true);
}

// Binds the top bar to a strip's active name and colour, or releases both and shows "NONE" on grey
// when the strip isn't found.
void FxParField::setChannel(int strip)
{
    auto* s = strips::stripAt(strip);
    if (s == nullptr)
    {
        nameBinding.bindQuietly(nullptr);
        colourBinding.bindQuietly(nullptr);
        colour = paletteColour(gui_modules::grey5);
        channelLabel.setText("NONE", juce::dontSendNotification);
    }
    else
    {
        // Only a strip that was found is stored. After "NONE" the old index remains, so channel
        // alone doesn't tell whether a strip is shown; listenCallback also checks the name
        // binding.
        channel = strip;
        nameBinding.bindQuietly(s->activeName);
        colourBinding.bindQuietly(s->activeCol);
        // Runs the two update paths by hand so that the label and colour match the new strip at
        // once, without waiting for its next change.
        listenCallback(nameTag, nullptr);
        listenCallback(colourTag, nullptr);
    }
    repaint();
}

void FxParField::listenCallback(int tag, ncl::Cnode*)
{
    auto* strip = strips::stripAt(channel);
    if (strip == nullptr || nameBinding.getNode() == nullptr)
        return;
    // The colour is painted by this component and needs a repaint, whereas the name goes to a
    // child label that redraws itself. Every tag other than colourTag is handled as a name change.
    if (tag == colourTag)
    {
        colour = strips::colourOf(strip->activeCol);
        repaint();
        return;
    }
    const auto name = gui_modules::copiedText(strip->activeName);
    // A strip with an empty name shows its own label instead, so the bar is never left blank for
    // that reason.
    channelLabel.setText(name.isNotEmpty() ? name : strips::labelOf(strip), juce::dontSendNotification);
}

void FxParField::paint(juce::Graphics& g)
{
    const float w = (float) getWidth();
    const float h = (float) getHeight();
    g.setColour(colour);
    g.fillRoundedRectangle(0.0f, 0.0f, w, 16.0f, corner);
    g.setColour(paletteColour(gui_modules::grey2));
    // Fills the band between the two 16-pixel bars, hence the 32 taken off the height: a field 64
    // high gets a band of 32.
    g.fillRect(0.0f, 16.0f, w, h - 32.0f);
    g.setColour(juce::Colour(parameterBar));
    g.fillRoundedRectangle(0.0f, h - 16.0f, w, 16.0f, corner);
    g.setColour(insertPlace == 1   ? juce::Colour(preInsertMark)
                : insertPlace == 2 ? juce::Colour(postInsertMark)
                                   : paletteColour(gui_modules::grey6));
    // The mark is a 14-pixel square one pixel below the top bar. The unit number is a child label
    // and so is drawn over it.
    g.fillRoundedRectangle(0.0f, 17.0f, 14.0f, 14.0f, corner);
}

void FxParField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* FxParField::childAt(int child, int)
{
    // Must keep the order of Layout::Child, because the id picks the entry; the assertion above
    // checks the placement table, not this array.
    juce::Component* const children[] = {&parameterLabel, &modelLabel, &unitLabel, &channelLabel};
    return strips::childOfId<Layout::childCount>(children, child);
}

FxInfoField::FxInfoField(int width, int height)
    : shortSwitch(strips::widthIn(Layout::placements[Layout::shortSwitch], width),
                  Layout::placements[Layout::shortSwitch].h, gui_modules::MultiSwitch::stackOf2, nullptr, nullptr,
                  false),
      tallSwitch(strips::widthIn(Layout::placements[Layout::tallSwitch], width),
                 Layout::placements[Layout::tallSwitch].h, gui_modules::MultiSwitch::stackOf3, nullptr, nullptr, false),
      fader(strips::widthIn(Layout::placements[Layout::fader], width), Layout::placements[Layout::fader].h,
            gui_modules::Fader::roundedTrack, nullptr, gui_modules::Fader::withValueBox, gui_modules::Fader::withMouse),
      insertSwitch(strips::widthIn(Layout::placements[Layout::insertSwitch], width),
                   Layout::placements[Layout::insertSwitch].h, gui_modules::MultiSwitch::stackOf2, nullptr,
                   insertLabels, false),
      unitLabel(strips::widthIn(Layout::placements[Layout::unitLabel], width), Layout::placements[Layout::unitLabel].h,
                20.0f, paletteColour(gui_modules::grey5), "", juce::Justification::centred, juce::Font::plain)
{
    shortSwitch.setSegmentColours(switchRed);
    tallSwitch.setSegmentColours(switchRed);
    fader.trackInsetLeft = 26;
    fader.trackInsetRight = 26;
    fader.fillColour = paletteColour(gui_modules::grey0);
    fader.backgroundColour = juce::Colour(0x00000000);
    fader.valueBoxColour = paletteColour(gui_modules::grey6);
    fader.setGesturePreferences(gui_modules::GesturePreferences::of(strips::localEngine()));
    insertSwitch.setSegmentColours(gui_modules::palette[gui_modules::grey5],
                                   gui_modules::palette[gui_modules::paletteAmber]);
    // These three share one place and start hidden; setParameter decides which of them appears.
    // The list's type is spelled out because the controls have different classes.
    for (juce::Component* control : std::initializer_list<juce::Component*>{&shortSwitch, &tallSwitch, &fader})
        addChildComponent(*control);
    addAndMakeVisible(insertSwitch);
    addAndMakeVisible(unitLabel);
    setSize(width, height);
}

FxInfoField::~FxInfoField() = default;

// Binds the parameter to the one control that suits its step count and releases the others, then
// finds the insert the unit sits in and binds the switch to it. The unit's name is set even when
// the parameter is null, in which case none of the three controls is bound.
void FxInfoField::setParameter(ncl::Cpar* parameter, int unitIndex, bool withInsertSwitch)
{
    unitLabel.setText("FX " + juce::String(unitIndex + 1), juce::dontSendNotification);
    // One control shows the parameter; the others let go of whatever they showed before.
    const int steps = parameter != nullptr ? parameter->getSteps() : 0;
    // Three steps take the tall switch, two the short one and any other count the fader. The casts
    // give the branches one common pointer type, so that shown can be compared with each control
    // below.
    auto* shown = parameter == nullptr ? nullptr
                  : steps == 3         ? (juce::Component*) &tallSwitch
                  : steps == 2         ? (juce::Component*) &shortSwitch
                                       : (juce::Component*) &fader;
    // The unused switch is given a null parameter as well as being hidden, so it doesn't stay tied
    // to the parameter of an earlier call.
    for (auto* control : {&shortSwitch, &tallSwitch})
    {
        if (control == shown)
            control->setParameterAndLabels(parameter, nullptr);
        else
            control->setParameter(nullptr);
        control->setVisible(control == shown);
    }
    fader.setParameter(shown == &fader ? parameter : nullptr);
    fader.setVisible(shown == &fader);

    auto* unit = strips::fxUnitAt(unitIndex);
    // The assigned index is 1-based: 5 gives strip 4, while 0 asks for strip -1, finds none and
    // leaves insert null.
    auto* strip = unit != nullptr ? strips::stripAt(unit->assignedChannel().getIndex() - 1) : nullptr;
    // Position 0 picks the strip's pre insert and any other position its post insert, matching the
    // insert place that FxParField marks in colour.
    auto* insert =
        strip != nullptr ? (unit->assignedPosition().getIndex() == 0 ? strip->preInsert : strip->postInsert) : nullptr;
    // The switch needs both the caller's request and a unit that sits in a channel; otherwise it
    // is unbound and hidden.
    if (withInsertSwitch && insert != nullptr)
    {
        insertSwitch.setParameter(insert->on);
        insertSwitch.setVisible(true);
    }
    else
    {
        insertSwitch.setParameter(nullptr);
        insertSwitch.setVisible(false);
    }
    // With the insert switch requested, the unit's mix type has the last word on whether the fader
    // is seen, so this must come after the visibility set above. A fader hidden here keeps its
    // parameter.
    if (withInsertSwitch && unit != nullptr)
        fader.setVisible(unit->mixType() == mixTypeFader || unit->mixType() == mixTypeExternal);
}

void FxInfoField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* FxInfoField::childAt(int child, int)
{
    // Same order as Layout::Child, since the id is used to pick the entry.
    juce::Component* const children[] = {&shortSwitch, &tallSwitch, &fader, &insertSwitch, &unitLabel};
    return strips::childOfId<Layout::childCount>(children, child);
}
