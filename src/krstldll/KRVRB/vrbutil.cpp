/*
 * Prepares a connection record for calculation and answers small questions about it, with nearly
 * all state held in the STR_VERBINDING that the caller passes in. A record is first zeroed, then
 * filled with input; KRVRB_InitVrbResult later clears the results and leaves the input in front of
 * them alone. The side functions swap or copy beam data using two index schemes, member arrays at
 * side - 1 and beam arrays at side - 2. KRVRB_BepDrsnKlasse stores a section class that
 * KRVRB_GetFyd afterwards uses to choose a yield stress, so the class has to be determined first.
 * The remaining functions are short formulas on their arguments, or fill in concrete grades,
 * partial factors and heading texts.
 */
#include "vrbutil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <numbers>

#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "TTAssert.h"
#include "chkverst.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "vrbbeton.h"
#include "vrbbout.h"
#include "vrbconfiguraties.h"
#include "vrbstruct.h"

namespace {

// Degrees to radians, as std::cos and std::sin take radians: 90 * kGraad is pi / 2.
constexpr double kGraad = std::numbers::pi / 180.0;

// A result in (-1e-10, 0] becomes 0.
float ZetMinNulOpNul(double x) { return x > -1e-10 && x <= 0.0 ? 0.0f : static_cast<float>(x); }

// Text longer than the field is cut to grootte - 1 characters and still ends in a zero; a null
// source gives an empty text.
void KopieerTekst(char* doel, size_t grootte, const char* bron) {
    std::snprintf(doel, grootte, "%s", bron ? bron : "");
}

// Exchanges or copies the data of one beam side (index a) with or onto the other (index b).
template <class T>
void Wissel(T& x, T& y) {
    T t = x;
    x = y;
    y = t;
}

// Arrays by member are exchanged at 1 and 2, arrays by beam at 0 and 1. A new field that belongs
// to one beam has to be added here and in KRVRB_MaakZijdeGegevensSymmetrisch, or it stays behind
// on the old side.
void WisselZijden(STR_VERBINDING_INVOER& inv) {
    Wissel(inv.pa[1], inv.pa[2]);
    Wissel(inv.pg[1], inv.pg[2]);
    Wissel(inv.pg4[1], inv.pg4[2]);
    Wissel(inv.mg[1], inv.mg[2]);
    Wissel(inv.plt[0], inv.plt[1]);
    Wissel(inv.flplt[0], inv.flplt[1]);
    for (int l = 0; l < 2; ++l) {
        Wissel(inv.btp[l][0], inv.btp[l][1]);
        Wissel(inv.btg[l][0], inv.btg[l][1]);
    }
    Wissel(inv.olp[0], inv.olp[1]);
    for (auto& k : inv.kon) Wissel(k[0], k[1]);
    Wissel(inv.lsch[0], inv.lsch[1]);
    Wissel(inv.hk_lf[0], inv.hk_lf[1]);
}

// Each beam takes the other's normal force and its shear force and moment negated.
void WisselKrachten(STR_KRACHTEN_PER_DRSN& a, STR_KRACHTEN_PER_DRSN& b) {
    Wissel(a.fN, b.fN);
    // The values of a are kept before they are overwritten, because b needs them afterwards. With
    // shear 10 in a and -4 in b, a ends with 4 and b with -10.
    float d = a.fD[1], m = a.fM[0];
    a.fD[1] = -b.fD[1];
    a.fM[0] = -b.fM[0];
    b.fD[1] = -d;
    b.fM[0] = -m;
}

// A profile record copied with its own extra data, so that two members never share it.
void KopieerProfiel(STR_PROFIEL_GEG& doel, const STR_PROFIEL_GEG& bron) { KRSTL_Copy_Pg(&doel, &bron); }

// Plain assignment would also overwrite doel.pg with the source's profile record. The target's own
// record is therefore set aside and put back, so that KopieerProfiel copies into it and the two
// angles do not share extra data.
void KopieerHoekstaal(STR_HOEKSTAAL& doel, const STR_HOEKSTAAL& bron) {
    STR_PROFIEL_GEG pg = doel.pg;
    doel = bron;
    doel.pg = pg;
    KopieerProfiel(doel.pg, bron.pg);
}

}  // namespace

