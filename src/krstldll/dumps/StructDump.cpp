/*
 * Prints a record as indented text lines to the debugger output, steered by its field table. Dump
 * opens a block, hands each table entry to the field printer and closes the block; the field
 * printer reads the member's bytes at its offset and passes the value to a typed printer, which
 * formats a line for StructDump_Regel. Embedded and pointed-to records go through the entry's sub
 * function, which leads back into Dump one level deeper. The nesting level in the context is
 * shared by all of this, so Dump has to lower it again on both ways out.
 */
#include "StructDump.h"

#include <cstdio>
#include <string>

#include "plat_win32.h"

namespace {

constexpr size_t kRegel = 1000;   // member lines and the line writer
constexpr size_t kBegin = 200;    // the begin line of a record

const char* const kStreep = "------------------------------------------------------------";

// "   " + the name padded to 20 characters (longer names stand unpadded).
void MaakLabel(char* uit, size_t n, const char* voor, const char* naam, const char* index) {
    // Joined first, so that the padding to 20 applies to prefix, name and index together: "struct
    // " + "KNP" + "[1]" is 13 characters and gets 7 blanks.
    char kern[kRegel];
    std::snprintf(kern, sizeof kern, "%s%s%s", voor, naam, index);
    // a longer label stands cut at n - 1 characters; a failed format leaves it empty
    if (std::snprintf(uit, n, "   %-20s", kern) < 0) uit[0] = '\0';
}

// Turns a row-major element number into subscripts, last dimension first because that one runs
// fastest. For an [8][6] array element 10 gives 10 % 6 = 4, then 10 / 6 = 1 and 1 % 8 = 1, so
// "[1][4]". A scalar leaves an empty text.
void Indices(char* uit, size_t n, const structdump::Veld& v, size_t lineair) {
    uit[0] = '\0';
    if (v.ndim == 0) return;
    size_t idx[4] = {0, 0, 0, 0};
    for (int d = v.ndim - 1; d >= 0; --d) {
        idx[d] = lineair % v.dim[d];
        lineair /= v.dim[d];
    }
    size_t pos = 0;
    for (int d = 0; d < v.ndim && pos < n; ++d)
        pos += static_cast<size_t>(std::snprintf(uit + pos, n - pos, "[%zu]", idx[d]));
}

// The description of element e where the member has one per element (separated by \036).
std::string Segment(const char* omschr, size_t e) {
    // Without a separator the description belongs to the whole member, and the empty result makes
    // the caller print it unchanged. With "a\036b" element 1 yields "b"; element 2 lies past the
    // last piece, yields nothing and falls back to the full text too.
    if (!omschr || !std::strchr(omschr, '\036')) return {};
    const char* p = omschr;
    for (size_t k = 0; k < e; ++k) {
        p = std::strchr(p, '\036');
        if (!p) return {};
        ++p;
    }
    const char* eind = std::strchr(p, '\036');
    return eind ? std::string(p, eind) : std::string(p);
}

size_t Elementen(const structdump::Veld& v) {
    // Starts at one, so a member without dimensions counts as one element and the print loop runs
    // once for it.
    size_t n = 1;
    for (int d = 0; d < v.ndim; ++d) n *= v.dim[d];
    return n;
}

template <class T>
T Lees(const unsigned char* p) {
    T w;
    std::memcpy(&w, p, sizeof w);  // members of packed records may lie unaligned
    return w;
}

// Reads a count as signed and widens it: a 2-byte 0xFFFF becomes -1, on which the element loop in
// DumpVeld does nothing. The table builder admits counts of 2 and 4 bytes, hence the default reads
// four.
int32_t LeesGeheel(const unsigned char* p, size_t grootte) {
    switch (grootte) {
        case 1: return Lees<int8_t>(p);
        case 2: return Lees<int16_t>(p);
        default: return Lees<int32_t>(p);
    }
}

void DumpVeld(StructDump_Context* ctx, const structdump::Veld& v, const unsigned char* basis, int& padding) {
    using structdump::Soort;
    const char* omschr = v.omschr ? v.omschr : "";
    char label[kRegel];
    // Four subscripts of a 16-bit dimension take at most 4 * 7 = 28 characters, so the index text
    // fits.
    char index[64];
    // Kinds that need no stored value are finished here, before a member address is formed. For
    // gap entries that order matters: their offset is UINT32_MAX, a mark for the table check and
    // not a place in the record.
    switch (v.soort) {
        case Soort::Padding: {
            char naam[32];
            // The counter starts at zero in each Dump call, so the printed number follows the
            // order of the gaps in this record; the name in the table is not used.
            std::snprintf(naam, sizeof naam, "padding_%d", ++padding);
            char regel[kRegel];
            std::snprintf(regel, sizeof regel, "   %-20s - ignored", naam);
            StructDump_Regel(ctx, regel);
            return;
        }
        case Soort::Overslaan:
            return;
        case Soort::Hwnd:
            StructDump_Regel(ctx, omschr);
            return;
        case Soort::Onprintbaar: {
            char dims[64] = "";
            if (v.ndim >= 2) {
                // a table of n texts of m characters: "[1:n],1:m)"
                std::snprintf(dims, sizeof dims, "[1:%u],1:%u)", v.dim[0], v.dim[1]);
            } else if (v.ndim == 1) {
                std::snprintf(dims, sizeof dims, "[1:%u]", v.dim[0]);
            }
            char regel[kRegel];
            std::snprintf(regel, sizeof regel, "    ??? // %-20s - %-20s - %-20s -       - // %s", v.naam, dims,
                          v.soortnaam ? v.soortnaam : "", omschr);
            StructDump_Regel(ctx, regel);
            return;
        }
        default:
            break;
    }

    const unsigned char* plek = basis + v.offset;
    if (v.soort == Soort::Pointer) {
        bool vul = false;
        const void* doel = v.lees(plek, &vul);
        MaakLabel(label, sizeof label, "struct ", v.naam, "");
        // The reader for 32-bit slots returns null for the fill value as well, so the fill value
        // is put back here. Dump can then tell it from a real null and write a different line.
        v.sub(ctx, label, vul ? reinterpret_cast<const void*>(uintptr_t{0xbfbfbfbfu}) : doel, omschr);
        return;
    }
    if (v.soort == Soort::PointerTel) {
        bool vul = false;
        const unsigned char* doel = static_cast<const unsigned char*>(v.lees(plek, &vul));
        // Unlike a single pointer, an array pointer that is null or filled prints nothing, and its
        // count is not read.
        if (doel == nullptr || vul) return;
        const int32_t n = LeesGeheel(basis + v.tel_offset, v.tel_grootte);
        MaakLabel(label, sizeof label, "struct ", v.naam, "");
        for (int32_t i = 0; i < n; ++i) v.sub(ctx, label, doel + static_cast<size_t>(i) * v.element, omschr);
        return;
    }

    const size_t n = Elementen(v);
    for (size_t k = 0; k < n; ++k) {
        // A print order changes the sequence only: e stays the row-major index for subscript,
        // address and description alike. The order array needs n entries, each below n.
        const size_t e = v.volgorde ? v.volgorde[k] : k;
        Indices(index, sizeof index, v, e);
        const unsigned char* w = plek + e * v.element;
        const std::string eigen = Segment(v.omschr, e);
        const char* d = eigen.empty() ? omschr : eigen.c_str();
        if (v.soort == Soort::Record) {
            MaakLabel(label, sizeof label, "struct ", v.naam, index);
            v.sub(ctx, label, w, d);
            continue;
        }
        MaakLabel(label, sizeof label, "", v.naam, index);
        switch (v.soort) {
            case Soort::Int: StructDump_Int(ctx, label, Lees<int32_t>(w), d); break;
            case Soort::Short: StructDump_Short(ctx, label, Lees<int16_t>(w), d); break;
            // Read as signed, so the byte 0xFF prints as -1; the UChar case prints it as 255.
            case Soort::Char: StructDump_Int(ctx, label, Lees<int8_t>(w), d); break;
            case Soort::UChar: StructDump_Int(ctx, label, Lees<uint8_t>(w), d); break;
            // Reduced to 0 or 1 before the byte printer, since narrowing 256 to a byte would give
            // 0.
            case Soort::Waarheid: StructDump_Byte(ctx, label, Lees<int32_t>(w) != 0 ? 1 : 0, d); break;
            case Soort::Byte: StructDump_Byte(ctx, label, Lees<uint8_t>(w), d); break;
            case Soort::Float: StructDump_Float(ctx, label, Lees<float>(w), d); break;
            case Soort::Double: StructDump_Double(ctx, label, Lees<double>(w), d); break;
            case Soort::Tekst: {
                // the characters up to the first zero, never more than the width
                std::string t(reinterpret_cast<const char*>(w), v.element);
                // A text that fills its width has no zero in storage; the copy supplies the
                // terminator that %s needs.
                t.resize(strnlen(t.data(), v.element));
                StructDump_String(ctx, label, t.c_str(), d);
                break;
            }
            default: break;
        }
    }
}

}  // namespace

