// Castellated beams: section properties, tee and web-post checks after ENV 1993-1-1 Annex N,
// dimension limits of the openings and the extra deflection.
#include "Stlraatlig.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "EN3P11_62.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlTypen.h"
#include "StlGeldig.h"
#include "StlKipBelasting.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "TTAssert.h"
#include "contour.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "stlbrand.h"

namespace {

// Capacity of the local point arrays. The profile routines receive it as their limit, so the array
// sizes and this argument must change together.
constexpr int32_t kMaxPunten = 100;
constexpr int32_t kPrecisie = 5;  // segments per quarter circle of the fillets
// A unity check at or below this value is not recorded, so a section without load leaves no entry
// in the list.
constexpr float kUcGrens = 1e-5f;
// Upper limit for a ratio that should stay at 1. Anything that still rounds to 1.00 in two
// decimals passes: 1.004 is accepted, 1.005 is reported.
constexpr float kAfmGrens = 1.004999f;
constexpr float kTeken = 1000.0f;  // unit factor of forces (kN)
constexpr float kMoment = 1000000.0f;  // unit factor of moments (kNm)

// demand / capacity; 999 when the capacity is not above 1e-15.
float Uc(float vraag, float capaciteit) { return capaciteit > 1e-15f ? vraag / capaciteit : 999.0f; }

// The extremes of a contour start from +-99999999.
struct Grenzen {
    // Minima start high and maxima start low, so the first point replaces them. Bounds that were
    // never filled have no effect when they are merged with others through min and max.
    double ymin = 99999999.0, ymax = -99999999.0, zmin = 99999999.0, zmax = -99999999.0;
};

// z -> -z: a profile-library tee has its flange on top; the checks want the flange face at zmin.
void Spiegel(STR_PRF_VPUNT* p, int32_t n) {
    for (int32_t i = 0; i < n; ++i) p[i].z = -p[i].z;
}

// Section properties of the surfaces into DG (its first 21 fields); 0 on success.
int Eigenschappen(Opperv* o, int n, int mode, STR_DRSN_GEG* DG) {
    return Contour_SectionProperties(o, n, mode, &DG->Atot, &DG->yz, &DG->zz, &DG->Iy, &DG->Iz, &DG->Cyz, &DG->alp,
                                     &DG->Imax, &DG->Imin, &DG->bwy, &DG->Ayb, &DG->Ayo, &DG->Sy, &DG->bwz, &DG->Azb,
                                     &DG->Azo, &DG->Sz, &DG->yh, &DG->zh, &DG->Wyp, &DG->Wzp);
}

// One contour entry from a point list; its bounds widen g.
bool Vlak(const char* aanroeper, const STR_PRF_VPUNT* p, int32_t n, Opperv* o, Grenzen& g) {
    // The cast relies on Opperv and STR_PRF_OPPERV having the same layout. A field added to one
    // must be added to the other.
    return KRPRF_VullenContour(aanroeper, p, n, reinterpret_cast<STR_PRF_OPPERV*>(o), &g.ymin, &g.ymax, &g.zmin,
                               &g.zmax) != 0;
}

void Extremen(const Grenzen& g, STR_DRSN_GEG* DG) {
    DG->ymin = g.ymin, DG->ymax = g.ymax, DG->zmin = g.zmin, DG->zmax = g.zmax;
}

// Section data of one outline (option 3) with its extremes; 1 when the properties could be made.
int32_t DoorsnedeUitPunten(const char* aanroeper, const STR_PRF_VPUNT* p, int32_t n, STR_DRSN_GEG* DG) {
    // The contour storage is freed before the result code is looked at, so a failed calculation
    // leaks nothing. The extremes are written either way, so DG may only be used when the return
    // value is 1.
    Opperv o{};
    Grenzen g;
    if (!Vlak(aanroeper, p, n, &o, g)) return 0;
    const int rc = Eigenschappen(&o, 1, 3, DG);
    KRUTL_FreeOppervContouren(&o, 1, __FILE__, __LINE__);
    Extremen(g, DG);
    return rc == CONTOUR_SP_OK ? 1 : 0;
}

// The tee shape (shape 9) with the flange face at z = 0 below the stem.
bool TeeVorm(float h, float b, float tw, float tf, float r, STR_PRF_VPUNT* p, int32_t* n) {
    const double afm[7] = {h, b, tw, tf, r, 1e-4, 1e-4};
    if (!KRPRF_MaakProfDoorsnede(PRF_T, afm, p, kMaxPunten, n, kPrecisie)) return false;
    Spiegel(p, *n);
    return true;
}

// What the checks of one section need.
struct Raat {
    // Becomes true only when profile, section, material and forces were all found. The pointers
    // refer to the caller's arrays and own nothing, so a Raat must not outlive them.
    bool ok = false;
    const STR_PROFIEL_GEG* P = nullptr;
    const STR_MATERIAAL_GEG* M = nullptr;
    const STR_DOORSN_STAALSTAAF* D = nullptr;
    const STR_STAALKRACHTEN_PER_DRSN* K = nullptr;
    int16_t iProf = 0;
    // s is the pitch of the openings and s_net the net width of the web post, so s - s_net is the
    // width of an opening. z is the distance between the centroids of the two tees, h0 the height
    // of an opening and L the system length. gM0 stays 1 without a material.
    float s_net = 0, s = 0, cT = 0, z = 0, h0 = 0, L = 0, gM0 = 1;
    // n is the number of openings and g the layout code 0, 1 or 2 from KRSTL_Raat_Indeling.
    int32_t n = 0, g = 0;
    bool eerste = false, laatste = false;
};

// Gathers the data that the checks share. iDrsn counts from 1 while the arrays count from 0, hence
// the -1 at each index. On an invalid index the result comes back with ok false, and callers must
// test that before they use P, D or K.
Raat Lees(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
          STR_KRACHTEN* KR, int16_t iDrsn) {
    Raat r;
    if (!PG || !IG || !KR || iDrsn < 1 || !KRSTL_GeldigeIndex(IG->DG.get(), iDrsn - 1)) return r;
    int16_t iProf = 0, iMat = 0, iSnede = 0;
    KRSTL_GetProfMatIndices(IG, iDrsn, &iProf, &iMat, &iSnede, 1);
    if (!KRSTL_GeldigeIndex(PG, iProf)) return r;
    r.P = &PG[iProf];
    r.iProf = iProf;
    r.M = MG && KRSTL_GeldigeIndex(MG, iMat) ? &MG[iMat] : nullptr;
    r.D = &IG->DG[iDrsn - 1];
    r.K = KR->KR_D && KRSTL_GeldigeIndex(KR->KR_D, iDrsn - 1) ? &KR->KR_D[iDrsn - 1] : nullptr;
    const STR_PROFIEL_GEG& P = *r.P;
    double sn = 0, s = 0;
    KRPRF_Raatligger_Steek_Gaten(P.type, P.a_Tstuk, P.sn_Tstuk, &sn, &s);
    r.s_net = static_cast<float>(sn);
    r.s = static_cast<float>(s);
    // Mode 1 takes the tee at its full height. Only the distance from flange face to centroid is
    // wanted, so the other outputs are null.
    KRSTL_BepProfGeg_T_Rand(PG, iProf, 1, nullptr, nullptr, nullptr, nullptr, &r.cT);
    // Example: with h = 600, cT = 20 and a_Tstuk = 100 the lever arm z is 560 and the opening
    // height h0 is 400.
    r.z = P.h - 2.0f * r.cT;
    r.h0 = P.h - 2.0f * P.a_Tstuk;
    r.L = KR->lschema[0];
    r.n = KRSTL_Raat_AantalGaten(IG->n_raten, r.L, r.s);
    r.g = KRSTL_Raat_Indeling(r.L, r.s, r.s_net);
    if (r.M) r.gM0 = r.M->Gamma_M0;
    // Without SA both flags stay false, and the section is then checked at its own position
    // instead of being moved to an opening or web post.
    r.eerste = SA && iDrsn == SA->begin;
    r.laatste = SA && iDrsn == SA->einde;
    r.ok = r.M && r.K;
    return r;
}

// M and V of the axis at a section.
void Krachten(const STR_STAALKRACHTEN_PER_DRSN& k, int32_t as, float* N, float* V, float* M) {
    *N = k.nsd;
    *V = as == 2 ? k.vsd[0] : k.vsd[1];
    *M = as == 2 ? k.msd[1] : k.msd[0];
}

// Records one check. The axis comes in as 1 or 2 and is stored as 0 or 1. A missing capacity
// arrives here as 999 from Uc, also when the demand is zero, and is therefore recorded.
void Toets(int16_t* nuc, STR_UNITY_CHECK** UC, const STR_INVOER_GEG* IG, int16_t iDrsn, float x, int32_t artikel,
           int32_t formule, float eenheid, float vraag, float capaciteit, float uc, int32_t as) {
    if (uc <= kUcGrens) return;
    KRSTL_Next_Toetsing(nuc, UC, iDrsn, x, -1.0f, -1.0f, NORM_RAAT, artikel, formule, eenheid, 2, vraag, capaciteit,
                        0.0f, uc, as - 1, static_cast<uint8_t>(IG->isSchotOntwerpBezig), 0.0f, 0.0f);
}

// The shear of the section, moved to the outer web post with the uniform load of the
// lateral-torsional buckling result set 0.
void SchuifNaarLijfstijl(const Raat& r, STR_KRACHTEN* KR, int16_t iDrsn, int32_t as, float* V, float* x) {
    // The end shear is read first and then lowered or raised by the load between the member end
    // and the web post. For a section that is neither first nor last, V and x keep the values of
    // the section itself.
    float N = 0, M = 0;
    Krachten(*r.K, as, &N, V, &M);
    *x = r.D->xPos;
    KRSTL_SetKipKnikResMode(0);
    const float q = KR->kip_knikkip[0].qlast;
    env3_P11_SnedeplaatsReacties(r.n, r.s, r.s_net, r.L, iDrsn, r.eerste, r.laatste, q, V, x);
}

}  // namespace

