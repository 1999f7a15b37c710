// Material qualities: code names, search filters, quality lists and the values of a quality.
#include <cmath>
#include <cstring>

#include "prf_intern.h"

using namespace krprf;

namespace {

// Answers queries on material qualities from the records in the database and copies what it finds
// into structures of the caller. The lookups turn the kind text into a KRMAT_TYPE, walk the
// records in stored order and, where one record is asked for, take the first that fits. They ask
// DbBeschikbaar before they touch Db(), since the database may have been closed. Exports that do
// more than pick a fixed text run inside PlatGuard with their own failure value. The only state
// kept here is the count of list queries.
const char* kNormEurocode = "Eurocode EN";
// Counts every call that reaches the list query, also those that end without a list.
int32_t gLijstVragen = 0;  // quality-list queries since the start of the process

// Null becomes an empty text, which Past reads as "any norm".
std::string Tekst(const char* s) { return s ? Trim(s) : std::string(); }

// Cold-formed steel answers MAT_STAAL, so both texts select the same records. MAT_GEEN means an
// unknown or empty text; since Past takes that value as a wildcard, callers have to deal with it
// before they search.
KRMAT_TYPE SoortVanTekst(const std::string& s) {
    if (IEquals(s, "Staal") || IEquals(s, "Staal koudgevormd")) return MAT_STAAL;
    if (IEquals(s, "Beton")) return MAT_BETON;
    if (IEquals(s, "Hout")) return MAT_HOUT;
    if (IEquals(s, "Metselsteen")) return MAT_METSELSTEEN;
    if (IEquals(s, "Mortel")) return MAT_MORTEL;
    return MAT_GEEN;
}

// A negative bound is switched off and the others are inclusive: 3 to 5 passes versions 3, 4 and
// 5. Without a filter the oudGL records pass as well.
bool InFilter(const Materiaal& m, const STR_PRFDBS_ZOEKFILTER* f) {
    if (!f) return true;
    if (f->eMinVersieMDB >= 0 && m.versie < f->eMinVersieMDB) return false;
    if (f->eMaxVersieMDB >= 0 && m.versie > f->eMaxVersieMDB) return false;
    return !m.oudGL || f->bOudeECGLKwaliteitenOok;
}

bool Past(const Materiaal& m, KRMAT_TYPE soort, const std::string& norm) {
    return (soort == MAT_GEEN || m.soort == soort) && (norm.empty() || IEquals(norm, m.norm));
}

// Clears the whole target first, so nothing from an earlier call remains. Texts that are too long
// are cut without notice, as the answer of Kopieer is not used.
void Vul(const Materiaal& m, STRUCTMATERIAAL* s) {
    std::memset(s, 0, sizeof *s);
    s->m_e2MatSoort = static_cast<uint16_t>(m.soort);
    Kopieer(s->m_MateriaalSoort, sizeof s->m_MateriaalSoort, m.soortNaam);
    Kopieer(s->m_Norm, sizeof s->m_Norm, m.norm);
    Kopieer(s->m_Kwaliteit, sizeof s->m_Kwaliteit, m.kwaliteit);
    s->m_bStandaard = m.standaard ? 1 : 0;
    s->m_RekenwaardeVloeispanning = m.sterkte;
    s->m_Treksterkte = m.trek;
    s->m_ElasticiteitsModulusMechanica = m.E;
    s->m_ElasticiteitsModulus2 = m.E2;
    s->m_GModulus = m.G;
    s->m_PoissonFactor = m.nu;
    s->m_UitzettingcoefficientAlpha = m.alpha;
    s->m_SoortelijkGewicht = m.gamma;
    s->m_Massadichtheid = m.rho;
    s->m_eProductieMethode = m.prodmeth;
    s->m_iKlasse = m.klasse;
    // The size comes from the target, so Materiaal::waarde must stay at least as large as
    // m_dWaarde.
    std::memcpy(s->m_dWaarde, m.waarde, sizeof s->m_dWaarde);
}

// The quality is compared even when it is empty; only kind and norm have a wildcard. The answer
// points into the database's own vector and is not to be freed.
const Materiaal* ZoekKwaliteit(KRMAT_TYPE soort, const std::string& norm, const std::string& kwaliteit,
                               const STR_PRFDBS_ZOEKFILTER* f) {
    for (const auto& m : Db().materialen)
        if (Past(m, soort, norm) && IEquals(m.kwaliteit, kwaliteit) && InFilter(m, f)) return &m;
    return nullptr;
}

}  // namespace

