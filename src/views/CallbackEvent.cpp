// The message with which a tile, frame or pop-up tells its owner what the user did.
#include "views/CallbackEvent.h"

const CallbackEvent* CallbackEvent::from(const juce::Message& message)
{
    const auto* event = dynamic_cast<const CallbackEvent*>(&message);
    return event != nullptr && !event->sender.hasGone() ? event : nullptr;
}

void postCallbackEvent(juce::MessageListener* receiver, int code, int value, CallbackSender sender)
{
    if (receiver != nullptr)
        receiver->postMessage(new CallbackEvent(code, value, sender));
}
