// A rounded status box with a centred caption whose fill follows a state 0 to 3 ("DLY", "S/C", "X/O").
#include "gui_modules/TextStatusBox.h"

#include "gui_modules/Fonts.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
// Resolves colour arguments and keeps four ready fill colours, so paint only has to index them by
// state. The state comes from setState or from the bound parameter, whichever wrote last, and each
// change repaints. This helper swaps the marker value 1 for the given fallback and passes other
// colours through unchanged.
juce::uint32 orDefault(juce::Colour colour, juce::uint32 fallback)
{
    return colour.getARGB() == TextStatusBox::defaultColour ? fallback : colour.getARGB();
}
} // namespace

TextStatusBox::TextStatusBox(int width, int height, const char* textIn, juce::Colour s0, juce::Colour s1,
                             juce::Colour s2, juce::Colour s3)
    : text(textIn != nullptr ? juce::String::fromUTF8(textIn) : juce::String())
{
    // The order matters, because each later default reads an entry already resolved: with s2 given
    // and s3 as 1, state 3 takes the colour of s2.
    stateColours[0] = orDefault(s0, defaultOffColour);
    stateColours[1] = orDefault(s1, defaultOnColour);
    stateColours[2] = orDefault(s2, stateColours[1]);
    stateColours[3] = orDefault(s3, stateColours[2]);
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

// Passing nullptr selects the text constructor, since a null pointer does not convert to int.
TextStatusBox::TextStatusBox(int width, int height, int, juce::Colour s0, juce::Colour s1, juce::Colour s2,
                             juce::Colour s3)
    : TextStatusBox(width, height, nullptr, s0, s1, s2, s3)
{
}

void TextStatusBox::setStateColours(juce::Colour s0, juce::Colour s1, juce::Colour s2, juce::Colour s3)
{
    stateColours[0] = s0.getARGB();
    // Unlike at construction, s1 falls back to s0: red followed by three 1s makes all four states
    // red.
    stateColours[1] = orDefault(s1, stateColours[0]);
    stateColours[2] = orDefault(s2, stateColours[1]);
    stateColours[3] = orDefault(s3, stateColours[2]);
    repaint();
}

void TextStatusBox::setTextColour(juce::Colour colour)
{
    textColour = colour;
    repaint();
}

void TextStatusBox::setText(const char* newText)
{
    text = newText != nullptr ? juce::String::fromUTF8(newText) : juce::String();
    repaint();
}

void TextStatusBox::setState(int newState)
{
    state = newState;
    repaint();
}

void TextStatusBox::setParameter(ncl::Cpar* par)
{
    // The binding must move first, because listenCallback reads the parameter from it and ignores
    // the node it is handed. A null par thus shows state 0.
    listener.bindQuietly(par);
    listenCallback(ParameterBinding::mainTag, par);
}

void TextStatusBox::listenCallback(int tag, ncl::Cnode*)
{
    if (tag != ParameterBinding::mainTag)
        return;

    const auto* par = listener.getParameter();
    // An index of 5 shows as state 3; without a parameter the state is 0.
    state = par != nullptr ? juce::jmin(par->getIndex(), stateCount - 1) : 0;
    repaint();
}

// Heights of 30 to 64 give 20 and taller boxes 40; a lower box uses its full height, so 24 gives
// 24.
float TextStatusBox::captionHeightFor(int boxHeight)
{
    if (boxHeight > 64)
        return 40.0f;
    if (boxHeight >= 30)
        return 20.0f;
    return (float) boxHeight;
}

void TextStatusBox::paint(juce::Graphics& g)
{
    const int h = getHeight();
    // setState stores values unchecked, so this test keeps the array access in range, for negative
    // states too.
    const bool known = state >= 0 && state < stateCount;
    g.setColour(juce::Colour(known ? stateColours[state] : 0u));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), h < 12 ? 1.0f : 2.0f);

    g.setColour(textColour);
    g.setFont(arialFont(captionHeightFor(h)));
    // A caption too long for the box ends in an ellipsis.
    g.drawText(text, getLocalBounds(), juce::Justification::centred, true);
}
} // namespace gui_modules
