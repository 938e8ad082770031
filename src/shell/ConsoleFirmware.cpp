// The firmware gate and the firmware text as the connect page shows it.
#include "shell/ConsoleFirmware.h"

namespace setup
{
namespace
{
/** Reads the digits at pos as a number; -1 when there are none. Stops before overflowing. */
int readNumber(const juce::String& text, int& pos)
{
    int value = -1;
    while (pos < text.length() && juce::CharacterFunctions::isDigit(text[pos]))
    {
        value = juce::jmin(99999, juce::jmax(0, value) * 10 + (text[pos] - '0'));
        ++pos;
    }
    return value;
}
} // namespace

bool isFirmwareAccepted(const juce::String& firmware)
{
    int pos = 0;
    const int major = readNumber(firmware, pos);
    if (major < 0)
        return false;
    int minor = 0;
    if (pos < firmware.length() && firmware[pos] == '.')
    {
        ++pos;
        minor = juce::jmax(0, readNumber(firmware, pos));
    }
    return major > oldestMajor || (major == oldestMajor && minor >= oldestMinor);
}

juce::String shownFirmware(const juce::String& firmware)
{
    const int first = firmware.indexOfChar('-');
    const int second = first < 0 ? -1 : firmware.indexOfChar(first + 1, '-');
    return second < 0 ? firmware : firmware.substring(0, second);
}

FirmwareKind firmwareKind(const juce::String& firmware)
{
    if (firmware.contains("-dirty"))
        return FirmwareKind::dirty;
    return firmware.endsWith("release") ? FirmwareKind::release : FirmwareKind::other;
}
} // namespace setup
