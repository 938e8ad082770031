// The library's alerts and busy screen in the main window.
#include "app/LibraryAlerts.h"

#include "popups/AlertWin.h"
#include "popups/BusyScreen.h"

namespace
{
/** Whether the library holds one count of the window's busy screen; message thread only. */
bool libraryHoldsBusy = false;

void holdBusy(bool hold)
{
    if (hold == libraryHoldsBusy)
        return;
    libraryHoldsBusy = hold;
    if (hold)
        beginBusy();
    else
        endBusy();
}

void showInAlert(int kind, bool autoClose, const juce::String& title, const juce::String& message,
                 const juce::String& detail, bool show)
{
    if (alertWin == nullptr)
        return;
    alertWin->setKind(kind, autoClose);
    alertWin->setMessage(title.toRawUTF8(), message.toRawUTF8());
    alertWin->line3Label->setText(detail, juce::dontSendNotification);
    if (show)
    {
        alertWin->setVisible(true);
        alertWin->toFront(false);
    }
}

template <typename Fn> void onMessageThread(Fn&& fn)
{
    if (juce::MessageManager::getInstance()->isThisTheMessageThread())
        fn();
    else
        juce::MessageManager::callAsync(std::forward<Fn>(fn));
}
} // namespace

LibraryAlerts::LibraryAlerts()
{
    library::libraryFeedbackSeam.install(this);
}

LibraryAlerts::~LibraryAlerts()
{
    if (library::libraryFeedbackSeam.get() == this)
        library::libraryFeedbackSeam.install(nullptr);
    holdBusy(false);
}

void LibraryAlerts::setAlert(const library::Alert& alert, bool show)
{
    onMessageThread([kind = (int) alert.kind, autoClose = alert.autoClose, title = juce::String(alert.title),
                     message = juce::String(alert.message), detail = juce::String(alert.detail), show]
                    { showInAlert(kind, autoClose, title, message, detail, show); });
}

void LibraryAlerts::setBusyVisible(bool visible)
{
    // The library keeps its own count and reports only whether it is above zero: one hold of the window's count.
    onMessageThread([visible] { holdBusy(visible); });
}
