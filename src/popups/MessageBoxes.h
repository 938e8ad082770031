// The platform's message boxes of the connection dialogs, behind one presenter that tests can script.
#pragma once

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

namespace popups
{
enum class MessageBoxIcon
{
    none,
    info,
    warning,
    question
};

/** One box: its icon, title, message and buttons from left to right (at least one). */
struct MessageBox
{
    MessageBoxIcon icon = MessageBoxIcon::none;
    juce::String title;
    juce::String message;
    juce::StringArray buttons;
};

/** Receives the index of the button pressed; a box closed without a choice answers with its last button. */
using MessageBoxAnswer = std::function<void(int button)>;

/**
    Shows the boxes. Every box is asynchronous: show returns at once, and the answer arrives later on the message
    thread, so callers go on in the answer where a modal box would have returned.
*/
class MessageBoxPresenter
{
public:
    virtual ~MessageBoxPresenter() = default;
    virtual void show(const MessageBox& box, MessageBoxAnswer answer) = 0;
    /** Closes every open box (and every other modal component), each answering with its last button. */
    virtual void dismissAll() = 0;
};

/** Shows a box through the installed presenter; answer may be empty. Message thread only. */
void showMessageBox(const MessageBox& box, MessageBoxAnswer answer = {});

/** Closes every open box through the installed presenter. */
void dismissAllMessageBoxes();

/** Installs the presenter; null restores the toolkit's alert windows. The caller keeps ownership. */
void setMessageBoxPresenter(MessageBoxPresenter* presenter);
} // namespace popups
