// What the connection reads from a console's firmware text: whether the editor may connect, how the page shows it.
#pragma once

#include <juce_core/juce_core.h>

namespace setup
{
/** The oldest firmware the editor speaks with: 3.1. */
constexpr int oldestMajor = 3;
constexpr int oldestMinor = 1;

/**
    True when the text begins with a version of 3.1 or later, compared as numbers: the digits before the first
    "." are the major number and the digits after it the minor one (none: 0). "3.10" and "10.0" are accepted,
    "3.0.9" and a text without a leading number are refused.
*/
bool isFirmwareAccepted(const juce::String& firmware);

/** The firmware text up to, not including, its second "-"; with fewer than two "-" the whole text. */
juce::String shownFirmware(const juce::String& firmware);

/** How a firmware text is drawn: a build with local changes, a release, or anything else. */
enum class FirmwareKind
{
    dirty,
    release,
    other
};

/** "-dirty" anywhere makes it dirty; else a text that ends in "release" is a release. */
FirmwareKind firmwareKind(const juce::String& firmware);
} // namespace setup
