/*
 * Keeps the version-2 insulation archive: it loads and stores the materials with their trees of
 * section factors, fire resistance times and critical temperatures. One routine per level serves
 * both directions, so reading and writing follow the same field order. Exported calls go through
 * Lees or Serialiseer, which report an Uitslag that the exports reduce to 1 or 0. Paths, version
 * text and the cached list sit in one process-wide state, so a path must be set by Init or Reset
 * before a read or write. Lists from GetIsoList belong to the cache, while copies and lists from
 * ReadIsoData belong to the caller.
 */
#include "StlIsoData_V2.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "QnFolders.h"
#include "StlBrandTeksten.h"
#include "StlIsoBestand.h"
#include "StlIsoData_V1.h"
#include "StlIsoWrappers.h"
#include "kr_guard.h"
#include "plat_krlib.h"

namespace {

// Compared as text with what follows the key in the file, so changing it makes existing archives
// fail with Uitslag::Versie.
constexpr const char* kVersie = "2.00";
constexpr const char* kSleutel = "Version=";
constexpr const char* kDash = "------------------------------------------------\n";
// The smallest number of bytes of a stored material (an empty name, 4 ints, 6 floats, 6 counts)
// and of a stored section factor, requirement or point: the bounds of the counts read.
constexpr uint64_t kMinMateriaal = 1 + 16 + 24 + 24;
// A section factor and a requirement are each a float plus a count, a point is two floats: 8 bytes
// in all three cases. A new stored field changes this bound.
constexpr uint64_t kMinEntry = 8;

// The count doubles as the filled flag: 0 is a valid cached result for an archive without
// materials, so emptiness must be tested with n < 0 and not with a null list.
struct Cache {
    int32_t n = -1;  // -1: nothing cached
    STR_ISOGEGEVENS_V1_en_V2* lijst = nullptr;
    int32_t metUs = 0, metIni = 0;
};

// The list in the cache is a raw pointer, so assigning a fresh state over this one loses it unless
// VrijCache has run first.
struct V2Staat {
    std::string qn, us, ini;
    std::string versie;  // at most 4 characters
    Cache cache;
};

// A function-local static is built at the first call, so the state is ready whichever exported
// operation comes first.
V2Staat& Staat() {
    static V2Staat s;
    return s;
}

using isobestand::Nieuw;
using isobestand::Vrij;

// The reasons are kept apart because callers treat them differently: ReadIsoData shows a message
// for Beschadigd only, while a file that cannot be opened or has another version fails silently.
enum class Uitslag { Ok, NietOpen, Versie, Beschadigd, Geheugen };

// The archive items, one small function per value type for both directions; loading counts the
// bytes it consumed, so that every count read is bounded by what the file still holds.
class Archief {
public:
    // The number of bytes still to come is fixed here and gelezen_ counts from zero, so everything
    // read afterwards must go through this class for Rest to stay right. Without an underlying
    // file the length stays 0 and every count above zero is refused.
    Archief(CArchive& ar) : ar_(ar), laden_(ar.IsLoading() != FALSE) {
        if (laden_ && ar.GetFile()) lengte_ = ar.GetFile()->GetLength() - ar.GetFile()->GetPosition();
    }
    bool Laden() const { return laden_; }
    void I32(int32_t& v) {
        if (laden_) {
            int w = 0;
            ar_ >> w;
            v = w;
            gelezen_ += 4;
        } else {
            ar_ << static_cast<int>(v);
        }
    }
    // Doubles are stored as 32-bit floats and widened on loading.
    void F32(double& v) {
        if (laden_) {
            float f = 0.0f;
            ar_ >> f;
            v = f;
            gelezen_ += 4;
        } else {
            // Narrowing loses digits: 0.1 stored and loaded again comes back as about
            // 0.1000000015, so loaded values should not be compared exactly with their source.
            ar_ << static_cast<float>(v);
        }
    }
    // A text with the class library's length prefix; on loading at most size - 1 characters kept.
    bool Tekst(char* buffer, size_t grootte) {
        if (!laden_) {
            ar_ << CString(buffer);
            return true;
        }
        // The length takes 1 byte below 255; otherwise 0xFF is followed by a 2-byte length, and
        // 0xFFFF there by a 4-byte one. A text of 300 characters starts with FF 2C 01, giving
        // lengte 300 after 3 counted bytes.
        BYTE b = 0;
        ar_ >> b;
        gelezen_ += 1;
        uint64_t lengte = b;
        if (b == 0xFF) {
            WORD w = 0;
            ar_ >> w;
            gelezen_ += 2;
            if (w == 0xFFFE) return false;  // a wide-character text is no text of this file
            lengte = w;
            if (w == 0xFFFF) {
                UINT d = 0;
                ar_ >> d;
                gelezen_ += 4;
                lengte = d;
            }
        }
        // Checked before the string is allocated, so a damaged length of, say, 4 billion is
        // refused instead of claiming that much memory.
        if (lengte > Rest()) return false;
        std::string t(static_cast<size_t>(lengte), '\0');
        if (lengte > 0 && ar_.Read(t.data(), static_cast<UINT>(lengte)) != lengte) return false;
        gelezen_ += lengte;
        // The whole text has been consumed by now, even when the buffer keeps only part of it, so
        // the next item is read from the right position.
        isobestand::Kopieer(buffer, grootte, t.c_str());
        return true;
    }
    // A count read: at least 0 and no more entries of the given size than the file still holds.
    bool Telling(int32_t n, uint64_t entry) const {
        // Dividing the rest avoids the overflow that multiplying a large count could give. With
        // 1000 bytes left and entries of 8 bytes, 125 passes and 126 fails. When storing, nothing
        // is checked.
        return !laden_ || (n >= 0 && static_cast<uint64_t>(n) <= Rest() / entry);
    }

private:
    // Both values are unsigned, so the comparison keeps the difference from wrapping to a huge
    // number once more has been read than was announced.
    uint64_t Rest() const { return lengte_ > gelezen_ ? lengte_ - gelezen_ : 0; }

