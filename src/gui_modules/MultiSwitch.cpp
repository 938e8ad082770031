// The segment switch: a list parameter of two to five choices as a row or column of captioned segments.
#include "gui_modules/MultiSwitch.h"

#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
// How a layout code places its segments: their number, whether they run down rather than across,
// and whether step 0 sits at the bottom.
struct Arrangement
{
    int count;
    bool stacked;
    bool reversed;
};

// An unknown code becomes a row of four, so count is at least 2 and the divisions by it are sound.
Arrangement arrangementOf(int layout)
{
    switch (layout)
    {
        case MultiSwitch::stackOf2:
            return {2, true, false};
        case MultiSwitch::stackOf3:
            return {3, true, false};
        case MultiSwitch::stackOf4:
            return {4, true, false};
        case MultiSwitch::stackOf2FromBottom:
            return {2, true, true};
        case MultiSwitch::stackOf3FromBottom:
            return {3, true, true};
        case MultiSwitch::rowOf2:
            return {2, false, false};
        case MultiSwitch::rowOf3:
            return {3, false, false};
        case MultiSwitch::rowOf4:
            return {4, false, false};
        case MultiSwitch::rowOf5:
            return {5, false, false};
        default:
            return {4, false, false};
    }
}

constexpr juce::uint32 defaultSegmentColour = 0xff4175c8;
constexpr juce::uint32 selectedCaption = 0xff000000;
constexpr juce::uint32 otherCaption = 0xffcbcbcb;
constexpr juce::uint32 normalField = 0xff2b2b2b;
/** Below this width or height the switch draws its small form. */
constexpr int smallFormBelow = 32;
/** A segment this tall carries a second caption line. */
constexpr int twoLineFrom = 40;
constexpr float highlightCorner = 3.0f;
constexpr float outlineCorner = 2.0f;
constexpr bool longNames = false;
} // namespace

// Builds the captions from the given size, then binds. When labels is given it must hold at least
// as many entries as the layout has segments.
MultiSwitch::MultiSwitch(int width, int height, int layoutIn, ncl::Cpar* par, const char* const* labels, bool twoLineIn)
    : layout(layoutIn)
{
    const auto arrangement = arrangementOf(layout);
    count = arrangement.count;
    stacked = arrangement.stacked;
    reversed = arrangement.reversed;
    segmentWidth = stacked ? width : width / count;
    segmentHeight = stacked ? height / count : height;
    // A second line is dropped when the segments are too low: a stack of three 120 high has
    // segments of 40 and keeps it, one 119 high has 39 and does not.
    twoLine = twoLineIn && (stacked ? height / count : height) >= twoLineFrom;

    const int band = stacked ? height / count : height;
    for (int i = 0; i < count; ++i)
    {
        // The loop index i is the parameter step and j its place from the top. In a reversed stack
        // of three, step 0 gets place 2, the bottom one.
        const int j = reversed ? count - 1 - i : i;
        // Multiplying before dividing spreads the rounding: a width of 103 in four gives 0, 25, 51
        // and 77, not multiples of 25. The highlight and the outlines use the same form and must
        // keep matching it.
        const int x = stacked ? 0 : width * i / count;
        const int y = stacked ? height * j / count : 0;
        const float oneLineFont = (stacked ? band >= 21 : height >= 25) ? 18.0f : 14.0f;
        // The two lines overlap on purpose of fit: in a band of 40 the first is 30 high, and the
        // second starts at 22 and is 17 high, ending at 39.
        const int firstHeight = twoLine ? band * 12 / 16 : band;

        captions[(size_t) i] = std::make_unique<TextLabel>(segmentWidth, firstHeight, twoLine ? 18.0f : oneLineFont,
                                                           juce::Colour(selectedCaption), "",
                                                           juce::Justification::centred, juce::Font::plain);
        captions[(size_t) i]->setTopLeftPosition(x, y);
        // Given labels win over the parameter's item texts; with neither, the captions stay empty.
        if (labels != nullptr)
            captions[(size_t) i]->setText(labels[i], juce::dontSendNotification);
        else if (par != nullptr)
            captions[(size_t) i]->setText(copiedItemText(*par, i, longNames), juce::dontSendNotification);
        addAndMakeVisible(*captions[(size_t) i]);

        if (twoLine)
        {
            secondLines[(size_t) i] =
                std::make_unique<TextLabel>(segmentWidth, band * 7 / 16, 14.0f, juce::Colour(selectedCaption), "",
                                            juce::Justification::centred, juce::Font::plain);
            secondLines[(size_t) i]->setTopLeftPosition(x, y + band * 9 / 16);
            addAndMakeVisible(*secondLines[(size_t) i]);
        }
    }

    segmentColours.fill(juce::Colour(defaultSegmentColour));
    repaint();
    setSize(width, height);
    // Binding comes last, since listenCallback uses the captions and the component's size, which
    // must both be in place by then.
    if (par != nullptr)
        binding.bind(par);
}

MultiSwitch::~MultiSwitch() = default;

// Leaves the captions as they are; setParameterAndLabels changes both.
void MultiSwitch::setParameter(ncl::Cpar* par)
{
    binding.bind(par);
}

void MultiSwitch::setParameterAndLabels(ncl::Cpar* par, const char* const* labels)
{
    // With neither labels nor a parameter, the old captions stay.
    setParameter(par);
    if (labels != nullptr)
        setLabels(labels);
    else if (par != nullptr)
        setCaptionsFromItems(*par);
}

