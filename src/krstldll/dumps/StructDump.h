// Structure dumps: every member of a plain record of the steel library, one line each with its
// value and description, to the debugger output. The members of a record are described once, in
// a field table (name, kind, place, dimensions, description in declaration order); one engine
// writes every dump from its table. The table is checked at compile time against the record:
// offsets follow each other without a gap and end at the record's size, and every kind matches
// its member's storage, so that a member added to a record cannot be left out of its dump.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "plat_addr32.h"

struct StructDump_Context {
    int32_t Uitvoer;  // reserved: callers set 0, nothing reads it
    int32_t Niveau;   // nesting level: three blanks of indentation each
};

// The line writer and the six value printers.
void StructDump_Regel(StructDump_Context* ctx, const char* tekst);
void StructDump_Int(StructDump_Context* ctx, const char* label, int32_t waarde, const char* omschr);
void StructDump_Short(StructDump_Context* ctx, const char* label, int16_t waarde, const char* omschr);
void StructDump_Byte(StructDump_Context* ctx, const char* label, uint8_t waarde, const char* omschr);
void StructDump_Float(StructDump_Context* ctx, const char* label, float waarde, const char* omschr);
void StructDump_Double(StructDump_Context* ctx, const char* label, double waarde, const char* omschr);
void StructDump_String(StructDump_Context* ctx, const char* label, const char* tekst, const char* omschr);