    CArchive& ar_;
    bool laden_;
    uint64_t lengte_ = 0, gelezen_ = 0;
};

// One level of a tree: on loading the list is made with the count just read.
template <class T>
Uitslag Niveau(Archief& a, int32_t& n, T*& lijst, const char* tag) {
    // A missing list is stored as count 0, whatever n says, and a negative count is stored as 0
    // too.
    int32_t telling = lijst ? n : 0;
    if (telling < 0) telling = 0;
    a.I32(telling);
    if (!a.Laden()) return Uitslag::Ok;
    // Cleared before any check, so that each failing return leaves an empty level that the free
    // operations can walk.
    n = 0;
    lijst = nullptr;
    if (!a.Telling(telling, kMinEntry)) return Uitslag::Beschadigd;
    if (telling == 0) return Uitslag::Ok;
    lijst = Nieuw<T>(tag, telling);
    if (!lijst) return Uitslag::Geheugen;
    // The count is set only once the list exists. Entries are filled after this, and when loading
    // stops halfway the free operations still visit all of them, so this depends on Nieuw handing
    // out zeroed entries.
    n = telling;
    return Uitslag::Ok;
}

// The order of the calls is the file format: moving, adding or dropping one makes existing
// archives unreadable and calls for another version text. On a failure the material stays partly
// filled and its owner must still free it.
Uitslag Materiaal(Archief& a, STR_ISOGEGEVENS_V1_en_V2& iso) {
    if (!a.Tekst(iso.naam, sizeof iso.naam)) return Uitslag::Beschadigd;
    a.I32(iso.standaard);
    a.I32(iso.eBeklType);
    a.I32(iso.simpel);
    a.I32(iso.eBrandVersie);
    a.F32(iso.min.dProfielFactor);
    a.F32(iso.max.dProfielFactor);
    a.F32(iso.min.dBrandwerendheidsEis);
    a.F32(iso.max.dBrandwerendheidsEis);
    a.F32(iso.min.dThetaCr);
    a.F32(iso.max.dThetaCr);
    // Each shape holds two parts, and all six trees are present in the file. An empty one takes
    // just its 4-byte count, which is where the 6 counts in kMinMateriaal come from.
    for (auto& vorm : iso.v2) {
        for (STR_ISOGEGEVENS_DEEL_V2& deel : vorm) {
            Uitslag u = Niveau(a, deel.nProfFactor, deel.pArrProfFactor, kTagIsoProfFactor);
            if (u != Uitslag::Ok) return u;
            for (int i = 0; i < deel.nProfFactor; ++i) {
                STR_ISOPROFFACTOR_V2& pf = deel.pArrProfFactor[i];
                a.F32(pf.dProfFactor);
                if ((u = Niveau(a, pf.nTijd, pf.pArrTijd, kTagIsoTijd)) != Uitslag::Ok) return u;
                for (int j = 0; j < pf.nTijd; ++j) {
                    STR_ISOTIJD_V2& t = pf.pArrTijd[j];
                    a.F32(t.dBrandwerendheidsEis);
                    if ((u = Niveau(a, t.nKritTemp, t.pArrKritTemp, kTagIsoKritTemp)) != Uitslag::Ok) return u;
                    for (int k = 0; k < t.nKritTemp; ++k) {
                        a.F32(t.pArrKritTemp[k].dMinDikte_mm);  // the thickness before the temperature
                        a.F32(t.pArrKritTemp[k].dKritTemp);
                    }
                }
            }
        }
    }
    return Uitslag::Ok;
}

// Handles key, count and materials in that order, for loading as well as storing. With kopAlleen
// it stops after the count. When loading fails among the materials, *lijst and *n keep the partly
// filled list, and the caller has to free it with KRSTL_Brand_V2_FreeIsoDataArray.
Uitslag Serialiseer(CArchive& ar, bool kopAlleen, int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst, char* versie,
                    int32_t grootte) {
    QN_SettingSetIndentSerialize(0);
    Uitslag u = Uitslag::Ok;
    try {
        Archief a(ar);
        if (!a.Laden()) {
            Staat().versie = kVersie;
            char sleutel[16];
            std::snprintf(sleutel, sizeof sleutel, "%s%s", kSleutel, kVersie);
            a.Tekst(sleutel, sizeof sleutel);
        } else {
            // Room for 13 characters, one more than "Version=2.00" needs. A longer version such as
            // "2.001" therefore keeps its fifth character and is seen as different, instead of
            // being cut to a match.
            char sleutel[14] = {};
            if (!a.Tekst(sleutel, sizeof sleutel)) {
                u = Uitslag::Beschadigd;
            } else {
                // The first 8 characters are the length of "Version=". A text of 8 characters or
                // fewer gives an empty version, which then fails the comparison below.
                const std::string gelezen = std::strlen(sleutel) > 8 ? std::string(sleutel + 8) : std::string();
                Staat().versie = gelezen.substr(0, 4);
                if (versie && grootte > 0) isobestand::Kopieer(versie, static_cast<size_t>(grootte), gelezen.c_str());
                if (!isobestand::GelijkZonderCase(gelezen.c_str(), kVersie)) u = Uitslag::Versie;
            }
        }
        int32_t aantal = n ? *n : 0;
        // The count is read even when the version differs, so a caller asking for the version also
        // learns the number of materials. After an unreadable key the position in the file means
        // nothing, so reading stops.
        if (u != Uitslag::Beschadigd) {
            a.I32(aantal);
            if (a.Laden()) {
                if (!a.Telling(aantal, kMinMateriaal)) {
                    // Zeroed so that the refused count does not reach the caller through *n.
                    aantal = 0;
                    u = Uitslag::Beschadigd;
                }
                if (n) *n = aantal;
            }
        }
        if (u == Uitslag::Ok && !kopAlleen && n && lijst) {
            if (a.Laden()) {
                *n = 0;
                *lijst = Nieuw<STR_ISOGEGEVENS_V1_en_V2>(kTagIsoGegevens, aantal);
                // An archive without materials is valid, so a null list is an error only when
                // materials were announced.
                if (aantal > 0 && !*lijst) u = Uitslag::Geheugen;
                if (*lijst) *n = aantal;
            }
            // Stops at the first material that fails; the ones before it stay loaded in the list.
            for (int i = 0; u == Uitslag::Ok && *lijst && i < aantal; ++i) u = Materiaal(a, (*lijst)[i]);
        }
    } catch (CException* e) {
        // The class library throws its exceptions as pointers, which the catcher must delete. Data
        // that ends too early arrives here and counts as damage, unless an earlier reason was
        // already found.
        e->Delete();
        if (u == Uitslag::Ok) u = Uitslag::Beschadigd;
    }
    if (u != Uitslag::Ok) QN_SettingSetIndentSerialize(0);
    return u;
}

// The path is handed back through pad so that the caller can name the file in a message. For any
// other kind of file pad stays empty and the answer is Beschadigd.
Uitslag Lees(int32_t soort, bool kopAlleen, int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst, char* versie,
             int32_t grootte, std::string& pad) {
    if (soort != ISO_SOORT_QN_DAT) return Uitslag::Beschadigd;
    pad = Staat().qn;
    std::vector<uint8_t> bytes;
    const isobestand::Lezing l = isobestand::LeesAlles(pad, bytes);
    if (l == isobestand::Lezing::NietOpen) return Uitslag::NietOpen;
    if (l == isobestand::Lezing::TeGroot) return Uitslag::Beschadigd;
    // The memory file works on the vector's bytes, so the vector has to outlive both the file and
    // the archive; the order of declaration takes care of that.
    CMemFile bestand(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&bestand, CArchive::load);
    const Uitslag u = Serialiseer(ar, kopAlleen, n, lijst, versie, grootte);
    try {
        ar.Close();
    } catch (CException* e) {
        // Everything needed has been read by now, so a failure on closing does not change the
        // result.
        e->Delete();
    }
    return u;
}

// Records handed out by GetIsoList or FindIsoData point into this list and dangle after this call.
void VrijCache() {
    Cache& c = Staat().cache;
    // The marker -1 is turned into 0, since the free operation expects a real count.
    int32_t n = c.n < 0 ? 0 : c.n;
    KRSTL_Brand_V2_FreeIsoDataArray(&n, &c.lijst);
    c = Cache{};
}

// Makes one empty level of the same length; the caller copies the entries. The count follows only
// after a successful allocation, so a copy that fails halfway can be freed like a complete one.
template <class T>
bool KopieerNiveau(T*& doel, int32_t& nDoel, const T* bron, int32_t nBron, const char* tag) {
    nDoel = 0;
    doel = nullptr;
    if (!bron || nBron <= 0) return true;
    doel = Nieuw<T>(tag, nBron);
    if (!doel) return false;
    nDoel = nBron;
    return true;
}

const char* TypeTekst(int32_t t) {
    switch (t) {
        case BRAND_BEKLEDING_SPUIT: return "Spuitmateriaal";
        case BRAND_BEKLEDING_PLAAT: return "Plaatmateriaal";
        case BRAND_BEKLEDING_VERF: return "Verf";
        default: return "unknown";
    }
}

// Widens the range with one value. Starting from 1e15 and -1e15, the values 500 and 350 give 350
// to 500. Values up to 1e-4 count as not filled in, and the negated test also drops NaN, which a
// plain "waarde <= 1e-4" would let through.
void Grens(double waarde, double& min, double& max) {
    if (!(waarde > 1e-4)) return;
    if (waarde < min) min = waarde;
    if (waarde > max) max = waarde;
}

}  // namespace

