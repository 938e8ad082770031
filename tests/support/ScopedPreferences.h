// The editor-local preferences ("_guiprefs") as a test found them, written back when it ends.
#pragma once

#include "ncl/Cpar.h"

#include <string>
#include <vector>

namespace zarn::test
{
/**
    Notes the value of every parameter below the preferences node when made, and when it goes writes back each one
    that changed, in tree order, as the editor would write it (listeners hear it). A test that changes preferences,
    or runs code that does, leaves them as it found them for the next test on the same engine.
*/
class ScopedPreferences
{
public:
    /** The preferences of the editor-local control engine, which must be running. */
    ScopedPreferences();
    /** Any node of preferences: a fresh control engine's, or a part of one. */
    explicit ScopedPreferences(ncl::Cnode& preferences);
    ~ScopedPreferences();

    ScopedPreferences(const ScopedPreferences&) = delete;
    ScopedPreferences& operator=(const ScopedPreferences&) = delete;

private:
    struct Saved
    {
        ncl::Cpar* par;
        float position;
        std::string text;
    };

    void note(ncl::Cnode& node);

    std::vector<Saved> saved;
};
} // namespace zarn::test