namespace structdump {

enum class Soort : uint8_t {
    Int,        // 32-bit signed (also enumerations of 4 bytes)
    Short,      // 16-bit signed (also 16-bit enumerations)
    Char,       // 8-bit signed, printed as int
    UChar,      // 8-bit unsigned, printed as int
    Waarheid,   // 32-bit, printed as a byte: 1 when non-zero
    Byte,       // 8-bit flag, printed as a byte
    Float,
    Double,
    Tekst,      // char[n]: the last dimension is the width
    Record,     // embedded record, its own dump
    Pointer,    // pointer to a record: the first element behind it
    PointerTel, // pointer to an array of records whose length is a count member
    Hwnd,       // window handle: a fixed line of the record
    Onprintbaar,// a member the printers cannot show: the fixed "???" line
    Padding,    // declared gap: the padding line
    Overslaan,  // storage the dump does not print
};

using DumpFunctie = void (*)(StructDump_Context*, const char*, const void*, const char*);
// Reads a pointer member from its storage; sets *vul when the slot holds 0xbfbfbfbf.
using PointerLezer = const void* (*)(const unsigned char* plek, bool* vul);

struct Veld {
    const char* naam;
    Soort soort;
    uint32_t offset;      // from the record's start; for Padding and Overslaan: where they begin
    uint32_t grootte;     // bytes of the whole member
    uint32_t element;     // bytes of one printed element (text: its width)
    uint8_t ndim;         // array dimensions (text: without the width)
    uint16_t dim[4];
    const char* omschr;   // description (per element: separated by \036); for Hwnd the whole
                          // line
    DumpFunctie sub;      // Record, Pointer, PointerTel
    PointerLezer lees;    // Pointer, PointerTel
    int32_t tel_offset;   // PointerTel: the count member
    uint8_t tel_grootte;  // PointerTel: 2 or 4 bytes
    const uint16_t* volgorde;  // optional print order of the elements (row-major indices)
    const char* soortnaam;  // Onprintbaar: the member's type name
};

struct Record {
    const char* naam;
    uint32_t grootte;
    const Veld* velden;
    size_t aantal;
};

// Writes one record's dump from its table; p may be null or the fill value.
void Dump(StructDump_Context* ctx, const Record& rec, const char* label, const void* p);
// The number of member lines (value lines, padding and fixed lines, nested blocks counted as one)
// of a record's table.
size_t AantalRegels(const Record& rec);

// The number of members of a record's table: padding and unprinted storage not counted.
size_t AantalLeden(const Record& rec);
// Every record that has a dump, and the one of a name (null when there is none).
const std::vector<const Record*>& Records();
const Record* Zoek(const char* naam);

// ---- compile-time construction ------------------------------------------------------------

template <class T>
constexpr uint8_t Ndim() { return static_cast<uint8_t>(std::rank_v<T>); }

template <class T, size_t... I>
constexpr void VulDims(uint16_t (&d)[4], std::index_sequence<I...>) {
    ((d[I] = static_cast<uint16_t>(std::extent_v<T, I>)), ...);
}

template <class E>
constexpr bool SoortPast(Soort s) {
    using U = std::remove_cv_t<E>;
    constexpr bool geheel = std::is_integral_v<U> || std::is_enum_v<U>;
    switch (s) {
        case Soort::Int: return geheel && sizeof(U) == 4;
        case Soort::Waarheid: return geheel && sizeof(U) == 4;
        case Soort::Short: return geheel && sizeof(U) == 2;
        case Soort::Char: return geheel && sizeof(U) == 1;
        case Soort::UChar: return geheel && sizeof(U) == 1;
        case Soort::Byte: return geheel && sizeof(U) == 1;
        case Soort::Float: return std::is_same_v<U, float>;
        case Soort::Double: return std::is_same_v<U, double>;
        case Soort::Tekst: return std::is_same_v<U, char> || std::is_same_v<U, unsigned char>;
        default: return false;
    }
}

template <class T, Soort S>
constexpr Veld Waarde(const char* naam, size_t offset, const char* omschr) {
    using E = std::remove_all_extents_t<T>;
    static_assert(SoortPast<E>(S), "the kind does not match the member's storage");
    Veld v{naam, S, static_cast<uint32_t>(offset), sizeof(T), sizeof(E), 0, {1, 1, 1, 1},
           omschr, nullptr, nullptr, -1, 0, nullptr, nullptr};
    if constexpr (S == Soort::Tekst) {
        static_assert(std::rank_v<T> >= 1, "a text is a character array");
        // the last dimension is the text's width
        v.element = static_cast<uint32_t>(std::extent_v<T, std::rank_v<T> - 1>);
        v.ndim = static_cast<uint8_t>(std::rank_v<T> - 1);
    } else {
        v.ndim = Ndim<T>();
    }
    VulDims<T>(v.dim, std::make_index_sequence<std::rank_v<T>>{});
    return v;
}

template <class R, class T, void (*F)(StructDump_Context*, const char*, const T*, const char*)>
void Doorgeef(StructDump_Context* c, const char* l, const void* p, const char* o) {
    F(c, l, static_cast<const T*>(p), o);
}

// Embedded records: the member is SUB or an array of SUB, or storage of the same size laid out
// as SUB (a plain array of the same values).
template <class T, class SUB>
constexpr Veld Genest(const char* naam, size_t offset, DumpFunctie f, const char* omschr) {
    Veld v{naam, Soort::Record, static_cast<uint32_t>(offset), sizeof(T), sizeof(SUB), 0,
           {1, 1, 1, 1}, omschr, f, nullptr, -1, 0, nullptr, nullptr};
    using E = std::remove_all_extents_t<T>;
    if constexpr (std::is_same_v<E, SUB>) {
        v.ndim = Ndim<T>();
        VulDims<T>(v.dim, std::make_index_sequence<std::rank_v<T>>{});
    } else {
        static_assert(sizeof(T) % sizeof(SUB) == 0, "storage is not a whole number of records");
        v.ndim = sizeof(T) == sizeof(SUB) ? 0 : 1;
        v.dim[0] = static_cast<uint16_t>(sizeof(T) / sizeof(SUB));
    }
    return v;
}

template <class P> struct PointerDoel;
template <class T> struct PointerDoel<T*> { using type = std::remove_cv_t<T>; };
template <class T> struct PointerDoel<Ptr32<T>> { using type = std::remove_cv_t<T>; };

template <class P>
const void* LeesPointer(const unsigned char* plek, bool* vul) {
    if constexpr (std::is_pointer_v<P>) {
        uintptr_t w;
        std::memcpy(&w, plek, sizeof w);
        *vul = w == 0xbfbfbfbfu;
        return reinterpret_cast<const void*>(w);
    } else {
        uint32_t h;
        std::memcpy(&h, plek, sizeof h);
        *vul = h == 0xbfbfbfbfu;
        return *vul ? nullptr : win32::AddressOfSlot(h);
    }
}

template <class P, class SUB>
constexpr Veld Pointer(const char* naam, size_t offset, DumpFunctie f, const char* omschr) {
    static_assert(std::is_same_v<typename PointerDoel<P>::type, SUB>, "pointer to another record");
    return Veld{naam, Soort::Pointer, static_cast<uint32_t>(offset), sizeof(P), sizeof(SUB), 0,
                {1, 1, 1, 1}, omschr, f, &LeesPointer<P>, -1, 0, nullptr, nullptr};
}

template <class P, class SUB, class TEL>
constexpr Veld PointerTel(const char* naam, size_t offset, size_t tel, DumpFunctie f, const char* omschr) {
    static_assert(std::is_same_v<typename PointerDoel<P>::type, SUB>, "pointer to another record");
    static_assert(std::is_integral_v<TEL> && (sizeof(TEL) == 2 || sizeof(TEL) == 4), "count member");
    return Veld{naam, Soort::PointerTel, static_cast<uint32_t>(offset), sizeof(P), sizeof(SUB), 0,
                {1, 1, 1, 1}, omschr, f, &LeesPointer<P>, static_cast<int32_t>(tel),
                static_cast<uint8_t>(sizeof(TEL)), nullptr, nullptr};
}

template <class T>
constexpr Veld Vast(const char* naam, Soort s, size_t offset, const char* tekst) {
    Veld v{naam, s, static_cast<uint32_t>(offset), sizeof(T), sizeof(T), Ndim<T>(), {1, 1, 1, 1},
           tekst, nullptr, nullptr, -1, 0, nullptr, nullptr};
    VulDims<T>(v.dim, std::make_index_sequence<std::rank_v<T>>{});
    return v;
}

// A member the printers cannot show: its fixed line names the type and ends in the description.
template <class T>
constexpr Veld Onprintbaar(const char* naam, size_t offset, const char* type, const char* omschr) {
    Veld v = Vast<T>(naam, Soort::Onprintbaar, offset, omschr);
    v.soortnaam = type;
    return v;
}

// The same member printed with its elements in the given order (row-major element indices).
constexpr Veld MetVolgorde(Veld v, const uint16_t* volgorde) {
    v.volgorde = volgorde;
    return v;
}

constexpr Veld Gat(const char* naam, Soort s, uint32_t bytes) {
    // offset is filled in by the table check: a gap starts where the member before it ends
    return Veld{naam, s, UINT32_MAX, bytes, bytes, 0, {1, 1, 1, 1}, nullptr, nullptr, nullptr, -1,
                0, nullptr, nullptr};
}

// Where the table's members fail to tile the record: the byte offset at which no member starts
// (or the record's size when members run past it); -1 when the members cover every byte of the
// record exactly once. Members may be listed in another order than they lie in memory; a gap
// entry (padding, unprinted storage) lies right after the entry before it in the table.
template <size_t N>
constexpr long EersteGat(const Veld (&velden)[N], size_t grootte) {
    size_t begin[N > 0 ? N : 1] = {};
    size_t eind = 0;
    size_t nodig = 0;
    for (size_t i = 0; i < N; ++i) {
        begin[i] = velden[i].offset != UINT32_MAX ? velden[i].offset : eind;
        eind = begin[i] + velden[i].grootte;
        if (velden[i].grootte != 0) ++nodig;
    }
    size_t pos = 0;
    for (size_t gebruikt = 0; gebruikt < nodig; ++gebruikt) {
        size_t k = N;
        for (size_t i = 0; i < N; ++i)
            if (velden[i].grootte != 0 && begin[i] == pos) k = i;
        if (k == N) return static_cast<long>(pos);
        pos += velden[k].grootte;
    }
    return pos == grootte ? -1 : static_cast<long>(pos);
}
template <size_t N>
constexpr bool Sluitend(const Veld (&velden)[N], size_t grootte) {
    return EersteGat(velden, grootte) < 0;
}
template <long POS, size_t GROOTTE> struct TabelFout {
    static_assert(POS < 0, "the dump table leaves the record's bytes from POS on uncovered");
};


}  // namespace structdump

