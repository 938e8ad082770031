// The sub-selection pop-up: its layout for a group, the names of its items, its painting and its pointer handling.
#include "popups/SnapshotScopeSubSelect.h"

#include "ce/CcontrolEngine.h"
#include "ce/CfaderArea.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Palette.h"
#include "popups/PopupKey.h"

namespace
{
constexpr juce::uint32 keyColour = 0xffcbcbcb;
constexpr juce::uint32 stripFill = 0xff2b2b2b;
constexpr juce::uint32 frameGrey = 0xff545454;
constexpr juce::uint32 titleColour = 0xffcbcbcb;
/** The compact custom-control layers U1 .. D4 follow the 22 others. */
constexpr int firstCompactLayer = 22;
constexpr int compactLayerCount = 9;

// Falls back from the label to the name and then to "?", treating null and empty text alike, so
// the result is never empty.
std::string textOf(const ncl::Cnode& node)
{
    if (const char* label = node.getLabel(); label != nullptr && *label != '\0')
        return label;
    if (const char* key = node.getName(); key != nullptr && *key != '\0')
        return key;
    return "?";
}

std::string copyOf(const ncl::Cpar* text)
{
    if (text == nullptr)
        return {};
    char buffer[64] = {};
    const int length = text->copyString(buffer, (int) sizeof(buffer));
    return std::string(buffer, (size_t) length);
}
} // namespace

std::unique_ptr<gui_modules::IconButton> SnapshotScopeSubSelect::makeSelectKey(const char* image, const char* caption,
                                                                               int size, juce::uint32 colour)
{
    auto key = popups::makeKey(size, size, image, caption, gui_modules::IconButton::plainCaptionBelow,
                               juce::Colour(colour), juce::Colour(colour), 32);
    // 32 x 32 centred in a 36 x 36 box at the top.
    key->iconTop = 3;
    return key;
}

SnapshotScopeSubSelect::SnapshotScopeSubSelect(bool closeByModalExitIn, CcontrolEngine* consoleIn)
    : console(consoleIn), closeByModalExit(closeByModalExitIn)
{
    for (int i = 0; i < scopes::popupDotCount; ++i)
    {
        dots[(size_t) i] = std::make_unique<SnapshotScopeDot>("x", i, false);
        // Added hidden; showAt reveals one per character of the scope string. The dots let clicks
        // through, so presses on them arrive at this component's own mouse methods.
        addChildComponent(*dots[(size_t) i]);
    }
    noneButton = makeSelectKey("selectNoneX16Y16_png", "NONE", 56, keyColour);
    allButton = makeSelectKey("selectAllX16Y16_png", "ALL", 56, keyColour);
    closeButton = popups::makeKey(120, 36, "doneButtonX16Y16_png", "CLOSE", gui_modules::IconButton::plainPictureRight,
                                  juce::Colour(keyColour));
    for (auto* key : {noneButton.get(), allButton.get(), closeButton.get()})
    {
        key->addListener(this);
        addAndMakeVisible(*key);
    }
}

SnapshotScopeSubSelect::~SnapshotScopeSubSelect()
{
    for (auto* key : {noneButton.get(), allButton.get(), closeButton.get()})
        key->removeListener(this);
}

// facts.names points into the caller's vector and is not a copy, so names must outlive the
// returned facts and must not grow after this call.
scopes::PopupFacts SnapshotScopeSubSelect::factsFor(int groupIn, const ncl::Cpar& scope,
                                                    std::vector<std::string>& names) const
{
    scopes::PopupFacts facts;
    facts.key = scope.getName() != nullptr ? scope.getName() : "";
    if (groupIn == scopes::customGroup && console != nullptr && console->userControls != nullptr)
        for (int k = 0; k < compactLayerCount; ++k)
        {
            auto* layer = console->userControls->getLayer(firstCompactLayer + k);
            // A missing layer still takes its place in the list, so name k keeps belonging to
            // layer 22 + k.
            names.push_back(layer != nullptr ? textOf(*layer) : "?");
        }
    else if (scopes::isAreaGroup(groupIn) && console != nullptr)
        if (auto* area = console->getArea(groupIn - scopes::firstAreaGroup))
            for (int k = 0; k < area->getLayerCount(); ++k)
            {
                auto* layer = area->getLayer(k);
                names.push_back(copyOf(layer != nullptr ? layer->name : nullptr));
            }
    // The output test has to come first: an output group also passes the lower firstSourceGroup
    // bound and would otherwise be looked up as a source. Both lookups take the group's offset
    // within its own range, counted from 0.
    if (groupIn >= scopes::firstOutputGroup)
        facts.available = scopes::availableOutputs(groupIn - scopes::firstOutputGroup);
    else if (groupIn >= scopes::firstSourceGroup)
        facts.available = scopes::availableSources(groupIn - scopes::firstSourceGroup);
    // Taken after the last push_back, because a growing vector may move its storage and leave an
    // earlier pointer dangling.
    facts.names = names.data();
    facts.nameCount = (int) names.size();
    return facts;
}

