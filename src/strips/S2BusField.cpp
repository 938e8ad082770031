// The header of the send strips.
#include "strips/S2BusField.h"

#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

namespace
{
// Draws the header of one send and keeps its name and colour current. setChannel only stores the
// source; setBus then works out whether the send exists and which side lends its look, rebinds the
// parameters and fills the labels, so it has to follow setChannel. Between those calls
// listenCallback refreshes the shown side, and paint draws from the stored state.
constexpr int headerHeight = 16;
constexpr float corner = 2.0f;
constexpr int narrowField = 80;
constexpr juce::uint32 noCustomisation = 0xffcbcbcb;
constexpr juce::uint32 unavailableHeader = 0xff2b2b2b;
constexpr juce::uint32 body = 0xff373737;
constexpr juce::uint32 quietText = 0xff8e8e8e;
constexpr juce::uint32 unavailableText = 0xff5f5f5f;
constexpr float darkenedHeader = 0.75f;

// The limit itself counts as wide: 79 pixels give the 16-point height, 80 give 20. paint uses the
// same limit for the destination's box.
float shortLabelFont(int width)
{
    return width < narrowField ? 16.0f : 20.0f;
}

ncl::Cpar* sourceIdOf(int strip)
{
    const auto* s = strips::stripAt(strip);
    return s != nullptr && s->input != nullptr ? s->input->mainId : nullptr;
}
} // namespace

// The labels are placed once from this width, as the class has no resized(): at 80 pixels the left
// one is 34 wide at x 0 and the right one 36 wide at x 40. available starts false, so paint draws
// "n/a" until setBus finds a valid send.
S2BusField::S2BusField(int width, int height, int sourceStripIn)
    : topLabel(width - 4, headerHeight, 16.0f, gui_modules::paletteColour(gui_modules::grey0), "",
               juce::Justification::centred, juce::Font::plain),
      leftLabel(width / 2 - 6, 24, shortLabelFont(width), juce::Colours::black, "", juce::Justification::centred,
                juce::Font::plain),
      rightLabel(width / 2 - 4, 24, shortLabelFont(width), juce::Colour(quietText), "", juce::Justification::centred,
                 juce::Font::plain),
      colour(noCustomisation), sourceStrip(sourceStripIn), shownStrip(sourceStripIn)
{
    if (auto* strip = strips::stripAt(sourceStrip))
    {
        colourBinding.bindQuietly(strip->activeCol);
        nameBinding.bindQuietly(strip->activeName);
    }
    sourceIdBinding.bindQuietly(sourceIdOf(sourceStrip));
    topLabel.setTopLeftPosition(2, 0);
    leftLabel.setTopLeftPosition(0, 20);
    rightLabel.setTopLeftPosition(width / 2, 20);
    addAndMakeVisible(topLabel);
    addAndMakeVisible(leftLabel);
    addAndMakeVisible(rightLabel);
    setSize(width, height);
}

S2BusField::~S2BusField() = default;

void S2BusField::setChannel(int source)
{
    sourceStrip = source;
    shownStrip = source;
}

