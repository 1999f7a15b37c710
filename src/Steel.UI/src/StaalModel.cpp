/*
 * Fills the check record of a run of frame members from the kernel model. StaalModel_VulStaaf
 * leads: it has StaalModel_Opzet set up geometry, profiles and end conditions, which in turn has
 * StaalModel_Staafketen collect the members, and then adds sections, forces and buckling data.
 * Problems go into R->ERR with a number and a level; level 10 makes the set-up fail, which leaves
 * a small two-section record. Numbers stored in the records are 1-based, with 0 or -1 for none.
 * Section forces are in kN and kNm up to step 8 of StaalModel_VulStaaf and in N and Nmm after it,
 * so its steps cannot be reordered freely.
 */
#include "StaalModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "EN10025.h"
#include "ProcesStaal.h"
#include "ProcesStaalKrachtVerloop.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalMateriaal.h"
#include "ProcesStaalModelVragen.h"
#include "ProcesStaalSneden.h"
#include "RekRecords.h"
#include "StaalKip.h"
#include "StlAlloc.h"
#include "StlBelastingVorm.h"
#include "StlCapaciteit.h"
#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "StlUnityCheck.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool Ernstig(const STR_FOUT_WAARSCHUWING& e) { return KRSTL_Check_Error(&e, 10) != 0; }

// Folds an angle in degrees into -90 to 90, because a member axis has a direction but no sense:
// 135 becomes -45.
double Normaal180(double h) {
    while (h > 90.0) h -= 180.0;
    while (h < -90.0) h += 180.0;
    return h;
}

// std::fmod keeps the sign of its first argument, so a negative remainder is lifted: Mod(-30, 180)
// gives 150.
double Mod(double a, double m) {
    double r = std::fmod(a, m);
    if (r < 0) r += m;
    return r;
}

// Zero-based index into R->PG, or -1 when there is no valid governing profile.
int MaatgevendProfiel(const STR_STAAL* R) {
    int16_t p = 0, m = 0, d = 0;
    KRSTL_GetProfMatIndices(&R->IG, 0, &p, &m, &d, 1);
    return R->PG && p >= 0 && p < KRSTL_Pg_Count(&R->PG) ? p : -1;
}

// Thresholds below which a force counts as zero, in N, N and Nmm, derived from the area and
// section modulus of the governing profile. Without a profile, fixed values of 50 N and 50000 Nmm
// take their place. The shear threshold uses half the area.
StaalDrempels Drempels(const STR_STAAL* R) {
    const int p = MaatgevendProfiel(R);
    if (p < 0) return {50.0f, 50.0f, 50000.0f};
    const STR_PROFIEL_GEG& P = R->PG[p];
    const int as = StaalSnede_As(P.rich);
    return {KRSTL_NGrensWaarde(P.a), KRSTL_VGrensWaarde(0.5f * P.a), KRSTL_MGrensWaarde(P.w[as])};
}

// One positive answer, by material kind or by name, is enough.
bool IsStaal(int materiaal) {
    return ProcesStaal_MateriaalSoort(materiaal) == 1 || ProcesStaal_MateriaalSoortUitNaam(materiaal) == 1;
}

// The minimal record of a failed set-up: two sections, the second at the member length.
void MinimaalRecord(STR_STAAL* R) {
    KRSTL_Malloc_Kr_D(2, &R->KR.KR_D);
    KRSTL_Malloc_Bel_D(2, &R->BEL.BEL_D);
    KRSTL_Malloc_Dg(2, &R->IG.DG);
    KRSTL_Malloc_Res_D(2, &R->RES.RES_D);
    KRSTL_Malloc_BrandIntLig(2, &R->RES.pBrandIntLig);
    KRSTL_Malloc_DividAredRes(2, &R->RES.pKP_DividAredRes);
    // Allocations can fail, so the arrays written here are tested first. lschema[0] must have been
    // set by now, as it becomes the position of the second section.
    if (STR_DOORSN_STAALSTAAF* dg = R->IG.DG) {
        std::memset(dg, 0, 2 * sizeof *dg);
        dg[0].eSoortPos = SNEDE_BEGIN;
        dg[1].xPos = R->KR.lschema[0];
        dg[1].eSoortPos = SNEDE_EINDE;
    }
    if (R->KR.KR_D) std::memset(R->KR.KR_D, 0, 2 * sizeof *R->KR.KR_D);
    int16_t n = 2;
    if (R->IG.DG) StaalSnede_Ordenen(&R->IG, &R->KR, &n);
    R->IG.nDrsn = 2;
    STR_STL_ALGEMEEN& SA = R->SA;
    // Section numbers are 1-based: 2 is the end section, which also stands in for the middle. The
    // lines below lower numbers that point past it and leave smaller ones as they are.
    SA.maxdrsn = SA.einde = SA.middeny = SA.middenz = 2;
    SA.mymax = std::min<int16_t>(SA.mymax, 2);
    SA.mzmax = std::min<int16_t>(SA.mzmax, 2);
    SA.mwrmax = std::min<int16_t>(SA.mwrmax, 2);
}