// Builds the outline from the profile name and derives the section data from it. DG is cleared
// before anything can fail, so a return of 0 for a bad profile or outline does not leave old
// values behind.
KR_CAPI int32_t KRSTL_raat_ber(const STR_PROFIEL_GEG* PG, double* a_Tstuk, double* hs_Tstuk,
                               char* szUitgangsProfiel, int32_t dimUitgangsProfiel, STR_DRSN_GEG* DG) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!DG) return 0;
        std::memset(DG, 0, sizeof *DG);
        if (!PG) return 0;
        STR_PRF_VPUNT p[kMaxPunten];
        int32_t n = 0;
        if (!KRPRF_Raat_geg(PG->naam, a_Tstuk, hs_Tstuk, szUitgangsProfiel, dimUitgangsProfiel, p, kMaxPunten, &n,
                            kPrecisie))
            return 0;
        return DoorsnedeUitPunten("KRSTL_raat_ber", p, n, DG);
    });
}

// Computes one tee on its own. Because TeeVorm puts the flange face at zmin, callers can take zz -
// zmin as the distance from that face to the centroid.
KR_CAPI int32_t KRSTL_raat_Tstuk_ber(float h, float b, float tw, float tf, float r, STR_DRSN_GEG* DG) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!DG) return 0;
        std::memset(DG, 0, sizeof *DG);
        STR_PRF_VPUNT p[kMaxPunten];
        int32_t n = 0;
        if (!TeeVorm(h, b, tw, tf, r, p, &n)) return 0;
        return DoorsnedeUitPunten("KRSTL_raat_Tstuk_ber", p, n, DG);
    });
}

