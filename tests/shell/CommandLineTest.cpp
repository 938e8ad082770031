// The command-line check: scene and size limits, values taken by options, help, version, unknown arguments.
#include "shell/CommandLine.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace
{
/** Runs the check on the arguments and returns its result with what it printed. */
std::pair<bool, std::string> check(std::initializer_list<const char*> args)
{
    juce::StringArray arguments;
    for (const auto* a : args)
        arguments.add(a);
    // The text printed by parseCommandLine goes to std::cout, so the stream's buffer is swapped
    // for this one during the call and the output can be compared as a string.
    std::ostringstream out;
    auto* previous = std::cout.rdbuf(out.rdbuf());
    const bool result = parseCommandLine(arguments);
    // The old buffer has to go back before the function ends: out is destroyed on return, and
    // std::cout would then keep a pointer to a dead buffer.
    std::cout.rdbuf(previous);
    return {result, out.str()};
}
} // namespace

TEST(CommandLine, SceneAndConsoleIndexLimits)
{
    struct Case
    {
        const char* option;
        const char* value;
        bool passes;
    };
    // Scene and console share one rule and one message. Limits are 0 and 99 inclusive, and "5x"
    // passes on its leading digit. "00" is refused although "0" passes, so a plain numeric range
    // check would not be enough.
    const Case cases[] = {
        {"--scene", "0", true},    {"--scene", "99", true},  {"--scene", "5x", true}, {"-c", "1", true},
        {"--scene", "100", false}, {"--scene", "-1", false}, {"-s", "abc", false},    {"--console", "00", false},
    };
    for (const auto& c : cases)
    {
        const auto [ok, text] = check({c.option, c.value});
        EXPECT_EQ(ok, c.passes) << c.option << " " << c.value;
        // An accepted value prints nothing. A refused one is repeated as it was typed, and the
        // whole line is compared, newline included.
        EXPECT_EQ(text, c.passes ? "" : std::string("Invalide scene number: ") + c.value + "\n");
    }
}

TEST(CommandLine, SizeLimits)
{
    // Both ends, 0.5 and 3, belong to the range. "nan" is listed because comparisons with NaN are
    // false: a test for "below 0.5 or above 3" would let it through.
    const std::pair<const char*, bool> cases[] = {{"0.5", true},   {"3", true},  {"1.25", true},
                                                  {"3.01", false}, {"x", false}, {"nan", false}};
    for (const auto& [value, passes] : cases)
    {
        const auto [ok, text] = check({"--size", value});
        EXPECT_EQ(ok, passes) << value;
        EXPECT_EQ(text, passes ? "" : std::string("Invalide size parameter: ") + value + "\n");
    }
}

TEST(CommandLine, MissingValueReadsAsEmpty)
{
    // An option at the end of the list has no value to take and gets an empty string, which is no
    // valid scene, so nothing follows the colon in the message.
    EXPECT_EQ(check({"-s"}), std::make_pair(false, std::string("Invalide scene number: \n")));
    // "-x" takes no value, so "-z" is still read as an option here and is the one that lacks its
    // value.
    EXPECT_EQ(check({"-x", "-z"}), std::make_pair(false, std::string("Invalide size parameter: \n")));
    // A file name is not checked here, so even an empty one passes.
    EXPECT_EQ(check({"--file"}), std::make_pair(true, std::string()));
}

TEST(CommandLine, ValuesAreSkippedAndTheWalkStopsAtTheFirstFailure)
{
    // "--help" is taken as the file name.
    EXPECT_EQ(check({"--file", "--help"}), std::make_pair(true, std::string()));
    // An unknown argument is only reported: the walk goes on and the result stays true.
    EXPECT_EQ(check({"-q", "-x"}), std::make_pair(true, std::string("Skipping unknown argument: -q\n")));
    EXPECT_EQ(check({"-n", "stage", "-i", "10.0.0.2", "-p", "-e", "-d", "-l", "-t", "-m", "-g", "-u", "-Z"}),
              std::make_pair(true, std::string("Skipping unknown argument: -Z\n")));
    // The bad scene ends the walk, so neither the size 9 nor the unknown "-q" after it leaves a
    // line in the output.
    EXPECT_EQ(check({"--scene", "100", "--size", "9", "-q"}),
              std::make_pair(false, std::string("Invalide scene number: 100\n")));

    // Help returns false just like a bad value, so a caller cannot tell the two apart by the
    // result. The missing scene message shows that 500 was never looked at.
    const auto [ok, text] = check({"--help", "--scene", "500"});
    EXPECT_FALSE(ok);
    EXPECT_EQ(text.find("Invalide"), std::string::npos);
    // With position 0, rfind can match only at the very start, which makes this a "starts with"
    // test.
    EXPECT_EQ(text.rfind("\nOptions: \n", 0), 0u);
}

TEST(CommandLine, HelpTextIsExact)
{
    const auto [ok, text] = check({"-?"});
    EXPECT_FALSE(ok);
    EXPECT_EQ(check({"-h"}).second, text);
    // The text is compared character by character, so double spaces, the space before a line end
    // and the empty lines all count. A new or changed option needs its line here too.
    EXPECT_EQ(text, "\n"
                    "Options: \n"
                    " -n, --name      <mixername>  connect to mixer with given name\n"
                    " -i, --ipaddress <x.x.x.x>    connect to mixer with given ip address\n"
                    " -x, --sync_mixer2pc          connect and synchronize from mixer to pc\n"
                    " -p, --sync_pc2mixer          connect and synchronize from pc to mixer\n"
                    "\n"
                    " -c, --console   <sceneindex> connect and load console  scene with index 0...99\n"
                    " -s, --scene     <sceneindex> connect and load edit(pc) scene with index 0...99\n"
                    " -f, --file      <scenefile>  connect and load external scene file \n"
                    "\n"
                    " -d, --default                start app with default size\n"
                    " -l, --full                   start app on full screen\n"
                    "\n"
                    " -t, --standard               set standard size\n"
                    " -m, --medium                 set medium size\n"
                    " -g, --high                   set high size\n"
                    " -u, --ultra                  set ultra size\n"
                    " -z, --size      <factor>     set size to factor between 0.5 and 3.0\n"
                    " -h, --help                   print help and exit\n"
                    "     --version                print version and exit\n"
                    "\n");
}

TEST(CommandLine, VersionPrintsTheProjectsVersionAndStops)
{
    // The expected text is built from the same macro as the program's version, so a new version
    // needs no change here.
    const auto expected = std::make_pair(false, std::string("ZARN-Edit ") + ZARN_VERSION_STRING + "\n");
    EXPECT_EQ(check({"--version"}), expected);
    // It is a request like help: the first one ends the walk, a bad value before it ends it first.
    EXPECT_EQ(check({"--version", "--help"}), expected);
    // The unknown argument is reported first and does not stop the walk. The version then does, so
    // scene 500 leaves no message.
    EXPECT_EQ(check({"-q", "--version", "--scene", "500"}).second, "Skipping unknown argument: -q\n" + expected.second);
    EXPECT_EQ(check({"--size", "9", "--version"}), std::make_pair(false, std::string("Invalide size parameter: 9\n")));
    // Taken as a value, it is no request.
    EXPECT_EQ(check({"--name", "--version"}), std::make_pair(true, std::string()));
}
