// The equaliser models run as effects: each page is the channel equaliser's page of the same model, bound to a unit.
#pragma once

#include "pages/dynamics/Eq4vanta.h"
#include "pages/dynamics/EqBrisaAn.h"
#include "pages/dynamics/EqGravo110.h"
#include "pages/dynamics/EqNorvo.h"
#include "pages/dynamics/EqOveta84.h"
#include "pages/dynamics/EqOveta88.h"
#include "pages/dynamics/EqTavi560.h"
#include "pages/fx/FxModelBase.h"

/**
    An effects page that is an equaliser page: the unit's parameter 0 is the equaliser's mix and its parameters from
    1 on are the bands in the order the equaliser page binds them; the insert's on switch is the page's on switch.
    The equaliser page draws the whole area.
*/
template <class EqPage> class FxEqWrapper : public FxModelBase
{
public:
    FxEqWrapper()
    {
        setSize(pageWidth, pageHeight);
        addAndMakeVisible(page);
        page.setTopLeftPosition(0, 0);
        page.resized();
    }

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override
    {
        page.bind(insertOn, unitParams[0], unitParams + 1);
    }

    EqPage& getEqPage() { return page; }

private:
    EqPage page;
};

class FxEqBrisaAn final : public FxEqWrapper<EqBrisaAn>
{
};
class FxEqOveta88 final : public FxEqWrapper<EqOveta88>
{
};
class FxEqOveta84 final : public FxEqWrapper<EqOveta84>
{
};
class FxEqGravo110 final : public FxEqWrapper<EqGravo110>
{
};
class FxEq4Norvo final : public FxEqWrapper<EqNorvo>
{
};
class FxEq4vanta final : public FxEqWrapper<Eq4vanta>
{
};
class FxEqTavi560 final : public FxEqWrapper<EqTavi560>
{
};
