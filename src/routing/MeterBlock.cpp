// The meter bridge's blocks.
#include "routing/MeterBlock.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cmetercfg.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Meter.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"

using gui_modules::Placement;
using L = MeterBlock::Layout;

// Builds one block of the bridge and keeps its columns in step with the parameters that decide
// their look. The constructor makes a colour field, three meters and a mute box for each column,
// then binds the parameters. followPoint stores PRE or POST in post and moves the meters to the
// matching slot; refreshColumn then uses post, the bus mono state and the input mode to show
// either the wide meter or the pair. Sizes and positions come from this table, which is read by
// child id when the parts are made and again when they are placed.
constexpr Placement L::placements[L::childCount] = {
    {fields, 6, 36, 19, 19, MeterBlock::maxColumns, meterbridge::columnPitch, 0},
    {monoMeters, 11, 68, 9, 112, MeterBlock::maxColumns, meterbridge::columnPitch, 0},
    {leftMeters, 8, 68, 7, 112, MeterBlock::maxColumns, meterbridge::columnPitch, 0},
    {rightMeters, 16, 68, 7, 112, MeterBlock::maxColumns, meterbridge::columnPitch, 0},
    {muteBoxes, 7, 186, 17, 17, MeterBlock::maxColumns, meterbridge::columnPitch, 0},
};

static_assert(strips::rowsInChildOrder(L::placements), "a child's row is found by its id");

namespace
{
constexpr juce::uint32 titleBand = 0xff2b2b2b;
constexpr juce::uint32 body = 0xff1b1b1b;
constexpr juce::uint32 titleColour = 0xffcbcbcb;
constexpr int titleHeight = 24;
constexpr int bodyTop = 30;
// The step of the point parameter that counts as POST; followPoint takes any other step as PRE.
constexpr int postIndex = 1;

// Gives null when the engine, its config or the meter config is absent. The point's enum value is
// the index into taps, the same array whose entries the settings pop-up hands to its switches.
ncl::Cpar* pointOf(meterbridge::Point point)
{
    auto* engine = strips::engine();
    if (engine == nullptr || engine->config == nullptr || engine->config->meter == nullptr)
        return nullptr;
    return engine->config->meter->pageMetering->taps[(int) point];
}

// The size comes from the child's table row. Side 1 is used for the right meter only; the wide
// meter reads side 0, as the left one does.
std::unique_ptr<gui_modules::Meter> makeMeter(int child, int source, uint8_t side, int slot,
                                              const ae::MeterReadings& readings)
{
    const auto& row = L::placements[child];
    auto meter = std::make_unique<gui_modules::Meter>(row.w, row.h, graphs::meters::level37Slim, slot,
                                                      gui_modules::Meter::verticalMeter, readings);
    meter->sourceIndex = source;
    meter->side = side;
    return meter;
}
} // namespace

MeterBlock::MeterBlock(int index, const ae::MeterReadings& readings) : block(meterbridge::blocks[index])
{
    // The meters start on the POST slot to agree with the initial value of post, until followPoint
    // sets both.
    const int startSlot = meterbridge::slotOf(block.isDca(), true);
    for (int j = 0; j < block.columns; ++j)
    {
        auto& c = columns[(size_t) j];
        const int element = block.first + j;
        ncl::Cpar* colour = nullptr;
        ncl::Cpar* mute = nullptr;
        // A DCA shows its element index plus one; a strip replaces this below with its own number
        // plus one, so a strip whose number is 0 reads "1" wherever it stands in the block.
        int number = element + 1;
        if (block.isDca())
        {
            if (auto* dca = strips::dcaAt(element))
            {
                colour = dca->col;
                mute = dca->mute;
            }
        }
        else if (auto* strip = strips::stripAt(element))
        {
            colour = strip->activeCol;
            mute = strip->effectiveMute;
            number = strip->number + 1;
        }
        const auto& fieldRow = L::placements[L::fields];
        c.field = std::make_unique<MeterField>(fieldRow.w, fieldRow.h, number, colour);
        c.mono = makeMeter(L::monoMeters, element, 0, startSlot, readings);
        c.left = makeMeter(L::leftMeters, element, 0, startSlot, readings);
        c.right = makeMeter(L::rightMeters, element, 1, startSlot, readings);
        const auto& muteRow = L::placements[L::muteBoxes];
        c.mute = std::make_unique<MeterMuteBox>(muteRow.w, muteRow.h, mute);
        addAndMakeVisible(*c.field);
        // The wide meter starts hidden. DCA columns never reach refreshColumn, so they keep the
        // left and right pair for good.
        addChildComponent(*c.mono);
        addAndMakeVisible(*c.left);
        addAndMakeVisible(*c.right);
        addAndMakeVisible(*c.mute);
        if (block.isDca())
            continue;
        if (auto* strip = strips::stripAt(element))
        {
            // The bus mono parameter takes precedence over the input mode; a strip with neither
            // hands over null. The column index is the binding tag, and since it stays below 8 it
            // cannot collide with pointTag, which is 10.
            ncl::Cpar* decides = strip->busmono != nullptr ? strip->busmono
                                 : strip->input != nullptr ? (ncl::Cpar*) strip->input->mode
                                                           : nullptr;
            bindings.bind(j, decides, [this, j] { refreshColumn(j); });
        }
    }
    // The block itself lets clicks through, while its children may still take them.
    setInterceptsMouseClicks(false, true);
    setSize(block.w, block.h);
    // This binding comes after the loop because followPoint dereferences the meters of every
    // column.
    bindings.bind(pointTag, pointOf(block.point), [this] { followPoint(); });
}

