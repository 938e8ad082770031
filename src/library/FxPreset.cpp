// Effects presets: one effects unit as an "fxpreset.11" document.
#include "library/FxPreset.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "library/DocumentApply.h"
#include "library/DocumentFrame.h"
#include "library/JsonPath.h"
#include "library/LibraryFeedback.h"
#include "library/ScopeGate.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cstr.h"

#include <algorithm>

using namespace library;

namespace
{
/** The model name travels in a text of 16 bytes, so longer names compare by their start. */
constexpr size_t modelNameLength = 15;

// The parameter is unsigned, so a negative number converted by a caller becomes a huge one and
// fails the same range check.
ae::Cfxunit* fxUnit(unsigned unit)
{
    return audioEngine != nullptr && unit < (unsigned) fxUnitCount ? &audioEngine->fx->unit((int) unit) : nullptr;
}

// The gate is built from the mirror's scopes on each call, so the answer follows their present
// state. A unit the gate does not allow counts as safe.
bool isUnitSafe(unsigned unit)
{
    auto* mirror = CcontrolEngine::getMirror();
    const ScopeGate safes(nullptr, mirror != nullptr ? mirror->scopes : nullptr);
    return !safes.allows([](const ce::Cscopes& s) { return s.fx; }, (int) unit);
}
} // namespace

std::string presetModelName(ncl::JsonVariant unitData)
{
    const auto model = unitData.getMember("mdl");
    if (!model.isString())
        return {};
    return std::string(model.asString(), std::min(model.stringLength(), modelNameLength));
}

// Compares whole short names, case included, and the first match wins. Row 0 is a valid result, so
// callers must test for a negative value.
int findUnitModel(ae::Cfxunit& unit, const std::string& name)
{
    const auto& model = unit.model();
    for (int row = 0; row < model.getSteps(); ++row)
        if (name == model.getItemText(row, true))
            return row;
    return -1;
}

bool saveFxPreset(const juce::File& file, unsigned unit)
{
    auto* fx = fxUnit(unit);
    if (fx == nullptr)
        return false;

    // Lives until the function returns, so the busy screen also covers the write at the end and
    // goes away on failure too.
    const BusyScope busy;
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::fxPreset).pool);
    auto root = startDocument(document, DocumentKind::fxPreset);
    // Stored counting from 1: unit 0 is written as 1, and readFxPresetInfo subtracts the 1 again.
    root.getOrAddMember("source_fx_engine").setInt(unit + 1);
    // The member is made before the name is known. If the model has no long name no text is set,
    // and readFxPresetInfo then leaves its info cleared.
    auto info = root.getOrAddMember("info_text");
    if (const char* name = fx->model().getText(true))
        info.setString(name);
    fx->exportJson(root, "fx_data", false);
    return saveLibraryDocument(document, DocumentKind::fxPreset, file);
}

bool loadFxPreset(const juce::File& file, unsigned unit, Quiet quiet)
{
    auto* fx = fxUnit(unit);
    if (fx == nullptr)
        return false;

    // Affects the alerts only; the checks and the result are the same for a quiet load.
    const bool show = quiet == Quiet::no;
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::fxPreset).pool);
    if (!readLibraryDocument(file, DocumentKind::fxPreset, document, "PRESET LOAD ERROR", show))
        return false;
    const auto data = document.root().getMember("fx_data");
    if (findUnitModel(*fx, presetModelName(data)) < 0)
    {
        showError("PRESET LOAD ERROR", "EFFECT CANNOT BE LOADED INTO SELECTED SLOT", nullptr, show);
        return false;
    }
    // Tested after the model, so a preset that fails both checks is reported as not fitting the
    // slot.
    if (isUnitSafe(unit))
    {
        showError("PRESET LOAD ERROR", "FX ENGINE IS SAFE", nullptr, show);
        return false;
    }
    // The only step that changes the unit; each refusal returns before it, so a rejected preset
    // leaves the unit as it was.
    applyJson(*fx, data);
    return true;
}

void readFxPresetInfo(const juce::File& file, Cstrref* info, ncl::Cpar* source)
{
    // Cleared before reading, so an unreadable file does not leave the text of the preset selected
    // before.
    if (info != nullptr)
        info->clear();
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::fxPreset).pool);
    if (!readLibraryDocument(file, DocumentKind::fxPreset, document, "FX PRESET LOAD ERROR", true))
        return;

    auto root = document.root();
    const auto text = root.getMember("info_text");
    if (info != nullptr && text.isString())
        info->assign(text.asString());

    // Older documents count the unit from 0 under "index"; any index can be read, so it is bounded before the count
    // from 1 is formed.
    const auto index = root.getMember("index");
    // With 16 units, index 3 gives unit 4. Index -5 is held at -1 and gives 0, index 99 is held at
    // 16 and gives 17, and both fail the range test below. Without the bound, adding 1 to the
    // largest 64-bit value would overflow.
    const int64_t unit = isPresent(index) ? std::clamp<int64_t>(index.asInt64(), -1, fxUnitCount) + 1
                                          : root.getMember("source_fx_engine").asInt64();
    if (source != nullptr && unit >= 1 && unit <= fxUnitCount)
        source->setIndex((int) unit - 1, ncl::noForce, ncl::editorSource);
}
