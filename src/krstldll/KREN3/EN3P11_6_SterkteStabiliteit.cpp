// The strength and stability procedure of the chapter-6 driver: the section checks that the
// kinds of loading call for, section by section, with two trial passes that find the bulkhead
// zones of a Dividared; the castellated-beam checks; lateral-torsional buckling at supports with
// bottom-flange fixity; and the member stability checks of EN 1993-1-1 6.3.
#include <algorithm>
#include <cmath>
#include <vector>

#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "EN3P11_631.h"
#include "EN3P11_6.h"
#include "EN3P11_632.h"
#include "EN3P11_633.h"
#include "Stlintlig.h"
#include "Stlraatlig.h"
#include "EN3P11_6_intern.h"
#include "NA3.h"
#include "STLTOETS.h"
#include "StlAlloc.h"
#include "StlBelastingVorm.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlInvoerKontrole.h"
#include "StlProfMat.h"
#include "StlStaafOverzicht.h"
#include "Stlintlig.h"
#include "plat_krprf.h"

using namespace stl62;

namespace {

constexpr int32_t REKENMODULE_PER_DOORSNEDE = 3;
constexpr int32_t REKENMODEL_EERSTE_ORDE = 1;
constexpr int32_t ART_ZWAKKE_AS = 43231;
constexpr int32_t NORM_RAATLIGGERS = 46500;
constexpr int32_t ART_RAAT_STEUNMOMENTEN = 46503;
constexpr int32_t MLD_RAAT_STEUNMOMENTEN = 96;
constexpr int32_t KENMERK_KIPGEVOELIG_BEREKEND = 22;
constexpr int32_t SCHOTDIKTE = 15;
// A section passes its trial when none of its unity checks exceeds this.
constexpr float UC_OK = 1.004999f;
constexpr double GRAAD = 3.14159265358979323846 / 180.0;

int16_t ProfielType(STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, int d) {
    int16_t iProf = 0;
    KRSTL_GetProfMatIndices(IG, static_cast<int16_t>(d + 1), &iProf, nullptr, nullptr, 1);
    return KRSTL_GeldigeIndex(PG, iProf) ? PG[iProf].type : static_cast<int16_t>(-1);
}

bool Belast(const STR_BELASTINGSOORT* BEL, int d) {
    return KRSTL_GeldigeIndex(BEL->BEL_D, d) && BEL->BEL_D[d].plaats != 0;
}

// The largest magnitude of My at the standard section (1-based), 0 when there is none.
float MyOpDoorsnede(const STR_KRACHTEN* KR, const STR_INVOER_GEG* IG, int nr) {
    const int d = nr - 1;
    if (d < 0 || d >= KRSTL_Begrensd(KR->KR_D, IG->nDrsn)) return 0.0f;
    return std::fabs(KR->KR_D[d].msd[0]);
}

// The passes of one range of sections.
struct Bereik {
    const STR_STL_ALGEMEEN* SA;
    const STR_BASIS_GEG* BG;
    STR_PROFIEL_GEG* PG;
    STR_PROFIEL_GEG* PG4;
    STR_MATERIAAL_GEG* MG;
    STR_INVOER_GEG* IG;
    STR_KRACHTEN* KR;
    STR_BELASTINGSOORT* BEL;
    STR_RESULTATEN* RES;
    int16_t* nuc;
    STR_UNITY_CHECK** UC;
    int16_t profielType;
    int16_t P;
    int first, last;

    bool PerDoorsnede() const { return IG->eRekenModule == REKENMODULE_PER_DOORSNEDE; }
    void BelastingVorm(int d) const {
        if (PerDoorsnede()) KRSTL_Bep_BelastingVorm(SA, PG, IG, KR, static_cast<int16_t>(d + 1), BEL);
    }

    void ZwakkeAsWaarschuwing() const {
        if (!BEL->buiging[1]) return;
        for (int d = first; d <= last; ++d) {
            const int16_t t = ProfielType(PG, IG, d);
            if (Kenmerk(t, KENMERK_DWARSKRACHT) && !Kenmerk(t, KENMERK_WRINGING))
                KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_ZWAKKE_AS, 0, MLD_ZWAKKE_AS);
        }
    }

