// The rules of the remote setup page and the Dorvik panel as plain data and functions.
#include "shell/RemoteSetupRules.h"

#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "ae/SourceLookup.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "ncl/Cpar.h"
#include "shell/CustomControlRules.h"

#include <algorithm>
#include <cctype>

namespace app
{
namespace
{
// Translates between a Dorvik surface's values and what its panel and the remote setup page show:
// lit keys, layer choices, captions, device model and bank lights. These lookups work on the
// values or the layer passed in and change nothing. clearHeadampRemotes stands apart: it walks the
// engine's input sources and writes to their remote switches.
constexpr int bankSize = 8;

bool containsIgnoringCase(const std::string& text, const std::string& word)
{
    // tolower is undefined for most negative values, which a plain char above 127 can become,
    // hence the cast.
    const auto lower = [](char c) { return (char) std::tolower((unsigned char) c); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}
} // namespace

// Both CC keys carry encoder value 3, so isAssignKeyLit lights them together.
const AssignKey assignKeys[assignKeyCount] = {
    {"GAIN", 40, 0}, {"PAN", 42, 2}, {"EQ", 44, 4}, {"TRIM", 41, 1}, {"< CC", 43, 3}, {"CC >", 45, 3},
};

const char* const faderLayerCaptions[faderLayerChoiceCount] = {"FOLLOW SELECTED (Edit)",
                                                               "CH 1-16",
                                                               "CH 17-32",
                                                               "CH 33-A8",
                                                               "CH 1-40",
                                                               "AUX",
                                                               "BUSES",
                                                               "MAIN|MTX",
                                                               "DCA",
                                                               "ALL",
                                                               "USER 1",
                                                               "USER 2"};

bool isAssignKeyLit(int key, int encoder, bool sendsToFaders)
{
    return key >= 0 && key < assignKeyCount && !sendsToFaders && assignKeys[key].litEncoder == encoder;
}

int dorvikLayerChoice(int layerPosition)
{
    return std::clamp(layerPosition - userLayers::firstNumbered, 0, numberedLayerCount - 1);
}

int dorvikLayerValue(int choice)
{
    // Clamped before the + 1, so choice 0 and anything below it write 1.
    return std::clamp(choice, 0, numberedLayerCount - 1) + 1;
}

const char* faderLayerCaption(int value)
{
    return value >= 0 && value < faderLayerChoiceCount ? faderLayerCaptions[value] : "";
}

int controlledFaderLayer(int faderLayerValue, int editorLayerIndex)
{
    // Value 1 means layer 0, since value 0 is taken by following the editor. Neither argument is
    // clamped here.
    return faderLayerValue == 0 ? editorLayerIndex : faderLayerValue - 1;
}

int surfaceModelOf(const std::string& deviceName)
{
    if (containsIgnoringCase(deviceName, "Dorvik-Ext"))
        return 2;
    return containsIgnoringCase(deviceName, "Dorvik One") ? 1 : 0;
}

BankLights bankLights(int position, const ce::CfaderLayer* layer)
{
    BankLights lights;
    // Set before the null check, so the left light follows the position even without a layer.
    lights.left = position != 0;
    if (layer == nullptr)
        return lights;
    // At position 8 the search starts at fader 16, past the bank of eight, and ends at the first
    // one with a type above 0; null faders are skipped.
    for (int p = position + bankSize; p < layer->getFaderCount() && !lights.right; ++p)
        if (const auto* fader = layer->getFader(p))
            lights.right = ncl::indexOf(fader->type) > 0;
    return lights;
}

void clearHeadampRemotes(CaudioEngine& engine)
{
    // Starts at 1, leaving out number 0. The cast gives null for anything that is not a Csource,
    // so such entries are passed over.
    for (int number = 1; number < ae::globalSourceCount; ++number)
        if (auto* source = dynamic_cast<ae::Csource*>(ae::findInputSource(engine, number)))
            if (source->remote != nullptr)
                source->remote->setIndex(0, ncl::noForce, ncl::editorSource);
}
} // namespace app
