// The main field of a channel strip: pan and width, the four main sends as numbered squares, the output delay and
// the strip's output meters.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/Meter.h"
#include "gui_modules/Pan.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextStatusBox.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cchannel;
}

/**
    Main send squares: blue at 0 dB, light red above, grey below, crimson for a pre-fader send, none while off.
    Mains and matrices have no main sends; they show their output delay ("DLY") instead. Draws only; the strip
    takes the clicks.
*/
class MainField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int mainSends = console::strips::mains.count;

    /** The field's children as its placement table names them, in the order they are built, and the table. */
    struct Layout
    {
        enum Child : int
        {
            pan,
            meterLeft,
            meterRight,
            delayBox,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** The constructor's meterFlag, named. */
    static constexpr bool inputMeters = true;
    static constexpr bool outputMeters = false;

    /** meterFlag chooses the input (true) or output meters; the strips pass false. */
    MainField(int width, int height, bool meterFlag);
    ~MainField() override;

    /** Shows strip 0..75 (an index outside shows the empty field). */
    void setChannel(int strip);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    /** Child n of a table row's id; null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    ae::Cchannel* getStrip() const { return strip; }
    /** Main send i's square, as placed in the field. */
    static juce::Rectangle<int> squareOf(int i) { return {36, 2 + 10 * i, 8, 8}; }

    juce::Colour sendColours[mainSends];
    gui_modules::Pan pan;
    gui_modules::TextStatusBox delayBox;
    gui_modules::Meter meterLeft;
    gui_modules::Meter meterRight;
    const bool meterFlag;

private:
    static constexpr int monoTag = 8;

    bool hasMainSends() const;
    void showSend(int i);
    void showMono();

    ae::Cchannel* strip = nullptr;
    gui_modules::ParameterBinding monoBinding{*this, monoTag};
    std::unique_ptr<gui_modules::ParameterBinding> sendBindings[mainSends];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainField)
};
