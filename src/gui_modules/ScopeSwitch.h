// An icon key with a caption below, lit in one of two colours by a second "scope" switch; no page creates one yet.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    A ZarnButton bound to par with the click modes of the base. While on, icon and caption take 0xffff5f5f when
    scopePar is on and 0xff4a90e2 when it is off; while off, grey4 (icon) and grey5 (caption).
*/
class ScopeSwitch : public ZarnButton
{
public:
    ScopeSwitch(int width, int height, const char* text, juce::Image icon, ncl::Cpar* par, ncl::Cpar* scopePar);

    void listenCallback(int tag, ncl::Cnode* node) override;

    juce::Image icon;
    juce::Label caption;

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::Colour litColour() const;

    // Same tag as the main binding: either change refreshes the whole look.
    ParameterBinding scopeBinding{*this, ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ScopeSwitch)
};
} // namespace gui_modules
