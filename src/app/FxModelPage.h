// The page of an effects unit's model as the effects window holds it, and the stand-in that holds its place until the
// effects pages come.
#pragma once

#include "views/FxPageContainer.h"

/**
    The container of the effects model pages as a window sees it: showSlot shows the page of the unit's model bound
    to the unit's parameters and gives the page's height; refreshRta lets an analyser page follow the selected strip.
*/
class FxModelPage : public FxPageContainer
{
public:
    /** The size the effects window builds its page container at. */
    static constexpr int width = 1096;
    static constexpr int height = 380;

    virtual void refreshRta() = 0;
};

/** Until the effects pages come: a dark panel naming the unit's model, 336 pixels high. */
class PlaceholderFxModelPage final : public FxModelPage
{
public:
    static constexpr int pageHeight = 336;

    PlaceholderFxModelPage();

    int showSlot(ncl::Cpar* insertOn, int unit) override;
    void refreshRta() override {}
    void paint(juce::Graphics& g) override;

private:
    juce::String model;
};
