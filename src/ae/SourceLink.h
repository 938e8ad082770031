// The record by which a channel input or an effects unit listens to an input source.
#pragma once

#include <atomic>

namespace ncl
{
class Cpar;
}

namespace ae
{
class Csource;

/**
    One listener of a source, owned by the listening input. A source keeps its links in a doubly linked list; the
    list is changed and walked only under the audio-engine root's source-link lock. The source pointer is also read
    without the lock by the routing hook, which only needs the source the link names at that moment.
*/
struct SourceLink
{
    /** 0 a channel input, 1 an effects unit. */
    int ownerKind = 0;
    /** Channel 0..47 (aux channels from 40) or effects unit 0..15. */
    int ownerIndex = 0;
    /** True for a channel's main link and for an effects unit's link. */
    bool isMain = true;
    /** Routing destination of the left signal; the right one is slot + 1. */
    int slot = 0;
    /** The owner's mode parameter that follows the source's mode; may be null. */
    ncl::Cpar* modeParam = nullptr;
    /** The owner's alternative-input switch; may be null (then it counts as off). */
    ncl::Cpar* altSelect = nullptr;
    /** The owner's copies of the source's phantom power and gain; null unless the owner has them. */
    ncl::Cpar* phantomCopy = nullptr;
    ncl::Cpar* gainCopy = nullptr;
    std::atomic<Csource*> source{nullptr};
    SourceLink* next = nullptr;
    SourceLink* prev = nullptr;

    /** A main link while the alternative switch is off, or an alternative link while it is on. */
    bool isActive() const;

    /**
        Moves the link into the list of src (null detaches) under the source-link lock, brings the owner's mode,
        gain and phantom copies in line with the new source and queues the routing. Nothing for the same source.
    */
    void attach(Csource* src);

private:
    void followSource(Csource& src);
    void followNoSource();
};
} // namespace ae
