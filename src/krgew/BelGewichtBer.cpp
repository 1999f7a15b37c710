/*
 * Stores, loads, translates and frees the weight calculation record, whose arrays live in locked
 * global memory blocks. KRGEW_Serialize chooses between a binary form and an XML form; the latter
 * wraps the same binary stream as hexadecimal text, so Schrijf and Lees define the layout for
 * both. The two must keep the same order: index records with their layers, five plain arrays, then
 * the loads with their used rows. Element sizes are stored with the counts, which lets Lees accept
 * records that are shorter or longer than the current ones. A failed load can leave the record
 * partly filled, but in a state that KRGEW_Free can release.
 */
#include "BelGewichtBer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "CQnArchive.h"
#include "KrGewFramework.h"
#include "QnString.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"


namespace {

// Reads or writes n raw bytes; false when a read ended early.
bool Bytes(CQnArchive& ar, void* p, int n) {
    // An empty block counts as success and the pointer is not touched, so it may be null.
    if (n <= 0) return true;
    int done = 0;
    QnArchive_Bytes(*ar.GetArchive(), "TODO", p, n, &done);
    return done == n;
}

void Int(CQnArchive& ar, int& v) { ar.SerializeInt("TODO", v); }

// Skips n stored bytes in pieces of at most 100; false when the file ends first.
bool Overslaan(CQnArchive& ar, int n) {
    uint8_t scratch[100];
    while (n > 0) {
        const int piece = std::min(n, 100);
        int done = 0;
        QnArchive_Bytes(*ar.GetArchive(), "TODO", scratch, piece, &done);
        if (done <= 0) return false;
        // Subtracts what was really read, so a short read just costs another round. For n = 250
        // with full reads the pieces are 100, 100 and 50.
        n -= done;
    }
    return true;
}

// Bytes left in the file under the archive.
uint64_t Rest(CQnArchive& ar) {
    CFile* f = ar.GetArchive()->GetFile();
    if (!f) return 0;
    const uint64_t length = f->GetLength(), at = f->GetPosition();
    // The values are unsigned, so a position past the end must give 0 here instead of wrapping to
    // a huge remainder.
    return at < length ? length - at : 0;
}

// A count of elements that each take at least `each` stored bytes must fit in the rest of the file.
bool Past(CQnArchive& ar, int n, int64_t each) {
    if (n < 0) return false;
    if (n == 0) return true;
    // Divides instead of multiplying, so a huge count cannot overflow. With 100 bytes left and 30
    // per element, 100 / 30 = 3: three elements pass, four are refused. An element size of 0 is
    // refused for any positive count.
    return each > 0 && static_cast<uint64_t>(n) <= Rest(ar) / static_cast<uint64_t>(each);
}

uint8_t* Locked(HGLOBAL h) { return h ? static_cast<uint8_t*>(GlobalLock(h)) : nullptr; }

// The array sized for n elements of size bytes, zero-filled; false when it cannot be made.
bool Maat(BEL_ARRAY& a, int n, int size) {
    if (a.h) {
        GlobalUnlock(a.h);
        GlobalFree(a.h);
        a.h = 0;
        a.p.handle = 0;
    }
    // The count stays 0 even after a successful allocation; the caller sets it.
    a.n = 0;
    if (n == 0) return true;
    // The zero fill matters to the readers: bytes that a shorter stored record does not supply
    // remain 0.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<size_t>(n) * static_cast<size_t>(size));
    if (!h) return false;
    a.h = h;
    a.p.handle = win32::AddressSlot(Locked(h));
    return true;
}

void Vrij(BEL_ARRAY& a) {
    if (a.h) {
        if (a.p.handle) GlobalUnlock(a.h);
        a.p.handle = 0;
        GlobalFree(a.h);
        a.h = 0;
    }
    a.n = 0;
}

// The layer array inside an index record (28 bytes at 88): data slot, count, capacity, limit,
// element size, current, block.
struct Lagen {
    uint8_t* rec;
    int32_t Get(int w) const {
        int32_t v;
        // Copied with memcpy because the record is a plain byte block. Word 6, the block handle,
        // is at 88 + 24 = byte 112.
        std::memcpy(&v, rec + 88 + 4 * w, 4);
        return v;
    }
    void Set(int w, int32_t v) { std::memcpy(rec + 88 + 4 * w, &v, 4); }
};

// Handles both directions: Int writes n and stored when storing and replaces them when loading.
// The size parameter is the current element size, stored is the one in the file.
bool Array(CQnArchive& ar, BEL_ARRAY& a, int size) {
    int n = a.n, stored = size;
    Int(ar, n);
    Int(ar, stored);
    if (ar.IsStoring()) return Bytes(ar, a.p.get(), a.n * size);
    // A count the rest of the file cannot hold is as damaged as a negative one.
    if (stored < 0 || !Past(ar, n, stored)) return false;
    if (!Maat(a, n, size)) return false;
    a.n = n;
    uint8_t* p = a.p.get();
    // A block that ends before its count is a file cut short: refused, not read as far as it goes
    // (the rows it lacks would be lost without a word).
    if (stored == size) return Bytes(ar, p, n * size);
    // Sizes differ, so each row is read separately. With size 40 and stored 44, 40 bytes are read
    // and 4 skipped; with stored 36, the last 4 bytes of the row stay 0.
    for (int i = 0; i < n; ++i) {
        if (!Bytes(ar, p + static_cast<size_t>(i) * size, std::min(stored, size))) return false;
        if (stored > size && !Overslaan(ar, stored - size)) return false;
    }
    return true;
}

bool Lees(CQnArchive& ar, BEL_GEWICHTBER* r) {
    // Step 1: the index records with their layers.
    int n = 0, stored = 0;
    Int(ar, n);
    Int(ar, stored);
    // The 8 bytes are the layer count and layer size that follow each index header. The sum is
    // made in 64 bits so that a large stored size cannot overflow.
    if (stored < 0 || !Past(ar, n, int64_t{stored} + 8)) return false;
    // Layer blocks of an earlier content go first: their handles are inside the index block, which
    // Maat frees next.
    for (int i = 0; r->Index.p.get() && i < r->Index.n; ++i) {
        Lagen l{r->Index.p.get() + static_cast<size_t>(i) * kBelIndexGrootte};
        if (HGLOBAL h = static_cast<HGLOBAL>(l.Get(6))) {
            GlobalUnlock(h);
            GlobalFree(h);
        }
        std::memset(l.rec + 88, 0, 28);
    }
    if (!Maat(r->Index, n, kBelIndexGrootte)) return false;
    r->Index.n = 0;
    for (int i = 0; i < n; ++i) {
        uint8_t* rec = r->Index.p.get() + static_cast<size_t>(i) * kBelIndexGrootte;
        // The count grows with the records begun, so after an early return KRGEW_Free visits
        // exactly these.
        r->Index.n = i + 1;
        if (!Bytes(ar, rec, std::min(stored, kBelIndexKop))) return false;
        if (stored > kBelIndexKop && !Overslaan(ar, stored - kBelIndexKop)) return false;
        int m = 0, ls = 0;
        Int(ar, m);
        Int(ar, ls);
        if (ls < 0 || !Past(ar, m, ls)) return false;
        Lagen l{rec};
        if (m > 0) {
            HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<size_t>(m) * kBelIndexDeel);
            if (!h) return false;
            uint8_t* p = Locked(h);
            l.Set(0, static_cast<int32_t>(win32::AddressSlot(p)));
            l.Set(1, m);
            l.Set(2, m);
            l.Set(4, kBelIndexDeel);
            // The handle is recorded before the rows are read. If a row fails, the block can still
            // be found and freed through the record.
            l.Set(6, static_cast<int32_t>(h));
            for (int k = 0; k < m; ++k) {
                if (!Bytes(ar, p + static_cast<size_t>(k) * kBelIndexDeel, std::min(ls, kBelIndexDeel))) return false;
                if (ls > kBelIndexDeel && !Overslaan(ar, ls - kBelIndexDeel)) return false;
            }
        }
    }
    // Steps 2 to 6.
    if (!Array(ar, r->Tree, kBelTreeGrootte) || !Array(ar, r->Groep, kBelGroepGrootte) ||
        !Array(ar, r->Onderdeel, kBelOnderdeelGrootte) || !Array(ar, r->VarGroep, kBelVarGroepGrootte) ||
        !Array(ar, r->Var, kBelVarGrootte))
        return false;
    // Step 7: the loads with their used rows.
    int kop = 0, regel = 0;
    Int(ar, n);
    Int(ar, kop);
    Int(ar, regel);
    // Each load takes at least its header plus 4 bytes for its row count.
    if (kop < 0 || regel < 0 || !Past(ar, n, int64_t{kop} + 4)) return false;
    if (!Maat(r->Last, n, kBelLastGrootte)) return false;
    r->Last.n = n;
    for (int i = 0; i < n; ++i) {
        uint8_t* last = r->Last.p.get() + static_cast<size_t>(i) * kBelLastGrootte;
        if (!Bytes(ar, last, std::min(kop, kBelLastKop))) return false;
        if (kop > kBelLastKop && !Overslaan(ar, kop - kBelLastKop)) return false;
        int k = 0;
        Int(ar, k);
        // More rows than a load holds: a damaged file.
        if (k < 0 || k > kBelLastRegels) return false;
        // The checked count replaces whatever the header has at this place, so later loops over
        // the rows rely on a value within the limit.
        std::memcpy(last + 176, &k, 4);
        for (int j = 0; j < k; ++j) {
            if (!Bytes(ar, last + 184 + j * kBelLastRegel, std::min(regel, kBelLastRegel))) return false;
            if (regel > kBelLastRegel && !Overslaan(ar, regel - kBelLastRegel)) return false;
        }
    }
    return true;
}

