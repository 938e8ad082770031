// The MIDI fields of the fader strips.
#include "strips/MidiField.h"

#include "gui_modules/Palette.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"

using gui_modules::Placement;

// The caption on its bar, the controller number below it reaching two pixels under the bar, the channel at the
// bottom (a pixel past the 48-pixel header, which clips it, and over the number's lowest pixels).
constexpr Placement MidiField::Layout::placements[childCount] = {
    {caption, 0, 0, 0, 18, 1, 0, 0, Placement::stretchWidth},
    {controllerLabel, 0, 16, 0, 24, 1, 0, 0, Placement::stretchWidth},
    {channelLabel, 0, 13, 0, 14, 1, 0, 0, Placement::fromBottom | Placement::stretchWidth},
};

// The fader from below the header's place, the "MIDI" caption at the bottom.
constexpr Placement MidiFdrField::Layout::placements[childCount] = {
    {fader, 2, 74, -16, 280, 1, 0, 0, Placement::stretchWidth},
    {label, 0, 34, 0, 32, 1, 0, 0, Placement::fromBottom | Placement::stretchWidth},
};

namespace
{
// Both tables are checked, since each class looks up its rows by its own Child enum.
static_assert(strips::rowsInChildOrder(MidiField::Layout::placements) &&
                  strips::rowsInChildOrder(MidiFdrField::Layout::placements),
              "a child's row is found by its id");

constexpr juce::uint32 captionBar = 0xff803030;
constexpr juce::uint32 body = 0xff373737;
constexpr juce::uint32 quietText = 0xff8e8e8e;
constexpr float corner = 2.0f;
/** Controller numbers show at most three characters. */
constexpr int controllerDigits = 3;

using gui_modules::paletteColour;
} // namespace

// The rows store a width of 0 with stretchWidth, so the real label widths come from widthIn and
// the field's width, while the heights are read directly. The two lower labels stay empty until
// setMidi.
MidiField::MidiField(int width, int height)
    : caption(strips::widthIn(Layout::placements[Layout::caption], width), Layout::placements[Layout::caption].h, 16.0f,
              paletteColour(gui_modules::grey0), "MIDI CC", juce::Justification::centred, juce::Font::bold),
      controllerLabel(strips::widthIn(Layout::placements[Layout::controllerLabel], width),
                      Layout::placements[Layout::controllerLabel].h, 20.0f, juce::Colour(quietText), "",
                      juce::Justification::centred, juce::Font::plain),
      channelLabel(strips::widthIn(Layout::placements[Layout::channelLabel], width),
                   Layout::placements[Layout::channelLabel].h, 12.0f, juce::Colour(quietText), "",
                   juce::Justification::centred, juce::Font::plain)
{
    for (auto* label : {&caption, &controllerLabel, &channelLabel})
        addAndMakeVisible(*label);
    // In JUCE a changed size calls resized(), which places the labels just added.
    setSize(width, height);
}

// The channel is counted from 0 and shown from 1: 0 reads "CH 1" and 15 reads "CH 16". The
// controller text is cut after its third character, so 127 stays whole while 1000 would read
// "100".
void MidiField::setMidi(int channel, int controller)
{
    controllerLabel.setText(juce::String(controller).substring(0, controllerDigits), juce::dontSendNotification);
    channelLabel.setText("CH " + juce::String(channel + 1), juce::dontSendNotification);
}

void MidiField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* MidiField::childAt(int child, int)
{
    // Keep this in the order of Layout::Child, as the id selects the entry.
    juce::Component* const children[] = {&caption, &controllerLabel, &channelLabel};
    return strips::childOfId<Layout::childCount>(children, child);
}

// The bar fills the top 16 pixels and the body the rest, 32 pixels in a 48-pixel header. The
// labels are children, so JUCE draws them over both.
void MidiField::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(captionBar));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) getWidth(), 16.0f, corner);
    g.setColour(juce::Colour(body));
    g.fillRect(0, 16, getWidth(), getHeight() - 16);
}

// The fader is built with a null parameter and shows a MIDI value only after setParameter. Unlike
// the bars of the send field it is built with the mouse enabled, so it can be dragged here. The
// unnamed bool is ignored.
MidiFdrField::MidiFdrField(int width, int height, bool)
    : fader(strips::widthIn(Layout::placements[Layout::fader], width), Layout::placements[Layout::fader].h,
            gui_modules::Fader::roundedTrack, nullptr, gui_modules::Fader::withValueBox, gui_modules::Fader::withMouse),
      label(strips::widthIn(Layout::placements[Layout::label], width), Layout::placements[Layout::label].h, 20.0f,
            paletteColour(gui_modules::grey5), "MIDI", juce::Justification::centred, juce::Font::plain)
{
    fader.trackInsetLeft = 20;
    fader.trackInsetRight = 20;
    fader.fillColour = paletteColour(gui_modules::grey0);
    // The alpha byte is 0, so the fader's background is transparent and what lies behind it shows
    // through.
    fader.backgroundColour = juce::Colour(0x00000000);
    fader.valueBoxColour = paletteColour(gui_modules::grey6);
    // The preferences are fetched once, here in the constructor; setParameter does not fetch them
    // again.
    fader.setGesturePreferences(gui_modules::GesturePreferences::of(strips::localEngine()));
    // The insets and colours above are assigned straight to members, so a repaint is requested
    // separately.
    fader.repaint();
    addAndMakeVisible(fader);
    addAndMakeVisible(label);
    setSize(width, height);
}

void MidiFdrField::setParameter(ncl::Cpar* parameter)
{
    // The binding belongs to the fader; this field keeps no copy of the parameter.
    fader.setParameter(parameter);
}

void MidiFdrField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* MidiFdrField::childAt(int child, int)
{
    // Same rule as in MidiField: the entries follow this class's own Child order, fader before
    // label.
    juce::Component* const children[] = {&fader, &label};
    return strips::childOfId<Layout::childCount>(children, child);
}
