// The GRAPHIC EQ page: the type switch, 31 band faders and the trim, and the analyser of the unit's input.
#pragma once

#include "gui_modules/RtaGraph.h"
#include "pages/fx/FxTablePage.h"

#include <memory>

class FxGEQ final : public FxTablePage
{
public:
    /** Row 0 is the type switch; rows firstFader.. are the faders of unit parameters 1..32. */
    static constexpr int typeSwitch = 0;
    static constexpr int firstFader = 1;
    static constexpr int faderCount = 32;
    static inline const juce::Rectangle<int> analyserBounds{52, pageHeight - 72, 960, 72};

    FxGEQ();
    ~FxGEQ() override;

    /** Binds the rows; a double-click (or Alt-click) on a fader returns it to the middle step, 0 dB. */
    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    /** Stores the unit and lets the analyser follow it. */
    void setSlot(int fxSlot) override;
    void resized() override;
    gui_modules::RtaGraph* getRtaGraph() override { return analyser.get(); }

    gui_modules::FxFader& getFader(int band) const { return *getWidgets().faderAt(firstFader + band); }

private:
    std::unique_ptr<gui_modules::RtaGraph> analyser;
};
