// Binds one tree node to a handler that is called back on the message thread when the node or anything below it
// changes.
#pragma once

#include <juce_events/juce_events.h>

namespace ncl
{
class Cnode;

/** The owner side of a binding: one callback that tells by tag which of the owner's bindings fired. */
class ClistenCallbackHandler
{
public:
    /** Called on the message thread with the binding's tag and its bound node (not the parameter that changed). */
    virtual void listenCallback(int tag, Cnode* node);

protected:
    // Handlers are mixed into owners beside their JUCE bases and are never deleted through this interface.
    ~ClistenCallbackHandler() = default;
};

/** One binding of a node's change notices to a handler under an integer tag. Every add and remove of the listener
    happens under the message-manager lock, so bindings may be changed from any thread; callbacks always arrive on
    the message thread, merged when several notices come before the first is delivered. */
class Clistener : public juce::ChangeListener
{
public:
    Clistener(ClistenCallbackHandler* handler, Cnode* node, int tag);
    ~Clistener() override;

    Cnode* getNode() const noexcept { return node; }
    int getTag() const noexcept { return tag; }

    /** Moves the binding to node (null unbinds). Nothing happens when node is already bound; no callback follows. */
    void setNode(Cnode* node);

    /** As setNode; then, for a new non-null node, posts a change notice on it so that all its listeners (this one
        included) are called back once. */
    void setNodeAndRefresh(Cnode* node);

    /** Re-registers with the bound node after detach. */
    void attach();

    /** Stops hearing the bound node without forgetting it. */
    void detach();

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    void addToNode();
    void removeFromNode();

    Cnode* node = nullptr;
    int tag = 0;
    bool registered = false;
    ClistenCallbackHandler* handler = nullptr;

    JUCE_DECLARE_NON_COPYABLE(Clistener)
};
} // namespace ncl
