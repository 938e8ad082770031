// The effects model pages in the program: the pages' own container inside the frame the insert view and the effects
// windows keep for it.
#pragma once

#include "app/FxModelPage.h"
#include "pages/fx/FxModel.h"
#include "views/ExtFxSourceSelect.h"

/**
    What an insert view (insert mode) or an effects window holds in the program: the pages' container filling it.
    Clicks go through to the pages. As the container's owner it lends the pages the output group page's selection
    and, in an insert view, that view's external source picker.
*/
class FxModelPages final : public FxModelPage, private FxModelOwner
{
public:
    FxModelPages(int width, int height, bool insertMode);

    int showSlot(ncl::Cpar* insertOn, int unit) override;
    ncl::Cpar* getTapTempo() const override { return container.getTapTarget(); }
    void refreshRta() override;
    void setExternalSourcePicker(ExtFxSourceSelect* picker) override { sourcePicker = picker; }
    void resized() override;

    FxModel& getContainer() { return container; }

    /** The container an insert view builds (its placement sizes it) and the one an effects window builds. */
    static std::unique_ptr<FxModelPages> forInsertView();
    static std::unique_ptr<FxModelPages> forEffectsWindow();

private:
    ncl::Cpar* selectedOutput() override;
    bool targetExternalSource(ncl::Cpar* group, ncl::Cpar* input) override;
    bool openExternalSource() override;

    FxModel container;
    // The insert view owns the picker; it may go first when the view is taken down.
    juce::Component::SafePointer<ExtFxSourceSelect> sourcePicker;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxModelPages)
};
