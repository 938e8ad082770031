// The tagged bindings of one section, page or pop-up: the way a component that shows several nodes binds to them.
#include "gui_modules/BindingSet.h"

#include "gui_modules/ShowingWatch.h"
#include "ncl/Cnode.h"

#include <utility>

namespace gui_modules
{
struct BindingSet::Slot
{
    Slot(BindingSet& owner, int index) : binding(owner, index) {}

    bool inUse() const { return binding.isBound() || sleepingOn != nullptr; }
    ncl::Cnode* node() const { return sleepingOn != nullptr ? sleepingOn : binding.getNode(); }

    void release()
    {
        binding.bindQuietly(nullptr);
        onChange.reset();
        onShown.reset();
        shownBy = nullptr;
        sleepingOn = nullptr;
        if (watch != nullptr)
            watch->disarm();
    }

    ParameterBinding binding;
    int tag = 0;
    // Shared so that a callback running while its own tag is rebound is not destroyed under it.
    std::shared_ptr<Callback> onChange;
    // A tick bound while showing: the component it serves, the tick while it sleeps out of sight, the call on the
    // way back.
    juce::Component* shownBy = nullptr;
    ncl::Cnode* sleepingOn = nullptr;
    std::shared_ptr<Callback> onShown;
    // Made at the slot's first such binding and kept as long as the slot: its call back may rebind the slot.
    std::unique_ptr<ShowingWatch> watch;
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
        auto& slot = freeSlot(next);
        slot.tag = tag;
        slot.onChange = shared;
        slot.binding.bindQuietly(node);
    }
}

void BindingSet::bindWhileShowing(int tag, juce::Component& component, ncl::Cnode* tick, Callback onTick,
                                  Callback onShown)
{
    unbind(tag);
    if (tick == nullptr)
        return;
    size_t next = 0;
    auto& slot = freeSlot(next);
    slot.tag = tag;
    slot.onChange = std::make_shared<Callback>(std::move(onTick));
    slot.onShown = onShown ? std::make_shared<Callback>(std::move(onShown)) : slot.onChange;
    slot.shownBy = &component;
    if (slot.watch == nullptr)
        slot.watch = std::make_unique<ShowingWatch>(component, [this, s = &slot] { wake(*s); });
    else
        slot.watch->watch(component);
    // The first tick finds out whether the component shows: a binding made out of sight costs that one tick.
    slot.binding.bindQuietly(tick);
}

BindingSet::Slot& BindingSet::freeSlot(size_t& next)
{
    while (next < slots.size() && slots[next]->inUse())
        ++next;
    if (next == slots.size())
        slots.push_back(std::make_unique<Slot>(*this, (int) next));
    return *slots[next];
}

void BindingSet::wake(Slot& slot)
{
    if (slot.sleepingOn == nullptr || slot.shownBy == nullptr)
        return;
    if (ShowingWatch::isHiddenByItsHierarchy(*slot.shownBy))
    {
        slot.watch->arm();
        return;
    }
    slot.binding.bindQuietly(std::exchange(slot.sleepingOn, nullptr));
    // A copy keeps the callback alive while it rebinds or unbinds its own tag.
    if (auto onShown = slot.onShown; onShown != nullptr && *onShown)
        (*onShown)();
}

void BindingSet::unbind(int tag)
{
    for (auto& slot : slots)
        if (slot->tag == tag && slot->inUse())
            slot->release();
}

void BindingSet::unbindAll()
{
    for (auto& slot : slots)
        slot->release();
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
        if (slot->tag == tag && slot->inUse())
            return slot.get();
    return nullptr;
}

ncl::Cnode* BindingSet::nodeOf(int tag) const
{
    const auto* slot = firstBound(tag);
    return slot != nullptr ? slot->node() : nullptr;
}

ncl::Cpar* BindingSet::parameterOf(int tag) const
{
    auto* node = nodeOf(tag);
    return node != nullptr ? node->asPar() : nullptr;
}

void BindingSet::listenCallback(int slotIndex, ncl::Cnode*)
{
    if (slotIndex < 0 || slotIndex >= (int) slots.size())
        return;
    auto& slot = *slots[(size_t) slotIndex];
    if (slot.shownBy != nullptr && ShowingWatch::isHiddenByItsHierarchy(*slot.shownBy))
    {
        slot.sleepingOn = slot.binding.getNode();
        slot.binding.bindQuietly(nullptr);
        slot.watch->arm();
        return;
    }
    // A copy keeps the callback alive while it rebinds or unbinds its own tag.
    if (auto onChange = slot.onChange; onChange != nullptr && *onChange)
        (*onChange)();
}
} // namespace gui_modules