bool Schrijf(CQnArchive& ar, BEL_GEWICHTBER* r) {
    int n = r->Index.n, size = kBelIndexKop;
    Int(ar, n);
    Int(ar, size);
    for (int i = 0; i < r->Index.n; ++i) {
        uint8_t* rec = r->Index.p.get() + static_cast<size_t>(i) * kBelIndexGrootte;
        Bytes(ar, rec, kBelIndexKop);
        Lagen l{rec};
        int m = l.Get(1), ls = kBelIndexDeel;
        uint8_t* p = static_cast<uint8_t*>(win32::AddressOfSlot(static_cast<uint32_t>(l.Get(0))));
        // Without layer data a count of 0 is written, otherwise the reader would expect rows that
        // do not follow.
        if (!p) m = 0;
        Int(ar, m);
        Int(ar, ls);
        Bytes(ar, p, m * kBelIndexDeel);
    }
    Array(ar, r->Tree, kBelTreeGrootte);
    Array(ar, r->Groep, kBelGroepGrootte);
    Array(ar, r->Onderdeel, kBelOnderdeelGrootte);
    Array(ar, r->VarGroep, kBelVarGroepGrootte);
    Array(ar, r->Var, kBelVarGrootte);
    int kop = kBelLastKop, regel = kBelLastRegel;
    n = r->Last.n;
    Int(ar, n);
    Int(ar, kop);
    Int(ar, regel);
    for (int i = 0; i < r->Last.n; ++i) {
        uint8_t* last = r->Last.p.get() + static_cast<size_t>(i) * kBelLastGrootte;
        Bytes(ar, last, kBelLastKop);
        int k = 0;
        std::memcpy(&k, last + 176, 4);
        // Lees rejects a count outside this range, so it is limited before it is written; only
        // that many rows follow.
        k = std::clamp(k, 0, kBelLastRegels);
        Int(ar, k);
        Bytes(ar, last + 184, k * kBelLastRegel);
    }
    return true;
}