void KRSTL_Brand_V2_ResetVoorTests() {
    // Must come before the assignment, which would otherwise overwrite the only pointer to the
    // cached list.
    VrijCache();
    Staat() = V2Staat{};
}

// The path is set even when the file does not exist yet, so a result of 0 means only that it is
// absent, and WriteIsoData can still create it. The version text given here is replaced by the
// next load or store.
KR_CAPI int32_t KRSTL_Brand_V2_InitIsoData(const char* versie) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        V2Staat& s = Staat();
        s.qn = isobestand::Samen(KRSTL_GetIsoGegTargetDir(ISO_SOORT_QN_DAT), "qnisogeg_v2.dat");
        s.versie = std::string(versie ? versie : "").substr(0, 4);
        return isobestand::Bestaat(s.qn) ? 1 : 0;
    });
}

// A list that is already cached stays in use: GetIsoList reads from the new path only after
// KRSTL_Brand_FreeBuffer.
KR_CAPI int32_t KRSTL_Brand_V2_ResetIsoData(const char* qnPad, const char* usPad, const char* iniPad) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        V2Staat& s = Staat();
        s.qn = isobestand::GeldigPad(qnPad);
        s.us = isobestand::GeldigPad(usPad);
        s.ini = isobestand::GeldigPad(iniPad);
        return 1;
    });
}

