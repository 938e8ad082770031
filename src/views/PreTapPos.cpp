// The tap point field of the sends view.
#include "views/PreTapPos.h"

#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "shell/SendTapChain.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using Layout = PreTapPos::Layout;

// The captions stand centred on the field's middle row: the blocks at either end, the number in the middle.
constexpr Placement Layout::placements[Layout::childCount] = {
    {beforeCaption, 5, 0, 60, 40},
    {afterCaption, 65, 0, 60, 40, 1, 0, 0, Placement::fromRight},
    {numberCaption, PreTapPos::width / 2 - 20, 0, 40, 40},
};

namespace
{
enum Tag : int
{
    tapTag,
    orderTag
};

constexpr juce::uint32 lineColour = 0xffcbcbcb;
constexpr float tintAlpha = 0.5f;
} // namespace

// The captions start empty and are filled by the refresh() at the end of setParameters(), so the
// field shows a valid state as soon as it is built.
PreTapPos::PreTapPos(int w, int h, ncl::Cpar* tapPoint, ncl::Cpar* order)
    : before(60, 40, 18.0f, paletteColour(gui_modules::grey6), "", juce::Justification::centred, juce::Font::plain),
      after(60, 40, 18.0f, paletteColour(gui_modules::grey6), "", juce::Justification::centred, juce::Font::plain),
      number(40, 40, 18.0f, paletteColour(gui_modules::grey0), "", juce::Justification::centred, juce::Font::plain)
{
    for (auto* caption : {&before, &after, &number})
        addAndMakeVisible(caption);
    setSize(w, h);
    setParameters(tapPoint, order);
}

void PreTapPos::setParameters(ncl::Cpar* tapPoint, ncl::Cpar* order)
{
    // Both parameters are bound before the single refresh(), which reads the two together.
    // Refreshing in between would pair the new channel's tap point with the old channel's order.
    bindings.bindQuietly(tapTag, tapPoint, [this] { refresh(); });
    bindings.bindQuietly(orderTag, order, [this] { refresh(); });
    refresh();
}

void PreTapPos::refresh()
{
    // step counts from 0 and is clamped to the known tap points, since paint() uses it to choose
    // blocks and colours. The caption shows step + 1, so step 0 reads "1".
    step = juce::jlimit(0, app::tapPointCount - 1, ncl::indexOf(bindings.parameterOf(tapTag)));
    auto* order = bindings.parameterOf(orderTag);
    const auto neighbours = app::tapNeighbours(step, order != nullptr ? ncl::textOf(order) : nullptr);
    number.setText(juce::String(step + 1), juce::dontSendNotification);
    before.setText(neighbours.before, juce::dontSendNotification);
    after.setText(neighbours.after, juce::dontSendNotification);
    repaint();
}

juce::Component* PreTapPos::childAt(int child, int)
{
    switch (child)
    {
        case Layout::beforeCaption:
            return &before;
        case Layout::afterCaption:
            return &after;
        case Layout::numberCaption:
            return &number;
        default:
            return nullptr;
    }
}

void PreTapPos::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

void PreTapPos::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const juce::Colour line(lineColour);
    const juce::Colour tint = juce::Colour(app::postFaderTapPointColour).withAlpha(tintAlpha);
    // Draws a block frame 56 x 24 with its left edge at x, centred on the middle row. The black
    // fill hides the chain line behind it, and the half-transparent tint goes over that black, not
    // over the line.
    auto box = [&](int x, bool tinted)
    {
        g.setColour(juce::Colours::black);
        g.fillRect(x + 1, h / 2 - 11, 54, 22);
        if (tinted)
        {
            g.setColour(tint);
            g.fillRect(x + 1, h / 2 - 11, 54, 22);
        }
        g.setColour(line);
        g.drawRoundedRectangle((float) x, (float) (h / 2 - 12), 56.0f, 24.0f, 3.0f, 2.0f);
    };

    g.setColour(line);
    // Tap point step lies between blocks step - 1 and step, so the left box stands for step - 1.
    // Step 0 has no block before it.
    if (step > 0)
    {
        g.fillRect(0, h / 2 - 1, w / 2 - 10, 2);
        box(7, app::isTintedTapBlock(step - 1));
    }
    else
    {
        // The line starts at 30, at the start dot, instead of at the edge. At the built width of
        // 164 it runs 42 pixels to x 72, the same end as in the other branch.
        g.fillRect(30, h / 2 - 1, w / 2 - 40, 2);
        g.drawImageAt(resources::getImage("sendTapStartDotX4Y4_png"), 28, h / 2 - 4, true);
    }
    g.setColour(line);
    g.fillRect(w / 2 + 10, h / 2 - 1, w / 2 - 10, 2);
    // Mirrors the left box: at width 164 it spans 101 to 157, which leaves the same 7 pixels to
    // the edge.
    box(w - 63, app::isTintedTapBlock(step));

    // Drawn last to cover the line ends: at width 164 the circle spans 70 to 94, while the lines
    // stop at 72 and start again at 92. The number is a child label and is painted over it.
    g.setColour(juce::Colour(app::tapPointColour(step)));
    g.fillEllipse((float) (w / 2 - 12), (float) (h / 2 - 12), 24.0f, 24.0f);
}
