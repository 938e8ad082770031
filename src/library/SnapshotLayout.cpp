// Where things sit in a snapshot document and in the trees.
#include "library/SnapshotLayout.h"

#include "ae/IoGroups.h"
#include "ce/CfaderArea.h"

namespace library
{
const char* const userLayerKeys[userLayerCount] = {
    "gpio", "user", "daw1", "daw2", "daw3", "daw4", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
    "11",   "12",   "13",   "14",   "15",   "16",   "U1", "U2", "U3", "U4", "MM", "D1", "D2", "D3", "D4"};

// The audio engine numbers its source groups from 1; group 0 is its no-source source.
const char* inputGroupKey(int group)
{
    return ae::sourceGroup(group + 1).key;
}

int inputGroupSize(int group)
{
    return ae::sourceGroup(group + 1).count;
}

const char* outputGroupKey(int group)
{
    return ae::outputGroup(group).key;
}

int outputGroupSize(int group)
{
    return ae::outputGroup(group).count;
}

const char* faderAreaKey(int area)
{
    return ce::getAreaShape(area).key;
}

int documentedLayers(int area)
{
    return area == editorArea ? 11 : 9;
}

const char* sendKey(int send)
{
    static const char* const keys[sendCount] = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",
                                                "9",   "10",  "11",  "12",  "13",  "14",  "15",  "16",
                                                "MX1", "MX2", "MX3", "MX4", "MX5", "MX6", "MX7", "MX8"};
    return send >= 0 && send < sendCount ? keys[send] : "";
}
} // namespace library
