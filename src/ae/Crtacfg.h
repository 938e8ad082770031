// RTA configuration "cfg"."rta": the analyser settings in force, those of the RTA page and of the analyser behind
// the equaliser views, and the display's freeze switch.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace ae
{
/** Plain settings mirrored with the console; no hook acts on them. */
class Crtacfg : public ncl::Cnode
{
public:
    Crtacfg(ncl::Cnode* parent, const char* key, const char* label);
    ~Crtacfg() override;

    ncl::CparInt* activeSource = nullptr;
    ncl::CparEnum* activeTap = nullptr;
    ncl::CparEnum* activeDecay = nullptr;
    ncl::CparEnum* activeDetector = nullptr;
    ncl::CparInt* source = nullptr;
    ncl::CparEnum* tap = nullptr;
    ncl::CparEnum* decay = nullptr;
    ncl::CparEnum* detector = nullptr;
    ncl::CparFenum* range = nullptr;
    ncl::CparLinFloat* gain = nullptr;
    ncl::CparBool* autoGain = nullptr;
    ncl::CparEnum* eqDecay = nullptr;
    ncl::CparEnum* eqDetector = nullptr;
    ncl::CparFenum* eqRange = nullptr;
    ncl::CparLinFloat* eqGain = nullptr;
    ncl::CparBool* eqAutoGain = nullptr;
    /** Outside the tree: never dumped, saved or sent; only its listeners and the analyser display see it. */
    ncl::CparBool* freeze = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
