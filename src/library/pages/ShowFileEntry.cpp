// A show list's row: its labels filled from the row content, its bars, clips, boxes and marks painted.
#include "library/pages/ShowFileEntry.h"

#include "resources/ImageCatalogue.h"
#include "views/CallbackEvent.h"

namespace
{
using gui_modules::Placement;
using Layout = ShowFileEntry::Layout;

// Shows one entry of a show list, partly with child labels and partly by painting. setEntry()
// turns the entry into a RowContent, fills and moves the labels from it and asks for a repaint;
// paint() then reads the same content for the bars, boxes and marks, which lie beneath the labels
// because children are drawn after their parent. A click travels the other way, as a message with
// the entry's number to the parent.
constexpr juce::uint32 linkBarColour = 0xff005f1f;
constexpr juce::uint32 linkClipColour = 0xff00bf3f;
constexpr juce::uint32 selectedColour = 0xfff0cb5c;
constexpr float shade = 0.25f;
constexpr float overlayShade = 0.75f;
// setEntry() shifts the overlay and paint() shifts the background by this same amount, so the two
// stay aligned on a linked row.
constexpr int linkedIndent = 16;

constexpr const char* midiMark = "libMidiMarkX12Y8_png";
constexpr const char* failedMark = "libFailedX16Y16_png";

juce::Colour colourOf(juce::uint32 argb)
{
    return juce::Colour(argb);
}

void setLabelBounds(juce::Component& label, const showlist::LabelBox& box)
{
    label.setBounds(box.x, box.y, box.width, box.height);
}

void setTextAndColour(juce::Label& label, const std::string& text, juce::uint32 colour)
{
    label.setText(juce::String::fromUTF8(text.c_str()), juce::dontSendNotification);
    label.setColour(juce::Label::textColourId, colourOf(colour));
}

/** The green clip over the border between two linked rows, at the top (y 0) or the bottom (y 36). */
void paintLinkClip(juce::Graphics& g, int w, int y)
{
    g.setColour(colourOf(linkClipColour));
    g.fillRect(w - 48, y, 24, 4);
    g.setColour(juce::Colours::black);
    // The edge strokes are two pixels high. On the upper clip, which fills y 0 to 3, they cover 3
    // and 4 and so reach one pixel below it; on the lower clip they cover 36 and 37, its first two
    // lines.
    const int lineTop = y == 0 ? 3 : y;
    g.fillRect(w - 48, lineTop, 1, 2);
    g.fillRect(w - 25, lineTop, 1, 2);
    g.fillRect(w - 46, y + 1, 2, 2);
    g.fillRect(w - 28, y + 1, 2, 2);
}

void paintMark(juce::Graphics& g, const char* name, int x, int y, juce::uint32 tint)
{
    g.setColour(colourOf(tint));
    // The last argument makes JUCE fill the image's alpha channel with the current colour, so the
    // image acts as a stencil and tint decides what is seen.
    g.drawImageAt(resources::getImage(name), x, y, true);
}
} // namespace

// The 60 of the type label and the 88 of the target label return in paint() as w - 60 and w - 88,
// where their boxes are drawn, so the table and paint() must change together. The -152 likewise
// matches the width - 152 in the constructor.
constexpr Placement Layout::placements[Layout::childCount] = {
    {Layout::name, 12, 7, -152, 28, 1, 0, 0, Placement::stretchWidth},
    {Layout::path, 12, 3, -152, 14, 1, 0, 0, Placement::stretchWidth},
    {Layout::type, 60, 3, 48, 20, 1, 0, 0, Placement::fromRight},
    {Layout::info, 205, 3, 112, 20, 1, 0, 0, Placement::fromRight},
    {Layout::target, 88, 3, 24, 20, 1, 0, 0, Placement::fromRight},
    {Layout::tag, 12, 3, 64, 12},
    {Layout::index, 77, 20, 64, 16, 1, 0, 0, Placement::fromRight},
    {Layout::overlay, 2, 2, -4, 36, 1, 0, 0, Placement::stretchWidth},
};

ShowFileOvl::ShowFileOvl()
{
    // The overlay covers most of a skipped row and would otherwise take the clicks that the row's
    // own mouseDown() waits for.
    setInterceptsMouseClicks(false, false);
}

