// The setup page's tag box.
#include "views/SetupTagBox.h"

#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "popups/SourceTagBox.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

namespace
{
constexpr const char* tagImage = "arrowTagS_png";
constexpr int perRow = 4;
constexpr int columnStep = 102;
constexpr int rowStep = 40;
constexpr int tagEndWidth = 18;
constexpr int labelWidth = 80;
constexpr int labelHeight = 24;
constexpr int nameCapacity = 64;

/** A group's name, read under the string lock (the tree's threads write names); empty without one. */
juce::String nameOf(const ae::Cgroup* group)
{
    if (group == nullptr || group->name == nullptr)
        return {};
    char text[nameCapacity] = {};
    group->name->copyString(text, nameCapacity);
    return juce::String::fromUTF8(text).trim();
}
} // namespace

SetupTagBox::SetupTagBox()
{
    setSize(width, height);
}

void SetupTagBox::setTags(ae::CparTag* tagsIn)
{
    tags = tagsIn;
    if (tags == nullptr)
        bindings.unbind(0);
    else
        bindings.bindQuietly(0, tags, [this] { refresh(); });
    refresh();
}

void SetupTagBox::refresh()
{
    texts.fill({});
    colours.fill(0);
    if (tags != nullptr)
        for (int k = 0; k < slotCount; ++k)
        {
            const auto text = tags->copiedTagText((unsigned) k);
            if (text.empty())
                continue;
            int dca = -1;
            int muteGroup = -1;
            colours[(size_t) k] = tagColour(tags->getTagHash((unsigned) k), false, &dca, &muteGroup);
            auto& shown = texts[(size_t) k];
            // The tags come from files and the console: an index is read as a group only within its table.
            if (dca >= 0 && dca < console::dcaCount)
            {
                shown = nameOf(strips::dcaAt(dca));
                if (shown.isEmpty())
                    shown = "DCA " + juce::String(dca + 1);
            }
            else if (muteGroup >= 0 && muteGroup < console::muteGroupCount)
            {
                shown = nameOf(strips::muteGroupAt(muteGroup));
                if (shown.isEmpty())
                    shown = "MGRP " + juce::String(muteGroup + 1);
            }
            else
                shown = juce::String::fromUTF8(text.c_str());
        }
    repaint();
}

void SetupTagBox::paint(juce::Graphics& g)
{
    if (tags == nullptr)
        return;
    const auto& image = resources::getImage(tagImage);
    g.setFont(juce::Font("Arial", 16.0f, juce::Font::plain));
    for (int k = 0; k < slotCount; ++k)
    {
        const auto colour = juce::Colour(colours[(size_t) k]);
        if (colours[(size_t) k] == 0 || texts[(size_t) k].isEmpty())
            continue;
        const int x = columnStep * (k % perRow);
        const int y = rowStep * (k / perRow);
        g.setColour(colour);
        g.drawImage(image, x, y, tagEndWidth, labelHeight, 0, 0, image.getWidth(), image.getHeight(), true);
        g.fillRect(x + tagEndWidth, y, labelWidth, labelHeight);
        g.setColour(gui_modules::paletteColour(gui_modules::grey1));
        g.drawText(texts[(size_t) k], x + tagEndWidth + 2, y, labelWidth - 2, labelHeight,
                   juce::Justification::centredLeft, true);
    }
}
