// The one installation point of the core's process-wide seams: the providers that answer the lower layers.
#pragma once

#include <memory>

class CaudioEngine;

/**
    Installs, for one audio-engine root, the provider of every seam the core declares and removes them again:

    | seam                      | declared in                         | provider                                      |
    |---------------------------|-------------------------------------|-----------------------------------------------|
    | ncl::connectionSeam       | ncl/Cpar.h                          | the editor-local engine's connected flag      |
    | ae::editorPreferencesSeam | ae/EditorPreferences.h              | the editor-local control engine's preferences |
    | ae::exclusiveSoloSeam     | models/ExclusiveSolo.h              | the solo configuration of the switch's tree   |
    | ae::meterSubscriptionSeam | models/MeterSubscription.h          | the console link's meter subscription         |
    | ae::fxSourceLinkSeam      | models/fx/Cfxunit.h                 | the I/O node of the unit's own tree           |
    | ce::consoleStateSeam      | ce/ConsoleStateQuery.h              | the audio-engine tree of this root            |
    | ae::midiFeedbackSeam      | models/MidiFeedback.h               | the editor-local control engine's MIDI engine |
    | ce::midiFaderPortSeam     | ce/MidiFaderPort.h                  | the editor-local control engine's MIDI engine |
    | ce::midiMixingSeam        | ce/midi/MidiMixing.h                | the surface layer, on the console mirror      |
    | ce::userControlTargetSeam | ce/user/UserControlTargets.h        | the surface layer, on the console's trees     |
    | sfc::showNavigationSeam   | surface/usercontrol/ShowNavigator.h | the library's show navigation                 |

    The Dorvik seam (ae/Dorvik.h) belongs to the surface bridge, which the main component makes after the start-up
    (app/ControlSurfaces) and which installs itself there for its lifetime (surface/dorvik/DorvikSurfaces).

    The start-up holds the program's instance from right after the root is built until the tree threads have
    stopped. A test rig that builds a root of its own may hold one for it the same way.
*/
class EngineSeams
{
public:
    explicit EngineSeams(CaudioEngine& engine);
    ~EngineSeams();

    EngineSeams(const EngineSeams&) = delete;
    EngineSeams& operator=(const EngineSeams&) = delete;

private:
    class Providers;
    std::unique_ptr<Providers> providers;
};
