// The DIMENSION CRS page.
#include "pages/fx/FxDimension.h"

#include "models/fx/Cfxunit.h"
#include "models/graphs/DynPageMeters.h"
#include "models/graphs/FxLampLevels.h"
#include "resources/ImageCatalogue.h"

namespace
{
using dynpages::clickable;
using dynpages::flagOff;
using dynpages::flagOn;
using dynpages::lampOnly;
using dynpages::toggle;
using fxpages::insertOnEntry;
using fxpages::noEntry;

// Compared with the model the bound unit holds before the OFF logic may write to its switches.
constexpr int dimensionModel = 17;
constexpr int inMode = 4;
constexpr int dry = 5;

constexpr const char* onOff = "DimensionButtonOnOff1_2X56Y48H113_png";
constexpr const char* yellowLamp = "DimensionLEDyellow1_2X12Y12H24_png";
constexpr const char* redLamp = "DimensionLEDred1_2X12Y12H24_png";

// Entries 0 to 3 are the mode switches, and the row with noEntry is the OFF button, which stands
// for no unit parameter. A button and its lamp share an entry, as with inMode, dry and the insert,
// so the lamp follows its button without further code.
constexpr dynpages::WidgetRow rows[] = {
    toggle(112, 64, onOff, flagOff, clickable, 64, 90, inMode),
    toggle(24, 24, yellowLamp, flagOn, lampOnly, 84, 68, inMode),
    toggle(68, 68, "DimensionButtonRed_1X44Y44H88_png", flagOff, clickable, 558, 86, noEntry),
    toggle(68, 68, "DimensionButtonGreen_1X44Y44H88_png", flagOff, clickable, 618, 86, 0),
    toggle(68, 68, "DimensionButtonGrey_2X44Y44H88_png", flagOff, clickable, 678, 86, 1),
    toggle(68, 68, "DimensionButtonGrey_2X44Y44H88_png", flagOff, clickable, 738, 86, 2),
    toggle(68, 68, "DimensionButtonGrey_1X44Y44H88_png", flagOff, clickable, 798, 86, 3),
    toggle(112, 64, onOff, flagOff, clickable, 368, 90, dry),
    toggle(24, 24, redLamp, flagOn, lampOnly, 388, 68, dry),
    toggle(112, 64, onOff, flagOff, clickable, 920, 90, insertOnEntry),
    toggle(24, 24, redLamp, flagOn, lampOnly, 940, 68, insertOnEntry),
};
} // namespace

FxDimension::FxDimension() : FxTablePage("DimensionRGB_png", rows)
{
    // A parameter owned by the page and not by the unit, which gives the OFF button something to
    // show and to set.
    offpar.defineInt("offpar", nullptr, 0, 0, 1);
    pageWidgets().bindRow(offButton, &offpar);
    bindings.bindQuietly(offTag, &offpar, [this] { keepOffConsistent(offTag); });
    listenToMeterTick();
}

FxDimension::~FxDimension()
{
    // The OFF button goes with the base's widgets, after offpar: it lets go of offpar here, while offpar lives.
    pageWidgets().bindRow(offButton, nullptr);
}

void FxDimension::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    FxTablePage::bind(insertOn, unitParams);
    // The table binds the OFF row to nothing; it belongs to offpar for the page's life.
    pageWidgets().bindRow(offButton, &offpar);
    // The switch number serves as the tag, so offTag must lie outside 0 to modeSwitchCount - 1;
    // keepOffConsistent tells by the tag which side changed.
    for (int k = 0; k < modeSwitchCount; ++k)
        bindings.bindQuietly(k, unitParams[k], [this, k] { keepOffConsistent(k); });
}

// Finds the unit as the parent of the first mode switch. No switch, no parent or a parent of
// another type all give false, and keepOffConsistent then does nothing. Without this test it could
// write to parameters that belong to a different effect.
bool FxDimension::boundUnitHoldsModel() const
{
    const auto* first = modeSwitch(0);
    const auto* unit = first != nullptr ? dynamic_cast<const ae::Cfxunit*>(first->getParent()) : nullptr;
    return unit != nullptr && unit->modelId() == dimensionModel;
}

void FxDimension::keepOffConsistent(int tag)
{
    if (!boundUnitHoldsModel())
        return;
    if (tag == offTag)
    {
        // OFF is read once, before the loop, so all the switches are cleared even if a notice
        // changes offpar on the way. Turning OFF off writes nothing.
        if (offpar.isOn())
            for (int k = 0; k < modeSwitchCount; ++k)
                modeSwitch(k)->setIndex(0, ncl::noForce, ncl::editorSource);
        return;
    }
    bool anyOn = false;
    for (int k = 0; k < modeSwitchCount; ++k)
        anyOn = anyOn || modeSwitch(k)->getIndex() != 0;
    // Writes only when the two sides disagree, which lets the exchange of notices settle. If
    // switch 2 was the only one on and goes off, anyOn is false and OFF is set to 1; when any
    // switch goes on again, OFF returns to 0.
    if (offpar.isOn() && anyOn)
        offpar.setIndex(0, ncl::noForce, ncl::editorSource);
    else if (!offpar.isOn() && !anyOn)
        offpar.setIndex(1, ncl::noForce, ncl::editorSource);
}

void FxDimension::onMeterTick(ae::Cfxunit& unit)
{
    int left = 0;
    int right = 0;
    unit.getOutputMeters(&left, &right);
    // Both channels are reduced to one level, which paintOver compares with each lamp of the
    // ladder.
    level = graphs::fxlamps::dimensionLadderLevel(left, right);
    repaint(ladderArea);
}

void FxDimension::paintOver(juce::Graphics& g)
{
    const auto image = resources::getImage(ladderLamp);
    // Lamp 0 is the lowest and each further one sits ladderPitch higher. Only lit lamps are drawn;
    // for the others the page's background shows.
    for (int k = 0; k < graphs::fxlamps::dimensionLadderLamps; ++k)
        if (graphs::dynmeters::lampLit(level, k))
            g.drawImageAt(image, ladderX, ladderBottom - ladderPitch * k);
}
