/*
 * Reads, writes, searches and dumps the version 1 material databases, and turns the sections of
 * the user's ini file into records of the same form. The init or reset call has to come first: it
 * puts the paths in one shared state, and init also sets the version text that files are compared
 * with. A database is loaded whole into memory and decoded through a bounded reader: first a table
 * of fixed-size headers, then, through the offset behind each header, nested lists of thicknesses,
 * section factors and conductivity points. Functions that hand out a list or record pass ownership
 * to the caller, who returns it through the free functions at the end. Failing paths use those
 * same functions, so a partly built record must stay consistent at every step.
 */
#include "StlIsoData_V1.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "StlBrandTeksten.h"
#include "StlIsoBestand.h"
#include "kr_guard.h"
#include "plat_krlib.h"

using isobestand::Lezer;
using isobestand::Schrijver;

namespace {

// LeesKop and the I32 read behind it must together consume exactly this many bytes, since the
// bounds checks on the header table and on the offsets are computed with it.
constexpr int kKopMetOffset = 196;   // the header and the offset of its tables
// 10 bytes of version text and a 4-byte count, so the first header starts at byte 14.
constexpr int kBegin = 14;           // version text and count
// A thickness or section factor takes 8 + 4 + 4 bytes (value, count, zero filler) and a
// conductivity point 8 + 8. TelGeldig relies on this one size for all three levels.
constexpr int kEntry = 16;           // every table entry
constexpr const char* kDash = "------------------------------------------------\n";

// One instance serves the whole process, so a new init or reset changes the files that every later
// call works on.
struct V1Staat {
    std::string qn, us, ini;  // the three full paths
    std::string versie;       // the expected version text, at most 9 characters
};

// The static is built on the first call, so the functions can be called before any init; paths and
// version are then empty.
V1Staat& Staat() {
    static V1Staat s;
    return s;
}

using isobestand::Nieuw;
using isobestand::Vrij;

// ---- the header ------------------------------------------------------------------------------

void SchrijfKop(Schrijver& s, const STR_ISOGEGEVENS_V1_en_V2& iso) {
    STR_ISOGEGEVENS_V1 kop;
    KRSTL_Brand_V1_IsoDataNaarKop(&iso, &kop);
    // The leading bytes of the struct go to the file as they lie in memory. The order and size of
    // the fields in STR_ISOGEGEVENS_V1 are therefore the file format and cannot be changed freely.
    s.Schrijf(&kop, ISO_V1_KOP_IN_BESTAND);
}

// The header of the file into the record.
void LeesKop(Lezer& l, STR_ISOGEGEVENS_V1_en_V2& iso) {
    STR_ISOGEGEVENS_V1 kop;
    std::memset(static_cast<void*>(&kop), 0, sizeof kop);  // simpel 0 for a header of a file
    // A failed read leaves the record untouched; callers find out through Ok() of the reader, not
    // from this function.
    if (!l.Lees(&kop, ISO_V1_KOP_IN_BESTAND)) return;
    KRSTL_Brand_V1_KopNaarIsoData(&kop, &iso);
}

// ---- the tables ------------------------------------------------------------------------------

bool TabellenGeldig(const STR_ISOGEGEVENS_V1_en_V2& iso) {
    // Checks that every positive count has a list behind it, at all three levels. SchrijfTabellen
    // follows the pointers without looking, so this has to run before it. A null list with count 0
    // is valid.
    if (iso.v1.nDikte < 0 || (iso.v1.nDikte > 0 && !iso.v1.Dikte)) return false;
    for (int i = 0; i < iso.v1.nDikte; ++i) {
        const STR_ISODIKTE_V1& d = iso.v1.Dikte[i];
        if (d.nPFactor < 0 || (d.nPFactor > 0 && !d.PFactor)) return false;
        for (int j = 0; j < d.nPFactor; ++j)
            if (d.PFactor[j].nLambdaEf < 0 || (d.PFactor[j].nLambdaEf > 0 && !d.PFactor[j].LambdaEf)) return false;
    }
    return true;
}

// Depth first: a thickness is followed at once by its section factors, and each factor by its
// points. LeesTabellen reads in this same order, so the two have to change together.
void SchrijfTabellen(Schrijver& s, const STR_ISOGEGEVENS_V1_en_V2& iso) {
    for (int i = 0; i < iso.v1.nDikte; ++i) {
        const STR_ISODIKTE_V1& d = iso.v1.Dikte[i];
        s.F64(d.dDikte_m);
        s.I32(d.nPFactor);
        // Filler that brings the entry to 16 bytes; the reader skips it with an unused I32.
        s.I32(0);
        for (int j = 0; j < d.nPFactor; ++j) {
            const STR_ISOPFACTOR_V1& p = d.PFactor[j];
            s.F64(p.P);
            s.I32(p.nLambdaEf);
            s.I32(0);
            for (int k = 0; k < p.nLambdaEf; ++k) {
                s.F64(p.LambdaEf[k].theta_a);
                s.F64(p.LambdaEf[k].lambda_ef);
            }
        }
    }
}

// A count read from the file: at least 0 and no more entries than the rest of the file holds.
bool TelGeldig(int32_t n, const Lezer& l) { return n >= 0 && static_cast<size_t>(n) <= l.Rest() / kEntry; }

// The two failures are kept apart because damage is reported to the user, while running out of
// memory only makes the call fail.
enum class Uitslag { Ok, Beschadigd, Geheugen };

// The tables of the record from the reader's position; every list is made with the count just
// read. On failure the record keeps what was made (counts match the lists), for the free.
Uitslag LeesTabellen(Lezer& l, STR_ISOGEGEVENS_V1_en_V2& iso) {
    // The header has already put the file's count in the record while there is no list yet. It is
    // set aside and zeroed, and comes back only once the list exists.
    const int32_t nDikte = iso.v1.nDikte;
    iso.v1.nDikte = 0;
    // Checking the count before allocating keeps a damaged count from asking for a huge block.
    // With 100 bytes left, 100 / 16 gives 6, so a count of 6 passes and 7 is refused.
    if (!TelGeldig(nDikte, l)) return Uitslag::Beschadigd;
    if (nDikte == 0) return Uitslag::Ok;
    iso.v1.Dikte = Nieuw<STR_ISODIKTE_V1>(kTagIsoDikte, nDikte);
    if (!iso.v1.Dikte) return Uitslag::Geheugen;
    iso.v1.nDikte = nDikte;
    for (int i = 0; i < nDikte; ++i) {
        STR_ISODIKTE_V1& d = iso.v1.Dikte[i];
        d.dDikte_m = l.F64();
        const int32_t nP = l.I32();
        l.I32();
        if (!l.Ok() || !TelGeldig(nP, l)) return Uitslag::Beschadigd;
        if (nP == 0) continue;
        d.PFactor = Nieuw<STR_ISOPFACTOR_V1>(kTagIsoPFactor, nP);
        if (!d.PFactor) return Uitslag::Geheugen;
        d.nPFactor = nP;
        for (int j = 0; j < nP; ++j) {
            STR_ISOPFACTOR_V1& p = d.PFactor[j];
            p.P = l.F64();
            const int32_t nL = l.I32();
            l.I32();
            if (!l.Ok() || !TelGeldig(nL, l)) return Uitslag::Beschadigd;
            if (nL == 0) continue;
            p.LambdaEf = Nieuw<STR_ISOLAMBDAEF_V1>(kTagIsoLambdaEf, nL);
            if (!p.LambdaEf) return Uitslag::Geheugen;
            p.nLambdaEf = nL;
            for (int k = 0; k < nL; ++k) {
                p.LambdaEf[k].theta_a = l.F64();
                p.LambdaEf[k].lambda_ef = l.F64();
            }
            if (!l.Ok()) return Uitslag::Beschadigd;
        }
    }
    return Uitslag::Ok;
}

// The version text of a file: its first 10 bytes as a terminated text.
std::string VersieTekst(Lezer& l) {
    // One byte more than is read, so a text that fills all 10 bytes is still terminated. For a
    // file shorter than 10 bytes the result is empty and the reader has failed, which is why
    // callers look at Ok() before they compare versions.
    char versie[11] = {};
    l.Lees(versie, 10);
    return versie;
}

// The number of materials of an opened file with its table of headers in bounds.
bool LeesAantal(Lezer& l, int32_t& n) {
    n = l.I32();
    return l.Ok() && n >= 0 && n <= ISO_V1_MAX_MATERIALEN &&
           static_cast<size_t>(n) * kKopMetOffset <= l.Rest();
}

// An offset of a material's tables: behind the header table and inside the file.
bool OffsetGeldig(int32_t offset, int32_t n, const Lezer& l) {
    // With 2 materials the lowest valid offset is 14 + 2 * 196 = 406; an offset of 0 fails as
    // well. An offset equal to the file size is accepted, because a last material without
    // thicknesses is written with exactly that offset.
    return offset >= kBegin + kKopMetOffset * n && static_cast<size_t>(offset) <= l.Grootte();
}

// ---- simplified materials -----------------------------------------------------------------------

bool VulVasteTabellen(STR_ISOGEGEVENS_V1_en_V2& iso, double lambda) {
    // A simplified material has a single conductivity, stored as a 2 x 2 x 2 table: thicknesses of
    // 0.1 mm and 9999.9 mm, section factors of 0.001 and 999, temperatures of 20 and 1200. All
    // eight points hold the same value. Each count is set right after its list is made, so a
    // record abandoned halfway can still be freed.
    static const double kDiktes[2] = {0.0001, 9.9999};
    static const double kFactoren[2] = {0.001, 999.0};
    iso.v1.Dikte = Nieuw<STR_ISODIKTE_V1>(kTagIsoDikte, 2);
    if (!iso.v1.Dikte) return false;
    iso.v1.nDikte = 2;
    for (int i = 0; i < 2; ++i) {
        STR_ISODIKTE_V1& d = iso.v1.Dikte[i];
        d.dDikte_m = kDiktes[i];
        d.PFactor = Nieuw<STR_ISOPFACTOR_V1>(kTagIsoPFactor, 2);
        if (!d.PFactor) return false;
        d.nPFactor = 2;
        for (int j = 0; j < 2; ++j) {
            STR_ISOPFACTOR_V1& p = d.PFactor[j];
            p.P = kFactoren[j];
            p.LambdaEf = Nieuw<STR_ISOLAMBDAEF_V1>(kTagIsoLambdaEf, 2);
            if (!p.LambdaEf) return false;
            p.nLambdaEf = 2;
            p.LambdaEf[0] = {20.0, lambda};
            p.LambdaEf[1] = {1200.0, lambda};
        }
    }
    return true;
}

// Case is ignored, so "spray" and "SPRAY" both match. An empty or unknown word gives
// BRAND_BEKLEDING_NVT and is not treated as an error.
int32_t BeklTypeVanTekst(const char* type) {
    if (isobestand::GelijkZonderCase(type, "Spray")) return BRAND_BEKLEDING_SPUIT;
    if (isobestand::GelijkZonderCase(type, "Plate")) return BRAND_BEKLEDING_PLAAT;
    if (isobestand::GelijkZonderCase(type, "Paint")) return BRAND_BEKLEDING_VERF;
    return BRAND_BEKLEDING_NVT;
}

// A list that grows by appending lists: the records behind the count are appended to.
bool Groei(STR_ISOGEGEVENS_V1_en_V2*& lijst, int32_t n) {
    void* p = KRLIB_realloc(kTagIsoGegevens, lijst, static_cast<size_t>(n), sizeof(STR_ISOGEGEVENS_V1_en_V2), __FILE__,
                            __LINE__);
    // On failure the caller's pointer is left as it was, so the caller can still free the old
    // list. On success the block may have moved, and references to its records taken earlier are
    // no longer valid.
    if (!p) return false;
    lijst = static_cast<STR_ISOGEGEVENS_V1_en_V2*>(p);
    return true;
}

// Words for the text dump only; they differ from the words that BeklTypeVanTekst accepts from the
// ini file.
const char* TypeTekst(int32_t t) {
    switch (t) {
        case BRAND_BEKLEDING_SPUIT: return "Spuitmateriaal";
        case BRAND_BEKLEDING_PLAAT: return "Plaatmateriaal";
        case BRAND_BEKLEDING_VERF: return "Verf";
        default: return "unknown";
    }
}

}  // namespace

