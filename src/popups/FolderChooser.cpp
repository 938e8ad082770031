// The platform's native folder chooser as the default.
#include "popups/FolderChooser.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace popups
{
namespace
{
class NativeFolderChooser final : public FolderChooser
{
public:
    std::optional<juce::File> chooseFolder(const juce::String& title, const juce::File& start,
                                           const juce::String& pattern) override
    {
        constexpr bool nativeDialog = true;
        // No parent window: the chooser stands on its own, as the library's file dialogs do.
        juce::FileChooser chooser(title, start, pattern, nativeDialog);
        if (!chooser.browseForDirectory())
            return std::nullopt;
        return chooser.getResult();
    }
};

NativeFolderChooser nativeChooser;
FolderChooser* installed = nullptr;
} // namespace

std::optional<juce::File> chooseFolder(const juce::String& title, const juce::File& start, const juce::String& pattern)
{
    return (installed != nullptr ? *installed : static_cast<FolderChooser&>(nativeChooser))
        .chooseFolder(title, start, pattern);
}

void setFolderChooser(FolderChooser* chooser)
{
    installed = chooser;
}
} // namespace popups
