// What the user controls reach in the console's trees: the parameter an assignment acts on, and the names its
// display text shows.
#pragma once

#include "ncl/Seam.h"

#include <string>

namespace ncl
{
class Cpar;
}

namespace ce
{
class CuserControlElement;

/**
    Resolves assignments against the audio-engine tree of the console mirror and the control engines. While none is
    installed no assignment has a target and the texts name nothing ("?" and ""). Only reads; called on any thread.
*/
class UserControlTargets
{
public:
    virtual ~UserControlTargets() = default;

    /** The parameter the element's assignment drives or shows, or null. */
    virtual ncl::Cpar* resolveTarget(const CuserControlElement& element) const = 0;

    /** The display label of strip 0..75 in audio-engine order (else its key, else "?"). */
    virtual const char* getStripLabel(int strip) const = 0;
    /** The display label of bus-side strip 0..27 (buses, mains, matrices; else its key, else "?"). */
    virtual const char* getBusSideLabel(int busSide) const = 0;
    /** The name of group 0..23 (DCAs, then mute groups), "" for none; the text lives as long as the group. */
    virtual const char* getGroupName(int group) const = 0;
    /** The same name copied under the string lock, as a thread that does not write it reads it. */
    virtual std::string copiedGroupName(int group) const = 0;
    /** The key the model of effects unit 0..15 gives parameter 0..39, or null. */
    virtual const char* getFxParameterKey(int unit, int parameter) const = 0;
};

/** The console's trees (the surface layer). */
extern ncl::Seam<UserControlTargets> userControlTargetSeam;
} // namespace ce
