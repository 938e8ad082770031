// libFuzzer target: random bytes through the AES50 and stage-box device-chain parsers, as the console's status texts.
#include "support/DeviceChainInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zarn::test::runDeviceChainInput(data, size);
    return 0;
}
