// The tag pills and the tag colours.
#include "popups/SourceTagBox.h"

#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

#include <cstring>

using gui_modules::paletteColour;

namespace
{
const char* const tagEndImage = "arrowTagS_png";
// The pills stand in columns of two: a column begins every 82 pixels and the lower row lies 20
// below the upper. The pointed end takes the first 12 pixels of a pill, and the body and text
// start after it.
constexpr int pillColumnStep = 82;
constexpr int pillRowStep = 20;
constexpr int pillEnd = 12;
constexpr int pillHeight = 16;
} // namespace

// Reads the groups afresh on each call, so a caller with several tags should fetch the result once
// and pass it to selector::tagLookOf, as refresh() does, instead of calling tagColour per tag.
selector::KnownTags knownTagsOfProgram()
{
    selector::KnownTags known;
    for (int k = 0; k < selector::dcaCount; ++k)
        if (const auto* dca = strips::dcaAt(k))
            known.dca[k] = dca->tagHash;
    for (int m = 0; m < selector::muteGroupCount; ++m)
        if (const auto* group = strips::muteGroupAt(m))
            known.muteGroup[m] = group->tagHash;
    for (int t = 0; t < selector::talkbackTagCount; ++t)
        known.talkback[t] =
            ae::CparTag::tagHash(selector::talkbackTags[t], (int) std::strlen(selector::talkbackTags[t]));
    return known;
}

juce::uint32 tagColour(juce::uint32 tagHash, bool noDca, int* dcaIndex, int* muteGroupIndex)
{
    const auto look = selector::tagLookOf(tagHash, noDca, knownTagsOfProgram());
    if (dcaIndex != nullptr)
        *dcaIndex = look.dca;
    if (muteGroupIndex != nullptr)
        *muteGroupIndex = look.muteGroup;
    return look.colour;
}

SourceTagBox::SourceTagBox()
{
    setSize(width, height);
}

SourceTagBox::~SourceTagBox() = default;

void SourceTagBox::setTags(ae::CparTag* tagsIn)
{
    tags = tagsIn;
    bindings.bind(0, tags, [this] { refresh(); });
    refresh();
}

// Rebuilds texts and colours from the bound tags; paint() reads just these arrays. Clearing both
// first matters, since an empty tag is skipped below and its slot must then hold colour 0, which
// paint() takes as nothing to draw.
void SourceTagBox::refresh()
{
    texts.fill({});
    colours.fill(0);
    if (tags == nullptr)
        return;
    const auto known = knownTagsOfProgram();
    for (int k = 0; k < shownSlots; ++k)
    {
        const auto text = tags->copiedTagText((unsigned) k);
        if (text.empty())
            continue;
        auto& slotText = texts[(size_t) k];
        auto& colour = colours[(size_t) k];
        slotText = juce::String::fromUTF8(text.c_str());
        // DCA tags read as plain words here: only mute groups matter to a source.
        const auto look = selector::tagLookOf(tags->getTagHash((unsigned) k), true, known);
        colour = look.colour;
        if (look.muteGroup >= 0)
        {
            // The index counts from 0 and the label from 1: an unnamed group at index 2 reads
            // "MGRP 3".
            const auto* group = strips::muteGroupAt(look.muteGroup);
            const auto name = gui_modules::copiedText(group != nullptr ? group->name : nullptr);
            slotText = name.isNotEmpty() ? name : "MGRP " + juce::String(look.muteGroup + 1);
        }
    }
    repaint();
}

void SourceTagBox::paint(juce::Graphics& g)
{
    if (tags == nullptr)
        return;
    const auto& tagEnd = resources::getImage(tagEndImage);
    g.setFont(juce::Font("Arial", 12.0f, juce::Font::plain));
    for (int k = 0; k < slotCount; ++k)
    {
        const auto colour = colours[(size_t) k];
        if (colour == 0)
            continue;
        // Even slots go on the upper row and odd ones below: k = 3 gives x = 82, y = 20.
        const int x = (k / 2) * pillColumnStep;
        const int y = k % 2 == 0 ? 0 : pillRowStep;
        g.setColour(juce::Colour(colour));
        g.fillRect(x + pillEnd, y, 62, pillHeight);
        // The last argument fills the image's alpha shape with the current colour, so the tag's
        // colour must still be set here; the text colour comes after.
        g.drawImageAt(tagEnd, x, y, true);
        g.setColour(paletteColour(gui_modules::grey1));
        // The text box is 8 pixels wider than the body and ends at 12 + 70 = 82, just where the
        // next column begins.
        g.drawText(texts[(size_t) k], x + pillEnd, y, 70, pillHeight, juce::Justification::centredLeft, false);
    }
}
