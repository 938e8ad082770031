// Fader-layer files: one layer of a console-mirror fader area saved as a "faderlayer.1" document and loaded back.
#include "library/FaderLayerDocument.h"

#include "ce/CcontrolEngine.h"
#include "library/DocumentApply.h"
#include "library/DocumentFrame.h"
#include "library/LibraryFeedback.h"
#include "library/LibraryFolder.h"
#include "ncl/Console.h"

using namespace library;

namespace
{
// Null stands for no mirror, an area outside 0 to areaCount - 1, or an area the mirror does not
// give. The layer number goes to getLayer as it came.
ce::CfaderLayer* mirrorLayer(int area, int layer)
{
    auto* mirror = CcontrolEngine::getMirror();
    auto* faderArea = mirror != nullptr && area >= 0 && area < ce::areaCount ? mirror->getArea(area) : nullptr;
    return faderArea != nullptr ? faderArea->getLayer(layer) : nullptr;
}

/** The fader-layer pop-ups are done with the layer: its views redraw from the new assignment. */
void refreshLayerViews()
{
    auto* local = CcontrolEngine::getLocal();
    if (local == nullptr)
        return;
    if (local->localFlag != nullptr)
        local->localFlag->setIndex(0, ncl::noForce, ncl::editorSource);
    // The layer number itself stays the same, so its listeners have to be notified by hand to pick
    // up the new assignment.
    if (local->localState != nullptr && local->localState->layerId != nullptr)
        local->localState->layerId->notifyChange();
}
} // namespace

juce::File faderLayerFile(const juce::File& chosen)
{
    // Only the part after the last dot is replaced: "Set 1.5" becomes "Set 1.layer", while "Intro"
    // becomes "Intro.layer".
    return chosen.withFileExtension("layer");
}

juce::File defaultFaderLayerFile(int area, int layer)
{
    auto folder = getLibraryFolder();
    if (!folder.isDirectory())
        folder = folder.getParentDirectory();
    juce::String name;
    // With an area out of range or no layer node the name stays empty, and the proposal is just
    // the extension.
    if (area >= 0 && area < ce::areaCount)
        if (auto* node = mirrorLayer(area, layer))
            name = juce::File::createLegalFileName(juce::String(ncl::copiedText(node->name)));
    return folder.getChildFile(name + ".layer");
}

FaderLayerLoad loadFaderLayerFile(int area, int layer, const juce::File& chosen)
{
    const auto file = faderLayerFile(chosen);
    if (!file.existsAsFile())
        return FaderLayerLoad::missingFile;
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::faderLayer).pool);
    switch (readDocument(file, DocumentKind::faderLayer, document))
    {
        case DocumentRead::ok:
            break;
        case DocumentRead::unreadable:
            return FaderLayerLoad::unreadable;
        case DocumentRead::invalid:
            if (consoleStream != nullptr)
                consoleStream->printf("Layer: Error parsing the file\n");
            showError("FADER LAYER LOAD ERROR", "INVALID FILE");
            return FaderLayerLoad::invalid;
    }
    // Looked up before anything is cleared, so a document without this object leaves the edit
    // layer as it was.
    const auto assignment = document.root().getMember("layer");
    if (!assignment.isObject())
        return FaderLayerLoad::noLayer;

    auto* mirror = CcontrolEngine::getMirror();
    const bool editArea = area == ce::editArea;
    // Applying writes only the members the file holds, so in the editor's own area old assignments
    // would remain beside the new ones without this clearing.
    if (editArea && mirror != nullptr)
        mirror->clearEditLayer(layer);
    applyJsonTo(mirrorLayer(area, layer), assignment);
    auto* local = CcontrolEngine::getLocal();
    // Follows the apply because the count has to reflect the faders just assigned.
    if (editArea && local != nullptr && local->localState != nullptr)
        local->localState->updateLayerStripCount(layer);
    refreshLayerViews();
    return FaderLayerLoad::loaded;
}

bool saveFaderLayerFile(int area, int layer, const juce::File& chosen)
{
    const auto file = faderLayerFile(chosen);
    const auto& limits = getDocumentLimits(DocumentKind::faderLayer);
    ncl::JsonDocument document(limits.pool);
    auto root = document.root();
    writeShortDocumentHeader(root, limits.type);
    // Unlike loading, saving accepts an area out of range: -1 or areaCount both save the editor's
    // own area.
    const int savedArea = area >= 0 && area < ce::areaCount ? area : ce::editArea;
    // Without a layer node only the header is written, and loading such a file ends in noLayer.
    if (auto* node = mirrorLayer(savedArea, layer))
        node->exportJson(root, "layer", false);
    return writeDocument(document, DocumentKind::faderLayer, file);
}
