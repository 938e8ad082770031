// The seam through which the user controls resolve their assignments.
#include "ce/user/UserControlTargets.h"

namespace ce
{
ncl::Seam<UserControlTargets> userControlTargetSeam{"user-control targets"};
}
