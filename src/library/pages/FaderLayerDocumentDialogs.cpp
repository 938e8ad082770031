// The file dialogs of the fader-layer pop-ups, through the dialog layer.
#include "library/pages/FaderLayerDocumentDialogs.h"

#include "library/FaderLayerDocument.h"
#include "library/LibraryFolder.h"
#include "popups/MessageBoxes.h"

namespace
{
constexpr const char* layerPattern = "*.layer";
} // namespace

// The answer can come after this call has returned, so area and layer are captured by value.
void loadFaderLayer(int area, int layer)
{
    const auto choice =
        popups::FileChoice::toOpen("Please select fader layer...", library::getLibraryFolder(), layerPattern);
    popups::chooseFile(choice,
                       [area, layer](const juce::File& chosen)
                       {
                           // An empty File means that the dialog was left without a choice. Of the
                           // load's results just missingFile brings up the warning; other results
                           // are not reported here.
                           if (chosen != juce::File() &&
                               loadFaderLayerFile(area, layer, chosen) == FaderLayerLoad::missingFile)
                               popups::showWarningBox("Failed to open fader layer...", "This wasn't a valid file...");
                       });
}

void saveFaderLayer(int area, int layer)
{
    const auto choice =
        popups::FileChoice::toSave("Save fader layer...", defaultFaderLayerFile(area, layer), layerPattern, ".layer");
    popups::chooseFile(choice,
                       [area, layer](const juce::File& chosen)
                       {
                           // Without a chosen name nothing is written, and the result of the save
                           // is not shown here.
                           if (chosen != juce::File())
                               saveFaderLayerFile(area, layer, chosen);
                       });
}
