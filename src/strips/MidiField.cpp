// The MIDI fields of the fader strips.
#include "strips/MidiField.h"

#include "gui_modules/Palette.h"
#include "strips/StripNodes.h"

namespace
{
constexpr juce::uint32 captionBar = 0xff803030;
constexpr juce::uint32 body = 0xff373737;
constexpr juce::uint32 quietText = 0xff8e8e8e;
constexpr float corner = 2.0f;
/** Controller numbers show at most three characters. */
constexpr int controllerDigits = 3;

using gui_modules::paletteColour;
} // namespace

MidiField::MidiField(int width, int height)
    : caption(width, 18, 16.0f, paletteColour(gui_modules::grey0), "MIDI CC", juce::Justification::centred,
              juce::Font::bold),
      controllerLabel(width, 24, 20.0f, juce::Colour(quietText), "", juce::Justification::centred, juce::Font::plain),
      channelLabel(width, 14, 12.0f, juce::Colour(quietText), "", juce::Justification::centred, juce::Font::plain)
{
    caption.setTopLeftPosition(0, 0);
    controllerLabel.setTopLeftPosition(0, 16);
    channelLabel.setTopLeftPosition(0, height - 13);
    for (auto* label : {&caption, &controllerLabel, &channelLabel})
        addAndMakeVisible(*label);
    setSize(width, height);
}

void MidiField::setMidi(int channel, int controller)
{
    controllerLabel.setText(juce::String(controller).substring(0, controllerDigits), juce::dontSendNotification);
    channelLabel.setText("CH " + juce::String(channel + 1), juce::dontSendNotification);
}

void MidiField::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(captionBar));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) getWidth(), 16.0f, corner);
    g.setColour(juce::Colour(body));
    g.fillRect(0, 16, getWidth(), getHeight() - 16);
}

MidiFdrField::MidiFdrField(int width, int height, bool)
    : fader(width - 16, 280, gui_modules::Fader::roundedTrack, nullptr, gui_modules::Fader::withValueBox,
            gui_modules::Fader::withMouse),
      label(width, 32, 20.0f, paletteColour(gui_modules::grey5), "MIDI", juce::Justification::centred,
            juce::Font::plain)
{
    fader.setTopLeftPosition(2, 74);
    fader.trackInsetLeft = 20;
    fader.trackInsetRight = 20;
    fader.fillColour = paletteColour(gui_modules::grey0);
    fader.backgroundColour = juce::Colour(0x00000000);
    fader.valueBoxColour = paletteColour(gui_modules::grey6);
    fader.setGesturePreferences(gui_modules::GesturePreferences::of(strips::localEngine()));
    fader.repaint();
    addAndMakeVisible(fader);
    label.setTopLeftPosition(0, height - 34);
    addAndMakeVisible(label);
    setSize(width, height);
}

void MidiFdrField::setParameter(ncl::Cpar* parameter)
{
    fader.setParameter(parameter);
}
