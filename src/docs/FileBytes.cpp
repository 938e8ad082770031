// Writing a whole file from bytes through a temporary file in the same folder.
#include "docs/FileBytes.h"

bool writeFileBytes(const juce::File& file, const char* data, int size)
{
    if (size < 0 || (data == nullptr && size > 0))
        return false;

    juce::TemporaryFile temporary(file);
    {
        juce::FileOutputStream out(temporary.getFile(), 32768);
        if (!out.openedOk() || !out.setPosition(0) || out.truncate().failed())
            return false;
        if (size > 0 && !out.write(data, (size_t) size))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    return temporary.getFile().moveFileTo(file);
}