void S2BusField::setBus(int dest, bool busSource)
{
    const int s = sourceStrip;
    // A destination past the table (a console value) has nothing to show.
    available = strips::sendAvailable(s, dest) && dest < console::destinations::count;
    // An unavailable send falls back to the source's look, which also keeps a dest past the table
    // away from toStrip.
    showsDest = available && busSource;
    shownStrip = showsDest ? console::destinations::toStrip(dest) : s;

    auto* shown = strips::stripAt(shownStrip);
    colourBinding.bindQuietly(shown != nullptr ? shown->activeCol : nullptr);
    nameBinding.bindQuietly(shown != nullptr ? shown->activeName : nullptr);
    // This follows the source even when the destination's look is shown, because the darkened
    // header reports on the source's input.
    sourceIdBinding.bindQuietly(sourceIdOf(s));

    auto* destination = strips::destinationAt(dest);
    if (shown != nullptr)
    {
        colour = strips::colourOf(shown->activeCol);
        topLabel.setText(gui_modules::copiedText(shown->activeName), juce::dontSendNotification);
    }
    else
    {
        // With no strip to show, the bar takes the neutral colour and the destination's name, or
        // "SELECTED" when there is no destination either.
        colour = juce::Colour(noCustomisation);
        topLabel.setText(destination != nullptr ? gui_modules::copiedText(destination->activeName)
                                                : juce::String("SELECTED"),
                         juce::dontSendNotification);
    }
    leftLabel.setText(s >= 0 ? strips::labelOf(strips::stripAt(s)) : juce::String("S"), juce::dontSendNotification);
    // Without a destination the old text stays in the label; for a dest past the table the labels
    // are hidden just below.
    if (destination != nullptr)
        rightLabel.setText(strips::labelOf(destination), juce::dontSendNotification);

    for (auto* label : {&topLabel, &leftLabel, &rightLabel})
        label->setVisible(available);
    // Black text marks the side that paint backs with a coloured box; the other side stays grey on
    // the body.
    leftLabel.setColour(juce::Label::textColourId, showsDest ? juce::Colour(quietText) : juce::Colours::black);
    rightLabel.setColour(juce::Label::textColourId, showsDest ? juce::Colours::black : juce::Colour(quietText));
    repaint();
}

// sourceIdTag has no branch of its own: paint reads that parameter directly, so the repaint at the
// end is enough.
void S2BusField::listenCallback(int tag, ncl::Cnode*)
{
    auto* shown = strips::stripAt(shownStrip);
    if (shown == nullptr)
        return;
    if (tag == colourTag)
        colour = strips::colourOf(shown->activeCol);
    else if (tag == nameTag)
        topLabel.setText(gui_modules::copiedText(shown->activeName), juce::dontSendNotification);
    repaint();
}

void S2BusField::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(available ? colour : juce::Colour(unavailableHeader));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) w, (float) headerHeight, corner);
    g.setColour(juce::Colour(body));
    g.fillRect(0, headerHeight, w, h - headerHeight);
    if (!available)
    {
        g.setColour(juce::Colour(unavailableText));
        g.setFont(leftLabel.getFont().withHeight(16.0f));
        g.drawText("n/a", 0, 2, w, h - 2, juce::Justification::centred, false);
        return;
    }
    g.setColour(juce::Colour(quietText));
    // The last argument makes JUCE use the image as a mask filled with the current colour, so the
    // arrow takes the grey set just before.
    g.drawImageAt(resources::getImage("triRight_png"), w / 2 - 9, 27, true);
    g.setColour(colour);
    // The box goes behind the short label of the shown side. For a destination, a width of 80
    // gives a box from x 41 to 77, and a narrow field of 70 gives one from 35 to 68.
    if (!showsDest)
        g.fillRoundedRectangle(1.0f, 22.0f, 32.0f, 19.0f, corner);
    else if (w >= narrowField)
        g.fillRoundedRectangle((float) (w - 39), 22.0f, 36.0f, 19.0f, corner);
    else
        g.fillRoundedRectangle((float) (w / 2), 22.0f, (float) (w / 2 - 2), 19.0f, corner);
    const auto* sourceId = sourceIdBinding.getParameter();
    // Index 0 is the case that darkens, so -1 is passed as the fallback to keep an unbound
    // parameter from matching it. The black layer covers the bar only; topLabel is a child drawn
    // afterwards and keeps its brightness.
    if (sourceStrip >= 0 && ncl::indexOf(sourceId, -1) == 0)
    {
        g.setColour(juce::Colours::black.withAlpha(darkenedHeader));
        g.fillRoundedRectangle(0.0f, 0.0f, (float) w, (float) headerHeight, corner);
    }
}