// Each output pointer may be null. All values start at zero and are replaced together only when
// the tee could be computed, so an invalid profile yields zeros and never a partly filled set.
KR_CAPI void KRSTL_BepProfGeg_T_Rand(const STR_PROFIEL_GEG* PG, int16_t iProf, int32_t mode, float* diepte,
                                     float* A, float* Iz, float* istr, float* c) {
    KrGuardVoid([&] {
        float uit[5] = {0, 0, 0, 0, 0};
        if (KRSTL_GeldigeIndex(PG, iProf)) {
            const STR_PROFIEL_GEG& P = PG[iProf];
            float hT, r;
            if (KRPRF_IsRaatProfiel(P.type)) {
                // Outside mode 1 only part of the stem is counted, with a_Tstuk as the cap. For a
                // = 100 and tf = 10 this gives 10 + 380 / 6 = 73.3; the cap governs once a is less
                // than twice tf.
                hT = mode == 1 ? P.a_Tstuk : std::min(P.tf + (4.0f * P.a_Tstuk - 2.0f * P.tf) / 6.0f, P.a_Tstuk);
                r = P.r;
            } else {
                // Other profiles take the flange plus one sixth of the web between the flanges: h
                // = 300 and tf = 10 give 10 + 280 / 6 = 56.7. The root radius counts only for
                // rolled profiles.
                hT = P.tf + (P.h - 2.0f * P.tf) / 6.0f;
                r = P.gewalst == 1 ? P.r : 0.0f;
            }
            STR_DRSN_GEG d;
            if (KRSTL_raat_Tstuk_ber(hT, P.b, P.tw, P.tf, r, &d) && d.Atot > 0) {
                uit[0] = static_cast<float>(std::fabs(d.zmax - d.zmin));
                uit[1] = static_cast<float>(d.Atot);
                uit[2] = static_cast<float>(d.Iz);
                uit[3] = static_cast<float>(std::sqrt(d.Iz / d.Atot));
                uit[4] = static_cast<float>(d.zz - d.zmin);
            }
        }
        float* doel[5] = {diepte, A, Iz, istr, c};
        for (int i = 0; i < 5; ++i)
            if (doel[i]) *doel[i] = uit[i];
    });
}

