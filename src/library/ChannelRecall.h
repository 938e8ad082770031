// Recalling chosen sections of one strip from its object in a snapshot or channel preset.
#pragma once

#include "library/SnapshotLayout.h"
#include "ncl/Json.h"

namespace ae
{
class Cchannel;
}

/**
    Writes the members of stripObject that the flags select into strip and leaves everything else of it as it was:
    the 15 sections (CONN to MUTE), the main sends "1".."4", the sends "1".."16" and "MX1".."MX8" (a main has only
    the matrix sends, a matrix none) and, for a bus or matrix given feed flags, the sends of channels 1..40 and aux
    1..8 that feed it, from the object's "bus_feed". A missing object or member, a member of the wrong kind and a
    part the strip does not have change nothing. Every write has the editor as source and no force.
*/
void recallChannelSections(ae::Cchannel& strip, ncl::JsonVariant stripObject,
                           const bool (&sections)[library::sectionCount],
                           const bool (&mainSends)[library::mainSendCount], const bool (&sends)[library::sendCount],
                           const bool* feeds);
