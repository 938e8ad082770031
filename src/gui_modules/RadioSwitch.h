// A small captioned key that always writes its own index: rows of them choose "USER", "GPIO", "CHAN", "BUS" ...
#pragma once

#include "gui_modules/TextLabel.h"
#include "gui_modules/ZarnButton.h"

#include <memory>

namespace gui_modules
{
/**
    A ZarnButton in fixed-index mode: every press writes valueIndex, also when the parameter already stands there.
    Filled with onFill while the parameter stands at valueIndex, else offFill, with a black caption on the lit key
    and a light grey one on the dark key. The optional side caption takes the left part of the key.
*/
class RadioSwitch : public ZarnButton
{
public:
    /** Binds par when it is not null. A null text keeps the caption's placeholder "16". */
    RadioSwitch(int width, int height, int valueIndex, const char* text, ncl::Cpar* par, juce::Colour onFill,
                bool withSideLabel);

    /** The base display rule, then the caption colours. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    static constexpr juce::uint32 defaultOffFill = 0xff2b2b2b;
    static constexpr juce::uint32 onTextColour = 0xff000000;
    static constexpr juce::uint32 offTextColour = 0xffcbcbcb;

    juce::Colour offFill{defaultOffFill};
    juce::Colour onFill;
    bool withSideLabel;
    std::unique_ptr<TextLabel> caption;
    /** Only with the side label. */
    std::unique_ptr<TextLabel> sideLabel;

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RadioSwitch)
};
} // namespace gui_modules