KR_CAPI int32_t KRSTL_Brand_V2_SerializeIsoData(CArchive* ar, int32_t kopAlleen, int32_t* n,
                                                STR_ISOGEGEVENS_V1_en_V2** lijst, char* versie, int32_t grootte) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!ar) return 0;
        return Serialiseer(*ar, kopAlleen != 0, n, lijst, versie, grootte) == Uitslag::Ok ? 1 : 0;
    });
}

// The archive is built in memory first, so a failure while storing leaves the existing file
// untouched. Zero materials with a null list is allowed and gives 17 bytes: a length byte, the 12
// characters of the key and a 4-byte count.
KR_CAPI int32_t KRSTL_Brand_V2_WriteIsoData(int32_t soort, int32_t n, STR_ISOGEGEVENS_V1_en_V2** lijst) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (soort != ISO_SOORT_QN_DAT || n < 0 || (n > 0 && (!lijst || !*lijst))) return 0;
        CMemFile bestand;
        Uitslag u;
        {
            CArchive ar(&bestand, CArchive::store);
            int32_t aantal = n;
            STR_ISOGEGEVENS_V1_en_V2* l = lijst ? *lijst : nullptr;
            u = Serialiseer(ar, false, &aantal, &l, nullptr, 0);
            try {
                // Closing flushes what the archive still buffers, so it has to happen before
                // bestand.Bytes() is taken; an error here means the bytes are incomplete.
                ar.Close();
            } catch (CException* e) {
                e->Delete();
                u = Uitslag::Beschadigd;
            }
        }
        if (u != Uitslag::Ok) return 0;
        return isobestand::SchrijfAlles(Staat().qn, bestand.Bytes()) ? 1 : 0;
    });
}

