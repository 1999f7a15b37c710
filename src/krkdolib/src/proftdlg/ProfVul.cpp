/*
 * Turns profile names or profile values into a filled profile choice record with lengths in
 * metres. From a name, the record's extra data is built first, the profile library looks the name
 * up, the values are converted to metres and then copied into the record; a nonzero status from
 * the lookup or the copy leads to a fallback. Parametric beams are recomputed from freshly read
 * values. The queries at the end work from Soort, VormType and Naam, so these must be filled
 * before they are asked.
 */
#include "ProfVul.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "MatLijst.h"
#include "Parametrisch.h"
#include "ProfRec.h"

namespace {

bool Sterk(const char* naam) {
    const int r = KRPRF_BepaalProfielRichtingUitProfielnaam(naam);
    return r == 0 || r == 2;
}

// The precision n - 1 limits how far the source is read, so a full field needs no terminator: with
// n = 48 at most 47 characters are copied and a zero follows.
void Kopieer(char* naar, size_t n, const char* van) { std::snprintf(naar, n, "%.*s", static_cast<int>(n - 1), van); }

}  // namespace

int ProfRec_VulUitProfGeg(ProfielKeuzeRecord* rec, const PROFGEG* w, const STR_PRFDBS_ZOEKFILTER*,
                          STRUCTPROFIELEXTRA* extra, int matIndex) {
    if (!rec || !w) return 0;
    int antwoord = 0;
    char naam[48];
    Kopieer(naam, sizeof naam, w->naam);
    const bool sterk = Sterk(naam);
    std::memcpy(rec->Naam, naam, sizeof rec->Naam);
    ProfRec_StrookBreedte(w, rec);
    rec->A = w->a;
    rec->AGemiddeld = w->a_gemiddeld;
    rec->Iy = w->Iy;
    rec->Iz = w->Iz;
    rec->It = w->It;
    rec->Breedte = ProfRec_AfrondenTiendeMm(w->b);
    rec->Hoogte = ProfRec_AfrondenTiendeMm(w->h);
    rec->PlaatBreedte = static_cast<float>(rec->Breedte);
    // The axis letters cross here: excy goes to Zs and excz to Ys.
    rec->Zs = w->excy;
    rec->Ys = w->excz;
    rec->tw = w->tw;
    rec->tf = w->tf;
    rec->r = w->r;
    rec->Soort = w->tstype;
    rec->Wy = w->Wy;
    rec->RandOffset = rec->Reservegetal3 = 0.0;
    const KRPRF_TYPE soort = static_cast<KRPRF_TYPE>(rec->Soort);
    // Kind 1 is answered with 601, but the fill goes on. The later tests read rec->Soort and not
    // the local copy, so they see the 0 set here.
    if (soort == PRF_BALK) {
        rec->Soort = 0;
        antwoord = 601;
    } else if (KRPRF_IsBalkProfiel(soort)) {
        // Parametric openings, stacked parts and compression layers need the host model's
        // lists; this library has none.
    } else if (soort <= 0) {
        rec->VormType = 0;
    } else if (soort == 97 || soort == 98) {
        // The compression layer of a floor element needs the host model's lists as well.
    } else {
        rec->VormType = 0;
        rec->ExcAuto = 1;
        // Distance from mid-section to Ys: with sterk, a width of 0.100 and Ys 0.030 give 0.050 -
        // 0.030 = 0.020; a symmetric section gives 0.
        rec->Exc = (sterk ? rec->Breedte : rec->Hoogte) / 2 - rec->Ys;
    }
    double rand = 0, tweede = 0;
    int32_t fout = 0;
    if (KRPRF_IsGeintegreerdProfiel(static_cast<KRPRF_TYPE>(rec->Soort)) &&
        ProfRec_IsRandligNaamType(rec, &rand, &tweede, &fout) != 0) {
        // The edge width arrives in mm. With Breedte 0.400 and an edge of 150 mm the offset is
        // 0.200 - 0.150 = 0.050, and Exc, replacing the value set above, becomes 0.150 - Ys.
        rec->RandOffset = rec->Breedte / 2 - rand / 1000.0;
        rec->Exc = rec->Breedte / 2 - rec->Ys - rec->RandOffset;
    }
    if (extra && (rec->Soort == PRF_KP_DIVIDARED || rec->Soort == PRF_DELTABEAM)) {
        KRPRF_ProfDim_Extra2m(extra);
        if (rec->Soort == PRF_KP_DIVIDARED) std::memcpy(rec->Dividared, &extra->KP_Dividared, sizeof rec->Dividared);
        else std::memcpy(rec->Deltabeam, &extra->DeltaBeam, sizeof rec->Deltabeam);
    }
    if (rec->Soort == 97 || rec->Soort == 98) {
        // For kinds 97 and 98 the record's own calculation width wins over the profile's: 0.6 is
        // kept and copied to Breedte, 0.05 counts as not set and becomes 1.0. For other kinds the
        // copy runs the opposite way.
        if (std::fabs(rec->RekenBreedte) < 0.1) rec->RekenBreedte = 1.0;
        rec->Breedte = rec->RekenBreedte;
    } else {
        rec->RekenBreedte = rec->Breedte;
    }
    // Without a host model the material of a profile read by name is none (MatNr 0).
    rec->MatNr = static_cast<int16_t>(matIndex < 0 ? 0 : matIndex + 1);
    if (KRPRF_IsStaalBetonProfiel(static_cast<KRPRF_TYPE>(rec->Soort))) {
        // Defaults only fill gaps; a value already in the record stays.
        if (rec->Wapeningsstaal == 0) rec->Wapeningsstaal = 500;
        if (rec->Dekking < 1) rec->Dekking = 30;
    }
    return antwoord;
}

