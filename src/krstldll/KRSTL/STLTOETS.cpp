/*
 * Runs the strength and stability check of one steel member and gathers the outcome in a list of
 * unity checks and warnings. The main routine finds the governing profile, adds second-order
 * support moments, classifies the loading and then takes one check path: capacity table, filled
 * tube or the general EN 1993-1-1 route. The steps after that read the list built so far, so their
 * order matters: they add warnings, blank remarks that do not apply, mark governing sections and
 * settle the unloaded message. Count and list travel together as pn and plist.
 */
#include "STLTOETS.h"

#include <cmath>

#include "EN3P11_6.h"
#include "EN3P11_631.h"
#include "EN3P11_Algemeen.h"
#include "NA3.h"
#include "StlBelastingVorm.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaalBeton.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "plat_krprf.h"

namespace {

// Message numbers of the driver.
constexpr int32_t MLD_ONBELAST = 57;
constexpr int32_t MLD_U_PROFIEL_ZWAKKE_AS = 66;
constexpr int32_t MLD_GEEN_KNIK = 71;
constexpr int32_t MLD_GEEN_BUIGTORSIEKNIK = 73;
constexpr int32_t MLD_GEEN_TORSIEKNIK = 74;
constexpr int32_t MLD_ONGELIJKE_VERDELING = 75;
constexpr int32_t MLD_GEEN_KIP = 76;
constexpr int32_t MLD_RAATLIGGER = 87;
constexpr int32_t MLD_VERVALT_BIJ_BRAND = 127;
constexpr int32_t MLD_ALLEEN_KRACHTEN_IN_VLAK = 134;
constexpr int32_t MLD_GEVULDE_BUIS_OP_TREK = 150;
constexpr int32_t MLD_CAPACITEITENTABEL = 176;
constexpr int32_t MLD_KIP_OPMERKING = 46;

constexpr int32_t NORM_GEINTEGREERDE_LIGGERS = 46398;

// Profile properties of the profile library.
constexpr int32_t KENMERK_BUIGTORSIEKNIK = 29;
constexpr int32_t KENMERK_BUIGTORSIEKNIK_TOETSBAAR = 30;
constexpr int32_t KENMERK_TORSIEKNIK = 31;
constexpr int32_t KENMERK_TORSIEKNIK_TOETSBAAR = 32;

bool Waarschuwing(int32_t type) { return KRSTL_IsStaalWarning(type) != 0; }

// The 0-based section of a 1-based number, when the member has it.
bool Doorsnede(const STR_INVOER_GEG* IG, int nr, int& i) {
    // i is set even when the result is false, so test the result before using i as an index.
    i = nr - 1;
    return nr >= 1 && i < KRSTL_Begrensd(IG->DG.get(), IG->nDrsn);
}

// Section numbers the member does not have are skipped, so 0 can stand for no section. The flag is
// OR-ed in and leaves the other position bits as they were.
void Markeer(STR_INVOER_GEG* IG, int nr) {
    int i;
    if (Doorsnede(IG, nr, i)) IG->DG[i].eSoortPos |= STLPOS_MAATGEVEND;
}

// Second-order surcharge on the support moments: the moments at the ends of the member times
// the surcharge above 1, about the axis of bending of the profile.
void TweedeOrdeSteunmomenten(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, const STR_PROFIEL_GEG* P,
                             const STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t* pn, STR_UNITY_CHECK** plist) {
    // A factor of 1 within rounding adds nothing: mst keeps its earlier values and the article is
    // not reported.
    if (!BG || BG->tweede_orde_effekt <= 1.0001f) return;
    // rich 0 or 2 selects moment index 0, other values index 1; without a profile it is index 0.
    const int as = P && P->rich != 0 && P->rich != 2 ? 1 : 0;
    // Only the part above 1 is stored: a factor of 1.15 and an end moment of 200 give 0.15 * 200 =
    // 30, not 230.
    const float toeslag = BG->tweede_orde_effekt - 1.0f;
    const int n = KRSTL_Begrensd(KR->KR_D, IG->nDrsn);
    const int begin = SA->begin - 1, einde = SA->einde - 1;
    if (KR->KR_D && begin >= 0 && begin < n) KR->mst[0][as] = KR->KR_D[begin].msd[as] * toeslag;
    if (KR->KR_D && einde >= 0 && einde < n) KR->mst[1][as] = KR->KR_D[einde].msd[as] * toeslag;
    EN3_P11_5_2_2_h5(BG, pn, plist);
}

// The search goes by message number alone, so the same message under another article also keeps
// the new one out.
void WaarschuwingEenmaal(int16_t* pn, STR_UNITY_CHECK** plist, int32_t norm, int32_t artikel, int32_t melding) {
    if (!KRSTL_MeldingExists(*pn, *plist, melding)) KRSTL_Next_Warning(pn, plist, 0, 0.0f, norm, artikel, 0, melding);
}

// A profile with a capacity table: a Deltabeam is checked section by section against it.
void CapaciteitenTabel(const STR_PROFIEL_GEG& P, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, int16_t* pn,
                       STR_UNITY_CHECK** plist) {
    if (!KRPRF_IsDeltabeamProfiel(P.type)) return;
    const STR_EXTRA_PROFIEL_GEG* extra = P.pExtra_PG;
    const STRUCTPROFIELEXTRA_DELTABEAM* db = extra ? extra->pDeltaBeam : nullptr;
    const STR_DOORSN_STAALSTAAF* DG = IG->DG;
    // Bounded by both arrays, because i indexes the sections and the forces alike.
    const int n = KRSTL_Begrensd(KR->KR_D, KRSTL_Begrensd(DG, IG->nDrsn));
    if (db)
        for (int i = 0; i < n; ++i)
            KRSTL_Toets_DeltaBeam(pn, plist, static_cast<int16_t>(i), DG[i].xPos, KR->KR_D, db,
                                  static_cast<uint8_t>(IG->isSchotOntwerpBezig));
    // These messages follow even when there is no Deltabeam data and the section checks were left
    // out.
    WaarschuwingEenmaal(pn, plist, NORM_EN1993_1_1, 43281, MLD_GEEN_KNIK);
    WaarschuwingEenmaal(pn, plist, NORM_EN1993_1_1, 43286, MLD_GEEN_KIP);
    WaarschuwingEenmaal(pn, plist, NORM_GEINTEGREERDE_LIGGERS, 46406, MLD_ALLEEN_KRACHTEN_IN_VLAK);
    WaarschuwingEenmaal(pn, plist, 0, 0, MLD_CAPACITEITENTABEL);
}

// In the fire combination a member that may fall out gets message 127 when nothing in its list
// says that it carries load.
void VervaltBijBrand(const STR_INVOER_GEG* IG, int16_t* pn, STR_UNITY_CHECK** plist) {
    int ernstig = 0, lichteWaarschuwingen = 0, belasteToetsingen = 0;
    const STR_UNITY_CHECK* list = *plist;
    for (int16_t i = 0; list && i < *pn; ++i) {
        const STR_UNITY_CHECK& e = list[i];
        // Severity is tested first, so a warning of severity 6 or more counts as serious and not
        // as light.
        if (KRSTL_Bepaal_Ernst_Melding(e.eMelding) >= 6)
            ++ernstig;
        else if (Waarschuwing(e.eTypeMelding))
            ++lichteWaarschuwingen;
        else if (e.eTypeMelding == UC_TYPE_TOETSING && e.uc > 0.01f)
            ++belasteToetsingen;
    }
    // Checks that all stay at uc 0.01 or below meet the first part, and so does an empty list. One
    // check at 0.3 fails it, and one entry of severity 6 or more blocks the message in either
    // case.
    if ((lichteWaarschuwingen == *pn || belasteToetsingen == 0) && ernstig == 0 && IG->belcombtype == 6 &&
        IG->iStaafVervaltBijBrand == 1)
        KRSTL_Next_Warning(pn, plist, 0, 0.0f, 0, 0, -1, MLD_VERVALT_BIJ_BRAND);
}

// Goes through the bars of the member without looking for earlier messages, so two bars with the
// same kind of profile give the message twice.
void ProfielWaarschuwingen(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                           const STR_BELASTINGSOORT* BEL, int16_t* pn, STR_UNITY_CHECK** plist) {
    const STR_STAVEN_GEG* SG = IG->SG;
    const int nStaven = KRSTL_Begrensd(SG, IG->nstvn);
    for (int k = 0; k < nStaven; ++k) {
        // iProf counts from 1 here; 0 and numbers outside PG are skipped before the profile is
        // read.
        if (SG[k].iProf < 1 || !KRSTL_GeldigeIndex(PG, SG[k].iProf - 1)) continue;
        const int16_t type = PG[SG[k].iProf - 1].type;
        if (KRPRF_IsProfKenmerk_U_Vormig(type) && BEL->buiging[1])
            KRSTL_Next_Warning(pn, plist, 0, 0.0f, 0, 0, 0, MLD_U_PROFIEL_ZWAKKE_AS);
        // A share within one point of 50 counts as even: 50.8 stays silent, 48.5 gives the
        // warning.
        if (KRPRF_IsProfKenmerk_GeintegreerdProfiel(type) && std::fabs(KR->VerhoudingLinksRechts - 50.0f) > 1.0f)
            KRSTL_Next_Warning(pn, plist, 0, -1.0f, NORM_GEINTEGREERDE_LIGGERS, 46409, 0, MLD_ONGELIJKE_VERDELING);
        if (KRPRF_IsProfKenmerk_RaatProfiel(type))
            KRSTL_Next_Warning(pn, plist, 0, -1.0f, NORM_EN1993_1_1, 44345, 0, MLD_RAATLIGGER);
    }
}

// Without any lateral-torsional buckling check the lateral-torsional buckling remark 46 goes.
void KipOpmerking(int16_t n, STR_UNITY_CHECK* list) {
    // Two passes are needed: a single entry with f[7] set, wherever it stands, must keep all the
    // remarks.
    for (int16_t i = 0; list && i < n; ++i) {
        int32_t f[12];
        KRSTL_Bep_Soort_Artikel(list[i].plaats, list[i].eTypeMelding, list[i].artikel, &f[0], &f[1], &f[2], &f[3],
                                &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11]);
        if (f[7]) return;
    }
    // The entry stays in the list with message 0, so the positions of later entries do not shift.
    for (int16_t i = 0; list && i < n; ++i)
        if (Waarschuwing(list[i].eTypeMelding) && list[i].eMelding == MLD_KIP_OPMERKING) list[i].eMelding = 0;
}