// Sections of kind 128 inside the member: the one with the largest moment about the axis.
float ExtreemPositie(const STR_STAAL* R, int as, float mGrens) {
    // The two end sections are skipped. On equal moments the first section wins, because the
    // comparison is strict.
    float beste = 0.0f, x = 0.0f;
    for (int i = 1; i + 1 < R->IG.nDrsn; ++i) {
        if (!(R->IG.DG[i].eSoortPos & SNEDE_KRITIEK_1)) continue;
        const float m = std::fabs(R->KR.KR_D[i].msd[as]);
        if (m > beste) {
            beste = m;
            x = R->IG.DG[i].xPos;
        }
    }
    // The section moments are still in kNm here while the threshold is in Nmm: 50000 becomes 0.05.
    // A smaller extreme gives position 0, meaning none.
    return beste < mGrens / 1e6f ? 0.0f : x;
}

// mymax and mzmax: interior sections within 1 mm of the extreme positions whose moment exceeds
// the threshold (factor: to the unit of the section moments).
void ZoekExtremen(STR_STAAL* R, float mGrens, float factor) {
    STR_STL_ALGEMEEN& SA = R->SA;
    // -1 stays when no section qualifies. The first match along the member is kept for each
    // direction, stored as a 1-based number.
    SA.mymax = SA.mzmax = -1;
    for (int i = 1; i + 1 < R->IG.nDrsn; ++i) {
        const float x = R->IG.DG[i].xPos;
        if (SA.mymax < 0 && std::fabs(x - R->KR.plts_my_extr) <= 1.0f &&
            std::fabs(R->KR.KR_D[i].msd[0] * factor) > mGrens)
            SA.mymax = static_cast<int16_t>(i + 1);
        if (SA.mzmax < 0 && std::fabs(x - R->KR.plts_mz_extr) <= 1.0f &&
            std::fabs(R->KR.KR_D[i].msd[1] * factor) > mGrens)
            SA.mzmax = static_cast<int16_t>(i + 1);
    }
}

}  // namespace

double StaalModel_KnoopCoord(const STR_REK_KNOOP* k, int welke) {
    if (!k) return 0.0;
    return welke == 0 ? +k->x : welke == 1 ? +k->y : +k->z;
}

// Direction from point 1 to point 2 in degrees, from 0 up to but not including 360. Points closer
// than 1e-6 give 0, even with omkeren.
double StaalModel_Richting(double x1, double z1, double x2, double z2, bool omkeren) {
    const double dx = x2 - x1, dz = z2 - z1, l = std::hypot(dx, dz);
    if (l < 1e-6) return 0.0;
    double h;
    // A line within about 3 degrees of the vertical is taken as exactly vertical: from (0, 0) to
    // (0.1, 3) dx / l is 0.033, so the answer is 90.
    if (std::fabs(dx / l) > 0.05) {
        h = std::atan(dz / dx) * 180.0 / kPi;
        if (dx < 0) h += 180.0;
    } else {
        h = dz >= 0 ? 90.0 : -90.0;
    }
    if (omkeren) h += 180.0;
    // Adding two full turns first keeps the remainder positive: -90 becomes 630 and then 270.
    return std::fmod(h + 720.0, 360.0);
}

void StaalModel_KnoopOplegCode(const STR_REK_MODEL* m, int knoop, int* gevonden, int cijfers[3], double* hoek) {
    *gevonden = 0;
    cijfers[0] = cijfers[1] = cijfers[2] = 0;
    *hoek = 0.0;
    double schuin = 0.0;
    for (int i = 0; i < m->aantallen->nOpleggingen; ++i) {
        const STR_REK_OPLEGGING& o = m->opleggingen[i];
        if (o.knoop != knoop || o.soort != REK_OPL_STAR) continue;
        // Directions 1, 3 and 5 set the three digits, and several supports on one node add up. If
        // more than one has an inclination, the last in the list decides.
        if (o.richting == 1) cijfers[0] = 1;
        if (o.richting == 3) cijfers[1] = 1;
        if (o.richting == 5) cijfers[2] = 1;
        if (o.schuin > 0 && o.schuin <= m->aantallen->nSchuineOpleggingen)
            schuin = +m->schuineOpleggingen[o.schuin - 1].hoek2;
        *gevonden = 1;
    }
    double r = 0.0;
    // Digit 0 decides the angle before digit 1. With an inclination of 30, digit 0 gives 150,
    // folded to -30 below, and digit 1 alone gives 60. Without either digit the angle is 0.
    if (cijfers[0]) r = Mod(-schuin, 180.0);
    else if (cijfers[1]) r = Mod(90.0 - schuin, 180.0);
    if (r > 90.0) r -= 180.0;
    *hoek = r;
}