KR_CAPI int32_t KRSTL_Brand_V2_ReadIsoData(int32_t soort, int32_t kopAlleen, int32_t* n,
                                           STR_ISOGEGEVENS_V1_en_V2** lijst, char* versie, int32_t grootte) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // A header-only read leaves the caller's list pointer alone, as no list is loaded then.
        if (!kopAlleen) {
            if (n) *n = 0;
            if (lijst) *lijst = nullptr;
        }
        std::string pad;
        const Uitslag u = Lees(soort, kopAlleen != 0, n, lijst, versie, grootte, pad);
        // A wrong kind of file also gives Beschadigd, but without a path to show, so the kind is
        // tested again before the message.
        if (u == Uitslag::Beschadigd && soort == ISO_SOORT_QN_DAT) KRSTL_IsoMelding(ISO_TEKST_BESCHADIGD, pad.c_str());
        return u == Uitslag::Ok ? 1 : 0;
    });
}

KR_CAPI int32_t KRSTL_Brand_V2_ReadIsoDataVersie(int32_t soort, int32_t* n, char* versie, int32_t grootte) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        int32_t aantal = 0;
        // Emptied first, so the caller has a valid text even when the file cannot be opened.
        if (versie && grootte > 0) versie[0] = '\0';
        std::string pad;
        const Uitslag u = Lees(soort, true, &aantal, nullptr, versie, grootte, pad);
        // Handed over whatever the result: for an archive of another version the call returns 0,
        // but the count and the version found are still filled in.
        if (n) *n = aantal;
        return u == Uitslag::Ok ? 1 : 0;
    });
}

KR_CAPI int32_t KRSTL_Brand_V2_GetIsoList(int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst, int32_t metUs, int32_t metIni) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!lijst) return 0;
        Cache& c = Staat().cache;
        // The list holds the maker's archive only, whatever the flags: a cached list answers every
        // combination, so no list is ever replaced while records of it are handed out.
        if (c.n >= 0) {
            if (n) *n = c.n;
            *lijst = c.lijst;
            return 1;
        }
        // Loading goes into local variables, so the cache keeps its -1 until the whole archive has
        // been read.
        int32_t aantal = 0;
        STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
        if (n) *n = 0;
        *lijst = nullptr;
        if (!KRSTL_Brand_V2_ReadIsoData(ISO_SOORT_QN_DAT, 0, &aantal, &l, nullptr, 0)) {
            // A failed load is not cached: the next call tries again.
            KRSTL_Brand_V2_FreeIsoDataArray(&aantal, &l);
            return 0;
        }
        c.n = aantal;
        c.lijst = l;
        c.metUs = metUs;
        c.metIni = metIni;
        if (n) *n = aantal;
        *lijst = l;
        return 1;
    });
}

// The result points into the cached list: do not free it, and use CopyIsoData when it must survive
// KRSTL_Brand_FreeBuffer. With duplicate names the first one is found, and a null name is compared
// as an empty text.
KR_CAPI int32_t KRSTL_Brand_V2_FindIsoData(const char* naam, STR_ISOGEGEVENS_V1_en_V2** iso, int32_t metUs,
                                           int32_t metIni) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        int32_t n = 0;
        STR_ISOGEGEVENS_V1_en_V2* lijst = nullptr;
        if (!iso || !KRSTL_Brand_V2_GetIsoList(&n, &lijst, metUs, metIni)) return 0;
        for (int i = 0; i < n; ++i) {
            if (isobestand::GelijkZonderCase(lijst[i].naam, naam ? naam : "")) {
                *iso = &lijst[i];
                return 1;
            }
        }
        return 0;
    });
}

