// The strip and DCA elements of the fader-layer page's selectors.
#include "surface/pages/FaderElement.h"

#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "strips/StripNodes.h"

namespace
{
namespace le = app::layeredit;

constexpr int fieldInset = 2;

/** Input strips count from 1; buses, mains and matrices from 1 after them. */
constexpr int sourceNumberOf(int strip)
{
    return console::strips::inputs.contains(strip) ? strip + 1 : console::strips::destinations.offsetOf(strip) + 1;
}
} // namespace

SelectorElement::MarkStyle amberMark(int inset)
{
    return {inset, 2.0f, 3.0f, gui_modules::paletteColour(gui_modules::paletteAmber).getARGB()};
}

FaderElement::FaderElement(int width, int height, int strip, SelectorHost& hostIn)
    : SelectorElement(hostIn, sourceNumberOf(strip), amberMark(1)),
      field(width - 2 * fieldInset, height - 2 * fieldInset, ChInfoField::showsAltInputOnly), stripIndex(strip),
      type(console::strips::inputs.contains(strip) ? le::typeChannel : le::typeBus)
{
    field.setChannel(strip);
    field.alwaysColoured = true;
    // The element takes the press: it is what the user drags.
    field.setInterceptsMouseClicks(false, false);
    field.setTopLeftPosition(fieldInset, fieldInset);
    addAndMakeVisible(field);
    setSize(width, height);
}

DcaElement::DcaElement(int width, int height, int dcaIndex, SelectorHost& hostIn)
    : SelectorElement(hostIn, dcaIndex + 1, amberMark(0)),
      field(width - 2 * fieldInset, height - 2 * fieldInset, strips::dcaAt(dcaIndex))
{
    field.setInterceptsMouseClicks(false, false);
    field.setTopLeftPosition(fieldInset, fieldInset);
    addAndMakeVisible(field);
    setSize(width, height);
}

int DcaElement::typeCode() const
{
    return le::typeDca;
}
