// The function list of the assignment page.
#include "surface/pages/AssignTargetTable.h"

#include "ce/user/AssignmentTypes.h"
#include "shell/AssignPageRules.h"

namespace
{
namespace rules = app::assign;
// Wide enough for either element kind: 33 button types give 32. The range is looser than the list
// needs, so refresh() holds the position to highestFirstItem().
constexpr int buttonScrollMax = ce::buttonTypeCount - 1;
} // namespace

AssignTargetTable::AssignTargetTable(int width, int height)
    : AssignList(width, height, buttonScrollMax, ce::encoderTypeCount)
{
    for (size_t r = 0; r < rows.size(); ++r)
    {
        rows[r] =
            std::make_unique<gui_modules::TextLabel>(204, rules::rowHeight, 18.0f, juce::Colour(rules::normalText),
                                                     juce::String(), juce::Justification::centredLeft, 0);
        rows[r]->setTopLeftPosition(12, rules::rowTop + rules::rowPitch * (int) r);
        addAndMakeVisible(*rows[r]);
    }
}

AssignTargetTable::~AssignTargetTable()
{
    // Stops refreshes before the labels they write to are destroyed.
    bindings.unbindAll();
}

void AssignTargetTable::bind(ncl::Cpar* mode, bool encoderIn, bool scrollToValue)
{
    // Set before bindTo(), whose refresh takes the item count from it.
    encoder = encoderIn;
    bindTo(mode, buttonScrollMax, scrollToValue);
}

void AssignTargetTable::refresh()
{
    itemCount = encoder ? (int) ce::encoderTypeCount : (int) ce::buttonTypeCount;
    scrollBar->setItemCount(itemCount);
    const int highest = rules::highestFirstItem(itemCount);
    if (firstItem() > highest)
        // The notice of this write refreshes the list again, from the pulled-back position.
        scrollPosition.setIndex(highest, ncl::noForce, ncl::editorSource);
    // Limited again here, so the rows below do not depend on what the write above did to the
    // position.
    const int first = std::min(firstItem(), highest);
    for (size_t r = 0; r < rows.size(); ++r)
    {
        // Row 2 with first item 5 shows type 7. A null text is turned into an empty one on the
        // next line.
        const char* text = bound != nullptr ? bound->getItemText(first + (int) r, false) : "";
        rows[r]->setText(text != nullptr ? text : "", juce::dontSendNotification);
    }
    // 13 encoder types from item 4 leave 13 - 4 - 7 = 2 below the view.
    scrollBar->setContent(itemCount, std::max(0, itemCount - first - rules::visibleRows));
    highlighted = bound != nullptr ? bound->getIndex() - first : -1;
    repaint();
}

void AssignTargetTable::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(fieldColour));
    // Bands are coloured by item number and not by row, so each colour scrolls along with its
    // name.
    const int first = firstItem();
    for (int r = 0; r < rules::visibleRows; ++r)
    {
        g.setColour(juce::Colour(rules::bandColour(encoder, first + r)));
        g.fillRect(4, rules::rowTop + rules::rowPitch * r, 212, rules::rowHeight);
    }
    paintFrame(g, rules::visibleRows, 212);
}
