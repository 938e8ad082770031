// The insert fields of the channel strips.
#include "strips/InsField.h"

#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ae/MeterReadings.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfxunit.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

using gui_modules::Placement;
using Layout = InsField::Layout;

// The caption's box at the top left, the value text across the field below it (reaching two pixels past the
// field's bottom, where the field clips it), and a post insert's meter over the value text's middle.
constexpr Placement Layout::placements[Layout::childCount] = {
    {caption, 4, 4, 42, 20},
    {valueLabel, 4, 24, -8, 20, 1, 0, 0, Placement::stretchWidth},
    {meter, 52, 4, 7, 34},
};

namespace
{
static_assert(strips::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

constexpr float captionFont = 15.0f;
constexpr float valueFont = 16.0f;
constexpr float corner = 2.0f;
constexpr int meterWidth = Layout::placements[Layout::meter].w;
constexpr int meterHeight = Layout::placements[Layout::meter].h;
constexpr int cornerMarkSize = 20;

void styleLabel(juce::Label& label, float font, juce::Justification justification, gui_modules::PaletteEntry colour,
                const char* text)
{
    // A juce::Label has a border by default; removing it gives the text the whole of its small
    // box.
    label.setBorderSize({});
    label.setFont(gui_modules::arialFont(font));
    label.setJustificationType(justification);
    label.setColour(juce::Label::textColourId, gui_modules::paletteColour(colour));
    label.setText(text, juce::dontSendNotification);
    label.setInterceptsMouseClicks(false, false);
}
} // namespace

InsField::InsField(int width, int height, bool isPostIn)
    : isPost(isPostIn), boxColour(gui_modules::paletteColour(gui_modules::grey5))
{
    styleLabel(caption, captionFont, juce::Justification::centred, gui_modules::grey0, "INS");
    styleLabel(valueLabel, valueFont, juce::Justification::centredRight, gui_modules::grey6, " ");
    addAndMakeVisible(caption);
    addAndMakeVisible(valueLabel);
    // Only a post field has a meter. In a pre field the pointer stays null, so each use has to
    // test it.
    if (isPost)
    {
        meter = std::make_unique<gui_modules::Meter>(meterWidth, meterHeight, graphs::meters::gain,
                                                     graphs::meters::insertGain, gui_modules::Meter::verticalMeter,
                                                     ae::MeterReadings(strips::engine()));
        meter->onColour = gui_modules::paletteColour(gui_modules::paletteYellow);
        addAndMakeVisible(*meter);
    }
    setInterceptsMouseClicks(false, false);
    // Set last, since it leads to resized(), which asks childAt() for the children, the meter
    // included.
    setSize(width, height);
}

InsField::~InsField() = default;

// Without an insert this gives 0, the same value that showModel() and showsPremiumMark() treat as
// no unit inserted.
int InsField::insValue() const
{
    return insert != nullptr ? ncl::indexOf(insert->ins) : 0;
}

int InsField::modeValue() const
{
    return insert != nullptr ? ncl::indexOf(insert->mode) : 0;
}

// Picks the strip's pre or post insert once; the other methods work from the stored pointer, so it
// must be set before showInsert() runs. An index without a strip leaves it null.
void InsField::setChannel(int index)
{
    auto* strip = strips::stripAt(index);
    insert = strip != nullptr ? (isPost ? strip->postInsert : strip->preInsert) : nullptr;
    insertBinding.bindQuietly(insert);
    // A non-null insert implies a non-null strip, so the strip number can be read here. An insert
    // without a mode gives the meter -1, as does no insert.
    if (meter != nullptr)
        meter->sourceIndex = insert != nullptr && insert->mode != nullptr ? strip->stripNumber : -1;
    if (insert != nullptr)
    {
        showInsert();
    }
    else
    {
        modelBinding.bindQuietly(nullptr);
        valueLabel.setText("", juce::dontSendNotification);
        repaint();
    }
    setVisible(true);
}

void InsField::listenCallback(int tag, ncl::Cnode*)
{
    if (insert == nullptr)
        return;
    // A change in the insert may bring in another unit, so the model is bound anew; a change of
    // the model itself only needs its text refreshed.
    if (tag == insertTag)
        showInsert();
    else
        showModel();
}

// Derives the whole look from the insert's switch, unit, mode and state, then leaves the model's
// name to showModel().
void InsField::showInsert()
{
    const auto look = strips::insertLook(ncl::isOn(insert->on), insValue(), modeValue(), ncl::indexOf(insert->state));
    auto* unit = strips::fxUnitAt(look.unit);
    // Must come before showModel(), which takes the name from this binding.
    modelBinding.bindQuietly(unit != nullptr ? &unit->model() : nullptr);
    boxColour = juce::Colour(look.boxColour);
    caption.setText(look.caption, juce::dontSendNotification);
    valueLabel.setColour(juce::Label::textColourId, juce::Colour(look.valueColour));
    valueLabel.setVisible(look.showValue);
    if (meter != nullptr)
        meter->setVisible(look.showMeter);
    // Set ahead of showModel(), which leaves the text alone while the mode is not 0.
    if (look.showMeter)
        valueLabel.setText(look.autoText, juce::dontSendNotification);
    showModel();
    // boxColour is used in paint() alone, so the caption's area has to be redrawn for a new colour
    // to appear.
    repaint(caption.getBounds());
}

void InsField::showModel()
{
    // The automix modes keep their axis text.
    if (modeValue() == 0)
    {
        const auto* model = modelBinding.getParameter();
        if (insValue() == 0)
            valueLabel.setText("", juce::dontSendNotification);
        else if (model != nullptr)
            valueLabel.setText(model->getText(false), juce::dontSendNotification);
    }
    // The same rectangle as the mark in paint(), so keep the two in step: in a field 66 pixels
    // wide it starts at x 47. It is redrawn on every call because a new model or mode may add or
    // remove the mark.
    repaint(getWidth() - cornerMarkSize + 1, 4, cornerMarkSize, cornerMarkSize);
}

bool InsField::showsPremiumMark() const
{
    const int ins = insValue();
    if (insert == nullptr || modeValue() != 0 || ins < 1 || ins > strips::fullTableUnits)
        return false;
    // The insert value counts units from 1 and the unit table from 0, so value 1 is unit 0; 0
    // means none and was turned away above.
    const auto* unit = strips::fxUnitAt(ins - 1);
    return unit != nullptr && unit->isPremiumModel(-1);
}

void InsField::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
    g.setColour(boxColour);
    // The caption is a child and is drawn after this method, so its text lies over the box.
    g.fillRoundedRectangle(caption.getBounds().toFloat(), corner);
    if (!showsPremiumMark())
        return;
    const juce::Rectangle<float> mark((float) (getWidth() - cornerMarkSize + 1), 4.0f, (float) cornerMarkSize,
                                      (float) cornerMarkSize);
    // The final true fills the image's alpha channel with the current brush, so the mark appears
    // in boxColour, set above. Changing the colour before this call would recolour the mark.
    g.drawImage(resources::getImage("fxpremiumX16Y16_png"), mark, juce::RectanglePlacement::stretchToFit, true);
}

void InsField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* InsField::childAt(int child, int)
{
    // In the order of Layout::Child, which the id indexes. The meter's entry is null in a pre
    // field.
    juce::Component* const children[] = {&caption, &valueLabel, meter.get()};
    return strips::childOfId<Layout::childCount>(children, child);
}