void MaatgevendeDoorsneden(const STR_STL_ALGEMEEN* SA, STR_INVOER_GEG* IG, bool gevuldeBuis, int16_t n,
                           const STR_UNITY_CHECK* list) {
    float uc = 0.0f;
    int16_t index = 0;
    KRSTL_Bep_Maatg_Unity(n, list, &uc, &index);
    // Both member ends are marked whatever the checks gave.
    Markeer(IG, SA->begin);
    Markeer(IG, SA->einde);
    // index counts from 1 and 0 means no governing entry; the sections of the largest moments are
    // then left unmarked too.
    if (index > 0) {
        if (SA->mymax > 0) Markeer(IG, SA->mymax);
        if (SA->mzmax > 0) Markeer(IG, SA->mzmax);
        const STR_UNITY_CHECK& e = list[index - 1];
        // A governing warning, or a check without a section number, marks nothing extra.
        if (e.eTypeMelding == UC_TYPE_TOETSING && e.plaats >= 1) Markeer(IG, e.plaats);
    }
    if (gevuldeBuis) Markeer(IG, SA->middeny);
}

}  // namespace

// Returns 0 when a required record is null and 1 when the run was completed; 1 does not mean that
// the member passes. Without a valid profile or a filled tube no check path is taken, but the
// steps after it still run.
KR_CAPI int32_t KRSTL_Toets_Sterkte_Stab(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                         STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                         STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES,
                                         int16_t* pn, STR_UNITY_CHECK** plist) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!SA || !IG || !KR || !BEL || !pn || !plist) return 0;
        // Lives until the return and so spans every step below that adds to the list.
        const KRSTL_UcIndexScope index(pn, plist);

        // 1. The governing profile of the member.
        int16_t iProf = 0, iMat = 0, iDrsn = 0;
        KRSTL_GetProfMatIndices(IG, 0, &iProf, &iMat, &iDrsn, 1);
        // Here iProf is already an index from 0, unlike the iProf of a bar.
        const STR_PROFIEL_GEG* P = KRSTL_GeldigeIndex(PG, iProf) ? &PG[iProf] : nullptr;

        // 2. Second-order surcharge on the support moments, 3. the kinds of loading.
        TweedeOrdeSteunmomenten(SA, BG, P, IG, KR, pn, plist);
        // Has to precede the path choice, which reads trek, and the profile warnings, which read
        // buiging.
        KRSTL_Bep_BelastingVorm(SA, PG, IG, KR, 0, BEL);

        // 4. The check path by the kind of profile.
        const bool gevuldeBuis = StaalBeton_IsGevuldeBuis(IG, PG) != 0;
        // Tested first, so a profile with a capacity table does not reach the filled-tube or
        // general checks.
        if (P && KRPRF_IsProfielMetCapaciteitenTabel(P->type))
            CapaciteitenTabel(*P, IG, KR, pn, plist);
        else if (gevuldeBuis && BEL->trek == 0)
            StaalBeton_ToetsGevuldeBuis(SA, PG, PG4, MG, IG, KR, BEL, RES, plist, pn);
        else if (gevuldeBuis)
            KRSTL_Next_Warning(pn, plist, 0, 0.0f, 0, 0, -1, MLD_GEVULDE_BUIS_OP_TREK);
        else if (P)
            EN3_P11_6(SA, BG, PG, PG4, MG, IG, KR, BEL, RES, pn, plist);

        // 5. to 7. The fixed warnings.
        VervaltBijBrand(IG, pn, plist);
        // Added after the fire message has been decided, so these warnings do not count in that
        // decision.
        ProfielWaarschuwingen(PG, IG, KR, BEL, pn, plist);
        KipOpmerking(*pn, *plist);

        // 8. The governing sections, 9. the unloaded member.
        MaatgevendeDoorsneden(SA, IG, gevuldeBuis, *pn, *plist);
        // Comes last because it weighs the highest unity check and looks for messages 127 and 150,
        // which earlier steps may have added.
        KRSTL_MeldingStaafOnbelastVerzorgen(pn, plist);
        return 1;
    });
}

