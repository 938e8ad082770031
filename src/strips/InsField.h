// The insert fields of a channel strip (pre and post insert): the insert's caption box, its effects model or
// automix axis, and on the post insert the automix level meter.
#pragma once

#include "gui_modules/Meter.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cinsert;
}

/**
    "INS" while the insert takes no effects unit, "FX n" with its unit's model name (a premium mark for premium
    models on units 1 to 8), "AUTO" with "X  -" or "Y  -" while a post insert joins an automix group. The caption box
    is amber while the insert is on, red while on but not available. Draws only; the strip takes the clicks.
*/
class InsField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** The field's children as its placement table names them, in the order they are built, and the table. */
    struct Layout
    {
        enum Child : int
        {
            caption,
            valueLabel,
            meter,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** The constructor's isPost, named. */
    static constexpr bool preInsert = false;
    static constexpr bool postInsert = true;

    InsField(int width, int height, bool isPost);
    ~InsField() override;

    /** Shows the pre or post insert of strip 0..75 (none: an index outside, or an aux channel's post insert). */
    void setChannel(int strip);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    /** Child n of a table row's id; null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    ae::Cinsert* getInsert() const { return insert; }
    /** Whether paint draws the premium mark now. */
    bool showsPremiumMark() const;

    juce::Label caption;
    juce::Label valueLabel;
    /** The post insert's automix meter; null on a pre insert. */
    std::unique_ptr<gui_modules::Meter> meter;
    const bool isPost;
    juce::Colour boxColour;

private:
    enum Tag
    {
        insertTag = 0,
        modelTag = 1
    };

    void showInsert();
    void showModel();
    int insValue() const;
    int modeValue() const;

    ae::Cinsert* insert = nullptr;
    gui_modules::ParameterBinding insertBinding{*this, insertTag};
    gui_modules::ParameterBinding modelBinding{*this, modelTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InsField)
};
