// The editor's command-line check and help text.
#include "shell/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace
{
// Walks the arguments once against a fixed option table and decides whether the program may go on.
// A table row holds an option's spellings, whether the next argument is its value, and which check
// applies. parseCommandLine finds the row, takes the value and then switches on the check. No
// result is kept between arguments, so the first bad value, help or version request ends the walk.
enum class Check
{
    none,
    scene,
    size,
    help,
    version
};

// Spellings that need the same treatment share a row, even when their meanings differ, as with -s
// and -c. Rows with fewer than four spellings are filled up with nullptr.
struct Option
{
    const char* names[4];
    bool takesValue;
    Check check;
};

const Option options[] = {
    {{"-s", "--scene", "-c", "--console"}, true, Check::scene},
    {{"-f", "--file", "-i", "--ipaddress"}, true, Check::none},
    {{"-n", "--name", nullptr, nullptr}, true, Check::none},
    {{"-x", "--sync_mixer2pc", "-p", "--sync_pc2mixer"}, false, Check::none},
    {{"-e", "--minimized", nullptr, nullptr}, false, Check::none},
    {{"-d", "--default", "-l", "--full"}, false, Check::none},
    {{"-t", "--standard", "-m", "--medium"}, false, Check::none},
    {{"-g", "--high", "-u", "--ultra"}, false, Check::none},
    {{"-z", "--size", nullptr, nullptr}, true, Check::size},
    {{"--help", "-h", "-?", nullptr}, false, Check::help},
    {{"--version", nullptr, nullptr, nullptr}, false, Check::version},
};

const char* const helpLines[] = {
    "",
    "Options: ",
    " -n, --name      <mixername>  connect to mixer with given name",
    " -i, --ipaddress <x.x.x.x>    connect to mixer with given ip address",
    " -x, --sync_mixer2pc          connect and synchronize from mixer to pc",
    " -p, --sync_pc2mixer          connect and synchronize from pc to mixer",
    "",
    " -c, --console   <sceneindex> connect and load console  scene with index 0...99",
    " -s, --scene     <sceneindex> connect and load edit(pc) scene with index 0...99",
    " -f, --file      <scenefile>  connect and load external scene file ",
    "",
    " -d, --default                start app with default size",
    " -l, --full                   start app on full screen",
    "",
    " -t, --standard               set standard size",
    " -m, --medium                 set medium size",
    " -g, --high                   set high size",
    " -u, --ultra                  set ultra size",
    " -z, --size      <factor>     set size to factor between 0.5 and 3.0",
    " -h, --help                   print help and exit",
    "     --version                print version and exit",
    "",
};

const Option* findOption(const juce::String& argument)
{
    // The match is exact and case-sensitive, so "-S" is unknown.
    for (const auto& option : options)
        for (const auto* name : option.names)
            if (name != nullptr && argument == name)
                return &option;
    return nullptr;
}

void printLine(const juce::String& text)
{
    std::cout << text << std::endl;
}

bool sceneIsValid(const juce::String& value)
{
    // atol gives 0 for text that is no number, so index 0 is accepted only when written as "0";
    // "abc" and the empty text fall through and are refused.
    if (value == "0")
        return true;
    const long index = std::atol(value.toRawUTF8());
    return index >= 1 && index <= 99;
}

bool sizeIsValid(const juce::String& value)
{
    // NaN fails both comparisons.
    const double factor = std::atof(value.toRawUTF8());
    // Text without a leading number reads as 0 and fails the lower bound, so a missing size is
    // refused too.
    return factor >= 0.5 && factor <= 3.0;
}
} // namespace

void printCommandLineHelp()
{
    for (const auto* line : helpLines)
        std::cout << line << '\n';
    // The lines end in '\n' without a flush, so the whole text is pushed out once here.
    std::cout.flush();
}

bool parseCommandLine(const juce::StringArray& arguments)
{
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        const auto* option = findOption(argument);
        if (option == nullptr)
        {
            printLine("Skipping unknown argument: " + argument);
            // Only this argument is skipped; a value behind an unknown option is looked up as an
            // option itself.
            continue;
        }
        // A missing value reads as the empty text.
        const juce::String value = option->takesValue && i + 1 < arguments.size() ? arguments[i + 1] : juce::String();
        // Steps over the value so that it is not looked up as an option: in "-n -x" the "-x" is
        // the name.
        if (option->takesValue)
            ++i;

        switch (option->check)
        {
            case Check::scene:
                if (!sceneIsValid(value))
                {
                    printLine("Invalide scene number: " + value);
                    return false;
                }
                break;
            case Check::size:
                if (!sizeIsValid(value))
                {
                    printLine("Invalide size parameter: " + value);
                    return false;
                }
                break;
            case Check::help:
                printCommandLineHelp();
                // False although nothing is wrong, since it means quit. Order matters: "-s 200
                // --help" stops at the scene message and prints no help.
                return false;
            case Check::version:
                printLine(juce::String("ZARN-Edit ") + ZARN_VERSION_STRING);
                return false;
            case Check::none:
                break;
        }
    }
    return true;
}
