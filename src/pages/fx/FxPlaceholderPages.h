// The effects pages still to come, under their own names: each draws a plain panel with its model's name.
#pragma once

#include "pages/fx/FxModelBase.h"

/** A page that names its model and binds nothing. */
class FxPlaceholderPage : public FxModelBase
{
public:
    explicit FxPlaceholderPage(int model);

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void paint(juce::Graphics& g) override;

    const juce::String& getModelName() const { return modelName; }

private:
    juce::String modelName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxPlaceholderPage)
};

// One class per page, so the container's table already names what each page will be.
class FxPlateReverb final : public FxPlaceholderPage
{
public:
    FxPlateReverb() : FxPlaceholderPage(27) {}
};
class FxPitchFix final : public FxPlaceholderPage
{
public:
    FxPitchFix() : FxPlaceholderPage(39) {}
};
class FxResobox final : public FxPlaceholderPage
{
public:
    FxResobox() : FxPlaceholderPage(48) {}
};
class FxSubMonster final : public FxPlaceholderPage
{
public:
    FxSubMonster() : FxPlaceholderPage(49) {}
};
class FxVelvetImg final : public FxPlaceholderPage
{
public:
    FxVelvetImg() : FxPlaceholderPage(50) {}
};
