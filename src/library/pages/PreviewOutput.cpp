// The preview output's seam.
#include "library/pages/PreviewOutput.h"

ncl::Seam<PreviewOutputs> previewOutputSeam{"preview audio output"};