// Keeps message 57 in step with the list. A highest uc of 0.005 without the message adds it, and
// 0.4 with the message blanks it; the other two combinations change nothing, so a repeated call
// adds no second one.
KR_CAPI void KRSTL_MeldingStaafOnbelastVerzorgen(int16_t* pn, STR_UNITY_CHECK** plist) {
    KrGuardVoid([&] {
        if (!pn || !plist) return;
        float uc = 0.0f;
        int16_t index = 0;
        KRSTL_Bep_Maatg_Unity(*pn, *plist, &uc, &index);
        const int32_t onbelast = KRSTL_Zoek_Uc_Waarschuwing(*pn, *plist, MLD_ONBELAST, 1, 10);
        if (uc <= 0.01f && !onbelast) {
            // Each of these already accounts for the lack of a loaded check, so message 57 is not
            // added beside them.
            if (KRSTL_MeldingExists(*pn, *plist, MLD_VERVALT_BIJ_BRAND) ||
                KRSTL_MeldingExists(*pn, *plist, MLD_GEVULDE_BUIS_OP_TREK) || KRSTL_Bep_Hoogste_Ernst(*pn, plist) == 10)
                return;
            KRSTL_Next_Warning(pn, plist, 0, 0.0f, 0, 0, -1, MLD_ONBELAST);
        } else if (uc > 0.01f && onbelast) {
            (*plist)[onbelast - 1].eMelding = 0;
        }
    });
}

