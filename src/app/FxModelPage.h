// The page of an effects unit's model as the effects window holds it.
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
