// The operations of the fader section and the library that the keyboard commands reach. Until the editor's show
// navigation comes, its commands do nothing.
#include "app/CommandTargets.h"

#include "app/FaderSection.h"
#include "ce/user/CuserControls.h"
#include "library/ConsoleSnapshot.h"
#include "library/LibraryFolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
constexpr const char* snapshotPattern = "*.snap";
constexpr const char* snapshotExtension = ".snap";
} // namespace

void selectFaderStrip(int step)
{
    FaderSection::selectStrip(step);
}

void openSnapshotSaveDialog()
{
    auto folder = library::getLibraryFolder();
    if (!folder.isDirectory())
        folder = folder.getParentDirectory();
    juce::FileChooser chooser("Save Snapshot file...", folder.getChildFile("Snapshot.snap"), snapshotPattern);
    if (chooser.browseForFileToSave(true))
        saveChosenSnapshot(chooser.getResult());
}

void openSnapshotLoadDialog()
{
    juce::FileChooser chooser("Please select Snapshot file...", library::getLibraryFolder(), snapshotPattern);
    if (chooser.browseForFileToOpen())
        loadChosenSnapshot(chooser.getResult());
}

bool saveChosenSnapshot(const juce::File& chosen)
{
    return saveConsoleSnapshot(chosen.withFileExtension(snapshotExtension));
}

bool loadChosenSnapshot(const juce::File& chosen)
{
    const auto file = chosen.withFileExtension(snapshotExtension);
    if (!file.existsAsFile())
    {
        juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, "Failed to open Snapshot file...",
                                               "This wasn't a valid file...");
        return false;
    }
    return loadConsoleSnapshot(file);
}

int libraryShowMode()
{
    return ce::getLibraryWindowMode().getIndex();
}