// Fills only the fields that a header has; min, max and v2 keep their contents, so the record
// should come in zeroed.
void KRSTL_Brand_V1_KopNaarIsoData(const STR_ISOGEGEVENS_V1* kop, STR_ISOGEGEVENS_V1_en_V2* iso) {
    if (!kop || !iso) return;
    std::memcpy(iso->naam, kop->naam, sizeof iso->naam);
    // The text may come straight from a file and need not be terminated, so the last byte is
    // forced to zero.
    iso->naam[sizeof iso->naam - 1] = '\0';
    std::memcpy(iso->v1.geldigtot, kop->geldigtot, sizeof iso->v1.geldigtot);
    iso->v1.geldigtot[sizeof iso->v1.geldigtot - 1] = '\0';
    iso->v1.rho = kop->rho;
    iso->v1.c = kop->c;
    iso->standaard = kop->standaard;
    iso->eBeklType = kop->eBeklType;
    iso->v1.nDikte = kop->nDikte;
    // The old pointer is overwritten without being freed, so the record must not own tables when
    // it comes in. Afterwards nDikte may be positive without a list; callers either read the
    // tables next or set the count to 0.
    iso->v1.Dikte = nullptr;
    iso->simpel = kop->simpel;
    iso->eBrandVersie = BRAND_VERSIE_V1;
}

