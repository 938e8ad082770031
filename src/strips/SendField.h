// The send field of a channel strip: the 16 bus sends and 8 matrix sends as tiny level bars.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/Fader.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cchannel;
}

/**
    Bus sends in one row along the bottom, matrix sends above them on the right, each a 3 x 20 bar coloured by its
    tap (green post, red pre, yellow pre with PRE ON, grey off). A bus send in group mode shows a grey box with a
    blue mark while on. While the sends view is open, the half of the send page not shown is darkened. Draws only;
    the strip takes the clicks.
*/
class SendField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int sendCount = console::sends::count;
    static constexpr int busSends = console::sends::buses.count;

    /** The field's bars as its placement table names them (the bus sends, then the matrix sends), and the table. */
    struct Layout
    {
        enum Child : int
        {
            busBars,
            matrixBars,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    SendField(int width, int height);
    ~SendField() override;

    /** Shows strip 0..75 (an index outside shows the empty field). */
    void setChannel(int strip);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    /** Bar n of a table row's id; null for a row the table does not have. */
    juce::Component* childAt(int child, int n = 0);

    ae::Cchannel* getStrip() const { return strip; }
    gui_modules::Fader& getFader(int send) { return *faders[send]; }

private:
    static constexpr int pageTag = 99;

    bool isInputStrip() const;
    void showSend(int send);

    ae::Cchannel* strip = nullptr;
    gui_modules::ParameterBinding pageBinding{*this, pageTag};
    gui_modules::ParameterBinding sendPageBinding{*this, pageTag};
    std::unique_ptr<gui_modules::ParameterBinding> sendBindings[sendCount];
    std::unique_ptr<gui_modules::Fader> faders[sendCount];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SendField)
};