// Moment capacity of one tee whose web is weakened by shear. Classes 1 and 2 use the plastic
// modulus, the other accepted classes the elastic one. Every route that cannot produce a section
// returns 0.001, a tiny capacity that makes a loaded check fail.
KR_CAPI float KRSTL_raat_Tstuk_Mcap(float h, float b, float tw, float tf, float r, int32_t klasse, float fyd,
                                    float sigma_red_sd) {
    return KrGuard(float{}, [&]() -> float {
        constexpr float kGeen = 0.001f;
        const bool plastisch = klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2;
        if (!plastisch && klasse != DRSN_KLASSE_3 && klasse != DRSN_PLOOIGEVOELIG) {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section class");
            return kGeen;
        }
        // Part 1: the web with the flange zone under it, at the reduced stress; part 2: the flange
        // outstands, level with the flange face of part 1, at the full stress.
        STR_PRF_VPUNT p1[kMaxPunten], p2[kMaxPunten];
        int32_t n1 = 0, n2 = 0;
        if (!TeeVorm(h, tw + 2.0f * r, tw, tf, r, p1, &n1)) return kGeen;
        const double plaat[7] = {tf, b - tw - 2.0f * r, 0, 0, 0, 0, 0};
        // A plate that cannot be made is not an error: the capacity then rests on part 1 alone.
        if (!KRPRF_MaakProfDoorsnede(PRF_B_H, plaat, p2, kMaxPunten, &n2, kPrecisie)) n2 = 0;
        Opperv o[2] = {};
        Grenzen g1, g2;
        if (!Vlak("KRSTL_raat_Tstuk_Mcap", p1, n1, &o[0], g1)) return kGeen;
        int nDelen = 1;
        if (n2 >= 2) {
            // Place the plate's lowest point at the lowest point of part 1.
            Grenzen eigen;
            for (int32_t i = 0; i < n2; ++i) eigen.zmin = std::min(eigen.zmin, p2[i].z);
            for (int32_t i = 0; i < n2; ++i) p2[i].z += g1.zmin - eigen.zmin;
            if (Vlak("KRSTL_raat_Tstuk_Mcap", p2, n2, &o[1], g2)) nDelen = 2;
        }
        // Part 1 is weighted by its stress ratio so that the result can be multiplied by the
        // single stress fyd afterwards. With fyd = 235 and a reduced stress of 117.5 the weight is
        // 0.5. Without a positive fyd the weight is 1, which avoids the division.
        o[0].n = fyd > 1e-15f ? sigma_red_sd / fyd : 1.0;
        STR_DRSN_GEG d;
        std::memset(&d, 0, sizeof d);
        const int rc = Eigenschappen(o, nDelen, plastisch ? 3 : 2, &d);
        KRUTL_FreeOppervContouren(o, nDelen, __FILE__, __LINE__);
        if (rc != CONTOUR_SP_OK) return kGeen;
        // If no plate was made, g2 still holds its start values and the extremes come from part 1.
        const double zmin = std::min(g1.zmin, g2.zmin), zmax = std::max(g1.zmax, g2.zmax);
        if (plastisch) return static_cast<float>(fyd * d.Wyp);
        // The fibre farthest from the centroid yields first, so the larger distance sets the
        // elastic capacity.
        const double e = std::max(d.zz - zmin, zmax - d.zz);
        return e > 1e-15 ? static_cast<float>(fyd * d.Iy / e) : kGeen;
    });
}

// A count entered by the user goes before the calculated one. Otherwise it is the number of whole
// pitches minus one, never below zero: L = 6100 and s = 600 give 10 - 1 = 9, and L = 500 gives 0.
int32_t KRSTL_Raat_AantalGaten(int16_t n_raten, float L, float s) {
    if (n_raten >= 1) return n_raten;
    if (s <= 0.0f) return 0;
    return std::max(0, static_cast<int32_t>(L / s) - 1);
}

// Layout code: 2 when an opening is longer than the member, 1 when only a full pitch is, 0
// otherwise. With s = 600 and s_net = 200, L = 300 gives 2, L = 500 gives 1 and L = 600 gives 0.
// The opening must be tested first, because a pitch that is too long would otherwise hide code 2.
int32_t KRSTL_Raat_Indeling(float L, float s, float s_net) {
    if (s - s_net >= L + 0.001f) return 2;
    if (s >= L + 0.001f) return 1;
    return 0;
}