void KRSTL_Brand_V1_IsoDataNaarKop(const STR_ISOGEGEVENS_V1_en_V2* iso, STR_ISOGEGEVENS_V1* kop) {
    if (!kop) return;
    // Cleared as a whole because the struct is written to the file as raw bytes: padding and the
    // space behind short texts then come out as zeros. A null record gives an all-zero header.
    std::memset(static_cast<void*>(kop), 0, sizeof *kop);
    if (!iso) return;
    isobestand::Kopieer(kop->naam, sizeof kop->naam, iso->naam);
    isobestand::Kopieer(kop->geldigtot, sizeof kop->geldigtot, iso->v1.geldigtot);
    kop->rho = iso->v1.rho;
    kop->c = iso->v1.c;
    kop->standaard = iso->standaard;
    kop->eBeklType = iso->eBeklType;
    kop->nDikte = iso->v1.nDikte;
    kop->simpel = iso->simpel;
}

// Sources are numbered 1 for the maker's database, 2 for the user's database and 3 for the ini
// file; the last gives an empty path unless metIni is set.
CString KRSTL_Brand_V1_GetIsoPad(int32_t bron, int32_t metIni) {
    const V1Staat& s = Staat();
    switch (bron) {
        case 1: return isobestand::KleineLetters(s.qn).c_str();
        case 2: return isobestand::KleineLetters(s.us).c_str();
        case 3: return metIni ? isobestand::KleineLetters(s.ini).c_str() : "";
        default: return "";
    }
}

