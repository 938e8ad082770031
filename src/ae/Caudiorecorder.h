// The USB recorder node "rec": recording action and state, file, format and recording time.
#pragma once

#include "ncl/Cpar.h"

namespace ae
{
/** Mirror of the console's USB recorder; plain data apart from the hook that refreshes the Dorvik transport LEDs
    (update thread). */
class Caudiorecorder : public ncl::Cnode
{
public:
    explicit Caudiorecorder(ncl::Cnode* parent);

    /** Refreshes the Dorvik transport LEDs when "$actstate" changed. */
    void onUpdate(uint16_t codes) override;

    ncl::CparEnum actstate{this};
    ncl::CparStr actfile{this};
    ncl::CparTrigger trigger{nullptr};
    ncl::CparEnum action{this};
    ncl::CparStr path{this};
    ncl::CparEnum resolution{this};
    ncl::CparEnum channels{this};
    ncl::CparLinFloat time{this};

    enum Code : uint16_t
    {
        codeAction = 0x2,
        codeActstate = 0x4
    };

    /** "16", "24" with the long names "16 bit", "24 bit": the file resolution of the player and the recorder. */
    static constexpr const char* resolutionNames[4] = {"16", "24", "16 bit", "24 bit"};
};
} // namespace ae