void MultiSwitch::setLabels(const char* const* labels)
{
    // Null means going back to the item texts of the bound parameter; unbound, nothing changes.
    if (labels == nullptr)
    {
        if (auto* par = binding.getParameter())
            setCaptionsFromItems(*par);
        return;
    }
    for (int i = 0; i < count; ++i)
        captions[(size_t) i]->setText(labels[i], juce::dontSendNotification);
}

void MultiSwitch::setCaptionsFromItems(ncl::Cpar& par)
{
    for (int i = 0; i < count; ++i)
        captions[(size_t) i]->setText(copiedItemText(par, i, longNames), juce::dontSendNotification);
}

void MultiSwitch::setSecondLine(int segment, const char* text)
{
    // The second lines are created only in two-line form, so without this test the pointer below
    // would be null.
    if (!twoLine || segment < 0 || segment >= count)
        return;
    secondLines[(size_t) segment]->setText(text, juce::dontSendNotification);
}

void MultiSwitch::setSegmentColours(juce::uint32 c0, juce::uint32 c1, juce::uint32 c2, juce::uint32 c3, juce::uint32 c4)
{
    const juce::uint32 given[maxSegments] = {c0, c1, c2, c3, c4};
    // The first colour has no predecessor and is taken literally.
    segmentColours[0] = juce::Colour(c0);
    // Going upwards lets a run inherit: if c1 and c2 are both sameAsPrevious, segments 1 and 2
    // both end up with c0.
    for (size_t k = 1; k < maxSegments; ++k)
        segmentColours[k] = given[k] == sameAsPrevious ? segmentColours[k - 1] : juce::Colour(given[k]);
    repaint();
}

// Takes the step from the parameter, then recolours the captions and places the highlight. A null
// node keeps the last step and only redoes the display.
void MultiSwitch::listenCallback(int, ncl::Cnode* node)
{
    if (node != nullptr)
        if (auto* par = node->asPar())
            selected = par->getIndex();

    for (int i = 0; i < count; ++i)
    {
        // A step beyond the segments matches none, so all captions get the unselected colour.
        const auto colour = juce::Colour(i == selected ? selectedCaption : otherCaption);
        captions[(size_t) i]->setColour(juce::Label::textColourId, colour);
        if (twoLine)
            secondLines[(size_t) i]->setColour(juce::Label::textColourId, colour);
    }

    const int w = getWidth();
    const int h = getHeight();
    if (stacked)
    {
        highlightX = 0;
        // Mirrors the step as the constructor did for the captions: in a reversed stack of three
        // 90 high, step 0 puts the highlight at 60.
        highlightY = h * (reversed ? count - 1 - selected : selected) / count;
    }
    else
    {
        highlightX = w * selected / count;
        highlightY = 0;
    }
    repaint();
}

bool MultiSwitch::isSmallForm() const
{
    return getWidth() < smallFormBelow || getHeight() < smallFormBelow;
}

void MultiSwitch::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    // The field goes first, then the highlight, then the outlines; the captions are child
    // components, which JUCE paints on top.
    g.fillAll(isSmallForm() ? background : juce::Colour(normalField));

    // A step index beyond the segments has no segment, and no colour, to highlight.
    if (selected >= 0 && selected < count)
    {
        g.setColour(segmentColours[(size_t) selected]);
        g.fillRoundedRectangle(getHighlightBox().toFloat(), highlightCorner);
    }
    // The small form has no outlines.
    if (isSmallForm())
        return;

    g.setColour(paletteColour(grey0));
    for (int i = 0; i < count; ++i)
    {
        // Here i counts places, not steps. The outlines look alike, so a reversed stack needs no
        // mirroring.
        const auto segment = stacked ? juce::Rectangle<int>(0, h * i / count, w, h / count)
                                     : juce::Rectangle<int>(w * i / count, 0, w / count, h);
        g.drawRoundedRectangle(segment.toFloat(), outlineCorner, 1.0f);
    }
}

// Selects on the press, not the release. It only writes the parameter; the highlight moves when
// listenCallback reports the new step.
void MultiSwitch::mouseDown(const juce::MouseEvent& e)
{
    const auto at = e.getPosition();
    const int c = stacked ? at.y : at.x;
    const int size = stacked ? getHeight() : getWidth();
    // Guards the division below.
    if (size <= 0)
        return;
    // In a row of three 90 wide, x 30 gives 29 * 3 / 90 = 0 and x 31 gives 1. The last pixel, 89,
    // gives 2, so a press inside the switch stays below count.
    const int pos = juce::jmax(0, ((c - 1) * count) / size);
    binding.setIndex(reversed ? count - 1 - pos : pos);
}

TextLabel* MultiSwitch::getCaption(int segment) const
{
    // The switch keeps ownership of the label it returns.
    return segment >= 0 && segment < count ? captions[(size_t) segment].get() : nullptr;
}

TextLabel* MultiSwitch::getSecondLine(int segment) const
{
    // Also null for a valid segment when the switch has no second lines.
    return segment >= 0 && segment < count ? secondLines[(size_t) segment].get() : nullptr;
}

juce::Colour MultiSwitch::getSegmentColour(int segment) const
{
    // Bounded by maxSegments rather than count, so colours beyond the shown segments can be read
    // too. Outside that the result is JUCE's default, transparent black.
    return segment >= 0 && segment < maxSegments ? segmentColours[(size_t) segment] : juce::Colour();
}
} // namespace gui_modules
