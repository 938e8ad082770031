// Program entry: the JUCE application object of ZARN-Edit.
#include "app/MainWindow.h"

namespace
{
class ZarnEditApplication final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "ZARN-Edit"; }
    const juce::String getApplicationVersion() override { return ZARN_VERSION_STRING; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise(const juce::String&) override
    {
        mainWindow = std::make_unique<MainWindow>(getApplicationName());
        mainWindow->setVisible(true);
    }

    void shutdown() override { mainWindow.reset(); }
    void systemRequestedQuit() override { quit(); }

private:
    std::unique_ptr<MainWindow> mainWindow;
};
} // namespace

START_JUCE_APPLICATION(ZarnEditApplication)