// Changes V and x in place, so V must hold the shear at the member end on entry. The first section
// is tested before the last; a section that is both is treated as the first. With layout code 2
// nothing changes.
KR_CAPI void env3_P11_SnedeplaatsReacties(int32_t n, float s, float s_net, float L, int16_t, int32_t isEerste,
                                          int32_t isLaatste, float q, float* V, float* x) {
    KrGuardVoid([&] {
        if (!V || !x) return;
        switch (KRSTL_Raat_Indeling(L, s, s_net)) {
            case 0: {
                // This is the centre of the first opening; with two or more openings another half
                // pitch leads to the web post behind it. For L = 6000, s = 600 and n = 9 the
                // opening lies at 600 and the post at 900.
                float a = (L - static_cast<float>(n) * s) / 2.0f + s / 2.0f;
                if (n >= 2) a += s / 2.0f;
                if (isEerste) {
                    *V -= q * a;
                    *x = a;
                } else if (isLaatste) {
                    *V += q * a;
                    *x = L - a;
                }
                break;
            }
            case 1:
                // Less than one pitch fits, so both ends are evaluated at midspan.
                if (isEerste) {
                    *V -= q * L / 2.0f;
                    *x = L / 2.0f;
                } else if (isLaatste) {
                    *V += q * L / 2.0f;
                    *x = L / 2.0f;
                }
                break;
            default: break;
        }
    });
}

// Checks the tees above and below an opening for axial force, shear and Vierendeel bending. The
// order matters: the shear result sets the reduced web stress, and that stress goes into the
// bending capacity.
KR_CAPI void env3_P11_N_3_3_2(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                              STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT*, STR_RESULTATEN* RES,
                              int16_t iDrsn, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t as) {
    KrGuardVoid([&] {
        const Raat r = Lees(SA, PG, MG, IG, KR, iDrsn);
        if (!r.ok || !nuc || !UC) return;
        env3_P11_N_3_3_2_ContrAfm(PG, IG, iDrsn, nuc, UC, as);
        const STR_PROFIEL_GEG& P = *r.P;
        const float fyd = r.D->fMG_fyd;
        const int32_t klasse = r.D->ePG_Klasse;
        const bool rand = r.eerste || r.laatste;
        // An end section with a normal layout is checked at two openings: the first one, where
        // shear is high, and one nearer to midspan, where the moment has grown.
        const int rondes = rand && r.g == 0 ? 2 : 1;
        float diepte = 0;
        KRSTL_BepProfGeg_T_Rand(PG, r.iProf, 1, &diepte, nullptr, nullptr, nullptr, nullptr);
        for (int ronde = 0; ronde < rondes; ++ronde) {
            float N = 0, V = 0, M = 0;
            Krachten(*r.K, as, &N, &V, &M);
            float x = r.D->xPos;
            if (rand && r.g <= 1) {
                float a = r.L / 2.0f;
                if (r.g == 0) {
                    a = (r.L - static_cast<float>(r.n) * r.s) * 0.5f + 0.5f * r.s;
                    // Integer division picks the second opening: n = 9 moves 2 pitches on, from
                    // 600 to 1800 with s = 600. For n below 4 the step is 0 and the place stays
                    // the same.
                    if (ronde == 1) a += static_cast<float>(r.n / 4) * r.s;
                }
                x = r.eerste || r.g == 1 ? a : r.L - a;
                // Replaces the forces of the section by those at x, so x must be final before this
                // call. With layout code 2 the section's own forces are kept.
                KRSTL_BepInterpolKrachten(IG, KR, x, as, &N, &V, &M);
            }
            // Axial force in a tee from the moment and the normal force.
            const float N_T = std::fabs(M) / r.z + std::fabs(N) / 2.0f;
            // Each tee has half of the area. Example for the demand: M = 280 kNm over z = 560 mm
            // gives 500 kN, and half of N = 100 kN brings it to 550 kN.
            const float N_TRd = 0.5f * P.a * fyd / r.gM0;
            Toets(nuc, UC, IG, iDrsn, x, ART_RAAT_T_STUK, FRM_RAAT_T_NORMAALKRACHT, kTeken, N_T, N_TRd, Uc(N_T, N_TRd),
                  as);
            // Shear in a tee.
            const float V_T = std::fabs(V) / 2.0f;
            const float V_TRd = 0.5f * EN3_P11_6_2_6_DwkCap(PG, PG, MG, IG, RES, iDrsn, as);
            const float ucV = Uc(V_T, V_TRd);
            Toets(nuc, UC, IG, iDrsn, x, ART_RAAT_T_STUK, FRM_RAAT_T_DWARSKRACHT, kTeken, V_T, V_TRd, ucV, as);
            // Web strength reduced by the shear.
            const float f = fyd / r.gM0;
            float f_red;
            if (klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2) {
                float rho = 0.0f;
                // Up to half the shear capacity nothing is deducted. At V_T = 75 and V_TRd = 100,
                // t is 0.5 and rho 0.25, which leaves 75% of f. The cap just below 1 keeps a
                // little web stress when the shear exceeds its capacity.
                if (V_T >= 0.5f * V_TRd) {
                    const float t = 2.0f * V_T / V_TRd - 1.0f;
                    rho = std::min(t * t, 0.99999f);
                }
                f_red = (1.0f - rho) * f;
            } else {
                // For the elastic classes the shear stress is taken off through the von Mises
                // criterion. Once shear alone uses up f the root would be of a negative number, so
                // it is held at zero.
                const float tau = ucV * EN3_P11_6_2_6_h2_max_schuifsp(fyd);
                f_red = std::sqrt(std::max(0.0f, f * f - 3.0f * tau * tau));
            }
            // Vierendeel bending of the tee over half the opening.
            const float M_v = std::fabs(V) * r.s_net / 4.0f;
            const float M_TRd =
                KRSTL_raat_Tstuk_Mcap(diepte, P.b, P.tw, P.tf, P.r, klasse, (fyd - std::fabs(N) / P.a) / r.gM0, f_red);
            Toets(nuc, UC, IG, iDrsn, x, ART_RAAT_T_STUK, FRM_RAAT_T_BUIGING, kMoment, 4.0f * M_v, 4.0f * M_TRd,
                  Uc(M_v, M_TRd), as);
        }
    });
}

