// Binds one tree node to a handler that is called back on the message thread when the node or anything below it
// changes.
#include "ncl/Clistener.h"

#include "ncl/Cnode.h"

namespace ncl
{
void ClistenCallbackHandler::listenCallback(int, Cnode*) {}

Clistener::Clistener(ClistenCallbackHandler* handlerIn, Cnode* nodeIn, int tagIn)
    : node(nodeIn), tag(tagIn), handler(handlerIn)
{
    addToNode();
}

Clistener::~Clistener()
{
    removeFromNode();
}

void Clistener::addToNode()
{
    if (node == nullptr || registered)
        return;

    const juce::MessageManagerLock lock;
    node->addChangeListener(this);
    registered = true;
}

void Clistener::removeFromNode()
{
    if (!registered)
        return;

    const juce::MessageManagerLock lock;
    node->removeChangeListener(this);
    registered = false;
}

void Clistener::setNode(Cnode* newNode)
{
    if (newNode == node)
        return;

    removeFromNode();
    node = newNode;
    addToNode();
}

void Clistener::setNodeAndRefresh(Cnode* newNode)
{
    if (newNode == node)
        return;

    setNode(newNode);

    if (node != nullptr)
        node->sendChangeMessage();
}

void Clistener::attach()
{
    addToNode();
}

void Clistener::detach()
{
    removeFromNode();
}

void Clistener::changeListenerCallback(juce::ChangeBroadcaster*)
{
    if (handler != nullptr)
        handler->listenCallback(tag, node);
}
} // namespace ncl
