// The editor's most used key: a picture, optionally with a caption beside or below it, in one of several layouts.
#include "gui_modules/IconButton.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
// Lays out and paints a picture key. The constructor derives iconArea and the caption from the
// style, listenCallback turns the bound parameter into the toggle state and the caption colour,
// and paintButton combines that state with accent, boxed and the picture fields. The caption's
// visibility doubles as the sign that there is one, so a key built without text skips caption
// layout and colouring.
constexpr float cornerSize = 2.0f;
/** Keys lower than this get a small caption and (when boxed) a 1-pixel outline. */
constexpr int smallCaptionBelow = 30;
constexpr int thinOutlineBelow = 20;
/** The styles with the caption below keep the small caption up to this height. */
constexpr int tallKeyHeight = 64;
/** Styles up to this one colour the caption by on state alone. */
constexpr int lastPlainCaptionStyle = IconButton::captionRight;

// These styles can place the picture by iconWidth, iconHeight and iconTop; pictureArea goes on to
// its other rules while either size is not positive.
bool hasFixedPictureBox(int style)
{
    return style == IconButton::captionBelow || style == IconButton::plainCaptionBelow ||
           style == IconButton::plainCaptionCentred;
}

juce::Justification captionJustification(int style)
{
    switch (style)
    {
        case IconButton::captionBesideSquare:
        case IconButton::plainCaptionBeside:
            return juce::Justification::centredLeft;
        case IconButton::plainPictureRight:
            return juce::Justification::centredRight;
        default:
            return juce::Justification::centred;
    }
}
} // namespace

IconButton::IconButton(int width, int height, juce::Image iconIn, const char* text, int styleIn,
                       juce::Colour onColourIn, juce::Colour backgroundIn, juce::Colour offColourIn)
    : ZarnButton(width, height, nullptr), style(styleIn), icon(std::move(iconIn)), boxed(styleIn < plainCaptionBeside),
      captionOnColour(paletteColour(grey8)), background(backgroundIn)
{
    onColour = onColourIn;
    offColour = offColourIn;
    // A negative index makes listenCallback follow the parameter's on state instead of comparing
    // step indexes.
    valueIndex = -1;

    iconArea = juce::Rectangle<int>(1, 1, width - 2, height - 2).toFloat();
    // Leaving here keeps the caption invisible and iconArea at the whole key less a 1-pixel
    // margin.
    if (text == nullptr)
        return;

    caption.setFont(arialFont(captionPoints(style, height)));
    caption.setJustificationType(captionJustification(style));
    caption.setColour(juce::Label::textColourId, onColour);
    caption.setText(juce::String::fromUTF8(text), juce::dontSendNotification);
    caption.setBorderSize(juce::BorderSize<int>(1));
    caption.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(caption);

    if (style == captionBesideSquare)
        iconArea = juce::Rectangle<int>(1, 1, height - 2, height - 2).toFloat();
    else if (style == captionBelow)
        iconArea = juce::Rectangle<int>(8, 1, width - 16, width - 16).toFloat();
    // resized() skips an invisible caption, so it has to run after addAndMakeVisible.
    resized();
}

// A captionBelow key 60 pixels high gets 16 points, being under 64; a captionRight key of the same
// height gets 20.
float IconButton::captionPoints(int style, int height)
{
    if (height < smallCaptionBelow)
        return 16.0f;
    if ((style == captionBelow || style == plainCaptionBelow) && height < tallKeyHeight)
        return 16.0f;
    return 20.0f;
}

void IconButton::setIcon(const juce::Image& image)
{
    icon = image;
    // Without this, painting would still cut a film-strip frame out of the new picture.
    frameIndex = -1;
    repaint();
}

void IconButton::setImageFrame(const juce::Image& image, int frame, int frameCount)
{
    // A strip 120 rows high with 4 frames gives iconHeight 30, so frame 2 is cut from row 60. A
    // frame outside the strip clears the picture but leaves iconHeight as it was. The frameCount
    // test also guards the division below.
    const bool inStrip = frameCount > 0 && frame >= 0 && frame < frameCount && image.isValid();
    icon = inStrip ? image : juce::Image();
    frameIndex = inStrip ? frame : -1;
    iconHeight = inStrip ? image.getHeight() / frameCount : iconHeight;
    repaint();
}

void IconButton::resized()
{
    if (!hasCaption())
        return;

    const int w = getWidth();
    const int h = getHeight();
    switch (style)
    {
        case captionBesideSquare:
        case plainCaptionBeside:
            // On a 120 x 40 key the caption runs from 44 to 116, clear of the square picture and 4
            // pixels short of the right edge.
            caption.setBounds(h + 4, 0, w - h - 8, h);
            break;
        case captionBelow:
        case plainCaptionBelow:
            caption.setBounds(0, h - 18, w, 20);
            break;
        case captionRight:
        case captionRightSquareBox:
            caption.setBounds(h + 8, 0, w - h - 8, h);
            break;
        case plainPictureRight:
            caption.setBounds(4, 0, w - 48, h);
            break;
        default:
            caption.setBounds(8, 0, w - 64, h);
            break;
    }
}