// Translates the file kinds 2, 3 and 4 into the sources 1, 2 and 3. Other kinds, including the
// maker's ini file, give an empty path.
CString KRSTL_Brand_V1_GetIsoPadVoorSoort(int32_t soort) {
    switch (soort) {
        case ISO_SOORT_QN_DAT: return KRSTL_Brand_V1_GetIsoPad(1, 0);
        case ISO_SOORT_US_DAT: return KRSTL_Brand_V1_GetIsoPad(2, 0);
        case ISO_SOORT_US_INI: return KRSTL_Brand_V1_GetIsoPad(3, 1);
        default: return "";
    }
}

void KRSTL_Brand_V1_ResetVoorTests() { Staat() = V1Staat{}; }

// The paths and version are stored whatever the outcome. The result only tells whether the maker's
// database could be read whole; its version is not compared here.
KR_CAPI int32_t KRSTL_Brand_V1_InitIsoData(const char* qnFolder, const char* usFolder, const char* versie) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        V1Staat& s = Staat();
        s.qn = isobestand::Samen(qnFolder ? qnFolder : "", "qnisogeg.dat");
        s.us = isobestand::Samen(usFolder ? usFolder : "", "usisogeg.dat");
        s.ini = isobestand::Samen(usFolder ? usFolder : "", "usisogeg.ini");
        // Cut to 9 characters because the version field of the file has 10 bytes and WriteIsoData
        // keeps the last one for the terminator.
        s.versie = std::string(versie ? versie : "").substr(0, 9);
        std::vector<uint8_t> bytes;
        return isobestand::LeesAlles(std::string(KRSTL_Brand_V1_GetIsoPad(1, 0)), bytes) == isobestand::Lezing::Ok ? 1
                                                                                                                    : 0;
    });
}

// Replaces the three paths and leaves the expected version as it was. A null or overlong path
// becomes empty, and the result is still 1.
KR_CAPI int32_t KRSTL_Brand_V1_ResetIsoData(const char* qnPad, const char* usPad, const char* iniPad) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        V1Staat& s = Staat();
        s.qn = isobestand::GeldigPad(qnPad);
        s.us = isobestand::GeldigPad(usPad);
        s.ini = isobestand::GeldigPad(iniPad);
        return 1;
    });
}

// The versie buffer must have room for 10 bytes. It receives the raw field, which has no
// terminator when all 10 bytes are in use.
KR_CAPI int32_t KRSTL_Brand_V1_ReadIsoDataVersie(int32_t soort, char* versie) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (versie) std::memset(versie, 0, 10);
        // Only the two databases carry a version, so other kinds count as matching and leave the
        // buffer zeroed.
        if (soort != ISO_SOORT_QN_DAT && soort != ISO_SOORT_US_DAT) return 1;
        std::vector<uint8_t> bytes;
        if (isobestand::LeesAlles(std::string(KRSTL_Brand_V1_GetIsoPadVoorSoort(soort)), bytes) != isobestand::Lezing::Ok)
            return 0;
        Lezer l(bytes);
        char tekst[10] = {};
        // Asks for no more than the file holds, since a larger read would fail and copy nothing. A
        // 4-byte file thus gives its 4 bytes followed by six zeros.
        l.Lees(tekst, std::min<size_t>(10, bytes.size()));
        if (versie) std::memcpy(versie, tekst, 10);
        char vergelijk[11] = {};
        std::memcpy(vergelijk, tekst, 10);
        return Staat().versie == vergelijk ? 1 : 0;
    });
}