    void Raatligger() const {
        const bool verhoogd = KR->IsSteunmomentenActief == 1;
        if (verhoogd) KRSTL_Verhoog_Msd_met_Mst(SA, BG, IG, KR);
        if (!BEL->buiging[1]) {
            if (IG->rekenmodel != REKENMODEL_EERSTE_ORDE) {
                const float grens = KRSTL_MGrensWaarde(PG[P].w[0]);
                if (MyOpDoorsnede(KR, IG, SA->begin) > grens || MyOpDoorsnede(KR, IG, SA->einde) > grens)
                    KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_RAATLIGGERS, ART_RAAT_STEUNMOMENTEN, 0,
                                       MLD_RAAT_STEUNMOMENTEN);
            }
            for (int d = first; d <= last; ++d) {
                BelastingVorm(d);
                if (!Belast(BEL, d)) continue;
                const int16_t s = static_cast<int16_t>(d + 1);
                env3_P11_N_3_3_2(SA, PG, MG, IG, KR, BEL, RES, s, nuc, UC, 1);
                KRSTL_Raat_Toets_Vstuk(SA, PG, MG, IG, KR, s, nuc, UC, 1);
                env3_P11_N_3_3_3_plooi(SA, PG, MG, IG, KR, BEL, RES, s, nuc, UC, 1);
            }
        }
        if (verhoogd) KRSTL_Verlaag_Msd_met_Mst(SA, BG, IG, KR);
    }

    void Doorsnede(int d, float* toestand) const {
        const int16_t dd = static_cast<int16_t>(d), eerste = static_cast<int16_t>(first);
        const bool buigingY = BEL->buiging[0] != 0, buigingZ = BEL->buiging[1] != 0;
        if (buigingY || buigingZ) {
            if (BEL->druk || BEL->trek || (buigingY && buigingZ) || Geintegreerd(profielType))
                EN3_P11_6_2_Int_NM(SA, BG, PG, PG4, MG, IG, KR, BEL, dd, eerste, toestand, RES, nuc, UC);
            else
                EN3_P11_6_2_Buiging(SA, BG, PG, PG4, MG, IG, KR, BEL, dd, eerste, toestand, RES, nuc, UC);
            if (Raat(profielType) && !PerDoorsnede()) Raatligger();
            return;
        }
        if (BEL->trek) EN3_P11_6_2_Trek(BG, PG, PG4, MG, IG, KR, BEL, dd, RES, nuc, UC);
        if (BEL->druk) EN3_P11_6_2_Druk(SA, BG, PG, PG4, MG, IG, KR, BEL, dd, RES, nuc, UC);
        if (BEL->wringing) {
            float t = 0.0f, w = 0.0f, b = 0.0f;
            EN3_P11_6_2_7_Trd(BG, PG, MG, IG, KR, dd, RES, nuc, UC, &t, &w, &b, 0);
        }
        const int16_t s = static_cast<int16_t>(d + 1);
        float uc = 0.0f;
        if (BEL->dwarskracht[0]) EN3_P11_6_2_6_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, 2, nuc, UC, &uc, 0);
        if (BEL->dwarskracht[1]) EN3_P11_6_2_6_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, 1, nuc, UC, &uc, 0);
    }

    // Unity checks from index m on: the section passes when none exceeds UC_OK.
    bool Voldoet(int m) const {
        for (int i = m; i < *nuc; ++i)
            if ((*UC)[i].eTypeMelding == UC_TYPE_TOETSING && (*UC)[i].uc > UC_OK) return false;
        return true;
    }

    void ProefResultatenWeg(int16_t nStart) const {
        for (int16_t i = nStart; *UC && i < *nuc; ++i) KRSTL_Free_Uc_Detail(&(*UC)[i].pDetail);
        *nuc = nStart;
    }

    void Voer() const {
        ZwakkeAsWaarschuwing();
        bool dividared = false;
        for (int d = first; d <= last; ++d) dividared = dividared || ProfielType(PG, IG, d) == PRF_KP_DIVIDARED;
        const int eerstePas = dividared && IG->eThetaCrBepaling_IteratieFase == 0 ? 0 : 2;
        const int16_t nStart = *nuc;
        const int nDrsn = KRSTL_Begrensd(IG->DG.get(), IG->nDrsn);
        std::vector<uint8_t> okZonder(static_cast<size_t>(nDrsn), 0), okMet(static_cast<size_t>(nDrsn), 0);

        for (int pas = eerstePas; pas <= 2; ++pas) {
            if (pas == 0 || pas == 1) {
                IG->isSchotOntwerpBezig = 1;
                const float zone = pas == 0 ? 0.0f : IG->lsys / 2.0f;
                IG->KP_SchotLengteZone[0] = IG->KP_SchotLengteZone[1] = zone;
            } else {
                IG->isSchotOntwerpBezig = 0;
                if (dividared)
                    for (int side = 0; side < 2; ++side)
                        EN3_P11_6_Bep_Schotzone(PG, IG, RES, okZonder.data(), okMet.data(), first, last, side);
            }
            float toestand[2] = {-1.0f, -1.0f};
            int m = *nuc;
            for (int d = first; d <= last; ++d) {
                BelastingVorm(d);
                Doorsnede(d, toestand);
                if (ProfielType(PG, IG, d) != PRF_KP_DIVIDARED) continue;
                if (pas == 0) okZonder[static_cast<size_t>(d)] = Voldoet(m) ? 1 : 0;
                if (pas == 1) okMet[static_cast<size_t>(d)] = Voldoet(m) ? 1 : 0;
                m = *nuc;
            }
            if (pas < 2) ProefResultatenWeg(nStart);
        }
        IG->isSchotOntwerpBezig = 0;
        if (!PerDoorsnede()) KipBijSteunpunten();
    }

    // EN 1993-1-1 6.3.2.5 at the supports with bottom-flange fixity.
    void KipBijSteunpunten() const {
        const STR_PROFIEL_GEG& prof = PG[P];
        if (NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(prof.type, prof.h, prof.b) != JA ||
            !Kenmerk(prof.type, KENMERK_KIPGEVOELIG_BEREKEND))
            return;
        constexpr int nOpleg = sizeof KR->opleg_type / sizeof KR->opleg_type[0];
        for (int w = SA->begin - 1; w <= SA->einde2 - 1; ++w) {
            if (w < 0 || w >= nOpleg) continue;
            const int d = w == SA->begin - 1 ? SA->begin - 1 : SA->einde - 1;
            if (KR->opleg_type[w] == 2 || KR->opleg_type[w] == 3)
                EN3_P11_6_3_2_5_h1(SA, PG, MG, IG, KR, RES, d + 1, UC, nuc);
        }
    }
};

}  // namespace