void StructDump_Regel(StructDump_Context* ctx, const char* tekst) {
    char regel[kRegel];
    size_t pos = 0;
    // Stops after 333 levels, or 999 blanks, which leaves one byte for the terminator. A negative
    // level indents nothing.
    for (int32_t i = 0; i < ctx->Niveau && pos + 3 < kRegel; ++i) {
        std::memcpy(regel + pos, "   ", 3);
        pos += 3;
    }
    std::snprintf(regel + pos, kRegel - pos, "%s", tekst ? tekst : "");  // cut at 999 characters
    OutputDebugStringA(regel);
    // Sent on its own, so that a line cut at the buffer's end still ends in a newline.
    OutputDebugStringA("\n");
}

namespace {
template <class T>
void Geheel(StructDump_Context* ctx, const char* label, T waarde, const char* omschr) {
    char regel[kRegel];  // a longer line stands cut at 999 characters, as the line writer cuts it
    // The cast brings each integer type to the int that %d takes, so a uint8_t prints as a number.
    // The label is right-aligned to 30, and the value ends at column 51 before indentation.
    if (std::snprintf(regel, sizeof regel, "%30s %20d %s", label, static_cast<int>(waarde), omschr) < 0)
        regel[0] = '\0';
    StructDump_Regel(ctx, regel);
}
}  // namespace