// Returns complete records with their tables, to be released with KRSTL_Brand_V1_FreeIsoDataArray.
// The outputs are cleared first, so after a failure the caller sees an empty list.
KR_CAPI int32_t KRSTL_Brand_V1_ReadIsoData(int32_t soort, int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (n) *n = 0;
        if (lijst) *lijst = nullptr;
        if (!n || !lijst) return 0;
        if (soort == ISO_SOORT_US_INI) {
            int32_t aantal = 0;
            STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
            // An ini file without materials gives 0 here, whereas a database with a count of 0
            // gives 1 and an empty list.
            if (!KRSTL_Brand_V1_LeesSimpeleIsoData(&l, &aantal, "", KRSTL_Brand_V1_GetIsoPad(3, 1)) || aantal == 0) {
                KRSTL_Brand_V1_FreeIsoDataArray(&aantal, &l);
                return 0;
            }
            *n = aantal;
            *lijst = l;
            return 1;
        }
        if (soort != ISO_SOORT_QN_DAT && soort != ISO_SOORT_US_DAT) return 1;
        const std::string pad(KRSTL_Brand_V1_GetIsoPadVoorSoort(soort));
        std::vector<uint8_t> bytes;
        const isobestand::Lezing lezing = isobestand::LeesAlles(pad, bytes);
        if (lezing == isobestand::Lezing::NietOpen) return 0;
        Lezer l(bytes);
        // A failed reader refuses every later read, so an oversized file ends up in the same
        // branch as a damaged one and gets its message.
        if (lezing == isobestand::Lezing::TeGroot) l.Fout();
        const std::string versie = VersieTekst(l);
        if (l.Ok() && versie != Staat().versie) return 0;  // another version: refused without a message
        int32_t aantal = 0;
        if (!l.Ok() || !LeesAantal(l, aantal)) {
            KRSTL_IsoMelding(ISO_TEKST_BESCHADIGD, pad.c_str());
            return 0;
        }
        // Zeroed records matter here: when reading stops at record i, those behind it have null
        // lists and the free of the whole array passes over them.
        STR_ISOGEGEVENS_V1_en_V2* lijstNieuw = Nieuw<STR_ISOGEGEVENS_V1_en_V2>(kTagIsoGegevens, aantal);
        if (aantal > 0 && !lijstNieuw) return 0;
        Uitslag u = Uitslag::Ok;
        for (int i = 0; i < aantal && u == Uitslag::Ok; ++i) {
            STR_ISOGEGEVENS_V1_en_V2& iso = lijstNieuw[i];
            LeesKop(l, iso);
            const int32_t offset = l.I32();
            if (!l.Ok() || offset == 0 || !OffsetGeldig(offset, aantal, l)) {
                // The header may have set a count while no tables were read; zero restores the
                // match between count and list.
                iso.v1.nDikte = 0;
                u = Uitslag::Beschadigd;
                break;
            }
            // The tables lie elsewhere in the file, so the position behind this offset is kept and
            // restored; the next header starts there.
            const size_t terug = l.Positie();
            l.Naar(static_cast<size_t>(offset));
            u = LeesTabellen(l, iso);
            l.Naar(terug);
        }
        if (u != Uitslag::Ok) {
            KRSTL_Brand_V1_FreeIsoDataArray(&aantal, &lijstNieuw);
            if (u == Uitslag::Beschadigd) KRSTL_IsoMelding(ISO_TEKST_BESCHADIGD, pad.c_str());
            return 0;
        }
        *n = aantal;
        *lijst = lijstNieuw;
        return 1;
    });
}

KR_CAPI int32_t KRSTL_Brand_V1_WriteIsoData(int32_t soort, int32_t n, const STR_ISOGEGEVENS_V1_en_V2* lijst) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (soort != ISO_SOORT_QN_DAT && soort != ISO_SOORT_US_DAT) return 0;
        // The file holds at most 50 materials; more are refused, never written past its table.
        if (n < 0 || n > ISO_V1_MAX_MATERIALEN || (n > 0 && !lijst)) return 0;
        // All materials are checked before the first byte is produced, so one bad table refuses
        // the whole call and the existing file is not touched.
        for (int i = 0; i < n; ++i)
            if (!TabellenGeldig(lijst[i])) return 0;
        Schrijver s;
        char versie[10] = {};
        isobestand::Kopieer(versie, sizeof versie, Staat().versie.c_str());
        s.Schrijf(versie, sizeof versie);
        s.I32(n);
        // Positions of the offset fields. They are written as 0 first, because where the tables
        // start is known only after all the headers are in the buffer.
        std::vector<size_t> plekken;
        for (int i = 0; i < n; ++i) {
            SchrijfKop(s, lijst[i]);
            plekken.push_back(s.Positie());
            s.I32(0);
        }
        for (int i = 0; i < n; ++i) {
            // With 2 materials the first tables start at 406. If that material has one thickness,
            // one factor and two points, they take 16 + 16 + 32 = 64 bytes and the second offset
            // becomes 470.
            s.ZetI32(plekken[static_cast<size_t>(i)], static_cast<int32_t>(s.Positie()));
            SchrijfTabellen(s, lijst[i]);
        }
        return isobestand::SchrijfAlles(std::string(KRSTL_Brand_V1_GetIsoPadVoorSoort(soort)), s.Bytes()) ? 1 : 0;
    });
}

