// The segment switch: a list parameter of two to five choices as a row or column of captioned segments.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/TextLabel.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
/**
    Shows a list parameter as segments, the one at its step index highlighted; a press on a segment writes that
    segment's index. The switch changes its own look only when the parameter's notice comes back.

    Layouts (Layout): 0, 1, 2 stack 2, 3, 4 segments from the top; 3, 4 stack 2, 3 segments from the bottom; 5, 6,
    7, 8 put 2, 3, 4, 5 segments side by side from the left; any other number 4 side by side. A segment tall enough
    (40 pixels) may carry a second, smaller caption line. Below 32 pixels in either direction the switch draws its small
    form: a black field with the highlight box and no outlines.

    Captions come from the page or from the parameter's item names (long names). A step index beyond the segments
    highlights nothing.
*/
class MultiSwitch : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int maxSegments = 5;
    /** The layout codes: segments stacked from the top or from the bottom, or side by side from the left. Any other
        code puts four side by side. */
    enum Layout : int
    {
        stackOf2 = 0,
        stackOf3 = 1,
        stackOf4 = 2,
        stackOf2FromBottom = 3,
        stackOf3FromBottom = 4,
        rowOf2 = 5,
        rowOf3 = 6,
        rowOf4 = 7,
        rowOf5 = 8
    };
    /** In setSegmentColours: the same colour as the segment before. */
    static constexpr juce::uint32 sameAsPrevious = 1;

    /** labels (count entries, or null for the item names) and par may be null; twoLine is kept only when it fits. */
    MultiSwitch(int width, int height, int layout, ncl::Cpar* par, const char* const* labels, bool twoLine);
    ~MultiSwitch() override;

    /** Binds par and shows it at once; null unbinds and keeps the look. */
    void setParameter(ncl::Cpar* par);
    /** As setParameter, then the first caption lines from labels, or from par's item names when labels is null. */
    void setParameterAndLabels(ncl::Cpar* par, const char* const* labels);
    /** First caption lines from labels; null: the bound parameter's item names (nothing while unbound). */
    void setLabels(const char* const* labels);
    /** The second caption line of one segment; ignored on a one-line switch or outside 0 .. count - 1. */
    void setSecondLine(int segment, const char* text);
    /** The highlight colour of each segment; sameAsPrevious repeats the one before it. */
    void setSegmentColours(juce::uint32 c0, juce::uint32 c1 = sameAsPrevious, juce::uint32 c2 = sameAsPrevious,
                           juce::uint32 c3 = sameAsPrevious, juce::uint32 c4 = sameAsPrevious);

    /** Takes selected from node's step index when node is not null, recolours the captions and moves the box. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;

    int getCount() const { return count; }
    bool isStacked() const { return stacked; }
    bool isTwoLine() const { return twoLine; }
    TextLabel* getCaption(int segment) const;
    TextLabel* getSecondLine(int segment) const;
    juce::Rectangle<int> getHighlightBox() const { return {highlightX, highlightY, segmentWidth, segmentHeight}; }
    juce::Colour getSegmentColour(int segment) const;

    const int layout;
    /** The highlighted segment; owners may set it for a selection no parameter holds, then refresh with null. */
    int selected = 0;
    juce::Colour background{0xff000000};

private:
    bool isSmallForm() const;
    void setCaptionsFromItems(ncl::Cpar& par);

    int count = 4;
    bool stacked = false;
    bool reversed = false;
    bool twoLine = false;
    int segmentWidth = 0;
    int segmentHeight = 0;
    int highlightX = 0;
    int highlightY = 0;
    std::array<std::unique_ptr<TextLabel>, maxSegments> captions;
    std::array<std::unique_ptr<TextLabel>, maxSegments> secondLines;
    std::array<juce::Colour, maxSegments> segmentColours;
    ParameterBinding binding{*this, ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MultiSwitch)
};
} // namespace gui_modules
