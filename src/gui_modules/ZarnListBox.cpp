// The pick list of the editor: one text row per choice of a parameter, opened in a call-out box beside a control.
#include "gui_modules/ZarnListBox.h"

#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "ncl/Cpar.h"

#include <algorithm>

namespace gui_modules
{
namespace
{
constexpr float rowPoints = 18.0f;
/** Left edge of a row's text; the row keeps the list's full width, so its last pixels are clipped. */
constexpr int rowIndent = 10;
constexpr int rowRuleHeight = 2;
// One flag serves every item and current text fetched here. mouseDown compares a row's text with a
// freshly copied item, so a row filled with the other form would look like a changed item and the
// click would refresh instead of writing.
constexpr bool longNames = false;

std::unique_ptr<juce::Label> makeRow(juce::Colour colour)
{
    auto row = std::make_unique<juce::Label>();
    row->setFont(arialFont(rowPoints, juce::Font::bold));
    row->setJustificationType(juce::Justification::centredLeft);
    row->setEditable(false);
    // Clicks pass through the label to the list, whose mouseDown works out the row from the y
    // position.
    row->setInterceptsMouseClicks(false, false);
    row->setColour(juce::Label::textColourId, colour);
    return row;
}

juce::String itemText(const ncl::Cpar& par, int index)
{
    return copiedItemText(par, index, longNames);
}
} // namespace

// The row height is raised to at least 1 because mouseDown divides by it. A list by text gets
// neither texts nor a selection from the parameter's index here; it waits for setItems.
ZarnListBox::ZarnListBox(int width, int rowHeightIn, int rowCountIn, ncl::Cpar* par, int firstIndexIn, int typeIn)
    : type(typeIn), rowHeight(juce::jmax(1, rowHeightIn)), firstIndex(firstIndexIn), requestedRows(rowCountIn)
{
    int count = juce::jmax(0, rowCountIn);
    if (par != nullptr)
    {
        listener.bindQuietly(par);
        shownSteps = par->getSteps();
        count = showsParameterItems() ? rowsForItems(*par) : (rowCountIn == 0 ? par->getSteps() : rowCountIn);
        if (type != byText)
            selected = par->getIndex();
    }
    rowCount = juce::jlimit(0, maxRows, count);

    // The size comes before the rows, since buildRowsUpTo takes each label's width from
    // getWidth().
    setSize(width, rowHeight * rowCount);
    buildRowsUpTo(rowCount, juce::Colour(enabledText));
    if (par != nullptr)
        showItemTexts(*par);
    recolourRows();
}

ZarnListBox::~ZarnListBox() = default;

// Rows are cut to the items left from firstIndex on: with 12 steps, firstIndex 10 and 5 requested
// rows, min(5, 12 - 10) gives 2. A firstIndex at or past the last step gives 0.
int ZarnListBox::rowsForItems(const ncl::Cpar& par) const
{
    const int steps = par.getSteps();
    const int wanted = requestedRows > 0 ? requestedRows : steps;
    return juce::jlimit(0, maxRows, juce::jmin(wanted, steps - firstIndex));
}

// Adds the labels that do not exist yet and keeps the others, so a list that shrinks and grows
// again reuses its rows. Labels past the current row count remain children and simply lie below
// the list's bottom edge. The colour applies to newly made rows alone.
void ZarnListBox::buildRowsUpTo(int count, juce::Colour textColour)
{
    for (int r = builtRows; r < count; ++r)
    {
        rows[r] = makeRow(textColour);
        rows[r]->setBounds(rowIndent, rowHeight * r, getWidth(), rowHeight);
        rowEnabled[r] = true;
        addAndMakeVisible(*rows[r]);
    }
    builtRows = juce::jmax(builtRows, count);
}

// Needs rowCount labels to exist, so callers run buildRowsUpTo first.
void ZarnListBox::showItemTexts(const ncl::Cpar& par)
{
    for (int r = 0; r < rowCount; ++r)
        rows[r]->setText(itemText(par, firstIndex + r), juce::dontSendNotification);
}

void ZarnListBox::setParameter(ncl::Cpar* par, bool resetCount, int rowCountIn, const char** texts)
{
    listener.bindQuietly(par);
    // Kept apart from rowCount: without resetCount the list keeps its old row count, but the
    // height below still depends on this number.
    const int asked = rowCountIn > 0 ? rowCountIn : (par != nullptr ? par->getSteps() : 0);
    if (resetCount)
    {
        rowCount = asked;
        requestedRows = rowCountIn;
    }
    rowCount = juce::jlimit(0, maxRows, rowCount);
    pageTexts = texts != nullptr;
    shownSteps = par != nullptr ? par->getSteps() : 0;

    buildRowsUpTo(rowCount, juce::Colour(newRowText));
    // The height covers the choices from firstIndex on, at most rowCount of them. With 10 asked,
    // firstIndex 4 and 10 rows it is 6 rows high.
    setSize(getWidth(), rowHeight * juce::jmax(0, juce::jmin(asked - firstIndex, rowCount)));

    if (texts != nullptr)
    {
        for (int r = 0; r < rowCount; ++r)
            rows[r]->setText(juce::String::fromUTF8(texts[firstIndex + r]), juce::dontSendNotification);
    }
    else if (par != nullptr)
    {
        showItemTexts(*par);
    }

    std::fill(std::begin(rowEnabled), std::end(rowEnabled), true);
    // Called directly because the rows have just changed: this reads the new selection and
    // recolours. With a null parameter it skips the selection and just recolours.
    listenCallback(ParameterBinding::mainTag, par);
}

void ZarnListBox::setRowEnabled(int row, bool enabled)
{
    if (row < 0 || row >= rowCount)
        return;
    rowEnabled[row] = enabled;
    listenCallback(recolourTag, listener.getNode());
}

void ZarnListBox::setItems(juce::StringArray items)
{
    const auto* par = getParameter();
    const auto current = par != nullptr ? copiedCurrentText(*par, longNames) : juce::String();

    // Assumes every row is filled until an empty or absent entry says otherwise. With 5 rows and
    // the items A, B and an empty text, itemCount becomes 2 and the list shrinks to two rows.
    itemCount = rowCount;
    for (int r = 0; r < rowCount; ++r)
    {
        if (r >= items.size() || items[r].isEmpty())
        {
            itemCount = r;
            break;
        }
        rows[r]->setText(items[r], juce::dontSendNotification);
        if (par != nullptr && items[r] == current)
            selected = r;
    }
    setSize(getWidth(), rowHeight * itemCount);
    // The recolour tag leaves the selection as set above; the main tag would search again and drop
    // the last choice when no text matches.
    listenCallback(recolourTag, listener.getNode());
}

bool ZarnListBox::followItemList()
{
    const auto* par = getParameter();
    if (par == nullptr || par->getSteps() == shownSteps)
    {
        // An equal step count does not prove equal items, so the texts are written again on each
        // notice.
        if (par != nullptr)
            showItemTexts(*par);
        return true;
    }

    const int count = rowsForItems(*par);
    if (count <= 0)
    {
        // No item is left to show. The false result tells listenCallback to stop, as the list is
        // now unbound and closing.
        close();
        return false;
    }
    shownSteps = par->getSteps();
    rowCount = count;
    buildRowsUpTo(rowCount, juce::Colour(enabledText));
    setSize(getWidth(), rowHeight * rowCount);
    showItemTexts(*par);
    return true;
}

// The main tag reads the selection anew from the parameter; any other tag just recolours and
// repaints with the stored one.
void ZarnListBox::listenCallback(int tag, ncl::Cnode*)
{
    const auto* par = getParameter();
    if (tag == ParameterBinding::mainTag && par != nullptr)
    {
        if (showsParameterItems() && !followItemList())
            return;

        if (type == byText)
        {
            const auto current = copiedCurrentText(*par, longNames);
            // One past the filled rows stands for "no match"; the first equal row replaces it.
            selected = itemCount;
            for (int r = 0; r < itemCount; ++r)
            {
                if (rows[r]->getText() == current)
                {
                    selected = r;
                    break;
                }
            }
        }
        else
        {
            selected = par->getIndex();
        }
    }
    recolourRows();
    repaint();
}

void ZarnListBox::recolourRows()
{
    for (int r = 0; r < rowCount; ++r)
    {
        juce::Colour colour(rowEnabled[r] ? enabledText : disabledText);
        // Selection is held as a step index, not a row: with firstIndex 5 and selected 7, row 2 is
        // the chosen one. Its colour also wins over the disabled colour.
        if (firstIndex + r == selected)
            colour = selectedTextColour;
        rows[r]->setColour(juce::Label::textColourId, colour);
    }
}

void ZarnListBox::close()
{
    // Late changes of the parameter must not reach a list that is on its way out.
    listener.bindQuietly(nullptr);
    if (auto* parent = getParentComponent())
        parent->exitModalState(0);
}

void ZarnListBox::mouseDown(const juce::MouseEvent& event)
{
    const auto* par = getParameter();
    if (par == nullptr)
        return;

    // Integer division finds the row: y 45 with rows of 20 pixels is row 2.
    const int row = event.getPosition().y / rowHeight;
    if (row < 0 || row >= rowCount || !rowEnabled[row])
        return;

    // A parameter re-typed since the rows were filled: show its new items rather than write an index of the old.
    if (showsParameterItems() &&
        (par->getSteps() != shownSteps || rows[row]->getText() != itemText(*par, firstIndex + row)))
    {
        listenCallback(ParameterBinding::mainTag, listener.getNode());
        return;
    }

    if (type == byText)
        listener.setFromText(rows[row]->getText().toRawUTF8());
    else
        listener.setIndex(firstIndex + row);
    // Closing comes after the write because it unbinds the parameter the write goes to.
    close();
}

void ZarnListBox::paint(juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll(juce::Colour(background));
    g.setColour(juce::Colours::black);
    for (int r = 1; r < rowCount; ++r)
        g.fillRect(0, rowHeight * r, w, rowRuleHeight);

    // The highlight is painted after the rules and covers the one at its row's top. The labels are
    // child components, so their text appears above both.
    const int row = selected - firstIndex;
    if (row >= 0 && row < rowCount)
    {
        g.setColour(highlightColour);
        g.fillRect(0, rowHeight * row, w, rowHeight);
    }
}

ZarnListBox* openPickList(juce::Component& target, std::unique_ptr<ZarnListBox> list)
{
    // The pointer is taken before ownership moves to the call-out box. A null list opens nothing
    // and returns null.
    auto* shown = list.get();
    if (shown != nullptr)
        launchCallOut(std::move(list), target);
    return shown;
}

IconBox::IconBox(int width, int height, int rowCount, ncl::Cpar* par, juce::Component* ownerIn, int firstIndexIn)
    : owner(ownerIn), firstIndex(firstIndexIn)
{
    int count = rowCount == 0 && par != nullptr ? par->getSteps() : rowCount;
    count = juce::jlimit(0, ZarnListBox::maxRows, count);
    for (int r = 0; r < count; ++r)
    {
        auto row = makeRow(juce::Colour(plainText));
        row->setBounds(rowIndent, rowHeight * r, width, rowHeight);
        if (par != nullptr)
            row->setText(itemText(*par, firstIndex + r), juce::dontSendNotification);
        addAndMakeVisible(*row);
        rows.push_back(std::move(row));
    }
    setSize(width, height);
    // Comes last, since the refresh it triggers colours the rows made above.
    setParameter(par);
}

void IconBox::setParameter(ncl::Cpar* par)
{
    listener.bindQuietly(par);
    listenCallback(ParameterBinding::mainTag, par);
}

void IconBox::listenCallback(int, ncl::Cnode*)
{
    const auto* par = listener.getParameter();
    // The fallback of -1 matches no row as long as firstIndex is not negative, so all rows then
    // get the plain colour.
    const int selected = ncl::indexOf(par, -1);
    for (int r = 0; r < (int) rows.size(); ++r)
        rows[(size_t) r]->setColour(juce::Label::textColourId,
                                    firstIndex + r == selected ? paletteColour(paletteAmber) : juce::Colour(plainText));
    repaint();
}
} // namespace gui_modules
