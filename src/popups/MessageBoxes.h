// The platform's message boxes and file and folder choosers, behind one presenter that tests can script.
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

/** A file to open, a file to save or a folder to choose. */
struct FileChoice
{
    enum class Kind
    {
        openFile,
        saveFile,
        folder
    };
    Kind kind = Kind::openFile;
    juce::String title;
    /** The folder, or the file, the chooser starts at. */
    juce::File start;
    /** "*.snap" */
    juce::String pattern;
    /** saveFile: the extension the saved file is given (".snap"), so the overwrite question asks about the file
        that will be written; empty keeps the chosen name. */
    juce::String saveExtension;
    /** saveFile: ask before an existing file is replaced. */
    bool askBeforeOverwrite = false;

    /** A file to open, in start, of the pattern. */
    static FileChoice toOpen(const juce::String& title, const juce::File& start, const juce::String& pattern)
    {
        return {Kind::openFile, title, start, pattern, {}, false};
    }
    /** A file to save, offered as start, given extension, and asked about before an existing one is replaced. */
    static FileChoice toSave(const juce::String& title, const juce::File& start, const juce::String& pattern,
                             const juce::String& extension)
    {
        return {Kind::saveFile, title, start, pattern, extension, true};
    }
};

/** Receives the chosen file or folder; juce::File() when the user cancelled. */
using FileChoiceAnswer = std::function<void(const juce::File& chosen)>;

/** The title and buttons of the question chooseFile asks before a save replaces a file. */
constexpr const char* overwriteTitle = "File already exists";
constexpr const char* overwriteButton = "Replace";
constexpr const char* keepButton = "Cancel";

/**
    Shows the boxes. Every box is asynchronous: show returns at once, and the answer arrives later on the message
    thread, so callers go on in the answer where a modal box would have returned.
*/
class MessageBoxPresenter
{
public:
    virtual ~MessageBoxPresenter() = default;
    virtual void show(const MessageBox& box, MessageBoxAnswer answer) = 0;
    /** Shows the chooser; the answer is the file or folder as the user picked it (the caller's rules follow). */
    virtual void choose(const FileChoice& choice, FileChoiceAnswer answer) = 0;
    /** Closes every open box (and every other modal component), each answering with its last button. */
    virtual void dismissAll() = 0;
    /** Closes the open boxes of this title alone, each answering with its last button. */
    virtual void dismiss(const juce::String& title) = 0;
};

/** Shows a box through the installed presenter; answer may be empty. Message thread only. */
void showMessageBox(const MessageBox& box, MessageBoxAnswer answer = {});

/**
    Asks for a file or folder through the installed presenter; answer must not be empty. A save choice gets its
    saveExtension, and with askBeforeOverwrite an existing file is only answered after the box overwriteTitle
    answered overwriteButton (otherwise the answer is juce::File()). Asynchronous like the boxes. Message thread only.
*/
void chooseFile(const FileChoice& choice, FileChoiceAnswer answer);

/** A warning box of title and message with one "OK" button, nobody waiting for its answer. */
void showWarningBox(const juce::String& title, const juce::String& message);

/** Closes every open box through the installed presenter. */
void dismissAllMessageBoxes();

/** Closes the open boxes of this title through the installed presenter; other boxes stay. */
void dismissMessageBoxes(const juce::String& title);

/** Installs the presenter; null restores the toolkit's alert windows. The caller keeps ownership. */
void setMessageBoxPresenter(MessageBoxPresenter* presenter);
} // namespace popups