void StaalModel_Staafketen(STR_REK_MODEL* m, int eerste, int laatste, STR_STAAL* R, int* balk, int* soort,
                           float* lengte, double* hoek) {
    STR_INVOER_GEG& IG = R->IG;
    STR_FOUT_WAARSCHUWING& ERR = R->ERR;
    const STR_REK_AANTALLEN& A = *m->aantallen;
    *lengte = 0.0f;
    IG.nstvn = 0;
    if (eerste < 0 || eerste >= A.nElementen || laatste < 0 || laatste >= A.nElementen) {
        KRSTL_Next_Error(&ERR, 11, 10);
        return;
    }
    // 1. - 2.
    const STR_REK_STAAF& s1 = m->staven[eerste];
    const STR_REK_STAAF& s2 = m->staven[laatste];
    *balk = s1.soort;
    *soort = s1.staafSoort;
    int k1 = s1.beginKnoop, k2 = s2.eindKnoop;
    // Two members that both run backwards meet in the same node here. For members 2 to 1 and 3 to
    // 2 both k1 and k2 are 2; taking the opposite ends gives 1 and 3, the true ends of the run.
    if (k1 == k2) {
        k1 = s1.eindKnoop;
        k2 = s2.beginKnoop;
    }
    const STR_REK_KNOOP &p1 = m->knopen[k1 - 1], &p2 = m->knopen[k2 - 1];
    *hoek = std::atan2(+p1.z - +p2.z, +p1.x - +p2.x) * 180.0 / kPi;
    // 3. The members of the beam by their sequence value.
    std::vector<int> balkStaven;
    for (int i = 0; i < A.nElementen; ++i)
        if (m->staven[i].soort == *balk) balkStaven.push_back(i);
    if (balkStaven.empty()) {
        KRSTL_Next_Error(&ERR, 11, 10);
        return;
    }
    // The size of nummer3 gives the order along the beam and its sign the direction, hence the
    // absolute values. The stable sort keeps members with equal values in model order.
    std::stable_sort(balkStaven.begin(), balkStaven.end(), [&](int a, int b) {
        return std::abs(m->staven[a].nummer3) < std::abs(m->staven[b].nummer3);
    });
    int nDelen = 0;
    for (int i : balkStaven) nDelen += std::max(m->staven[i].nDelen, 1);
    // Room for the parts of the whole beam, although the run may cover less, plus one closing
    // entry for the end node. A failed allocation leaves nstvn at 0, which StaalModel_Opzet treats
    // as a failure.
    if (!KRSTL_Malloc_Sg(static_cast<int16_t>(nDelen + 1), &IG.SG)) return;
    STR_STAVEN_GEG* sg = IG.SG;
    std::memset(sg, 0, sizeof(STR_STAVEN_GEG) * static_cast<size_t>(nDelen + 1));
    // 4. - 7.
    bool verzamelen = false, laatsteGevonden = false, nietStaal = false, scharnier = false;
    double loop = 0.0;
    int n = 0;
    for (int i : balkStaven) {
        if (i == eerste) verzamelen = true;
        if (!verzamelen) continue;
        const STR_REK_STAAF& s = m->staven[i];
        const int eersteDeel = m->deelIndex ? m->deelIndex[i] : i;
        const int delen = std::max(s.nDelen, 1);
        double deelBegin = loop;
        for (int d = 0; d < delen; ++d) {
            const STR_REK_STAAFDEEL& deel = m->staafDelen[eersteDeel + d];
            STR_STAVEN_GEG& e = sg[n];
            e.iStaaf = static_cast<int16_t>(i + 1);
            e.iRiStaaf = s.nummer3 < 0 ? -1 : 1;
            e.iStartSnede = e.iEindeSnede = -1;
            // loop and deelBegin count metres from the start of the run, the record holds
            // millimetres. A 3 m member in one part followed by a 4 m member in two equal parts
            // gives starts 0, 3000 and 5000 and a run length of 7000.
            e.xBegin = static_cast<float>(1000.0 * (delen == 1 ? loop : deelBegin));
            e.Lengte = static_cast<float>(1000.0 * (delen == 1 ? +s.lengte : +deel.lengte));
            // An inner part boundary has no kernel node and gets 0.
            e.iKnoop = static_cast<int16_t>(d == 0 ? s.beginKnoop : 0);
            e.iVeld = 1;  // the kernel model knows no span numbers: one span
            e.iProf = static_cast<int16_t>(deel.profiel);
            e.iMat = static_cast<int16_t>(deel.materiaal);
            e.eMatSoort = ProcesStaal_MateriaalSoort(deel.materiaal - 1);
            if (!IsStaal(deel.materiaal - 1)) nietStaal = true;
            deelBegin += +deel.lengte;
            ++n;
        }
        // The next member overwrites this entry with its own begin node; after the last member it
        // remains as the closing entry, which StaalModel_Opzet reads as the end node of the run.
        sg[n].iKnoop = static_cast<int16_t>(s.eindKnoop);
        // A rotational spring near zero is a hinge. The begin of the first member and the end of
        // the last are left out, because hinges there are end conditions rather than hinges inside
        // the run.
        if (i != eerste && s.veren[4] < 0.01) scharnier = true;
        if (i != laatste && s.veren[10] < 0.01) scharnier = true;
        loop += +s.lengte;
        if (i == laatste) {
            laatsteGevonden = true;
            break;
        }
    }
    IG.nstvn = static_cast<int16_t>(n);
    // 8.
    if (nietStaal) KRSTL_Next_Error(&ERR, 49, 10);
    if (Ernstig(ERR)) {
        *lengte = 0.0f;
        return;
    }
    if (scharnier) KRSTL_Next_Error(&ERR, 60, 5);
    // Happens when the last member comes before the first in beam order, so the walk runs to the
    // end of the beam without meeting it.
    if (!laatsteGevonden) KRSTL_Next_Error(&ERR, 93, 10);
    bool tegen = false, velden = false, materialen = false;
    for (int j = 0; j < n; ++j) {
        tegen = tegen || sg[j].iRiStaaf == -1;
        if (j > 0) {
            velden = velden || sg[j].iVeld != sg[j - 1].iVeld;
            materialen = materialen || sg[j].iMat != sg[j - 1].iMat;
        }
    }
    if (tegen) KRSTL_Next_Error(&ERR, 38, 10);
    if (velden) KRSTL_Next_Error(&ERR, 42, 3);
    if (materialen) KRSTL_Next_Error(&ERR, 95, 2);
    // 9. - 10. Profiles.
    const STR_PROFIEL_GEG* buffer = KRSTL_GetProfBuffer_Pointer();
    const int nBuffer = KRSTL_GetProfBuffer_Aantal();
    int minW = -1, minI = -1, matMin = 0;
    float w = 0.0f;
    double I = 0.0;
    bool wisselt = false, geintegreerd = false, raat = false, staalBeton = false, verlopend = false;
    bool typeWisselt = false, eenGroep = true;
    int type0 = -1, groep0 = -1;
    for (int j = 0; j < n; ++j) {
        // Neighbouring parts with the same profile are examined once. Reaching the code below with
        // j > 0 therefore means that the profile changes along the run.
        if (j > 0 && sg[j].iProf == sg[j - 1].iProf) continue;
        const int p = sg[j].iProf - 1;
        if (!buffer || p < 0 || p >= nBuffer) {
            KRSTL_Next_Error(&ERR, 78, 10);
            return;
        }
        if (j > 0) wisselt = true;
        // The buffer profile carries its orientation (read from the name when it was filled).
        const STR_PROFIEL_GEG& P = buffer[p];
        const auto type = static_cast<KRPRF_TYPE>(P.type);
        if (type0 < 0) type0 = P.type;
        typeWisselt = typeWisselt || P.type != type0;
        if (groep0 < 0) groep0 = P.iRecStlMat;
        eenGroep = eenGroep && P.iRecStlMat == groep0;
        geintegreerd = geintegreerd || KRPRF_IsProfKenmerk_GeintegreerdProfiel(type) == 1;
        raat = raat || KRPRF_IsProfKenmerk_RaatProfiel(type) == 1;
        staalBeton = staalBeton || KRPRF_IsProfKenmerk(type, KRPRF_KENMERK_GROEP) == 33;
        verlopend = verlopend || sg[j].iProfIsVerlopend != 0;
        const int as = StaalSnede_As(P.rich);
        if (!P.geladen) {
            KRSTL_Next_Error(&ERR, 44, 10);
            minW = p;
            matMin = sg[j].iMat;
            continue;
        }
        // The governing profile has the smallest section modulus about its own bending axis, and
        // the material of its part goes with it.
        if (minW < 0 || P.w[as] < w) {
            minW = p;
            w = P.w[as];
            matMin = sg[j].iMat;
        }
        if (minI < 0 || P.i[as] < I) {
            minI = p;
            I = P.i[as];
        }
    }
    if (wisselt) {
        // Ordinary profiles may change along the run with a level 3 message. Integrated,
        // castellated and steel-concrete profiles must come from one group, except that integrated
        // ones of a single type may differ in group.
        if (!geintegreerd && !raat && !staalBeton) KRSTL_Next_Error(&ERR, 43, 3);
        else if (!eenGroep && (!geintegreerd || typeWisselt)) KRSTL_Next_Error(&ERR, 78, 10);
    }
    if (verlopend) KRSTL_Next_Error(&ERR, 94, 2);
    // The closing entry gets the governing numbers too. With no governing profile the stored
    // number is 0.
    for (int j = 0; j <= n; ++j) {
        sg[j].iProfMin = static_cast<int16_t>(minW + 1);
        sg[j].iMatMin = static_cast<int16_t>(matMin);
    }
    // The weakest and the most flexible profile can differ: with W 500 and I 8000 against W 400
    // and I 9000 the second governs strength and the first stiffness.
    if (minI >= 0 && minW >= 0 && minI != minW) KRSTL_Next_Error(&ERR, 89, 5);
    // 11. The kernel model keeps no Dividared bulkhead lists, so message 98 cannot arise.
    // 12.
    *lengte = static_cast<float>(1000.0 * loop);
}