// Works on raw bytes and runs no destructor: a pointer inside the block becomes null without its
// memory being released. A null block is skipped.
void Vrb_Wis(void* blok, size_t grootte) {
    if (blok) std::memset(blok, 0, grootte);
}

KR_CAPI void KRVRB_InitMatGeg(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb) return;
        for (STR_MATERIAAL_GEG& mg : vrb->inv.mg) {
            KRSTL_Bep_Gamma_M_factoren(&mg.Gamma_M0, &mg.Gamma_M1_Klasse_4, &mg.Gamma_M1, &mg.Gamma_M2);
            // The class 4 factor that the call has just filled in is dropped again; it stays 0 in
            // the connection's materials.
            mg.Gamma_M1_Klasse_4 = 0.0f;
        }
    });
}

KR_CAPI void KRVRB_InitVrbResult(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb) return;
        // The wipe runs from plf to the end of the record, so the order of declaration decides
        // what survives: a member placed before plf keeps its value, one placed after it is lost.
        char* begin = reinterpret_cast<char*>(&vrb->plf);
        Vrb_Wis(begin, sizeof *vrb - offsetof(STR_VERBINDING, plf));
        // Has to follow the wipe, which would turn the -9999 marks back into 0, a value that can
        // also be a real position.
        for (auto& k : vrb->plf)
            for (auto& j : k)
                for (STR_PLAATS_FLENZEN& p : j) p.Plaats = -9999.0f;
        if (STR_VERBINDING_TUSRES* tusres = vrb->pTusRes) {
            Vrb_Wis(tusres, sizeof *tusres);
            KRVRB_InitChecks(vrb);
        }
        KRVRB_InitMatGeg(vrb);
        for (STR_RES_MOMENT& m : vrb->rsm) {
            // After the wipe these capacities are 0 and would govern any minimum taken over them;
            // 1e15 keeps them from governing until a real value is stored.
            m.FtdLijfEP.Fcap = 1e15f;
            m.FddLijfEP.Fcap = 1e15f;
        }
    });
}

KR_CAPI void KRVRB_ConvertForces(int32_t zijde, float hoek, float N, float V, float* Nc, float* Vc) {
    KrGuardVoid([&] {
        // Sides 2 and 3 turn in opposite directions, since the beams lie on opposite sides of the
        // column; other sides pass N and V on unchanged. At 30 degrees with N = 100 and V = 0,
        // side 2 gives 86.6 and 50, side 3 gives 86.6 and -50.
        double a = hoek * kGraad, c = std::cos(a), s = std::sin(a);
        float n = N, v = V;
        if (zijde == 2) {
            n = ZetMinNulOpNul(N * c - V * s);
            v = ZetMinNulOpNul(V * c + N * s);
        } else if (zijde == 3) {
            n = ZetMinNulOpNul(N * c + V * s);
            v = ZetMinNulOpNul(V * c - N * s);
        }
        if (Nc) *Nc = n;
        if (Vc) *Vc = v;
    });
}

KR_CAPI int32_t KRVRB_BelastingInProfiel(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0, [&] {
        if (!vrb || zijde < 1 || zijde > 4) return 0;  // only members with profile data
        const STR_PROFIEL_GEG& pg = vrb->inv.pg[zijde - 1];
        const STR_KRACHTEN_PER_DRSN& kra = vrb->inv.kra_cur.kra[zijde - 1];
        // Axial and bending stress; their sum and difference are the stresses in the two outer
        // fibres. With sN = -50 and sM = 20 these are -30 and -70, so compression; with sN = -10
        // they are 10 and -30, so mixed.
        float sN = kra.fN / pg.a, sM = kra.fM[0] / pg.w[0];
        if (sN + sM < -0.1f && sN - sM < -0.1f) return 2;
        if (sN + sM > 0.1f && sN - sM > 0.1f) return 1;
        int32_t m = vrb->inv.pa[zijde - 1].Methode;
        // For methods 5 to 7 a member almost without bending is not left as mixed, however small
        // its stress: it counts as compression when neither fibre is in tension, which includes
        // zero force, and otherwise as tension.
        if (m >= 5 && m <= 7 && std::fabs(sM) < 0.1f) return sN + sM <= 0.0f && sN - sM <= 0.0f ? 2 : 1;
        return 0;
    });
}

