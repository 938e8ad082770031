// The ratio list that several compressor models share: its values and the labels they are shown with.
#pragma once

namespace ae
{
inline constexpr float standardRatios[] = {1.1f, 1.2f, 1.3f, 1.5f, 1.7f,  2.0f,  2.5f,  3.0f,  3.5f,
                                           4.0f, 5.0f, 6.0f, 8.0f, 10.0f, 20.0f, 50.0f, 100.0f};
inline constexpr const char* standardRatioLabels[] = {"1.1:1", "1.2:1", "1.3:1", "1.5:1", "1.7:1", "2:1",
                                                      "2.5:1", "3:1",   "3.5:1", "4:1",   "5:1",   "6:1",
                                                      "8:1",   "10:1",  "20:1",  "50:1",  "100:1"};
} // namespace ae