// Makes a deep copy that the caller owns and frees with KRSTL_Brand_V2_FreeIsoData. Copying the
// record as a whole would share the trees, which would then be freed twice. Fields are copied one
// by one, so a new field in the record needs its own line here.
KR_CAPI int32_t KRSTL_Brand_V2_CopyIsoData(STR_ISOGEGEVENS_V1_en_V2** nieuw, const STR_ISOGEGEVENS_V1_en_V2* bron) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!nieuw || !bron) return 0;
        *nieuw = nullptr;
        STR_ISOGEGEVENS_V1_en_V2* k = Nieuw<STR_ISOGEGEVENS_V1_en_V2>(kTagIsoGegevens, 1);
        if (!k) return 0;
        std::memcpy(k->naam, bron->naam, sizeof k->naam);
        k->standaard = bron->standaard;
        k->eBeklType = bron->eBeklType;
        k->simpel = bron->simpel;
        k->eBrandVersie = bron->eBrandVersie;
        k->min = bron->min;
        k->max = bron->max;
        bool ok = true;
        for (int v = 0; v < 3 && ok; ++v) {
            for (int s = 0; s < 2 && ok; ++s) {
                const STR_ISOGEGEVENS_DEEL_V2& b = bron->v2[v][s];
                STR_ISOGEGEVENS_DEEL_V2& d = k->v2[v][s];
                // From here on ok stops all the loops at the first failed allocation, so no entry
                // of a missing list is touched.
                ok = KopieerNiveau(d.pArrProfFactor, d.nProfFactor, b.pArrProfFactor, b.nProfFactor, kTagIsoProfFactor);
                for (int i = 0; ok && i < d.nProfFactor; ++i) {
                    const STR_ISOPROFFACTOR_V2& bp = b.pArrProfFactor[i];
                    STR_ISOPROFFACTOR_V2& dp = d.pArrProfFactor[i];
                    dp.dProfFactor = bp.dProfFactor;
                    ok = KopieerNiveau(dp.pArrTijd, dp.nTijd, bp.pArrTijd, bp.nTijd, kTagIsoTijd);
                    for (int j = 0; ok && j < dp.nTijd; ++j) {
                        const STR_ISOTIJD_V2& bt = bp.pArrTijd[j];
                        STR_ISOTIJD_V2& dt = dp.pArrTijd[j];
                        dt.dBrandwerendheidsEis = bt.dBrandwerendheidsEis;
                        ok = KopieerNiveau(dt.pArrKritTemp, dt.nKritTemp, bt.pArrKritTemp, bt.nKritTemp, kTagIsoKritTemp);
                        // Points hold no further lists, so this deepest level can be copied as one
                        // block.
                        if (ok && dt.nKritTemp > 0)
                            std::memcpy(dt.pArrKritTemp, bt.pArrKritTemp, sizeof(STR_ISOKRITTEMP_MINTIJD_V2) * dt.nKritTemp);
                    }
                }
            }
        }
        if (!ok) {
            // Releases the part already copied; *nieuw is still null at this point, so the caller
            // never sees it.
            KRSTL_Brand_V2_FreeIsoData(&k);
            return 0;
        }
        *nieuw = k;
        return 1;
    });
}

// Frees the trees but not the record itself, which may be an element of an array. The counts go
// back to 0 so that later loops over the record find nothing.
KR_CAPI void KRSTL_Brand_V2_FreeIsoDataItem(STR_ISOGEGEVENS_V1_en_V2* iso) {
    KrGuardVoid([&] {
        if (!iso) return;
        for (auto& vorm : iso->v2) {
            for (STR_ISOGEGEVENS_DEEL_V2& d : vorm) {
                for (int i = 0; d.pArrProfFactor && i < d.nProfFactor; ++i) {
                    STR_ISOPROFFACTOR_V2& p = d.pArrProfFactor[i];
                    // Works from the inside out, because the pointers to the deeper lists are
                    // stored in the level above and are lost once that level is freed.
                    for (int j = 0; p.pArrTijd && j < p.nTijd; ++j) Vrij(kTagIsoKritTemp, p.pArrTijd[j].pArrKritTemp);
                    Vrij(kTagIsoTijd, p.pArrTijd);
                    p.nTijd = 0;
                }
                Vrij(kTagIsoProfFactor, d.pArrProfFactor);
                d.nProfFactor = 0;
            }
        }
    });
}

// Meant for a record allocated on its own, such as one from CopyIsoData. An element of a list,
// such as one from FindIsoData, is not an allocation of its own and must not be passed here.
KR_CAPI void KRSTL_Brand_V2_FreeIsoData(STR_ISOGEGEVENS_V1_en_V2** iso) {
    KrGuardVoid([&] {
        if (!iso || !*iso) return;
        KRSTL_Brand_V2_FreeIsoDataItem(*iso);
        Vrij(kTagIsoGegevens, *iso);
    });
}

// A list of records without their levels is freed alike in both versions.
KR_CAPI void KRSTL_Brand_V2_FreeIsoList(STR_ISOGEGEVENS_V1_en_V2** lijst) { KRSTL_Brand_V1_FreeIsoList(lijst); }

