// The channel editor's crossover page: the selected strip's dynamics crossover over the RTA.
#pragma once

#include "views/SideFilterView.h"

/** Page 11. An aux channel has no crossover: selecting one while this page is shown goes back to page 3. */
class CrossOver : public SideFilterView
{
public:
    CrossOver(int width, int height) : SideFilterView(width, height, Variant::crossover) {}
};
