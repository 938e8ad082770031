// Meter configuration "cfg"."mtr": scope source and tap, the metering taps of the surface meters and the meter
// page, and the main meter's source and position.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace ae
{
/** Plain settings mirrored with the console; no hook acts on them. */
class Cmetercfg : public ncl::Cnode
{
public:
    /** The pre- or post-fader metering tap of each strip kind ("in", "bus", "main", "mtx", "dca"). */
    class Cmetering : public ncl::Cnode
    {
    public:
        static constexpr int tapCount = 5;

        Cmetering(Cmetercfg* parent, const char* key);
        ~Cmetering() override;

        ncl::CparEnum* taps[tapCount] = {};
        /** The same five parameters again, in the same order: the user-control targets index this array. */
        ncl::CparEnum* targets[tapCount] = {};

    private:
        std::vector<std::unique_ptr<ncl::Cnode>> owned;
    };

    /** The 15 tap points of the scope and analyser sources. */
    static const char* const* tapPointNames();
    static constexpr int tapPointCount = 15;

    Cmetercfg(ncl::Cnode* parent, const char* key, const char* label);
    ~Cmetercfg() override;

    ncl::CparInt* activeScopeSource = nullptr;
    ncl::CparEnum* activeScopeTap = nullptr;
    ncl::CparInt* scopeSource = nullptr;
    ncl::CparEnum* scopeTap = nullptr;
    Cmetering* surfaceMetering = nullptr;
    Cmetering* pageMetering = nullptr;
    ncl::CparEnum* mainMeter = nullptr;
    ncl::CparEnum* mainPosition = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