// *n must be the real length of the list: with a smaller number the trees of the remaining
// materials would leak. When either pointer is null, nothing is freed.
KR_CAPI void KRSTL_Brand_V2_FreeIsoDataArray(int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst) {
    KrGuardVoid([&] {
        if (!n || !lijst) return;
        for (int i = 0; *lijst && i < *n; ++i) KRSTL_Brand_V2_FreeIsoDataItem(&(*lijst)[i]);
        Vrij(kTagIsoGegevens, *lijst);
        *n = 0;
    });
}

// The next GetIsoList reads the archive again. Copies made with CopyIsoData remain valid.
KR_CAPI void KRSTL_Brand_FreeBuffer() {
    KrGuardVoid([&] { VrijCache(); });
}

KR_CAPI void KRSTL_Brand_V2_BepMinMaxWaardenTestSet(STR_ISOGEGEVENS_V1_en_V2* iso) {
    KrGuardVoid([&] {
        if (!iso || iso->eBeklType == BRAND_BEKLEDING_NVT) return;
        // Starts with a reversed range, so the first usable value replaces both ends.
        iso->min = {1e15, 1e15, 1e15};
        iso->max = {-1e15, -1e15, -1e15};
        for (auto& vorm : iso->v2) {
            for (const STR_ISOGEGEVENS_DEEL_V2& d : vorm) {
                if (d.nProfFactor <= 0 || !d.pArrProfFactor) continue;
                const STR_ISOPROFFACTOR_V2* pf = d.pArrProfFactor;
                // Takes the first and last entry as the extremes, which holds only when the
                // section factors are in ascending order: 60, 100, 200 gives 60 and 200.
                const double eerste = pf[0].dProfFactor, laatste = pf[d.nProfFactor - 1].dProfFactor;
                if (eerste > 1e-4 && eerste < iso->min.dProfielFactor) iso->min.dProfielFactor = eerste;
                if (laatste > 1e-4 && laatste > iso->max.dProfielFactor) iso->max.dProfielFactor = laatste;
                for (int i = 0; i + 1 < d.nProfFactor; ++i) {
                    if (pf[i].nTijd <= 0 || !pf[i].pArrTijd) continue;
                    const STR_ISOTIJD_V2* t = pf[i].pArrTijd;
                    const double eEerste = t[0].dBrandwerendheidsEis, eLaatste = t[pf[i].nTijd - 1].dBrandwerendheidsEis;
                    if (eEerste > 1e-4 && eEerste < iso->min.dBrandwerendheidsEis) iso->min.dBrandwerendheidsEis = eEerste;
                    if (eLaatste > 1e-4 && eLaatste > iso->max.dBrandwerendheidsEis) iso->max.dBrandwerendheidsEis = eLaatste;
                    for (int j = 0; j + 1 < pf[i].nTijd; ++j)
                        for (int k = 0; t[j].pArrKritTemp && k < t[j].nKritTemp; ++k)
                            Grens(t[j].pArrKritTemp[k].dKritTemp, iso->min.dThetaCr, iso->max.dThetaCr);
                }
            }
        }
    });
}

// Returns 1 with at least one thickness, or 0 with *n at 0 when the material is in none of the
// sections.
KR_CAPI int32_t KRSTL_Brand_GetIsoDikteLijst(int32_t versie, const char* naam, int32_t* n, double* waarden,
                                             int32_t capaciteit) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (n) *n = 0;
        if (versie != BRAND_VERSIE_V2 || !naam || capaciteit <= 0 || !n || !waarden) return 0;
        static const char* kIni = "qnisogeg_v2.ini";
        std::string pad;
        // In an automatic test the ini next to the test project goes first: a project C:\t\a.prj
        // leads to C:\t\qnisogeg_v2.ini. When that file is absent, the user's folder is used as in
        // a normal run.
        if (KRLIB_GetQuarnTestAuto()) {
            const std::string prj = KRLIB_GetQuarnTestPrjFile() ? KRLIB_GetQuarnTestPrjFile() : "";
            const size_t sep = prj.find_last_of("\\/");
            if (sep != std::string::npos) {
                pad = prj.substr(0, sep) + "\\" + kIni;
                if (!isobestand::Bestaat(pad)) pad.clear();
            }
        }
        if (pad.empty()) pad = isobestand::Samen(GetUserDir(), kIni);
        if (pad.empty()) return 0;
        // The first section that has values for this name wins, so a name listed under both spray
        // and paint gets the spray thicknesses.
        for (const char* sectie : {"Thicknesses-Spray", "Thicknesses-Plate", "Thicknesses-Paint"}) {
            float lijst[ISO_MAX_DIKTES] = {};
            int aantal = 0;
            QN_SettingPrivRlArr(0, sectie, naam, -1.0f, lijst, ISO_MAX_DIKTES, &aantal, pad.c_str());
            if (aantal < 1) continue;
            // Bounded by the values found, the local array and the caller's array. Values that do
            // not fit are dropped without notice: with a capacity of 1 only the first is returned.
            const int m = std::min({aantal, static_cast<int>(ISO_MAX_DIKTES), static_cast<int>(capaciteit)});
            for (int i = 0; i < m; ++i) waarden[i] = lijst[i];
            *n = m;
            return 1;
        }
        return 0;
    });
}

