// The time display's digit pairs and captions.
#include "recorder/Time7seg.h"

#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"

namespace
{
// Draws each value as two frames of the digit strip. Digits and captions share one pitch of 66
// pixels, which keeps each caption beside its pair.
constexpr const char* digitStrip = "font40_10H16_png";
constexpr int pairPitch = 66;
constexpr int onesX = 27;
constexpr int tensLead = 20;
constexpr int digitY = 6;
constexpr const char* captionTexts[] = {"h", "m", "s"};
} // namespace

// Eight digits make four pairs and seven make three; the limit keeps the loops inside the values
// array.
Time7seg::Time7seg(int width, int height, int digits) : pairs(juce::jlimit(0, maxPairs, digits / 2))
{
    for (int i = 0; i < 3; ++i)
    {
        auto& c = captions[(size_t) i];
        c = std::make_unique<gui_modules::TextLabel>(28, 20, 18.0f, gui_modules::paletteColour(gui_modules::grey6),
                                                     captionTexts[i], juce::Justification::centredLeft, 0);
        c->setTopLeftPosition(45 + pairPitch * i, 16);
        addAndMakeVisible(*c);
    }
    setSize(width, height);
    repaint();
}

Time7seg::~Time7seg() = default;

void Time7seg::setValues(const std::array<int, maxPairs>& newValues)
{
    for (int i = 0; i < pairs; ++i)
        values[(size_t) i] = newValues[(size_t) i];
    repaint();
}

void Time7seg::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    for (int i = 0; i < pairs; ++i)
    {
        // Pair 1 with value 37 has x = 27 + 66 = 93: frame 3 goes to x 73 and frame 7 to x 93.
        // Negative values are left blank too, so the frame numbers stay within 0 to 9.
        const int v = values[(size_t) i];
        if (v < 0 || v >= 100)
            continue;
        const int x = onesX + pairPitch * i;
        g.drawImageAt(resources::getFrame(digitStrip, v / 10), x - tensLead, digitY);
        g.drawImageAt(resources::getFrame(digitStrip, v % 10), x, digitY);
    }
}
