// The viewport of the output group page's tile grid.
#pragma once

#include "gui_modules/MyViewport.h"

class OutputEdit;

/** Scrolls the grid of the large groups; it keeps its page for what may need it, and adds no behaviour. */
class OutputEditViewport : public juce::MyViewport
{
public:
    explicit OutputEditViewport(OutputEdit& pageIn) : page(pageIn) {}

    OutputEdit& getPage() const { return page; }

private:
    OutputEdit& page;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OutputEditViewport)
};
