// A scope dot: its labels, its state from the two strings it watches, its writes and its look.
#include "popups/SnapshotScopeDot.h"

#include "ncl/Cpar.h"
#include "shell/ScopeEditRules.h"

namespace
{
constexpr juce::uint32 ink = 0xff000000;
constexpr juce::uint32 dimIcon = 0xff8e8e8e;
constexpr juce::uint32 dimCaption = 0xff545454;
constexpr juce::uint32 dimNumber = 0xff8e8e8e;
constexpr int captionHeight = 16;
/** Numbers the dots show: "1" to "99". */
constexpr int highestNumber = 99;

// A null caption gives an empty label, so captionLabel exists for every dot and can be used
// without a test.
std::unique_ptr<gui_modules::TextLabel> makeCaption(int width, const char* caption)
{
    return std::make_unique<gui_modules::TextLabel>(width, captionHeight, 12.0f, juce::Colour(ink),
                                                    juce::String(caption != nullptr ? caption : ""),
                                                    juce::Justification::centred, juce::Font::bold);
}

std::unique_ptr<gui_modules::TextLabel> makeNumber(const juce::String& text)
{
    return std::make_unique<gui_modules::TextLabel>(SnapshotScopeDot::dotSize, SnapshotScopeDot::dotSize, 18.0f,
                                                    juce::Colour(ink), text, juce::Justification::centred,
                                                    juce::Font::plain);
}

// The index counts from 0 and the shown number from 1. Clamping comes before the + 1, so the text
// stays within 1 to 99: index 0 gives "1", -1 also gives "1", and 150 is cut to 98 and gives "99".
juce::String numberOf(int index)
{
    return juce::String(juce::jlimit(0, highestNumber - 1, index) + 1);
}
} // namespace

SnapshotScopeDot::SnapshotScopeDot(const char* caption, int index, bool outlinedIn)
    : captionLabel(makeCaption(dotSize, caption)), numberLabel(makeNumber(numberOf(index))), outlined(outlinedIn)
{
    finishConstruction(dotSize);
}

SnapshotScopeDot::SnapshotScopeDot(const char* caption, const char* text, bool outlinedIn)
    : captionLabel(makeCaption(dotSize, caption)), numberLabel(makeNumber(text != nullptr ? text : "")),
      outlined(outlinedIn)
{
    finishConstruction(dotSize);
}

// numberLabel stays null here, and that null is what marks an icon dot in finishConstruction, the
// captioned bind calls and refresh.
SnapshotScopeDot::SnapshotScopeDot(int size, const char* caption, const juce::Image& iconIn, bool outlinedIn)
    : captionLabel(makeCaption(size, caption)), icon(iconIn), outlined(outlinedIn)
{
    finishConstruction(size);
}

SnapshotScopeDot::~SnapshotScopeDot() = default;

void SnapshotScopeDot::finishConstruction(int size)
{
    if (numberLabel != nullptr)
    {
        captionLabel->setTopLeftPosition(0, 2);
        numberLabel->setTopLeftPosition(0, 10);
        addAndMakeVisible(*numberLabel);
    }
    else
        captionLabel->setTopLeftPosition(0, size - 18);
    addAndMakeVisible(*captionLabel);
    // The holder finds the dot under the pointer, so one drag can sweep a row.
    setInterceptsMouseClicks(false, false);
    // Runs before any bind, with both strings null and position -1, so the state and the label
    // colours are set before the first paint.
    refresh();
    setSize(size, size);
}

void SnapshotScopeDot::bind(ncl::Cpar* scope, ncl::Cpar* compare, int positionIn, bool alternateIn)
{
    // Every negative position is stored as -1, so a group dot has one single value in getPosition.
    position = positionIn < 0 ? -1 : positionIn;
    alternate = alternateIn;
    // Both bindings are replaced before the refresh, so that it compares two strings of the same
    // bind call.
    scopeBinding.bindQuietly(scope);
    compareBinding.bindQuietly(compare);
    refresh();
}

void SnapshotScopeDot::bindWithCaption(const char* caption, ncl::Cpar* scope, ncl::Cpar* compare, int positionIn,
                                       bool alternateIn)
{
    captionLabel->setText(caption != nullptr ? caption : "", juce::dontSendNotification);
    // An icon dot has no number label to fill. A group position of -1 would read "1" here, because
    // numberOf clamps.
    if (numberLabel != nullptr)
        numberLabel->setText(numberOf(positionIn), juce::dontSendNotification);
    bind(scope, compare, positionIn, alternateIn);
}

