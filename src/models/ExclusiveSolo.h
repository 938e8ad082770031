// The seam through which the processing nodes hand a listen switch to the solo configuration.
#pragma once

#include "ncl/Seam.h"

namespace ncl
{
class Cpar;
}

namespace ae
{
/** The solo configuration's rule for listen switches. */
class ExclusiveSolo
{
public:
    virtual ~ExclusiveSolo() = default;

    /** Makes soloSwitch the only listen switch of the console when it is null or on. */
    virtual void setExclusiveSolo(ncl::Cpar* soloSwitch) = 0;
};

/** The solo configuration of the switch's own tree; while none is installed a listen switch stays local. */
extern ncl::Seam<ExclusiveSolo> exclusiveSoloSeam;

/** Hands the switch to the installed solo configuration; nothing happens while none is installed. */
void setExclusiveSolo(ncl::Cpar* soloSwitch);
} // namespace ae
