// The meters of the channel-strip effects pages as plain arithmetic: an extra meter's raw value in dB, and each
// page's rule from that level to an LED count or a needle value.
#pragma once

namespace graphs::stripmeters
{
/** The level a raw extra meter of 0 or below stands for: no signal, far below every meter's lowest mark. */
constexpr float noSignalDb = -127.0f;
/** The raw extra-meter value of unity gain. */
constexpr int unityRaw = 2048;

/**
    20 · log10(raw / 2048) in double, rounded to float; noSignalDb when the gain is 5 · 10⁻⁷ or less (every raw value
    of 0 or below), which never reaches the logarithm.
*/
float extraMeterDb(int raw);

/** BRISA gate and compressor ladders: 5 lit LEDs at -19 dB and below, none above -3 dB. */
int brisaLeds(float dB);
/** OVETA gate ladder: 9 LEDs at -49 dB and below; from -18 to -0.5 dB one per 3 dB, the quotient in float. */
int ovetaGateLeds(float dB);
/** OVETA and BUS compressor needle: trunc(-50 · dB), 1000 below -20 dB; negative above unity, no clamp. */
int compressorNeedle(float dB);
/** VINTAGE limiting amplifier: the cubic needle law of dB clamped to -20..3, capped at 1100. */
int limitingNeedle(float dB);
/** VINTAGE leveling amplifier: the cubic needle law of dB held at -20 from below, no upper clamp. */
int levelingNeedle(float dB);

/** The needle value the channel-strip meters centre on: half their travel, straight up. */
constexpr int needleCentre = 500;
/** The divisors of the needle angle: OVETA and VINTAGE, and the slightly wider BUS meter. */
constexpr int narrowDivisor = 2040;
constexpr int wideDivisor = 2020;
} // namespace graphs::stripmeters
