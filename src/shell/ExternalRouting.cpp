// The external effects loop's return source and send outputs.
#include "shell/ExternalRouting.h"

#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/IoGroups.h"

namespace extrouting
{
int returnSource(int groupStep, int inputStep)
{
    // The I/O table already answers 0 for a group past its end and for an input past the group's count.
    return ae::sourceNumberOf(groupStep, inputStep);
}

SendOutputs findSendOutputs(const ae::Cio& io, int unit)
{
    SendOutputs found;
    if (unit < 0 || unit >= ae::Cio::fxLinkCount)
        return found;
    const int leftEntry = 2 * unit;
    for (int p = 0; p < ae::ioOutputCount && (found.left == 0 || found.right == 0); ++p)
    {
        const auto* output = io.outputs[p];
        if (output == nullptr || output->group == nullptr || output->input == nullptr ||
            output->group->getIndex() != sendSourceGroup)
            continue;
        const int entry = output->input->getIndex();
        if (found.left == 0 && entry == leftEntry)
            found.left = p + 1;
        else if (found.right == 0 && entry == leftEntry + 1)
            found.right = p + 1;
    }
    return found;
}

SendTileText sendTileText(const ae::Cio& io, int position)
{
    SendTileText text;
    const auto* output = position > 0 && position <= ae::ioOutputCount ? io.outputs[position - 1] : nullptr;
    if (output == nullptr)
    {
        text.name = noOutputName;
        return text;
    }
    text.name = ae::outputGroup(output->outputGroup).key;
    text.number.printf("%d", output->position + 1);
    return text;
}
} // namespace extrouting
