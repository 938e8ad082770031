// The effects-parameter selector of the fader-layer page: the parameters of one effects unit that its model
// shows, and the unit's mix where its model mixes.
#pragma once

#include "strips/FxParField.h"
#include "surface/pages/SelectorElement.h"

#include <memory>

class FxSlotFrame;

/** Parameter number of the selector's unit (0 its "fxmix", 1..40 a generic parameter); "dst" is the page's unit. */
class FxParElement : public SelectorElement
{
public:
    FxParElement(int width, int height, int number, SelectorHost& host);

    int typeCode() const override;
    /** Shows parameter (null: the field hides) of unit. */
    void show(ncl::Cpar* parameter, int unit);
    int getUnit() const { return unit; }

    FxParField field;

private:
    int unit = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxParElement)
};

/**
    Lists the parameters of one unit: an element per parameter the unit's model does not hide, the unit's frame,
    and its mix for the mix types that have one. The page re-points it when its unit or that unit's model changes.
*/
class FxParSelect : public SelectorPopup
{
public:
    FxParSelect(int width, int height, SelectorHost& host);
    ~FxParSelect() override;

    /** Shows the parameters of unit 0..15; any other unit changes nothing. */
    void setFxSlot(int unit);

    FxParElement& parameterElement(int number) { return static_cast<FxParElement&>(*elementOf(number)); }
    FxSlotFrame& getFrame() { return *frame; }

private:
    std::unique_ptr<FxSlotFrame> frame;
};
