// The name-and-type listings the console sends for its USB play list and its library, as bytes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zarn::test
{
/** Each entry's name, then its type, each as its length in one byte followed by its characters. */
inline std::vector<uint8_t> listingBytes(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<uint8_t> out;
    for (const auto& [name, type] : entries)
        for (const std::string* field : {&name, &type})
        {
            out.push_back((uint8_t) field->size());
            out.insert(out.end(), field->begin(), field->end());
        }
    return out;
}
} // namespace zarn::test