// Searches the maker's database, then the user's if metUs is set, then the ini file if metIni is
// set, and stops at the first match. The caller owns the result and frees it with
// KRSTL_Brand_V1_FreeIsoData.
KR_CAPI int32_t KRSTL_Brand_V1_FindIsoData(const char* naam, STR_ISOGEGEVENS_V1_en_V2** uit, int32_t metUs,
                                           int32_t metIni) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!uit) return 0;
        *uit = nullptr;
        STR_ISOGEGEVENS_V1_en_V2* iso = Nieuw<STR_ISOGEGEVENS_V1_en_V2>(kTagIsoGegevens, 1);
        if (!iso) return 0;
        bool gevonden = false, fout = false;
        for (int bron = 1; bron <= 2 && !gevonden && !fout; ++bron) {
            if (bron == 2 && !metUs) break;
            const std::string pad(KRSTL_Brand_V1_GetIsoPad(bron, 0));
            std::vector<uint8_t> bytes;
            const isobestand::Lezing lezing = isobestand::LeesAlles(pad, bytes);
            if (lezing == isobestand::Lezing::NietOpen) {
                // The maker's database has to be there, so failing to open it ends the search with
                // a message. A user's database that cannot be opened is simply passed over.
                if (bron == 1) {
                    KRSTL_IsoMelding(ISO_TEKST_NIET_OPEN, pad.c_str());
                    fout = true;
                }
                continue;
            }
            Lezer l(bytes);
            if (lezing == isobestand::Lezing::TeGroot) l.Fout();
            VersieTekst(l);  // not checked here
            int32_t aantal = 0;
            bool beschadigd = !l.Ok() || !LeesAantal(l, aantal);
            for (int i = 0; i < aantal && !beschadigd && !gevonden; ++i) {
                STR_ISOGEGEVENS_V1_en_V2 kop{};
                LeesKop(l, kop);
                const int32_t offset = l.I32();
                if (!l.Ok()) {
                    beschadigd = true;
                    break;
                }
                // Case counts here, unlike in the ini search. Going on is enough to reach the next
                // header, because this header and its offset have already been read.
                if (std::strcmp(kop.naam, naam ? naam : "") != 0) continue;
                if (!OffsetGeldig(offset, aantal, l) || !l.Naar(static_cast<size_t>(offset))) {
                    beschadigd = true;
                    break;
                }
                *iso = kop;
                const Uitslag u = LeesTabellen(l, *iso);
                // The lists made so far are released at once, but the record block stays for the
                // common exit below. Running out of memory ends the search without a message.
                if (u != Uitslag::Ok) {
                    KRSTL_Brand_V1_FreeIsoDataItem(iso);
                    beschadigd = u == Uitslag::Beschadigd;
                    fout = true;
                    break;
                }
                gevonden = true;
            }
            if (beschadigd) {
                KRSTL_IsoMelding(ISO_TEKST_BESCHADIGD, pad.c_str());
                fout = true;
            }
        }
        if (!gevonden && !fout && metIni) {
            STR_ISOGEGEVENS_V1_en_V2* ini = nullptr;
            int32_t aantal = 0;
            const bool ok = KRSTL_Brand_V1_LeesSimpeleIsoData(&ini, &aantal, naam ? naam : "", KRSTL_Brand_V1_GetIsoPad(3, 1));
            if (ok && aantal == 1) {
                // The ini reader has made a block of its own with one record and the same tag. The
                // still empty record is given back first, and the new block takes its place and
                // can be freed in the same way.
                KRLIB_Free(kTagIsoGegevens, &iso, sizeof *iso, __FILE__, __LINE__);
                iso = ini;
                gevonden = true;
            } else {
                KRSTL_Brand_V1_FreeIsoDataArray(&aantal, &ini);
            }
        }
        if (!gevonden) {
            KRSTL_Brand_V1_FreeIsoData(&iso);
            return 0;
        }
        *uit = iso;
        return 1;
    });
}

// Meant for choosing a material: database records come without tables, and FindIsoData gets the
// complete one. Any failure discards everything gathered so far, also from an earlier file.
KR_CAPI int32_t KRSTL_Brand_V1_GetIsoList(int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst, int32_t metUs, int32_t metIni) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!n || !lijst) return 0;
        *n = 0;
        *lijst = nullptr;
        int32_t aantal = 0;
        STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
        for (int bron = 1; bron <= 2; ++bron) {
            if (bron == 2 && !metUs) break;
            const std::string pad(KRSTL_Brand_V1_GetIsoPad(bron, 0));
            std::vector<uint8_t> bytes;
            const isobestand::Lezing lezing = isobestand::LeesAlles(pad, bytes);
            if (lezing == isobestand::Lezing::NietOpen) {
                if (bron == 1) {
                    KRSTL_IsoMelding(ISO_TEKST_NIET_OPEN, pad.c_str());
                    KRSTL_Brand_V1_FreeIsoDataArray(&aantal, &l);
                    return 0;
                }
                continue;
            }
            Lezer lz(bytes);
            if (lezing == isobestand::Lezing::TeGroot) lz.Fout();
            const std::string versie = VersieTekst(lz);
            // Unlike ReadIsoData, a different version is reported here, with both the found and
            // the expected text.
            if (lz.Ok() && versie != Staat().versie) {
                KRSTL_IsoMelding(ISO_TEKST_VERSIE, pad.c_str(), versie.c_str(), Staat().versie.c_str());
                KRSTL_Brand_V1_FreeIsoDataArray(&aantal, &l);
                return 0;
            }
            int32_t nBestand = 0;
            bool beschadigd = !lz.Ok() || !LeesAantal(lz, nBestand);
            if (!beschadigd && nBestand > 0) {
                if (!Groei(l, aantal + nBestand)) {
                    KRSTL_Brand_V1_FreeIsoDataArray(&aantal, &l);
                    return 0;
                }
                for (int i = 0; i < nBestand; ++i) {
                    STR_ISOGEGEVENS_V1_en_V2& iso = l[aantal + i];
                    // LeesKop fills only the header fields, so without this the rest of the record
                    // would keep whatever the grown block contained.
                    iso = STR_ISOGEGEVENS_V1_en_V2{};
                    LeesKop(lz, iso);
                    // Steps over the offset, as the tables are not read; the next header follows
                    // directly.
                    lz.I32();
                    iso.v1.nDikte = 0;
                    // The source decides this flag, whatever the header in the file says.
                    iso.standaard = bron == 1 ? JA : NEE;
                }
                // One check after the loop is enough, since a failed read makes all later ones
                // fail. The total is raised only when the whole file was good; the records beyond
                // it own no tables, so freeing with the old total loses nothing.
                if (!lz.Ok()) {
                    beschadigd = true;
                } else {
                    aantal += nBestand;
                }
            }
            if (beschadigd) {
                KRSTL_IsoMelding(ISO_TEKST_BESCHADIGD, pad.c_str());
                KRSTL_Brand_V1_FreeIsoDataArray(&aantal, &l);
                return 0;
            }
        }
        if (metIni && !KRSTL_Brand_V1_LeesSimpeleIsoData(&l, &aantal, "", KRSTL_Brand_V1_GetIsoPad(3, 1))) {
            KRSTL_Brand_V1_FreeIsoDataArray(&aantal, &l);
            return 0;
        }
        *n = aantal;
        *lijst = l;
        return 1;
    });
}

