// Builds the parameters and plain sub-nodes of a node in order and keeps ownership of what it creates.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <utility>
#include <vector>

namespace ae
{
/**
    Each call creates one child under the parent given at construction (or, for detached, without a parent),
    defines it and hands it to the owner list, which frees the objects with their node. Used only while a node is
    being built, on the building thread.
*/
class NodeBuilder
{
public:
    using OwnerList = std::vector<std::unique_ptr<ncl::Cnode>>;

    NodeBuilder(ncl::Cnode* parentIn, OwnerList& ownedIn) : parent(parentIn), owned(ownedIn) {}

    /** Any node class constructed with the parent first and then args. */
    template <typename T, typename... Args> T* make(Args&&... args)
    {
        return keep(std::make_unique<T>(parent, std::forward<Args>(args)...));
    }

    /** A parameter of role class T that belongs to no tree. */
    template <typename T> T* detached() { return keep(std::make_unique<T>(nullptr)); }

    /** Takes ownership of a node built elsewhere. */
    template <typename T> T* keep(std::unique_ptr<T> node)
    {
        T* raw = node.get();
        owned.push_back(std::move(node));
        return raw;
    }

    ncl::Cnode* node(const char* key, const char* label) { return make<ncl::Cnode>(key, label, 0u); }
    ncl::Cnode* indexedNode(int index, const char* label) { return make<ncl::Cnode>(index, label, 0u); }

    ncl::CparBool* boolean(const char* key, const char* label, uint32_t flags)
    {
        auto* p = make<ncl::CparBool>();
        p->defineInt(key, label, flags, 0, 1);
        return p;
    }

    ncl::CparInt* integer(const char* key, const char* label, uint32_t flags, int min, int max)
    {
        auto* p = make<ncl::CparInt>();
        p->defineInt(key, label, flags, min, max);
        return p;
    }

    ncl::CparStr* string(const char* key, const char* label, uint32_t flags, int maxLength)
    {
        auto* p = make<ncl::CparStr>();
        p->defineString(key, label, flags, maxLength);
        return p;
    }

    ncl::CparEnum* enumeration(const char* key, const char* label, uint32_t flags, int count, const char* const* names,
                               bool withLongNames, int defaultIndex = 0)
    {
        auto* p = make<ncl::CparEnum>();
        defineEnumWithDefault(*p, key, label, flags, count, names, withLongNames, defaultIndex);
        return p;
    }

    ncl::CparFenum* numbers(const char* key, const char* label, uint32_t flags, int count, const float* values,
                            const char* format, const char* const* labels)
    {
        auto* p = make<ncl::CparFenum>();
        p->defineFenum(key, label, flags, count, values, format, labels);
        return p;
    }

    ncl::CparLevel* level(const char* key, const char* label, uint32_t flags)
    {
        auto* p = make<ncl::CparLevel>();
        p->defineLevel(key, label, flags);
        return p;
    }

    ncl::CparLinFloat* linear(const char* key, const char* label, uint32_t flags, float min, float max, float step,
                              const char* format, float defaultValue = ncl::Cpar::noDefault)
    {
        auto* p = make<ncl::CparLinFloat>();
        p->defineLin(key, label, flags, min, max, step, format, defaultValue);
        return p;
    }

    ncl::CparLogFloat* logarithmic(const char* key, const char* label, uint32_t flags, float min, float max, int steps,
                                   const char* format, float defaultValue = ncl::Cpar::noDefault)
    {
        auto* p = make<ncl::CparLogFloat>();
        p->defineLog(key, label, flags, min, max, steps, format, defaultValue);
        return p;
    }

    /**
        A list of names whose reset selects defaultIndex. Only the linear and logarithmic definers write the default
        field and the list definer keeps it, so a linear definition carrying the default goes first.
    */
    static void defineEnumWithDefault(ncl::Cpar& p, const char* key, const char* label, uint32_t flags, int count,
                                      const char* const* names, bool withLongNames, int defaultIndex)
    {
        if (defaultIndex != 0)
            p.defineLin(key, label, flags, 0.0f, (float) (count - 1), 1.0f, nullptr, (float) defaultIndex);
        p.defineEnum(key, label, flags, count, names, withLongNames);
    }

private:
    ncl::Cnode* parent;
    OwnerList& owned;
};
} // namespace ae
