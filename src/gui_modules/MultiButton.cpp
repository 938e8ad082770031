// A selector field showing a title and its parameter's value as text, optionally with an icon column; a release
// selects it through a second parameter, and it is drawn highlighted while that parameter stands at its index.
#include "gui_modules/MultiButton.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

namespace gui_modules
{
namespace
{
// The text width in paintButton relies on this: its 28 is the left margin of 4 plus this column.
constexpr int columnWidth = 24;
constexpr float frameThickness = 2.0f;
} // namespace

MultiButton::MultiButton(int width, int height, juce::Image iconIn, const juce::String& titleIn, bool iconAtLeftIn,
                         int styleIn)
    : ZarnButton(width, height, nullptr), icon(std::move(iconIn)), title(titleIn), style(styleIn),
      iconAtLeft(iconAtLeftIn), background(paletteColour(grey2)), titleColour(paletteColour(grey6)),
      valueColour(paletteColour(grey8)), columnColour(paletteColour(grey4))
{
}

MultiButton::~MultiButton() = default;

// The texts are stored between the quiet bind and the refresh, so the value is first shown with
// the new table. The table is kept by pointer, not copied, and must outlive its use here.
void MultiButton::setParameter(ncl::Cpar* par, const char* const* texts, int count)
{
    binding.bindQuietly(par);
    valueTexts = texts;
    // A null table or a negative count gives 0, which sends every value to the formatted text.
    valueTextCount = texts != nullptr ? juce::jmax(count, 0) : 0;
    if (par != nullptr)
        binding.refresh();
}

// Also drops a table of texts set earlier.
void MultiButton::setParameter(ncl::Cpar* par)
{
    setParameter(par, nullptr, 0);
}

void MultiButton::setSelectParameter(ncl::Cpar* selectPar, int index)
{
    // The index is stored before the refresh, because showSelection compares the parameter with
    // it.
    selectBinding.bindQuietly(selectPar);
    selectIndex = index;
    if (selectPar != nullptr)
        selectBinding.refresh();
}

void MultiButton::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == ParameterBinding::mainTag)
        showValue();
    else
        showSelection();
    repaint();
}

void MultiButton::showValue()
{
    // Without a parameter the last text and toggle state stay.
    auto* par = binding.getParameter();
    if (par == nullptr)
        return;

    // A step outside the table, or one whose entry is null, falls back to the parameter's own
    // formatting.
    const int index = par->getIndex();
    if (index >= 0 && index < valueTextCount && valueTexts[index] != nullptr)
        valueText = juce::String::fromUTF8(valueTexts[index]).substring(0, maxValueLength);
    else
    {
        Cstr<maxValueLength + 1> text;
        par->formatValue(text, true, true, false);
        valueText = juce::String::fromUTF8(text.getText(), text.getLength());
    }
    // Set without notification, so that showing a value does not look like a click to the button's
    // listeners.
    setToggleState(par->isOn(), juce::dontSendNotification);
}

void MultiButton::showSelection()
{
    auto* par = selectBinding.getParameter();
    // An unbound field counts as not selected. The column colour is the same in both states.
    const bool selected = par != nullptr && par->getIndex() == selectIndex;
    background = paletteColour(selected ? grey6 : grey2);
    titleColour = paletteColour(selected ? grey0 : grey6);
    valueColour = paletteColour(selected ? grey0 : grey8);
}

void MultiButton::mouseUp(const juce::MouseEvent& e)
{
    // The index is written before the base class handles the release, so click listeners already
    // find the select parameter set.
    if (selectBinding.isBound())
        selectBinding.setIndex(selectIndex);
    // Not ZarnButton's release: a field has no momentary write of its own.
    juce::Button::mouseUp(e);
}

void MultiButton::paintButton(juce::Graphics& g, bool, bool)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(background);

    if (icon.isValid())
    {
        if (!iconAtLeft)
        {
            g.setColour(columnColour);
            g.fillRect(w - columnWidth, 0, columnWidth, h);
            g.drawRect(getLocalBounds().toFloat(), frameThickness);
        }
        // At the right the icon is centred in the column: with w 100 and an icon 20 wide, x is 78
        // and the icon's middle 88, that of the column from 76 to 100. At the left it sits flush
        // with the edge.
        const int x = iconAtLeft ? 0 : w - icon.getWidth() / 2 - columnWidth / 2;
        const int y = (h - icon.getHeight()) / 2;
        if (isEnabled())
            g.setOpacity(1.0f);
        else
            // Disabled, the icon vanishes into the field.
            g.setColour(background);
        // With the last argument true, JUCE fills the icon's shape with the current colour instead
        // of drawing its pixels.
        g.drawImageAt(icon, x, y, !isEnabled());
    }

    // Text starts at 4 and so ends at w - 24, where the right column begins.
    const int textWidth = w - 28;
    if (style != centredValue)
    {
        g.setColour(titleColour);
        g.setFont(arialFont(13.0f));
        g.drawText(title, 4, 2, textWidth, 16, juce::Justification::centredLeft, true);
    }

    g.setColour(valueColour);
    g.setFont(arialFont(style == titleAndLargeValue || style == centredValue ? 20.0f : 16.0f));
    // With h 48 the centred value takes 12 to 36, while a value under a title takes 22 to 46,
    // clear of the title's 2 to 18.
    if (style == centredValue)
        g.drawText(valueText, 4, h / 4, textWidth, h / 2, juce::Justification::centred, true);
    else
        g.drawText(valueText, 4, h / 2 - 2, textWidth, h / 2, juce::Justification::centredLeft, true);
}
} // namespace gui_modules
