// The send selectors of the fader-layer page: the sends of the input strips ("BUS SENDS") and of the buses and
// mains ("BUS -> BUS") to the page's chosen destination.
#pragma once

#include "gui_modules/MultiSwitch.h"
#include "ncl/Cpar.h"
#include "strips/S2BusField.h"
#include "surface/pages/SelectorElement.h"

class SendSelect;

/** One strip's send to the selector's destination ("i" strip + 1; 0 the selected channel). */
class SendElement : public SelectorElement
{
public:
    /** sourceStrip -1: the channel selected at the time. */
    SendElement(int width, int height, int sourceStrip, SelectorHost& host, const SendSelect& selector,
                juce::uint32 markColour);

    /** SEND or SENDS, as the selector's switch stands when the element is released. */
    int typeCode() const override;
    void setBus(int sendDest);
    int getSendDest() const { return sendDest; }

    S2BusField field;

private:
    const SendSelect& selector;
    int sendDest = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SendElement)
};

/**
    The sends of a table of strips, each shown with whose look the switch chooses: "SOURCE" writes SENDS faders (the
    source's name and colour), "BUS" SEND faders (the destination's). The switch keeps its position between
    openings; the page re-binds the fields to its destination at every opening and while the selector is open.
*/
class SendSelect : public SelectorPopup
{
public:
    static constexpr int sourceSegment = 0;
    static constexpr int busSegment = 1;

    /** Re-binds every element to destination sendDest (0..15 buses, 16..19 mains, 20..27 matrices). */
    void setBus(int sendDest);
    int typeCode() const;

    ncl::CparBool customization{nullptr};
    gui_modules::MultiSwitch customSwitch;

protected:
    SendSelect(int width, int height, int switchY);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SendSelect)
};

class S2BusSelect;
class B2BusSelect;

/** An input strip's send (or the selected channel's, strip -1), marked in amber. */
class S2BusElement : public SendElement
{
public:
    S2BusElement(int width, int height, int sourceStrip, SelectorHost& host, const S2BusSelect& selector);
};

/** A bus's or main's send, marked in a paler gold. */
class B2BusElement : public SendElement
{
public:
    B2BusElement(int width, int height, int sourceStrip, SelectorHost& host, const B2BusSelect& selector);
};

/** The sends of channels 1..40, the aux channels and the selected channel. */
class S2BusSelect : public SendSelect
{
public:
    S2BusSelect(int width, int height, SelectorHost& host);
};

/** The sends of buses 1..16 and mains 1..4 ("i" 49..68). */
class B2BusSelect : public SendSelect
{
public:
    B2BusSelect(int width, int height, SelectorHost& host);
};