void EN3_P11_6_Fundamenteel_SterkteEnStabiliteitsToetsing(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG,
                                                          STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                                          STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                                          STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                                          STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC,
                                                          int16_t profielType, int16_t P) {
    if (!SA || !IG || !KR || !BEL || !RES || !nuc || !UC || !KRSTL_GeldigeIndex(PG, P)) return;
    // The classes and torsional moments of the member stay as they are through its checks (a
    // temporary class drops what was found).
    const KRSTL_StaafOverzichtScope overzicht(IG, KR);
    const int nDrsn = KRSTL_Begrensd(IG->DG.get(), IG->nDrsn);
    Bereik b{SA, BG, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC, profielType, P, 0, nDrsn - 1};
    // The section checks take each section's own class where its N and M give a higher one than
    // the member's governing section (a section in near-uniform compression with a class-4 web was
    // checked plastically); the member checks below keep the member's class.
    if (IG->eRekenModule == REKENMODULE_PER_DOORSNEDE) {
        const KRSTL_EigenKlassenScope eigen(PG, PG4, IG, KR);
        for (int i = 0; i < nDrsn; ++i) {
            b.first = b.last = i;
            b.BelastingVorm(i);
            b.Voer();
        }
        return;
    }
    if (nDrsn > 0) {
        const KRSTL_EigenKlassenScope eigen(PG, PG4, IG, KR);
        b.Voer();
    }

    // Member stability.
    const bool buiging = BEL->buiging[0] || BEL->buiging[1];
    const bool A = buiging && BEL->knik;
    const bool B = BEL->buiging[0] && BEL->buiging[1] && !BEL->trek;
    // A leaning load beyond the member's own compression bends a member without moments of its
    // own: its moment n/(n - 1) N e0 enters (6.61) and (6.62) all the same.
    const bool pendel = BEL->knik && KRSTL_IsAanpendelendeBelasting(KR, RES->ncsd);
    if (Raat(profielType) || Geintegreerd(profielType) || (!A && !B && !pendel)) return;
    if (KRSTL_NGrensWaarde(PG[P].a) > std::fabs(RES->ncsd)) {
        EN3_P11_6_3_1_1_Toets(SA, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC);
        KRSTL_ControleTorsieStabEnTorsieKnikStab(SA, PG, PG4, MG, IG, KR, RES, UC, nuc);
    }
    EN3_P11_6_3_3_Toets(SA, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC);
}

