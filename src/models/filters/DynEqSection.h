// The section a dynamic-EQ band draws or subtracts: one design per filter type, shared by the dynamic-EQ models'
// words and the dynamic-EQ graph.
#pragma once

/** Filter types of a dynamic-EQ band (the step index of its "filt" parameter) as the band's own section has them. */
enum DynEqFilter : int
{
    dynEqOff = 0,
    dynEqBandPass,
    dynEqLowShelf6,
    dynEqLowShelf12,
    dynEqHighShelf6,
    dynEqHighShelf12,
    dynEqFilterCount
};

/**
    Designs one section (five floats, layout B2 B0 B1 A2 A1) for a band of filter type at gainDb with Q q: OFF a
    plain gain, BP a matched bell, LP6/LP12 low shelves and HP6/HP12 high shelves. Any other type leaves the section
    as it was and returns false.
*/
bool designDynEqSection(float* section, int filter, float frequencyHz, float gainDb, float q);
