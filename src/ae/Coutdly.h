// Output delay "dly" of a bus, main or matrix, in metres, feet, milliseconds or samples.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace ae
{
class Coutdly : public ncl::Cnode
{
public:
    Coutdly(ncl::Cnode* strip, int busSideIndex);
    ~Coutdly() override;

    /** "mode" changed: "dly" takes the new unit's range, keeping its position. */
    void onChange(uint16_t code) override;
    /** On any change: writes the delay in samples to the strip's output. */
    void onUpdate(uint16_t codes) override;

    /** The delay in whole samples at the driver's sample rate. */
    int samples() const;

    const int busSideIndex;
    ncl::CparBool* on = nullptr;
    ncl::CparEnum* mode = nullptr;
    ncl::CparLinFloat* dly = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
