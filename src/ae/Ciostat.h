// Status of one AES50 port under "$stat": state, devices and error counters, all filled by the console.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace ae
{
class Ciostat : public ncl::Cnode
{
public:
    /** Port "A", "B" or "C" under the status node. */
    Ciostat(ncl::Cnode* status, const char* key);
    ~Ciostat() override;

    ncl::CparEnum* state = nullptr;
    ncl::CparStr* devices = nullptr;
    ncl::CparStr* deviceCodes = nullptr;
    ncl::CparInt* correctedErrors = nullptr;
    ncl::CparInt* uncorrectedErrors = nullptr;
    ncl::CparBool* clearErrors = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
