// The editor-local preferences ("_guiprefs") as a test found them, written back when it ends.
#include "support/ScopedPreferences.h"

#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"

namespace zarn::test
{
namespace
{
bool isString(const ncl::Cpar& par)
{
    return par.getKind() == ncl::kindString;
}
} // namespace

ScopedPreferences::ScopedPreferences() : ScopedPreferences(*CcontrolEngine::getLocal()->localPrefs) {}

ScopedPreferences::ScopedPreferences(ncl::Cnode& preferences)
{
    note(preferences);
}

// The saved entries are plain pointers, so the parameters must outlive this object.
ScopedPreferences::~ScopedPreferences()
{
    for (const auto& s : saved)
    {
        if (isString(*s.par))
        {
            // A string parameter is compared and restored by its text, not its position; unchanged
            // ones are skipped, so they get no write.
            if (ncl::copiedText(s.par) != s.text)
                s.par->setFromText(s.text.c_str(), (int) s.text.size(), ncl::force);
        }
        else if (s.par->getPosition() != s.position)
        {
            s.par->setPositionChecked(s.position, ncl::force);
        }
    }
}

void ScopedPreferences::note(ncl::Cnode& node)
{
    // The text is copied only for a string parameter; the others are restored from their position.
    if (auto* par = node.asPar())
        saved.push_back({par, par->getPosition(), isString(*par) ? ncl::copiedText(par) : std::string()});
    // Recursing after the node itself puts a parent before its children in saved, the order in
    // which the destructor writes back.
    ncl::forEachChild(node, [this](ncl::Cnode& child) { note(child); });
}
} // namespace zarn::test
