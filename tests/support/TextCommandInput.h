// Feeds arbitrary bytes to the text-command reader in the forms the editor reads it from files: the persistent
// configuration on "$syscfg" and a state snapshot's text on a rooted tree; used by the fuzzer and the corpus test.
#pragma once

#include "ae/Csysconfig.h"
#include "support/ProtocolTree.h"
#include "support/StringStream.h"

#include <cstddef>
#include <cstdint>

namespace zarn::test
{
/**
    The first byte picks the form, the rest is the text, run on fresh nodes for every input:
    - 0: a persistent configuration file on a new "$syscfg", whose dump is then read back by a second one;
    - 1: a state snapshot's text from the root of a new rooted tree, replies kept;
    - 2: the same with the writes refused as read-only.
*/
inline void runTextCommandInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const int form = data[0] % 3;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const int length = (int) (size - 1);
    if (form == 0)
    {
        ae::Csysconfig config;
        config.execText(text, length, ncl::editorSource, nullptr, false);
        StringStream dump;
        config.dumpText(dump, true);
        ae::Csysconfig again;
        again.execText(dump.text.data(), (int) dump.text.size(), ncl::editorSource, nullptr, false);
        return;
    }
    ProtocolTree tree;
    StringStream reply;
    tree.top->execText(text, length, ncl::editorSource, &reply, form == 2);
}
} // namespace zarn::test
