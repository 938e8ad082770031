// The text language seen from a node: running command texts and dumping values so that they read back.
#include "ncl/Cnode.h"
#include "ncl/Cpar.h"
#include "ncl/Cparser.h"
#include "ncl/Ctextstream.h"
#include "ncl/Ctextwriter.h"

#include <cstdint>
#include <initializer_list>

namespace ncl
{
namespace
{
/** How many siblings beyond the next one the dump asks for. */
constexpr std::uintptr_t strideLead = 8;

/** Asks for the cache lines from at on that the dump reads of a node: its key, flags and links, and a parameter's
    value and definition, which Cnode and Cpar lay out together in under 128 bytes. Nothing waits for them, and an
    address that holds no node costs nothing but the fetch. */
void prefetchNodeAt(std::uintptr_t at)
{
#if defined(__GNUC__)
    for (const std::uintptr_t offset : {0, 64, 127})
        __builtin_prefetch(reinterpret_cast<const void*>(at + offset));
#else
    (void) at;
#endif
}
} // namespace

int Cnode::execText(const char* text, int length, int source, Ctextstream* reply, bool readOnly)
{
    Cparser parser(this, source, false, readOnly);
    parser.textReply = reply;

    if (text != nullptr)
        for (int i = 0; (length < 0 || i < length) && text[i] != 0; ++i)
            ncl_text(&parser, text[i], false);

    // Completes a value or key that the text left open.
    return (int) parser.finish();
}

void Cnode::dumpText(Ctextstream& out, bool newlines)
{
    if (!isVisible())
        return;

    out.beginWrite();
    {
        Ctextwriter writer(out);
        if (auto* par = asPar())
        {
            writer.put('=');
            par->formatValue(writer, false, false, true);
        }
        else
            dumpChildren(writer, newlines);
    }
    out.endWrite();
}

void Cnode::dumpChildren(Ctextwriter& out, bool newlines) const
{
    bool anyWritten = false;
    bool afterNode = false;
    // The ring walked as forEachChild walks it, by hand, so that the children ahead can be asked for.
    auto* first = getFirstChild();
    for (Cnode *child = first, *next = nullptr; child != nullptr; child = next != first ? next : nullptr)
    {
        next = child->getNextSibling();
        // The state storage dumps all the trees every period, and a tree is far larger than the caches: the walk
        // would wait on memory at each node. The next child is asked for while this one is written. Siblings are
        // mostly members of one model object, or objects of one class, one after the other at a fixed distance: the
        // sibling several places on is asked for at that distance, and the next one's first child at the distance
        // this one's first child lies from it, neither of which following the links could do in time.
        const auto at = [](const void* address) { return reinterpret_cast<std::uintptr_t>(address); };
        const auto hot = at(&next->name);
        prefetchNodeAt(hot);
        prefetchNodeAt(hot + strideLead * (at(next) - at(child)));
        if (const auto* grandchild = child->firstChild)
            prefetchNodeAt(hot + (at(grandchild) - at(child)));

        // Flags and key are read once: a parameter being re-defined meanwhile is written as one definition or the
        // other, never half of each.
        const uint32_t childFlags = child->getFlags();
        const char* key = child->getName();
        const bool hasKey = key != nullptr && key[0] != 0;
        const bool internal = hasKey && (key[0] == '$' || key[0] == '~');
        if ((childFlags & flagHidden) != 0 || internal || (!hasKey && child->nodeIndex < 1))
            continue;
        const bool childIsNode = (childFlags & kindMask) == 0;
        if (newlines && (childIsNode || afterNode))
            out.put('\n');
        if (hasKey)
            out.writeText(key);
        else
            out.writeInt(child->nodeIndex);
        if (childIsNode)
        {
            out.put('.');
            child->dumpChildren(out, newlines);
            out.put('.');
            afterNode = true;
        }
        else
        {
            out.put('=');
            static_cast<const Cpar*>(child)->formatValue(out, false, false, true);
            out.put(',');
        }
        anyWritten = true;
    }

    if (!anyWritten)
        out.put(',');
}
} // namespace ncl