void Vertaal(char* text, int size) {
    const char* t = KRGEW_VertaalGewBiblOmschr_sz(KRLIB_GetTxtLib(), text);
    // The result is in a static buffer, so it is copied before the field is cleared. At most size
    // - 1 characters go back: 35 in a field of 36, which leaves a terminating zero.
    std::string kopie(t);
    std::memset(text, 0, static_cast<size_t>(size));
    std::memcpy(text, kopie.data(), std::min(kopie.size(), static_cast<size_t>(size - 1)));
}

void VertaalTeksten(BEL_GEWICHTBER* r) {
    // Translation is off unless the setting is present and not 0.
    if (iGetAlgInstStr("Init", "TranslateLoadsLibrary", 0) == 0) return;
    for (int i = 0; i < r->Index.n; ++i) {
        uint8_t* rec = r->Index.p.get() + static_cast<size_t>(i) * kBelIndexGrootte;
        Vertaal(reinterpret_cast<char*>(rec), 36);
        Lagen l{rec};
        auto* p = static_cast<uint8_t*>(win32::AddressOfSlot(static_cast<uint32_t>(l.Get(0))));
        // A record without layers has a null pointer here and is passed over. Each layer has four
        // texts of 36 bytes in a row.
        for (int k = 0; p && k < l.Get(1); ++k)
            for (int off : {0, 36, 72, 108}) Vertaal(reinterpret_cast<char*>(p + k * kBelIndexDeel + off), 36);
    }
    for (BEL_ARRAY* a : {&r->Groep, &r->Onderdeel})
        for (int i = 0; i < a->n; ++i) Vertaal(reinterpret_cast<char*>(a->p.get() + i * 40), 36);
    for (int i = 0; i < r->VarGroep.n; ++i) Vertaal(reinterpret_cast<char*>(r->VarGroep.p.get() + i * 44), 36);
    // In these records of 200 bytes the text starts at byte 20, not at the beginning.
    for (int i = 0; i < r->Var.n; ++i) Vertaal(reinterpret_cast<char*>(r->Var.p.get() + i * 200 + 20), 36);
    for (int i = 0; i < r->Last.n; ++i) {
        uint8_t* last = r->Last.p.get() + static_cast<size_t>(i) * kBelLastGrootte;
        Vertaal(reinterpret_cast<char*>(last + 24), 36);
        int k = 0;
        std::memcpy(&k, last + 176, 4);
        // Rows start at byte 184 and take 160 bytes each, so the text of row 2 is at 184 + 320 =
        // 504. The count is limited again because a record being stored did not pass through the
        // check in Lees.
        for (int j = 0; j < std::clamp(k, 0, kBelLastRegels); ++j) Vertaal(reinterpret_cast<char*>(last + 184 + j * 160), 36);
    }
}

}  // namespace