MeterBlock::~MeterBlock() = default;

// post has to be updated before the columns are refreshed, because refreshColumn passes it on to
// the mono decision.
void MeterBlock::followPoint()
{
    post = ncl::indexOf(pointOf(block.point), postIndex) == postIndex;
    const int slot = meterbridge::slotOf(block.isDca(), post);
    for (int j = 0; j < block.columns; ++j)
    {
        auto& c = columns[(size_t) j];
        // Hidden meters get the slot too, so a later switch between the wide meter and the pair
        // needs no further update.
        for (auto* m : {c.mono.get(), c.left.get(), c.right.get()})
            m->setMeterSlot(slot);
        if (!block.isDca())
            refreshColumn(j);
    }
}

bool MeterBlock::showsMono(int column) const
{
    return columns[(size_t) column].mono->isVisible();
}

void MeterBlock::refreshColumn(int j)
{
    auto* strip = strips::stripAt(block.first + j);
    if (strip == nullptr)
        return;
    // The two "has" flags tell a missing parameter from one that is present but off or at step 0.
    meterbridge::ColumnState state;
    state.hasBusMono = strip->busmono != nullptr;
    state.busMono = ncl::isOn(strip->busmono);
    state.hasInputMode = strip->input != nullptr && strip->input->mode != nullptr;
    state.inputMode = state.hasInputMode ? strip->input->mode->getIndex() : 0;
    state.post = post;
    const bool mono = meterbridge::showsMono(state);
    auto& c = columns[(size_t) j];
    // Both layouts are centred on x 15.5 of the column: the wide meter spans 11 to 20 and the pair
    // 8 to 23, so switching does not shift the picture.
    c.mono->setVisible(mono);
    c.left->setVisible(!mono);
    c.right->setVisible(!mono);
}

gui_modules::Meter& MeterBlock::meter(int child, int column)
{
    auto& c = columns[(size_t) column];
    if (child == L::monoMeters)
        return *c.mono;
    return child == L::leftMeters ? *c.left : *c.right;
}

void MeterBlock::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(titleBand));
    g.fillRect(0, 0, getWidth(), titleHeight);
    g.setColour(juce::Colour(body));
    // The gap from y 24 to 30 is left unpainted, so the page's black shows between the title band
    // and the body.
    g.fillRect(0, bodyTop, getWidth(), getHeight() - bodyTop);
    // Its meters repaint the body many times a second; the title is laid out only when a repaint reaches it.
    if (!g.clipRegionIntersects(juce::Rectangle<int>(0, 0, getWidth(), titleHeight).expanded(2)))
        return;
    g.setColour(juce::Colour(titleColour));
    g.setFont(gui_modules::arialFont(18.0f));
    g.drawText(block.title, 0, 0, getWidth(), titleHeight, juce::Justification::centred, false);
}

void MeterBlock::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

juce::Component* MeterBlock::childAt(int child, int n)
{
    // The table asks for eight columns in every block. With block.columns at 4, n from 4 to 7 ends
    // here, as those entries of columns hold no widgets.
    if (n >= block.columns)
        return nullptr;
    auto& c = columns[(size_t) n];
    switch (child)
    {
        case L::fields:
            return c.field.get();
        case L::monoMeters:
            return c.mono.get();
        case L::leftMeters:
            return c.left.get();
        case L::rightMeters:
            return c.right.get();
        case L::muteBoxes:
            return c.mute.get();
        default:
            return nullptr;
    }
}