// Checks the dimensions of the openings without needing forces or material, so it does not go
// through Lees. Only limits that are exceeded are recorded.
KR_CAPI void env3_P11_N_3_3_2_ContrAfm(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, int16_t iDrsn, int16_t* nuc,
                                       STR_UNITY_CHECK** UC, int32_t as) {
    KrGuardVoid([&] {
        if (!PG || !IG || !nuc || !UC || iDrsn < 1 || !KRSTL_GeldigeIndex(IG->DG.get(), iDrsn - 1)) return;
        int16_t iProf = 0, iMat = 0, iSnede = 0;
        KRSTL_GetProfMatIndices(IG, iDrsn, &iProf, &iMat, &iSnede, 1);
        if (!KRSTL_GeldigeIndex(PG, iProf)) return;
        const STR_PROFIEL_GEG& P = PG[iProf];
        double sn = 0, st = 0;
        KRPRF_Raatligger_Steek_Gaten(P.type, P.a_Tstuk, P.sn_Tstuk, &sn, &st);
        const float s_net = static_cast<float>(sn), s = static_cast<float>(st);
        const float h0 = P.h - 2.0f * P.a_Tstuk, hw = P.h - 2.0f * P.tf;
        const float x = IG->DG[iDrsn - 1].xPos;
        // The two arrays belong together by index, and the index also selects the formula number,
        // so the order may not change. The last two pairs keep s_net between a quarter and half of
        // the opening width: with an opening of 400, between 100 and 200.
        const float teller[5] = {h0, 0.1f * hw, s - s_net, 0.25f * (s - s_net), s_net};
        const float noemer[5] = {0.75f * hw, P.a_Tstuk - P.tf, h0, s_net, 0.5f * (s - s_net)};
        for (int i = 0; i < 5; ++i) {
            const float verh = Uc(teller[i], noemer[i]);
            if (verh > kAfmGrens)
                KRSTL_Next_Toetsing(nuc, UC, iDrsn, x, -1.0f, -1.0f, NORM_RAAT, ART_RAAT_AFMETINGEN,
                                    FRM_RAAT_AFMETING_1 + i, 1.0f, 2, teller[i], noemer[i], 0.0f, verh, as - 1,
                                    static_cast<uint8_t>(IG->isSchotOntwerpBezig), 0.0f, 0.0f);
        }
    });
}

