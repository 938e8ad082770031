// The tagged bindings of one section, page or pop-up: the way a component that shows several nodes binds to them.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <functional>
#include <memory>
#include <vector>

namespace juce
{
class Component;
}

namespace gui_modules
{
/**
    Several bindings owned by one component, each under a tag the component chooses, each with its own callback.
    Built on ParameterBinding, so every notice reaches it on the message thread as that contract says.

    - bind(tag, node, onChange) drops whatever the tag was bound to, binds node under it and runs onChange once at
      once (not for a null node). bind(tag, nodes, onChange) does the same for several nodes under one tag.
    - bindQuietly(tag, …) binds without running the callback: it runs on the next change, for reactions that must
      not run at start (opening a page, closing windows).
    - bindByNotice(tag, …) binds without running the callback; instead each node announces itself once, so every
      listener of that node (this one included) hears it, later on the message thread: for steps that must run
      once after start-up, in the order of the notices.
    - onChange runs on the message thread whenever a bound node or anything below it changes; it may bind, unbind
      or refresh any tag, its own included.
    - bindWhileShowing(tag, component, tick, onTick, onShown) binds a tick (a trigger notified on a period) for a
      component that has nothing to do with it out of sight. The tick is heard, and onTick runs on it, while the
      component shows or is kept from showing only by its window being minimised (nothing announces a restore, so
      a minimised window's component keeps hearing it and looks for itself). The first tick that finds the
      component hidden by a hidden parent, hidden itself or off the desktop is dropped unheard, and the binding
      sleeps until the component or one of its parents is shown or its parents change; when that leaves the
      component showing, the tick is heard again and onShown (onTick when empty) runs at once, before the first
      paint: there a component whose ticks kept it current while hidden refreshes, and one whose hidden ticks did
      nothing passes nothingOnShow and waits for its next tick, as it always did. No callback runs at binding.
    - unbind(tag) and unbindAll() stop the notices; the destructor unbinds everything. Declare the set after the
      members its callbacks use, so that it is destroyed before them.
*/
class BindingSet : private ncl::ClistenCallbackHandler
{
public:
    using Callback = std::function<void()>;

    BindingSet();
    ~BindingSet();

    /** An onShown for a tick whose hidden notices did nothing: the first tick in sight brings the content up. */
    static void nothingOnShow() {}

    void bind(int tag, ncl::Cnode* node, Callback onChange);
    void bind(int tag, const std::vector<ncl::Cnode*>& nodes, Callback onChange);
    void bindQuietly(int tag, ncl::Cnode* node, Callback onChange);
    void bindQuietly(int tag, const std::vector<ncl::Cnode*>& nodes, Callback onChange);
    void bindByNotice(int tag, ncl::Cnode* node, Callback onChange);
    void bindByNotice(int tag, const std::vector<ncl::Cnode*>& nodes, Callback onChange);
    /** component must outlive the binding, as the set's owner does. */
    void bindWhileShowing(int tag, juce::Component& component, ncl::Cnode* tick, Callback onTick,
                          Callback onShown = {});

    void unbind(int tag);
    void unbindAll();
    /** Runs the tag's callback once if it is bound to a node. */
    void refresh(int tag);

    /** The tag's first bound node, or null; a sleeping tick counts as bound. */
    ncl::Cnode* nodeOf(int tag) const;
    /** The tag's first bound node as a parameter, or null. */
    ncl::Cpar* parameterOf(int tag) const;

private:
    struct Slot;

    void listenCallback(int slotIndex, ncl::Cnode* node) override;
    const Slot* firstBound(int tag) const;
    Slot& freeSlot(size_t& next);
    void wake(Slot& slot);

    // Slots are never destroyed before the set: a callback that rebinds its own tag only moves its listener.
    std::vector<std::unique_ptr<Slot>> slots;

    JUCE_DECLARE_NON_COPYABLE(BindingSet)
};
} // namespace gui_modules
