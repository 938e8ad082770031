// The library's alerts and busy screen in the main window: the window's side of library::LibraryFeedback.
#pragma once

#include "library/LibraryFeedback.h"

/**
    Shows the library's alerts in the page area's one alert (alertWin) and holds the busy screen while the library
    counts a long action. Installed by the channel section when it has made both, removed when it goes. Calls from
    another thread (a surface recalling a show scene) are handed to the message thread with copies of their texts.
*/
class LibraryAlerts final : public library::LibraryFeedback
{
public:
    LibraryAlerts();
    ~LibraryAlerts() override;

    void setAlert(const library::Alert& alert, bool show) override;
    void setBusyVisible(bool visible) override;
};
