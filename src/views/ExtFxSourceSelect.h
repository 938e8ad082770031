// The overlay over the insert view with which the user picks the input source of an external effects model.
#pragma once

#include "popups/SourceSelector.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ncl
{
class Cpar;
}

/*
    Who calls whom: the insert view builds one, hidden, over its whole area. The external model's page, while it is
    shown in the insert view, points the selector at the unit's source group and input (setTarget) and shows the
    overlay when its source box is clicked. A click beside the selector, or the selector's CLOSE, hides it again.
    Message thread only.
*/
class ExtFxSourceSelect : public juce::Component
{
public:
    /** Where the selector stands in the overlay. */
    static constexpr int selectorX = 448;
    static constexpr int selectorY = 0;

    ExtFxSourceSelect(int width, int height);
    ~ExtFxSourceSelect() override;

    /** Binds the selector to the unit's source group and input, opening it on the group of the current source. */
    void setTarget(ncl::Cpar* groupPar, ncl::Cpar* indexPar);

    SourceSelector& getSelector() { return selector; }

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    SourceSelector selector;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ExtFxSourceSelect)
};
