// The operations of the fader section and the library that the keyboard commands reach.
#include "app/CommandTargets.h"

#include "app/FaderSection.h"
#include "ce/user/CuserControls.h"
#include "library/ConsoleSnapshot.h"
#include "library/LibraryFolder.h"
#include "popups/MessageBoxes.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// Connects commands to the console: strip steps go straight to the fader section, while the two
// dialog functions hand the chosen file to the save or load function from a callback. Both of
// those put the snapshot extension on the name first, so the file used can differ from the one
// picked.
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
    // When the library folder doesn't exist, the chooser starts one level up; that parent isn't
    // checked in turn.
    if (!folder.isDirectory())
        folder = folder.getParentDirectory();
    const auto choice = popups::FileChoice::toSave("Save Snapshot file...", folder.getChildFile("Snapshot.snap"),
                                                   snapshotPattern, snapshotExtension);
    popups::chooseFile(choice,
                       [](const juce::File& chosen)
                       {
                           // An empty File stands for no choice, so nothing is saved.
                           if (chosen != juce::File())
                               saveChosenSnapshot(chosen);
                       });
}

void openSnapshotLoadDialog()
{
    const auto choice =
        popups::FileChoice::toOpen("Please select Snapshot file...", library::getLibraryFolder(), snapshotPattern);
    popups::chooseFile(choice,
                       [](const juce::File& chosen)
                       {
                           if (chosen != juce::File())
                               loadChosenSnapshot(chosen);
                       });
}

bool saveChosenSnapshot(const juce::File& chosen)
{
    return saveConsoleSnapshot(chosen.withFileExtension(snapshotExtension));
}

bool loadChosenSnapshot(const juce::File& chosen)
{
    const auto file = chosen.withFileExtension(snapshotExtension);
    // The check uses the changed name: picking "Show.txt" looks for "Show.snap" beside it.
    if (!file.existsAsFile())
    {
        popups::showWarningBox("Failed to open Snapshot file...", "This wasn't a valid file...");
        return false;
    }
    return loadConsoleSnapshot(file);
}

int libraryShowMode()
{
    return ce::getLibraryWindowMode().getIndex();
}
