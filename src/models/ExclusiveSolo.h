// The seam through which the processing nodes hand a listen switch to the solo configuration.
#pragma once

namespace ncl
{
class Cpar;
}

namespace ae
{
/** Makes soloSwitch the only listen switch of the console when it is null or on (the solo configuration's rule). */
using ExclusiveSoloHandler = void (*)(void* context, ncl::Cpar* soloSwitch);

/** Installs the solo configuration's handler (the audio-engine root does it once; null fn removes it). */
void setExclusiveSoloHandler(void* context, ExclusiveSoloHandler fn);

/** Hands the switch to the installed handler; nothing happens while none is installed. */
void setExclusiveSolo(ncl::Cpar* soloSwitch);
} // namespace ae
