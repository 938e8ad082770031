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
/** The external loop's page also draws the insert's frame in an insert, so it is told where it stands. */
class FxExternal final : public FxPlaceholderPage
{
public:
    explicit FxExternal(bool insertModeIn) : FxPlaceholderPage(1), insertMode(insertModeIn) {}
    bool isInsertMode() const { return insertMode; }

private:
    const bool insertMode;
};
class FxVintageRoom final : public FxPlaceholderPage
{
public:
    FxVintageRoom() : FxPlaceholderPage(8) {}
};
class FxVintagePlate final : public FxPlaceholderPage
{
public:
    FxVintagePlate() : FxPlaceholderPage(10) {}
};
class FxChorus final : public FxPlaceholderPage
{
public:
    FxChorus() : FxPlaceholderPage(15) {}
};
class FxDimension final : public FxPlaceholderPage
{
public:
    FxDimension() : FxPlaceholderPage(17) {}
};
class FxStereoDelay final : public FxPlaceholderPage
{
public:
    FxStereoDelay() : FxPlaceholderPage(18) {}
};
class FxManytapDelay final : public FxPlaceholderPage
{
public:
    FxManytapDelay() : FxPlaceholderPage(19) {}
};
class FxTapeDelay final : public FxPlaceholderPage
{
public:
    FxTapeDelay() : FxPlaceholderPage(20) {}
};
class FxPlateReverb final : public FxPlaceholderPage
{
public:
    FxPlateReverb() : FxPlaceholderPage(27) {}
};
class FxDeEsser final : public FxPlaceholderPage
{
public:
    FxDeEsser() : FxPlaceholderPage(29) {}
};
class FxTremolo final : public FxPlaceholderPage
{
public:
    FxTremolo() : FxPlaceholderPage(35) {}
};
class FxDoubleVocal final : public FxPlaceholderPage
{
public:
    FxDoubleVocal() : FxPlaceholderPage(38) {}
};
class FxPitchFix final : public FxPlaceholderPage
{
public:
    FxPitchFix() : FxPlaceholderPage(39) {}
};
class FxTapeMachine final : public FxPlaceholderPage
{
public:
    FxTapeMachine() : FxPlaceholderPage(40) {}
};
class FxHarrow final : public FxPlaceholderPage
{
public:
    FxHarrow() : FxPlaceholderPage(41) {}
};
class FxCombinator final : public FxPlaceholderPage
{
public:
    FxCombinator() : FxPlaceholderPage(47) {}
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
class FxSpeakerPro final : public FxPlaceholderPage
{
public:
    FxSpeakerPro() : FxPlaceholderPage(51) {}
};
class FxTripleDeq final : public FxPlaceholderPage
{
public:
    FxTripleDeq() : FxPlaceholderPage(52) {}
};
class FxMastering final : public FxPlaceholderPage
{
public:
    FxMastering() : FxPlaceholderPage(64) {}
};
