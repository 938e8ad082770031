// What the USB page tests share: a started engine installed as the program's, songs stored as the console sends
// them, and a change sink that records the editor's writes in the order the console would get them.
#pragma once

#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "strips/StripTestSupport.h"
#include "support/ListingBytes.h"

#include <mutex>
#include <string>
#include <vector>

namespace zarn::test
{
/** "Song 1" .. "Song n" with the types given in turn ("S" skip, "H" stop, "SHX" both, "" none). */
inline std::vector<uint8_t> numberedSongBytes(int count, const std::vector<std::string>& types = {""})
{
    std::vector<std::pair<std::string, std::string>> songs;
    for (int i = 0; i < count; ++i)
        songs.emplace_back("Song " + std::to_string(i + 1), types[(size_t) i % types.size()]);
    return listingBytes(songs);
}

/** Records "key=index" of every parameter the tree hands to the sinks, in order, while it lives. */
class WriteLog
{
public:
    static constexpr int sinkSlot = 7;

    explicit WriteLog(ncl::Croot& rootIn) : root(rootIn) { root.registerSink(sinkSlot, this, &WriteLog::sink); }
    ~WriteLog() { root.registerSink(sinkSlot, nullptr, nullptr); }

    std::vector<std::string> take()
    {
        root.waitIdle();
        std::lock_guard<std::mutex> hold(lock);
        return std::move(writes);
    }

private:
    static void sink(void* context, ncl::Cnode* node)
    {
        auto* self = static_cast<WriteLog*>(context);
        auto* par = node->asPar();
        if (par == nullptr)
            return;
        std::lock_guard<std::mutex> hold(self->lock);
        self->writes.push_back(std::string(par->getName()) + "=" + std::to_string(par->getIndex()));
    }

    ncl::Croot& root;
    std::mutex lock;
    std::vector<std::string> writes;
};

/** The strip fixture with the player's list and states put back to empty and stopped. */
class UsbPageTest : public StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        storeSongs(0);
        deliver();
    }

    ae::Caudioplayer& player() { return *engine->player; }
    ae::Caudiorecorder& recorder() { return *engine->recorder; }

    /** A list of count songs, stored as the console's answer is, and its notices delivered. */
    void storeSongs(int count, const std::vector<std::string>& types = {""})
    {
        const auto bytes = numberedSongBytes(count, types);
        player().setSongListFromBinary((unsigned) count, bytes.data(), bytes.size());
        deliver();
    }
};
} // namespace zarn::test