// Returns a pointer to one static buffer that the next call overwrites, so the text must be used
// or copied before then. A null description gives an empty text, and without a text library the
// input comes back untranslated, cut to 99 characters.
KR_CAPI const char* KRGEW_VertaalGewBiblOmschr_sz(HINSTANCE textLibrary, const char* description) {
    static char buffer[100];
    return KrGuard(static_cast<const char*>(buffer), [&]() -> const char* {
        std::memset(buffer, 0, sizeof buffer);
        if (description) std::memcpy(buffer, description, strnlen(description, sizeof buffer - 1));
        if (textLibrary) VertaalTekst(textLibrary, buffer, sizeof buffer, "IDTXT_KRGEW_VERTAALTEKSTEN_BIBL");
        return buffer;
    });
}

namespace {
constexpr const char* kXmlVeld = "GewichtsberekeningBinair";

// The XML form: the binary form of the record as one hexadecimal text in the current item, so
// that nothing of the record is lost (field by field every value would share one name). A text
// of odd length or with another character, or one that ends inside the record, is damaged.
bool XmlVorm(CQnArchive& ar, BEL_GEWICHTBER* record) {
    static const char kHex[] = "0123456789ABCDEF";
    CString tekst;
    if (ar.IsStoring()) {
        CMemFile file;
        {
            // The inner block destroys the archive before the bytes are taken, because its buffer
            // reaches the memory file only when it is closed.
            CArchive a(&file, CArchive::store);
            CQnArchive binair(a);
            if (!Schrijf(binair, record)) return false;
        }
        std::string hex;
        hex.reserve(file.Bytes().size() * 2);
        for (BYTE b : file.Bytes()) hex += {kHex[b >> 4], kHex[b & 15]};
        tekst = CString(hex);
        ar.SerializeStringA(kXmlVeld, tekst);
        return true;
    }
    ar.SerializeStringA(kXmlVeld, tekst);
    if (tekst.IsEmpty()) return true;  // not stored: the record stays as it is
    const std::string hex = tekst.str();
    if (hex.size() % 2) return false;
    std::vector<BYTE> bytes(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); ++i) {
        const char* d = std::strchr(kHex, std::toupper(static_cast<unsigned char>(hex[i])));
        // strchr also finds the terminating zero of kHex, so a zero character in the text gives a
        // valid pointer; the second test refuses it.
        if (!d || !*d) return false;
        // Two digits make one byte, high half first: for 2F the byte becomes 2 and then 2 * 16 +
        // 15 = 47.
        bytes[i / 2] = static_cast<BYTE>((bytes[i / 2] << 4) | (d - kHex));
    }
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive a(&file, CArchive::load);
    CQnArchive binair(a);
    try {
        return Lees(binair, record);
    } catch (CException* e) {
        // A read error raised by the archive becomes an ordinary failure; the exception object has
        // to be deleted by whoever catches it.
        e->Delete();
        return false;
    }
}
}  // namespace