KR_CAPI void KRVRB_Init_Alg(STR_STL_ALGEMEEN* sa) {
    KrGuardVoid([&] {
        if (!sa) return;
        Vrb_Wis(sa, sizeof *sa);
        sa->maxdrsn = 5;
        sa->maxextra = 0;
        sa->begin = sa->einde2 = sa->einde = sa->middeny = sa->middenz = 1;
        sa->mymax = sa->mzmax = sa->mwrmax = -1;
    });
}

// The record must not be null here. The combination type is raised to at least 1, and the
// iteration number is set only when it is below 1, so a count already under way is kept.
void Vrb_VulInvoerGegKlassificatie(STR_VERBINDING* vrb) {
    STR_INVOER_GEG& ig = vrb->inv.ig;
    ig.klasskonstr = vrb->inv.alg.KlassKonstr;
    ig.klassifikatie[0] = vrb->inv.alg.KlassKonstr;
    ig.klassifikatie[1] = 2;
    ig.rekenmodel = vrb->inv.alg.RekenModel;
    ig.belcombtype = vrb->kop.eBelCombType < 1 ? 1 : vrb->kop.eBelCombType;
    if (ig.IteratieNr < 1) ig.IteratieNr = 1;
}

KR_CAPI void KRVRB_WisselZijdeGegevens(STR_VERBINDING* vrb, int32_t krachtenOok) {
    KrGuardVoid([&] {
        if (!vrb) return;
        int32_t type = vrb->inv.alg.VerbType;
        if (type < 2 || type > 6) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        WisselZijden(inv);
        // Mirroring the connection reverses the sense of these angles. They are negated in place
        // and not exchanged, as they do not belong to one beam.
        inv.pa[3].SnijHoek = -inv.pa[3].SnijHoek;
        inv.sch[0].Hoek = -inv.sch[0].Hoek;
        inv.sch[1].Hoek = -inv.sch[1].Hoek;
        if (!krachtenOok) return;
        STR_KRACHTEN_COMBINATIE& k = inv.kra_cur;
        WisselKrachten(k.kra[1], k.kra[2]);
        WisselKrachten(k.kra_Mc[0], k.kra_Mc[1]);
        // The lower and upper column stay where they are, so their normal force is unchanged while
        // shear and moment change sign as in WisselKrachten. Swapping twice thus brings back the
        // original forces.
        for (int s : {0, 3}) {
            k.kra[s].fD[1] = -k.kra[s].fD[1];
            k.kra[s].fM[0] = -k.kra[s].fM[0];
        }
    });
}

