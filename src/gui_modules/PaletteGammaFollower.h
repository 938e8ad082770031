// Keeps the palette on the "gamma" preference and repaints the window's content when it changes.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ncl
{
class Cpar;
}

namespace gui_modules
{
/**
    Held by the main component. It listens to the "gamma" preference with tag -2 and refreshes once, on the message
    thread, right after it is built; on each notice it recomputes the palette from the preference's value and
    repaints the whole content, so every widget that reads the palette while painting shows the new greys.
*/
class PaletteGammaFollower : public ncl::ClistenCallbackHandler
{
public:
    static constexpr int gammaTag = -2;

    /** content and gamma must outlive the follower; a null gamma follows nothing. */
    PaletteGammaFollower(juce::Component& content, ncl::Cpar* gamma);
    ~PaletteGammaFollower();

    void listenCallback(int tag, ncl::Cnode* node) override;

private:
    juce::Component& content;
    ParameterBinding binding{*this, gammaTag};

    JUCE_DECLARE_NON_COPYABLE(PaletteGammaFollower)
};
} // namespace gui_modules