// The answer is 0 on each path, also for a null record, so a caller learns from Soort whether the
// name was found.
int ProfRec_VanProfielNaam(const char* naam, ProfielKeuzeRecord* rec, KrGlobalArray* materialen,
                           KrGlobalArray* profielen, int berType, int pakket, const STR_PRFDBS_ZOEKFILTER* filter,
                           int16_t norm) {
    if (!rec) return 0;
    STRUCTPROFIELEXTRA extra;
    ProfRec_VulProfielExtra(rec, &extra);
    KRPRF_KillProfielDataBuffer();
    char buf[49] = {0};
    if (naam) std::snprintf(buf, sizeof buf, "%.48s", naam);
    KRPRF_ProfielNormalize(buf, sizeof buf, &extra);
    rec->StafTypeTrekDruk = 0;
    PROFGEG w{};
    int antwoord = KRPRF_GetProfWaarden(buf, &w, &extra, KRPRF_DBS_BEIDE, 0, 1);
    if (antwoord == 0) {
        const bool sterk = Sterk(buf);
        KRPRF_ProfDim(&w, KRPRF_DIM_M);
        const double h = sterk ? w.h : w.b, b = sterk ? w.b : w.h;
        // An eccentricity below a hundred-thousandth of the dimension counts as not given and
        // becomes half of it: with h = 0.3 the limit is 0.000003, and an excy of 0 turns into
        // 0.15. The comparison needs the values in metres, as h and b are taken after the
        // conversion.
        if (h / 100000 > w.excy) w.excy = static_cast<float>(h / 2);
        if (b / 100000 > w.excz) w.excz = static_cast<float>(b / 2);
        antwoord = ProfRec_VulUitProfGeg(rec, &w, filter, &extra, -1);
    }
    // Tested again instead of with an else, because the fill above can itself answer 601.
    if (antwoord != 0) {
        const KRPRF_TYPE t = KRPRF_GetType(buf, &extra);
        if (t >= 101 && t <= 150) {
            rec->Soort = static_cast<uint16_t>(t);
            // The list function works with an index from 0, hence the - 1 going in and the + 1
            // coming out; an answer of -1 ends as MatNr 0.
            rec->MatNr = static_cast<int16_t>(
                MatLijst_MateriaalVoorProfiel(materialen, profielen, rec, pakket, berType, rec->MatNr - 1, filter, norm) +
                1);
        } else {
            rec->Soort = 0;
            PROFGEG leeg{};
            ProfRec_StrookBreedte(&leeg, rec);
        }
        rec->VormType = 0;
    }
    // Both factors depend on the final Soort, so they come after the lookup and the fallback.
    rec->FacIy = KRPRF_BepDefaultBetaD_voor_I(static_cast<KRPRF_TYPE>(rec->Soort));
    rec->FacWy = KRPRF_BepDefaultBetaB_voor_W(static_cast<KRPRF_TYPE>(rec->Soort));
    return 0;
}

