// The toolkit's own connection to the X display, for tests of what the toolkit does with it: closed and opened again
// as at start-up, and its requests counted and made up to a number (the X types stay in the source file).
#pragma once

namespace zarn::test::toolkitDisplay
{
/** Closes the toolkit's connection and opens a new one; false when none opens. No window of the toolkit may be open. */
bool reopen();

/** The number the connection gives its next request: one more than the requests it has made. */
unsigned long nextRequest();

/**
    Makes requests that do nothing until nextRequest() is next; none when it is there already. The display library
    holds them in its buffer and sends it whenever it fills.
*/
void requestNothingUntil(unsigned long next);

/** Sends every request held and waits for the display's reply, which reads what it sent meanwhile into the queue. */
void sync();
} // namespace zarn::test::toolkitDisplay
