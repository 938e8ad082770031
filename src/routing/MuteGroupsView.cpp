// The mute groups page.
#include "routing/MuteGroupsView.h"

#include "ae/Cgroup.h"
#include "gui_modules/MuteSoloButton.h"
#include "gui_modules/ParameterText.h"
#include "strips/StripNodes.h"

using gui_modules::Placement;
using L = MuteGroupsView::Layout;

// Both rows use columnPitch, so key n stays under column n: a 96 pixel key starts 18 pixels into
// its 132 pixel column, which centres it.
constexpr Placement L::placements[L::childCount] = {
    {columns, 6, 6, 132, 382, console::muteGroupCount, MuteGroupsView::columnPitch, 0},
    {muteKeys, 24, 396, 96, 40, console::muteGroupCount, MuteGroupsView::columnPitch, 0},
};

namespace
{
constexpr juce::uint32 muteRed = 0xfff25056;
} // namespace

ncl::CparInt& MuteGroupsView::muteGroupSelect()
{
    // Created on the first call and never deleted, so the reference stays valid until the program
    // ends, whatever is torn down first.
    static ncl::CparInt* selector = []
    {
        auto* par = new ncl::CparInt(nullptr);
        par->defineInt("", nullptr, 0, 1, console::muteGroupCount);
        return par;
    }();
    return *selector;
}

MuteGroupsView::MuteGroupsView(ncl::Cpar* tick, MuteGroupPopups popupsIn) : popups(std::move(popupsIn))
{
    for (int n = 0; n < console::muteGroupCount; ++n)
    {
        const auto& columnRow = L::placements[L::columns];
        auto& column = columns[(size_t) n];
        // The columns keep a reference to the popups member, not to the moved-from parameter; it
        // is declared before them and so outlives them.
        column = std::make_unique<MuteGroupStrip>(columnRow.w, columnRow.h, n, tick, popups);
        addAndMakeVisible(*column);

        auto* group = strips::muteGroupAt(n);
        // A missing group still gets its column and key, so the page keeps its eight places; the
        // key then has no mute parameter and no name binding.
        ncl::Cpar* mute = group != nullptr ? group->mute : nullptr;
        auto& key = muteKeys[(size_t) n];
        const auto& keyRow = L::placements[L::muteKeys];
        key = std::make_unique<gui_modules::MuteSoloButton>(keyRow.w, keyRow.h, mute, mute, "MGRP.X");
        key->setColours(juce::Colour(muteRed), juce::Colour(0));
        addAndMakeVisible(*key);
        if (group != nullptr)
            bindings.bind(n, group->name,
                          [this, n, group]
                          { muteKeys[(size_t) n]->setButtonText(gui_modules::copiedText(group->name)); });
    }
    // Comes after the loop because it calls resized(), which places the columns and keys made
    // there.
    setSize(1230, 440);
}

MuteGroupsView::~MuteGroupsView() = default;

void MuteGroupsView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

juce::Component* MuteGroupsView::childAt(int child, int n)
{
    if (child == L::columns)
        return columns[(size_t) n].get();
    return child == L::muteKeys ? muteKeys[(size_t) n].get() : nullptr;
}