KR_CAPI void KRVRB_MaakZijdeGegevensSymmetrisch(STR_VERBINDING* vrb, int32_t bron, int32_t doel) {
    KrGuardVoid([&] {
        if (!vrb || bron == doel || (bron != 2 && bron != 3) || (doel != 2 && doel != 3)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        // Beam arrays start at side 2: copying 2 onto 3 gives a = 0 and b = 1, while the member
        // arrays go from index 1 to index 2.
        int a = bron - 2, b = doel - 2;
        inv.pa[doel - 1] = inv.pa[bron - 1];
        KopieerProfiel(inv.pg[doel - 1], inv.pg[bron - 1]);
        KopieerProfiel(inv.pg4[doel - 1], inv.pg4[bron - 1]);
        inv.mg[doel - 1] = inv.mg[bron - 1];
        inv.plt[b] = inv.plt[a];
        inv.flplt[b] = inv.flplt[a];
        for (int l = 0; l < 2; ++l) {
            inv.btp[l][b] = inv.btp[l][a];
            inv.btg[l][b] = inv.btg[l][a];
        }
        inv.olp[b] = inv.olp[a];
        for (auto& k : inv.kon) k[b] = k[a];
        inv.lsch[b] = inv.lsch[a];
        KopieerHoekstaal(inv.hk_lf[b], inv.hk_lf[a]);
        // KRVRB_WisselZijdeGegevens negates these angles, so 0 is the one value that stays the
        // same under mirroring and fits two equal sides.
        inv.sch[0].Hoek = inv.sch[1].Hoek = 0.0f;
        inv.pa[3].SnijHoek = 0.0f;
    });
}

// The bolt locations copied are those the source side uses.
void Vrb_KopieerOnderdeelNaarAndereZijde(STR_VERBINDING* vrb, int32_t van, int32_t naar, int32_t onderdeel) {
    if (!vrb || van == naar || (van != 2 && van != 3) || (naar != 2 && naar != 3)) return;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    int a = van - 2, b = naar - 2;
    switch (onderdeel) {
        case 18: case 19: case 57: case 58: inv.plt[b] = inv.plt[a]; break;
        case 20: case 21: case 22: case 30: case 31: case 32: {
            const STR_PROFIEL_ALG& pa = inv.pa[van - 1];
            // The range is kept within the two bolt locations of the record. Offset 1 with one
            // location gives 1..1, offset 0 with two gives 0..1, and a count of 0 gives an empty
            // range, so no bolts are copied.
            int eerste = std::max(pa.eOffsetPlek, 0);
            int laatste = std::min(pa.eOffsetPlek + pa.nPlek - 1, 1);
            for (int l = eerste; l <= laatste; ++l) {
                inv.btp[l][b] = inv.btp[l][a];
                inv.btg[l][b] = inv.btg[l][a];
            }
            // The target must use the same locations as the source, otherwise the copied bolts
            // could lie at a location it does not use.
            inv.pa[naar - 1].eOffsetPlek = pa.eOffsetPlek;
            inv.pa[naar - 1].nPlek = pa.nPlek;
            // Row positions are measured on the plate. When the two plates differ in height or
            // eccentricity, equal positions mean different levels, so the target's rows are
            // aligned once more.
            KRVRB_UpdateEnkeleBoutrijenBijDoorgaandProfiel(vrb, b);
            break;
        }
        case 55: KopieerHoekstaal(inv.hk_lf[b], inv.hk_lf[a]); break;
        case 61: inv.flplt[b] = inv.flplt[a]; break;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection part"); break;
    }
}

void Vrb_KopieerOnderdeelZijde(int32_t a, int32_t b, int32_t onderdeel, int32_t eerste, int32_t laatste,
                               STR_VERBINDING* vrb) {
    if (!vrb || a == b || (a != 0 && a != 1) || (b != 0 && b != 1)) return;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    switch (onderdeel) {
        case 18: case 19: case 57: case 58: inv.plt[b] = inv.plt[a]; break;
        case 20: case 21: case 22: case 30: case 31: case 32:
            // The caller chooses the locations here, clipped to 0..1; eOffsetPlek and nPlek of
            // beam b are left as they are, unlike in Vrb_KopieerOnderdeelNaarAndereZijde.
            for (int l = std::max(eerste, 0); l <= std::min(laatste, 1); ++l) {
                inv.btp[l][b] = inv.btp[l][a];
                inv.btg[l][b] = inv.btg[l][a];
            }
            KRVRB_UpdateEnkeleBoutrijenBijDoorgaandProfiel(vrb, a);
            break;
        case 55: KopieerHoekstaal(inv.hk_lf[b], inv.hk_lf[a]); break;
        case 61: inv.flplt[b] = inv.flplt[a]; break;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection part"); break;
    }
}

KR_CAPI float KRVRB_GetFyd(const STR_MATERIAAL_GEG* mg, const STR_INVOER_GEG* ig, int32_t i) {
    return KrGuard(0.0f, [&] {
        if (!mg || i < 0 || i > 3) return 0.0f;  // only the four members with material data
        const STR_DOORSN_STAALSTAAF* dg = ig ? ig->DG.get() : nullptr;
        // Both the stated number of sections and the number really present are checked before the
        // record is read; if either is too small, the material's own value is used.
        if (dg && i < ig->nDrsn && i < KRSTL_Dg_Count(&ig->DG)) {
            const STR_DOORSN_STAALSTAAF& d = dg[i];
            // Classes 1 to 3 use the yield stress and class 4 the stress fMG_sigma_plooi. Any
            // other class, such as the 0 that KRVRB_BepDrsnKlasse can store, uses the section's
            // yield stress only if it has been filled in.
            if (d.ePG_Klasse >= 1 && d.ePG_Klasse <= 3) return d.fMG_fyd;
            if (d.ePG_Klasse == 4) return d.fMG_sigma_plooi;
            if (d.fMG_fyd > 0.001f) return d.fMG_fyd;
        }
        return mg[i].fyd_kwaliteit;
    });
}

KR_CAPI void KRVRB_BepDrsnKlasse(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 1 || zijde > 5) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        STR_INVOER_GEG& ig = inv.ig;
        int32_t s = zijde - 1;
        if (!ig.DG.get() || s >= ig.nDrsn || s >= KRSTL_Dg_Count(&ig.DG)) return;
        STR_KRACHTEN kr;
        KRSTL_Init_Kr(nullptr, &kr, nullptr);
        int32_t klasse = 0;
        if (KRSTL_Malloc_Kr_D(ig.nDrsn, &kr.KR_D)) {
            const STR_KRACHTEN_PER_DRSN& kra = inv.kra_cur.kra[s];
            // The sign turns round: the connection counts tension as positive, the classification
            // input compression, so fN = -200 becomes nsd = 200. Shear and moment go in by size
            // only.
            kr.KR_D[s].nsd = -kra.fN;
            kr.KR_D[s].vsd[1] = std::fabs(kra.fD[1]);
            kr.KR_D[s].msd[0] = std::fabs(kra.fM[0]);
            int16_t p = static_cast<int16_t>(KRVRB_Get_IppZijde(inv.alg.VerbType, s));
            int16_t mtg = 0;
            KRSTL_Bep_DoorsnedeKlasse(inv.pg, inv.pg4, inv.mg, p, p, &ig, &kr, static_cast<int16_t>(s + 1),
                                      static_cast<int16_t>(s + 1), 2, &klasse, &mtg);
            KRSTL_Free_Kr_D(&kr.KR_D);
        }
        // Without memory for the forces the class stored is 0, which replaces an earlier class.
        ig.DG[s].ePG_Klasse = klasse;
    });
}

