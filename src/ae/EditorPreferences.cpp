// The seam through which the audio-engine tree reads the editor's own preferences.
#include "ae/EditorPreferences.h"

namespace ae
{
ncl::Seam<EditorPreferences> editorPreferencesSeam{"editor preferences"};

bool isFullSizeConsole()
{
    const auto* preferences = editorPreferencesSeam.get();
    return preferences == nullptr || preferences->isFullSizeConsole();
}

bool reducesMeters()
{
    const auto* preferences = editorPreferencesSeam.get();
    return preferences != nullptr && preferences->reducesMeters();
}
} // namespace ae