void EN3_P11_6_Bep_Schotzone(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_RESULTATEN* RES, const uint8_t* okZonder,
                             const uint8_t* okMet, int first, int last, int side) {
    if (!IG || !okZonder || !okMet || side < 0 || side > 1 || first > last) return;
    // The middle of the range (first + (last - first) / 2): ranges of one section start anywhere.
    const int midden = first + (last - first) / 2;
    const int stap = side == 0 ? 1 : -1;
    int e = side == 0 ? first : last;
    bool gestapt = false;
    while (e >= first && e <= last && !okZonder[e] && okMet[e] && (side == 0 ? e <= midden : e >= midden)) {
        e += stap;
        gestapt = true;
    }
    IG->KP_SchotLengteZone[side] = 0.0f;
    if (!gestapt) return;
    e = std::min(std::max(e, first), last);
    const STR_DOORSN_STAALSTAAF* DG = IG->DG;
    const float m = side == 0 ? DG[e].xPos : IG->lsys - DG[e].xPos;

    const int iSchot = IG->KP_SchotProfNr[side];
    const STR_PROFIEL_GEG* schot = KRSTL_GeldigeIndex(PG, iSchot) ? &PG[iSchot] : nullptr;
    const STRUCTPROFIELEXTRA_KP_DIVIDARED* kp = KRSTL_Dividared_GetSafeDataPointer(schot);
    if (!kp) return;
    const double p = kp->dHohSlobgatFlens;
    // Without a pitch no number of bulkheads reaches the zone.
    if (!(p > 1e-6)) return;
    const double bTop = KRPRF_Intlig_Breedte_Bovenplaat(schot->naam);
    const double l = p - 2.0 * (bTop / 2.0 - kp->dar - kp->dtw / 2.0) *
                             std::tan(static_cast<double>(KRSTL_KP_DividAred_GetHoekDamwandLijf()) * GRAAD);
    double n = 0.5, t = 0.0;
    do {
        n += 1.0;
        t = (n + 0.5) * p + l / 2.0;
    } while (t < m);
    IG->KP_SchotLengteZone[side] = static_cast<float>(t);
    STR_RES_KP_DIVIDARED* res = RES ? RES->pKP_DividAredRes : nullptr;
    if (!res) return;
    STR_KP_DIVIDARED_SCHOTZONE& z = res->schotten[side];
    z.nSchot = static_cast<float>(n);
    z.SchotDikte = static_cast<float>(SCHOTDIKTE);
    const STR_STAVEN_GEG* SG = IG->SG;
    const int nStaven = KRSTL_Begrensd(SG, IG->nstvn);
    if (nStaven <= 0) return;
    // The end node: the member array holds start nodes; the last member ends at the next node.
    z.knoopNR = side == 0 ? SG[0].iKnoop : SG[nStaven - 1].iKnoop + 1;
}
