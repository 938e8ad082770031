// The send selectors of the fader-layer page.
#include "surface/pages/SendSelect.h"

#include "gui_modules/Palette.h"

namespace
{
namespace le = app::layeredit;
namespace sel = app::selectors;

// Offers the sends of a table of strips to one destination, as draggable elements beside a two-way
// switch. The selector's setBus() passes the destination to each element, which hands it to its
// field. The switch position is not copied into the elements: on release the base gesture asks
// typeCode(), which goes through the element to its selector and reads the switch then. The two
// concrete selectors differ in run table, mark colour and the switch's y.
constexpr int fieldInset = 2;
// Right of the eight columns, whose last element ends at 206 + 7 * 90 + 84 = 920.
constexpr int switchX = 962;
constexpr int switchWidth = 108;
constexpr int switchHeight = 88;
/** The bus-to-bus marks stand apart from the amber of the other selectors. */
constexpr juce::uint32 busMarkColour = 0xfff0cb5c;

const char* const segmentNames[] = {"SOURCE", "BUS"};

SelectorElement::MarkStyle sendMark(juce::uint32 colour)
{
    return {0, 3.0f, 2.0f, colour};
}
} // namespace

// The source number is the strip plus 1, so the selected channel, strip -1, gets 0 and can be
// marked; strip 67 gets 68.
SendElement::SendElement(int width, int height, int sourceStrip, SelectorHost& hostIn, const SendSelect& owner,
                         juce::uint32 markColour)
    : SelectorElement(hostIn, sourceStrip + 1, sendMark(markColour)),
      field(width - 2 * fieldInset, height - 2 * fieldInset, sourceStrip), selector(owner)
{
    field.setInterceptsMouseClicks(false, false);
    field.setTopLeftPosition(fieldInset, fieldInset);
    addAndMakeVisible(field);
    setSize(width, height);
}

int SendElement::typeCode() const
{
    return selector.typeCode();
}

void SendElement::setBus(int dest)
{
    sendDest = dest;
    field.setBus(dest, false);
}

// The header declares customization before customSwitch, so it exists when the switch takes its
// address and is destroyed after it.
SendSelect::SendSelect(int width, int height, int switchY)
    : SelectorPopup(width, height),
      customSwitch(switchWidth, switchHeight, gui_modules::MultiSwitch::stackOf2, &customization, segmentNames, true)
{
    customization.defineInt("", nullptr, 0, 0, 1);
    customSwitch.setParameter(&customization);
    customSwitch.setSecondLine(sourceSegment, "CUSTOMIZATION");
    customSwitch.setSecondLine(busSegment, "CUSTOMIZATION");
    customSwitch.setTopLeftPosition(switchX, switchY);
    addAndMakeVisible(customSwitch);
}

void SendSelect::setBus(int dest)
{
    // The cast relies on the subclasses adding nothing but SendElements.
    for (auto& e : elements)
        static_cast<SendElement&>(*e).setBus(dest);
}

int SendSelect::typeCode() const
{
    // Any index other than the BUS segment counts as SOURCE.
    return customization.getIndex() == busSegment ? le::typeSend : le::typeSends;
}

S2BusElement::S2BusElement(int width, int height, int sourceStrip, SelectorHost& hostIn, const S2BusSelect& owner)
    : SendElement(width, height, sourceStrip, hostIn, owner,
                  gui_modules::paletteColour(gui_modules::paletteAmber).getARGB())
{
}

B2BusElement::B2BusElement(int width, int height, int sourceStrip, SelectorHost& hostIn, const B2BusSelect& owner)
    : SendElement(width, height, sourceStrip, hostIn, owner, busMarkColour)
{
}

S2BusSelect::S2BusSelect(int width, int height, SelectorHost& host) : SendSelect(width, height, 16)
{
    // The lambda is used only while addRuns() runs, but each element keeps a reference to this
    // selector, which owns it.
    addRuns(sel::channelSendRuns,
            [&](int strip, int w, int h) -> std::unique_ptr<SelectorElement>
            { return std::make_unique<S2BusElement>(w, h, strip, host, *this); });
}

B2BusSelect::B2BusSelect(int width, int height, SelectorHost& host) : SendSelect(width, height, 36)
{
    addRuns(sel::busSendRuns,
            [&](int strip, int w, int h) -> std::unique_ptr<SelectorElement>
            { return std::make_unique<B2BusElement>(w, h, strip, host, *this); });
}
