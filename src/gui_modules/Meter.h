// The segmented meter of every page: levels, gain reduction and insert meters, repainted on the meter tick only.
#pragma once

#include "ae/MeterReadings.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/ShowingWatch.h"
#include "models/graphs/MeterLaw.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    Shows one meter (the slot, see graphs::meters::Slot) for the source the owner names, from the readings its
    builder hands it. It listens to their meter tick, which the link notifies after each meter datagram, and reads
    its value then, through the model's getter, which also keeps the meter subscribed. It never polls.

    Types are the codes of graphs::meters::Type. Level types (0 to 10) light the segments from the loudest down to the
    first threshold the level reaches, with segment 0 red, segments up to the yellow end yellow and the rest green; a
    change repaints only the segments between the old and the new boundary, a change of the hold flag only segment 0.
    Gain types (12 to 17, always vertical) show a lit count in the on and off colours and repaint whole. Type 11 and
    types above 17 draw nothing.

    While the meter is not showing, or has no source (source index below 0), it returns to unset (nothing lit) at
    the next tick and reads nothing. A meter kept from showing by a hidden page or window then stops hearing the
    tick until it or one of its parents is shown or moved again, so a tick costs only the meters that can show it.
    Message thread only.
*/
class Meter : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** horizontal: the segments run from left to right rather than from the top down. */
    static constexpr bool horizontalMeter = true;
    static constexpr bool verticalMeter = false;

    /**
        Binds the tick of readings (none when they have no root: the meter then shows only what it is given); types
        12 to 14 start with none lit.
    */
    Meter(int width, int height, int type, int meterSlot, bool horizontal, ae::MeterReadings readings);
    ~Meter() override;

    /**
        Takes the geometry and thresholds of type (gain types 12 to 15 count their segments from the current height)
        and repaints whole. Gain types keep the yellow end and thresholds they had; the boundary stays as it was.
    */
    void setType(int type);

    /** Level types only: lights the segments level reaches and shows the hold flag; others ignore it. */
    void setLevel(int level, bool hold);

    /** The gain meters' update: a new lit count repaints the meter. */
    void setLitCount(int count);

    /**
        For an owner that holds the block it meters and reads it on its own tick: the meter stops reading its slot
        and shows only the lit counts the owner gives it.
    */
    void takeCountsFromOwner();

    /** Shows another slot from the next tick on (a meter bridge's PRE or POST); the lit segments stay until then. */
    void setMeterSlot(int slot) { meterSlot = slot; }

    /** The meter tick: reads the slot's value for the source and shows it. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    /** Whether the meter hears the meter tick: not when fed by its owner, nor while it sleeps out of sight. */
    bool hearsTheTick() const { return tick.isBound(); }

    void paint(juce::Graphics& g) override;

    int getType() const { return type; }
    int getMeterSlot() const { return meterSlot; }
    bool isHorizontal() const { return horizontal; }
    const graphs::meters::MeterGeometry& getGeometry() const { return geometry; }
    int getYellowEnd() const { return yellowEnd; }
    /** Level types: the first lit segment; gain types: the lit count; graphs::meters::unsetBoundary while unset. */
    int getBoundary() const { return boundary; }
    bool getHoldFlag() const { return holdFlag; }

    /** Strip, unit, group or signal number; below 0 none. The owner sets it after construction. */
    int sourceIndex = -1;
    /** 0 the left and 1 the right member of a meter pair. */
    uint8_t side = 0;
    /** The gain meters' colours, copied from the palette at construction (green and grey0). */
    juce::Colour onColour;
    juce::Colour offColour;

private:
    void update();
    void sleepOutOfSight();
    void wake();
    void repaintPixels(const graphs::meters::PixelRect& area);
    void paintLevelSegments(juce::Graphics& g) const;
    void paintGainSegments(juce::Graphics& g) const;

    int type = graphs::meters::noMeter;
    int meterSlot;
    const bool horizontal;
    graphs::meters::MeterGeometry geometry;
    int yellowEnd = 0;
    const int16_t* thresholds = nullptr;
    int boundary = graphs::meters::unsetBoundary;
    bool holdFlag = false;
    const ae::MeterReadings readings;
    bool fedByOwner = false;
    ParameterBinding tick{*this, ParameterBinding::secondTag};
    ShowingWatch showingWatch{*this, [this] { wake(); }};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Meter)
};

/** The dB labels beside (or under) a meter of the same type number: types 0, 1, 2, 5 and 10. */
class MeterScale : public juce::Component
{
public:
    MeterScale(int width, int height, int type, bool horizontal);
    ~MeterScale() override;

    void setTextColour(juce::Colour colour);
    void resized() override;

    int getLabelCount() const { return (int) labels.size(); }
    juce::Label* getLabel(int i) const { return i >= 0 && i < getLabelCount() ? labels[(size_t) i].get() : nullptr; }

private:
    const graphs::meters::ScaleLayout layout;
    const bool horizontal;
    std::vector<std::unique_ptr<juce::Label>> labels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MeterScale)
};
} // namespace gui_modules
