// The seam of the library's show navigation.
#include "surface/usercontrol/ShowNavigator.h"

namespace sfc
{
ncl::Seam<ShowNavigator> showNavigationSeam{"show navigation"};
} // namespace sfc