KR_CAPI void KRVRB_NormKrVerwerking(const STR_VERBINDING* vrb, int32_t, float* N) {
    KrGuardVoid([&] {
        if (vrb && N && vrb->inv.alg.KeuzeNormaalkrachtVerwerking == 2) *N = 0.0f;
    });
}

KR_CAPI int32_t KRVRB_IsVoetplaatMetAnkerplaat(const STR_VERBINDING* vrb) {
    return KrGuard(0, [&] {
        return vrb && vrb->inv.alg.VerbType == VBT_VOETPLAAT && vrb->inv.btp[0][0].TypeAnker == 4 ? 1 : 0;
    });
}

// The loaded width is the smaller of bp and the flange width less the hole. With t = 10, spreiding
// = 20, bf = 200, gat = 22, bp = 150, fy = 235 and gammaM0 = 1 this is 30 * 150 * 235 = 1057500.
// gammaM0 is a divisor and must not be 0.
KR_CAPI float KRVRB_BepDrukCapPlaatMetSpreiding(float bf, float t, float fy, float gammaM0, float gat, float bp,
                                                float spreiding) {
    return KrGuard(0.0f, [&] { return (t + spreiding) * std::min(bp, bf - gat) * fy / gammaM0; });
}

KR_CAPI float KRVRB_BepDrukCapFlens(float bf, float t, float fy, float gammaM0, float gat, float bp) {
    return KrGuard(0.0f, [&] { return t * std::min(bp, bf - gat) * fy / gammaM0; });
}

