// AES50 port status node: its parameters.
#include "ae/Ciostat.h"

#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
// Indexed by the state value, 0 for "-" up to 3 for "UPD"; the list below passes the count 4, so
// both must change together.
const char* const portStateNames[] = {"-", "OK", "ERR", "UPD"};
}

// The class overrides no hook, so a change to these parameters starts no work in this node.
Ciostat::Ciostat(ncl::Cnode* status, const char* key) : ncl::Cnode(status, key, nullptr, 0)
{
    ncl::NodeBuilder b(this, owned);
    state = b.list("stat", "STATUS", 0, 4, portStateNames, false);
    devices = b.string("dev", "DEVICES", 0, 128);
    deviceCodes = b.string("devc", "DEVICE CODES", 0, 8);
    correctedErrors = b.integer("errorsc", "CORRECTED ERRORS", 0, 0, 9999);
    uncorrectedErrors = b.integer("errorsu", "UNCORRECTED ERRORS", 0, 0, 9999);
    clearErrors = b.boolean("clrerr", "CLEAR ERRORS", 0);
}

Ciostat::~Ciostat() = default;
} // namespace ae
