// The SD card's meter box: 32 meters and the captions of their channels.
#include "recorder/SDMeterBox.h"

#include "gui_modules/Palette.h"
#include "shell/SdRecorderRules.h"

namespace
{
constexpr int meterWidth = 6;
constexpr int meterHeight = 44;

struct Caption
{
    const char* text;
    int x;
    int y;
};

// The first index is the bank; its four entries are the groups of eight, two under each row of
// meters. The x and y are those of the 80 x 12 area in which paint centres the text.
constexpr Caption bankCaptions[2][4] = {
    {{"1 ------------------- 8", 6, 46},
     {"9 ------------------ 16", 95, 46},
     {"17 ---------------- 24", 6, 110},
     {"25 ---------------- 32", 94, 110}},
    {{"33 ---------------- 40", 6, 46},
     {"41 ---------------- 48", 94, 46},
     {"49 ---------------- 56", 6, 110},
     {"57 ---------------- 64", 94, 110}},
};
} // namespace

SDMeterBox::SDMeterBox(int width, int height, ae::MeterReadings readings)
{
    for (int i = 0; i < meterCount; ++i)
    {
        auto& m = meters[(size_t) i];
        m = std::make_unique<gui_modules::Meter>(meterWidth, meterHeight, graphs::meters::level15,
                                                 graphs::meters::inputSource, gui_modules::Meter::verticalMeter,
                                                 readings);
        const auto at = sdrec::meterPosition(i);
        m->setTopLeftPosition(at.x, at.y);
        addAndMakeVisible(*m);
    }
    // Must follow the loop, because setSource dereferences all 32 meters.
    setSource(0, true);
    setSize(width, height);
}

SDMeterBox::~SDMeterBox() = default;

// Existing meters are pointed at new sources instead of being rebuilt. The stored bank also picks
// the captions, hence the repaint: after a change from bank 0 to 1 the first group reads 33 to 40
// instead of 1 to 8.
void SDMeterBox::setSource(int bankIn, bool playback)
{
    bank = bankIn;
    for (int i = 0; i < meterCount; ++i)
    {
        const auto source = sdrec::meterSource(bank, playback, i);
        auto& m = *meters[(size_t) i];
        m.setMeterSlot(source.slot);
        m.sourceIndex = source.index;
        m.side = (uint8_t) source.side;
    }
    repaint();
}

void SDMeterBox::paint(juce::Graphics& g)
{
    g.setColour(gui_modules::paletteColour(gui_modules::grey6));
    g.setFont(juce::Font("Arial", 11.0f, juce::Font::plain));
    // A bank other than 1 falls back to the first set of captions, so the index stays inside the
    // array.
    for (const auto& caption : bankCaptions[bank == 1 ? 1 : 0])
        g.drawText(caption.text, caption.x, caption.y, 80, 12, juce::Justification::centred, false);
}