KR_CAPI int32_t KRVRB_IsDwKrRichtingBoutrij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rijSoort,
                                            int32_t vlag) {
    return KrGuard(0, [&] {
        if (!vrb || zijde < 1 || zijde > 5) return 0;  // only the members of the record
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        float x = inv.kra_cur.kra[zijde - 1].fD[1];
        // The sign that counts as the positive direction alternates with the side, in line with
        // the reversed shear of mirrored beams. Side 5 is true whatever its shear.
        bool richting = zijde == 1 || zijde == 3 ? x > 0.0f : zijde == 2 || zijde == 4 ? x < 0.0f : true;
        bool rij = false;
        switch (inv.pa[zijde - 1].Methode) {
            case 1: rij = inv.pa[0].Keuze == 1 && rijSoort == 1; break;
            case 5: rij = vlag ? rijSoort == 2 : rijSoort == 1; break;
            // The side is tested before flplt is read, because only sides 2 and 3 have an entry
            // there.
            case 6: rij = (zijde == 2 || zijde == 3) && inv.flplt[zijde - 2].Keuze == 0 && rijSoort == 1; break;
            case 7: rij = rijSoort != 1; break;
            default: break;
        }
        // For the row kind picked out by the method the answer is reversed. Side 1 with shear 5
        // and method 7 gives 1 for row kind 1 and 0 for row kind 2.
        return (rij ? !richting : richting) ? 1 : 0;
    });
}

KR_CAPI float KRVRB_ConvertCapacity(float hoek, float capaciteit) {
    return KrGuard(0.0f, [&] { return static_cast<float>(capaciteit * std::cos(hoek * kGraad)); });
}

KR_CAPI int32_t KRVRB_IsHybrideVerbinding(const STR_VERBINDING* vrb) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        int32_t type = vrb->inv.alg.VerbType;
        return (type == 3 || type == 5 || type == 6) && vrb->inv.pa[1].Methode != vrb->inv.pa[2].Methode ? 1 : 0;
    });
}

KR_CAPI void KRVRB_Bep_Gamma_vars(STR_MATERIAAL_GEG* mg) {
    KrGuardVoid([&] {
        // Gamma_M2 alone decides whether the factors count as set; when it is filled, the others
        // are not touched. The class 4 factor goes into a local and is dropped.
        if (mg && mg->Gamma_M2 < 1e-5f) {
            float k4 = 0.0f;
            KRSTL_Bep_Gamma_M_factoren(&mg->Gamma_M0, &k4, &mg->Gamma_M1, &mg->Gamma_M2);
        }
    });
}

namespace {

// The library grade of concrete nearest to the target strength; false without grades.
bool DichtstbijzijndeBeton(const char* norm, float doel, STRUCTMATERIAAL* gekozen) {
    int32_t n = 0;
    STRUCTMATERIAALLIJST* lijst = KRPRF_GetMaterialenKwaliteitLijst("Beton", norm, nullptr, &n);
    bool gevonden = false;
    double besteAfstand = 0.0;
    for (int32_t i = 0; lijst && i < n; ++i) {
        STRUCTMATERIAAL m{};
        if (KRPRF_GetMateriaalData("Beton", norm, lijst[i].m_Kwaliteit, &m) != KRPRF_OK) continue;
        // With target 22.5 and grades 20 and 25 both distances are 2.5, so the one later in the
        // list is chosen. A grade whose data cannot be read has already been skipped.
        double afstand = std::fabs(m.m_RekenwaardeVloeispanning - doel);
        // A later grade takes the place of an equally near one.
        if (!gevonden || afstand < besteAfstand - 0.01 || std::fabs(afstand - besteAfstand) <= 0.01) {
            *gekozen = m;
            besteAfstand = afstand;
            gevonden = true;
        }
    }
    if (lijst) KRPRF_FreeData(lijst);
    return gevonden;
}

void KiesBeton(const char* norm, int16_t codeVariant, char* kwaliteit, size_t grootte, float* kubus,
               float* cilinder) {
    // The target is taken before the strengths are overwritten below. Outside NT_TGB, a cube
    // strength of 37.5 beside a positive cylinder strength gives 30.
    float doel = codeVariant == NT_TGB ? *kubus : (*cilinder > 0.0f ? *kubus / 1.25f : *kubus);
    // When no grade is found the name stays empty and both strengths keep their values.
    kwaliteit[0] = '\0';
    STRUCTMATERIAAL m{};
    if (!DichtstbijzijndeBeton(norm, doel, &m)) return;
    float fck = static_cast<float>(m.m_dWaarde[KRPRF_BETON_FCK]);
    float fckKubus = static_cast<float>(m.m_dWaarde[KRPRF_BETON_FCK_CUBE]);
    // Strengths 30 and 37 give the name C30/37; the strengths of the chosen grade then replace the
    // input, so name and numbers agree.
    std::snprintf(kwaliteit, grootte, "C%.0f/%.0f", fck, fckKubus);
    *cilinder = fck;
    *kubus = fckKubus;
}

}  // namespace

