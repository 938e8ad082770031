// The program's commands a Dorvik surface's keys run: the recorder windows' toggles of the main window.
#pragma once

#include "ncl/Seam.h"

namespace sfc
{
/** Runs a command of the main window's command table, after the key's handling has ended. */
class DorvikCommands
{
public:
    virtual ~DorvikCommands() = default;
    virtual void invokeCommandLater(int commandId) = 0;
};

/** The main window's commands; installed while the main component's control surfaces live. */
extern ncl::Seam<DorvikCommands> dorvikCommandSeam;

/** The commands the recorder key (note 87) runs: the USB recorder's window while it is shown, else the SD's. */
constexpr int toggleUsbRecorderCommand = 0x2021;
constexpr int toggleSdRecorderCommand = 0x2022;
} // namespace sfc
