// A connection list box of the source settings panel.
#include "routing/SourceConnBox.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/IoGroups.h"
#include "gui_modules/Palette.h"
#include "strips/ChannelIcon.h"

using gui_modules::paletteColour;

namespace
{
// One tag covers the strip's colour, name and icon together, since a change of any of them runs
// the same followStrip.
enum Binding : int
{
    stripLook
};

constexpr int lowerY = 27;
/** The alternate input's number stands this much further right, inside its outline. */
constexpr int alternateShift = 3;
constexpr float titleHeight = 22.0f;

// Prefers the label, then the name, and ends with a question mark, so the string is never built
// from a null pointer.
juce::String stripLabelOf(const ncl::Cnode& strip)
{
    if (strip.getLabel() != nullptr)
        return strip.getLabel();
    return strip.getName() != nullptr ? strip.getName() : "?";
}
} // namespace

// The lower label and the tag share the same row. Strip boxes use the label and the other kinds
// use the tag, which is why the tag starts hidden.
SourceConnBox::SourceConnBox(const SourceEditNodes& nodesIn)
    : nodes(nodesIn), upper(width, 20, 16.0f, paletteColour(gui_modules::grey0), "", juce::Justification::centred, 0),
      lower(64, 32, 24.0f, paletteColour(gui_modules::grey5), "", juce::Justification::centredLeft, 0),
      tag(88, 32, 18.0f, paletteColour(gui_modules::grey5), "", juce::Justification::centred, 0)
{
    setSize(width, height);
    addAndMakeVisible(upper);
    addAndMakeVisible(lower);
    addChildComponent(tag);
    upper.setTopLeftPosition(0, 0);
    lower.setTopLeftPosition(5, lowerY);
    tag.setTopLeftPosition(2, lowerY);
}

SourceConnBox::~SourceConnBox() = default;

bool SourceConnBox::isStrip() const
{
    return use.kind == source_edit::UseKind::stripMain || use.kind == source_edit::UseKind::stripAlternate;
}

// Turns the search result into one of the three box forms. Each form stores its own use, which
// paint and mouseDown read later.
void SourceConnBox::show(source_edit::Use shown)
{
    switch (shown.kind)
    {
        case source_edit::UseKind::stripMain:
        case source_edit::UseKind::stripAlternate:
            showStrip(shown.index, shown.kind == source_edit::UseKind::stripAlternate);
            break;
        case source_edit::UseKind::effectsUnit:
            showFxUnit(shown.index);
            break;
        case source_edit::UseKind::output:
            showOutput(shown.index);
            break;
    }
}

void SourceConnBox::showStrip(int strip, bool alternate)
{
    use = {alternate ? source_edit::UseKind::stripAlternate : source_edit::UseKind::stripMain, strip};
    auto* channel = nodes.engine != nullptr && strip >= 0 && strip < CaudioEngine::stripCount
                        ? nodes.engine->strips[strip]
                        : nullptr;
    // The kind's numeric value is the multiplier, so this relies on the main kind being 0 and the
    // alternate kind being 1: the number then stands at x 5 or at 5 + 3 = 8.
    lower.setTopLeftPosition(5 + alternateShift * (int) use.kind, lowerY);
    lower.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey5));
    tag.setVisible(false);
    if (channel != nullptr)
        bindings.bindQuietly(stripLook, {channel->activeCol, channel->activeName, channel->activeIcon},
                             [this] { followStrip(); });
    else
        bindings.unbind(stripLook);
    // Fills the box at once for the strip just chosen; later changes arrive through the binding,
    // which runs the same method.
    followStrip();
    setVisible(true);
}

// Reads all the strip's values again whichever one changed. The kind test keeps strip texts from
// overwriting an effects or output box.
void SourceConnBox::followStrip()
{
    if (!isStrip() || nodes.engine == nullptr)
        return;
    auto* channel = nodes.engine->strips[use.index];
    if (channel == nullptr)
        return;
    // The model's threads write the active name; it is read under the string lock.
    char name[32] = {};
    // The buffer starts zeroed, so a strip without a name node gives an empty title instead of the
    // previous strip's name.
    if (channel->activeName != nullptr)
        channel->activeName->copyString(name, (int) sizeof name);
    upper.setText(name, juce::dontSendNotification);
    lower.setText(stripLabelOf(*channel), juce::dontSendNotification);
    // Kept for paint, which draws no icon for id 0.
    iconId = ncl::indexOf(channel->activeIcon);
    colour = gui_modules::channelColour(ncl::indexOf(channel->activeCol));
    repaint();
}

