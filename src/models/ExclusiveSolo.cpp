// The seam through which the processing nodes hand a listen switch to the solo configuration.
#include "models/ExclusiveSolo.h"

namespace ae
{
ncl::Seam<ExclusiveSolo> exclusiveSoloSeam{"exclusive solo"};

void setExclusiveSolo(ncl::Cpar* soloSwitch)
{
    if (auto* solo = exclusiveSoloSeam.get())
        solo->setExclusiveSolo(soloSwitch);
}
} // namespace ae
