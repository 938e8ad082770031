// The version text of the console software this build stands for.
#pragma once

/** "$firmware" of the system configuration starts with it; the MIDI remote channel and the DAW surfaces report it. */
constexpr const char* buildVersion = "VERSION_FULL";
