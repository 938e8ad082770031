// The fixture of the pop-up tests: the strips' rig (a started tree installed as the program's, the palette, the
// notices delivered on request), clicks where the user would click, and looks at painted pixels.
#pragma once

#include "gui_modules/WidgetSnapshot.h"
#include "strips/StripTestSupport.h"

#include <gtest/gtest.h>

namespace zarn::test
{
/**
    Stands in for the call-out box a picker is launched in: it holds the picker as its child and is modal while
    open, so that the picker's exitModalState on its parent shows as closed().
*/
class ModalHolder : public juce::Component
{
public:
    explicit ModalHolder(juce::Component& content)
    {
        setSize(content.getWidth(), content.getHeight());
        addAndMakeVisible(content);
        enterModalState(false);
    }
    ~ModalHolder() override
    {
        if (isCurrentlyModal(false))
            exitModalState(0);
        removeAllChildren();
    }

    bool closed() const { return !isCurrentlyModal(false); }
};

class PopupTest : public StripTest
{
protected:
    /** A click where the user would click: on the button under (x, y) of c, as the toolkit delivers it. */
    static void clickAt(juce::Component& c, int x, int y)
    {
        // Shown, as in its call-out box: the toolkit finds nothing in a hidden component.
        c.setVisible(true);
        auto* button = dynamic_cast<juce::Button*>(c.getComponentAt(x, y));
        ASSERT_NE(button, nullptr) << "no button at " << x << ", " << y;
        button->triggerClick();
        deliver();
    }

    /** Whether any pixel of an area of the painted image has exactly the colour. */
    static bool showsColourIn(const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
    {
        area = area.getIntersection(image.getBounds());
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt(x, y) == colour)
                    return true;
        return false;
    }
};
} // namespace zarn::test