void StructDump_Int(StructDump_Context* ctx, const char* label, int32_t waarde, const char* omschr) {
    Geheel(ctx, label, waarde, omschr);
}
void StructDump_Short(StructDump_Context* ctx, const char* label, int16_t waarde, const char* omschr) {
    Geheel(ctx, label, waarde, omschr);
}
void StructDump_Byte(StructDump_Context* ctx, const char* label, uint8_t waarde, const char* omschr) {
    Geheel(ctx, label, waarde, omschr);
}
void StructDump_Double(StructDump_Context* ctx, const char* label, double waarde, const char* omschr) {
    char regel[kRegel];  // a longer line stands cut at 999 characters, as the line writer cuts it
    // No blank stands between the two columns here, so the value ends at column 50, one to the
    // left of the integers.
    if (std::snprintf(regel, sizeof regel, "%30s%20.6f %s", label, waarde, omschr) < 0) regel[0] = '\0';
    StructDump_Regel(ctx, regel);
}
void StructDump_Float(StructDump_Context* ctx, const char* label, float waarde, const char* omschr) {
    StructDump_Double(ctx, label, static_cast<double>(waarde), omschr);
}
void StructDump_String(StructDump_Context* ctx, const char* label, const char* tekst, const char* omschr) {
    char regel[kRegel];  // a longer line stands cut at 999 characters, as the line writer cuts it
    if (std::snprintf(regel, sizeof regel, "%30s %20s %s", label, tekst, omschr) < 0) regel[0] = '\0';
    StructDump_Regel(ctx, regel);
}

namespace structdump {

void Dump(StructDump_Context* ctx, const Record& rec, const char* label, const void* p) {
    // Raised before the first line, so the rule and the begin line already stand at the record's
    // own indentation: three blanks for a call with level 0.
    ++ctx->Niveau;
    StructDump_Regel(ctx, kStreep);
    char begin[kBegin];
    std::snprintf(begin, sizeof begin, ">>> begin structure %s %s", rec.naam, label ? label : "");
    StructDump_Regel(ctx, begin);
    char regel[kRegel];
    // Both markers end the block before a member is read: it then consists of the rule, the begin
    // line and this one line, without an end line or closing rule.
    if (p == nullptr || reinterpret_cast<uintptr_t>(p) == 0xbfbfbfbfu) {
        std::snprintf(regel, sizeof regel, "    %s pointer naar structure %s", p ? "0xbfbfbfbf" : "NULL", rec.naam);
        StructDump_Regel(ctx, regel);
        --ctx->Niveau;
        return;
    }
    const unsigned char* basis = static_cast<const unsigned char*>(p);
    int padding = 0;
    for (size_t i = 0; i < rec.aantal; ++i) DumpVeld(ctx, rec.velden[i], basis, padding);
    std::snprintf(regel, sizeof regel, "<<< einde structure %s", rec.naam);
    StructDump_Regel(ctx, regel);
    StructDump_Regel(ctx, kStreep);
    --ctx->Niveau;
}

size_t AantalLeden(const Record& rec) {
    size_t n = 0;
    for (size_t i = 0; i < rec.aantal; ++i)
        if (rec.velden[i].soort != Soort::Padding && rec.velden[i].soort != Soort::Overslaan) ++n;
    return n;
}

size_t AantalRegels(const Record& rec) {
    size_t n = 0;
    for (size_t i = 0; i < rec.aantal; ++i) {
        const Veld& v = rec.velden[i];
        if (v.soort == Soort::Overslaan) continue;
        // Elementen leaves out the width of a text, so a char[80] counts 1 while a double[8][6]
        // counts 48. A counted pointer counts 1 whatever its count member holds, because the table
        // alone is known here.
        n += (v.soort == Soort::Padding || v.soort == Soort::Hwnd || v.soort == Soort::Onprintbaar ||
              v.soort == Soort::Pointer || v.soort == Soort::PointerTel)
                 ? 1
                 : Elementen(v);
    }
    return n;
}

}  // namespace structdump
