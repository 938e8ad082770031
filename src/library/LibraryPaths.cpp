// The library pages' path rules.
#include "library/LibraryPaths.h"

#include "library/ShowFile.h"

#include <cstring>

namespace library
{
namespace
{
constexpr const char* showExtension = ".show";

// The match is exact, letter case included, so "A.SHOW" does not end with ".show". The length test
// comes first because text.size() - n would wrap for a shorter text.
bool endsWith(const std::string& text, const char* suffix)
{
    const size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}
} // namespace

bool isPlainFileName(const std::string& name)
{
    // The name editor lets "/" and ":" through; a name is only ever a file within the folder it is saved in.
    if (name == "." || name == "..")
        return false;
    for (const char c : name)
    {
        // Read as unsigned, a byte of 0x80 or above (part of a UTF-8 letter) does not turn
        // negative and fall below 0x20 as a control character.
        const auto u = (unsigned char) c;
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

bool isEmptyOrDriveOnly(const std::string& path)
{
    // The first character is not checked to be a letter: any two characters that end in ":" count.
    return path.empty() || (path.size() == 2 && path[1] == ':');
}

SavePath composeSavePath(const std::string& folder, const std::string& name, const char* extension)
{
    SavePath result;
    if (!isPlainFileName(name))
    {
        result.refusal = SavePathRefusal::notAFileName;
        return result;
    }
    // No separator is added, so folder must bring its own. An empty name passes: "/a/" with
    // ".show" gives "/a/.show". On a refusal, result.path stays empty.
    const std::string path = folder + name + (extension != nullptr ? extension : "");
    if (isEmptyOrDriveOnly(path))
        result.refusal = SavePathRefusal::emptyOrDriveOnly;
    else if (path.size() > (size_t) maxShowPathLength)
        result.refusal = SavePathRefusal::tooLong;
    else
        result.path = path;
    return result;
}

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string offeredShowName(const std::string& activeShow)
{
    std::string name = fileNameOf(activeShow);
    if (endsWith(name, showExtension))
        name.resize(name.size() - std::strlen(showExtension));
    return name;
}

bool showFileNameIsEmpty(const std::string& activeShow)
{
    if (!endsWith(activeShow, showExtension))
        return fileNameOf(activeShow).empty();
    // stem is the index of the extension's dot. For "a/.show" it is 2, and the character at 1 is
    // "/", so the name is empty. Testing for 0 first keeps stem - 1 from wrapping.
    const size_t stem = activeShow.size() - std::strlen(showExtension);
    return stem == 0 || activeShow[stem - 1] == '/';
}

std::string sceneNameOf(const std::string& path, const char* extension, size_t maxLength)
{
    std::string name = fileNameOf(path);
    // The extension goes before the cut, or a cut could leave part of it in the name. maxLength
    // counts bytes.
    if (extension != nullptr && endsWith(name, extension))
        name.resize(name.size() - std::strlen(extension));
    if (name.size() > maxLength)
        name.resize(maxLength);
    return name;
}
} // namespace library
