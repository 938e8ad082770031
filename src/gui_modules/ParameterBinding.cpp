// The one way a widget binds to a tree node: shows its changes on the message thread and writes the user's gestures.
#include "gui_modules/ParameterBinding.h"

#include "ncl/Cpar.h"

namespace gui_modules
{
ParameterBinding::ParameterBinding(ncl::ClistenCallbackHandler& ownerIn, int tagIn)
    : owner(ownerIn), listener(&ownerIn, nullptr, tagIn)
{
}

ParameterBinding::~ParameterBinding() = default;

void ParameterBinding::bindQuietly(ncl::Cnode* node)
{
    // Leaves the old node's listener list before joining the new one.
    listener.setNode(node);
}

void ParameterBinding::bind(ncl::Cnode* node)
{
    bindQuietly(node);
    if (node != nullptr)
        refresh();
}

void ParameterBinding::refresh()
{
    owner.listenCallback(listener.getTag(), getNode());
}

ncl::Cnode* ParameterBinding::getNode() const
{
    return listener.getNode();
}

ncl::Cpar* ParameterBinding::getParameter() const
{
    auto* node = getNode();
    return node != nullptr ? node->asPar() : nullptr;
}

void ParameterBinding::setIndex(int index) const
{
    if (auto* par = getParameter())
        par->setIndex(index, ncl::noForce, ncl::editorSource);
}

void ParameterBinding::selectNext() const
{
    if (auto* par = getParameter())
        par->selectNext();
}

void ParameterBinding::stepBy(int steps) const
{
    if (auto* par = getParameter())
        par->stepBy(steps);
}

void ParameterBinding::setValue(float value) const
{
    if (auto* par = getParameter())
        par->setValue(value, ncl::noForce, ncl::editorSource);
}

bool ParameterBinding::setFromText(const char* text) const
{
    auto* par = getParameter();
    return par != nullptr && par->setFromText(text, -1, ncl::noForce, ncl::editorSource, false);
}

void ParameterBinding::setChar(int position, char c) const
{
    if (auto* par = getParameter())
        par->setChar(position, c, ncl::noForce, ncl::editorSource);
}
} // namespace gui_modules
