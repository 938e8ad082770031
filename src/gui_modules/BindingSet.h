// The tagged bindings of one section, page or pop-up: the way a component that shows several nodes binds to them.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <functional>
#include <memory>
#include <vector>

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
    - unbind(tag) and unbindAll() stop the notices; the destructor unbinds everything. Declare the set after the
      members its callbacks use, so that it is destroyed before them.
*/
class BindingSet : private ncl::ClistenCallbackHandler
{
public:
    using Callback = std::function<void()>;

    BindingSet();
    ~BindingSet();

    void bind(int tag, ncl::Cnode* node, Callback onChange);
    void bind(int tag, const std::vector<ncl::Cnode*>& nodes, Callback onChange);
    void bindQuietly(int tag, ncl::Cnode* node, Callback onChange);
    void bindQuietly(int tag, const std::vector<ncl::Cnode*>& nodes, Callback onChange);
    void bindByNotice(int tag, ncl::Cnode* node, Callback onChange);
    void bindByNotice(int tag, const std::vector<ncl::Cnode*>& nodes, Callback onChange);

    void unbind(int tag);
    void unbindAll();
    /** Runs the tag's callback once if it is bound to a node. */
    void refresh(int tag);

    /** The tag's first bound node, or null. */
    ncl::Cnode* nodeOf(int tag) const;
    /** The tag's first bound node as a parameter, or null. */
    ncl::Cpar* parameterOf(int tag) const;

private:
    struct Slot;

    void listenCallback(int slotIndex, ncl::Cnode* node) override;
    const Slot* firstBound(int tag) const;

    // Slots are never destroyed before the set: a callback that rebinds its own tag only moves its listener.
    std::vector<std::unique_ptr<Slot>> slots;

    JUCE_DECLARE_NON_COPYABLE(BindingSet)
};
} // namespace gui_modules
