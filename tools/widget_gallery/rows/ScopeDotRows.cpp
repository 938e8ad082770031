// Gallery rows of the scope dots in their six states, blue and amber, single and group, numbered and with an icon,
// and of the sub-selection pop-up laid out for the custom controls, the bus sends, the strips and a fader area.
#include "../Gallery.h"
#include "ce/CcontrolEngine.h"
#include "popups/SnapshotScopeSubSelect.h"
#include "resources/ImageCatalogue.h"

namespace
{
ncl::Cpar& flags(gallery::Sheet& sheet, const char* text)
{
    auto& par = sheet.makeParameter();
    par.defineString("s", nullptr, 0, 4);
    par.setFromText(text, -1, ncl::noForce, ncl::editorSource);
    return par;
}

/** How a dot in each state is bound: scope and compare texts (compare "=" : the scope itself), group or single. */
struct StateCase
{
    const char* caption;
    const char* scope;
    const char* compare;
    bool group;
};

constexpr StateCase states[] = {
    {"0 out", " ", nullptr, false},        {"1 group partly in", "+ ", nullptr, true},
    {"2 in", "+", nullptr, false},         {"3 group partly covered", "++", "+ ", true},
    {"4 in and covered", "+", "+", false}, {"5 group partly safe", "+ ", "=", true},
};

std::unique_ptr<SnapshotScopeDot> boundDot(gallery::Sheet& sheet, const StateCase& c, bool alternate, bool icon)
{
    auto dot = icon ? std::make_unique<SnapshotScopeDot>(SnapshotScopeDot::dotSize, "EQ",
                                                         resources::getImage("eq_SX16Y16LA_png"), c.group == false)
                    : std::make_unique<SnapshotScopeDot>(c.group ? "SRC" : "CH", 2, !c.group);
    auto& scope = flags(sheet, c.scope);
    ncl::Cpar* compare = c.compare == nullptr ? nullptr : c.compare[0] == '=' ? &scope : &flags(sheet, c.compare);
    if (c.group && !icon)
        dot->bindWithCaptionAndText("SRC", "LCL", &scope, compare, -1, alternate);
    else
        dot->bind(&scope, compare, c.group ? -1 : 0, alternate);
    return dot;
}

void addScopeDotRows(gallery::Sheet& sheet)
{
    for (bool alternate : {false, true})
        for (bool icon : {false, true})
        {
            std::vector<gallery::Cell> cells;
            for (const auto& c : states)
                cells.emplace_back(c.caption, boundDot(sheet, c, alternate, icon));
            sheet.addRow(juce::String("SnapshotScopeDot ") + (icon ? "icon" : "number") +
                             (alternate ? ", amber (contents)" : ", blue") + " (single dots outlined in state 0)",
                         std::move(cells));
        }
}

/** A scope node after the fader areas it takes its lengths from, and a console that names their layers. */
struct ScopeFixture
{
    CcontrolEngine console{nullptr};
    ce::Cscopes scope{nullptr, false, 0};
};

gallery::Cell popupCell(ScopeFixture& fixture, const char* caption, ncl::Cpar* string, int group,
                        const char* availability = nullptr)
{
    auto popup = std::make_unique<SnapshotScopeSubSelect>(false, &fixture.console);
    const auto frame = scopes::popupFrame(0, 0, group, string->getSteps());
    popup->setSize(frame.w + 8, frame.h + 68);
    popup->showAt(0, 0, string, nullptr, group, availability);
    return gallery::Cell(caption, std::move(popup));
}

void addSubSelectRows(gallery::Sheet& sheet)
{
    auto& fixture = sheet.keep(std::make_unique<ScopeFixture>());
    auto& s = fixture.scope;
    s.custom->setFromText("++++++      ++", -1, ncl::noForce, ncl::editorSource);
    s.busSends->setFromText("                +++ ", -1, ncl::noForce, ncl::editorSource);
    s.areas[3]->setFromText("++ +", -1, ncl::noForce, ncl::editorSource);
    static const std::string busesAbsent = std::string(16, ' ') + std::string(8, '+');
    sheet.addRow("SnapshotScopeSubSelect",
                 gallery::cells(popupCell(fixture, "group 1: custom controls", s.custom, scopes::customGroup),
                                popupCell(fixture, "group 3: bus sends N/A", s.busSends, scopes::busSendGroup,
                                          busesAbsent.c_str())));
    auto& strips = sheet.makeParameter();
    strips.defineString("strips", "CHANNELS", 0, 68);
    strips.setFromText("++++++++        ++", -1, ncl::noForce, ncl::editorSource);
    sheet.addRow("SnapshotScopeSubSelect",
                 gallery::cells(popupCell(fixture, "group 4: strips", &strips, scopes::stripGroup),
                                popupCell(fixture, "group 11: COMPACT area", s.areas[3], scopes::firstAreaGroup + 3)));
}
} // namespace

ZARN_GALLERY_SECTION("scope-dots", 75, addScopeDotRows);
ZARN_GALLERY_SECTION("scope-dots", 76, addSubSelectRows);