void StaalModel_Opzet(STR_REK_MODEL* m, StaalModelLijsten* /*lijsten*/, int rij, STR_STAAL* R, double* hoek,
                      int* mislukt) {
    STR_INVOER_GEG& IG = R->IG;
    STR_KRACHTEN& KR = R->KR;
    STR_FOUT_WAARSCHUWING& ERR = R->ERR;
    *mislukt = 0;
    // 1. - 2.
    IG.rekenmodel = 1;
    IG.VeldNr = rij + 1;
    int balk = 0, soort = 0;
    float lengte = 0.0f;
    double ketenHoek = 0.0;
    StaalModel_Staafketen(m, IG.staaf1 - 1, IG.staaf2 - 1, R, &balk, &soort, &lengte, &ketenHoek);
    // Set before the failure test, because MinimaalRecord places its end section at this length.
    KR.lschema[0] = lengte;
    IG.lsys = lengte;
    IG.BalkNr = balk;
    IG.StaafType = soort;
    if (Ernstig(ERR) || IG.nstvn <= 0) {
        *mislukt = 1;
        MinimaalRecord(R);
        return;
    }
    // 3. Profile and material checks.
    const STR_STAVEN_GEG* sg = IG.SG;
    const int nPg = KRSTL_Pg_Count(&R->PG), nMg = KRSTL_Mg_Count(&R->MG);
    const int rich0 = sg[0].iProf >= 1 && sg[0].iProf <= nPg ? R->PG[sg[0].iProf - 1].rich : 0;
    // Stops at the first part that fails, and the else-if chain reports one reason for it. Failure
    // does not return here: the end conditions are still determined, and step 10 reduces the
    // record.
    for (int j = 0; j < IG.nstvn && !*mislukt; ++j) {
        const int p = sg[j].iProf - 1, q = sg[j].iMat - 1;
        int code = 0;
        if (p < 0 || p >= nPg) {
            code = 78;
        } else {
            const STR_PROFIEL_GEG& P = R->PG[p];
            if (P.rich != rich0 && P.type != 12) code = 78;
            else if (!P.geladen) code = 44;
            else if (P.type == 0 || P.type == 2 || P.type == 13) code = 48;
            else if (q < 0 || q >= nMg || R->MG[q].fyd_kwaliteit < 0.1f) code = 37;
            else {
                float fy = 0, fu = 0, E = 0, G = 0, nu = 0, alpha = 0, rho = 0;
                int32_t artikel = 0;
                // The yield strength depends on the steel grade and the governing thickness of the
                // profile. A result of practically zero means no strength for that combination and
                // gives message 111.
                KRSTL_BepalingPlaatGegevens(10025, R->MG[q].staalsoort, KRSTL_ProfAfm_Tmtg_KDO(&P), &fy, &fu, &artikel,
                                            &E, &G, &nu, &alpha, &rho);
                if (fy < 0.1f) code = 111;
            }
        }
        if (code) {
            KRSTL_Next_Error(&ERR, code, 10);
            *mislukt = 1;
        }
    }
    // 4.
    KR.lschema[1] = KR.lschema[0];
    // 5. End supports.
    const int axis = StaalSnede_As(rich0);
    const int knopen[2] = {sg[0].iKnoop, sg[IG.nstvn].iKnoop};
    const double lid = Normaal180(ketenHoek);
    for (int e = 0; e < 2; ++e) {
        const int knoop = knopen[e];
        int gevonden = 0, c[3] = {};
        double richting = 0.0;
        if (knoop >= 1 && knoop <= m->aantallen->nKnopen) StaalModel_KnoopOplegCode(m, knoop, &gevonden, c, &richting);
        const bool ondersteund = knoop >= 1 && knoop <= m->aantallen->nKnopen && m->knopen[knoop - 1].ondersteund;
        // An end is held when its node is supported or when another member joins it; otherwise it
        // is an overhang.
        if (ondersteund || ProcesStaal_AantalStavenBijKnoop(m, knoop) > 1) {
            if (c[2]) {
                IG.opleg[e] = 3;
            } else {
                // Both angles are directions without sense, so a difference near 180 is as
                // parallel as one near 0: 88 against -89 differs by 177. A support acting along
                // the member does not hold it sideways, and the end keeps 0 until step 8.
                const double verschil = std::fabs(richting - lid);
                const bool evenwijdig = verschil < 15.0 || verschil > 165.0;
                IG.opleg[e] = (c[0] && c[1]) || (ondersteund && !evenwijdig) ? 1 : 0;
            }
            IG.overstek[e] = 0;
        } else {
            IG.opleg[e] = 0;
            IG.overstek[e] = 1;
        }
    }
    // 6.
    if (knopen[0] >= 1 && knopen[1] >= 1) {
        const STR_REK_KNOOP &a = m->knopen[knopen[0] - 1], &b = m->knopen[knopen[1] - 1];
        *hoek = StaalModel_Richting(+a.x, +a.z, +b.x, +b.z, false);
    }
    // 7. - 8.
    int in1 = 1, in2 = 1;
    ProcesStaal_EindenIngeklemd(m, sg[0].iStaaf, knopen[0], sg[IG.nstvn - 1].iStaaf, knopen[1], &in1, &in2);
    auto een = [](int c, int a, int b) { return c == a || c == b; };
    // This test must see the support codes before the open zeros are replaced. The second test
    // below needs the replaced codes, so that a supported end (1) with a hinged connection (4)
    // also gets classification 2.
    if ((!in1 && !in2) || (een(IG.opleg[0], 1, 3) && een(IG.opleg[1], 1, 3))) IG.klassifikatie[axis] = 2;
    const int ingeklemd[2] = {in1, in2};
    for (int e = 0; e < 2; ++e)
        if (IG.opleg[e] == 0 && IG.overstek[e] == 0) IG.opleg[e] = ingeklemd[e] ? 6 : 4;
    if (een(IG.opleg[0], 1, 4) && een(IG.opleg[1], 1, 4)) IG.klassifikatie[axis] = 2;
    IG.VerbindingsMethode[0] = IG.VerbindingsMethode[1] = -1;
    // 9. Profile kinds the module refuses.
    for (int j = 0; j < IG.nstvn && !*mislukt; ++j) {
        const int p = sg[j].iProf - 1;
        if (p < 0 || p >= nPg) continue;
        const auto type = static_cast<KRPRF_TYPE>(R->PG[p].type);
        int code = 0;
        if (KRPRF_IsProfKenmerk_GeintegreerdProfiel(type) == 1) code = 79;
        else if (KRPRF_IsProfKenmerk_RaatProfiel(type) == 1) code = 136;
        else if (R->PG[p].type == 40 || R->PG[p].type == 41) code = 124;
        if (code) {
            KRSTL_Next_Error(&ERR, code, 10);
            *mislukt = 1;
        }
    }
    if (Ernstig(ERR)) *mislukt = 1;
    // 10.
    if (*mislukt) MinimaalRecord(R);
}

