// The file dialogs of the fader-layer pop-ups, through the dialog layer.
#include "library/pages/FaderLayerDocumentDialogs.h"

#include "library/FaderLayerDocument.h"
#include "library/LibraryFolder.h"
#include "popups/MessageBoxes.h"

namespace
{
constexpr const char* layerPattern = "*.layer";
} // namespace

void loadFaderLayer(int area, int layer)
{
    popups::FileChoice choice;
    choice.kind = popups::FileChoice::Kind::openFile;
    choice.title = "Please select fader layer...";
    choice.start = library::getLibraryFolder();
    choice.pattern = layerPattern;
    popups::chooseFile(choice,
                       [area, layer](const juce::File& chosen)
                       {
                           if (chosen != juce::File() &&
                               loadFaderLayerFile(area, layer, chosen) == FaderLayerLoad::missingFile)
                               popups::showWarningBox("Failed to open fader layer...", "This wasn't a valid file...");
                       });
}

void saveFaderLayer(int area, int layer)
{
    popups::FileChoice choice;
    choice.kind = popups::FileChoice::Kind::saveFile;
    choice.title = "Save fader layer...";
    choice.start = defaultFaderLayerFile(area, layer);
    choice.pattern = layerPattern;
    choice.saveExtension = ".layer";
    choice.askBeforeOverwrite = true;
    popups::chooseFile(choice,
                       [area, layer](const juce::File& chosen)
                       {
                           if (chosen != juce::File())
                               saveFaderLayerFile(area, layer, chosen);
                       });
}