void ShowFileOvl::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black.withAlpha(overlayShade));
}

ShowFileEntry::ShowFileEntry(int width, bool mirrorIn)
    : nameLabel(width - 152, 28, 24.0f, colourOf(showlist::textColour), {}, juce::Justification::centredLeft, 0),
      pathLabel(width - 152, 14, 14.0f, colourOf(showlist::dimTextColour), {}, juce::Justification::centredLeft, 0),
      typeLabel(48, 20, 16.0f, juce::Colours::black, {}, juce::Justification::centred, 0),
      infoLabel(112, 20, 12.0f, colourOf(showlist::dimTextColour), {}, juce::Justification::centredRight, 0),
      targetLabel(24, 20, 16.0f, colourOf(showlist::dimTextColour), {}, juce::Justification::centred, 0),
      tagLabel(64, 12, 14.0f, juce::Colours::black, {}, juce::Justification::centred, 0),
      indexLabel(64, 16, 16.0f, colourOf(showlist::dimTextColour), {}, juce::Justification::centredRight, 0),
      mirror(mirrorIn)
{
    // addChildComponent() leaves the labels hidden until setEntry() shows them. The overlay is
    // added after them and so starts above them.
    for (auto* label : {&nameLabel, &pathLabel, &typeLabel, &infoLabel, &targetLabel, &tagLabel, &indexLabel})
        addChildComponent(*label);
    addChildComponent(overlay);
    setSize(width, rowHeight);
}

juce::Component* ShowFileEntry::childAt(int child, int n)
{
    if (n != 0)
        return nullptr;
    switch (child)
    {
        case Layout::name:
            return &nameLabel;
        case Layout::path:
            return &pathLabel;
        case Layout::type:
            return &typeLabel;
        case Layout::info:
            return &infoLabel;
        case Layout::target:
            return &targetLabel;
        case Layout::tag:
            return &tagLabel;
        case Layout::index:
            return &indexLabel;
        case Layout::overlay:
            return &overlay;
        default:
            return nullptr;
    }
}

