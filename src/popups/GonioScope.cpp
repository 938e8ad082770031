// A small vector scope of the processing engine's scope block.
#include "popups/GonioScope.h"

#include "ae/CaudioEngine.h"
#include "gui_modules/Fonts.h"
#include "models/fx/Cfx.h"

namespace
{
constexpr juce::uint32 frameBackground = 0x80000000;
constexpr juce::uint32 frameColour = 0xff5f5f5f;
constexpr juce::uint32 captionColour = 0xffcbcbcb;

// Null while there is no engine or no effects object; the scope then ignores its trigger.
const uint8_t* engineScopeBlock()
{
    return audioEngine != nullptr && audioEngine->fx != nullptr ? audioEngine->fx->scopeBuffer() : nullptr;
}

ncl::Cpar* engineMeterTrigger()
{
    return audioEngine != nullptr ? audioEngine->meterTrigger : nullptr;
}
} // namespace

// The engine is asked once, here; a scope keeps the block and trigger it found at construction.
GonioScope::GonioScope(juce::uint32 colour, bool framedIn)
    : GonioScope(colour, framedIn, engineScopeBlock(), engineMeterTrigger())
{
}

// The source block is kept as a bare pointer and not owned, so it must outlive the scope.
GonioScope::GonioScope(juce::uint32 colour, bool framedIn, const uint8_t* sourceIn, ncl::Cpar* triggerIn)
    : traceColour(colour), framed(framedIn), source(sourceIn)
{
    // Clicks pass through to whatever lies beneath the scope.
    setInterceptsMouseClicks(false, false);
    // Quietly: nothing is copied before the first meter data arrive.
    trigger.bindQuietly(triggerIn);
    setSize(size, framed ? size + captionHeight : size);
}

GonioScope::~GonioScope()
{
    // Unbinds before the members go, so that no trigger can call into a half-destroyed scope.
    trigger.bindQuietly(nullptr);
}

void GonioScope::listenCallback(int tag, ncl::Cnode*)
{
    // Other tags are ignored, and without a source there is nothing to push.
    if (tag != updateTag || source == nullptr)
        return;
    history.push(source);
    repaint();
}

void GonioScope::paint(juce::Graphics& g)
{
    if (framed)
    {
        g.setColour(juce::Colour(frameBackground));
        g.fillRoundedRectangle(getLocalBounds().toFloat(), 6.0f);
        g.setColour(juce::Colour(frameColour));
        g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(0.5f), 6.0f, 1.0f);
        g.setColour(juce::Colour(captionColour));
        g.setFont(gui_modules::arialFont(12.0f));
        g.drawText("LF VECTOR SCOPE", 0, size, size, captionHeight, juce::Justification::centred, false);
    }
    using History = graphs::VectorScopeHistory;
    // Starts at 1, so block 0 is not drawn; each block has its own opacity.
    for (int k = 1; k < History::blockCount; ++k)
    {
        g.setColour(traceColour.withAlpha(History::opacityOf(k)));
        const uint8_t* pairs = history.block(k);
        for (int p = 0; p < History::pairsPerBlock; ++p)
        {
            // The bytes are interleaved pairs: pair 3 is bytes 6 and 7. Each gives one pixel, and
            // overlapping translucent dots build up brightness.
            const auto dot = graphs::scopeDotOf(pairs[2 * p], pairs[2 * p + 1]);
            g.fillRect(dot.x, dot.y, 1, 1);
        }
    }
}
