// What the setup pages decide without a display.
#include "shell/SetupRules.h"

#include "ae/Cchannel.h"
#include "ce/Clocalprefs.h"

#include <cstdio>
#include <cstring>

namespace setup
{
namespace
{
/** By automatic switching (rows: on, off) and the input the strip is on (columns: alt, main). The dimmed alt colour
    is the bright one at half brightness, each colour byte shifted right by one. */
constexpr uint32_t dotColours[2][2] = {{altInputTile, mainInputTile}, {0xff5e310d, 0xff3d4c80}};
static_assert(dotColours[1][0] == (0xff000000 | ((altInputTile >> 1) & 0x7f7f7f)));

/** A strip's name holds at most 16 characters; one more for the terminator. */
constexpr int nameCapacity = 17;
} // namespace

uint32_t inputSelectDotColour(bool autoSwitch, bool onAlt)
{
    return dotColours[autoSwitch ? 0 : 1][onAlt ? 0 : 1];
}

std::string clockDeviationText(int ppm)
{
    char text[24];
    std::snprintf(text, sizeof text, "%+d ppm", ppm);
    return text;
}

const ListenTarget* listenTarget(const ListenAssignment& assignment, int choice)
{
    return choice == 1 || choice == 2 ? &assignment.targets[choice - 1] : nullptr;
}

bool isSetUpForListening(const ae::Cchannel& strip, const ListenAssignment& assignment)
{
    char name[nameCapacity] = {};
    if (strip.name != nullptr)
        strip.name->copyString(name, nameCapacity);
    return ncl::indexOf(strip.col, -1) == assignment.colourStep &&
           ncl::indexOf(strip.icon, -1) == assignment.iconStep && std::strcmp(name, assignment.name) == 0;
}

void customiseForListening(ae::Cchannel& strip, const ListenAssignment& assignment)
{
    if (strip.clink != nullptr)
        strip.clink->setIndex(0, ncl::noForce, ncl::editorSource);
    if (strip.col != nullptr)
        strip.col->setIndex(assignment.colourStep, ncl::noForce, ncl::editorSource);
    if (strip.name != nullptr)
        strip.name->setFromText(assignment.name, -1, ncl::noForce, ncl::editorSource);
    if (strip.icon != nullptr)
        strip.icon->setIndex(assignment.iconStep, ncl::noForce, ncl::editorSource);
    if (strip.led != nullptr)
        strip.led->setIndex(0, ncl::noForce, ncl::editorSource);
}

bool isGroupOnTop(const Clocalprefs& prefs, OnTopGroup group)
{
    for (int child = group.first; child <= group.last; ++child)
        if (!ncl::isOn(prefs.windowOnTop[child - 1]))
            return false;
    return true;
}

void setGroupOnTop(Clocalprefs& prefs, OnTopGroup group, bool on)
{
    for (int child = group.first; child <= group.last; ++child)
        if (auto* entry = prefs.windowOnTop[child - 1])
            entry->setValue(on ? 1.0f : 0.0f, ncl::noForce, ncl::editorSource);
}
} // namespace setup
