// The "48V" phantom-power key: a press held for about a second toggles the switch, with a ring showing the hold.
#include "gui_modules/PhantomButton.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"

namespace gui_modules
{
namespace
{
// Tracks a press on the key and writes the switch only once the hold has run its course. mouseDown
// starts the hold and binds the tick; listenCallback then grows holdAngle tick by tick until the
// full ring calls selectNext. A release or a newly bound switch goes through endHold, which drops
// the tick. The toggle does not touch the lit state itself: on is written only when a notice
// arrives under the main tag. paint draws from holding, holdAngle and on, so code that changes
// them must also call repaint.
constexpr juce::uint32 ringColour = 0xfff25056;
/** The ring's track: the ring colour at half brightness. */
constexpr juce::uint32 ringTrackColour = 0xff79282b;
constexpr juce::uint32 litDimColour = 0xff68101c;
constexpr float cornerSize = 2.0f;
constexpr float ringRadius = 12.0f;
constexpr float ringCentreY = 14.0f;
constexpr float captionPoints = 18.0f;
} // namespace

// The tick is only stored here; a press binds it and the end of the hold lets it go.
PhantomButton::PhantomButton(int width, int height, ncl::Cpar* tickIn) : tick(tickIn)
{
    setSize(width, height);
}

// Ending the hold here keeps a press begun on the old switch from toggling the new one.
void PhantomButton::setParameter(ncl::Cpar* par)
{
    listener.bind(par);
    endHold();
}

// Also runs on a release after a completed toggle or after a press outside pressRect, when there
// is no hold left to cancel.
void PhantomButton::endHold()
{
    holdAngle = 0;
    holding = false;
    tickListener.bindQuietly(nullptr);
    repaint();
}

void PhantomButton::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == tickTag)
    {
        if (!holding)
            return;
        // Tested before the step is added: the 10th tick finds 324, just short of 325, and fills
        // the ring to 360; the 11th finds 360 and confirms.
        const bool full = holdAngle >= fullAngle;
        holdAngle += degreesPerTick;
        if (full)
        {
            // The hold is closed before the switch is written, so keeping the mouse down longer
            // cannot toggle it again.
            holding = false;
            tickListener.bindQuietly(nullptr);
            listener.selectNext();
        }
        repaint();
    }
    else if (tag == ParameterBinding::mainTag)
    {
        const auto* par = listener.getParameter();
        on = ncl::isOn(par);
        repaint();
    }
}

void PhantomButton::mouseDown(const juce::MouseEvent& event)
{
    if (!pressRect.contains(event.position))
        return;

    holdAngle = 0;
    holding = true;
    // The tick is heard only while a hold grows the ring: the key has nothing to do on it otherwise.
    tickListener.bindQuietly(tick);
    repaint();
}

void PhantomButton::mouseUp(const juce::MouseEvent&)
{
    endHold();
}

void PhantomButton::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const auto grey4Colour = paletteColour(grey4);
    const auto grey5Colour = paletteColour(grey5);

    if (holding)
    {
        g.setColour(paletteColour(grey0));
        g.fillRoundedRectangle(getLocalBounds().toFloat(), getHeight() < 12 ? 1.0f : cornerSize);
    }

    if (on)
    {
        g.setColour(juce::Colour(active ? ringColour : litDimColour));
        g.fillRoundedRectangle(keyRect, cornerSize);
    }
    else
    {
        g.setColour(active ? grey5Colour : grey4Colour);
        // The 2 pixel stroke is centred on its path, so the rectangle shrinks by 1 to keep the
        // outline within keyRect.
        g.drawRoundedRectangle(keyRect.reduced(1.0f), cornerSize, 2.0f);
    }

    juce::Colour iconColour = active ? grey5Colour : grey4Colour;
    if (on)
        iconColour = paletteColour(grey0);
    g.setColour(iconColour);
    g.drawImageAt(resources::getImage("phantomX15Y15_png"), (int) keyRect.getX() + 5, (int) keyRect.getY() + 5, true);

    juce::Colour captionColour = grey4Colour;
    if (on && active)
        captionColour = paletteColour(grey8);
    else if (on || active)
        captionColour = grey5Colour;
    g.setColour(captionColour);
    g.setFont(arialFont(captionPoints));
    g.drawText("48V", 0, 0, w, (int) pressRect.getY(), juce::Justification::centredTop, false);

    if (holding)
    {
        const float cx = (float) (w / 2);
        g.setColour(juce::Colour(ringTrackColour));
        g.drawEllipse(cx - ringRadius + 1.0f, ringCentreY - ringRadius + 1.0f, 2 * ringRadius - 2.0f,
                      2 * ringRadius - 2.0f, 2.0f);

        // A sector drawn as an arc of half the radius stroked a full radius wide.
        juce::Path sector;
        sector.addCentredArc(cx, ringCentreY, ringRadius / 2, ringRadius / 2, 0.0f, 0.0f,
                             juce::degreesToRadians((float) holdAngle), true);
        g.setColour(juce::Colour(ringColour));
        g.strokePath(sector, juce::PathStrokeType(ringRadius));
    }
}
} // namespace gui_modules
