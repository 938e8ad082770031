// What a user-control assignment acts on in the console's trees, and the names its display text shows.
#pragma once

#include "ce/user/UserControlTargets.h"

namespace sfc
{
/**
    Resolves assignments against the audio-engine tree that holds the console mirror, the mirror and the
    editor-local control engine; any of them may be missing, and what lives there is then no target. Holds no state:
    the start-up installs one in ce::userControlTargetSeam.
*/
class ConsoleUserControlTargets : public ce::UserControlTargets
{
public:
    ncl::Cpar* resolveTarget(const ce::CuserControlElement& element) const override;
    const char* getStripLabel(int strip) const override;
    const char* getBusSideLabel(int busSide) const override;
    const char* getGroupName(int group) const override;
    std::string copiedGroupName(int group) const override;
    const char* getFxParameterKey(int unit, int parameter) const override;
};
} // namespace sfc
