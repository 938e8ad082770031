// The label modes of the effects pages' knobs and faders: whether their value label shows, where and when.
#pragma once

namespace gui_modules
{
/**
    The label mode a page gives an effects knob or fader: none, at the top or at the bottom, shown only while the
    control is highlighted or always. The controls take these names as their own (FxRotary::topAlways).
*/
struct FxLabelModes
{
    enum LabelMode : int
    {
        noLabel = 0,
        topWhileHighlighted = 1,
        bottomWhileHighlighted = 2,
        topAlways = 3,
        bottomAlways = 4
    };

    static constexpr bool hasLabel(int mode) { return mode >= topWhileHighlighted && mode <= bottomAlways; }
    static constexpr bool labelAtTop(int mode) { return mode == topWhileHighlighted || mode == topAlways; }
    static constexpr bool labelAlwaysShown(int mode) { return mode == topAlways || mode == bottomAlways; }
    static constexpr bool labelFollowsHighlight(int mode)
    {
        return mode == topWhileHighlighted || mode == bottomWhileHighlighted;
    }

    /** The label's top in a control of height whose label area starts offsetY lower. */
    static constexpr int labelTop(int mode, int height, int offsetY)
    {
        return labelAtTop(mode) ? offsetY + 2 : offsetY + height - 18;
    }
};
} // namespace gui_modules
