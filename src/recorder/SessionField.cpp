// The session row: what it shows of its entry and how it paints.
#include "recorder/SessionField.h"

#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"

namespace
{
using gui_modules::paletteColour;

// Turns one session entry into a row. Labels hold the texts, and painting adds what lies around
// them: tracks, link mark, selection and bar. A new entry is parsed and kept, so the row can be
// recoloured when the console's rate changes without being handed the entry again. Selection is
// separate state that the list sets by itself. One width limit divides the narrow layout from the
// wide one.
constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 linkGreen = 0xff1ed760;
constexpr juce::uint32 linkRed = 0xfff25056;
constexpr juce::uint32 selectedNumber = 0xff000000;
constexpr int textX = 52;
constexpr int wideNameX = 168;
constexpr int bold = 1;

juce::Colour grey(int level)
{
    return paletteColour(level);
}
} // namespace

// In a row 300 wide the name gets 130 pixels from x 168; in a narrow row it takes the date's own
// place and width, so the two must not show together there.
SessionField::SessionField(int width, int height, int cardIn, int rowIn, const ncl::Cpar* clockRateIn)
    : number(44, height, 20.0f, grey(gui_modules::grey6), {}, juce::Justification::centred, bold),
      date(width - 58, 24, 18.0f, grey(gui_modules::grey8), {}, juce::Justification::centredLeft, 0),
      name(width < wideRow ? width - 58 : width - 170, 24, 18.0f, grey(gui_modules::grey8), {},
           juce::Justification::centredLeft, 0),
      time(120, 24, 18.0f, grey(gui_modules::grey6), {}, juce::Justification::centredLeft, 0), card(cardIn), row(rowIn),
      clockRate(clockRateIn)
{
    number.setTopLeftPosition(0, 0);
    date.setTopLeftPosition(textX, 8);
    time.setTopLeftPosition(textX, 32);
    name.setTopLeftPosition(width < wideRow ? textX : wideNameX, 8);
    for (auto* label : {&number, &date, &name, &time})
        addAndMakeVisible(*label);
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

SessionField::~SessionField() = default;

void SessionField::setEntry(int cardIn, unsigned listIndexIn, unsigned sessionCount, const char* entry,
                            const char* nameText)
{
    number.setText(juce::String(sdrec::sessionNumber((int) sessionCount, (int) listIndexIn)),
                   juce::dontSendNotification);
    card = cardIn;
    listIndex = listIndexIn;
    // A null name and an empty one both count as unnamed.
    const bool named = nameText != nullptr && nameText[0] != 0;
    name.setText(named ? juce::String(nameText) : juce::String(), juce::dontSendNotification);
    name.setVisible(named);
    // A narrow row hides the date under a name, while a wide one has room for both.
    date.setVisible(!named || getWidth() >= wideRow);
    // Must come before updateColours, which compares parsed.rate; paint later reads the tracks and
    // link from the same copy.
    parsed = sdrec::parseSessionEntry(entry);
    date.setText(parsed.date, juce::dontSendNotification);
    time.setText(parsed.time, juce::dontSendNotification);
    updateColours();
}

// Leaves the number's colour alone, since that belongs to setSelected.
void SessionField::updateColours()
{
    const float clock = clockRate != nullptr ? clockRate->getValue() : 48000.0f;
    greyed = sdrec::rateMismatch(parsed.rate, clock);
    date.setColour(juce::Label::textColourId, grey(greyed ? gui_modules::grey5 : gui_modules::grey8));
    name.setColour(juce::Label::textColourId, grey(greyed ? gui_modules::grey5 : gui_modules::grey8));
    time.setColour(juce::Label::textColourId, grey(greyed ? gui_modules::grey5 : gui_modules::grey6));
    repaint();
}

void SessionField::setSelected(bool on)
{
    selected = on;
    // Black, to stand out on the amber block that paint puts behind the number.
    number.setColour(juce::Label::textColourId, on ? juce::Colour(selectedNumber) : grey(gui_modules::grey6));
    repaint();
}

void SessionField::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(grey(gui_modules::grey1));
    if (w >= wideRow)
        if (const char* tracks = sdrec::trackText(parsed.tracks))
        {
            g.setColour(grey(gui_modules::grey6));
            g.setFont(juce::Font("Arial", 14.0f, juce::Font::plain));
            g.drawText(tracks, wideNameX, 32, 80, 24, juce::Justification::centredLeft, false);
        }
    if (parsed.link == sdrec::linkPlus || parsed.link == sdrec::linkMinus)
    {
        // The image is used as a mask: its alpha is filled with the colour set here, so one
        // picture serves both links. Other link values draw no mark.
        g.setColour(juce::Colour(parsed.link == sdrec::linkPlus ? linkGreen : linkRed));
        g.drawImageAt(resources::getImage("sdLinkX24Y24_png"), w - 56, 20, true);
    }
    if (selected)
    {
        g.setColour(juce::Colour(amber));
        // Covers x 2 to 44, the number label's area; child labels are painted after their parent,
        // so the number stays on top.
        g.fillRect(2, 2, 42, h - 4);
        g.drawRoundedRectangle(1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f, 3.0f, 2.0f);
    }
    if (w >= wideRow)
    {
        g.setColour((selected ? juce::Colour(amber) : grey(gui_modules::grey5)).withAlpha(0.75f));
        g.fillRect(156, 10, 3, 44);
    }
}
