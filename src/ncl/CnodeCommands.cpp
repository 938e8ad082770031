// The text language seen from a node: running command texts and dumping values so that they read back.
#include "ncl/Cnode.h"
#include "ncl/Cpar.h"
#include "ncl/Cparser.h"
#include "ncl/Ctextstream.h"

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

    if (auto* par = asPar())
    {
        out.put('=');
        par->formatValue(out, false, false, true);
        return;
    }

    bool anyWritten = false;
    bool afterNode = false;
    forEachChild(*this,
                 [&](Cnode& child)
                 {
                     if (!child.isVisible() || child.isInternal() || !child.isNameable())
                         return;
                     const bool childIsNode = child.isNode();
                     if (newlines && (childIsNode || afterNode))
                         out.put('\n');
                     child.writeName(out);
                     if (childIsNode)
                     {
                         out.put('.');
                         child.dumpText(out, newlines);
                         out.put('.');
                         afterNode = true;
                     }
                     else
                     {
                         child.dumpText(out, newlines);
                         out.put(',');
                     }
                     anyWritten = true;
                 });

    if (!anyWritten)
        out.put(',');
}
} // namespace ncl
