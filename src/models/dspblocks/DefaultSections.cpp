// Shared constant filter sections written wherever a filter is switched off.
#include "models/dspblocks/DefaultSections.h"

#include "models/filters/Biquad.h"

namespace
{
// Holds the constant sections in one function-local static, so they are built once, on the first
// call of any getter or of buildDefaultSections. The returned pointers refer to that object and
// stay valid while the program runs.
struct Sets
{
    float identity[50];
    float identityScaled[30];
    float keyIdentity[15];
    float zero[15] = {};

    Sets()
    {
        for (int i = 0; i < 10; ++i)
            biquadSetIdentity(identity + 5 * i, layoutB2B0B1A2A1);
        for (int i = 0; i < 6; ++i)
        {
            biquadSetIdentity(identityScaled + 5 * i, layoutB2B0B1A2A1);
            // Six sections at one sixth each add up to unity gain when their outputs are summed.
            biquadScale(identityScaled + 5 * i, 0.16666667f, layoutB2B0B1A2A1);
        }
        for (int i = 0; i < 3; ++i)
            biquadSetIdentity(keyIdentity + 5 * i, layoutA1A2B1B0B2);
    }
};

const Sets& sets()
{
    static const Sets built;
    return built;
}
} // namespace

const float* identitySections()
{
    return sets().identity;
}

const float* identitySectionsScaled()
{
    return sets().identityScaled;
}

const float* keyIdentitySections()
{
    return sets().keyIdentity;
}

const float* zeroSections()
{
    return sets().zero;
}

void buildDefaultSections()
{
    sets();
}
