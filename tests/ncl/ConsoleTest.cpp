// Tests of the console stream, the log flags and the command shell.
#include "ncl/Console.h"

#include "ncl/Cstr.h"
#include "ncl/OptionBlock.h"
#include "support/ConsoleLines.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::ConsoleLines;

// Builds the string from the stored length instead of stopping at a terminator, so a comparison
// covers everything the stream holds.
std::string textOf(const Cstrref& s)
{
    return std::string(s.getText(), static_cast<size_t>(s.getLength()));
}

// Takes only the line "mine", so that it never hides the other handlers from a test.
class MineHandler : public CconsoleCmdHandler
{
public:
    explicit MineHandler(bool first) : CconsoleCmdHandler(first) {}
    // Returning false leaves the line to the next handler in the list; returning true claims it
    // and ends the dispatch.
    bool handle(Ctextstream* line, Ctextstream* out) override
    {
        char token[8];
        int length = 0;
        line->readToken(token, &length, nullptr, sizeof(token), " ", false);
        if (std::string(token) != "mine")
            return false;
        out->writeText("taken");
        return true;
    }
};
} // namespace

TEST(ConsoleTest, LineFeedGoesOutAsCarriageReturnAndLineFeed)
{
    Ccnssdl stream;
    testing::internal::CaptureStdout();
    stream.printf("a\nb%d\n", 7);
    std::fflush(stdout);
    // The stream is handed five characters, a, LF, b, 7, LF, and seven go out, because each LF
    // gains a CR in front.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a\r\nb7\r\n");
    char c = 0;
    EXPECT_FALSE(stream.get(c));
    EXPECT_FALSE(stream.peek(c));
    // A caller that loops until atEnd() would not stop on this stream: it gives no character, yet
    // does not report an end.
    EXPECT_FALSE(stream.atEnd());
}

TEST(ConsoleTest, CreateConsoleStreamKeepsTheFirstStream)
{
    Ctextstream* saved = consoleStream;
    consoleStream = nullptr;
    createConsoleStream();
    Ctextstream* first = consoleStream;
    ASSERT_NE(first, nullptr);
    createConsoleStream();
    EXPECT_EQ(consoleStream, first);
    // If no stream existed before the test, the new one stays installed, so later code does not
    // find a null consoleStream.
    consoleStream = saved == nullptr ? first : saved;
}

TEST(ConsoleTest, DispatcherWithoutHandlersRefusesLines)
{
    // Registered handlers stay in a process-wide list, so this case can be checked only before
    // another test has added one.
    if (CconsoleCmdHandler::getFirst() != nullptr)
        GTEST_SKIP() << "handlers were registered by an earlier test";
    Cstr<64> out;
    // The help line counts as handled even when nobody answers it, while any other line needs a
    // handler that takes it.
    EXPECT_TRUE(dispatchConsoleCommand("?", &out));
    EXPECT_EQ(textOf(out), "");
    EXPECT_FALSE(dispatchConsoleCommand("mr 100", &out));
    EXPECT_EQ(textOf(out), "unknown command\n");
}

TEST(ConsoleTest, PlatformHandlerAnswersHelpAndTakesEveryOtherLine)
{
    createPlatformCmds();
    Cstr<2048> out;
    EXPECT_TRUE(dispatchConsoleCommand("?", &out));
    const std::string help = textOf(out);
    // rfind with start position 0 can match only at the very front, so this tests that the help
    // begins with its heading.
    EXPECT_EQ(help.rfind("Platform:\n", 0), 0u);
    EXPECT_NE(help.find("  clog [+/-flag]*                         change console log flags\n"), std::string::npos);
    // The heading accounts for one of the ten line feeds, which leaves nine lines below it.
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 10);
    EXPECT_EQ(help.find("unknown command"), std::string::npos);

    out.clear();
    // Once this handler is registered, "unknown command" no longer appears: it claims even an
    // empty line and writes nothing for it.
    EXPECT_TRUE(dispatchConsoleCommand("mr 100 4", &out));
    EXPECT_TRUE(dispatchConsoleCommand("", &out));
    EXPECT_EQ(textOf(out), "");
}