KR_CAPI int32_t KRVRB_AanvullenBetonEnVoegGegevens(STR_VERBINDING* vrb) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        STR_POERGEGEVENS& prg = vrb->inv.prg;
        bool voeg = prg.VoegKwaliteit[0] &&
                    KRVRB_BepBetonKubusEnCilinder(prg.VoegKwaliteit, &prg.VoegSterkteKubus, &prg.VoegSterkteCilinder);
        bool beton = prg.BetonKwaliteit[0] && KRVRB_BepBetonKubusEnCilinder(prg.BetonKwaliteit, &prg.BetonSterkteKubus,
                                                                             &prg.BetonSterkteCilinder);
        // If either name could not be read, both materials go through KiesBeton below, including
        // the one that was read.
        if (voeg && beton) return 1;
        int16_t code = KRLIB_GetNormStaal();
        char norm[32] = {0};
        KRPRF_GetNormNaam(code, norm, sizeof norm);
        KiesBeton(norm, code, prg.VoegKwaliteit, sizeof prg.VoegKwaliteit, &prg.VoegSterkteKubus,
                  &prg.VoegSterkteCilinder);
        KiesBeton(norm, code, prg.BetonKwaliteit, sizeof prg.BetonKwaliteit, &prg.BetonSterkteKubus,
                  &prg.BetonSterkteCilinder);
        return 0;
    });
}

KR_CAPI void KRVRB_FmtZijde(char* buffer, int32_t size, const char* naam, int32_t nummer) {
    KrGuardVoid([&] {
        if (buffer && size > 0) std::snprintf(buffer, static_cast<size_t>(size), "%s%d", naam ? naam : "", nummer);
    });
}

KR_CAPI int32_t KRVRB_Get_IppZijde(int32_t type, int32_t zijde) {
    return KrGuard(0, [&] {
        int32_t groep = KRVRB_IsTypeOfVerbindingType(type, 11, 0) ? 1 : KRVRB_IsTypeOfVerbindingType(type, 12, 0) ? 2 : 0;
        // The same index means different members in the two groups: index 3 becomes 0 in the first
        // but stays 3 in the second, where only index 4 and above become 0.
        if ((groep == 1 && zijde == 3) || (groep == 2 && zijde > 3)) return 0;
        return zijde;
    });
}

KR_CAPI void KRVRB_Init_Dimensie_en_Datum(STR_PROJECTGEGEVENS* prj) {
    KrGuardVoid([&] {
        if (!prj) return;
        const BYTE* verbs = KRLIB_GetShellVerbs();
        // A fixed date makes the heading the same on every run in these modes.
        if (KRLIB_GetQuarnTestAuto() || (verbs && verbs[15])) {
            KopieerTekst(prj->Head[3], sizeof prj->Head[3], "01 jan 2000");
        } else {
            std::time_t nu = std::time(nullptr);
            std::tm tijd{};
            localtime_r(&nu, &tijd);
            std::strftime(prj->Head[3], sizeof prj->Head[3], "%d-%m-%Y", &tijd);
        }
        KopieerTekst(prj->Head[2], sizeof prj->Head[2], "[kN] [kNm] [mm] [graden] [N/mm2] [kNm/rad]");
    });
}

