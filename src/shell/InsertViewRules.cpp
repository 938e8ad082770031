// The insert page's rules.
#include "shell/InsertViewRules.h"

#include "shell/EffectsWindowRules.h"

namespace insertview
{
// Compares field by field, so a field added to InsertShows has to be added here as well, or two
// states that differ only in it would count as equal.
bool InsertShows::operator==(const InsertShows& o) const
{
    return fxProcessor == o.fxProcessor && modeSwitch == o.modeSwitch && fxType == o.fxType && fxMix == o.fxMix &&
           externalControls == o.externalControls && reset == o.reset && setCust == o.setCust &&
           groupEnables == o.groupEnables && fxPage == o.fxPage && automix == o.automix;
}

InsertShows insertShows(const InsertInputs& in)
{
    // An insert without "mode" counts as in FX mode, whatever step the caller passes.
    const int mode = in.hasMode ? in.mode : 0;
    // Unit steps start at 1, so 0 means an empty insert. An AUTO mode hides the effects controls
    // even while the insert still holds a unit.
    const bool effects = in.unit > 0 && mode == 0;
    InsertShows s;
    s.modeSwitch = in.hasMode;
    s.fxProcessor = mode == 0;
    s.groupEnables = mode > 0;
    s.setCust = mode == 0;
    s.fxType = effects && in.ok;
    s.fxMix = effects && in.ok && (in.mixType == withFxMix || in.mixType == externalModel);
    s.externalControls = effects && in.ok && in.mixType == externalModel;
    // Has to follow the externalControls line, which it reads. Unit 3 in FX mode with ok false
    // still gets reset, though fxType, fxMix and fxPage stay off.
    s.reset = effects && !s.externalControls;
    s.fxPage = effects && in.ok && in.modelStep > 0;
    s.automix = mode > 0 && in.ok;
    return s;
}

std::vector<int> automixColumns(const std::vector<int>& postInsertModes)
{
    std::vector<int> channels;
    // The scan ends once the columns are full, so later channels are dropped. Steps {0, 2, 0, 1}
    // give channels {1, 3}.
    for (int ch = 0; ch < (int) postInsertModes.size() && (int) channels.size() < maxAutomixColumns; ++ch)
        if (postInsertModes[(size_t) ch] > 0)
            channels.push_back(ch);
    return channels;
}

std::string reassignMessage(int ownerStrip, bool post)
{
    return "FX WILL BE REMOVED FROM " + app::insertStripLabel(ownerStrip) + (post ? " POST" : " PRE");
}
} // namespace insertview
