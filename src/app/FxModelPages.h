// The effects model pages in the program: the pages' own container inside the frame the insert view and the effects
// windows keep for it.
#pragma once

#include "app/FxModelPage.h"
#include "pages/fx/FxModel.h"

/**
    What an insert view (insert mode) or an effects window holds in the program: the pages' container filling it.
    Clicks go through to the pages.
*/
class FxModelPages final : public FxModelPage
{
public:
    FxModelPages(int width, int height, bool insertMode);

    int showSlot(ncl::Cpar* insertOn, int unit) override;
    ncl::Cpar* getTapTempo() const override { return container.getTapTarget(); }
    void refreshRta() override;
    void resized() override;

    FxModel& getContainer() { return container; }

    /** The container an insert view builds (its placement sizes it) and the one an effects window builds. */
    static std::unique_ptr<FxModelPages> forInsertView();
    static std::unique_ptr<FxModelPages> forEffectsWindow();

private:
    FxModel container;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxModelPages)
};
