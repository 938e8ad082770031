// Output nodes: the source selection and its global number.
#include "ae/Ciooutnode.h"

#include "ae/Cio.h"
#include "ae/IoGroups.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
// Group and input take code 0 and the source number hangs on no parent, so an edit runs through
// two hooks: onChange recomputes the number, onUpdate passes the edit on to the I/O node, which
// does the routing.
Ciooutnode::Ciooutnode(ncl::Cnode* groupNode, int outputGroupIn, int positionIn, int outputSignalIn, bool existsIn)
    : ncl::Cnode(groupNode, positionIn + 1, nullptr, 0), outputSignal(outputSignalIn), outputGroup(outputGroupIn),
      position(positionIn), exists(existsIn)
{
    ncl::NodeBuilder b(this, owned);
    group = b.list("grp", "GROUP", 0, sourceGroupCount, outputSourceGroupNames, true);
    input = b.integer("in", "IN", 0, 1, 64);
    sourceId = ncl::NodeBuilder(nullptr, owned).integer("$id", nullptr, 0, 0, globalSourceCount - 1);
}

Ciooutnode::~Ciooutnode() = default;

void Ciooutnode::onChange(uint16_t)
{
    sourceId->setInt(sourceNumberOf(group->getIndex(), input->getIndex()), ncl::force, ncl::editorSource);
}

void Ciooutnode::onUpdate(uint16_t)
{
    // Output group node, then "out", then the I/O node.
    auto* groupNode = getParent();
    auto* out = groupNode != nullptr ? groupNode->getParent() : nullptr;
    // A missing ancestor becomes null and the cast of null is null, so a node outside an I/O tree
    // queues nothing.
    if (auto* io = dynamic_cast<Cio*>(out != nullptr ? out->getParent() : nullptr))
        io->queueRouting();
}
} // namespace ae
