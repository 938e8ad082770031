// The JSON mapping of the tree: applying a JSON value to a node and exporting a node's children as JSON.
#include "ncl/Cnode.h"
#include "ncl/Console.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"
#include "ncl/Ctextstream.h"
#include "ncl/Json.h"
#include "ncl/ParItems.h"

#include <cmath>

namespace ncl
{
namespace
{
// Maps the node tree to JSON and back. On the way in, execJson descends through objects, resolving
// each member name as a path from the current node, until a value reaches a parameter or a string
// reaches a plain node, which runs it as command text. On the way out, exportJson recurses through
// the children that pass the filter, nests plain nodes as objects and hands parameters to
// exportValue. Numbers that are not finite are replaced by a finite one first, since JSON has no
// form for them.
bool isSkippedForExport(const Cnode& child)
{
    const char* key = child.getName();
    return !child.isVisible() || !child.isNameable() || (key != nullptr && (key[0] == '$' || key[0] == '~'));
}

// The lowest finite value a numeric parameter takes: what a document gets in place of -infinity or NaN.
double finiteFloor(const Cpar& par)
{
    switch (par.getKind())
    {
        case kindLevel:
            return -144.0;
        case kindFenum:
        {
            // The flag, not the starting 0, tells whether an item was seen: items -infinity, 3 and
            // 5 give 3. Without a finite item the result is 0.
            bool found = false;
            float lowest = 0.0f;
            for (float v : numberItems(par))
                if (std::isfinite(v) && (!found || v < lowest))
                {
                    lowest = v;
                    found = true;
                }
            return lowest;
        }
        default:
            return std::isfinite(par.getMinimum()) ? par.getMinimum() : 0.0;
    }
}

void exportValue(JsonVariant member, const Cpar& par)
{
    switch (par.getKind())
    {
        case kindLin:
        case kindLog:
        case kindLevel:
        case kindFenum:
            member.setFloat(documentValue(par));
            return;
        case kindInt:
            // Two steps make an on/off value, written as true or false. Other integers drop a
            // fraction toward zero: 2.9 becomes 2, -2.9 becomes -2.
            if (par.getSteps() == 2)
                member.setBool(par.isOn());
            else
                member.setInt(static_cast<int64_t>(std::trunc(par.getValue())));
            return;
        case kindEnum:
        {
            // An item whose name would select another step (empty or repeated live names) goes as its index.
            const int index = par.getIndex();
            const auto name = par.savedName(index);
            if (name.empty())
                member.setInt(index);
            else
                member.setString(name.c_str(), name.size());
            return;
        }
        default:
        {
            // A hook or the console link's reader may be rewriting the text meanwhile.
            const auto text = copiedText(&par);
            member.setString(text.c_str(), text.size());
            return;
        }
    }
}
} // namespace

float documentValue(const Cpar& par)
{
    const float v = par.getValue();
    return std::isfinite(v) ? v : static_cast<float>(finiteFloor(par));
}

bool Cnode::execJson(JsonVariant value, int source, bool markOnly)
{
    // Null leaves the node as it is and counts as success.
    if (value.isNull())
        return true;

    if (value.isObject())
    {
        bool result = true;
        for (auto member : value.members())
        {
            if (Cnode* target = resolvePath(member.key()))
            {
                // The call stands before "&& result" so that the members after a failed one are
                // still applied; only the return value remembers the failure.
                result = target->execJson(member.value(), source, markOnly) && result;
                continue;
            }
            Cstr<128> path;
            writePath(path, false);
            if (consoleStream != nullptr)
                consoleStream->printf("EXECJSON: path not found: %s.%s\n", path.getText(), member.key());
            result = false;
        }
        return result;
    }

    if (isNode())
    {
        if (!value.isString())
            return false;
        // A marking run accepts the string without executing it, and marks nothing below this
        // node.
        if (markOnly)
            return true;
        return execText(value.asString(), static_cast<int>(value.stringLength()), source, nullptr, false) == 0;
    }

    Cpar* par = asPar();
    // Marking looks only at which parameter is named: the value is neither checked for its type
    // nor stored.
    if (markOnly)
    {
        setRecorded(true);
        return true;
    }
    if (value.isNumber() || value.isBool())
    {
        par->setValue(value.asFloat(), noForce, source);
        return true;
    }
    if (value.isString())
    {
        par->setFromText(value.asString(), static_cast<int>(value.stringLength()), noForce, source, false);
        return true;
    }
    return false;
}

bool Cnode::exportJson(JsonVariant target, const char* key, bool recordedOnly)
{
    JsonVariant destination = target;
    if (key != nullptr)
    {
        destination = {};
        // A null target becomes an object on demand. The member is emptied before it is filled, so
        // values of an earlier export do not mix with the new ones.
        if (target.isValid() && target.isNull())
            target.setEmptyObject();
        if (target.isObject())
        {
            destination = target.getOrAddMember(key);
            destination.setEmptyObject();
        }
    }

    Cnode* first = getFirstChild();
    if (first == nullptr)
        return false;

    bool wrote = false;
    Cnode* child = first;
    do
    {
        if (!isSkippedForExport(*child))
        {
            Cstr<32> name;
            child->writeName(name);
            if (child->isNode())
            {
                // The child creates its member before it knows whether anything below it is
                // recorded, so one that received no parameter is taken out again. In a full export
                // it stays as an empty object.
                const bool childWrote = child->exportJson(destination, name.getText(), recordedOnly);
                if (!childWrote && recordedOnly && destination.isValid())
                    destination.removeMember(name.getText());
                wrote = wrote || childWrote;
            }
            else if (!recordedOnly || (child->getFlags() & flagRecorded) != 0)
            {
                exportValue(destination.getOrAddMember(name.getText()), *child->asPar());
                wrote = true;
            }
        }
        child = child->getNextSibling();
    } while (child != first);
    return wrote;
}
} // namespace ncl