KR_CAPI void KRVRB_UpdateEnkeleBoutrijenBijDoorgaandProfiel(STR_VERBINDING* vrb, int32_t j) {
    KrGuardVoid([&] {
        if (!vrb || (j != 0 && j != 1)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        // Only the first bolt location is aligned, and only with two beams and a single bolt row
        // kind; KRVRB_IsVrbBoutEnkel takes the side number, hence j + 2.
        if (KRVRB_BepAantalLiggers(inv.alg.VerbType) != 2 || !KRVRB_IsVrbBoutEnkel(vrb, j + 2)) return;
        int k = 1 - j;
        STR_BOUTEN_PLAAT& eigen = inv.btp[0][j];
        const STR_BOUTEN_PLAAT& ander = inv.btp[0][k];
        // Level of a row: its place on the plate from the bottom of the plate.
        float onderEigen = inv.plt[j].Exc - 0.5f * inv.plt[j].h;
        float onderAnder = inv.plt[k].Exc - 0.5f * inv.plt[k].h;
        int n = std::clamp<int>(ander.NRij, 0, VRB_MAX_BOUTRIJEN);
        bool gelijk = eigen.NRij == ander.NRij;
        for (int r = 0; gelijk && r < n; ++r)
            gelijk = std::fabs((eigen.v[r] + onderEigen) - (ander.v[r] + onderAnder)) < 0.1f;
        // Rows already level within 0.1 keep their exact input values, so a repeated call changes
        // nothing.
        if (gelijk) return;
        // The rows of beam j take the levels of the other beam's rows.
        eigen.NRij = ander.NRij;
        // With the other plate's bottom at -90 and this one's at -150, a row at 50 on the other
        // plate lies at level -40 and gets position 110 here.
        for (int r = 0; r < n; ++r) eigen.v[r] = ander.v[r] + onderAnder - onderEigen;
    });
}

KR_CAPI float KRVRB_BepGemiddeldeVloeigrens(float fyb, float fu, float t, float A) {
    return KrGuard(0.0f, [&] {
        // Without an area the increase cannot be calculated; fu then takes its place, so that the
        // mean of fyb and fu limits the result. For fyb = 355, fu = 510, t = 5 and A = 2000 the
        // increase is 54.25 and the result 409.25.
        float toename = A > 0.0f ? fyb + 28.0f * t * t / A * (fu - fyb) : fu;
        return std::min({fu, (fyb + fu) / 2.0f, toename});
    });
}

KR_CAPI float KRVRB_BepNominaleStaalkwaliteit(float gemiddeld, float t, float A) {
    return KrGuard(235.0f, [&] {
        // Works backwards: the mean strength each grade would have is compared with the given one,
        // 355 first. With t = 5 and A = 2000 the two values are 409.25 and 329.25, so 405 gives
        // 355, 335 gives 275 and 300 falls through to 235.
        if (std::fabs(gemiddeld - KRVRB_BepGemiddeldeVloeigrens(355.0f, 510.0f, t, A)) < 10.0f) return 355.0f;
        if (std::fabs(gemiddeld - KRVRB_BepGemiddeldeVloeigrens(275.0f, 430.0f, t, A)) < 10.0f) return 275.0f;
        return 235.0f;
    });
}

KR_CAPI void KRVRB_InitVerbindingRecord(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb) return;
        Vrb_Wis(vrb, sizeof *vrb);
        // Must come after the wipe, which clears the input as well as the results.
        vrb->inv.ig.eRekenModule = QN_SettingGetCurrentFamilie();
    });
}

KR_CAPI int32_t KRVRB_IsGelijkBinnenTolerantie(float a, float b, float tol) {
    return KrGuard(0, [&] {
        // For very large values tol is relative, since an absolute difference would be huge: 1e15
        // and 1.0001e15 are equal at tol 0.001. The ratio ignores the sign, and only the size of a
        // decides which test is used.
        if (std::fabs(a) > 1e10f) {
            float r = std::fabs(b / a);
            return r > 1.0f - tol && r < 1.0f + tol ? 1 : 0;
        }
        return std::fabs(a - b) < tol ? 1 : 0;
    });
}
