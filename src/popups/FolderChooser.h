// The platform's folder chooser, behind one presenter that tests can script.
#pragma once

#include <juce_core/juce_core.h>
#include <optional>

namespace popups
{
/** Asks the user for a folder and waits for the answer; nothing when the user cancels. */
class FolderChooser
{
public:
    virtual ~FolderChooser() = default;
    virtual std::optional<juce::File> chooseFolder(const juce::String& title, const juce::File& start,
                                                   const juce::String& pattern) = 0;
};

/** Asks through the installed chooser, or the platform's native one while none is installed. Message thread only. */
std::optional<juce::File> chooseFolder(const juce::String& title, const juce::File& start, const juce::String& pattern);

/** Installs the chooser; null restores the platform's. The caller keeps ownership. */
void setFolderChooser(FolderChooser* chooser);
} // namespace popups
