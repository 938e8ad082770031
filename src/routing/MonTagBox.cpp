// The monitor page's tag pills.
#include "routing/MonTagBox.h"

#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

namespace
{
// Shows tags as coloured pills. setParameter binds the tag parameter, listenCallback resolves each
// slot into a text and a colour, and paint draws from those stored arrays without asking the
// parameter again. Group names are therefore looked up when the callback runs, not on each
// repaint.
const char* const tagEndImage = "arrowTagS_png";
constexpr int columnStep = 72;
constexpr int rowStep = 20;
constexpr int pillEnd = 12;
// A pill's body ends at 12 + 56 = 68, which leaves 4 pixels before the next column at 72.
constexpr int pillWidth = 56;
constexpr int pillHeight = 16;
constexpr int textWidth = 100;
// DCA tags are looked up: the monitor outputs may belong to DCAs.
constexpr bool noDca = false;

/** A group's name (the console may be renaming it); empty when none. */
juce::String nameOf(const ae::Cgroup* group)
{
    return group != nullptr ? gui_modules::copiedText(group->name) : juce::String();
}
} // namespace

MonTagBox::MonTagBox(TagColour colourFunction) : tagColour(colourFunction)
{
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

void MonTagBox::setParameter(ae::CparTag* tagsIn)
{
    tags = tagsIn;
    binding.bindQuietly(tags);
    // Fills the slots at once instead of waiting for the next change; the callback ignores both
    // arguments.
    listenCallback(0, nullptr);
}

void MonTagBox::listenCallback(int, ncl::Cnode*)
{
    if (tags == nullptr)
        return;
    for (int k = 0; k < slotCount; ++k)
    {
        auto& text = texts[(size_t) k];
        auto& colour = colours[(size_t) k];
        text = juce::String::fromUTF8(tags->copiedTagText((unsigned) k).c_str());
        // Clearing the colour first makes a slot whose tag has gone lose its pill, as paint skips
        // colour 0.
        colour = 0;
        if (text.isEmpty())
            continue;
        // The colour function may set one of these; -1 means no such group. A DCA takes precedence
        // over a mute group, and an unnamed DCA at index 2 reads "DCA 3".
        int dca = -1;
        int muteGroup = -1;
        colour = tagColour != nullptr ? tagColour(tags->getTagHash((unsigned) k), noDca, &dca, &muteGroup) : 0;
        if (dca >= 0)
        {
            const auto name = nameOf(strips::dcaAt(dca));
            text = name.isNotEmpty() ? name : "DCA " + juce::String(dca + 1);
        }
        else if (muteGroup >= 0)
        {
            const auto name = nameOf(strips::muteGroupAt(muteGroup));
            text = name.isNotEmpty() ? name : "MGRP " + juce::String(muteGroup + 1);
        }
    }
    repaint();
}

void MonTagBox::paint(juce::Graphics& g)
{
    if (tags == nullptr)
        return;
    const auto& tagEnd = resources::getImage(tagEndImage);
    g.setFont(gui_modules::arialFont(12.0f));
    for (int k = 0; k < slotCount; ++k)
    {
        const auto colour = colours[(size_t) k];
        if (colour == 0 || texts[(size_t) k].isEmpty())
            continue;
        // Slots fill downwards in pairs: slot 3 lands at x 72, y 20.
        const int x = (k / 2) * columnStep;
        const int y = k % 2 == 0 ? 0 : rowStep;
        g.setColour(juce::Colour(colour));
        g.fillRect(x + pillEnd, y, pillWidth, pillHeight);
        g.drawImageAt(tagEnd, x, y, true);
        g.setColour(gui_modules::paletteColour(gui_modules::grey1));
        // The text area is wider than the pill, so a long name is not cut at the pill's edge.
        g.drawText(texts[(size_t) k], x + pillEnd, y, textWidth, pillHeight, juce::Justification::centredLeft, false);
    }
}