// Checks the web post between two openings for the horizontal shear that builds up over one pitch,
// and then for the bending caused by that same shear.
KR_CAPI void KRSTL_Raat_Toets_Vstuk(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                    STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t iDrsn, int16_t* nuc,
                                    STR_UNITY_CHECK** UC, int32_t as) {
    KrGuardVoid([&] {
        const Raat r = Lees(SA, PG, MG, IG, KR, iDrsn);
        if (!r.ok || !nuc || !UC) return;
        const STR_PROFIEL_GEG& P = *r.P;
        const float fyd = r.D->fMG_fyd;
        float V = 0, x = 0;
        SchuifNaarLijfstijl(r, KR, iDrsn, as, &V, &x);
        // Horizontal shear in the web post.
        const float tau = KRSTL_Bep_Tauyd(fyd) / r.gM0;
        // The change in moment over one pitch, V * s, divided by the lever arm gives the
        // horizontal force: V = 100 kN, s = 600 and z = 560 give 107 kN.
        const float V_h = std::fabs(V) * r.s / r.z;
        const float V_hRd = tau * r.s_net * P.tw;
        Toets(nuc, UC, IG, iDrsn, x, ART_RAAT_LIJFSTIJL, FRM_RAAT_HORIZONTALE_AFSCHUIVING, kTeken, V_h, V_hRd,
              Uc(V_h, V_hRd), as);
        // Bending of the web post over the width the shear leaves.
        const float u = Uc(V_h, tau * P.tw);
        const float M_Rd = fyd / r.gM0 * P.tw * ((2.0f * r.s_net) * (2.0f * r.s_net) - u * u) / 4.0f;
        // This extra bending check applies only when hs_Tstuk has a real height; its lever is half
        // of that height. The check over half the opening height follows in all cases.
        if (P.hs_Tstuk > 1.0f) {
            const float M = V_h * P.hs_Tstuk / 2.0f;
            Toets(nuc, UC, IG, iDrsn, x, ART_RAAT_LIJFSTIJL_BUIGING, FRM_RAAT_T_DWARSKRACHT, kMoment, M, M_Rd, Uc(M, M_Rd),
                  as);
        }
        const float M = V_h * r.h0 / 2.0f;
        Toets(nuc, UC, IG, iDrsn, x, ART_RAAT_LIJFSTIJL_BUIGING, FRM_RAAT_T_BUIGING, kMoment, M, M_Rd, Uc(M, M_Rd), as);
    });
}

// Warns about a slender web post and then checks its moment capacity. The warning does not stop
// the check, so both can appear for the same section.
KR_CAPI void env3_P11_N_3_3_3_plooi(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                    STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT*, STR_RESULTATEN*,
                                    int16_t iDrsn, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t as) {
    KrGuardVoid([&] {
        const Raat r = Lees(SA, PG, MG, IG, KR, iDrsn);
        if (!r.ok || !nuc || !UC) return;
        const STR_PROFIEL_GEG& P = *r.P;
        const float fyd = r.D->fMG_fyd;
        const float eps = KRSTL_Bep_Epsilon_bij_fy(fyd, KRSTL_IsBrandBerekeningActief(IG));
        float V = 0, x = 0;
        SchuifNaarLijfstijl(r, KR, iDrsn, as, &V, &x);
        // The slenderness limit depends on the yield stress through epsilon, which is also told
        // whether a fire calculation is active.
        const float grens = 60.0f * eps * P.tw;
        if (Uc(r.h0, grens) > kAfmGrens)
            KRSTL_Next_Warning_met_TusRes(nuc, UC, iDrsn, x, NORM_RAAT, ART_RAAT_LIJFSTIJL, FRM_RAAT_SLANKHEID,
                                          MLD_RAAT_SLANK_LIJF, 2, r.h0, grens, 0.0f);
        float M_e = 0, M_Sd = 0, M_Rd = 0, uc = 0;
        env3_P11_N_3_3_3_ControleOpMomentFormuleN_33a(V, P, fyd, r.h0, r.s, r.z, r.gM0, &M_e, &M_Sd, &M_Rd, &uc);
        Toets(nuc, UC, IG, iDrsn, x, ART_RAAT_LIJFSTIJL, FRM_RAAT_N33A, kMoment, M_Sd, M_Rd, uc, as);
    });
}

// Compares the web post moment with a capacity fitted to h0 / tw and s / h0. Each output pointer
// may be null.
KR_CAPI void env3_P11_N_3_3_3_ControleOpMomentFormuleN_33a(float V, STR_PROFIEL_GEG P, float fyd, float h0, float s,
                                                           float z, float Gamma_M0, float* M_e, float* M_Sd,
                                                           float* M_Rd, float* uc) {
    KrGuardVoid([&] {
        const float m = h0 / P.tw;
        const float C1 = 5.097f + 0.1464f * m - 0.00174f * m * m;
        const float C2 = 1.441f + 0.0625f * m - 0.000683f * m * m;
        const float C3 = 3.645f + 0.0853f * m - 0.00108f * m * m;
        const float breedte = 2.0f * P.a_Tstuk + P.sn_Tstuk;
        const float W = P.tw * breedte * breedte / 6.0f;
        const float Me = W * fyd / Gamma_M0;
        // The factors 2 cancel, so this equals V * s / z * h0 / 2, the same moment that
        // KRSTL_Raat_Toets_Vstuk uses at half the opening height.
        const float Msd = std::fabs(V) / 2.0f * 2.0f * s / z * h0 / 2.0f;
        const float verh = s / h0;
        // With h0 = 400, tw = 8 and s = 600, m is 50 and the coefficients are 8.067, 2.859 and
        // 5.210. The fitted factor is then 0.459, below the cap of 0.6, so it governs.
        float Mrd = std::min(0.6f * Me, (C1 * verh - C2 * verh * verh - C3) * Me);
        // The fit can drop to zero or below for some proportions. The small floor keeps the
        // division valid, and the ratio is then limited to 999.
        if (Mrd <= 1e-5f) Mrd = 1e-5f;
        if (M_e) *M_e = Me;
        if (M_Sd) *M_Sd = Msd;
        if (M_Rd) *M_Rd = Mrd;
        if (uc) *uc = std::min(Msd / Mrd, 999.0f);
    });
}

