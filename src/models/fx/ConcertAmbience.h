// CONCERT REVERB (DSP program 41) and AMBIENCE (DSP program 35): their own delay layouts, templates and words.
#pragma once

#include "models/fx/ReverbProgram36.h"

namespace concertReverb
{
void dspInit(ae::Cfxunit& unit, uint32_t* program, uint32_t* coefficients, uint32_t* pairs);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* program, uint32_t* coefficients,
               uint32_t* pairs);
} // namespace concertReverb

namespace ambience
{
void dspInit(ae::Cfxunit& unit, uint32_t* program, uint32_t* coefficients, uint32_t* pairs);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* program, uint32_t* coefficients,
               uint32_t* pairs);
} // namespace ambience