// The materials come from the caller's list, but the version and status in the heading come from
// the file on disk, so the two can describe different data.
KR_CAPI int32_t KRSTL_Brand_V2_WriteIsoData2txt(int32_t soort, int32_t n, const STR_ISOGEGEVENS_V1_en_V2* lijst) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const V2Staat& s = Staat();
        const std::string pad = soort == ISO_SOORT_QN_DAT ? s.qn : soort == ISO_SOORT_US_DAT ? s.us
                                                               : soort == ISO_SOORT_US_INI ? s.ini
                                                                                           : std::string();
        const std::string dump = isobestand::DumpPad(pad);
        if (dump.empty()) return 0;
        char versie[16] = {};
        int32_t aantal = 0;
        const int32_t versieOk = KRSTL_Brand_V2_ReadIsoDataVersie(soort, &aantal, versie, sizeof versie);
        std::FILE* f = std::fopen(win32::HostPath(dump.c_str()).c_str(), "w");
        if (!f) return 0;
        // The order of these texts must match the indices of v2: the first index is the shape, the
        // second column or beam. The padding keeps the columns aligned.
        static const char* kVorm[3] = {"I-vormig profiel ", "rechthoekige buis", "ronde buis       "};
        static const char* kSoort[2] = {"kolom ", "ligger"};
        if (n > 0) {
            std::fputs(kDash, f);
            if (versieOk)
                std::fprintf(f, "Versie: %s  Status: OK\n", versie);
            else
                std::fprintf(f, "Versie: %s  Status: NIET OK (zou %s moeten zijn)\n", versie, kVersie);
        }
        for (int i = 0; lijst && i < n; ++i) {
            const STR_ISOGEGEVENS_V1_en_V2& iso = lijst[i];
            std::fputs(kDash, f);
            std::fprintf(f, "Volgnr.    : %8d\n", i + 1);
            std::fprintf(f, "Naam       : %s\n", iso.naam);
            std::fprintf(f, "Type       : %s\n", TypeTekst(iso.eBeklType));
            std::fprintf(f, "Standaard  : %8d\n", iso.standaard);
            std::fprintf(f, "ProfFactor : %8.0f - %8.0f [1/m]\n", iso.min.dProfielFactor, iso.max.dProfielFactor);
            std::fprintf(f, "Brandw.eis : %8.0f - %8.0f [min]\n", iso.min.dBrandwerendheidsEis,
                         iso.max.dBrandwerendheidsEis);
            std::fprintf(f, "Theta-cr   : %8.0f - %8.0f [C]\n", iso.min.dThetaCr, iso.max.dThetaCr);
            std::fputs("Vorm               Type  vormf.[1/m]  Brandw.[min]  Ben.dikte[mm](Krit.temp.[C])\n", f);
            for (int v = 0; v < 3; ++v) {
                for (int k = 0; k < 2; ++k) {
                    const STR_ISOGEGEVENS_DEEL_V2& d = iso.v2[v][k];
                    for (int p = 0; d.pArrProfFactor && p < d.nProfFactor; ++p) {
                        const STR_ISOPROFFACTOR_V2& pf = d.pArrProfFactor[p];
                        for (int t = 0; pf.pArrTijd && t < pf.nTijd; ++t) {
                            const STR_ISOTIJD_V2& tijd = pf.pArrTijd[t];
                            // One line per section factor and requirement, with all its points
                            // behind it: a thickness of 12.5 at 500 degrees is printed as
                            // 12.500(500).
                            std::fprintf(f, "%s  %s       %4.0f          %4.0f", kVorm[v], kSoort[k], pf.dProfFactor,
                                         tijd.dBrandwerendheidsEis);
                            for (int q = 0; tijd.pArrKritTemp && q < tijd.nKritTemp; ++q)
                                std::fprintf(f, "  %8.3f(%3.0f)", tijd.pArrKritTemp[q].dMinDikte_mm,
                                             tijd.pArrKritTemp[q].dKritTemp);
                            std::fputs("\n", f);
                        }
                    }
                }
            }
        }
        std::fputs(kDash, f);
        std::fclose(f);
        return 1;
    });
}
