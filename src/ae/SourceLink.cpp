// Source links: moving a listener between sources' lists and bringing its copies in line with the new source.
#include "ae/SourceLink.h"

#include "ae/Cio.h"
#include "ae/Csource.h"

namespace ae
{
namespace
{
constexpr uint16_t gainCode = 0x100;
} // namespace

bool SourceLink::isActive() const
{
    const bool alternative = ncl::isOn(altSelect);
    return isMain ? !alternative : alternative;
}

void SourceLink::attach(Csource* src)
{
    Csource* current = source.load();
    if (src == current)
        return;
    // When src is null, current is not, because two equal nulls have already returned above; one
    // of the two therefore supplies the Cio.
    Cio& io = src != nullptr ? src->io : current->io;
    const juce::ScopedLock lock(io.linkLock());
    // The first comparison ran without the lock, so another thread may have moved the link since;
    // unlinking it from the list read earlier would damage both lists.
    current = source.load();
    if (src == current)
        return;

    if (current != nullptr)
    {
        if (prev != nullptr)
            prev->next = next;
        else
            current->links = next;
        if (next != nullptr)
            next->prev = prev;
    }
    source = src;
    next = nullptr;
    prev = nullptr;

    if (src != nullptr)
    {
        // The link goes in at the head and its prev stays null, which is how the unlinking above
        // recognises a head.
        next = src->links;
        if (next != nullptr)
            next->prev = this;
        src->links = this;
        followSource(*src);
    }
    else
    {
        followNoSource();
    }
    io.queueRouting();
}

void SourceLink::followSource(Csource& src)
{
    if (!ncl::isEditorConnected() && isMain)
    {
        // While the alternative switch is on, the mode parameter follows the alternative link, so
        // the main link leaves it alone.
        if (modeParam != nullptr && !ncl::isOn(altSelect))
            modeParam->setIndex(src.mode->getIndex(), ncl::force, ncl::editorSource);
        if (gainCopy == nullptr)
            return;
        const bool show = !src.internal;
        gainCopy->setVisible(show);
        if (phantomCopy != nullptr)
            phantomCopy->setVisible(show);
        if (!show)
            return;
        // The definition comes first because an index counts steps of the source's range; set
        // against the old range it could mean another gain.
        gainCopy->copyDefinition(*src.gain);
        gainCopy->setIndex(src.gain->getIndex(), ncl::force, ncl::editorSource);
        if (phantomCopy != nullptr)
            phantomCopy->setIndex(src.phantom->getIndex(), ncl::force, ncl::editorSource);
    }
    else if (isActive() && modeParam != nullptr)
    {
        modeParam->setIndex(src.mode->getIndex(), ncl::force, ncl::editorSource);
    }
}

void SourceLink::followNoSource()
{
    if (!ncl::isEditorConnected() && isMain)
    {
        if (modeParam != nullptr && !ncl::isOn(altSelect))
            modeParam->setIndex(0, ncl::force, ncl::editorSource);
        if (gainCopy != nullptr)
        {
            // Without a source the gain gets a range of its own: -3.0 to 45.5 in steps of 0.5
            // gives 98 values, and the 0.0 set next is the seventh.
            gainCopy->defineLin(gainCopy->getName(), gainCopy->getLabel(), gainCode | ncl::unitDb, -3.0f, 45.5f, 0.5f,
                                "%.1f");
            gainCopy->setValue(0.0f, ncl::noForce, ncl::editorSource);
        }
    }
    else if (isActive() && modeParam != nullptr)
    {
        modeParam->setIndex(0, ncl::force, ncl::editorSource);
    }
}
} // namespace ae
