// The container of the effects model pages as the insert view and the effects windows hold it.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ExtFxSourceSelect;

namespace ncl
{
class Cpar;
}

/**
    Shows the page of an effects unit's model bound to the unit's parameters. The insert view and the effects
    windows are handed one; the model pages fill it in. Message thread only.
*/
class FxPageContainer : public juce::Component
{
public:
    /** Shows the page of unit 0..15's model, insertOn the insert's switch (null outside an insert); its height. */
    virtual int showSlot(ncl::Cpar* insertOn, int unit) = 0;
    /** The shown page's tap-tempo parameter, or null when it has none. */
    virtual ncl::Cpar* getTapTempo() const { return nullptr; }
    /** The insert view lends its external source picker to the pages it shows; null takes it back. */
    virtual void setExternalSourcePicker(ExtFxSourceSelect*) {}
};
