// The insert effects that add harmonics, bass or width: ULTRA ENHANCER, EXCITER, PSYCHO BASS, SUB MONSTER and VELVET
// IMAGER. They run on every unit, load program and coefficient words only and recompute every word on each update.
#pragma once

#include "models/fx/FxParamSpec.h"

#include <cstdint>

namespace ncl
{
class Cpar;
}

namespace ae
{
class Cfxunit;
}

namespace ae::fxmodels
{
namespace fxModelWords
{
class Shadows;
}

namespace enhancerModels
{
namespace enhancer
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);

/** The enhancer's settings, as the ULTRA ENHANCER's controls and the mastering chain's enhancer stage give them. */
struct Controls
{
    float stereoLevel;
    float spread;
    float monoLevel;
    float stereoPan;
    float monoPan;
    float bassGain;
    float midGain;
    float highGain;
    float gainDb;
    bool solo;
    float bassFreq;
    float midQ;
    float highFreq;
};

/** The enhancer's coefficient words 0 to 69 from word first, into the shadow only; words 50 to 53 are left alone. */
void computeWords(fxModelWords::Shadows& s, const Controls& c, int first);
} // namespace enhancer

namespace exciter
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace exciter

namespace psychoBass
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace psychoBass

namespace subMonster
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace subMonster

namespace imager
{
extern const fxParams::ModelDefinition definition;
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow);
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow);
} // namespace imager

constexpr FxModelCallbacks enhancerModel =
    fxParams::modelCallbacks<enhancer::definition>(enhancer::dspInit, enhancer::dspUpdate);
constexpr FxModelCallbacks exciterModel =
    fxParams::modelCallbacks<exciter::definition>(exciter::dspInit, exciter::dspUpdate);
constexpr FxModelCallbacks psychoBassModel =
    fxParams::modelCallbacks<psychoBass::definition>(psychoBass::dspInit, psychoBass::dspUpdate);
constexpr FxModelCallbacks subMonsterModel =
    fxParams::modelCallbacks<subMonster::definition>(subMonster::dspInit, subMonster::dspUpdate);
constexpr FxModelCallbacks imagerModel =
    fxParams::modelCallbacks<imager::definition>(imager::dspInit, imager::dspUpdate);
} // namespace enhancerModels
} // namespace ae::fxmodels