void SnapshotScopeDot::bindWithCaptionAndText(const char* caption, const char* text, ncl::Cpar* scope,
                                              ncl::Cpar* compare, int positionIn, bool alternateIn)
{
    captionLabel->setText(caption != nullptr ? caption : "", juce::dontSendNotification);
    if (numberLabel != nullptr)
        numberLabel->setText(text != nullptr ? text : "", juce::dontSendNotification);
    bind(scope, compare, positionIn, alternateIn);
}

void SnapshotScopeDot::setIn(bool in)
{
    auto* scope = scopeBinding.getParameter();
    if (scope == nullptr)
        return;
    const char mark = in ? '+' : ' ';
    // A single dot is done after one character; a group dot goes on to the loop.
    if (position >= 0)
    {
        scopeBinding.setChar(position, mark);
        return;
    }
    // One write per character, so every listener of the string hears each item change.
    for (int p = 0; p < scope->getSteps(); ++p)
        scopeBinding.setChar(p, mark);
}

bool SnapshotScopeDot::isIn() const
{
    // The position test comes first and ends the evaluation for a group dot, so isSet is not asked
    // about character -1.
    return position >= 0 && scopes::readFlags(scopeBinding.getParameter()).isSet(position);
}

// Both bindings report here. The tag can be ignored because refresh reads both strings again.
// setIn does not refresh by itself, so the new look after a write comes through this callback.
void SnapshotScopeDot::listenCallback(int, ncl::Cnode*)
{
    refresh();
}

void SnapshotScopeDot::refresh()
{
    auto* scope = scopeBinding.getParameter();
    auto* compare = compareBinding.getParameter();
    const auto scopeFlags = scopes::readFlags(scope);
    const auto compareFlags = scopes::readFlags(compare);
    // A missing string is passed as null and not as an empty flag set, so the two cases stay
    // distinct for dotState. The last argument is true when both bindings hold the same string;
    // two nulls do not count as the same.
    state = scopes::dotState(scope != nullptr ? &scopeFlags : nullptr, compare != nullptr ? &compareFlags : nullptr,
                             position, scope != nullptr && scope == compare);
    const bool lit = state != scopes::out;
    // An icon dot that is out dims its caption to the grey that paint gives its icon; a dot with a
    // number label uses a separate, darker grey for the caption.
    if (numberLabel == nullptr)
        captionLabel->setColour(juce::Label::textColourId, juce::Colour(lit ? ink : dimIcon));
    else
    {
        captionLabel->setColour(juce::Label::textColourId, juce::Colour(lit ? ink : dimCaption));
        numberLabel->setColour(juce::Label::textColourId, juce::Colour(lit ? ink : dimNumber));
    }
    repaint();
}

void SnapshotScopeDot::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const auto area = getLocalBounds().toFloat();
    g.setColour(juce::Colour(scopes::dotFillOf(state, alternate)));
    g.fillRoundedRectangle(area, 3.0f);
    g.setColour(juce::Colour(ink));
    if (state == scopes::out && outlined)
        g.drawRoundedRectangle(area, 2.0f, 3.0f);

    if (icon.isValid())
    {
        // With the last argument true, JUCE takes only the picture's alpha channel and fills it
        // with the current colour, so one image serves the dim and the lit look. At width 52 the
        // picture starts at x 10.
        g.setColour(juce::Colour(state == scopes::out ? dimIcon : ink));
        g.drawImageAt(icon, w / 2 - 16, 2, true);
    }
    else
    {
        g.setColour(juce::Colour(ink));
        // The line sits below the caption, which ends at 2 + 16 = 18. At width 52 it runs from x 4
        // to 47.
        g.drawHorizontalLine(20, 4.0f, (float) (w - 5));
    }

    if (isGroup())
    {
        // The corner marker: a small stepped triangle at the bottom right.
        g.setColour(juce::Colour(ink));
        // The rows are measured from the bottom right corner, so the marker keeps its place at
        // other sizes. They are 5, 5, 3, 3 and 1 wide: at 52 x 52 the first runs from x 45 to 50
        // at y 45, the last from 47 to 48 at y 49.
        g.drawHorizontalLine(h - 7, (float) (w - 7), (float) (w - 2));
        g.drawHorizontalLine(h - 6, (float) (w - 7), (float) (w - 2));
        g.drawHorizontalLine(h - 5, (float) (w - 6), (float) (w - 3));
        g.drawHorizontalLine(h - 4, (float) (w - 6), (float) (w - 3));
        g.drawHorizontalLine(h - 3, (float) (w - 5), (float) (w - 4));
    }
}