// Appends to the caller's list behind its *n records, which is how GetIsoList puts the ini
// materials after those of the databases. On failure *n still includes the records made, so the
// caller must free the list with that count.
int32_t KRSTL_Brand_V1_LeesSimpeleIsoData(STR_ISOGEGEVENS_V1_en_V2** lijst, int32_t* n, const char* filter,
                                          const char* iniPad) {
    // Having no ini path is not a failure: nothing is added and the result is 1.
    if (!lijst || !n || !iniPad || !*iniPad) return 1;
    QN_SettingStartINI("KRSTL", iniPad);
    int32_t genomen = 0;
    bool ok = true;
    for (int nr = 1; ok; ++nr) {
        char sectie[64];
        std::snprintf(sectie, sizeof sectie, "SimplifiedInsulationMaterial%d", nr);
        char naam[80] = {};
        // Sections are numbered from 1 without gaps, and the first one without a name ends the
        // list. With sections 1, 2 and 4 only the first two are read.
        if (!QN_SettingGetString(sectie, "Name", "", naam, sizeof naam, iniPad, nullptr) || !naam[0]) break;
        const bool neem = !filter || !*filter || isobestand::GelijkZonderCase(filter, naam);
        if (!neem) continue;
        char geldig[40] = {}, type[20] = {}, opmerking[80] = {};
        QN_SettingGetString(sectie, "ExpirationDate", "", geldig, sizeof geldig, iniPad, nullptr);
        QN_SettingGetString(sectie, "Type", "", type, sizeof type, iniPad, nullptr);
        QN_SettingGetString(sectie, "Comment", "", opmerking, sizeof opmerking, iniPad, nullptr);
        const double rho = QN_SettingGetDouble(sectie, "UnitMass", 0.0, 0, iniPad);
        const double c = QN_SettingGetDouble(sectie, "SpecificHeat", 0.0, 0, iniPad);
        const double lambda = QN_SettingGetDouble(sectie, "ThermalConductivity", 0.0, 0, iniPad);
        if (!Groei(*lijst, *n + genomen + 1)) {
            ok = false;
            break;
        }
        // Taken after the list has grown, because growing may move it; the reference is good only
        // until the next round.
        STR_ISOGEGEVENS_V1_en_V2& iso = (*lijst)[*n + genomen];
        iso = STR_ISOGEGEVENS_V1_en_V2{};
        ++genomen;  // counted before its tables, so that a failure frees what was made
        isobestand::Kopieer(iso.naam, sizeof iso.naam, naam);
        isobestand::Kopieer(iso.v1.geldigtot, sizeof iso.v1.geldigtot, geldig);
        iso.v1.rho = rho;
        iso.v1.c = c;
        iso.eBeklType = BeklTypeVanTekst(type);
        iso.standaard = NEE;
        iso.simpel = JA;
        iso.eBrandVersie = BRAND_VERSIE_V1;
        // A failure also ends the loop through its condition, so the ini file is still closed
        // below.
        if (!VulVasteTabellen(iso, lambda)) ok = false;
        if (filter && *filter) break;
    }
    QN_SettingEndINI(iniPad);
    *n += genomen;
    return ok ? 1 : 0;
}

// Releases the version 1 lists from the inside out, as each outer list holds the pointers to the
// inner ones. The record itself stays with its owner. Pointers are cleared, so a second call finds
// nothing to free, and missing lists in a partly read record are skipped.
KR_CAPI void KRSTL_Brand_V1_FreeIsoDataItem(STR_ISOGEGEVENS_V1_en_V2* iso) {
    KrGuardVoid([&] {
        if (!iso) return;
        for (int i = 0; iso->v1.Dikte && i < iso->v1.nDikte; ++i) {
            STR_ISODIKTE_V1& d = iso->v1.Dikte[i];
            for (int j = 0; d.PFactor && j < d.nPFactor; ++j) Vrij(kTagIsoLambdaEf, d.PFactor[j].LambdaEf);
            Vrij(kTagIsoPFactor, d.PFactor);
        }
        Vrij(kTagIsoDikte, iso->v1.Dikte);
    });
}

