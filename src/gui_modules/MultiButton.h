// A selector field showing a title and its parameter's value as text, optionally with an icon column; a release
// selects it through a second parameter, and it is drawn highlighted while that parameter stands at its index.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    A ZarnButton that never writes its value parameter: presses reach only the owner's own button listeners. The
    value binding (tag 0) shows the parameter's value as text, from a table of value texts when the owner gives one
    and the step index lies within it, else as the formatted value with its unit; at most 31 characters.

    The select binding (tag 1) makes rows of fields a selector: releasing the pointer on a field writes its
    selectIndex into the select parameter, and every field bound to it recolours, the one at the parameter's index
    in grey6 with black texts, the others in grey2. Colours are palette copies taken when they change.

    Styles (Style): 0 title and value, 1 title and a larger value, 2 the value alone, centred.
*/
class MultiButton : public ZarnButton
{
public:
    enum Style : int
    {
        titleAndValue = 0,
        titleAndLargeValue = 1,
        centredValue = 2
    };
    /** iconAtLeft: the icon column at the left rather than the right. */
    static constexpr bool iconLeft = true;
    static constexpr bool iconRight = false;

    /** Unbound; icon may be invalid (no icon column). */
    MultiButton(int width, int height, juce::Image icon, const juce::String& title, bool iconAtLeft, int style);
    ~MultiButton() override;

    /**
        Binds the value parameter and shows it at once, with valueTextCount texts (null: none). The click modes are
        not registered and the visibility stays as it is: a press never writes the value parameter.
    */
    void setParameter(ncl::Cpar* par, const char* const* valueTexts, int valueTextCount);
    template <size_t count> void setParameter(ncl::Cpar* par, const char* const (&texts)[count])
    {
        setParameter(par, texts, (int) count);
    }
    /** As above without value texts. */
    void setParameter(ncl::Cpar* par) override;

    /** Binds the select parameter, stores the index this field stands for and shows it at once. */
    void setSelectParameter(ncl::Cpar* selectPar, int selectIndex);

    void listenCallback(int tag, ncl::Cnode* node) override;

    /** The release selects this field when a select parameter is bound; clickable and momentary do not matter. */
    void mouseUp(const juce::MouseEvent& e) override;

    /** Most characters of the value text. */
    static constexpr int maxValueLength = 31;
    /** selectIndex before a select parameter is bound. */
    static constexpr int noSelectIndex = -1;

    juce::Image icon;
    juce::String title;
    juce::String valueText;
    const int style;
    const bool iconAtLeft;
    int selectIndex = noSelectIndex;
    juce::Colour background;
    juce::Colour titleColour;
    juce::Colour valueColour;
    juce::Colour columnColour;

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    void showValue();
    void showSelection();

    const char* const* valueTexts = nullptr;
    int valueTextCount = 0;
    ParameterBinding selectBinding{*this, ParameterBinding::secondTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MultiButton)
};
} // namespace gui_modules
