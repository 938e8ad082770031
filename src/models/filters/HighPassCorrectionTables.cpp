// Correction tables of the first- and second-order high-pass designs, per sample-rate family.
#include "models/filters/CorrectionTables.h"

namespace
{
// Holds four constant tables of 14 rows, for two filter orders at two sample-rate families, and
// hands out a pointer to the one that fits. The second column rises strictly from 2500 in each
// table while the first never rises. Callers get a bare pointer without a length, so they must
// stay within highPassCorrectionNodes rows.
constexpr HighPassCorrection highPass1At48k[highPassCorrectionNodes] = {
    {0.0f, 2500.0f, 0.0f},    {-0.22f, 4750.3f, 0.0f},  {-0.47f, 6700.9f, 0.0f},  {-0.86f, 8233.6f, 0.0f},
    {-1.23f, 9486.3f, 0.0f},  {-1.72f, 10440.3f, 0.0f}, {-2.22f, 11162.8f, 0.0f}, {-2.74f, 11862.8f, 0.0f},
    {-3.86f, 12511.0f, 0.0f}, {-4.93f, 13010.7f, 0.0f}, {-6.11f, 13228.8f, 0.0f}, {-7.07f, 13437.5f, 0.0f},
    {-7.89f, 13712.7f, 0.0f}, {-8.66f, 13897.8f, 0.0f},
};

// The first row equals that of the 48 kHz table; later rows differ, as in -0.27 at 4676.8 against
// -0.22 at 4750.3.
constexpr HighPassCorrection highPass1At44k[highPassCorrectionNodes] = {
    {0.0f, 2500.0f, 0.0f},    {-0.27f, 4676.8f, 0.0f},  {-0.55f, 6548.2f, 0.0f},  {-0.94f, 8049.4f, 0.0f},
    {-1.49f, 9095.3f, 0.0f},  {-2.01f, 9948.4f, 0.0f},  {-2.54f, 10592.6f, 0.0f}, {-3.07f, 11115.6f, 0.0f},
    {-4.26f, 11757.4f, 0.0f}, {-5.5f, 12094.2f, 0.0f},  {-6.54f, 12388.8f, 0.0f}, {-7.45f, 12657.2f, 0.0f},
    {-8.47f, 12718.3f, 0.0f}, {-9.37f, 12792.2f, 0.0f},
};

// Unlike in the first-order tables, the third column is in use here and rises from 1.4142 to
// 2.2914.
constexpr HighPassCorrection highPass2At48k[highPassCorrectionNodes] = {
    {0.0f, 2500.0f, 1.4142f},    {0.0f, 4850.5f, 1.4688f},    {0.0f, 6998.8f, 1.5423f},    {-0.12f, 8860.1f, 1.6244f},
    {-0.39f, 10342.5f, 1.7084f}, {-0.59f, 11596.8f, 1.8878f}, {-1.27f, 12537.5f, 1.9461f}, {-1.94f, 13324.8f, 2.037f},
    {-4.09f, 14074.9f, 2.1131f}, {-6.68f, 14414.9f, 2.1399f}, {-8.99f, 14626.2f, 2.1893f}, {-10.87f, 14712.7f, 2.2858f},
    {-13.02f, 14760.4f, 2.288f}, {-15.0f, 14839.8f, 2.2914f},
};

constexpr HighPassCorrection highPass2At44k[highPassCorrectionNodes] = {
    {0.0f, 2500.0f, 1.4142f},     {0.0f, 4825.6f, 1.4711f},     {-0.09f, 6893.4f, 1.5453f},
    {-0.2f, 8637.5f, 1.6593f},    {-0.49f, 10037.3f, 1.7782f},  {-0.93f, 11155.2f, 1.9059f},
    {-1.7f, 11932.7f, 2.0011f},   {-2.6f, 12500.2f, 2.1061f},   {-5.22f, 13041.1f, 2.1229f},
    {-7.82f, 13340.0f, 2.1777f},  {-10.0f, 13553.1f, 2.2728f},  {-12.19f, 13578.4f, 2.3347f},
    {-14.29f, 13600.0f, 2.3411f}, {-16.22f, 13605.6f, 2.3743f},
};
} // namespace

// The flag follows isRate48kFamily, which splits at 46000 Hz: 44100 gives false, 96000 gives true.
// The table is static, so the pointer stays valid and must not be freed.
const HighPassCorrection* highPass1CorrectionTable(bool family48k)
{
    return family48k ? highPass1At48k : highPass1At44k;
}

const HighPassCorrection* highPass2CorrectionTable(bool family48k)
{
    return family48k ? highPass2At48k : highPass2At44k;
}
