// The seam between the state model and the engine that runs the console's signal processing.
//
// One process-wide instance, created by createDummyDriver() at start-up before the audio-engine root and never
// replaced. Callers run on the update thread (hooks), the message thread (pages, timers) and the state-storage
// thread (getDateTime); the driver takes no lock. The sample clock is one atomic value written only by setClock
// (on the update thread) and read directly by the processing layer and the graphs (on the message thread); its
// period and phase step are derived from a single reading, so a reader never mixes two clocks.
#pragma once

#include <atomic>
#include <cstdint>

namespace ncl
{
class CparTrigger;
}

class CaudioEngineDriver
{
public:
    // The virtual operations are declared in slot order 0..28.

    /** Sets the sample clock to fs Hz with the given sync source. */
    virtual void setClock(float fs, int syncSource) = 0;
    /** Writes count 32-bit words to processing memory: the top byte of address selects the processor, the low 24
        bits are the word address; width is the word type code (1 plain words, 78 delay-memory address pairs); flag
        is set for initial words, program loads and routing records, clear for updates. */
    virtual void writeDsp(uint32_t address, uint32_t count, uint32_t width, const uint32_t* words, bool flag) = 0;
    /** Asks the engine to read count words back from address into destination and pull trigger when they arrive. */
    virtual void registerReadback(uint32_t selector, bool flag, uint32_t address, uint32_t count, uint32_t width,
                                  void* destination, ncl::CparTrigger* trigger) = 0;
    virtual void connectRouterStream(int stream, int source) = 0;
    virtual void setHeadampSource(int source, int headamp, bool on, int value) = 0;
    virtual void setUsbConfig(int configIndex) = 0;
    /** Derives the status node's stream counts from the globals' stream split. */
    virtual void applyStreamConfig() = 0;
    virtual bool query7() = 0;
    virtual int query8() = 0;
    virtual float query9() = 0;
    virtual void command10() = 0;
    virtual int query11() = 0;
    /** Sends one USB-MIDI event word. */
    virtual void sendMidi(uint32_t event) = 0;
    virtual int query13() = 0;
    /** Feeds one USB-MIDI event word into the engine's MIDI input. */
    virtual void injectMidi(uint32_t event) = 0;
    virtual bool transferHasRoom() = 0;
    virtual uint32_t transferCount() = 0;
    virtual void transferFill() = 0;
    virtual void transferTake(int ignored, uint32_t n) = 0;
    virtual uint32_t transferRoom() = 0;
    virtual uint32_t inputAvailable() = 0;
    virtual void inputClear() = 0;
    virtual void inputTake(uint32_t n) = 0;
    /** Reads frames of channels samples (3 bytes each when wide, else 2) into buffer. */
    virtual void readInput(void* buffer, int frames, int channels, bool wide) = 0;
    /** The local date and time; each field is stored only when its pointer is not null, the year modulo 100. */
    virtual void getDateTime(uint8_t* hour, uint8_t* minute, uint8_t* second, uint8_t* day, uint8_t* month,
                             uint8_t* year) = 0;
    virtual void command25() = 0;
    virtual void command26() = 0;
    virtual void command27() = 0;
    virtual void command28() = 0;

    virtual ~CaudioEngineDriver() = default;

    std::atomic<float> sampleRate{48000.0f};

    /** 1 / fs, as the processing layer uses it. */
    static float periodOf(float fs) { return 1.0f / fs; }
    /** pi / fs, divided in double precision. */
    static float phaseStepOf(float fs) { return static_cast<float>(3.14159265358979323846 / static_cast<double>(fs)); }
};

/** The only driver instance; null until createDummyDriver() runs. */
extern CaudioEngineDriver* audioEngineDriver;