void IconButton::listenCallback(int, ncl::Cnode* node)
{
    const auto* par = node != nullptr ? node->asPar() : nullptr;
    // With valueIndex 3 the key is on only while the parameter stands at step 3, so several keys
    // can share one parameter, each showing its own step. Without a parameter the toggle state
    // stays as it is.
    if (par != nullptr)
        setToggleState(valueIndex < 0 ? par->isOn() : par->getIndex() == valueIndex, juce::dontSendNotification);

    if (hasCaption())
    {
        const bool on = getToggleState();
        juce::Colour colour;
        // Styles 0 to 2 look at the toggle state alone. From style 3 on, a call without a
        // parameter gives captionOnColour whatever the state, and a key that is off takes onColour
        // if accented, else offColour.
        if (style <= lastPlainCaptionStyle)
            colour = on ? captionOnColour : offColour;
        else if (par == nullptr)
            colour = captionOnColour;
        else if (on)
            colour = paletteColour(grey0);
        else
            colour = accent ? onColour : offColour;
        caption.setColour(juce::Label::textColourId, colour);
    }
    repaint();
}

// The first rule that fits wins, so the order matters: fixed box, picture at the right, a picture
// that is not square at its own size from the top left, the whole of a square key, and last a
// square inset by 2 pixels. A 60 x 40 key with a square picture thus gets a 36-pixel square at (2,
// 2).
juce::Rectangle<float> IconButton::pictureArea() const
{
    const int w = getWidth();
    const int h = getHeight();
    if (hasFixedPictureBox(style) && iconWidth > 0 && iconHeight > 0)
        return juce::Rectangle<int>((w - iconWidth) / 2, iconTop, iconWidth, iconHeight).toFloat();
    if (style == plainPictureRight)
        return juce::Rectangle<int>(w - h, 2, h - 4, h - 4).toFloat();
    if (icon.getWidth() != icon.getHeight())
        return icon.getBounds().toFloat();
    if (w == h)
        return juce::Rectangle<int>(0, 0, w, w).toFloat();
    const int side = w > h ? h - 4 : w - 4;
    return juce::Rectangle<int>(2, 2, side, side).toFloat();
}

void IconButton::paintButton(juce::Graphics& g, bool, bool)
{
    const int h = getHeight();
    const bool on = getToggleState();
    const bool enabled = isEnabled();

    // The marker has zero alpha as a colour, so reserving it costs no visible background.
    if (background.getARGB() != noBackground)
    {
        g.setColour(background);
        g.fillRoundedRectangle(getLocalBounds().toFloat(), cornerSize);
    }

    // One branch at most is drawn: being on hides the accent frame, and an accent replaces the box
    // outline.
    if (on)
    {
        g.setColour(onColour);
        g.fillRoundedRectangle(iconArea, cornerSize);
    }
    else if (accent)
    {
        g.setColour(juce::Colours::black);
        g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(1.0f), cornerSize, 2.0f);
    }
    else if (boxed && style == captionRightSquareBox)
    {
        g.setColour(paletteColour(grey4));
        g.drawRect(iconArea, 1.0f);
    }
    else if (boxed)
    {
        const float thickness = h >= thinOutlineBelow ? 2.0f : 1.0f;
        g.setColour(enabled ? offColour : paletteColour(grey4));
        g.drawRoundedRectangle(iconArea, cornerSize, thickness);
    }

    if (icon.isValid())
    {
        if (frameIndex >= 0)
        {
            // Until iconHeight is set, the whole image height counts as one frame.
            const int rows = iconHeight > 0 ? iconHeight : icon.getHeight();
            g.drawImage(icon, 0, 0, icon.getWidth(), rows, 0, frameIndex * rows, icon.getWidth(), rows);
        }
        else
        {
            // On is tested before enabled, so a disabled key that is on still draws its picture in
            // grey0, against the onColour fill.
            juce::Colour colour = offColour;
            if (on)
                colour = paletteColour(grey0);
            else if (!enabled)
                colour = paletteColour(grey4);
            else if (accent)
                colour = onColour;
            g.setColour(colour);
            // The last argument makes JUCE use the picture's alpha as a mask for the current
            // colour, so the colour must be set first.
            g.drawImage(icon, pictureArea(), juce::RectanglePlacement::stretchToFit, true);
        }
    }

    paintHoldProgress(g);
}
} // namespace gui_modules