extern "C" {

KRPRF_STATUS KRPRF_GetNormNaam(int16_t e2NormType, char* szNormNaam, int32_t dLenNormNaam) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    // Codes 2 to 4 share one name. For any other code the empty name is still copied before the
    // failure is reported.
    const char* naam = e2NormType == 1 ? "NEN" : (e2NormType >= 2 && e2NormType <= 4) ? kNormEurocode : "";
    if (!Kopieer(szNormNaam, dLenNormNaam, naam)) return KRPRF_ONGELDIG;
    return *naam ? KRPRF_OK : KRPRF_ONGELDIG;
    });
}

// These settings let every record through, just as a null filter does in InFilter.
void KRPRF_InitZoekFilter(STR_PRFDBS_ZOEKFILTER* filter) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!filter) return;
    filter->eMinVersieMDB = -1;
    filter->eMaxVersieMDB = -1;
    filter->bOudeECGLKwaliteitenOok = 1;
    });
}

void KRPRF_CopyZoekFilter(STR_PRFDBS_ZOEKFILTER* naar, const STR_PRFDBS_ZOEKFILTER* van) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (naar && van) *naar = *van;
    });
}

// Compares the settings, not their effect: bounds of -1 and -2 differ although both are switched
// off, and a null filter differs from an initialised one. The flag counts as a truth value, so 1
// equals 2. Two null pointers are identical.
bool KRPRF_IsIdenticalFilter(const STR_PRFDBS_ZOEKFILTER* a, const STR_PRFDBS_ZOEKFILTER* b) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    if (!a || !b) return a == b;
    return a->eMinVersieMDB == b->eMinVersieMDB && a->eMaxVersieMDB == b->eMaxVersieMDB &&
           (a->bOudeECGLKwaliteitenOok != 0) == (b->bOudeECGLKwaliteitenOok != 0);
    });
}

// Hands the caller an array from KRLIB_calloc, one element per quality. Null stands for a closed
// database, an unknown kind, no match or no memory, and *aantal is then 0 because the count is
// only set once the array is filled.
STRUCTMATERIAALLIJST* KRPRF_GetMaterialenKwaliteitLijst(const char* szMateriaalSoort, const char* szNorm,
                                                        const STR_PRFDBS_ZOEKFILTER* filter, int32_t* aantal) {
    return PlatGuard(krprf::kFout, nullptr, [&]() -> STRUCTMATERIAALLIJST* {
    if (aantal) *aantal = 0;
    ++gLijstVragen;
    if (!DbBeschikbaar()) return nullptr;
    std::string soortTekst = Tekst(szMateriaalSoort), norm = Tekst(szNorm);
    KRMAT_TYPE soort = soortTekst.empty() ? MAT_GEEN : SoortVanTekst(soortTekst);
    // An empty kind asks for all kinds, but an unknown one must stop here: as MAT_GEEN it would
    // match everything in Past.
    if (!soortTekst.empty() && soort == MAT_GEEN) return nullptr;
    // Collected first, because the number of matches has to be known for the allocation.
    std::vector<const Materiaal*> gekozen;
    for (const auto& m : Db().materialen)
        if (Past(m, soort, norm) && InFilter(m, filter)) gekozen.push_back(&m);
    if (gekozen.empty()) return nullptr;
    auto* lijst = static_cast<STRUCTMATERIAALLIJST*>(
        KRLIB_calloc("KRPRF_DATA", gekozen.size(), sizeof(STRUCTMATERIAALLIJST), __FILE__, __LINE__));
    if (!lijst) return nullptr;
    for (size_t i = 0; i < gekozen.size(); ++i) {
        const Materiaal& m = *gekozen[i];
        lijst[i].m_e2MatSoort = static_cast<uint16_t>(m.soort);
        Kopieer(lijst[i].m_MateriaalSoort, sizeof lijst[i].m_MateriaalSoort, m.soortNaam);
        Kopieer(lijst[i].m_Norm, sizeof lijst[i].m_Norm, m.norm);
        Kopieer(lijst[i].m_Kwaliteit, sizeof lijst[i].m_Kwaliteit, m.kwaliteit);
        lijst[i].db = KRPRF_DBS_PAKKET;
    }
    if (aantal) *aantal = static_cast<int32_t>(gekozen.size());
    return lijst;
    });
}

