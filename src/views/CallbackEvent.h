// The message with which a tile, frame or pop-up tells the page or component that owns it what the user did, so
// that the owner acts on it later on the message thread.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ncl
{
class Cpar;
}

/*
    Who calls whom: a poster (a mouse or button handler, on the message thread) calls postCallbackEvent with its
    owner's message listener; the toolkit queues the event, hands it to the owner's handleMessage in a later turn of
    the message loop and then deletes it. A poster without an owner posts nothing, and an owner that is gone by then
    receives nothing (the toolkit's weak reference to the recipient). The sender is held weakly too: an owner reads
    events through CallbackEvent::from, which passes over an event whose sending component has been deleted since.
*/

/** Who sent an event: the posting component (held weakly), a parameter (which lives for the program), or none. */
class CallbackSender
{
public:
    CallbackSender(std::nullptr_t) {}
    CallbackSender(juce::Component* componentIn) : component(componentIn), wasComponent(componentIn != nullptr) {}
    CallbackSender(ncl::Cpar* parameterIn) : parameter(parameterIn) {}

    /** The sending component while it lives, else null. */
    juce::Component* getComponent() const { return component.getComponent(); }
    ncl::Cpar* getParameter() const { return parameter; }
    /** A component sent it and has been deleted since. */
    bool hasGone() const { return wasComponent && component == nullptr; }

private:
    juce::Component::SafePointer<juce::Component> component;
    ncl::Cpar* parameter = nullptr;
    bool wasComponent = false;
};

class CallbackEvent : public juce::Message
{
public:
    /** What happened, by poster; the value is the code's argument. */
    enum Code : int
    {
        /** The snapshot scope editor's action key. */
        scopeEditorAction = 0,
        /** The name editor: value 0 closed (or Return where it notifies), 2 the action key. */
        nameEditorDone = 4,
        /** A routing source tile was pressed; value: the tile's click value. */
        sourceTileClicked = 5,
        /** The source selector: value 1 a pick or NONE, 3 a page change (sender: its page parameter). */
        sourceSelectorDone = 6,
        /** A row of a show or file list; value: the row, or -9999. */
        listRowClicked = 8,
        /** The library's show list; value 42. */
        showListChanged = 9,
        /** A library page or the file browser asks its owner to refresh; value 0, 1 or a row. */
        libraryRefresh = 11,
        /** An effects-slot frame or the slot chooser; value 1 to 4. */
        fxSlotClicked = 16
    };

    CallbackEvent(int codeIn, int valueIn, CallbackSender senderIn) : code(codeIn), value(valueIn), sender(senderIn) {}

    /**
        message as the event an owner acts on: null when it is not a CallbackEvent, or when the component that sent
        it has been deleted since it was posted.
    */
    static const CallbackEvent* from(const juce::Message& message);

    const int code;
    const int value;
    const CallbackSender sender;
};

/** Posts (code, value, sender) to receiver, to be handled in a later turn of the message loop; none: nothing. */
void postCallbackEvent(juce::MessageListener* receiver, int code, int value, CallbackSender sender);