// Adds the deflection from tee bending, tee shear and web post deformation to the middle
// deflection of four load parts. It adds to the stored value, so it must run once after each new
// deflection calculation; a second run would count the extra part twice and overwrite u_origineel
// with the raised value.
KR_CAPI void KRSTL_Bep_Extra_Doorb_Raatliggers(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG* MG,
                                               STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_STL_DOORBUIGING* DB) {
    KrGuardVoid([&] {
        if (!PG || !MG || !IG || !KR || !DB) return;
        int16_t iProf = 0, iMat = 0, iSnede = 0;
        KRSTL_GetProfMatIndices(IG, 0, &iProf, &iMat, &iSnede, 1);
        if (!KRSTL_GeldigeIndex(PG, iProf) || !KRSTL_GeldigeIndex(MG, iMat)) return;
        const STR_PROFIEL_GEG& P = PG[iProf];
        const float E = MG[iMat].e_modulus, G = MG[iMat].g_modulus;
        double snd = 0, sd = 0;
        KRPRF_Raatligger_Steek_Gaten(P.type, P.a_Tstuk, P.sn_Tstuk, &snd, &sd);
        const float s_net = static_cast<float>(snd), s = static_cast<float>(sd);
        const float h0 = P.h - 2.0f * P.a_Tstuk;
        const float nf = static_cast<float>(KRSTL_Raat_AantalGaten(IG->n_raten, KR->lschema[0], s));
        STR_DRSN_GEG tee;
        // Without tee properties the function stops before DB is touched, so the original
        // deflections remain.
        if (!KRSTL_raat_Tstuk_ber(P.a_Tstuk, P.b, P.tw, P.tf, P.r, &tee)) return;
        const float cT = static_cast<float>(tee.zz - tee.zmin);
        const float z = P.h - 2.0f * cT;
        const float I_T = static_cast<float>(tee.Iy);
        for (int k = 0; k < 4; ++k) {
            STR_STL_ZAKKING& u = DB->u[k];
            const float u0 = u.zakking[2];
            // A part without an equivalent load keeps its computed middle deflection.
            const float q = k == 2 && std::fabs(u.qsd_doorb) <= 0x1p-52f ? 0.0f : u.qsd_doorb;
            // The deflection per opening is scaled by the number of openings: 10 openings give a
            // factor 100 / 8 = 12.5 for both tee parts and 100 - 20 = 80 for the web posts.
            const float dM = q * s_net * s_net * s_net * s / (24.0f * E * I_T) * nf * nf / 8.0f;
            const float dD = 0.6f * q * s_net * s / (G * P.tw * P.a_Tstuk) * nf * nf / 8.0f;
            const float dV = q * s * s * s * h0 / (8.0f * E * z * z * P.tw * s_net) * (h0 * h0 / (s_net * s_net) + 3.1f) *
                             (nf * nf - 2.0f * nf);
            u.u_origineel = u0;
            u.u_extra_Tstuk_M = dM;
            u.u_extra_Tstuk_D = dD;
            u.u_extra_Vstuk = dV;
            u.zakking[2] = u0 + dM + dD + dV;
        }
    });
}

// Fills the section data that the profile already carries; the buffer must have been allocated
// beforehand, otherwise 0 is returned. The tee sizes and parent name that KRSTL_raat_ber also
// delivers are discarded.
int32_t KRSTL_Raat_DrsnGegevens(STR_PROFIEL_GEG* pg) {
    if (!pg || !pg->pExtra_PG || !pg->pExtra_PG->pDrsnGeg) return 0;
    double a = 0, hs = 0;
    char ouder[MAX_PROFLEN] = {};
    return KRSTL_raat_ber(pg, &a, &hs, ouder, sizeof ouder, pg->pExtra_PG->pDrsnGeg);
}

// Returns 0 for a null pointer or another profile type, and then leaves any stored section data
// untouched.
int32_t KRSTL_BerekenDrsnGegevens_Raat(STR_PROFIEL_GEG* pg, int32_t) {
    return pg && KRPRF_IsRaatProfiel(pg->type) ? KRSTL_Raat_DrsnGegevens(pg) : 0;
}
