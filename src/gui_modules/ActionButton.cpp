// The command key of dialogs, tool boxes and library pages: a dark rounded key with an icon and one or two lines.
#include "gui_modules/ActionButton.h"

#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

#include <cstring>

namespace gui_modules
{
namespace
{
constexpr int lineHeight = 16;
constexpr float linePoints = 16.0f;
/** Left edge of the lines beside an icon, and without one. */
constexpr int besideIcon = 48;
constexpr int plainLeft = 4;
constexpr int iconLeft = 4;
constexpr float cornerSize = 4.0f;
} // namespace

ActionButton::ActionButton(int width, int height, juce::Image iconIn, const char* text, bool outlinedIn)
    : ZarnButton(width, height, nullptr), icon(std::move(iconIn)), outlined(outlinedIn)
{
    const int x = icon.isValid() ? besideIcon : plainLeft;
    const int lineWidth = icon.isValid() ? width - besideIcon : width - 2 * plainLeft;
    for (auto* line : {&line1, &line2})
    {
        *line = std::make_unique<TextLabel>(lineWidth, lineHeight, linePoints, textColour, "48",
                                            juce::Justification::centred, juce::Font::plain);
        addAndMakeVisible(**line);
    }
    line1->setTopLeftPosition(x, height / 2 - 8);
    line2->setTopLeftPosition(x, height / 2 + 1);

    if (text != nullptr)
        setText(text);
}

void ActionButton::setText(const char* text)
{
    if (text == nullptr)
        return;

    // Only the first bar splits the text: "A|B|C" gives "A" and "B|C".
    const char* bar = std::strchr(text, '|');
    const int firstLength = bar != nullptr ? (int) (bar - text) : (int) std::strlen(text);
    setLabelText(line1.get(), text, firstLength);

    const int h = getHeight();
    if (bar != nullptr)
    {
        line2->setText(juce::String::fromUTF8(bar + 1), juce::dontSendNotification);
        line2->setVisible(true);
        line1->setTopLeftPosition(line1->getX(), h / 2 - 17);
    }
    else
    {
        line2->setVisible(false);
        line1->setTopLeftPosition(line1->getX(), h / 2 - 8);
    }
    line1->setVisible(true);
}

void ActionButton::setTextColour(juce::Colour colour)
{
    textColour = colour;
    // Goes through the display rule so the labels take the new colour at once; with no node bound,
    // the toggle state stays as it is.
    listenCallback(ParameterBinding::mainTag, binding.getNode());
}

// Not being clickable wins over the toggle state, so a key that is on but not clickable still
// shows the inactive colour.
juce::Colour ActionButton::captionColour() const
{
    if (!clickable)
        return juce::Colour(inactiveTextColour);
    return getToggleState() ? paletteColour(grey0) : textColour;
}

// A null node or one that is no parameter leaves the toggle state alone and only recolours. The
// state has to be set before captionColour reads it.
void ActionButton::listenCallback(int, ncl::Cnode* node)
{
    if (const auto* par = node != nullptr ? node->asPar() : nullptr)
    {
        const int index = par->getIndex();
        // With valueIndex 2 the key is on at index 2 only; with a negative valueIndex it is on at
        // any index but 0. No notification is sent, so a parameter change does not reach the
        // button's listeners as a click.
        setToggleState(valueIndex >= 0 ? index == valueIndex : index != 0, juce::dontSendNotification);
    }
    const auto colour = captionColour();
    line1->setColour(juce::Label::textColourId, colour);
    line2->setColour(juce::Label::textColourId, colour);
    repaint();
}

ActionButton::FramePlacement ActionButton::framePlacement() const
{
    // A strip taller than the key holds frames as high as the key; the frame never reaches past the key's edges.
    const int frameHeight = juce::jmin(icon.getHeight(), getHeight());
    // An empty icon or key gives a frame height of 0, which must not become the divisor. At least
    // one frame is counted, so the limit below never has an upper end under 0.
    const int frames = frameHeight > 0 ? juce::jmax(1, icon.getHeight() / frameHeight) : 1;
    // An index past the strip shows the last frame: a strip 120 high in a key 40 high has 3
    // frames, so index 5 becomes 2 and is read from y = 80.
    const int frame = juce::jlimit(0, frames - 1, frameIndex);
    const auto target =
        juce::Rectangle<int>(iconLeft, 0, icon.getWidth(), frameHeight).getIntersection(getLocalBounds());
    // The source takes the size of the clipped target, so a frame too wide for the key is cut at
    // the right instead of being scaled down.
    return {target, {0, frame * frameHeight, target.getWidth(), target.getHeight()}};
}

// Paints from back to front: background, on colour or outline, then the icon. The captions are
// child labels, which JUCE paints afterwards on top.
void ActionButton::paintButton(juce::Graphics& g, bool, bool)
{
    const int h = getHeight();
    const bool active = isActive();
    const bool on = getToggleState();
    const auto bounds = getLocalBounds().toFloat();

    // noBackground is a marker value compared as raw ARGB; such a key gets no background fill,
    // active or not.
    if (backgroundColour.getARGB() != noBackground)
    {
        g.setColour(active ? backgroundColour : juce::Colour(inactiveBackground));
        g.fillRoundedRectangle(bounds, cornerSize);
    }

    if (on)
    {
        g.setColour(onColour);
        g.fillRoundedRectangle(bounds, cornerSize);
    }
    else if (outlined)
    {
        g.setColour(active ? outlineColour : paletteColour(grey0));
        g.drawRect(getLocalBounds(), 1);
    }

    if (!icon.isValid())
        return;

    if (frameIndex < 0)
    {
        juce::Colour colour(inactiveTextColour);
        if (active)
            colour = on ? paletteColour(grey0) : textColour;
        g.setColour(colour);
        // The final true makes JUCE fill the image's alpha channel with the current colour instead
        // of drawing its pixels. iconX shifts the icon only in this mode; framePlacement does not
        // use it.
        g.drawImageAt(icon, iconX + iconLeft, (h - icon.getHeight()) / 2, true);
        return;
    }

    const auto placement = framePlacement();
    if (!placement.target.isEmpty())
        g.drawImage(icon, placement.target.getX(), placement.target.getY(), placement.target.getWidth(),
                    placement.target.getHeight(), placement.source.getX(), placement.source.getY(),
                    placement.source.getWidth(), placement.source.getHeight());
}
} // namespace gui_modules
