// The channel editor's key filter pages: the side-chain filter of the selected strip's gate or dynamics over the RTA.
#pragma once

#include "views/SideFilterView.h"

/**
    Page 9 (gate: true) or 10. Only channels have a gate: selecting another strip while page 9 is shown goes back
    to the gate page, which then hides itself. Page 10 stays, whatever the strip: every strip has a dynamics key.
*/
class KeyFilter : public SideFilterView
{
public:
    KeyFilter(int width, int height, bool gate)
        : SideFilterView(width, height, gate ? Variant::gateKey : Variant::dynamicsKey)
    {
    }
};
