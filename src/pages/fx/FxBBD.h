// The BBD DELAY page: two knobs and the insert's switch and lamp.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxBBD final : public FxTablePage
{
public:
    FxBBD();
};
