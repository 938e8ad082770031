// An effects-page key that lights while the selected control is bound to its parameter.
#pragma once

#include "gui_modules/ControlElement.h"

namespace gui_modules
{
/**
    Draws the left (unlit) or right (lit) half of its image: lit while the selected control element writes the same
    parameter, so it lights when it or another control of that parameter was touched last. A plain click only
    selects it; its value changes by drag (vertical), wheel, modifier clicks or the value editor.
*/
class FxActiveButton : public ControlElement
{
public:
    FxActiveButton(int width, int height, juce::Image image);

    /** Binds par (not null) and shows it at once. */
    void setParameter(ncl::Cpar* par);

    /** Whether the key shows its lit half now. */
    bool isLit() const;

    /** Any notice, of the parameter or of the selection, repaints. */
    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    juce::Image image;

private:
    // The selection can move to another control of the same parameter: the key hears every change of it.
    ParameterBinding selection{*this, ParameterBinding::secondTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxActiveButton)
};
} // namespace gui_modules