KR_CAPI int32_t KRSTL_IsHogeSterkteStaal(float fy) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const int32_t grade = KRSTL_BepalingStaalsoort(fy);
        // Relies on the grade numbers running in order up to S355; an unknown grade counts as
        // ordinary steel.
        if (grade >= STLSRT_ONBEKEND && grade <= STLSRT_S_355) return 0;
        if (grade == STLSRT_S_420 || grade == STLSRT_S_460) return 1;
        // Any grade outside both groups is reported and then treated as high strength.
        KRSTL_WaarschuwingBuitenUnitTest("Unknown steel quality", __FILE__, __LINE__);
        return 1;
    });
}

// Handles torsional and torsional-flexural buckling independently, each with two profile
// properties: the first says whether the mode applies, the second whether it can be checked. If it
// applies but cannot be checked, a message takes the place of the check.
KR_CAPI void KRSTL_ControleTorsieStabEnTorsieKnikStab(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG,
                                                      STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                                      STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES,
                                                      STR_UNITY_CHECK** plist, int16_t* pn) {
    KrGuardVoid([&] {
        int16_t iProf = 0;
        KRSTL_GetProfMatIndices(IG, 0, &iProf, nullptr, nullptr, 1);
        if (!KRSTL_GeldigeIndex(PG, iProf)) return;
        const int16_t type = PG[iProf].type;
        if (KRPRF_IsProfKenmerk(type, KENMERK_TORSIEKNIK)) {
            if (KRPRF_IsProfKenmerk(type, KENMERK_TORSIEKNIK_TOETSBAAR))
                EN3_P11_6_3_1_4_Toets_T(SA, PG, PG4, MG, IG, KR, RES, plist, pn);
            else
                KRSTL_Next_Warning(pn, plist, 0, 0.0f, NORM_EN1993_1_1, 43284, 44452, MLD_GEEN_TORSIEKNIK);
        }
        if (KRPRF_IsProfKenmerk(type, KENMERK_BUIGTORSIEKNIK)) {
            if (KRPRF_IsProfKenmerk(type, KENMERK_BUIGTORSIEKNIK_TOETSBAAR))
                EN3_P11_6_3_1_4_Toets_TF(SA, PG, PG4, MG, IG, KR, RES, plist, pn);
            else
                KRSTL_Next_Warning(pn, plist, 0, 0.0f, NORM_EN1993_1_1, 43284, 44452, MLD_GEEN_BUIGTORSIEKNIK);
        }
    });
}