void StaalModel_VulStaaf(STR_REK_MODEL* m, StaalToetsInstellingen* inst, StaalModelLijsten* lijsten, int rij,
                         STR_STAAL* R) {
    STR_INVOER_GEG& IG = R->IG;
    STR_KRACHTEN& KR = R->KR;
    STR_STL_ALGEMEEN& SA = R->SA;
    // 1.
    double hoek = 0.0;
    int mislukt = 0;
    StaalModel_Opzet(m, lijsten, rij, R, &hoek, &mislukt);
    if (mislukt) return;
    ProcesStaal_Oplegging* invoer = lijsten ? ProcesStaal_Element<ProcesStaal_Oplegging>(lijsten->staafInvoer, rij) : nullptr;
    // 2. Restraint texts.
    if (invoer) {
        // The precision limits the read to the size of the field, so a text that fills it without
        // a terminator is copied correctly.
        std::snprintf(KR.szKipsteunenBovenInvoer, sizeof KR.szKipsteunenBovenInvoer, "%.*s",
                      static_cast<int>(sizeof invoer->kipsteunenBoven), invoer->kipsteunenBoven);
        std::snprintf(KR.szKipsteunenOnderInvoer, sizeof KR.szKipsteunenOnderInvoer, "%.*s",
                      static_cast<int>(sizeof invoer->kipsteunenOnder), invoer->kipsteunenOnder);
    }
    bool toon = !(QN_SettingGetCurrentFamilie() == 5 && IG.bgk != -1);
    int status = 0;
    StaalKip_SteunAfstanden(invoer, rij, &KR, 1, &toon, &status, "", KR.szKipsteunenBovenInvoer,
                            KR.szKipsteunenOnderInvoer);
    // The parser reads the texts without rewriting them: the member row keeps its own.
    if (status == 23 || status == 97 || status == 169) KRSTL_Next_Error(&R->ERR, status, 10);
    // 3.
    int16_t n = 0;
    // Returning here or at a failed allocation below leaves the record partly filled.
    if (!StaalSnede_Standaard(&IG, &KR, &n)) return;
    StaalSnede_StaafNummers(n, &IG);
    IG.nDrsn = n;
    StaalModel_SnedenPerStaaf(&IG);
    // 4.
    StaalDrempels d = Drempels(R);
    // Unit code 12 goes with kN and kNm, code 11 with N and Nmm; the code and the scaling in step
    // 8 must change together.
    KR.unit_KR_D = 12;
    // 5.
    if (!StaalSnede_KrachtenUitRaamwerk(m, inst, lijsten, rij, R, d)) return;
    // The number of sections is read back after the forces are collected, and the section ranges
    // per member and the thresholds are determined again from the current record.
    n = IG.nDrsn;
    if (!KRSTL_Malloc_Dg(std::max<int16_t>(n, 1), &IG.DG)) return;
    StaalModel_SnedenPerStaaf(&IG);
    d = Drempels(R);
    const int pMtg = MaatgevendProfiel(R);
    const int as = pMtg >= 0 ? StaalSnede_As(R->PG[pMtg].rich) : 0;
    // 6.
    (as == 0 ? KR.plts_my_extr : KR.plts_mz_extr) = ExtreemPositie(R, as, d.M);
    // 7.
    if (!KRSTL_Malloc_Bel_D(n, &R->BEL.BEL_D) || !KRSTL_Malloc_Res_D(n, &R->RES.RES_D) ||
        !KRSTL_Malloc_BrandIntLig(n, &R->RES.pBrandIntLig) || !KRSTL_Malloc_DividAredRes(n, &R->RES.pKP_DividAredRes))
        return;
    SA.begin = 1;
    SA.einde = n;
    SA.einde2 = 2;
    SA.middeny = SA.middenz = SA.mymax = SA.mzmax = -1;
    // Leaves -1 when no interior section is marked as the middle, which the buckling routines read
    // as a zero moment.
    for (int i = 1; i + 1 < n; ++i)
        if (IG.DG[i].eSoortPos & SNEDE_MIDDEN) SA.middeny = SA.middenz = static_cast<int16_t>(i + 1);
    // The moments are still in kNm, hence the factor 1e6 against a threshold in Nmm.
    ZoekExtremen(R, d.M, 1e6f);
    SA.maxdrsn = n;
    SA.maxextra = 0;
    // 8.
    for (int i = 0; i < n; ++i) {
        STR_STAALKRACHTEN_PER_DRSN& k = KR.KR_D[i];
        k.nsd *= 1000.0f;
        k.vsd[0] *= 1000.0f;
        k.vsd[1] *= 1000.0f;
        k.Psd[0] *= 1000.0f;
        k.Psd[1] *= 1000.0f;
        k.msd[0] *= 1e6f;
        k.msd[1] *= 1e6f;
        k.mwr *= 1e6f;
        k.mbi *= 1e6f;
    }
    KR.unit_KR_D = 11;
    // 9.
    for (int i = 0; i < n; ++i) {
        STR_DOORSN_STAALSTAAF& s = IG.DG[i];
        // The section leads to its member part, the part to its profile and the profile to its
        // group, from which class and strength come. A section without a valid profile uses group
        // index 0; without a group the class is 1 and the strength 0.
        const int j = s.iStaafVolgNr - 1;
        const int p = j >= 0 && j < IG.nstvn ? IG.SG[j].iProf - 1 : -1;
        const int g = p >= 0 && p < KRSTL_Pg_Count(&R->PG) ? R->PG[p].iRecStlMat : 0;
        const StaalProfielVerwijzing* groep =
            inst ? ProcesStaal_Element<StaalProfielVerwijzing>(inst->profielGroepen, g) : nullptr;
        s.ePG_Klasse = 1;
        s.ePG_MinKlasse = groep ? groep->min_klasse : 1;
        s.eKlasseMethode = 0;
        s.fMG_fyd = s.fMG_sigma_plooi = groep ? groep->fy : 0.0f;
        s.fMG_tau_plooi = KRSTL_Bep_Tauyd(s.fMG_fyd);
    }
    // 10.
    const int belastingSoort = invoer ? invoer->belastingSoort : 0;
    ProcesStaal_KrachtVerloop(inst ? inst->krachtVerlopen : nullptr, rij, belastingSoort, R);
    // Searched again once the force lines are complete, now with factor 1 because step 8 converted
    // the moments to Nmm.
    ZoekExtremen(R, d.M, 1.0f);
    SA.mwrmax = as == 1 ? SA.mzmax : SA.mymax;
    // 11.
    for (int e = 0; e < 2; ++e) KR.opleg_breedte[e] = KR.opleg_eindmaat[e] = 0.0f;
    // 12.
    KRSTL_Bep_BelastingVorm(&SA, R->PG, &IG, &KR, 0, &R->BEL);
    KRSTL_SetKipKnikResMode(0);
    float kwart = 0.0f, drieKwart = 0.0f;
    for (int i = 0; i < n; ++i) {
        // Handed over in kNm, as StaalKip_EquivLasten multiplies by 1e6 itself.
        if (IG.DG[i].eSoortPos & SNEDE_KWART) kwart = KR.KR_D[i].msd[0] / 1e6f;
        if (IG.DG[i].eSoortPos & SNEDE_DRIEKWART) drieKwart = KR.KR_D[i].msd[0] / 1e6f;
    }
    const float xExt = as == 0 ? KR.plts_my_extr : KR.plts_mz_extr;
    StaalKip_EquivLasten(m, R, d, xExt, kwart, drieKwart, belastingSoort);
    // 13.
    STR_KRACHT_KIP_EN_KNIKKIP& kip = KR.kip_knikkip[0];
    const bool lijst4 = kip.keuze_ongest_lengte[0] == 4 || kip.keuze_ongest_lengte[1] == 4;
    const bool lijst5 = kip.keuze_ongest_lengte[0] == 5 || kip.keuze_ongest_lengte[1] == 5;
    // Choice 5 keeps the parts as first parsed. For the other choices the restraints are parsed
    // again, so the number of parts must be read after this call.
    if (!lijst5) StaalKip_EffectieveSteunen(invoer, rij, R, &toon, &status);
    // Without choice 4 or 5, or with no parts on either side, the parts share the whole-member
    // q-load and carry no point load. That load must therefore be ready before this step.
    if ((!lijst4 && !lijst5) || (kip.aantal_delen[0] <= 0 && kip.aantal_delen[1] <= 0)) {
        for (int z = 0; z < 2; ++z)
            for (int p = 0; p < KIP_MAX_DELEN; ++p) {
                kip.kip_q[z][p] = kip.qlast;
                kip.kip_F[z][p] = 0.0f;
            }
    } else {
        StaalKip_DeelLasten(m, R, d, KR.lschema[0] / 1000.0f);
    }
    // 14.
    KR.lknik[0] = KR.lschema[0];
    KR.lknik[1] = KR.lschema[1];
    if (lijst4) kip.longest = KR.lschema[1];
    // 15.
    const float ncsd = KRSTL_Bep_Ncsd_Stab(&IG, &KR, &R->BEL);
    KR.aanp_bel[0] = KR.aanp_bel[1] = ncsd;
    // Compression is negative. The warning needs more than 1 N of it and an axial force that
    // differs between the ends by over ten times the threshold: 500 N for a threshold of 50 N.
    if (ncsd < -1.0f && std::fabs(KR.KR_D[0].nsd - KR.KR_D[n - 1].nsd) > 10.0f * d.N)
        KRSTL_Next_Error(&R->ERR, 47, 5);
    // 16.
    R->BG.tweede_orde_effekt = !inst || inst->staafSoort == 2 ? 1.0f : inst->tweedeOrdeFactor;
    // 17.
    const StaalDoorbuigingInstelling* drb =
        lijsten ? ProcesStaal_Element<StaalDoorbuigingInstelling>(lijsten->doorbuigingInstelling, rij) : nullptr;
    // Concerns a member without overhangs that has several restrained parts while its fork length
    // is under 99 % of the member length: below 5940 for 6000 mm.
    if (drb && !drb->overstekLinks && !drb->overstekRechts && kip.gaffelLengte < 0.99f * KR.lschema[0] &&
        (kip.aantal_delen[0] > 1 || kip.aantal_delen[1] > 1))
        KRSTL_Next_Error(&R->ERR, 70, 10);
    // 18.
    if (const StaalAandeel* aandeel = inst ? ProcesStaal_Element<StaalAandeel>(inst->aandelen, rij) : nullptr) {
        KR.VerhoudingLinksRechts = aandeel->aandeel;
        KR.PltsPuntlast = aandeel->puntlastPositie;
    }
    ProcesStaal_StabiliteitsGegevens(
        inst, lijsten ? ProcesStaal_Element<StaalKnikGegevens>(lijsten->knikGegevens, rij) : nullptr, invoer,
        inst ? ProcesStaal_Element<StaalOpleggingGegevens>(inst->opleggingen, rij) : nullptr,
        inst ? ProcesStaal_Element<StaalWringGegevens>(inst->wringGegevens, rij) : nullptr, R);
    // Needs the final extreme sections from step 10 and moments in Nmm, so it cannot move ahead of
    // those steps.
    StaalKip_qBelasting(R, d, belastingSoort);
}
