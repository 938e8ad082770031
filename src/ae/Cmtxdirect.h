// Direct input "dir" of a matrix: a second matrix input fed from AES or a monitor signal.
#pragma once

#include "ncl/Cpar.h"

#include <memory>
#include <vector>

namespace ae
{
class Cmtxdirect : public ncl::Cnode
{
public:
    /** Indices of "in". */
    enum Input : int
    {
        inputOff = 0,
        inputAes = 1,
        inputMonitorPhones = 2,
        inputMonitorSpeakers = 3,
        inputMonitorBus = 4
    };

    Cmtxdirect(ncl::Cnode* strip, int matrix, int busSideIndex);
    ~Cmtxdirect() override;

    /**
        Writes the direct gain (0x1) and source (0x2) to the matrix's block; then, while a monitor signal feeds the
        matrix, its "$solo" is cleared and locked (a monitor would hear itself), otherwise unlocked.
    */
    void onUpdate(uint16_t codes) override;

    const int matrix;
    const int busSideIndex;
    ncl::CparBool* on = nullptr;
    ncl::CparLevel* lvl = nullptr;
    ncl::CparBool* inv = nullptr;
    ncl::CparEnum* in = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
