// The pan control: a strip's pan as a pointer and its stereo width as an arc on a circle, with three drag handles
// on the large variant.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "models/graphs/ControlGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
class Pan;

/**
    A 100 x 100 handle of the large pan control, drawn only while pressed. It follows the pointer freely during a
    drag, handing its centre to the control, and goes back onto the circle on release.
*/
class TouchDrag : public juce::Component
{
public:
    static constexpr int size = 100;

    TouchDrag(Pan& owner, int index);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;

    Pan& owner;
    /** 0 arc start, 1 arc end, 2 pan. */
    const int index;
    bool pressed = false;
    juce::Colour colour;
    int originX = 0;
    int originY = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TouchDrag)
};

/**
    Mode 0 is the large control of the main view (520 x 428) with handles; modes 1 (thick ring) and 2 (thin ring)
    are the small read-only variants of the setup view, the send strips and the strip's main field; any other mode
    draws nothing. Angles run from straight down (0) through left (90) and up (180) to right (270).
*/
class Pan : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr juce::uint32 arcColour = 0xfe41ab1f;
    static constexpr juce::uint32 reversedArcColour = 0xffe50041;
    static constexpr juce::uint32 pointerColour = 0xff8e8e8e;
    static constexpr juce::uint32 offCentrePointerColour = 0xffcbcbcb;

    /** The mode codes (see above); any other draws nothing. */
    enum Mode : int
    {
        mainView = 0,
        thickRing = 1,
        thinRing = 2
    };

    Pan(int width, int height, int mode, ncl::Cpar* widthPar, ncl::Cpar* panPar);
    ~Pan() override;

    /** Rebinds both parameters (the strip changed) and shows them. */
    void setParameters(ncl::Cpar* widthPar, ncl::Cpar* panPar);
    /** Puts the three handles back on the circle. */
    void placeHandles();
    /** A handle centred at (x, y) in the control's coordinates writes the width or the pan. */
    void dragTo(int handle, int x, int y);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    const graphs::PanAngles& getAngles() const { return angles; }
    bool isPanOffCentre() const { return panOffCentre; }
    TouchDrag* getHandle(int index) const { return touchMode ? handles[index].get() : nullptr; }

    const bool touchMode;
    const int mode;

private:
    void paintLarge(juce::Graphics& g) const;
    void paintSmall(juce::Graphics& g) const;
    juce::Colour arcFill() const;
    juce::Colour pointerFill() const;
    graphs::IntPoint at(float angle, float radius) const;

    graphs::PanAngles angles;
    bool panOffCentre = false;
    int cx;
    int cy;
    std::unique_ptr<TouchDrag> handles[3];
    ParameterBinding widthBinding{*this, ParameterBinding::mainTag};
    ParameterBinding panBinding{*this, ParameterBinding::secondTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Pan)
};
} // namespace gui_modules
