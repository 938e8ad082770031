// The one way the editor opens a pop-up beside the control that asked for it: an asynchronous call-out box.
#pragma once

#include "ncl/Seam.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
/*
    Who calls whom: a page, view or launcher (message thread) builds the pop-up fresh and hands it here; the call-out
    box launches asynchronously at the pressed control's screen bounds with no parent, owns the content and deletes
    it when it closes. A pop-up closes itself by ending the box's modal state. While a test installs a host in
    callOutHost, the host receives the content and the area instead and no box opens.
*/

/** What takes the pop-ups instead of a call-out box (tests record them). */
class CallOutHost
{
public:
    virtual ~CallOutHost() = default;
    virtual void launch(std::unique_ptr<juce::Component> content, juce::Rectangle<int> screenArea) = 0;
};

/** Empty in the program: the pop-ups open in call-out boxes. */
extern ncl::Seam<CallOutHost> callOutHost;

/** Opens content in a call-out box pointing at a screen area. */
void launchCallOut(std::unique_ptr<juce::Component> content, juce::Rectangle<int> screenArea);

/** Opens content in a call-out box pointing at target. */
void launchCallOut(std::unique_ptr<juce::Component> content, juce::Component& target);
} // namespace gui_modules
