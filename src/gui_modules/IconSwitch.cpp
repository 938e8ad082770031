// A two-part picture switch: one picture per half, the active half filled; a three-state mode lights both.
#include "gui_modules/IconSwitch.h"

#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
// Turns the position of a press into a step index and paints both halves from the parameter.
// mouseDown writes the step through the binding and then calls listenCallback itself. paintButton
// first settles a fill and a picture colour for each half and only then draws, so the modes differ
// in that choice alone. The three-state mode goes by the step index, the others by the toggle
// state.
constexpr float cornerSize = 2.0f;
/** The outline of a half lower than this is 1 pixel thick, else 2. */
constexpr float thinOutlineBelow = 20.0f;

/** What one half shows. */
struct HalfLook
{
    juce::Colour fill;
    // Tints the picture, which is drawn as a mask.
    juce::Colour picture;
};
} // namespace

IconSwitch::IconSwitch(int width, int height, juce::Image firstIconIn, juce::Image secondIconIn, int modeIn)
    : ZarnButton(width, height, nullptr), firstIcon(std::move(firstIconIn)), secondIcon(std::move(secondIconIn)),
      mode(modeIn)
{
    // A square switch counts as stacked.
    if (width > height)
    {
        firstHalf = juce::Rectangle<int>(0, 0, width / 2, height).toFloat();
        secondHalf = juce::Rectangle<int>(width / 2, 0, width / 2, height).toFloat();
    }
    else
    {
        firstHalf = juce::Rectangle<int>(0, 0, width, height / 2).toFloat();
        secondHalf = juce::Rectangle<int>(0, height / 2, width, height / 2).toFloat();
    }
}

void IconSwitch::setOnColour(juce::Colour colour)
{
    // The marker is resolved at each paint, so after useOnColour the half follows later changes of
    // onColour too.
    activeColour = colour.getARGB();
    repaint();
}

int IconSwitch::indexForPress(int mode, int x, int width, int current)
{
    if (mode == threeStateMode)
    {
        // Each half adds or removes its own share of "both".
        if (x < width / 2)
            return current == 0 ? 2 : 0;
        return current == 1 ? 2 : 1;
    }
    // On a switch 100 pixels wide x = 49 gives 98 / 100 = 0 and x = 50 gives 1. The clamp holds
    // positions beyond the edges to 0 or 1, and a width of 0 gives 0 without dividing.
    return width > 0 ? juce::jlimit(0, 1, (2 * x) / width) : 0;
}

void IconSwitch::mouseDown(const juce::MouseEvent& event)
{
    // A stacked switch is decided by the horizontal position too; no page builds one.
    auto* par = binding.getParameter();
    if (par == nullptr)
    {
        triggerClick();
        return;
    }

    binding.setIndex(indexForPress(mode, event.getPosition().x, getWidth(), par->getIndex()));
    listenCallback(ParameterBinding::mainTag, par);
}

void IconSwitch::paintButton(juce::Graphics& g, bool, bool)
{
    const auto black = paletteColour(grey0);
    HalfLook first{black, offColour};
    HalfLook second{black, offColour};
    const juce::Rectangle<float>* outlinedHalf = nullptr;

    if (mode == threeStateMode)
    {
        g.setColour(black);
        g.fillRoundedRectangle(getLocalBounds().toFloat(), cornerSize);

        const auto* par = binding.getParameter();
        const int step = ncl::indexOf(par);
        // The two tests are independent, so step 2 passes both and lights both halves; a half that
        // passes neither keeps the black fill and offColour picture set above.
        if (step == 0 || step == 2)
            first = {onColour, black};
        if (step == 1 || step == 2)
            second = {onColour, black};
    }
    else if (getToggleState())
    {
        first = {black, offColour};
        second = {activeColour == useOnColour ? onColour : juce::Colour(activeColour), black};
        if (mode == outlinedMode)
            outlinedHalf = &firstHalf;
    }
    else
    {
        first = {mode == dimFirstHalfMode ? offColour : onColour, black};
        second = {black, offColour};
        // The outline goes to the half that is not active, so it changes sides with the toggle
        // state.
        if (mode == outlinedMode)
            outlinedHalf = &secondHalf;
    }

    auto drawHalf = [&](const juce::Rectangle<float>& half, const HalfLook& look, const juce::Image& picture)
    {
        g.setColour(look.fill);
        g.fillRoundedRectangle(half, cornerSize);
        if (picture.isValid())
        {
            g.setColour(look.picture);
            g.drawImage(picture, half, juce::RectanglePlacement::stretchToFit, true);
        }
    };
    drawHalf(firstHalf, first, firstIcon);
    drawHalf(secondHalf, second, secondIcon);

    if (outlinedHalf != nullptr)
    {
        const float thickness = outlinedHalf->getHeight() < thinOutlineBelow ? 1.0f : 2.0f;
        g.setColour(offColour);
        // Drawn after both halves so that neither fill covers it. Stroking is centred on the
        // rectangle's edge, so pulling it in by half the thickness keeps the line inside the half:
        // a 2-pixel line moves in by 1.
        g.drawRoundedRectangle(outlinedHalf->reduced(thickness / 2), cornerSize, thickness);
    }
}
} // namespace gui_modules
