/*
 * Stores and reads one quality name per material slot in an XML settings file, and copies sorted
 * extracts out of the material-quality cache. Reading and writing build the key through the same
 * helper, so a name is found under the key it was stored with. The extracts walk the cache by
 * index under a search filter and then sort the caller's array in place.
 */
#include "StdMateriaal.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "KrConRekModel.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "UitvoerStaalTekst.h"

namespace {

const char* kSectie = "Standaard Materiaal";

const char* Sleutel(int16_t type, int16_t subType) {
    const char* s = KRPRF_TotaleMateriaalNaam(type, subType);
    return s ? s : "";
}

// Strict weak order of the extract: kind; strength of steel and concrete (equal strengths tie);
// class number, then name, of timber; name of the other kinds.
bool Voor(const MatKwaliteit& a, const MatKwaliteit& b, int16_t sorteerNorm) {
    if (a.eMatSoort != b.eMatSoort) return a.eMatSoort < b.eMatSoort;
    // Equal strengths answer false both ways, and std::sort is not stable, so such qualities may
    // end in either order.
    if (a.eMatSoort == MAT_STAAL || a.eMatSoort == MAT_BETON) return a.fSterkte < b.fSterkte;
    if (a.eMatSoort == MAT_HOUT) {
        const int ka = KRHOUT_BepaalSterkteKlasseUitNaam(sorteerNorm, a.szNaam);
        const int kb = KRHOUT_BepaalSterkteKlasseUitNaam(sorteerNorm, b.szNaam);
        if (ka != kb) return ka < kb;
    }
    return std::strncmp(a.szNaam, b.szNaam, sizeof a.szNaam) < 0;
}

}  // namespace

void StdMateriaal_Lees(int16_t type, int16_t subType, char* naam16) {
    const char* sleutel = Sleutel(type, subType);
    if (!naam16 || !*sleutel) return;
    QN_SettingGetString(kSectie, sleutel, "", naam16, 16, QN_GetStandaardMateriaalXml(), nullptr);
}

void StdMateriaal_Schrijf(int16_t type, int16_t subType, const char* naam) {
    const char* sleutel = Sleutel(type, subType);
    if (!*sleutel) return;
    // A null name overwrites the setting with an empty text.
    QN_SettingSetString(kSectie, sleutel, naam ? naam : "", QN_GetStandaardMateriaalXml());
}

bool StdMateriaal_BestandBestaat() { return QN_FileExists(QN_GetStandaardMateriaalXml()) != 0; }

bool StdMateriaal_NormBruikbaar() { return KrCon_NormBeton() != 1; }

int MatCache_KwaliteitenVanSoortFilter(int soort, int16_t norm, MatKwaliteit* uit, int maxAantal,
                                       const STR_PRFDBS_ZOEKFILTER* filter) {
    STR_PRFDBS_ZOEKFILTER f;
    KRPRF_InitZoekFilter(&f);
    KRPRF_CopyZoekFilter(&f, filter);
    int n = 0;
    // i counts cache entries and n the copies: with maxAantal 2 and matches at 0 and 3, the loop
    // ends before index 4 is read. A null array gives 0.
    for (int i = 0; uit && n < maxAantal; ++i) {
        const MatKwaliteit* k = MatCache_GetIndex(norm, i, &f);
        if (!k) break;
        if (soort == -1 || k->eMatSoort == soort) uit[n++] = *k;
    }
    MatCache_SetSorteerNorm(norm);
    // The timber comparison uses the code the cache reports back, which need not equal norm.
    const int16_t sn = MatCache_GetSorteerNorm();
    // A truncated extract is sorted as well.
    std::sort(uit, uit + n, [sn](const MatKwaliteit& a, const MatKwaliteit& b) { return Voor(a, b, sn); });
    return n;
}

int MatCache_KwaliteitenVanSoort(int soort, int16_t norm, MatKwaliteit* uit, int maxAantal) {
    int32_t versie = 0;
    KRPRF_GetAlgemeen(1, &versie);
    // Version 6 gives 1 in the last field, version 7 gives 0; a versie left at its initial 0
    // counts as old.
    const STR_PRFDBS_ZOEKFILTER f{0, 99, versie < 7 ? 1 : 0};
    return MatCache_KwaliteitenVanSoortFilter(soort, norm, uit, maxAantal, &f);
}

const char* MatRegel_WeergaveNaam(const MateriaalKeuzeRecord* regel) { return regel ? regel->Naam : ""; }

const char* MatSoort_Naam(int soort) {
    // Loaded on first use and kept for the process.
    static uitvoerstaal::Teksten* namen = new uitvoerstaal::Teksten("PMP_MATERIAALSOORT_NAMEN", true);
    // Map nodes do not move on insertion, so pointers returned earlier stay valid.
    static std::map<int, std::string> gelezen;
    auto it = gelezen.find(soort);
    if (it == gelezen.end()) it = gelezen.emplace(soort, (*namen)(soort)).first;
    return it->second.c_str();
}
