// One fader slot of a fader layer: what it controls, and its MIDI controller value while it is a MIDI slot.
#pragma once

#include "ncl/NodeBuilder.h"

#include <atomic>

namespace ce
{
/** Step indices of a fader slot's "type" list. */
enum FaderType : int
{
    faderOff = 0,
    faderChannel = 1,
    faderBus = 2,
    faderDca = 3,
    faderMidi = 4,
    faderSend = 5,
    faderFx = 6,
    faderSends = 7
};

/**
    An indexed node (fader number + 1) with "type", "i" (the strip, group, parameter or controller number) and "dst"
    (bus-side destination, effects unit or MIDI channel). Its value variable is a hidden "n/a" until the type becomes
    MIDI, when it turns into the controller value "val".
*/
class Cfader : public ncl::Cnode
{
public:
    Cfader(int area, int layer, ncl::Cnode* parent, int fader, bool readOnly);
    ~Cfader() override;

    /** Re-types the value variable when the type, index or destination changed (both engines). */
    void onChange(uint16_t code) override;
    /** Console mirror: sends the controller value of a MIDI slot when it moved. */
    void onUpdate(uint16_t codes) override;

    int getArea() const { return area; }
    int getLayer() const { return layer; }
    int getFaderNumber() const { return fader; }
    int getLastSentValue() const { return lastSentValue.load(); }
    /** A controller value that arrived or was sent by another control counts as sent by this slot too. */
    void setLastSentValue(int sent) { lastSentValue.store(sent); }

    /** Sets type, index and destination by step index (optional, -1 leaves the destination alone). */
    void assign(int type, int index, int destination, bool force);

    ncl::CparEnum* type = nullptr;
    ncl::CparInt* index = nullptr;
    ncl::CparInt* destination = nullptr;
    ncl::CparVar* value = nullptr;

private:
    ncl::OwnedNodes owned;
    int area;
    int layer;
    int fader;
    std::atomic<int> lastSentValue{0};
};
} // namespace ce
