// Termination requests from outside (SIGTERM, SIGINT) turned into an orderly quit on the message thread.
#pragma once

#include <functional>

namespace platform
{
/**
    From now on SIGTERM and SIGINT no longer end the process at once: each calls onQuit on the message thread, where
    the program can quit the way closing its window does. Call on the message thread once the message loop exists.
*/
void routeQuitSignals(std::function<void()> onQuit);

/** Gives both signals their default effect again and forgets the callback; on the message thread. */
void restoreQuitSignals();
} // namespace platform
