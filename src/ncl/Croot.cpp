// Root of a tree that takes part in the console traffic: the change and update queues, record counts and locks.
#include "ncl/Croot.h"

#include "ncl/Cpar.h"

namespace ncl
{
Croot::Croot(const char* key) : Cnode(nullptr, key, nullptr, 0)
{
    setRootOf(*this, this);
}

Croot::~Croot() = default;

void Croot::start()
{
    if (nodeCount == 0)
        walk(*this);
}

void Croot::walk(Cnode& node)
{
    ++nodeCount;
    setRootOf(node, this);
    if (auto* first = node.getFirstChild())
    {
        auto* child = first;
        do
        {
            walk(*child);
            child = child->getNextSibling();
        } while (child != first);
    }
}

void Croot::enqueueChange(Cpar* par, int source)
{
    uint32_t mask = 0xffffffffu;
    if (source > 0)
        mask = 1u << ((source - 1) & 31);
    else if (source < 0)
        mask = ~(1u << ((-source - 1) & 31));

    const juce::SpinLock::ScopedLockType lock(getSpinLock());
    par->pendingChangeMask |= mask;
}

void Croot::enqueueUpdate(Cnode* node, uint16_t code)
{
    const juce::SpinLock::ScopedLockType lock(getSpinLock());
    node->pendingUpdateBits |= 0x80000000u | code;
}

int Croot::getRecordCount(bool focus) const
{
    return focus ? focusCount.load() : recordedCount.load();
}

void Croot::clearRecord(bool focus)
{
    if (focus)
    {
        setRecordFocus(false);
        focusCount = 0;
    }
    else
    {
        setRecorded(false);
        recordedCount = 0;
    }
}

void Croot::addToRecordCount(bool focus, int delta)
{
    (focus ? focusCount : recordedCount) += delta;
}

juce::SpinLock& Croot::getSpinLock()
{
    static juce::SpinLock lock;
    return lock;
}

juce::CriticalSection& Croot::getCriticalSection()
{
    static juce::CriticalSection section;
    return section;
}
} // namespace ncl
