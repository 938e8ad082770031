// How the document engine reaches the user: the in-window alert and the busy screen, behind a small interface so
// that the engine runs headless.
#pragma once

#include "ncl/Seam.h"

namespace library
{
/** Kinds of the in-window alert that the library uses (the alert's own numbering). */
enum class AlertKind : int
{
    confirm = 1,
    error = 5
};

/** One alert: its kind, whether its OK button closes it by itself, and its three message lines (null: empty). */
struct Alert
{
    AlertKind kind = AlertKind::error;
    bool autoClose = true;
    const char* title = nullptr;
    const char* message = nullptr;
    const char* detail = nullptr;
};

/**
    What the library needs of the window: the one in-window alert and the busy screen. The GUI installs its own in
    libraryFeedbackSeam; until it does, the console fallback prints shown alerts on the console stream and keeps the
   busy screen as a count only.

    Calls come on the thread that runs the load or save: the message thread, or the MIDI input thread when a
    surface recalls a show scene. An implementation that draws hands the call over to the message thread.
*/
class LibraryFeedback
{
public:
    virtual ~LibraryFeedback() = default;

    /** Puts the alert's texts in place; makes it visible when show is set (a quiet load prepares only). */
    virtual void setAlert(const Alert& alert, bool show) = 0;
    /** Shows the busy screen in front of everything, or hides it. */
    virtual void setBusyVisible(bool visible) = 0;
};

/** The window's feedback; empty, the console fallback answers. */
extern ncl::Seam<LibraryFeedback> libraryFeedbackSeam;

/** The installed feedback, or the console fallback. */
LibraryFeedback& getLibraryFeedback();

/** An ERROR alert that closes itself, with up to three lines. */
void showError(const char* title, const char* message, const char* detail = nullptr, bool show = true);

/** A long action begins: the busy count goes up and the busy screen shows. */
void beginBusy();
/** A long action ends: the count goes down when above zero, and the screen hides once it reaches zero. */
void endBusy();
/** Long actions running now. */
int getBusyCount();

/** beginBusy for the scope, endBusy on every way out. */
class BusyScope
{
public:
    BusyScope() { beginBusy(); }
    ~BusyScope() { endBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
} // namespace library