// For a single record in a block of its own, as FindIsoData returns it; the caller's pointer
// becomes null.
KR_CAPI void KRSTL_Brand_V1_FreeIsoData(STR_ISOGEGEVENS_V1_en_V2** iso) {
    KrGuardVoid([&] {
        if (!iso || !*iso) return;
        KRSTL_Brand_V1_FreeIsoDataItem(*iso);
        Vrij(kTagIsoGegevens, *iso);
    });
}

// Releases only the block and not the tables of its records. It suits a list of headers alone;
// simplified materials do have tables, and those need KRSTL_Brand_V1_FreeIsoDataArray.
KR_CAPI void KRSTL_Brand_V1_FreeIsoList(STR_ISOGEGEVENS_V1_en_V2** lijst) {
    KrGuardVoid([&] {
        if (lijst) Vrij(kTagIsoGegevens, *lijst);
    });
}

// The count must be the one that came with the list, since it decides which records have their
// tables freed. A null count pointer means that nothing is freed, not even the block.
KR_CAPI void KRSTL_Brand_V1_FreeIsoDataArray(int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst) {
    KrGuardVoid([&] {
        if (!n || !lijst) return;
        for (int i = 0; *lijst && i < *n; ++i) KRSTL_Brand_V1_FreeIsoDataItem(&(*lijst)[i]);
        Vrij(kTagIsoGegevens, *lijst);
        *n = 0;
    });
}

KR_CAPI int32_t KRSTL_Brand_V1_WriteIsoData2txt(int32_t soort, int32_t n, const STR_ISOGEGEVENS_V1_en_V2* lijst) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // The dump lands next to the database under the same name, for example usisogeg.tmp for
        // usisogeg.dat. A kind without a path gives an empty name and the result 0.
        const std::string dump = isobestand::DumpPad(std::string(KRSTL_Brand_V1_GetIsoPadVoorSoort(soort)));
        if (dump.empty()) return 0;
        char versie[10] = {};
        // The version comes from the file on disk, while the materials printed below are those the
        // caller passes in; the two need not belong together.
        const int32_t versieOk = KRSTL_Brand_V1_ReadIsoDataVersie(soort, versie);
        char versieTekst[11] = {};
        // The spare eleventh byte terminates a version that fills all 10 bytes, so that it can be
        // printed as text.
        std::memcpy(versieTekst, versie, 10);
        std::FILE* f = std::fopen(win32::HostPath(dump.c_str()).c_str(), "w");
        if (!f) return 0;
        if (n > 0) {
            std::fputs(kDash, f);
            if (versieOk)
                std::fprintf(f, "Versie: %s  Status: OK\n", versieTekst);
            else
                std::fprintf(f, "Versie: %s  Status: NIET OK (zou %s moeten zijn)\n", versieTekst,
                             Staat().versie.c_str());
        }
        for (int i = 0; lijst && i < n; ++i) {
            const STR_ISOGEGEVENS_V1_en_V2& iso = lijst[i];
            std::fputs(kDash, f);
            std::fprintf(f, "volgnr     : %8d\n", i + 1);
            std::fprintf(f, "naam       : %s\n", iso.naam);
            std::fprintf(f, "geldig tot : %s\n", iso.v1.geldigtot);
            std::fprintf(f, "rho        : %8.1f\n", iso.v1.rho);
            std::fprintf(f, "c          : %8.1f\n", iso.v1.c);
            std::fprintf(f, "type       : %s\n", TypeTekst(iso.eBeklType));
            std::fprintf(f, "standaard  : %8d\n", iso.standaard);
            std::fprintf(f, "nDikte     : %8d\n", iso.v1.nDikte);
            std::fputs("     Dikte          P       temp  lambda-ef\n", f);
            for (int d = 0; iso.v1.Dikte && d < iso.v1.nDikte; ++d) {
                const STR_ISODIKTE_V1& dk = iso.v1.Dikte[d];
                for (int p = 0; dk.PFactor && p < dk.nPFactor; ++p) {
                    const STR_ISOPFACTOR_V1& pf = dk.PFactor[p];
                    for (int k = 0; pf.LambdaEf && k < pf.nLambdaEf; ++k) {
                        // Thickness and section factor are printed only with the first point;
                        // later lines are indented to the temperature column. The thickness is
                        // shown in millimetres, so 0.015 m appears as 15.00. A factor without
                        // points leaves no line at all.
                        if (k == 0)
                            std::fprintf(f, "%10.2f %10.0f %10.0f %10.8f\n", dk.dDikte_m * 1000.0, pf.P,
                                         pf.LambdaEf[k].theta_a, pf.LambdaEf[k].lambda_ef);
                        else
                            std::fprintf(f, "                      %10.0f %10.8f\n", pf.LambdaEf[k].theta_a,
                                         pf.LambdaEf[k].lambda_ef);
                    }
                }
            }
        }
        std::fputs(kDash, f);
        std::fclose(f);
        return 1;
    });
}