// An empty or null norm accepts the first record of any norm with this kind and quality. No filter
// applies. The structure is cleared before the database check, so it holds zeros on the later
// failures.
int32_t KRPRF_GetMateriaalData(const char* szMateriaalSoort, const char* szNorm, const char* szKwaliteit,
                               STRUCTMATERIAAL* materiaal) {
    return PlatGuard(krprf::kFout, KRPRF_ONBEKEND, [&]() -> int32_t {
    if (!materiaal) return KRPRF_ONGELDIG;
    std::memset(materiaal, 0, sizeof *materiaal);
    if (!DbBeschikbaar()) return KRPRF_DB_NIET_OPEN;
    KRMAT_TYPE soort = SoortVanTekst(Tekst(szMateriaalSoort));
    if (soort == MAT_GEEN) return KRPRF_ONBEKEND;
    const Materiaal* m = ZoekKwaliteit(soort, Tekst(szNorm), Tekst(szKwaliteit), nullptr);
    if (!m) return KRPRF_ONBEKEND;
    Vul(*m, materiaal);
    return KRPRF_OK;
    });
}

// Searches by strength alone within a kind; the norm plays no part, so the first record in stored
// order decides between equal strengths. The limits in selectie are inclusive and test the
// requested strength, not the record.
int32_t KRPRF_GetMateriaalVanKwaliteit(const char* szMateriaalSoort, double dSterkte, const STR_PRF_MATSELECTIE* selectie,
                                       STRUCTMATERIAAL* materiaal) {
    return PlatGuard(krprf::kFout, KRPRF_ONBEKEND, [&]() -> int32_t {
    if (!materiaal) return KRPRF_ONGELDIG;
    std::memset(materiaal, 0, sizeof *materiaal);
    if (!DbBeschikbaar()) return KRPRF_DB_NIET_OPEN;
    KRMAT_TYPE soort = SoortVanTekst(Tekst(szMateriaalSoort));
    if (soort == MAT_GEEN) return KRPRF_ONBEKEND;
    if (selectie && (dSterkte < selectie->dSterkteMin || dSterkte > selectie->dSterkteMax)) return KRPRF_ONBEKEND;
    for (const auto& m : Db().materialen) {
        // Strengths are doubles, hence a tolerance: 235 finds 235.0005 but not 235.01.
        if (m.soort == soort && std::fabs(m.sterkte - dSterkte) < 1e-3) {
            Vul(m, materiaal);
            return KRPRF_OK;
        }
    }
    return KRPRF_ONBEKEND;
    });
}

// Answers 1 or 0, not a status code. With a closed database the structure is left untouched; when
// no standard quality is found it is zeroed.
int32_t KRPRF_GetStdMateriaal(const char* szMateriaalSoort, const char* szNorm, STRUCTMATERIAAL* materiaal) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (!materiaal || !DbBeschikbaar()) return 0;
    std::memset(materiaal, 0, sizeof *materiaal);
    KRMAT_TYPE soort = SoortVanTekst(Tekst(szMateriaalSoort));
    for (const auto& m : Db().materialen) {
        // The separate test on the kind is needed: with an unknown text soort is MAT_GEEN, and
        // Past alone would then accept a standard quality of any kind.
        if (m.soort == soort && m.standaard && Past(m, soort, Tekst(szNorm))) {
            Vul(m, materiaal);
            return 1;
        }
    }
    return 0;
    });
}