void SnapshotScopeSubSelect::showAt(int x, int y, ncl::Cpar* scope, ncl::Cpar* compare, int groupIn,
                                    const char* availability)
{
    // Without a string nothing is touched: frame, title and dots keep the previous layout.
    if (scope == nullptr)
        return;
    group = groupIn;
    const int n = scope->getSteps();
    // Kept as a member because paint and the outside test in mouseDown must use the same frame as
    // the keys and dots placed here.
    frame = scopes::popupFrame(x, y, group, n);

    const auto none = scopes::popupNoneAt(frame);
    const auto all = scopes::popupAllAt(frame);
    const auto closeAt = scopes::popupCloseAt(frame);
    noneButton->setTopLeftPosition(none.x, none.y);
    allButton->setTopLeftPosition(all.x, all.y);
    closeButton->setTopLeftPosition(closeAt.x, closeAt.y);
    title = scopes::popupTitle(group, scope->getLabel(), scope->getName());

    std::vector<std::string> names;
    auto facts = factsFor(group, *scope, names);
    facts.availability = availability;
    for (int i = 0; i < scopes::popupDotCount; ++i)
    {
        auto& dot = *dots[(size_t) i];
        // A string of 12 characters shows dots 0 to 11 and hides those left over from a larger
        // group. Characters beyond popupDotCount get no dot.
        dot.setVisible(i < n);
        const auto at = scopes::popupItemAt(frame, group, i);
        dot.setTopLeftPosition(at.x, at.y);
        if (!scopes::popupBindsItem(group, i, n))
            continue;
        const auto item = scopes::popupItemCaption(group, i, facts);
        // The dot's index is also its position in the string, so dot 5 writes character 5.
        dot.bindWithCaptionAndText(item.caption.c_str(), item.number.c_str(), scope, compare, i, item.alternate);
    }
    repaint();
}

SnapshotScopeDot* SnapshotScopeSubSelect::dotAt(juce::Point<int> at)
{
    for (auto& dot : dots)
        if (dot->isVisible() && dot->getBounds().contains(at))
            return dot.get();
    return nullptr;
}

void SnapshotScopeSubSelect::mouseDown(const juce::MouseEvent& event)
{
    const auto at = event.getEventRelativeTo(this).getPosition();
    if (scopes::isOutsidePopup(frame, at.x, at.y))
    {
        close();
        // Closed from inside a call-out box, this pop-up may already be on its way out: touch nothing more.
        return;
    }
    auto* dot = dotAt(at);
    // A dot that has never been bound still has position -1 and counts as a group, so a press on
    // it switches nothing and starts no drag.
    if (dot == nullptr || dot->isGroup())
        return;
    // The first dot decides for the whole drag. If it is in, dragValue becomes false and each dot
    // swept afterwards is switched out, whatever it held. A dot crossed twice gets the same value
    // again and does not flip back.
    dragValue = !dot->isIn();
    dot->setIn(dragValue);
    dragging = true;
}

void SnapshotScopeSubSelect::mouseDrag(const juce::MouseEvent& event)
{
    // Set by a press that switched a dot, so a drag that began in a gap between dots sweeps
    // nothing.
    if (!dragging)
        return;
    const auto at = event.getEventRelativeTo(this).getPosition();
    for (auto& dot : dots)
        if (dot->isVisible() && dot->getBounds().contains(at))
            dot->setIn(dragValue);
}

void SnapshotScopeSubSelect::mouseUp(const juce::MouseEvent&)
{
    dragging = false;
}

void SnapshotScopeSubSelect::buttonClicked(juce::Button* button)
{
    if (button == closeButton.get())
    {
        close();
        return;
    }
    // CLOSE has already returned, so of the three keys that register this listener a key that is
    // not ALL is NONE.
    const bool in = button == allButton.get();
    // Hidden dots may still be bound to the string of an earlier, larger layout, so they have to
    // be left out.
    for (auto& dot : dots)
        if (dot->isVisible())
            dot->setIn(in);
}

void SnapshotScopeSubSelect::close()
{
    // Ends the sweep first, so later drag events of the same press write nothing.
    dragging = false;
    if (!closeByModalExit)
    {
        setVisible(false);
        return;
    }
    // Has to stay the last step: ending the parent's modal state can take this component with it,
    // so no member may be used afterwards.
    if (auto* parent = getParentComponent())
        parent->exitModalState(0);
}

void SnapshotScopeSubSelect::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0).withAlpha(0.8f));
    const auto none = scopes::popupNoneAt(frame);
    const float nx = (float) none.x;
    const float ny = (float) none.y;
    const float w = (float) frame.w;
    g.setColour(juce::Colour(stripFill));
    // The strip covers ny - 4 to ny + 61 and the panel starts at ny + 60, so the panel, painted
    // later, overlaps it by 1 and leaves no gap.
    g.fillRoundedRectangle(nx - 8.0f, ny - 4.0f, w, 65.0f, 3.0f);
    const juce::Rectangle<float> panel(nx - 8.0f, ny + 60.0f, w, (float) frame.h);
    g.setColour(juce::Colours::black);
    g.fillRect(panel);
    g.setColour(juce::Colour(frameGrey));
    g.drawRoundedRectangle(panel, 2.0f, 2.0f);
    // The bar is inset by 1 on the left and right and ends at ny + 61 + 23 = ny + 84, the same
    // height at which the title's rectangle ends (ny + 60 + 24).
    g.fillRect(nx - 7.0f, ny + 61.0f, w - 2.0f, 23.0f);
    g.setColour(juce::Colour(titleColour));
    g.setFont(gui_modules::arialFont(16.0f));
    g.drawText(title, juce::Rectangle<float>(nx - 7.0f, ny + 60.0f, w - 2.0f, 24.0f), juce::Justification::centred);
}
