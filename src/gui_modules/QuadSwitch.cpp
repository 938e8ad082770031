// The library's sort switch: two halves with two pictures each; one half lit, each half remembers its sub-state.
#include "gui_modules/QuadSwitch.h"

#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
constexpr float cornerSize = 2.0f;
/** Steps from this one light half B. */
constexpr int firstHalfBStep = 2;

bool inside(const juce::Rectangle<float>& half, juce::Point<int> p)
{
    // Left and top edges belong to the half, right and bottom edges to the next.
    return (float) p.x >= half.getX() && (float) p.x < half.getRight() && (float) p.y >= half.getY() &&
           (float) p.y < half.getBottom();
}
} // namespace

QuadSwitch::QuadSwitch(int width, int height, juce::Image a0, juce::Image a1, juce::Image b0, juce::Image b1)
    : ZarnButton(width, height, nullptr), images{std::move(a0), std::move(a1), std::move(b0), std::move(b1)}
{
    if (height >= width)
    {
        halfA = juce::Rectangle<int>(0, 0, width, height / 2).toFloat();
        halfB = juce::Rectangle<int>(0, height / 2, width, height / 2).toFloat();
    }
    else
    {
        halfA = juce::Rectangle<int>(0, 0, width / 2, height).toFloat();
        halfB = juce::Rectangle<int>(width / 2, 0, width / 2, height).toFloat();
    }
}

void QuadSwitch::listenCallback(int tag, ncl::Cnode* node)
{
    // The lit half's sub-state always follows the parameter, so a press flips what the switch shows.
    if (const auto* par = binding.getParameter())
    {
        const int step = par->getIndex();
        if (step >= firstHalfBStep)
            stateB = step == 3;
        else
            stateA = step == 1;
    }
    ZarnButton::listenCallback(tag, node);
}

int QuadSwitch::indexForPress(bool onHalfB, int current, bool& stateA, bool& stateB)
{
    const bool halfBLit = current >= firstHalfBStep;
    if (onHalfB)
    {
        if (halfBLit)
            stateB = !stateB;
        return firstHalfBStep + (stateB ? 1 : 0);
    }
    if (!halfBLit)
        stateA = !stateA;
    return stateA ? 1 : 0;
}

void QuadSwitch::mouseDown(const juce::MouseEvent& event)
{
    auto* par = binding.getParameter();
    if (par == nullptr)
        return;

    const auto p = event.getPosition();
    const bool onA = inside(halfA, p);
    if (!onA && !inside(halfB, p))
        return;

    binding.setIndex(indexForPress(!onA, par->getIndex(), stateA, stateB));
    listenCallback(ParameterBinding::mainTag, par);
}

void QuadSwitch::paintButton(juce::Graphics& g, bool, bool)
{
    const auto* par = binding.getParameter();
    if (par == nullptr)
        return;

    const auto black = paletteColour(grey0);
    const auto dim = paletteColour(grey5);
    const bool halfBLit = par->getIndex() >= firstHalfBStep;

    g.setColour(halfBLit ? black : offColour);
    g.fillRoundedRectangle(halfA, cornerSize);
    g.setColour(halfBLit ? onColour : black);
    g.fillRoundedRectangle(halfB, cornerSize);

    g.setColour(halfBLit ? dim : black);
    g.drawImageAt(images[stateA ? 1 : 0], 0, 0, true);
    g.setColour(halfBLit ? black : dim);
    g.drawImageAt(images[stateB ? 3 : 2], getWidth() / 2, 0, true);
}
} // namespace gui_modules
