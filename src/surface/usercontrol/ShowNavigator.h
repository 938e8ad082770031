// What the user-control actions ask of the library's show navigation, reached through a seam since the surface layer
// stands below the library.
#pragma once

#include "ncl/Seam.h"

namespace sfc
{
/**
    The show navigation of the library: the program installs the one provider (engine/EngineSeams), which calls
    library/ShowNavigation. Called on the message thread, or on the MIDI input thread for a surface's buttons; the
    library serialises recalls under its show-recall lock.
*/
class ShowNavigator
{
public:
    virtual ~ShowNavigator() = default;

    /** Moves through the console's show; action is a navigation action (GO 0, PREV 2, NEXT 3, GOPREV 4, GONEXT 5). */
    virtual void navigateConsoleShow(int action) = 0;
    /** Moves through the show open in the editor, with the same actions; load errors are shown. */
    virtual void navigateLocalShow(int action) = 0;
    /** Recalls the first scene of the open show whose tag gives program (1..16384); quiet keeps load errors unshown. */
    virtual void recallSceneByProgramTag(int program, bool quiet) = 0;
};

/** The library's show navigation; while none is installed the show actions do nothing. */
extern ncl::Seam<ShowNavigator> showNavigationSeam;
} // namespace sfc
