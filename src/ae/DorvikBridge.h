// The seam through which the audio-engine hooks reach the two Dorvik DAW surfaces of the MIDI bridge.
#pragma once

namespace ae
{
/**
    What the hooks use of one Dorvik surface (0 main, 1 extender). The surface bridge implements it; the hooks call
    it on the update thread. Entries are strip numbers 0..75, or 76 + group number for the 24 groups.
*/
class DorvikSurface
{
public:
    virtual ~DorvikSurface() = default;

    /** The surface strip 0..7 that shows entry; -1 when none does or the surface is inactive. */
    virtual int findStrip(int entry) = 0;
    /** Sends the strip's solo LED when it shows entry and its stored state differs; true when nothing was sent. */
    virtual bool setSoloLed(int entry, int solo) = 0;
    /** Refreshes the surface strip that shows entry from the tree. */
    virtual void refreshChannel(int entry) = 0;
    /** recorder 0 is the USB player and recorder. */
    virtual void refreshTimeDisplay(int recorder) = 0;
    virtual void refreshTransportLeds(int recorder) = 0;
    /** The lamps of the player's "repeat" and of the automix switches "x" and "y". */
    virtual void refreshRepeatAutomixLeds() = 0;
    /** The 3-digit song number: the browse index when browsing, else the active song. */
    virtual void refreshRecorderNumber(int recorder, bool browsing) = 0;
};

/**
    Installs the bridge's two surfaces when the bridge is created; nulls for both remove it. Until then every call
    below does nothing.
*/
void setDorvikSurfaces(DorvikSurface* mainSurface, DorvikSurface* extender);

/** True while a bridge is installed. */
bool hasDorvikBridge();

/** Calls fn on each surface of the installed bridge, main surface first. */
template <typename Fn> void forEachDorvikSurface(Fn&& fn);

/** Each surface that shows entry gets its solo LED set to solo. */
void showDorvikSolo(int entry, int solo);

namespace detail
{
DorvikSurface* dorvikSurface(int i);
}

template <typename Fn> void forEachDorvikSurface(Fn&& fn)
{
    for (int i = 0; i < 2; ++i)
        if (auto* s = detail::dorvikSurface(i))
            fn(*s);
}
} // namespace ae