TEST(ConsoleTest, HandlersRegisterInFrontOrBehind)
{
    createPlatformCmds();
    // The constructor links the handler into the global list, which still points to it after the
    // test, so it is not deleted here.
    auto* front = new MineHandler(true);
    EXPECT_EQ(CconsoleCmdHandler::getFirst(), front);
    auto* back = new MineHandler(false);
    CconsoleCmdHandler* last = front;
    while (last->getNext() != nullptr)
        last = last->getNext();
    EXPECT_EQ(last, back);

    // The handler in front sees the line first; the cursor is rewound for each handler after it.
    Cstr<64> out;
    EXPECT_TRUE(dispatchConsoleCommand("mine", &out));
    // Two handlers would answer "mine", but the word appears once, because the dispatch stops at
    // the first one that returns true.
    EXPECT_EQ(textOf(out), "taken");
}

TEST(ConsoleTest, ParseLogFlags)
{
    ConsoleLines console;
    clearLogFlags();
    logFlags[logNclchg] = 1;
    parseLogFlags("+fileio -nclchg midi");
    EXPECT_TRUE(isLogOn(logFileio));
    EXPECT_TRUE(isLogOn(logMidi));
    EXPECT_FALSE(isLogOn(logNclchg));
    EXPECT_EQ(console.text(), "");

    // Names match whatever their case, and an unknown one is reported without stopping the parse:
    // CardDrv after it still takes effect.
    parseLogFlags("-MIDI,bogus,CardDrv");
    EXPECT_FALSE(isLogOn(logMidi));
    EXPECT_TRUE(isLogOn(logCarddrv));
    EXPECT_EQ(console.text(), "Unknown clog flag: bogus\n");

    // A comma followed by a space leaves an empty name between them.
    parseLogFlags("a2b, rec");
    EXPECT_TRUE(isLogOn(logA2b));
    EXPECT_TRUE(isLogOn(logRec));
    EXPECT_EQ(console.text(), "Unknown clog flag: bogus\nUnknown clog flag: \n");

    // A lone minus clears the whole set, here fileio, carddrv, a2b and rec, which the calls above
    // left on.
    parseLogFlags("-");
    for (int flag = 0; flag < logFlagCount; ++flag)
        EXPECT_FALSE(isLogOn(static_cast<LogFlag>(flag))) << logFlagNames[flag];

    parseLogFlags("averyveryverylongflagname");
    EXPECT_NE(console.text().find("Unknown clog flag: averyveryverylo\n"), std::string::npos);
    parseLogFlags(nullptr);
}

TEST(ConsoleTest, PrintLogFlagsListsEveryFlagInOrder)
{
    ConsoleLines console;
    clearLogFlags();
    logFlags[logDspwr] = 1;
    printLogFlags();
    const std::string text = console.text();
    EXPECT_EQ(text.rfind(" +dspwr\n -aecfg\n -pnlcdata\n", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
    EXPECT_NE(text.find(" -midi\n"), std::string::npos);
    clearLogFlags();
}

TEST(ConsoleTest, LoadLogFlagsFromOptions)
{
    ConsoleLines console;
    logFlags[logPlay] = 1;
    loadLogFlagsFromOptions();
    EXPECT_FALSE(isLogOn(logPlay));

    // The value of CLOGFLAGS ends at the next "~", so the X behind it is not reported as an
    // unknown flag.
    OptionBlock options(":KPL0000~MAC=1~CLOGFLAGS=fileio,midi~X");
    options.measure();
    systemOptionBlock = &options;
    loadLogFlagsFromOptions();
    // The block is a local object, so the global pointer must let go of it before the test
    // returns.
    systemOptionBlock = nullptr;
    EXPECT_TRUE(isLogOn(logFileio));
    EXPECT_TRUE(isLogOn(logMidi));
    EXPECT_EQ(console.text(), "");
    clearLogFlags();
}
