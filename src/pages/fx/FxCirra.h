// The CIRRA AMP page: eight knobs, four switches with their lamps and the power switch.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxCirra final : public FxTablePage
{
public:
    FxCirra();
};
