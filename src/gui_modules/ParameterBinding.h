// The one way a widget binds to a tree node: shows its changes on the message thread and writes the user's gestures.
#pragma once

#include "ncl/Clistener.h"

namespace ncl
{
class Cpar;
}

/*
    Who calls whom, on which thread: a widget owns one ParameterBinding per bound node and is itself the handler; a
    section, page or pop-up that shows several nodes binds them through one BindingSet, built on this. Nothing else
    in the GUI folders holds an ncl::Clistener (scripts/check_bindings).
    The tree posts a change notice whenever the node (or anything below it) changes, on whatever thread wrote it;
    the notice reaches the widget's listenCallback on the message thread, several notices possibly merged into one.
    Binding, unbinding and gestures run on the message thread too. No lock is held by the widget.
*/

namespace gui_modules
{
/**
    Binds one widget to one node of the tree under a tag. The contract every bound widget relies on:

    - Tags: a widget's main binding uses mainTag (0); a widget with a second node uses secondTag (1) for it.
      listenCallback receives the binding's tag and its bound node (not necessarily the parameter that changed).
    - bind(node) with a node drops the old registration first, then registers with the new node, then calls the
      owner's listenCallback(tag, node) at once, so the widget shows the new node without waiting for a notice.
      Binding the node that is already bound only refreshes.
    - bind(nullptr) unbinds: nothing is refreshed, the widget keeps its last look, and gestures write nothing.
    - Showing never writes: listenCallback only reads the node.
    - Gestures (setIndex, selectNext, stepBy, setValue, setFromText, setChar) write through the parameter's own
      setters with ncl::noForce and ncl::editorSource as change source, so the parameter layer refuses writes to a
      read-only parameter; the widget does not test for it. On an unbound binding or a plain node they do nothing.
    - The destructor unregisters, so no notice reaches a widget that is gone. Declare the binding as a member of the
      widget: it goes before the widget's bases do.
*/
class ParameterBinding
{
public:
    static constexpr int mainTag = 0;
    static constexpr int secondTag = 1;

    /** An unbound binding that will call owner.listenCallback with tag. */
    explicit ParameterBinding(ncl::ClistenCallbackHandler& owner, int tag = mainTag);
    ~ParameterBinding();

    /** Moves the binding to node and shows it at once; null unbinds and keeps the look. */
    void bind(ncl::Cnode* node);

    /** Moves the binding to node without calling back: for owners that refresh themselves afterwards. */
    void bindQuietly(ncl::Cnode* node);

    /** Calls the owner's listenCallback with the tag and the bound node, which may be null. */
    void refresh();

    ncl::Cnode* getNode() const;
    /** The bound node as a parameter; null while unbound or bound to a plain node. */
    ncl::Cpar* getParameter() const;
    bool isBound() const { return getNode() != nullptr; }
    int getTag() const { return listener.getTag(); }

    // Gestures: the editor's writes to the bound parameter.
    void setIndex(int index) const;
    void selectNext() const;
    void stepBy(int steps) const;
    void setValue(float value) const;
    /** The whole of text, read as the parameter's text form; false when the text could not be read or unbound. */
    bool setFromText(const char* text) const;
    void setChar(int position, char c) const;

private:
    ncl::ClistenCallbackHandler& owner;
    // Held in the widget itself rather than apart on the heap: the meter tick calls every meter's binding many
    // times a second, and each separate object is one more cold cache line and page to fetch.
    ncl::Clistener listener;

    JUCE_DECLARE_NON_COPYABLE(ParameterBinding)
};
} // namespace gui_modules
