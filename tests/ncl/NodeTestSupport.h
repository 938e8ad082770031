// Small fixtures shared by the node and parameter tests: a root without threads, a hook recorder, value texts.
#pragma once

#include "ncl/Cpar.h"
#include "ncl/Croot.h"
#include "ncl/Cstr.h"
#include "support/ChangeCounter.h"
#include "support/NodeNames.h"

#include <string>
#include <vector>

namespace zarn::test
{
/** A root whose nodes know it, while its queues are never drained, so a test can read what was queued. */
class QueueOnlyRoot : public ncl::Croot
{
public:
    explicit QueueOnlyRoot(const char* key) : ncl::Croot(key) {}

    /** Ties every node below to this root without starting anything. */
    void attachTree() { attach(*this); }

private:
    void attach(ncl::Cnode& node)
    {
        setRootOf(node, this);
        if (auto* first = node.getFirstChild())
        {
            auto* child = first;
            do
            {
                attach(*child);
                child = child->getNextSibling();
            } while (child != first);
        }
    }
};

/** A plain node that records the codes its hooks receive. */
class HookNode : public ncl::Cnode
{
public:
    HookNode(ncl::Cnode* parent, const char* name) : ncl::Cnode(parent, name, nullptr, 0) {}

    void onChange(uint16_t code) override { changes.push_back(code); }
    void onUpdate(uint16_t codes) override { updates.push_back(codes); }
    void onReset() override { ++resets; }

    std::vector<uint16_t> changes;
    std::vector<uint16_t> updates;
    int resets = 0;
};

/** The value of a parameter as formatValue writes it. */
inline std::string formatted(const ncl::Cpar& par, bool withUnit, bool useTexts, bool quote = false)
{
    Cstr<256> out;
    par.formatValue(out, withUnit, useTexts, quote);
    return out.getText();
}

/** The listing line of a parameter. */
inline std::string listing(ncl::Cpar& par, bool withValue)
{
    Cstr<512> out;
    par.describeText(out, withValue);
    return out.getText();
}
} // namespace zarn::test
