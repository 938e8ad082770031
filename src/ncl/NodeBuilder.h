// Builds the parameters and sub-nodes of a node in order and keeps ownership of what it creates.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <utility>
#include <vector>

namespace ncl
{
/** The objects a node created; they go with the node that holds the list. */
using OwnedNodes = std::vector<std::unique_ptr<Cnode>>;

/**
    Each call creates one child under the builder's parent (null: a detached object that belongs to no tree), defines
    it and adds it to the owner list. Used only while a node is being built, on the building thread.
*/
class NodeBuilder
{
public:
    NodeBuilder(Cnode* parentIn, OwnedNodes& ownedIn) : parent(parentIn), owned(ownedIn) {}

    /** A builder for another parent (null: detached objects) that feeds the same owner list. */
    NodeBuilder under(Cnode* other) const { return NodeBuilder(other, owned); }

    /** Any node class constructed with the parent first and then args. */
    template <typename T, typename... Args> T* make(Args&&... args)
    {
        return keep(std::make_unique<T>(parent, std::forward<Args>(args)...));
    }

    /** An object of class T that belongs to no tree, whatever the builder's parent. */
    template <typename T, typename... Args> T* detached(Args&&... args)
    {
        return keep(std::make_unique<T>(nullptr, std::forward<Args>(args)...));
    }

    /** Takes ownership of a node built elsewhere. */
    template <typename T> T* keep(std::unique_ptr<T> node)
    {
        T* raw = node.get();
        owned.push_back(std::move(node));
        return raw;
    }

    Cnode* node(const char* key, const char* label = nullptr) { return make<Cnode>(key, label, 0u); }
    Cnode* indexedNode(int index, const char* label) { return make<Cnode>(index, label, 0u); }

    CparBool* boolean(const char* key, const char* label = nullptr, uint32_t flags = 0)
    {
        auto* p = make<CparBool>();
        p->defineInt(key, label, flags, 0, 1);
        return p;
    }

    /** A keyless switch at a 1-based index. */
    CparBool* indexedBoolean(int index)
    {
        auto* p = make<CparBool>(index);
        p->defineInt("", nullptr, 0, 0, 1);
        return p;
    }

    CparInt* integer(const char* key, const char* label, uint32_t flags, int min, int max)
    {
        auto* p = make<CparInt>();
        p->defineInt(key, label, flags, min, max);
        return p;
    }

    /** A keyless integer at a 1-based index. */
    CparInt* indexedInteger(int index, int min, int max)
    {
        auto* p = make<CparInt>(index);
        p->defineInt("", nullptr, 0, min, max);
        return p;
    }

    CparStr* string(const char* key, const char* label, uint32_t flags, int maxLength)
    {
        auto* p = make<CparStr>();
        p->defineString(key, label, flags, maxLength);
        return p;
    }

    /**
        A list of names; with long names the array holds count short names and then count long names. Its reset
        selects defaultIndex.
    */
    CparEnum* list(const char* key, const char* label, uint32_t flags, int count, const char* const* names,
                   bool withLongNames = false, int defaultIndex = 0)
    {
        auto* p = make<CparEnum>();
        defineListWithDefault(*p, key, label, flags, count, names, withLongNames, defaultIndex);
        return p;
    }

    CparFenum* numbers(const char* key, const char* label, uint32_t flags, int count, const float* values,
                       const char* format, const char* const* labels)
    {
        auto* p = make<CparFenum>();
        p->defineFenum(key, label, flags, count, values, format, labels);
        return p;
    }

    CparLevel* level(const char* key, const char* label, uint32_t flags)
    {
        auto* p = make<CparLevel>();
        p->defineLevel(key, label, flags);
        return p;
    }

    CparLinFloat* linear(const char* key, const char* label, uint32_t flags, float min, float max, float step,
                         const char* format, float defaultValue = Cpar::noDefault)
    {
        auto* p = make<CparLinFloat>();
        p->defineLin(key, label, flags, min, max, step, format, defaultValue);
        return p;
    }

    CparLogFloat* logarithmic(const char* key, const char* label, uint32_t flags, float min, float max, int steps,
                              const char* format, float defaultValue = Cpar::noDefault)
    {
        auto* p = make<CparLogFloat>();
        p->defineLog(key, label, flags, min, max, steps, format, defaultValue);
        return p;
    }

    /** A 0..1 integer that notifies on every write. */
    CparTrigger* trigger(const char* key, const char* label, uint32_t flags)
    {
        auto* p = make<CparTrigger>();
        p->defineInt(key, label, flags | flagNotifyAlways, 0, 1);
        return p;
    }

    /**
        A list of names whose reset selects defaultIndex. Only the linear and logarithmic definers write the default
        field and the list definer keeps it, so a linear definition carrying the default goes first.
    */
    static void defineListWithDefault(Cpar& p, const char* key, const char* label, uint32_t flags, int count,
                                      const char* const* names, bool withLongNames, int defaultIndex)
    {
        if (defaultIndex != 0)
            p.defineLin(key, label, flags, 0.0f, (float) (count - 1), 1.0f, nullptr, (float) defaultIndex);
        p.defineEnum(key, label, flags, count, names, withLongNames);
    }

private:
    Cnode* parent;
    OwnedNodes& owned;
};

/** The list's long names follow its short names; both halves in one array. */
template <int N> constexpr int halfOf(const char* const (&)[N])
{
    return N / 2;
}
} // namespace ncl
