// Whether the toolkit can show windows at all, and the one line that says so when it cannot.
#pragma once

/**
    True when the display the toolkit will show its windows on can be opened. When it cannot, prints one line on
    standard error that names the program, the display tried (DISPLAY, or the toolkit's ":0.0" when that is unset)
    and the advice, "<program>: cannot open the display ":1" (DISPLAY=":1"): <advice>.", and returns false. Writes
    no file: call it before anything that would. The connection it opened stays open until the process ends.
*/
bool checkDisplay(const char* program, const char* advice);
