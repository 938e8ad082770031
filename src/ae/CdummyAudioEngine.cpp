// The simulated engine: keeps the sample clock, answers the date and time from the computer's clock, keeps two
// counters and discards everything else.
#include "ae/CdummyAudioEngine.h"

#include "ncl/Console.h"

#include <algorithm>
#include <cstring>

// Stands in for a hardware driver: most calls have empty bodies or fixed replies, and the clock
// rate is the main setting kept. The transfer counter is filled to capacity in one step and
// lowered by takes, while the input counter starts at zero and is only lowered or cleared here.
// Stream settings pass through two callbacks that have to be set before they have an effect.
void createDummyDriver()
{
    // Created once and never destroyed: the processing layer reads it until the process ends.
    audioEngineDriver = new CdummyAudioEngine();
}

// The rate is held within the bounds before it is stored, so a request for 96000 runs at 48500.
// The sync source is only logged.
void CdummyAudioEngine::setClock(float fs, int syncSource)
{
    fs = std::clamp(fs, minSampleRate, maxSampleRate);
    sampleRate = fs;
    if (isLogOn(logAecfg))
        consoleStream->printf("AE clock set to %.1f Hz, sync source #%d\n", static_cast<double>(fs), syncSource);
}

void CdummyAudioEngine::writeDsp(uint32_t, uint32_t, uint32_t, const uint32_t*, bool) {}

void CdummyAudioEngine::registerReadback(uint32_t, bool, uint32_t, uint32_t, uint32_t, void*, ncl::CparTrigger*) {}

void CdummyAudioEngine::connectRouterStream(int stream, int source)
{
    if (isLogOn(logAecfg))
        consoleStream->printf("AE router stream #%d connected to source #%d\n", stream, source);
}

void CdummyAudioEngine::setHeadampSource(int source, int headamp, bool on, int value)
{
    // The flat source number is logged as group and position, 16 to a group: 35 prints as 2.3.
    if (isLogOn(logAecfg))
        consoleStream->printf("AE source #%d.%d HA %d: %d %s\n", source / 16, source % 16, headamp, value,
                              on ? "on" : "off");
}

void CdummyAudioEngine::setUsbConfig(int) {}

// From index 1 on, both counts add up to 32: index 9 gives 24 upstreams and 8 downstreams. The
// index is not checked, so callers must pass 0 to 33.
CdummyAudioEngine::StreamCounts CdummyAudioEngine::streamCountsForSplit(int splitIndex)
{
    if (splitIndex == 0)
        return {32, 32};
    return {33 - splitIndex, splitIndex - 1};
}

void CdummyAudioEngine::applyStreamConfig()
{
    // Does nothing until both callbacks are set; calling an empty std::function would throw.
    if (readStreamSplit && writeStreamCounts)
        writeStreamCounts(streamCountsForSplit(readStreamSplit()));
}

bool CdummyAudioEngine::query7()
{
    return true;
}

int CdummyAudioEngine::query8()
{
    return 0;
}

float CdummyAudioEngine::query9()
{
    return 0.0f;
}

void CdummyAudioEngine::command10() {}

int CdummyAudioEngine::query11()
{
    return 0;
}

void CdummyAudioEngine::sendMidi(uint32_t) {}

int CdummyAudioEngine::query13()
{
    return 0;
}

void CdummyAudioEngine::injectMidi(uint32_t) {}

bool CdummyAudioEngine::transferHasRoom()
{
    return transferCounter < transferCapacity;
}

uint32_t CdummyAudioEngine::transferCount()
{
    return transferCounter;
}

void CdummyAudioEngine::transferFill()
{
    transferCounter = transferCapacity;
}

void CdummyAudioEngine::transferTake(int, uint32_t n)
{
    // Taking more than is held leaves 0. Without the limit the unsigned counter would wrap, and
    // the room derived from it would be wrong too.
    transferCounter -= std::min(n, transferCounter);
}

uint32_t CdummyAudioEngine::transferRoom()
{
    return transferCapacity - transferCounter;
}

uint32_t CdummyAudioEngine::inputAvailable()
{
    return inputCounter;
}

void CdummyAudioEngine::inputClear()
{
    inputCounter = 0;
}

void CdummyAudioEngine::inputTake(uint32_t n)
{
    inputCounter = n <= inputCounter ? inputCounter - n : 0;
}

void CdummyAudioEngine::readInput(void* buffer, int frames, int channels, bool wide)
{
    // Tested before the casts below, where a negative count would turn into a huge unsigned
    // length.
    if (frames <= 0 || channels <= 0)
        return;
    // Consumes at most what is available, yet the caller still gets a full buffer: 64 frames of 2
    // wide channels clear 384 bytes, at 3 bytes a sample instead of 2.
    inputTake(std::min(static_cast<uint32_t>(frames), inputCounter));
    // The whole requested length is silence, whatever was available.
    std::memset(buffer, 0, static_cast<size_t>(frames) * static_cast<size_t>(channels) * (wide ? 3u : 2u));
}

void CdummyAudioEngine::dateTimeFields(const std::tm& local, uint8_t* hour, uint8_t* minute, uint8_t* second,
                                       uint8_t* day, uint8_t* month, uint8_t* year)
{
    if (hour != nullptr)
        *hour = static_cast<uint8_t>(local.tm_hour);
    if (minute != nullptr)
        *minute = static_cast<uint8_t>(local.tm_min);
    if (second != nullptr)
        *second = static_cast<uint8_t>(std::min(local.tm_sec, 59)); // a leap second reads as 59
    if (day != nullptr)
        *day = static_cast<uint8_t>(local.tm_mday);
    // tm_mon counts from 0, so January is stored as 1.
    if (month != nullptr)
        *month = static_cast<uint8_t>(local.tm_mon + 1);
    // Only the last two digits are kept: tm_year 125 means 2025 and is stored as 25.
    if (year != nullptr)
        *year = static_cast<uint8_t>((local.tm_year + 1900) % 100);
}

void CdummyAudioEngine::getDateTime(uint8_t* hour, uint8_t* minute, uint8_t* second, uint8_t* day, uint8_t* month,
                                    uint8_t* year)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The result goes into the local struct, not into a static buffer shared between threads as
    // with localtime.
    localtime_r(&now, &local);
    dateTimeFields(local, hour, minute, second, day, month, year);
}

void CdummyAudioEngine::command25() {}

void CdummyAudioEngine::command26() {}

void CdummyAudioEngine::command27() {}

void CdummyAudioEngine::command28() {}
