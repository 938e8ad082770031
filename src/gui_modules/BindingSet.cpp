// The tagged bindings of one section, page or pop-up: the way a component that shows several nodes binds to them.
#include "gui_modules/BindingSet.h"

#include "ncl/Cnode.h"

namespace gui_modules
{
struct BindingSet::Slot
{
    Slot(BindingSet& owner, int index) : binding(owner, index) {}

    ParameterBinding binding;
    int tag = 0;
    // Shared so that a callback running while its own tag is rebound is not destroyed under it.
    std::shared_ptr<Callback> onChange;
};

BindingSet::BindingSet() = default;

BindingSet::~BindingSet()
{
    unbindAll();
}

void BindingSet::bind(int tag, ncl::Cnode* node, Callback onChange)
{
    bind(tag, std::vector<ncl::Cnode*>{node}, std::move(onChange));
}

void BindingSet::bind(int tag, const std::vector<ncl::Cnode*>& nodes, Callback onChange)
{
    bindQuietly(tag, nodes, std::move(onChange));
    refresh(tag);
}

void BindingSet::bindQuietly(int tag, ncl::Cnode* node, Callback onChange)
{
    bindQuietly(tag, std::vector<ncl::Cnode*>{node}, std::move(onChange));
}

void BindingSet::bindByNotice(int tag, ncl::Cnode* node, Callback onChange)
{
    bindByNotice(tag, std::vector<ncl::Cnode*>{node}, std::move(onChange));
}

void BindingSet::bindByNotice(int tag, const std::vector<ncl::Cnode*>& nodes, Callback onChange)
{
    bindQuietly(tag, nodes, std::move(onChange));
    for (auto* node : nodes)
        if (node != nullptr)
            node->sendChangeMessage();
}

void BindingSet::bindQuietly(int tag, const std::vector<ncl::Cnode*>& nodes, Callback onChange)
{
    unbind(tag);
    auto shared = std::make_shared<Callback>(std::move(onChange));
    size_t next = 0;
    for (auto* node : nodes)
    {
        if (node == nullptr)
            continue;
        while (next < slots.size() && slots[next]->binding.isBound())
            ++next;
        if (next == slots.size())
            slots.push_back(std::make_unique<Slot>(*this, (int) next));
        auto& slot = *slots[next];
        slot.tag = tag;
        slot.onChange = shared;
        slot.binding.bindQuietly(node);
    }
}

void BindingSet::unbind(int tag)
{
    for (auto& slot : slots)
        if (slot->tag == tag && slot->binding.isBound())
        {
            slot->binding.bindQuietly(nullptr);
            slot->onChange.reset();
        }
}

void BindingSet::unbindAll()
{
    for (auto& slot : slots)
    {
        slot->binding.bindQuietly(nullptr);
        slot->onChange.reset();
    }
}

void BindingSet::refresh(int tag)
{
    if (const auto* slot = firstBound(tag))
        if (auto onChange = slot->onChange; onChange != nullptr && *onChange)
            (*onChange)();
}

const BindingSet::Slot* BindingSet::firstBound(int tag) const
{
    for (const auto& slot : slots)
        if (slot->tag == tag && slot->binding.isBound())
            return slot.get();
    return nullptr;
}

ncl::Cnode* BindingSet::nodeOf(int tag) const
{
    const auto* slot = firstBound(tag);
    return slot != nullptr ? slot->binding.getNode() : nullptr;
}

ncl::Cpar* BindingSet::parameterOf(int tag) const
{
    const auto* slot = firstBound(tag);
    return slot != nullptr ? slot->binding.getParameter() : nullptr;
}

void BindingSet::listenCallback(int slotIndex, ncl::Cnode*)
{
    if (slotIndex < 0 || slotIndex >= (int) slots.size())
        return;
    // A copy keeps the callback alive while it rebinds or unbinds its own tag.
    if (auto onChange = slots[(size_t) slotIndex]->onChange; onChange != nullptr && *onChange)
        (*onChange)();
}
} // namespace gui_modules
