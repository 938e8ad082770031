// Builds the parameters and sub-nodes of a control-engine node in order and keeps ownership of what it creates.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <utility>
#include <vector>

namespace ce
{
/** The objects a node created; they go with the node that holds the list. */
using OwnedNodes = std::vector<std::unique_ptr<ncl::Cnode>>;

/**
    Each call creates one child under the builder's parent (null: a detached object that belongs to no tree), defines
    it and adds it to the owner list. Used only while a node is being built, on the building thread.
*/
class NodeBuilder
{
public:
    NodeBuilder(ncl::Cnode* parentIn, OwnedNodes& ownedIn) : parent(parentIn), owned(ownedIn) {}

    /** A builder for another parent that feeds the same owner list. */
    NodeBuilder under(ncl::Cnode* other) const { return NodeBuilder(other, owned); }

    /** Any node class constructed with the parent first and then args. */
    template <typename T, typename... Args> T* make(Args&&... args)
    {
        return keep(std::make_unique<T>(parent, std::forward<Args>(args)...));
    }

    template <typename T> T* keep(std::unique_ptr<T> node)
    {
        T* raw = node.get();
        owned.push_back(std::move(node));
        return raw;
    }

    ncl::Cnode* node(const char* key, const char* label = nullptr) { return make<ncl::Cnode>(key, label, 0u); }

    ncl::CparBool* boolean(const char* key, const char* label = nullptr, uint32_t flags = 0)
    {
        auto* p = make<ncl::CparBool>();
        p->defineInt(key, label, flags, 0, 1);
        return p;
    }

    /** A keyless switch at a 1-based index. */
    ncl::CparBool* indexedBoolean(int index)
    {
        auto* p = make<ncl::CparBool>(index);
        p->defineInt("", nullptr, 0, 0, 1);
        return p;
    }

    ncl::CparInt* integer(const char* key, const char* label, uint32_t flags, int min, int max)
    {
        auto* p = make<ncl::CparInt>();
        p->defineInt(key, label, flags, min, max);
        return p;
    }

    /** A keyless integer at a 1-based index. */
    ncl::CparInt* indexedInteger(int index, int min, int max)
    {
        auto* p = make<ncl::CparInt>(index);
        p->defineInt("", nullptr, 0, min, max);
        return p;
    }

    ncl::CparStr* string(const char* key, const char* label, uint32_t flags, int maxLength)
    {
        auto* p = make<ncl::CparStr>();
        p->defineString(key, label, flags, maxLength);
        return p;
    }

    /** A list of names; with long names the array holds count short names and then count long names. */
    ncl::CparEnum* list(const char* key, const char* label, uint32_t flags, int count, const char* const* names,
                        bool withLongNames = false)
    {
        auto* p = make<ncl::CparEnum>();
        p->defineEnum(key, label, flags, count, names, withLongNames);
        return p;
    }

    ncl::CparLinFloat* linear(const char* key, const char* label, uint32_t flags, float min, float max, float step,
                              const char* format)
    {
        auto* p = make<ncl::CparLinFloat>();
        p->defineLin(key, label, flags, min, max, step, format);
        return p;
    }

    /** A 0..1 integer that notifies on every write. */
    ncl::CparTrigger* trigger(const char* key, const char* label, uint32_t flags)
    {
        auto* p = make<ncl::CparTrigger>();
        p->defineInt(key, label, flags | ncl::flagNotifyAlways, 0, 1);
        return p;
    }

private:
    ncl::Cnode* parent;
    OwnedNodes& owned;
};

/** The list's long names follow its short names; both halves in one array. */
template <int N> constexpr int halfOf(const char* const (&)[N])
{
    return N / 2;
}
} // namespace ce
