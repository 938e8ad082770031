// The version resets: what a document of an older layout did not store is set in the live tree before it applies.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cglobals.h"
#include "ae/Cio.h"
#include "console/ConsoleLayout.h"
#include "library/DocumentApply.h"
#include "library/DocumentFrame.h"
#include "library/DocumentUpgrade.h"
#include "library/SnapshotLayout.h"
#include "ncl/Cstr.h"

namespace
{
/** Which nodes a reset addresses its path from. */
enum class Target
{
    channels,
    auxes,
    inputStrips, ///< channels and aux channels
    buses,
    matrices,
    sources, ///< every source of the input groups
    globals, ///< the audio engine's "$globals"
    root
};

// Picks how resetParameter writes and so which fields of a Reset row count: step, value and
// valueIfAbove read number, text reads text, and threshold matters to valueIfAbove alone.
enum class Action
{
    step,        ///< the step index number
    value,       ///< the value number
    text,        ///< the text
    valueIfAbove ///< the value number, where the current value is above threshold
};

/** One reset: a path (with "%d" running from first to last when last is above 0) and what it becomes. */
struct Reset
{
    // The newest document version the row still applies to, itself included: a row with 5 runs for
    // versions 5 and 4, but not for 6.
    int lastVersion;
    Target target;
    const char* path;
    Action action;
    // A step index or a value, depending on action. Text rows carry a 0 here just to reach the
    // next field, and it is not read.
    float number = 0.0f;
    const char* text = nullptr;
    int first = 0;
    // Both ends of the run are included. With last at 0 the path is looked up as it stands, so a
    // numbered run has to end above 0.
    int last = 0;
    float threshold = 0.0f;
};

// clang-format off
const Reset resets[] = {
    {4,  Target::inputStrips, "clink",          Action::step,  0},
    {5,  Target::channels,    "in.set.dlymode", Action::text,  0, "M"},
    {5,  Target::auxes,       "dyn.on",         Action::step,  0},
    {5,  Target::auxes,       "eq.mdl",         Action::text,  0, "STD"},
    {6,  Target::sources,     "rmt",            Action::step,  0},
    {6,  Target::sources,     "rcvc",           Action::step,  0},
    {6,  Target::globals,     "harmt.a",        Action::step,  1},
    {6,  Target::globals,     "harmt.b",        Action::step,  1},
    {6,  Target::globals,     "harmt.c",        Action::step,  1},
    {6,  Target::globals,     "custsync.a",     Action::step,  1},
    {6,  Target::globals,     "custsync.b",     Action::step,  1},
    {6,  Target::globals,     "custsync.c",     Action::step,  1},
    {8,  Target::channels,    "tapwid",         Action::value, 100},
    {8,  Target::auxes,       "in.set.dlymode", Action::text,  0, "M"},
    {8,  Target::auxes,       "in.set.dly",     Action::step,  0},
    {8,  Target::auxes,       "in.set.dlyon",   Action::step,  0},
    {8,  Target::inputStrips, "send.MX%d.on",   Action::step,  0, nullptr, 1, 8},
    {8,  Target::inputStrips, "send.MX%d.lvl",  Action::step,  0, nullptr, 1, 8},
    {8,  Target::inputStrips, "send.MX%d.pon",  Action::step,  0, nullptr, 1, 8},
    {8,  Target::inputStrips, "send.MX%d.mode", Action::step,  0, nullptr, 1, 8},
    {8,  Target::inputStrips, "send.MX%d.plink", Action::step, 1, nullptr, 1, 8},
    {8,  Target::inputStrips, "send.MX%d.pan",  Action::value, 0, nullptr, 1, 8},
    {8,  Target::buses,       "dly.on",         Action::step,  0},
    {8,  Target::buses,       "dly.mode",       Action::text,  0, "M"},
    {8,  Target::buses,       "dly.dly",        Action::step,  0},
    {8,  Target::buses,       "send.%d.on",     Action::step,  0, nullptr, 9, 16},
    {8,  Target::buses,       "send.%d.lvl",    Action::step,  0, nullptr, 9, 16},
    {8,  Target::buses,       "send.%d.pre",    Action::step,  0, nullptr, 9, 16},
    {8,  Target::matrices,    "dir.on",         Action::step,  0},
    {8,  Target::matrices,    "dir.lvl",        Action::step,  0},
    {8,  Target::matrices,    "dir.inv",        Action::step,  0},
    {8,  Target::matrices,    "dir.in",         Action::step,  0},
    {9,  Target::channels,    "tapwid",         Action::valueIfAbove, 100, nullptr, 0, 0, 149.5f},
    {9,  Target::channels,    "flt.lcs",        Action::step,  3},
    {9,  Target::channels,    "flt.hcs",        Action::step,  1},
    {10, Target::root,        "cfg.mon.1.dirin", Action::step, 0},
    {10, Target::root,        "cfg.mon.2.dirin", Action::step, 0},
};
// clang-format on

void resetParameter(ncl::Cnode* node, const Reset& reset)
{
    // A row addresses a whole group of strips, and a path that leads to no parameter on one of
    // them is passed over without stopping the rest.
    auto* par = node != nullptr ? node->asPar() : nullptr;
    if (par == nullptr)
        return;
    switch (reset.action)
    {
        case Action::step:
            // The number is stored as a float for all actions, so a step index is cut back to an
            // integer here.
            par->setIndex((int) reset.number, ncl::noForce, ncl::editorSource);
            break;
        case Action::value:
            par->setValue(reset.number, ncl::noForce, ncl::editorSource);
            break;
        case Action::text:
            par->setFromText(reset.text, -1, ncl::noForce, ncl::editorSource, false);
            break;
        // Rows run in table order, which matters for "tapwid": for version 8 or older the earlier
        // row has already written 100, which is not above 149.5, so this write is skipped. For
        // version 9 the earlier row does not run and the value found in the tree decides: 150
        // becomes 100, while 120 stays.
        case Action::valueIfAbove:
            if (par->getValue() > reset.threshold)
                par->setValue(reset.number, ncl::noForce, ncl::editorSource);
            break;
    }
}

// Turns one row into one or more parameter writes below a node that forEachTarget hands over.
void resetBelow(ncl::Cnode* from, const Reset& reset)
{
    if (reset.last == 0)
    {
        resetParameter(library::findNode(from, reset.path), reset);
        return;
    }
    // Puts each number of the run into the path: "send.MX%d.on" with 1 to 8 gives "send.MX1.on" up
    // to "send.MX8.on". The buffer takes 32, and the longest path the table makes,
    // "send.MX8.plink", has 14 characters; check this when adding longer ones.
    for (int k = reset.first; k <= reset.last; ++k)
        resetParameter(library::findNode(from, Cstr<32>(reset.path, k).getText()), reset);
}

/** Calls fn with every node a target names. */
template <typename Fn> void forEachTarget(CaudioEngine& engine, Target target, Fn&& fn)
{
    auto strips = [&](console::Range range)
    {
        // The end of the range is exclusive, and the strips are handed on as the engine's array
        // holds them.
        for (int i = range.first; i < range.end(); ++i)
            fn(engine.strips[i]);
    };
    switch (target)
    {
        case Target::channels:
            return strips(console::strips::channels);
        case Target::auxes:
            return strips(console::strips::aux);
        case Target::inputStrips:
            return strips(console::strips::inputs);
        case Target::buses:
            return strips(console::strips::buses);
        case Target::matrices:
            return strips(console::strips::matrices);
        // Groups without a node are left out; in the others fn gets every direct child of the
        // group.
        case Target::sources:
            // The audio engine numbers its source groups from 1; those past the documented ones are internal.
            for (int g = 1; g <= library::inputGroupCount; ++g)
                if (auto* group = engine.io->sourceGroupNodes[g])
                    ncl::forEachChild(*group, [&](ncl::Cnode& source) { fn(&source); });
            return;
        case Target::globals:
            return fn(engine.globals);
        // The engine is itself the node that paths such as "cfg.mon.1.dirin" start from.
        case Target::root:
            return fn(&engine);
    }
}
} // namespace

// Resets add up over versions: a document of version 7 gets the rows marked 8, 9 and 10 and skips
// those marked 4, 5 and 6. It has to run before the document is applied, since it would otherwise
// overwrite values the document did store.
void applyVersionResets(int version)
{
    if (audioEngine == nullptr || version > lastOldDocumentVersion)
        return;
    // One row is finished on all its targets before the next begins, so where two rows name the
    // same parameter the later one sees what the earlier wrote.
    for (const auto& reset : resets)
        if (version <= reset.lastVersion)
            forEachTarget(*audioEngine, reset.target, [&](ncl::Cnode* node) { resetBelow(node, reset); });
}
