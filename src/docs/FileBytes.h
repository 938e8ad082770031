// Writing a whole file from bytes, so that a failed write never destroys the previous content.
#pragma once

#include <juce_core/juce_core.h>

/**
    Replaces the whole content of file by size bytes of data. The bytes go to a temporary file in the same folder,
    which is renamed over file once it is complete; the folder must exist. False when the temporary file could not
    be opened, written or moved into place, and the previous file is then left as it was.
*/
bool writeFileBytes(const juce::File& file, const char* data, int size);
