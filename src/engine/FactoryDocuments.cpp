// The three built-in factory snapshot documents (full-size, rack, compact) and the factory initialisation.
#include "engine/FactoryDocuments.h"

#include "FactoryData.h"
#include "ae/CaudioEngine.h"
#include "ae/Cglobals.h"
#include "ce/CcontrolEngine.h"
#include "library/SnapshotLoad.h"

#include <string>

namespace ae
{
namespace
{
// Parses the embedded factory texts into one static document per console model and applies the one
// that matches the preferred model, to the whole state, a scope or a single layer.
// parseFactoryDocuments() has to run before defaults are applied; start-up calls it ahead of the
// state restore, whose fallback is applyFactoryDefaults().
struct FactoryText
{
    const char* data;
    int size;
};

// The order must match the model values, since a model is used directly as the index here and in
// factoryDocuments.
const FactoryText factoryTexts[factoryModelCount] = {
    {FactoryData::zarnfullsize_json, FactoryData::zarnfullsize_jsonSize},
    {FactoryData::zarnrack_json, FactoryData::zarnrack_jsonSize},
    {FactoryData::zarncompact_json, FactoryData::zarncompact_jsonSize},
};

ncl::JsonDocument factoryDocuments[factoryModelCount] = {
    ncl::JsonDocument(factoryDocumentCapacity),
    ncl::JsonDocument(factoryDocumentCapacity),
    ncl::JsonDocument(factoryDocumentCapacity),
};

} // namespace

void clearActiveScene(CcontrolEngine* engine)
{
    if (engine != nullptr && engine->library != nullptr && engine->library->activeScene != nullptr)
        engine->library->activeScene->setFromText("", -1, ncl::force, ncl::editorSource);
}

const char* getFactoryText(int model, size_t& size)
{
    // Out-of-range models are clamped, not refused: -1 gives the first text and 7 the last.
    const auto& text = factoryTexts[juce::jlimit(0, (int) factoryModelCount - 1, model)];
    size = (size_t) text.size;
    return text.data;
}

ncl::JsonDocument& getFactoryDocument(int model)
{
    return factoryDocuments[juce::jlimit(0, (int) factoryModelCount - 1, model)];
}

void parseFactoryDocuments()
{
    for (int model = 0; model < factoryModelCount; ++model)
    {
        size_t size = 0;
        const char* text = getFactoryText(model, size);
        // Emptied first, so that a second engine start in the same process parses afresh.
        factoryDocuments[model].clear();
        factoryDocuments[model].parse(text, size, ncl::JsonDocument::defaultNestingLimit);
    }
}

ncl::JsonDocument& getActiveFactoryDocument()
{
    const auto* local = CcontrolEngine::getLocal();
    const int model = local != nullptr && local->localPrefs != nullptr && local->localPrefs->consoleModel != nullptr
                          ? local->localPrefs->consoleModel->getIndex()
                          : (int) factoryFullSize;
    // An index other than compact or rack falls back to full-size, as do missing preferences.
    return getFactoryDocument(model == factoryCompact || model == factoryRack ? model : (int) factoryFullSize);
}
} // namespace ae

void applyFactoryDefaults(ncl::Cnode* scope)
{
    auto& document = ae::getActiveFactoryDocument();
    // Null for a null scope and also for a node that is not a Cscopes; both lead to the full
    // restore below.
    auto* scopes = dynamic_cast<ce::Cscopes*>(scope);
    if (scopes != nullptr && !scopes->coversAll())
    {
        // A partial load returns early and so leaves the active scene's name alone.
        applySnapshotDocument(document, scopes, nullptr, SnapshotApplyMode::LoadIgnoringSafes, RoutingOnly::no);
        return;
    }
    applySnapshotDocument(document, nullptr, nullptr, SnapshotApplyMode::Restore, RoutingOnly::no);

    auto* mirror = CcontrolEngine::getMirror();
    auto* local = CcontrolEngine::getLocal();
    // While the editor is connected, the mirror's active scene is left as it is; the local one is
    // cleared in either case.
    if (local == nullptr || !local->isConnected())
        ae::clearActiveScene(mirror);
    ae::clearActiveScene(local);
}

void applyDefaultLayerStrip(int area, int layer)
{
    auto* mirror = CcontrolEngine::getMirror();
    if (mirror == nullptr || area < 0 || area >= ce::areaCount || layer < 0)
        return;
    auto* faderArea = mirror->getArea(area);
    if (faderArea == nullptr || layer >= faderArea->getLayerCount())
        return;
    auto* layerNode = faderArea->getLayer(layer);
    if (layerNode == nullptr)
        return;

    const auto data = ae::getActiveFactoryDocument().root().getMember("ce_data");
    ncl::JsonVariant entry;
    if (data.isObject())
    {
        const auto areaDefaults = data.getMember("layer").getMember(ce::getAreaShape(area).key);
        // Layers are keyed from 1 in the document: layer 0 reads member "1" under the area's key.
        if (areaDefaults.isObject())
            entry = areaDefaults.getMember(std::to_string(layer + 1).c_str());
    }
    // Runs even when the document has no entry for the layer, then with a default-constructed
    // variant.
    layerNode->execJson(entry, ncl::editorSource, false);
}
