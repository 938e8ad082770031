// The values a console derives from the values it holds, as rules over a state read by path, for a simulated console
// that keeps no tree of its own.
#pragma once

#include <string>
#include <vector>

namespace ae::derivations
{
/**
    The console's state as the rules read it, each value by its path below the audio-engine root ("ch.1.mute"). A
    reader that does not hold a value gives the fallback the rule names: the parameter's lowest value (0, or
    levelFloor for a level).
*/
class ConsoleState
{
public:
    virtual ~ConsoleState() = default;
    /** A switch or an integer (0, 1, ...), a list's step, or a level in dB. */
    virtual float number(const std::string& path, float fallback) const = 0;
    /** A text: a tag list, or a list's item name (the form in which a list's value travels); empty when none. */
    virtual std::string text(const std::string& path) const = 0;
};

/** The level of a fader at its lowest (no signal), in dB. */
constexpr float levelFloor = -144.0f;

/** One derived value, by its path: a level, or an integer (the effective mutes, the solo lamps, the solo state). */
struct Derived
{
    std::string path;
    float value = 0;
    bool level = false;
};

/**
    Every value the console derives, from state, as the audio-engine hooks derive them while no editor is connected:
    - "$sololed" of each strip and DCA group, "solo" and "sip" of "$stat": the solo evaluation (listen switches,
      then input strips, buses, mains, matrices and DCA groups, each overridden by those before it);
    - "$mute" of each strip: its mute, else held by solo-in-place, a mute group, or a muting DCA group (the mute
      group override lifting a hold), main 1's mute for the mains linked to it, the talkback strip's talk state;
    - "$fdr" of each strip: its fader with its DCA groups' faders (a muting DCA group silences it), plus main 1's for
      the linked mains, the talk level on the talkback strip; stored as a level parameter stores it;
    - "$mute" of each input source 1 to 448: its mute, else held by a mute group.
    The order is the order above; a value that depends on another comes after it.
*/
std::vector<Derived> deriveAll(const ConsoleState& state);

/** The path of strip 0..75 ("ch.1" to "mtx.8"), and of input source 1..448 ("io.in.LCL.1"); empty outside. */
std::string stripPath(int strip);
std::string sourcePath(int number);
} // namespace ae::derivations
