// The DIMENSION CRS page: four mode buttons kept consistent with an OFF button of the page's own, the input mode
// and dry switches with their lamps, the insert switch, and a 20-lamp ladder of the unit's output level.
#pragma once

#include "gui_modules/BindingSet.h"
#include "ncl/Cpar.h"
#include "pages/fx/FxTablePage.h"

/**
    OFF is on while none of SW 1 to SW 4 is: pressing it clears the four, pressing a mode button clears it, and
    releasing the last one sets it. It is a parameter of the page, outside every tree (never sent or saved), and
    is evaluated only when it or a mode switch notifies. A hidden page keeps listening to the last unit's switches;
    when that unit has left the model, their notices change nothing, so the page never writes another model's
    parameters.
*/
class FxDimension final : public FxTablePage
{
public:
    enum Row : int
    {
        inModeSwitch,
        inModeLamp,
        offButton,
        sw1Button,
        sw2Button,
        sw3Button,
        sw4Button,
        drySwitch,
        dryLamp,
        insertSwitch,
        insertLamp
    };
    static constexpr int modeSwitchCount = 4;
    /** Tags of the mode switches' listeners (0 to 3) and of OFF's. */
    static constexpr int offTag = 4;
    static constexpr const char* ladderLamp = "DimensionLED1_1X16Y7_png";
    /** Lamp k (from 0) of the ladder has its top left at (ladderX, ladderBottom - ladderPitch k). */
    static constexpr int ladderX = 240;
    static constexpr int ladderBottom = 284;
    static constexpr int ladderPitch = 10;
    static inline const juce::Rectangle<int> ladderArea{240, 93, 64, 204};

    FxDimension();
    ~FxDimension() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    ncl::CparBool& getOffParameter() { return offpar; }
    int getLadderLevel() const { return level; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;

private:
    /** OFF against the mode switches, after a notice of a switch (tags 0 to 3) or of OFF (offTag). */
    void keepOffConsistent(int tag);
    /** The unit of the last bind still runs this page's model. */
    bool boundUnitHoldsModel() const;
    ncl::Cpar* modeSwitch(int k) const { return bindings.parameterOf(k); }

    int level = 0;
    ncl::CparBool offpar{nullptr};
    // After offpar, so that they let go of it first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxDimension)
};