// Takes the norm as a code instead of a text, so a code without a name fails and there is no
// search across all norms.
int32_t KRPRF_ReadMatSoort(int16_t e2NormType, const STR_PRFDBS_ZOEKFILTER* filter, const char* szMateriaalSoort,
                           const char* szKwaliteit, MatKwaliteit* kwaliteit) {
    return PlatGuard(krprf::kFout, KRPRF_ONBEKEND, [&]() -> int32_t {
    if (!kwaliteit) return KRPRF_ONGELDIG;
    std::memset(kwaliteit, 0, sizeof *kwaliteit);
    if (!DbBeschikbaar()) return KRPRF_DB_NIET_OPEN;
    char norm[16];
    if (KRPRF_GetNormNaam(e2NormType, norm, sizeof norm) != KRPRF_OK) return KRPRF_ONGELDIG;
    KRMAT_TYPE soort = SoortVanTekst(Tekst(szMateriaalSoort));
    // MAT_GEEN skips the search, which would otherwise run over all kinds.
    const Materiaal* m = soort == MAT_GEEN ? nullptr : ZoekKwaliteit(soort, norm, Tekst(szKwaliteit), filter);
    if (!m) return KRPRF_ONBEKEND;
    kwaliteit->eMatSoort = static_cast<uint16_t>(m->soort);
    kwaliteit->bStandaard = m->standaard ? 1 : 0;
    Kopieer(kwaliteit->szNaam, sizeof kwaliteit->szNaam, m->kwaliteit);
    kwaliteit->fSterkte = static_cast<float>(m->sterkte);
    kwaliteit->fEMechanica = static_cast<float>(m->E);
    kwaliteit->fTreksterkte = static_cast<float>(m->trek);
    kwaliteit->fSoortelijkGewicht = static_cast<float>(m->gamma);
    kwaliteit->fPoisson = static_cast<float>(m->nu);
    kwaliteit->fAlpha = static_cast<float>(m->alpha);
    kwaliteit->fE2 = static_cast<float>(m->E2);
    kwaliteit->fGModulus = static_cast<float>(m->G);
    // The target is unsigned; a negative method would turn into a huge number.
    kwaliteit->eProductieMethode = static_cast<uint32_t>(m->prodmeth < 0 ? 0 : m->prodmeth);
    kwaliteit->iKlasse = static_cast<uint32_t>(m->klasse);
    return KRPRF_OK;
    });
}

// Answers fixed texts that need no release, and an empty text, never null, for an unknown
// combination. SoortVanTekst reads the names back except the two for MAT_STAALBETON, which give
// MAT_GEEN there.
const char* KRPRF_TotaleMateriaalNaam(int16_t e2MatType, int16_t e2SubType) noexcept {
    switch (e2MatType) {
        case MAT_BETON: return e2SubType == 0 ? "Beton" : "";
        case MAT_STAAL: return e2SubType == 0 ? "Staal" : "";
        case MAT_STAAL_KOUDGEVORMD: return e2SubType == 0 ? "Staal koudgevormd" : "";
        case MAT_STAALBETON: return e2SubType == 1 ? "Staalbeton staal" : e2SubType == 2 ? "Staalbeton beton" : "";
        case MAT_HOUT: return e2SubType == 0 ? "Hout" : "";
        case MAT_METSELSTEEN: return e2SubType == 0 ? "Metselsteen" : "";
        case MAT_MORTEL: return e2SubType == 0 ? "Mortel" : "";
        default: return "";
    }
}

}  // extern "C"

int32_t krprf::AantalKwaliteitLijstVragen() { return gLijstVragen; }
