// One of the four block views of the assignment page: the block's colour strip, encoder knob, two markers and the
// texts of its three elements.
#pragma once

#include "gui_modules/AssignButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Rotary.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ce
{
class CuserControls;
class CuserControlBlock;
} // namespace ce

/** The selection the page and its blocks share: the layer (step index), the block and the element. */
struct AssignSelection
{
    ncl::Cpar& layer;
    ncl::Cpar& block;
    ncl::Cpar& element;
    /** The console model preference (FULL 0, RACK 1, COMPACT 2), or null. */
    ncl::Cpar* consoleModel;
};

/**
    Block index 0..3 of the current layer of the console mirror's user controls. Its one listener on the block node
    hears the light, the colour and every parameter of the three elements. A click selects an element it shows.
    Message thread only.
*/
class AssignBlock : public juce::Component
{
public:
    static constexpr int width = 80;
    static constexpr int height = 200;
    static constexpr juce::uint32 textColour = 0xffcbcbcb;
    static constexpr juce::uint32 greyColour = 0xff5f5f5f;
    static constexpr juce::uint32 frameColour = 0xfff0cb5c;

    AssignBlock(int index, ce::CuserControls& user, const AssignSelection& selection);
    ~AssignBlock() override;

    /** Binds the block of the current layer, shows or hides the knob and the lower marker, and refreshes. */
    void rebind();
    /** Colour, texts, knob ring and markers from the block's nodes; then repaints. */
    void refresh();

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    int getIndex() const { return index; }
    ce::CuserControlBlock* getBlock() const { return block; }
    juce::Colour getColour() const { return colour; }
    const gui_modules::TextLabel& label(int element) const { return *labels[(size_t) element]; }
    const gui_modules::AssignButton& marker(int button) const { return *markers[(size_t) button]; }
    const gui_modules::Rotary& knob() const { return *encoderKnob; }

private:
    int layer() const { return selection.layer.getIndex(); }

    const int index;
    ce::CuserControls& user;
    AssignSelection selection;
    ce::CuserControlBlock* block = nullptr;
    juce::Colour colour{juce::Colours::black};
    std::unique_ptr<gui_modules::Rotary> encoderKnob;
    std::array<std::unique_ptr<gui_modules::AssignButton>, 2> markers;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 3> labels;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AssignBlock)
};
