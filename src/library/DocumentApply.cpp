// Writing a library document's values into the tree: parameters only, and only below the node they are meant for.
#include "library/DocumentApply.h"

#include "ncl/Console.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace library
{
namespace
{
/** The child that one key of a document path names, or null; document paths never reach internal nodes. */
ncl::Cnode* documentChild(ncl::Cnode& node, const char* key, int length)
{
    if (length <= 0 || key[0] == '$' || key[0] == '~' || key[0] == '/')
        return nullptr;
    return node.findChild(key, length);
}

/** The node a document member key names below node: keys separated by '.', none of them empty. */
ncl::Cnode* resolveDocumentPath(ncl::Cnode& node, const char* path)
{
    if (path == nullptr)
        return nullptr;
    ncl::Cnode* at = &node;
    const char* key = path;
    for (const char* p = path;; ++p)
    {
        if (*p != '.' && *p != 0)
            continue;
        at = documentChild(*at, key, (int) (p - key));
        if (at == nullptr || *p == 0)
            return at;
        key = p + 1;
    }
}

/**
    A value read as a number for a parameter: false when it is not a finite number ("nan", "inf" or "-inf" given as a
    text, or a number too large for a double), which must not move the parameter at all. Beyond the float range the
    number is held at its nearest end, where the parameter's own limits take it.
*/
bool readFiniteNumber(ncl::JsonVariant value, float& number)
{
    const double read = value.asDouble();
    if (!std::isfinite(read))
        return false;
    number = (float) std::clamp(read, (double) -std::numeric_limits<float>::max(),
                                (double) std::numeric_limits<float>::max());
    return true;
}

void reportMissingPath(ncl::Cnode& node, const char* key)
{
    if (consoleStream == nullptr)
        return;
    Cstr<128> path;
    node.writePath(path, false);
    consoleStream->printf("EXECJSON: path not found: %s.%s\n", path.getText(), key != nullptr ? key : "");
}

/** Applies value below node: its values, or with markOnly the record marks of the parameters it names. */
bool applyValue(ncl::Cnode& node, ncl::JsonVariant value, bool markOnly)
{
    if (value.isNull())
        return true;

    if (value.isObject())
    {
        bool applied = true;
        for (auto member : value.members())
        {
            if (auto* target = resolveDocumentPath(node, member.key()))
            {
                applied = applyValue(*target, member.value(), markOnly) && applied;
                continue;
            }
            reportMissingPath(node, member.key());
            applied = false;
        }
        return applied;
    }

    // A plain node would take a text as a command; a document only ever sets values.
    auto* par = node.asPar();
    if (par == nullptr)
        return false;
    if (markOnly)
    {
        par->setRecorded(true);
        return true;
    }
    if (value.isNumber() || value.isBool())
    {
        float number = 0.0f;
        if (!readFiniteNumber(value, number))
            return false;
        par->setValue(number, ncl::noForce, ncl::editorSource);
        return true;
    }
    if (value.isString())
    {
        par->setFromText(value.asString(), (int) value.stringLength(), ncl::noForce, ncl::editorSource, false);
        return true;
    }
    return false;
}
} // namespace

bool applyJson(ncl::Cnode& node, ncl::JsonVariant value)
{
    return applyValue(node, value, false);
}

bool markJson(ncl::Cnode& node, ncl::JsonVariant value)
{
    return applyValue(node, value, true);
}

void applyNumber(ncl::Cnode* target, ncl::JsonVariant value)
{
    auto* par = target != nullptr ? target->asPar() : nullptr;
    float number = 0.0f;
    if (par == nullptr || value.isNull() || !readFiniteNumber(value, number))
        return;
    par->setValue(number, ncl::noForce, ncl::editorSource);
}

void applyText(ncl::Cnode* target, ncl::JsonVariant value)
{
    auto* par = target != nullptr ? target->asPar() : nullptr;
    if (par == nullptr || !value.isString())
        return;
    par->setFromText(value.asString(), (int) value.stringLength(), ncl::noForce, ncl::editorSource, false);
}

ncl::Cnode* findNode(ncl::Cnode* node, const char* path)
{
    if (node == nullptr || path == nullptr)
        return nullptr;
    const char* key = path;
    for (const char* p = path;; ++p)
    {
        if (*p != '.' && *p != 0)
            continue;
        node = node->findChild(key, (int) (p - key));
        if (node == nullptr || *p == 0)
            return node;
        key = p + 1;
    }
}
} // namespace library
