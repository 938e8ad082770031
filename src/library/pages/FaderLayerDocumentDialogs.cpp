// The file dialogs of the fader-layer pop-ups.
#include "library/pages/FaderLayerDocumentDialogs.h"

#include "library/FaderLayerDocument.h"
#include "library/LibraryFolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
constexpr bool nativeDialog = true;
constexpr bool warnAboutOverwriting = true;
} // namespace

void loadFaderLayer(int area, int layer)
{
    juce::FileChooser chooser("Please select fader layer...", library::getLibraryFolder(), "*.layer", nativeDialog);
    if (!chooser.browseForFileToOpen())
        return;
    if (loadFaderLayerFile(area, layer, chooser.getResult()) == FaderLayerLoad::missingFile)
        juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, "Failed to open fader layer...",
                                               "This wasn't a valid file...");
}

void saveFaderLayer(int area, int layer)
{
    juce::FileChooser chooser("Save fader layer...", defaultFaderLayerFile(area, layer), "*.layer", nativeDialog);
    if (chooser.browseForFileToSave(warnAboutOverwriting))
        saveFaderLayerFile(area, layer, chooser.getResult());
}
