// The elements of the channel, bus and DCA selectors: one strip or DCA group each, shown by its name plate.
#pragma once

#include "strips/ChInfoField.h"
#include "strips/DcaField.h"
#include "surface/pages/SelectorElement.h"

/** A channel or aux channel (CH, "i" strip + 1) or a bus, main or matrix (BUS, "i" strip - 47). */
class FaderElement : public SelectorElement
{
public:
    FaderElement(int width, int height, int stripIndex, SelectorHost& host);

    int typeCode() const override { return type; }
    int getStripIndex() const { return stripIndex; }

    ChInfoField field;

private:
    bool takesDrags() const override { return isEnabled(); }

    const int stripIndex;
    const int type;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FaderElement)
};

/** DCA group dcaIndex ("i" dcaIndex + 1). */
class DcaElement : public SelectorElement
{
public:
    DcaElement(int width, int height, int dcaIndex, SelectorHost& host);

    int typeCode() const override;

    DcaField field;

private:
    bool takesDrags() const override { return isEnabled(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DcaElement)
};

/** The mark every element draws but the MIDI and send ones: amber, corner 2, three pixels wide. */
SelectorElement::MarkStyle amberMark(int inset);
