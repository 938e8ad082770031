// The dynamic-EQ page: threshold and ratio knobs, five small knobs, the above/below lever, six filter-shape keys and
// the band's response graph.
#pragma once

#include "pages/dynamics/DynDeqBase.h"

class DynDeq final : public DynDeqBase
{
public:
    enum Row : int
    {
        thresholdKnob,
        ratioKnob,
        attackKnob,
        releaseKnob,
        gainKnob,
        frequencyKnob,
        qKnob,
        modeLever,
        flatKey,
        bellKey,
        lowShelf1Key,
        lowShelf2Key,
        highShelf1Key,
        highShelf2Key
    };

    explicit DynDeq(ncl::Cnode* meterTick);

    void bind(ae::Cdynamics* node) override;

protected:
    void designGraph(ae::Cdynamics& node) override;
};
