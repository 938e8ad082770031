// Where the home view gets its fourteen channel views: the one place that names their classes.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/** The channel views by page ("pageidx" 0..13). */
constexpr int channelViewCount = 14;
/** The size every channel view is built with. */
constexpr int channelViewWidth = 1206;
constexpr int channelViewHeight = 438;

/**
    What the home view reads of a view as it shows it: whether the selected strip has the view's block (the
    insert views' has-insert flag, the gate view for a strip without a gate, the sends view for a matrix). A view
    that lacks this interface is shown for every strip.
*/
class ChannelViewBlock
{
public:
    virtual ~ChannelViewBlock() = default;
    virtual bool hasBlock() const = 0;
};

struct InsertViewServices;

/** The view of page 0..13, built 1206 x 438, bound to the selected strip by itself; null outside 0..13. */
std::unique_ptr<juce::Component> makeChannelView(int page, juce::Component& mainComponent);
/** As above, the insert views (pages 5 and 6) handed what the main window offers them. */
std::unique_ptr<juce::Component> makeChannelViewWith(int page, juce::Component& mainComponent,
                                                     const InsertViewServices& services);

/** The title of page 0..13's view ("SETUP", "INPUT", "GATE", ...). */
const char* channelViewTitle(int page);