// Only the name in naamgever is used; its values are ignored, so openings are applied to the full
// section and not to one already reduced. An answer of 0 has two meanings: for an unknown name the
// section values stay as they were, for openings that do not fit they are overwritten with those
// of the full section.
int ProfRec_Parametrisch(ProfielKeuzeRecord* rec, const PROFGEG* naamgever) {
    if (!rec || !naamgever) return 0;
    STRUCTPROFIELEXTRA extra;
    ProfRec_VulProfielExtra(rec, &extra);
    PROFGEG w{};
    char naam[48];
    Kopieer(naam, sizeof naam, naamgever->naam);
    if (KRPRF_GetProfWaarden(naam, &w, &extra, KRPRF_DBS_BEIDE, 0, 1) != 0) return 0;
    KRPRF_ProfDim(&w, KRPRF_DIM_M);
    // Maten holds B1, H1, B2, H2 in that order, as ProfRec_InitRechthoek stores them, although its
    // parameters put H before B.
    const float B1 = static_cast<float>(rec->Maten[0]), H1 = static_cast<float>(rec->Maten[1]);
    const float B2 = static_cast<float>(rec->Maten[2]), H2 = static_cast<float>(rec->Maten[3]);
    const bool past = Parametrisch_OpeningTest(&w, rec->VormType, B1, H1, B2, H2) == 0;
    if (past) {
        if (rec->VormType == 26) w.b = w.h;
        Parametrisch_Eigenschappen(&w, rec->VormType, B1, H1, B2, H2);
    }
    ProfRec_StrookBreedte(&w, rec);
    rec->A = w.a;
    rec->AGemiddeld = w.a_gemiddeld;
    rec->Iy = w.Iy;
    rec->Iz = w.Iz;
    rec->It = w.It;
    rec->Breedte = ProfRec_AfrondenTiendeMm(w.b);
    rec->Hoogte = ProfRec_AfrondenTiendeMm(w.h);
    rec->Zs = w.excy;
    rec->Ys = w.excz;
    rec->Wy = w.Wy;
    return past ? 1 : 0;
}

void ProfRec_InitRechthoek(ProfielKeuzeRecord* rec, int16_t vorm, double h, double b, double H1, double B1, double H2,
                           double B2) {
    if (!rec) return;
    rec->Soort = PRF_B_H;
    rec->VormType = vorm;
    rec->Hoogte = h;
    rec->Breedte = b;
    rec->Maten[0] = B1;
    rec->Maten[1] = H1;
    rec->Maten[2] = B2;
    rec->Maten[3] = H2;
    // Width comes first, in whole mm: b = 0.3 and h = 0.5 give "B*H 300*500". Fractions of a mm
    // are rounded in the name only.
    std::snprintf(rec->Naam, sizeof rec->Naam, "B*H %.0lf*%.0lf", b * 1000.0, h * 1000.0);
}

bool ProfRec_WijzigBuisKokerNaam(ProfielKeuzeRecord* rec, int methode) {
    if (!rec) return false;
    const KRPRF_TYPE t = static_cast<KRPRF_TYPE>(rec->Soort);
    if (!KRPRF_IsKokerProfiel(t) && !KRPRF_IsRondeBuisProfiel(t)) return false;
    char naam[48];
    std::memcpy(naam, rec->Naam, sizeof naam);
    naam[47] = 0;
    const bool gewijzigd = KRPRF_WijzigBuisKokerNaam_WarmOfKoud(naam, sizeof naam, methode);
    std::memcpy(rec->Naam, naam, sizeof naam);
    return gewijzigd;
}

bool ProfRec_IsGeintegreerd(const ProfielKeuzeRecord* rec) {
    return rec && KRPRF_IsGeintegreerdProfiel(static_cast<KRPRF_TYPE>(rec->Soort));
}

// Each output may be null. They are also written when the type is 0, but not for a null record.
int ProfRec_IsRandligNaamType(const ProfielKeuzeRecord* rec, double* randBreedte, double* tweede, int32_t* fout) {
    if (!rec) return 0;
    char naam[48];
    std::memcpy(naam, rec->Naam, sizeof naam);
    naam[47] = 0;
    double a = 0, b = 0;
    int32_t f = 0;
    const int type = KRPRF_Intlig_IsRandligNameType(naam, static_cast<KRPRF_TYPE>(rec->Soort), &a, &b, &f);
    if (randBreedte) *randBreedte = a;
    if (tweede) *tweede = b;
    if (fout) *fout = f;
    return type;
}

float ProfRec_RandligPercentage(const ProfielKeuzeRecord* rec, int* type) {
    // On this return the type output is not written, so a caller that reads it must give it a
    // value beforehand.
    if (!ProfRec_IsGeintegreerd(rec)) return 50.0f;
    const int t = ProfRec_IsRandligNaamType(rec, nullptr, nullptr, nullptr);
    if (type) *type = t;
    return t == 0 ? 50.0f : t == 2 ? 100.0f : 0.0f;
}

bool ProfRec_IsGestapeldeRechthoek(const ProfielKeuzeRecord* rec) {
    // The kind alone is not enough, since ProfRec_InitRechthoek gives PRF_B_H to rectangles of any
    // shape code.
    return rec && rec->Soort == PRF_B_H && rec->VormType == 27;
}

bool MatRegel_IsBetonVariant(const MateriaalKeuzeRecord* regel) {
    return regel && regel->MatSoort >= 7 && regel->MatSoort <= 10;
}
