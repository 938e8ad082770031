// Tests of the console command "midi": port, bytes and what reaches the driver's MIDI input.
#include "ce/midi/Cmidiprocess.h"

#include "../UsbMidiDecoder.h"
#include "ae/AeTestSupport.h"
#include "ncl/Cstrref.h"
#include "support/RecordingDriver.h"

#include <gtest/gtest.h>

namespace
{
/** The handler stays in the console's list for the whole run, as every handler does. */
ce::Cmidiprocess& handler()
{
    static auto* const command = new ce::Cmidiprocess();
    return *command;
}

struct Result
{
    bool taken;
    std::string out;
    std::vector<uint32_t> injected;
};

// Each call builds its own driver and stream, so the text and words in the result belong to this
// one line. The words are copied out before the scope ends, because the driver does not outlive
// the call.
Result run(const char* text)
{
    zarn::test::RecordingDriver driver;
    zarn::test::ScopedDriver use(driver);
    Cstrref line(text);
    zarn::test::StringStream out;
    const bool taken = handler().handle(&line, &out);
    return {taken, out.text, driver.midiIn};
}

TEST(Cmidiprocess, PortAndBytesBecomeInjectedWords)
{
    auto help = run("?");
    // A help request prints its line but does not count as taken.
    EXPECT_FALSE(help.taken);
    EXPECT_EQ(help.out, "  midi port,[DD]*                         insert midi rx data (0: DIN, 1..4: USB)\n");
    EXPECT_FALSE(run("mid 1,90").taken);

    struct Case
    {
        const char* line;
        const char* out;
        std::vector<uint32_t> injected;
    };
    // A word holds the port, the code index number and up to three bytes: port 1 with 90 3C 7F
    // gives 0x19903C7F. Of "12" just the first digit counts, and 40 00 reuses status 90. The F7
    // left over from the system exclusive gets its own zero-padded word, and FE is dropped.
    const Case cases[] = {
        {"midi", "Missing port\n", {}},
        {"midi 5,903C7F", "Invalid port\n", {}},
        {"midi x,903C7F", "Invalid port\n", {}},
        {"midi 1,903C7F", "", {0x19903C7Fu}},
        {"midi 0,90,3C", "", {}},
        {"midi 12,90 3C 7F 40 00", "", {0x19903C7Fu, 0x19904000u}},
        {"midi 4,F0 01 02 F7 FE", "", {0x44F00102u, 0x45F70000u}},
    };
    for (const auto& c : cases)
    {
        const auto result = run(c.line);
        EXPECT_TRUE(result.taken) << c.line;
        EXPECT_EQ(result.out, c.out) << c.line;
        EXPECT_EQ(result.injected, c.injected) << c.line;
        for (uint32_t word : result.injected)
            EXPECT_EQ(zarn::test::usbMidiFault(word), "") << c.line;
    }
}
} // namespace
