// The requests the audio-engine tree makes of the console link: meter records and node descriptions.
#pragma once

namespace ncl
{
class Cnode;
}

namespace ae
{
/**
    The console link installs its two request functions here when it is created; until then both requests do
    nothing, so the tree works without a link. Installed once at start-up, before any caller runs.
*/
struct LinkRequestHandlers
{
    /** Marks entry index of meter group group as wanted in the next subscription. */
    void (*wantMeter)(int group, int index, int mode) = nullptr;
    /** Asks the console to describe node (jump to it, describe it). */
    void (*describeNode)(ncl::Cnode* node) = nullptr;
};

void setLinkRequestHandlers(const LinkRequestHandlers& handlers);

/** Meter group, entry and mode as the link's meter subscription counts them. */
void requestMeter(int group, int index, int mode);
void requestDescription(ncl::Cnode* node);
} // namespace ae