void ShowFileEntry::resized()
{
    // This puts the children back at their table places, including those setEntry() had moved. The
    // places that depend on the entry return with the next setEntry(), which works them out from
    // the current width.
    gui_modules::place(Layout::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

void ShowFileEntry::setEntry(const ce::Clibrary::Listing* listing, const char* showFolder, int index,
                             juce::uint32 highlightIn)
{
    content = listing != nullptr ? showlist::rowContentOf(*listing, showFolder, index, getWidth(), mirror)
                                 : showlist::RowContent{};
    // The index is stored for an empty row too; mouseDown() tests hasEntry, so such a row never
    // sends it.
    entryIndex = index;
    if (!content.hasEntry)
    {
        for (auto* child : getChildren())
            child->setVisible(false);
        highlight = 0;
        repaint();
        return;
    }

    const int indent = content.linkedFromPrevious ? linkedIndent : 0;
    // The indent is added to x and taken from the width, so the right edge stays put: in a row 400
    // wide the overlay spans 2 to 398 unlinked and 18 to 398 linked.
    overlay.setBounds(2 + indent, 2, getWidth() - 4 - indent, 36);
    // The same row shows other entries as the list scrolls, so visibility is set both ways;
    // setting it only to true would leave marks of the previous entry behind.
    overlay.setVisible(content.skipped);
    if (content.skipped)
        overlay.toFront(false);

    setTextAndColour(indexLabel, content.index, content.indexColour);
    indexLabel.setVisible(true);

    setTextAndColour(tagLabel, content.tag, showlist::black);
    setLabelBounds(tagLabel, content.tagBounds);
    tagLabel.setVisible(content.tagVisible);

    setTextAndColour(nameLabel, content.name, content.nameColour);
    setLabelBounds(nameLabel, content.nameBounds);
    nameLabel.setVisible(true);
    setTextAndColour(pathLabel, content.path, showlist::dimTextColour);
    setLabelBounds(pathLabel, content.pathBounds);
    pathLabel.setVisible(content.pathVisible);

    setTextAndColour(typeLabel, content.typeLabel, showlist::black);
    typeLabel.setVisible(true);
    setTextAndColour(infoLabel, content.info, showlist::dimTextColour);
    infoLabel.setVisible(true);

    setTextAndColour(targetLabel, std::to_string(content.target.number), content.target.textColour);
    targetLabel.setVisible(content.target.shown);

    highlight = highlightIn;
    repaint();
}

void ShowFileEntry::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(juce::Colours::black);
    if (!content.hasEntry)
    {
        g.fillRect(2, 3, w - 4, h - 6);
        return;
    }
    const int indent = content.linkedFromPrevious ? linkedIndent : 0;
    g.fillRect(2 + indent, 3, w - 4 - indent, h - 6);

    g.setColour(colourOf(linkBarColour));
    // At 52 wide from w - 62, the bar leaves a rim of 2 pixels on either side of the type box,
    // which is 48 wide from w - 60. With a link to the next row alone it starts at y 4; a link
    // from the previous row starts it at y 0, so that it meets the bar above. What passes the
    // row's bottom is clipped.
    if (content.link)
        g.fillRect(w - 62, 4, 52, 52);
    if (content.linkedFromPrevious)
        g.fillRect(w - 62, 0, 52, 52);
    if (content.linkedFromPrevious && !content.skipped)
        paintLinkClip(g, w, 0);
    if (content.link && !content.skipped)
        paintLinkClip(g, w, 36);

    if (content.target.shown)
    {
        g.setColour(colourOf(content.target.boxColour));
        g.fillRoundedRectangle(juce::Rectangle<float>((float) w - 88, 6, 24, 16), 3.0f);
    }

    const auto body = juce::Rectangle<float>(2, 3, (float) w - 4, (float) h - 6);
    // The highlight colour itself fills just the 4 pixel strip at the left; the wash and the frame
    // use activeColour whatever value was handed in.
    if (highlight != 0)
    {
        g.setColour(colourOf(highlight));
        g.fillRect(2, 3, 4, h - 6);
        g.setColour(colourOf(showlist::activeColour).withAlpha(shade));
        g.fillRect(body);
        g.setColour(colourOf(showlist::activeColour));
        g.drawRoundedRectangle(juce::Rectangle<float>(0, 1, (float) w, (float) h - 2), 2.0f, 3.0f);
    }
    if (content.selected)
    {
        // An active row already has its wash, so a second one is not laid over it. The selection
        // frame is still drawn, and on an unlinked row it covers the active frame exactly.
        if (highlight == 0)
        {
            g.setColour(colourOf(selectedColour).withAlpha(shade));
            g.fillRect(juce::Rectangle<float>(2.0f + indent, 3, (float) (w - 4 - indent), (float) h - 6));
        }
        g.setColour(colourOf(selectedColour));
        g.drawRoundedRectangle(juce::Rectangle<float>((float) indent, 1, (float) (w - indent), (float) h - 2), 2.0f,
                               3.0f);
    }

    // Painted after the washes, so the type box, the tag box and the marks keep their full
    // colours. The target box was painted before them and takes their tint.
    g.setColour(colourOf(content.typeColour));
    g.fillRoundedRectangle(juce::Rectangle<float>((float) w - 60, 5, 48, 16), 3.0f);

    if (content.tagVisible)
    {
        g.setColour(colourOf(content.tagColour));
        // The box follows the label's bounds, which setEntry() has set, so the tag's text and its
        // background cannot drift apart.
        const auto tagArea = tagLabel.getBounds().toFloat();
        g.fillRoundedRectangle(tagArea.withHeight(tagArea.getHeight() - 1), 2.0f);
    }
    if (content.hasMidiText)
        paintMark(g, midiMark, w - 94, 21, showlist::dimTextColour);
    if (content.failed)
        paintMark(g, failedMark, 8, 4, showlist::failedColour);
}

void ShowFileEntry::mouseDown(const juce::MouseEvent&)
{
    if (!content.hasEntry)
        return;
    // The number is sent from 1, so entry 0 goes out as 1, and ShowFile::rowClicked() takes the 1
    // off again. A parent that is no MessageListener hears nothing.
    if (auto* owner = dynamic_cast<juce::MessageListener*>(getParentComponent()))
        postCallbackEvent(owner, CallbackEvent::listRowClicked, entryIndex + 1, this);
}
