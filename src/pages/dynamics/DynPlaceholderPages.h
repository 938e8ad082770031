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
class DynBrisaWarmth final : public DynPlaceholderPage
{
public:
    DynBrisaWarmth() : DynPlaceholderPage("Brisa_WarmthRGB_png") {}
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
