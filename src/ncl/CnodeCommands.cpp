// The text language seen from a node: running command texts and dumping values so that they read back.
#include "ncl/Cnode.h"
#include "ncl/Cpar.h"
#include "ncl/Cparser.h"
#include "ncl/Ctextstream.h"
#include "ncl/Ctextwriter.h"

namespace ncl
{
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
    forEachChild(*this,
                 [&](const Cnode& child)
                 {
                     // Flags and key are read once: a parameter being re-defined meanwhile is written as one
                     // definition or the other, never half of each.
                     const uint32_t childFlags = child.getFlags();
                     const char* key = child.getName();
                     const bool hasKey = key != nullptr && key[0] != 0;
                     const bool internal = hasKey && (key[0] == '$' || key[0] == '~');
                     if ((childFlags & flagHidden) != 0 || internal || (!hasKey && child.nodeIndex < 1))
                         return;
                     const bool childIsNode = (childFlags & kindMask) == 0;
                     if (newlines && (childIsNode || afterNode))
                         out.put('\n');
                     if (hasKey)
                         out.writeText(key);
                     else
                         out.writeInt(child.nodeIndex);
                     if (childIsNode)
                     {
                         out.put('.');
                         child.dumpChildren(out, newlines);
                         out.put('.');
                         afterNode = true;
                     }
                     else
                     {
                         out.put('=');
                         static_cast<const Cpar&>(child).formatValue(out, false, false, true);
                         out.put(',');
                     }
                     anyWritten = true;
                 });

    if (!anyWritten)
        out.put(',');
}
} // namespace ncl
