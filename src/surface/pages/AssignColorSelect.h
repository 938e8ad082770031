// The colour pop-up of the assignment pages: the 18 user colours as swatches, the block's light and CLOSE.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class AssignColorSelect;

/** One 72 x 72 swatch: a click sets the pop-up's colour to its colour index; it is framed while it is the colour. */
class AssignColorframe : public juce::Component
{
public:
    AssignColorframe(int width, int height, int colourIndex, AssignColorSelect& owner);

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

    int getColourIndex() const { return colourIndex; }
    bool isFramed() const;

private:
    const int colourIndex;
    AssignColorSelect& owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AssignColorframe)
};

/**
    The pop-up (456 x 304) over a colour parameter (its step index is the colour index 0..17) and a light switch.
    Made per opening, bound with bind, then handed to a call-out box that owns it; CLOSE ends the box. A colour
    changed here or elsewhere moves the frame at once. Message thread only.
*/
class AssignColorSelect : public juce::Component, private juce::Button::Listener
{
public:
    static constexpr int width = 456;
    static constexpr int height = 304;
    static constexpr int swatchCount = 18;
    static constexpr juce::uint32 frameColour = 0xfff0cb5c;

    AssignColorSelect();
    ~AssignColorSelect() override;

    /** The colour parameter the swatches set and the light the light key switches (either may be null). */
    void bind(ncl::Cpar* colour, ncl::Cpar* light);

    ncl::Cpar* getColour() const { return colour; }
    /** The colour index the colour parameter holds, -1 without one. */
    int selectedIndex() const;

    void paint(juce::Graphics& g) override;

    AssignColorframe& swatch(int i) { return *swatches[(size_t) i]; }
    gui_modules::IconButton& lightKey() { return *light; }
    gui_modules::IconButton& closeKey() { return *close; }

private:
    void buttonClicked(juce::Button* button) override;

    ncl::Cpar* colour = nullptr;
    gui_modules::TextLabel title;
    std::unique_ptr<gui_modules::IconButton> close;
    std::unique_ptr<gui_modules::IconButton> light;
    std::array<std::unique_ptr<AssignColorframe>, swatchCount> swatches;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AssignColorSelect)
};