// The unit counts from zero and the tag from one, so unit 0 reads FX1.
void SourceConnBox::showFxUnit(int unit)
{
    // Must be released before the box changes its kind, or a notice from the earlier strip would
    // still reach it.
    bindings.unbind(stripLook);
    use = {source_edit::UseKind::effectsUnit, unit};
    // An alternate strip shown before may have moved and recoloured this label, so both are put
    // back.
    lower.setTopLeftPosition(5, lowerY);
    lower.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey5));
    upper.setText("FX RETURN", juce::dontSendNotification);
    tag.setText("FX" + juce::String(unit + 1), juce::dontSendNotification);
    tag.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey5));
    tag.setVisible(true);
    lower.setText("", juce::dontSendNotification);
    repaint();
    setVisible(true);
}

void SourceConnBox::showOutput(int output)
{
    bindings.unbind(stripLook);
    use = {source_edit::UseKind::output, output};
    // Walks down from the last group to the first one that starts at or before the output. This
    // needs the groups in ascending order of first output; group 0 takes whatever is left.
    int group = ae::outputGroupCount - 1;
    while (group > 0 && ae::outputGroup(group).firstOutput > output)
        --group;
    const auto& info = ae::outputGroup(group);
    upper.setText(info.label, juce::dontSendNotification);
    // The number is the place within the group, counted from one. In a group starting at output
    // 32, output 35 would read 35 - 32 + 1 = 4.
    tag.setText(juce::String(info.key) + " " + juce::String(output - info.firstOutput + 1), juce::dontSendNotification);
    tag.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey0));
    tag.setVisible(true);
    lower.setText("", juce::dontSendNotification);
    repaint();
    setVisible(true);
}

void SourceConnBox::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    const auto grey2 = paletteColour(gui_modules::grey2);
    const auto grey5 = paletteColour(gui_modules::grey5);
    g.setColour(isStrip() ? colour : grey5);
    g.fillRoundedRectangle(0.0f, 0.0f, (float) width, titleHeight, 3.0f);
    g.setColour(grey2);
    g.fillRect(0, (int) titleHeight, width, height - (int) titleHeight);
    if (isStrip())
    {
        if (use.kind == source_edit::UseKind::stripAlternate)
        {
            g.setColour(grey5);
            // The outline grows with the strip label: two characters give 13 * 2 + 7 = 33 pixels.
            const float outlineWidth = 13.0f * (float) lower.getText().length() + 7.0f;
            g.drawRoundedRectangle(5.0f, 28.0f, outlineWidth, 30.0f, 2.0f, 3.0f);
        }
        if (iconId != 0)
            strips::drawChannelIcon(g, 56, 28, iconId, grey5);
    }
    else if (use.kind == source_edit::UseKind::output)
    {
        // The plate behind the tag is sized by text length. Five characters give a width of 55 and
        // a left edge of 44 - 27 = 17, as the half is an integer division.
        const int w = 11 * tag.getText().length();
        g.setColour(grey5);
        g.fillRoundedRectangle((float) (44 - w / 2), 33.0f, (float) w, 20.0f, 3.0f);
    }
}

void SourceConnBox::mouseDown(const juce::MouseEvent&)
{
    if (nodes.engine == nullptr)
        return;
    const auto jump = source_edit::jumpOf(*nodes.engine, use);
    if (jump.isNone())
        return;
    // A negative step means that the jump leaves this node alone, so a strip jump does not disturb
    // the output selection, nor an output jump the strip selection.
    const auto write = [](ncl::Cpar* par, int step)
    {
        if (par != nullptr && step >= 0)
            par->setIndex(step, ncl::noForce, ncl::editorSource);
    };
    write(nodes.selectedStrip, jump.selectedStrip);
    write(nodes.outputIndex, jump.outputIndex);
    // The page is written last, so the page that comes up finds its strip or output already
    // selected.
    write(nodes.pageIndex, jump.page);
}
