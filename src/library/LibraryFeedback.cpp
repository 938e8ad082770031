// How the document engine reaches the user: the in-window alert and the busy screen.
#include "library/LibraryFeedback.h"

#include "ncl/Console.h"

#include <atomic>
#include <initializer_list>

namespace library
{
namespace
{
/** Until the window installs its alert, a shown alert is at least a line on the console stream. */
class ConsoleFeedback final : public LibraryFeedback
{
public:
    void setAlert(const Alert& alert, bool show) override
    {
        if (!show || consoleStream == nullptr)
            return;
        consoleStream->printf("LIB: %s", alert.title != nullptr ? alert.title : "");
        for (const char* line : {alert.message, alert.detail})
            if (line != nullptr && *line != 0)
                consoleStream->printf(" / %s", line);
        consoleStream->printf("\n");
    }

    void setBusyVisible(bool) override {}
};

ConsoleFeedback consoleFeedback;
std::atomic<int> busyCount{0};
} // namespace

ncl::Seam<LibraryFeedback> libraryFeedbackSeam{"library feedback"};

LibraryFeedback& getLibraryFeedback()
{
    auto* feedback = libraryFeedbackSeam.get();
    return feedback != nullptr ? *feedback : consoleFeedback;
}

void showError(const char* title, const char* message, const char* detail, bool show)
{
    Alert alert;
    alert.title = title;
    alert.message = message;
    alert.detail = detail;
    getLibraryFeedback().setAlert(alert, show);
}

void beginBusy()
{
    busyCount.fetch_add(1);
    getLibraryFeedback().setBusyVisible(true);
}

void endBusy()
{
    int count = busyCount.load();
    while (count > 0 && !busyCount.compare_exchange_weak(count, count - 1))
    {
    }
    if (count <= 1)
        getLibraryFeedback().setBusyVisible(false);
}

int getBusyCount()
{
    return busyCount.load();
}
} // namespace library