// A member of record R described in the table of R.
#define SD_W(R, m, S, omschr) ::structdump::Waarde<decltype(R::m), ::structdump::Soort::S>(#m, offsetof(R, m), omschr)
// A member printed under another name than it carries in the record.
#define SD_WN(R, m, naam, S, omschr) ::structdump::Waarde<decltype(R::m), ::structdump::Soort::S>(naam, offsetof(R, m), omschr)
// A member of an embedded group, given by its path in the record ("groep[0].lid").
#define SD_WPAD(R, pad, naam, S, omschr)                                                             \
    ::structdump::Waarde<std::remove_reference_t<decltype(std::declval<R&>().pad)>, ::structdump::Soort::S>( \
        naam, offsetof(R, pad), omschr)
// Element i of an array member of records, printed as a member of its own.
#define SD_RECDEEL(R, m, i, naam, SUB, omschr)                                                       \
    ::structdump::Genest<SUB, SUB>(naam, offsetof(R, m) + (i) * sizeof(SUB),                           \
                                   &::structdump::Doorgeef<R, SUB, &StructDump_##SUB>, omschr)
#define SD_REC(R, m, SUB, omschr)                                                                         \
    ::structdump::Genest<decltype(R::m), SUB>(#m, offsetof(R, m),                                          \
                                              &::structdump::Doorgeef<R, SUB, &StructDump_##SUB>, omschr)
#define SD_PTR(R, m, SUB, omschr)                                                              \
    ::structdump::Pointer<decltype(R::m), SUB>(#m, offsetof(R, m),                              \
                                               &::structdump::Doorgeef<R, SUB, &StructDump_##SUB>, omschr)
#define SD_PTRN(R, m, SUB, n, omschr)                                                                    \
    ::structdump::PointerTel<decltype(R::m), SUB, decltype(R::n)>(                                        \
        #m, offsetof(R, m), offsetof(R, n), &::structdump::Doorgeef<R, SUB, &StructDump_##SUB>, omschr)
#define SD_HWND(R, m, regel) ::structdump::Vast<decltype(R::m)>(#m, ::structdump::Soort::Hwnd, offsetof(R, m), regel)
#define SD_ONPRINTBAAR(R, m, type, omschr) ::structdump::Onprintbaar<decltype(R::m)>(#m, offsetof(R, m), type, omschr)
// A declared or implicit gap of the record; the dump writes the padding line.
#define SD_PAD(naam, bytes) ::structdump::Gat(naam, ::structdump::Soort::Padding, bytes)
// Storage that the dump does not print.
#define SD_NIET(bytes) ::structdump::Gat("", ::structdump::Soort::Overslaan, bytes)
// A member of the record that the dump does not print.
#define SD_NIET_LID(R, m) ::structdump::Vast<decltype(R::m)>(#m, ::structdump::Soort::Overslaan, offsetof(R, m), nullptr)
// The first element of an array member, printed as the member itself; the rest is not printed.
#define SD_W0(R, m, S, omschr)                                                                           \
    ::structdump::Waarde<std::remove_all_extents_t<decltype(R::m)>, ::structdump::Soort::S>(#m, offsetof(R, m), omschr), \
        ::structdump::Gat("", ::structdump::Soort::Overslaan,                                           \
                          sizeof(decltype(R::m)) - sizeof(std::remove_all_extents_t<decltype(R::m)>))

// The table of R and its dump function StructDump_R.
#define SD_RECORD(R, ...)                                                                             \
    namespace structdump_tabellen {                                                                   \
    constexpr ::structdump::Veld velden_##R[] = {__VA_ARGS__};                                        \
    static_assert(sizeof(::structdump::TabelFout<::structdump::EersteGat(velden_##R, sizeof(R)), sizeof(R)>) > 0, \
                  "dump table of " #R);                                                               \
    constexpr ::structdump::Record record_##R{#R, sizeof(R), velden_##R, std::size(velden_##R)};      \
    }                                                                                                 \
    const ::structdump::Record& StructDump_Tabel_##R() { return structdump_tabellen::record_##R; }    \
    void StructDump_##R(StructDump_Context* ctx, const char* label, const R* p, const char*) {        \
        ::structdump::Dump(ctx, structdump_tabellen::record_##R, label, p);                           \
    }

