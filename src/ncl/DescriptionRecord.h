// The description record of a node or parameter, as the node protocol answers a describe request.
#pragma once

class Cbinarystream;

namespace ncl
{
class Cnode;

/**
    0xDF, the length L of what follows the length field (2 bytes; for a parameter record of 65536 bytes or more
    0 and then 4 bytes), parent hash, hash, index (low 16 bits), key, label, flags bits 16-31 and-ed with 0x02FF,
    and for a parameter its kind part. Keys, labels and item texts longer than 255 bytes are cut to 255; lists
    longer than 65535 items are cut to 65535.
*/
void writeDescriptionRecord(Cbinarystream& out, const Cnode& node);
} // namespace ncl
