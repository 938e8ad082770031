// Shared constant filter sections written wherever a filter is switched off, built once on first use.
#pragma once

/** Ten identity sections in layout 0x34021 (the bus-side identity set; its first six are the channel's). */
const float* identitySections();
/** Six identity sections in layout 0x34021 with b0, b1, b2 scaled by 0.16666667 (a parallel equaliser off). */
const float* identitySectionsScaled();
/** Three identity sections in layout 0x10423. */
const float* keyIdentitySections();
/** Three all-zero sections. */
const float* zeroSections();

/** Builds the sets now, so that no later writer pays for it. */
void buildDefaultSections();
