// The process-wide pointer to the Dorvik surface bridge.
#include "ae/Dorvik.h"

ncl::Seam<Dorvik> dorvikSeam{"Dorvik surface bridge"};
