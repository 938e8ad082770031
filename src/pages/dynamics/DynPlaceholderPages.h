// The dynamics pages still to come, under their own names: each draws its model's background and binds nothing.
#pragma once

#include "pages/dynamics/DynModelBase.h"

/** A page that shows only its background; bind keeps the node and binds no widget. */
class DynPlaceholderPage : public DynModelBase
{
public:
    explicit DynPlaceholderPage(const char* background);

    void bind(ae::Cdynamics* node) override;
    void paint(juce::Graphics& g) override;

    const char* getBackground() const { return background; }

private:
    const char* background;
};

// One class per page, so the container's table already names what each page will be.
class GateOveta88 final : public DynPlaceholderPage
{
public:
    GateOveta88() : DynPlaceholderPage("OVETA88_GateRGB_png") {}
};
class GateHollin final : public DynPlaceholderPage
{
public:
    GateHollin() : DynPlaceholderPage("Hollin_GateRGB_png") {}
};
class GateBrisa9k final : public DynPlaceholderPage
{
public:
    GateBrisa9k() : DynPlaceholderPage("Brisa_9000_GateExpanderRGB_png") {}
};
class DynDeq final : public DynPlaceholderPage
{
public:
    DynDeq() : DynPlaceholderPage("DynEqRGB_png") {}
};
class DynDeq2 final : public DynPlaceholderPage
{
public:
    DynDeq2() : DynPlaceholderPage("DynEq2RGB_png") {}
};
class DynBrisaWarmth final : public DynPlaceholderPage
{
public:
    DynBrisaWarmth() : DynPlaceholderPage("Brisa_WarmthRGB_png") {}
};
class DynKelm902 final : public DynPlaceholderPage
{
public:
    DynKelm902() : DynPlaceholderPage("Kelm902RGB_png") {}
};
class DynAuxCombo final : public DynPlaceholderPage
{
public:
    DynAuxCombo() : DynPlaceholderPage("AuxComboRGB_png") {}
};
class DynTesk545 final : public DynPlaceholderPage
{
public:
    DynTesk545() : DynPlaceholderPage("Tesk545SourceExtractorRGB_png") {}
};
class DynCrest final : public DynPlaceholderPage
{
public:
    DynCrest() : DynPlaceholderPage("Crest_DesignerRGB_png") {}
};
class DynRider final : public DynPlaceholderPage
{
public:
    DynRider() : DynPlaceholderPage("RiderRGB_png") {}
};
class CompBrisa9k final : public DynPlaceholderPage
{
public:
    CompBrisa9k() : DynPlaceholderPage("Brisa_9000_Channel_ComRGB_png") {}
};
class CompBrisaG final : public DynPlaceholderPage
{
public:
    CompBrisaG() : DynPlaceholderPage("Brisa_G_Bus_ComRGB_png") {}
};
class CompMosk3 final : public DynPlaceholderPage
{
public:
    CompMosk3() : DynPlaceholderPage("Mosk_CompressorRGB_png") {}
};
class CompVaro final : public DynPlaceholderPage
{
public:
    CompVaro() : DynPlaceholderPage("Leveling_AmpRGB_png") {}
};
class CompLusk final : public DynPlaceholderPage
{
public:
    CompLusk() : DynPlaceholderPage("LuskkidRGB_png") {}
};
class CompCalmo final : public DynPlaceholderPage
{
public:
    CompCalmo() : DynPlaceholderPage("No_CalmoRGB_png") {}
};
class CompTavi2250 final : public DynPlaceholderPage
{
public:
    CompTavi2250() : DynPlaceholderPage("TAVI2250RGB_png") {}
};
class CompQuin100 final : public DynPlaceholderPage
{
public:
    CompQuin100() : DynPlaceholderPage("QUIN100RGB_png") {}
};
class DynOrdoPlus final : public DynPlaceholderPage
{
public:
    DynOrdoPlus() : DynPlaceholderPage("OrdoPlusComp_png") {}
};
class DynOneKnob final : public DynPlaceholderPage
{
public:
    DynOneKnob() : DynPlaceholderPage("ONComp2_png") {}
};
