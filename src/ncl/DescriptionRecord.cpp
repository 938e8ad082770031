// Writes the description records of nodes and parameters for the node protocol.
#include "ncl/DescriptionRecord.h"

#include "ncl/BinaryTokens.h"
#include "ncl/Cbinarystream.h"
#include "ncl/Cpar.h"

#include <cmath>
#include <cstring>

namespace ncl
{
namespace
{
// Both limits come from the field that carries the number: one byte for a text length, two bytes
// for an item count.
constexpr uint32_t maxText = 255;
constexpr int maxItems = 65535;

// Measures at most 255 bytes, and a null text counts as empty. The size calculation and the
// writing both use this, so a long text is cut at the same place in both.
uint32_t textLength(const char* text)
{
    return text == nullptr ? 0 : static_cast<uint32_t>(strnlen(text, maxText));
}

// A length byte and the text, cut to what the byte can count.
void writeShortText(Cbinarystream& out, const char* text)
{
    const uint32_t length = textLength(text);
    out.put(static_cast<uint8_t>(length));
    writeRaw(out, reinterpret_cast<const uint8_t*>(text), static_cast<int>(length));
}

// A negative step count gives an empty list.
int itemCount(const Cpar& par)
{
    return par.getSteps() < 0 ? 0 : (par.getSteps() > maxItems ? maxItems : par.getSteps());
}

// The highest value lies steps - 1 strides above the minimum. Linear: minimum 0, step 0.5 and 11
// steps give 5. Logarithmic strides add up in the exponent: minimum 20, step 0.1 and 11 steps give
// 20 * e, about 54.4. Zero steps count as one stride in both kinds.
float maximumOf(const Cpar& par)
{
    const float min = par.getMinimum();
    const int steps = par.getSteps();
    if (par.getKind() == kindLin)
        return steps == 0 ? min + par.getStep() : min + static_cast<float>(steps - 1) * par.getStep();
    return min * std::exp((steps < 2 ? 1.0f : static_cast<float>(steps - 1)) * par.getStep());
}

// Bytes of the kind part, the two flag bytes included.
uint32_t kindPartSize(const Cpar& par)
{
    // Each case must match what writeKindPart emits, byte for byte: the record's length is sent
    // ahead of its content, and a reader that trusts it would lose its place in the stream.
    switch (par.getKind())
    {
        case kindLin:
        case kindLog:
            // Two flag bytes and three numbers of 4 bytes.
            return 14;
        case kindInt:
            return 10;
        case kindEnum:
        {
            // Two flag bytes, two count bytes, and two length bytes per item. Items "Off"/"Off"
            // and "On"/"On" take 4 + 4 + 10 = 18 bytes.
            uint32_t size = 4 + 2 * static_cast<uint32_t>(itemCount(par));
            for (int i = 0; i < itemCount(par); ++i)
                size += textLength(par.getItemText(i, true)) + textLength(par.getLongName(i));
            return size;
        }
        case kindFenum:
        {
            // Each item has a 4-byte number and one length byte besides its text.
            uint32_t size = 4 + 5 * static_cast<uint32_t>(itemCount(par));
            for (int i = 0; i < itemCount(par); ++i)
                size += textLength(par.getItemText(i, true));
            return size;
        }
        case kindString:
            return 4;
        default:
            return 2;
    }
}

void writeKindPart(Cbinarystream& out, const Cpar& par)
{
    switch (par.getKind())
    {
        case kindLin:
        case kindLog:
            out.writeU32BE(floatBits(par.getMinimum()));
            out.writeU32BE(floatBits(maximumOf(par)));
            out.writeU32BE(static_cast<uint32_t>(par.getSteps()));
            return;
        case kindInt:
        {
            // Rounds to the nearest integer where a plain cast would cut: 2.9999 becomes 3, and
            // -12 stays -12.
            const auto min = static_cast<int32_t>(std::floor(par.getMinimum() + 0.5f));
            out.writeU32BE(static_cast<uint32_t>(min));
            // The maximum is inclusive: minimum -12 with 25 steps gives 12.
            out.writeU32BE(static_cast<uint32_t>(min + par.getSteps() - 1));
            return;
        }
        case kindEnum:
            out.writeU16BE(static_cast<uint32_t>(itemCount(par)));
            for (int i = 0; i < itemCount(par); ++i)
            {
                writeShortText(out, par.getItemText(i, true));
                writeShortText(out, par.getLongName(i));
            }
            return;
        case kindFenum:
            out.writeU16BE(static_cast<uint32_t>(itemCount(par)));
            for (int i = 0; i < itemCount(par); ++i)
            {
                out.writeU32BE(floatBits(par.getItemNumber(i)));
                writeShortText(out, par.getItemText(i, true));
            }
            return;
        case kindString:
            out.writeU16BE(static_cast<uint32_t>(par.getSteps()));
            return;
        default:
            return;
    }
}

void writeRecord(Cbinarystream& out, const Cnode& node, const Cpar* par)
{
    const uint32_t keyLength = textLength(node.getName());
    const uint32_t labelLength = textLength(node.getLabel());
    // The 14 bytes are two hashes (8), the index (2), two length bytes and the flags (2). A
    // parameter starts from 12 because kindPartSize already counts the flags.
    const uint32_t length =
        par == nullptr ? 14 + keyLength + labelLength : 12 + keyLength + labelLength + kindPartSize(*par);

    out.put(token::dataBlock);
    // A zero in the short field announces the long form. It cannot be mistaken for a real length,
    // which is at least 14. A plain node reaches 14 + 255 + 255 = 524 at most, so it always fits
    // the short form.
    if (par != nullptr && length >= 65536)
    {
        out.writeU16BE(0);
        out.writeU32BE(length);
    }
    else
    {
        out.writeU16BE(length);
    }
    const Cnode* parent = node.getParent();
    out.writeU32BE(parent != nullptr ? parent->getPathHash() : 0);
    out.writeU32BE(node.getPathHash());
    out.writeU16BE(static_cast<uint32_t>(node.getNodeIndex()));
    writeShortText(out, node.getName());
    writeShortText(out, node.getLabel());
    out.writeU16BE((node.getFlags() >> 16) & 0x02FF);
    if (par != nullptr)
        writeKindPart(out, *par);
}
} // namespace

void writeDescriptionRecord(Cbinarystream& out, const Cnode& node)
{
    const Cpar* par = node.asPar();
    // A list's names may be live texts that another thread renames: the record's length and its texts are taken from
    // one reading of them.
    if (par != nullptr && par->getKind() == kindEnum)
        par->readItems([&] { writeRecord(out, node, par); });
    else
        writeRecord(out, node, par);
}
} // namespace ncl