// Returns 1 on success and 0 for a null record, another archive mode, a binary archive without an
// underlying CArchive, or damaged data.
KR_EXPORT int KRGEW_Serialize(CQnArchive& ar, BEL_GEWICHTBER* record) {
    if (!record) return 0;
    bool ok = false;
    if (ar.GetMode() == CQnArchive::modeXml)
        ok = XmlVorm(ar, record);
    else if (ar.GetMode() == CQnArchive::modeBinary && ar.GetArchive())
        ok = ar.IsStoring() ? Schrijf(ar, record) : Lees(ar, record);
    if (!ok) return 0;
    // Runs after storing as well as after loading. When storing, the bytes are already written, so
    // the file holds the texts as they were before this pass.
    VertaalTeksten(record);
    return 1;
}

// Releases the blocks but not the record itself, which remains with the caller. Handles and counts
// are reset, so a second call finds nothing to free.
KR_EXPORT void KRGEW_Free(BEL_GEWICHTBER* record) {
    if (!record) return;
    // The layer blocks must go before the index block, since that block holds their handles.
    for (int i = 0; record->Index.p.get() && i < record->Index.n; ++i) {
        Lagen l{record->Index.p.get() + static_cast<size_t>(i) * kBelIndexGrootte};
        if (HGLOBAL h = static_cast<HGLOBAL>(l.Get(6))) {
            GlobalUnlock(h);
            GlobalFree(h);
            l.Set(6, 0);
            l.Set(0, 0);
            l.Set(1, 0);
        }
    }
    for (BEL_ARRAY* a : {&record->Index, &record->Tree, &record->Groep, &record->Onderdeel, &record->VarGroep,
                         &record->Var, &record->Last})
        Vrij(*a);
}
