/*
 * Judges a beam by the ratio of its deflection or end sway to the span, and a column by the
 * inverse ratio, height over displacement. The two KRSTL_Toets functions first prepare the
 * deflections in the record and then pass that same record to the beam or column routine. There an
 * Evaluatie reads it, fixes the near and far end per combination, and collects the results per
 * position in pos and those of the sway in S. The end order must be set before the sway is formed.
 * The governing value, its factor, its code and the verdict go back into the record.
 */
#include "StlDoorbuiging.h"

#include <cmath>

#include "EN3P11_6.h"
#include "EN3P11_632.h"
#include "EN3P11_633.h"
#include "Stlintlig.h"
#include "Stlraatlig.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "kr_guard.h"
#include "plat_krbel.h"
#include "plat_krprf.h"

namespace {

// These index zakking, plaats, zeeg and pos alike. Only EXTREEM and MIDDEN get a deflection in
// pos; the entries of the two ends stay zero.
constexpr int BEGIN = 0, EXTREEM = 1, MIDDEN = 2, EINDE = 3;
constexpr int32_t CODE_DOORBUIGING = 1, CODE_SCHEEFSTAND = 2;
constexpr int32_t OVERSPANNING_EENZIJDIG = 4;
constexpr int AANTAL_COMB = 4;

// The larger by magnitude; the new value wins a tie.
void Grootste(float& oud, float nieuw) {
    if (std::fabs(nieuw) >= std::fabs(oud)) oud = nieuw;
}

// Total, additional and final result of one position or of the sway.
struct Uitkomst {
    float tot = 0.0f, bij = 0.0f, eind = 0.0f;
};

// One situation block of the record: allowed value, satisfies, and the first of each pair.
struct Situatie {
    // The members are references into the record, so a Situatie passed by value still writes its
    // results there.
    float& toel;
    int32_t& voldoet;
    float& u;
    float& faktor;
    int32_t& code;
    float& verh;
};

struct Evaluatie {
    STR_STL_DOORBUIGING& d;
    float L;
    // Second-order amplification n / (n - 1): n = 5 gives 1.25 and n = 11 gives 1.1. At n of
    // 1.0001 or less the formula would blow up or change sign, so the factor is then 1.
    float nf;
    float zeeg[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    Uitkomst pos[4];
    Uitkomst S;
    int ver[AANTAL_COMB] = {EINDE, EINDE, EINDE, EINDE};   // far end per combination
    int dicht[AANTAL_COMB] = {BEGIN, BEGIN, BEGIN, BEGIN};  // near end

    explicit Evaluatie(STR_STL_DOORBUIGING& drb)
        : d(drb), L(drb.veldlengte), nf(drb.n > 1.0001f ? drb.n / (drb.n - 1.0f) : 1.0f) {
        // With an overhang on one side only, the camber belongs to that free end and enters the
        // sway. Without overhangs, or with both, it belongs to the two field positions and enters
        // the deflection.
        if (d.overstek_links && !d.overstek_rechts)
            zeeg[BEGIN] = d.u_zeeg;
        else if (d.overstek_rechts && !d.overstek_links)
            zeeg[EINDE] = d.u_zeeg;
        else
            zeeg[EXTREEM] = zeeg[MIDDEN] = d.u_zeeg;
    }
    // An index outside the four combinations falls back to combination 0, so the result can be
    // used as a subscript directly.
    int Index() const { return d.iKombTypeIndex >= 0 && d.iKombTypeIndex < AANTAL_COMB ? d.iKombTypeIndex : 0; }

    // Sets the far end of combination k to the end that moves most in combination van; on a tie
    // that is EINDE. Passing another combination as van makes k follow its order.
    void Volgorde(int k, int van) {
        const STR_STL_ZAKKING& u = d.u[van];
        const bool eindVer = std::fabs(u.zakking[EINDE]) >= std::fabs(u.zakking[BEGIN]);
        ver[k] = eindVer ? EINDE : BEGIN;
        dicht[k] = eindVer ? BEGIN : EINDE;
    }
    // The deflection of combination k at position p against the chord between its ends.
    float Doorbuiging(int k, int p, float x) const {
        const STR_STL_ZAKKING& u = d.u[k];
        // Linear interpolation between the end displacements: with ends 2 and 6 the chord at a
        // quarter of the span is 3, so a displacement of 10 there counts as 7. A span of zero
        // leaves the displacement unreduced.
        const float koorde = L > 0.0f ? u.zakking[BEGIN] + (u.zakking[EINDE] - u.zakking[BEGIN]) * x / L : 0.0f;
        return u.zakking[p] - koorde;
    }
    // Positions within 1% of an end are left out, since the chord takes away nearly all
    // displacement there. With L = 0 no position qualifies.
    bool BinnenVeld(float x) const { return x > 0.01f * L && x < 0.99f * L; }

    // Fills pos for the field positions from combinations t and k2, both read at the place found
    // in combination xVan. When the deflection check is not chosen, pos stays zero and only the
    // sway can govern.
    void Posities(int t, int k2, int xVan, bool vervangExtreem) {
        if (d.eKeuzeToetsingDoorb != 1) return;
        for (int p : {EXTREEM, MIDDEN}) {
            const float x = d.u[xVan].plaats[p];
            if (!BinnenVeld(x)) continue;
            float w[2] = {Doorbuiging(t, p, x), Doorbuiging(k2, p, x)};
            if (vervangExtreem && p == EXTREEM) {
                const float xm = d.u[xVan].plaats[MIDDEN];
                const int ks[2] = {t, k2};
                // An extreme that nearly vanishes against the chord is replaced, for each
                // combination separately, by the deflection at the middle position.
                for (int i = 0; i < 2; ++i)
                    if (std::fabs(w[i]) < 0.001f) w[i] = Doorbuiging(ks[i], MIDDEN, xm);
            }
            // Only the deflections are amplified by nf; the camber goes in as given.
            KRBEL_BepaalVerpl(w[0] * nf, 0.0f, w[1] * nf, zeeg[p], &pos[p].tot, &pos[p].bij, &pos[p].eind);
        }
    }
    void Scheefstand(int t, int k2) {
        if (d.eKeuzeToetsingScheefstand != 1) return;
        // Far end minus near end, signed. The ver and dicht entries of both combinations must
        // therefore be filled already, and in the same order.
        const auto verschil = [&](int k) { return d.u[k].zakking[ver[k]] - d.u[k].zakking[dicht[k]]; };
        const float c = std::fabs(zeeg[EINDE]) >= std::fabs(zeeg[BEGIN]) ? zeeg[EINDE] : zeeg[BEGIN];
        KRBEL_BepaalVerpl(verschil(t) * nf, 0.0f, verschil(k2) * nf, c, &S.tot, &S.bij, &S.eind);
    }
    float GrootsteOverPosities(float Uitkomst::*veld) const {
        float w = 0.0f;
        for (const Uitkomst& u : pos) Grootste(w, u.*veld);
        return w;
    }
    // Step 6 for one situation: the largest by magnitude, or for a one-sided span the smallest
    // of the results that exceed the allowed value downwards.
    float Eerste(float Uitkomst::*veld, bool eenzijdig, float toel, float faktor) const {
        // Starting from 0 is harmless because a tie goes to the new value. For a one-sided span
        // with L = 5000, factor 1 and allowed 0.004, the limit is -20: results of 30 and then -21
        // give -21, although 30 is larger in magnitude.
        float w = 0.0f;
        for (const Uitkomst& u : pos) {
            const float v = u.*veld;
            const float noemer = L * faktor;
            if (eenzijdig && std::fabs(noemer) > 1e-15f && v / noemer < -toel)
                w = std::fmin(w, v);
            else
                Grootste(w, v);
        }
        return w;
    }
};

Situatie Eind(STR_STL_DOORBUIGING& d) {
    return {d.toel_eind_doorb, d.eind_voldoet, d.u_eind, d.faktor_eind, d.eMtgTypeToetsing_eind, d.verh_u_eind};
}
Situatie Bijk(STR_STL_DOORBUIGING& d) {
    return {d.toel_bijk_doorb, d.bijk_voldoet, d.u_bij, d.faktor_bijk, d.eMtgTypeToetsing_bijk, d.verh_u_bij};
}
Situatie Tot(STR_STL_DOORBUIGING& d) {
    return {d.toel_tot_doorb, d.tot_voldoet, d.u_tot, d.faktor_tot, d.eMtgTypeToetsing_tot, d.verh_u_tot};
}

// The second result of each pair is not formed: it is cleared.
void TweedeWissen(STR_STL_DOORBUIGING& d) {
    d.u_eind2 = d.u_bij2 = d.u_tot2 = 0.0f;
    d.faktor_eind2 = d.faktor_bijk2 = d.faktor_tot2 = 1.0f;
    d.eMtgTypeToetsing_eind2 = d.eMtgTypeToetsing_bijk2 = d.eMtgTypeToetsing_tot2 = CODE_DOORBUIGING;
    d.verh_u_eind2 = d.verh_u_bij2 = d.verh_u_tot2 = 0.0f;
}

// The copy to zakking_org has to come before the castellated-beam extra, or the deflections
// without that extra are lost. The extra is requested only when the profile index is valid and the
// type is a castellated beam.
void Voorbereiden(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                  STR_KRACHTEN* KR, STR_STL_DOORBUIGING* drb) {
    for (STR_STL_ZAKKING& u : drb->u)
        for (int p = 0; p < 4; ++p) u.zakking_org[p] = u.zakking[p];
    int16_t iProf = 0;
    KRSTL_GetProfMatIndices(IG, 0, &iProf, nullptr, nullptr, 1);
    if (IG && KRSTL_GeldigeIndex(PG, iProf) && KRPRF_IsProfKenmerk_RaatProfiel(PG[iProf].type))
        KRSTL_Bep_Extra_Doorb_Raatliggers(PG, PG4, MG, IG, KR, drb);
}

}  // namespace

KR_CAPI void KRSTL_Bep_Doorb_Ligger(STR_STL_DOORBUIGING* drb) {
    KrGuardVoid([&] {
        if (!drb) return;
        STR_STL_DOORBUIGING& d = *drb;
        Evaluatie ev(d);
        const int t = ev.Index();
        constexpr int K2 = 2;
        for (int k = 0; k < AANTAL_COMB; ++k) ev.Volgorde(k, k);
        // Combination 2 takes the end order of combination t. With its own order the two sways
        // could be measured from opposite ends and differ in sign.
        ev.ver[K2] = ev.ver[t];
        ev.dicht[K2] = ev.dicht[t];
        ev.Posities(t, K2, t, true);
        ev.Scheefstand(t, K2);

        // 5. Deflection or sway per situation.
        const float L = ev.L;
        const auto kies = [&](Situatie s, float Sw, float W) {
            // The sway is measured over twice the span: with L = 5000, a sway of 30 gives 0.003
            // and a deflection of 12 gives 0.0024, so the sway governs with factor 2.
            const bool doorbuiging = std::fabs(Sw) / (2.0f * L) <= std::fabs(W) / L;
            s.faktor = doorbuiging ? 1.0f : 2.0f;
            s.code = doorbuiging ? CODE_DOORBUIGING : CODE_SCHEEFSTAND;
        };
        kies(Eind(d), ev.S.eind, ev.GrootsteOverPosities(&Uitkomst::eind));
        kies(Bijk(d), ev.S.bij, ev.GrootsteOverPosities(&Uitkomst::bij));
        d.faktor_tot = 1.0f;
        d.eMtgTypeToetsing_tot = CODE_DOORBUIGING;

        // 6. to 8.
        const bool eenzijdig = d.type == OVERSPANNING_EENZIJDIG;
        // Needs the factor that kies has set, because Eerste uses it for its limit. The sway is
        // compared again here, as Eerste can return a smaller magnitude than the one kies
        // compared.
        const auto situatie = [&](Situatie s, float Uitkomst::*veld, float Sw, bool totaal) {
            s.u = totaal ? ev.GrootsteOverPosities(veld) : ev.Eerste(veld, eenzijdig, s.toel, s.faktor);
            if (std::fabs(s.u) < 0.5f * std::fabs(Sw)) {
                s.u = Sw;
                s.faktor = 2.0f;
                s.code = CODE_SCHEEFSTAND;
            } else if (totaal) {
                s.faktor = 1.0f;
            }
            const float noemer = L * s.faktor;
            s.verh = std::fabs(noemer) > 1e-15f ? s.u / noemer : 9999.0f;
            // For a one-sided span only the negative direction is limited in the final and
            // additional situations: with 0.004 allowed, 0.006 satisfies and -0.005 does not. The
            // total situation is judged by magnitude for every span type.
            s.voldoet = eenzijdig && !totaal ? (s.verh >= -s.toel) : (std::fabs(s.verh) <= s.toel);
        };
        situatie(Tot(d), &Uitkomst::tot, ev.S.tot, true);
        situatie(Bijk(d), &Uitkomst::bij, ev.S.bij, false);
        situatie(Eind(d), &Uitkomst::eind, ev.S.eind, false);
        TweedeWissen(d);
    });
}

KR_CAPI void KRSTL_Bep_Doorb_Kolom(STR_STL_DOORBUIGING* drb) {
    KrGuardVoid([&] {
        if (!drb) return;
        STR_STL_DOORBUIGING& d = *drb;
        Evaluatie ev(d);
        constexpr int K0 = 0, K2 = 2;
        // All combinations take the end order of combination 0, so their sways share one
        // direction.
        for (int k = 0; k < AANTAL_COMB; ++k) ev.Volgorde(k, K0);
        ev.Posities(K0, K2, K0, false);
        ev.Scheefstand(K0, K2);

        const bool eenzijdig = d.type == OVERSPANNING_EENZIJDIG;
        d.faktor_eind = 1.0f;
        d.faktor_tot = 1.0f;
        d.u_tot = ev.GrootsteOverPosities(&Uitkomst::tot);
        d.u_eind = eenzijdig ? ev.Eerste(&Uitkomst::eind, true, d.toel_eind_doorb, d.faktor_eind)
                             : ev.GrootsteOverPosities(&Uitkomst::eind);
        d.eMtgTypeToetsing_eind = CODE_DOORBUIGING;
        d.eMtgTypeToetsing_tot = CODE_DOORBUIGING;
        // Here sway and deflection are compared directly, without the factor 2 of the beam, and a
        // tie goes to the sway. The final situation decides the code for the total one as well.
        if (std::fabs(d.u_eind) <= std::fabs(ev.S.eind)) {
            Grootste(d.u_tot, ev.S.tot);
            Grootste(d.u_eind, ev.S.eind);
            d.eMtgTypeToetsing_eind = CODE_SCHEEFSTAND;
            d.eMtgTypeToetsing_tot = CODE_SCHEEFSTAND;
        }
        // As h/x of the displacement's magnitude: a column that sways to either side is judged alike.
        const auto verhouding = [&](float u, float f) {
            // A height of 3000 with a displacement of -10 gives 300. A larger value is better
            // here, the reverse of the beam ratio, and a displacement of practically zero gives
            // 9999.
            return std::fabs(u) <= 1e-10f ? 9999.0f : ev.L * f / std::fabs(u);
        };
        d.verh_u_eind = verhouding(d.u_eind, d.faktor_eind);
        d.verh_u_tot = verhouding(d.u_tot, d.faktor_tot);
        // The limit follows the code chosen above: one for deflection of the column itself,
        // another for displacement of its end.
        const float toel = d.eMtgTypeToetsing_eind == CODE_DOORBUIGING ? d.toel_hor_doorb : d.toel_hor_verpl;
        d.eind_voldoet = d.verh_u_eind >= toel ? 1 : 0;
        // The additional situation is not judged for a column: it is reported as satisfied, and
        // u_bij, faktor_bijk and verh_u_bij keep the values they had.
        d.bijk_voldoet = 1;
        TweedeWissen(d);
    });
}

KR_CAPI void KRSTL_Toets_Doorb(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                               STR_KRACHTEN* KR, STR_STL_DOORBUIGING* drb) {
    KrGuardVoid([&] {
        if (!drb) return;
        Voorbereiden(PG, PG4, MG, IG, KR, drb);
        KRSTL_Bep_Doorb_Ligger(drb);
    });
}

KR_CAPI void KRSTL_Toets_HorVerpl(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_STL_DOORBUIGING* drb) {
    KrGuardVoid([&] {
        if (!drb) return;
        Voorbereiden(PG, PG4, MG, IG, KR, drb);
        KRSTL_Bep_Doorb_Kolom(drb);
    });
}

KR_CAPI int32_t NA3_P11_7_2_1_h1(int32_t conditie, float* delta_v_max_eind, float* delta_v_max_bij) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(conditie, delta_v_max_eind, delta_v_max_bij);
    });
}

KR_CAPI int32_t NA3_P11_7_2_2_h1(float* portaal, float* eenlaags, float* perVerdieping, float* totaal) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl(portaal, eenlaags, perVerdieping, totaal);
    });
}
