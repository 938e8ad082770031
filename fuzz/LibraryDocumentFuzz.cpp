// libFuzzer target: random bytes through the library's snapshot document parser and upgrade chain.
#include "DocumentFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zarn::test::runDocumentInput(data, size);
    return 0;
}
