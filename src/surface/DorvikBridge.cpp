// What the editor's pages ask of the bridge to the Dorvik surfaces.
#include "surface/DorvikBridge.h"

namespace sfc
{
ncl::Seam<DorvikBridge> dorvikBridgeSeam{"Dorvik bridge"};
} // namespace sfc