// Works from the critical force to the relative slenderness, from there with the buckling curve to
// chi, and then with gamma M1 to the capacity. Either output pointer may be null.
KR_CAPI void KRSTL_CapaciteitKnikstabiliteit(float A, float I, float fy, float E, float Lcr, int32_t klasse,
                                             int32_t kromme, float* NbRd, float* chi) {
    KrGuardVoid([&] {
        switch (KRSTL_Norm()) {
            // Both outputs keep the caller's values under the older Dutch code.
            case NT_TGB: return;
            case NT_EC_NL:
            case NT_EC_CEN: {
                const float Ncr = EN3_P11_6_3_1_2_h1_Ncr(E, I, Lcr);
                // The same A and fy fill both pairs of arguments, so no separate effective section
                // enters, whatever klasse is.
                const float lambda = EN3_P11_6_3_1_3_h1_LambdaRel(klasse, A, fy, A, fy, Ncr);
                const float c = EN3_P11_6_3_1_2_h1_Chi(EN3_P11_6_3_1_2_h2(kromme), lambda);
                float gM0 = 0.0f, gM1 = 0.0f, gM2 = 0.0f;
                NA3_P11_6_1_h1(&gM0, &gM1, &gM2);
                if (chi) *chi = c;
                if (NbRd) *NbRd = EN3_P11_6_3_1_1_h3_Cap(klasse, c, A, A, fy, fy, gM1);
                return;
            }
            // Other variants, the Belgian annex included, get no reduction and a capacity so large
            // that buckling does not govern.
            default:
                if (chi) *chi = 1.0f;
                if (NbRd) *NbRd = 1e15f;
        }
    });
}
