// The CORVIN AMP page: five knobs, the cabinet switch and lamp, and a power lamp that only shows the insert.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxCorvin final : public FxTablePage
{
public:
    FxCorvin();
};
