// Node texts: name, label, the two path forms and the listing of a node's children.
#include "ncl/Cnode.h"
#include "ncl/Cpar.h"
#include "ncl/Croot.h"
#include "ncl/Cstr.h"

namespace ncl
{
namespace
{
// Turns nodes into text: names and labels with their fallbacks, paths built by climbing to the
// root, and a one-level listing of the children. An empty string counts as missing throughout, so
// a key or label of "" falls back just like a null one.
bool hasText(const char* text)
{
    return text != nullptr && text[0] != 0;
}
} // namespace

void Cnode::writeName(Ctextstream& out) const
{
    if (const char* key = getName(); hasText(key))
        out.writeText(key);
    else
        out.printf("%d", nodeIndex);
}

void Cnode::writeLabel(Ctextstream& out) const
{
    if (const char* text = getLabel(); hasText(text))
        out.writeText(text);
    else
        writeName(out);
}

void Cnode::writeLevels(Ctextstream& out, bool slashes, bool& first) const
{
    if (this == static_cast<const Cnode*>(root) || parent == nullptr)
    {
        // A top node that is not the root (a rootless tree) is not part of any path.
        return;
    }
    // The parent writes first, so the levels come out from the root down although the walk starts
    // at the leaf. The shared first flag gives the numeric form its single leading slash: "/ch",
    // then ".3", then ".eq_on".
    parent->writeLevels(out, slashes, first);
    out.put(slashes || first ? '/' : '.');
    first = false;
    const char* key = getName();
    const bool useIndex = slashes ? (nodeIndex > 0 && !hasText(key)) : nodeIndex > 0;
    if (useIndex)
        out.printf("%d", nodeIndex);
    else if (key != nullptr)
        out.writeText(key);
}

void Cnode::writePath(Ctextstream& out, bool slashes) const
{
    bool first = true;
    if (root != nullptr)
        writeLevels(out, slashes, first);
    // Still true when no level was written, as for the root itself or a node without a root.
    if (first)
        out.put('/');
}

void Cnode::describeText(Ctextstream& out, bool withValue)
{
    auto* first = firstChild;
    if (first == nullptr)
        return;
    auto* child = first;
    do
    {
        // Keys with "~" are left out here, while visible "$" keys are listed, unlike in the dumps.
        if (child->isVisible() && !child->isUnlisted())
        {
            Cstr<16> key;
            child->writeName(key);
            out.printf("  %15s", key.getText());
            if (auto* par = child->asPar())
                par->describeText(out, withValue);
            else
                out.writeText("(node)\n");
        }
        child = child->getNextSibling();
    } while (child != first);
}
} // namespace ncl
