// EN 1993-1-1 5.5.2: the class of one section of a member under the forces acting there. The
// class of a section is the highest class of its compression parts, each classified by a sheet
// of Table 5.2 with the stress distribution of the section.
#include "EN3P11_55.h"

#include <algorithm>
#include <cmath>

#include "EN3P15_5.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krprf.h"
#include "stlbrand.h"

namespace {

// Gives one section a class by reducing its forces to corner stresses, with compression negative,
// and passing each compressed part to a Table 5.2 sheet. The entry function first resets the
// section records and stores epsilon and the governing bending direction. It then returns early
// for sections without compression, for boxes bent about both axes and for profiles classified as
// a whole. What remains is split into web, second internal part and flange, and the highest class
// wins. The helpers share the section record: they read its strength and epsilon and leave alpha,
// psi and k_sigma there, so a later part overwrites the values of an earlier one.
constexpr double kDblEps = krutl::kDblEpsilon;

// Loading forms of a plate part.
constexpr int32_t VORM_ONBELAST = -2;
// These values are also stored in the section record as eBelastingVormLijf and
// eBelastingVormFlens. They are labels and not a ranking, so they cannot be combined with a
// maximum as the classes can.
constexpr int32_t VORM_DRUK = -1;
constexpr int32_t VORM_BUIGING_EN_DRUK = 0;
constexpr int32_t VORM_TREK = 1;
constexpr int32_t VORM_BUIGING = 2;

// Stresses of a section from KRSTL_Bep_HoekSpan and its four fibres by sign pair of the My and
// Mz stresses (P++ = sN + sMy+ + sMz+, P-+ = sN + sMy- + sMz+, ...).
struct Spanningen {
    // Ppp and Pmp share sZp and so lie on one side of the z axis pair; Ppm and Pmm share sZm. cMin
    // is used as the governing compression: at -0.001 or above, the section counts as
    // uncompressed.
    float sN = 0, sYp = 0, sYm = 0, sZp = 0, sZm = 0;
    float cMin = 0, cMid1 = 0, cMid2 = 0, cMax = 0;
    float Ppp = 0, Pmp = 0, Ppm = 0, Pmm = 0;
};

Spanningen BepSpanningen(const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4, const STR_INVOER_GEG* IG,
                         const STR_KRACHTEN* KR, int s) {
    Spanningen sp;
    // The caller's s counts from 0, while KRSTL_Bep_HoekSpan is given a section number from 1,
    // hence s + 1.
    KRSTL_Bep_HoekSpan(PG, PG4, IG, KR, static_cast<int16_t>(s + 1), &sp.sN, &sp.sYp, &sp.sYm, &sp.sZp, &sp.sZm,
                       &sp.cMin, &sp.cMid1, &sp.cMid2, &sp.cMax);
    // Example: sN = -50, sYp = -100, sYm = 100, sZp = 20 and sZm = -20 give Ppp = -130, Pmp = 70,
    // Ppm = -170 and Pmm = 30.
    sp.Ppp = sp.sN + sp.sYp + sp.sZp;
    sp.Pmp = sp.sN + sp.sYm + sp.sZp;
    sp.Ppm = sp.sN + sp.sYp + sp.sZm;
    sp.Pmm = sp.sN + sp.sYm + sp.sZm;
    return sp;
}

// State of the stress pair at the two edges of a web.
int32_t Toestand(float a, float b, bool metN, float h, float tf, float r) {
    const float lo = std::min(a, b), hi = std::max(a, b);
    // The order of these tests matters. Near-zero pairs must leave first, or they would count as
    // compression or tension. After the two sign tests lo < 0 < hi holds, so the division for x
    // has a non-zero denominator.
    if (std::fabs(lo) < 0.001f && std::fabs(hi) < 0.001f) return VORM_ONBELAST;
    if (hi <= 0.0f) return VORM_DRUK;
    if (lo >= 0.0f) return VORM_TREK;
    const float x = h * lo / (lo - hi);  // depth of the compressed zone
    // A zero point inside the far flange or fillet leaves the whole web compressed. With h = 300,
    // tf = 10 and r = 15 the limit is 275: stresses -100 and 50 give x = 200, which is mixed,
    // while -200 and 10 give x = 285.7, which is VORM_DRUK.
    if (x >= h - tf - r) return VORM_DRUK;
    if (metN) return std::fabs(x) <= kDblEps ? VORM_TREK : VORM_BUIGING_EN_DRUK;
    return VORM_BUIGING;
}

// Loading form of a web in bending about y.
int32_t LijfVorm(bool isI, const Spanningen& sp, bool metN, const STR_PROFIEL_GEG& P) {
    if (isI) return Toestand((sp.Ppp + sp.Ppm) / 2.0f, (sp.Pmp + sp.Pmm) / 2.0f, metN, P.h, P.tf, P.r);
    const int32_t o = Toestand(sp.Ppp, sp.Pmp, metN, P.h, P.tf, P.r);
    const int32_t q = Toestand(sp.Ppm, sp.Pmm, metN, P.h, P.tf, P.r);
    // The two sides are judged apart for other shapes. Full compression on one side prevails
    // unless the other side is VORM_BUIGING_EN_DRUK; each other pair, two tension sides included,
    // ends as VORM_BUIGING_EN_DRUK.
    return (o == VORM_DRUK && q != VORM_BUIGING_EN_DRUK) || (o != VORM_BUIGING_EN_DRUK && q == VORM_DRUK)
               ? VORM_DRUK
               : VORM_BUIGING_EN_DRUK;
}

// One leg of an angle or tee, with tip stress T and heel stress K.
struct Been {
    // Class 3 is the starting value and the floor, so a leg without compression keeps it and a
    // compressed leg can only stay there or rise.
    int32_t klasse = DRSN_KLASSE_3;
    float psi = 0.0f, k = 0.0f;
};

Been KlasseBeen(float eps, float verh, float T, float K) {
    Been b;
    // This test must come before the general one: almost equal edge stresses use the plain
    // compression limits, without psi or k_sigma.
    if (std::fabs(K - T) < 0.01f && K < -0.01f) {  // uniform compression
        b.klasse = std::max(EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(eps, verh, nullptr, nullptr, nullptr, nullptr),
                            static_cast<int32_t>(DRSN_KLASSE_3));
    } else if (T < -0.01f || K < -0.01f) {
        // Compressive stresses are negative: the larger compression is the smaller value.
        const bool steunrand = K <= T;
        // sc is the more compressed edge and so the other one, which keeps psi at 1 or below. T =
        // -100 with K = 50 gives a free edge in compression and psi = 50 / -100 = -0.5.
        const float sc = steunrand ? K : T, so = steunrand ? T : K;
        const int32_t situatie = steunrand ? SITPLT_UITSTEKEND_DRUK_STEUNRAND : SITPLT_UITSTEKEND_DRUK_VRIJE_RAND;
        b.psi = std::fabs(sc) <= 1e-6f ? 0.0f : so / sc;
        b.k = EN3_P15_4_4_h2_kSigma(situatie, b.psi);
        // Alpha is passed as 1, so the full leg width counts as compressed and the stress gradient
        // enters through k_sigma.
        b.klasse = std::max(
            EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(eps, verh, 1.0f, b.k, nullptr, nullptr, nullptr, nullptr),
            static_cast<int32_t>(DRSN_KLASSE_3));
    }
    return b;
}

// Class of a flat strip (type 15).
int32_t KlasseStrip(const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4, const STR_INVOER_GEG* IG,
                    const STR_KRACHTEN* KR, const STR_PROFIEL_GEG& P, STR_DOORSN_STAALSTAAF& d, const Spanningen& sp,
                    int32_t richting, int n, float N, bool geenBuiging) {
    const int16_t type = P.type;
    float c = 0.0f, t = 0.0f, v = 0.0f;
    if (QN_SettingGetCurrentFamilie() == 3) {
        const float som = std::fabs(sp.sYp) + std::fabs(sp.sZp) + std::fabs(sp.sYm) + std::fabs(sp.sZm);
        // Pure compression has no bending direction. The other branch then passes the smaller size
        // as h and the larger as b in direction 2, which gives the most slender ratio: a strip of
        // 10 by 100 gets c = 100, t = 10 and ratio 10.
        if (sp.sN >= 0.0f || som >= 0.001f)
            EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(type, richting, P.h, P.b, &c, &t, &v);
        else
            EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(type, 2, std::min(P.h, P.b), std::max(P.h, P.b), &c, &t, &v);
    } else {
        // The direction with the largest ratio over the first, the middle and the last section.
        const int kandidaten[3] = {0, (IG->nDrsn - 1) / 2, IG->nDrsn - 1};
        // With nDrsn = 11 the candidates are 0, 5 and 10. The test against n is needed because the
        // usable number of sections can be smaller than nDrsn.
        for (int i : kandidaten) {
            if (i < 0 || i >= n) continue;
            const Spanningen s = BepSpanningen(PG, PG4, IG, KR, i);
            const float som = std::fabs(s.Ppp) + std::fabs(s.Pmp) + std::fabs(s.Ppm) + std::fabs(s.Pmm);
            if (som < kDblEps) continue;
            const bool trek = s.Ppp > 0.0f || s.Pmp > 0.0f || s.Ppm > 0.0f || s.Pmm > 0.0f;
            // One z side fully compressed while tension occurs elsewhere points to bending about
            // the weak axis. Ppp = Pmp = -80 with Ppm = Pmm = 40 therefore selects direction 2,
            // with c = b.
            const bool zijdeGedrukt = (s.Ppp <= 0.0f && s.Pmp <= 0.0f) || (s.Ppm <= 0.0f && s.Pmm <= 0.0f);
            float ci = 0.0f, ti = 0.0f, vi = 0.0f;
            EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(type, zijdeGedrukt && trek ? 2 : 1, P.h, P.b, &ci, &ti, &vi);
            if (vi > v) c = ci, t = ti, v = vi;
        }
        // When no candidate was usable, t is still 0. Direction 1 then fills c and t, which the
        // compressed zone and the division by c below need.
        if (t < kDblEps) EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(type, 1, P.h, P.b, &c, &t, &v);
    }
    const float eps = d.fPG_alfay, fyd = d.fMG_fyd;
    if (geenBuiging) return EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(eps, v, nullptr, nullptr, nullptr, nullptr);
    float an = 0.0f, hn = 0.0f, bc = 0.0f;
    EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(DRSN_TAB_STRIP, N, sp.cMin, sp.cMid1, fyd, c, t, &an, &hn, &bc);
    // For a strip the compressed width is set against half of c: bc = 30 with c = 100 gives alpha
    // 0.6.
    d.fPG_beta1 = bc / (c / 2.0f);
    d.fPG_psi1 = EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(P.h, fyd, sp.sN);
    d.fPG_ksigma = EN3_P15_4_4_h2_kSigma(SITPLT_UITSTEKEND_DRUK_VRIJE_RAND, d.fPG_psi1);
    return EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(eps, v, d.fPG_beta1, d.fPG_ksigma, nullptr, nullptr, nullptr,
                                                  nullptr);
}

// An outstand with its tip in compression from a moment: alpha from the compressed zone of kind 2
// between the stresses lo and hi, psi by the elastic neutral axis over `afmeting`.
int32_t UitstekendTipDruk(STR_DOORSN_STAALSTAAF& d, float N, float lo, float hi, float c, float t, float verh,
                          float afmeting, float sN) {
    float an = 0.0f, hn = 0.0f, bc = 0.0f;
    EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(DRSN_TAB_UITSTEKEND, N, lo, hi, d.fMG_fyd, c, t, &an, &hn, &bc);
    // alpha, psi and k_sigma go into the section record, so a second call for the same section
    // replaces the values of the first.
    d.fPG_beta1 = bc / c;
    // Example: afmeting = 200, fyd = 235 and sN = -47 put the neutral axis at 100 * 235 / 188 =
    // 125, so psi = -(200 - 125) / 125 = -0.6.
    d.fPG_psi1 = EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(afmeting, d.fMG_fyd, sN);
    d.fPG_ksigma = EN3_P15_4_4_h2_kSigma_Extern(SITPLT_UITSTEKEND_DRUK_VRIJE_RAND, d.fPG_psi1);
    return EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(d.fPG_alfay, verh, d.fPG_beta1, d.fPG_ksigma, nullptr, nullptr,
                                                  nullptr, nullptr);
}

// The limits are not needed here, so null goes in for them and the class is taken from the return
// value.
int32_t Druk2(float eps, float verh) {
    return EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(eps, verh, nullptr, nullptr, nullptr, nullptr);
}

// A tee under N and My: its flange outstands and its stem, each by Table 5.2 sheet 2 (outstand
// flanges), the stem's free edge at its tip; alpha of classes 1 and 2 from the plastic stress
// distribution under N_Ed, k_sigma of class 3 from the elastic one (EN 1993-1-5 Table 4.2).
// Compressive stresses are negative.
int32_t KlasseTee(const STR_PROFIEL_GEG& P, float eps, float fyd, float N, float My, float sN, float sBoven,
                  float sOnder) {
    // The flange is placed on the side nearer the centroid: h = 100 with e[0] = 75 leaves 25 above
    // it, so the flange is on top. This decides which of the two edge stresses belongs to the
    // flange.
    const bool flensBoven = P.h - P.e[0] <= P.e[0];
    const float sFlens = flensBoven ? sBoven : sOnder, sTip = flensBoven ? sOnder : sBoven;
    // Both widths stop at the fillet. b = h = 100 with tw = tf = r = 10 gives cf = 35 and cs = 80.
    // Sizes that leave no width or thickness end in class 3 before any division by them.
    const float cf = (P.b - P.tw) / 2.0f - P.r, cs = P.h - P.tf - P.r;
    if (cf <= 0.0f || cs <= 0.0f || P.tf <= 0.0f || P.tw <= 0.0f || P.h <= 0.0f) return DRSN_KLASSE_3;
    int32_t klasse = DRSN_KLASSE_1;
    if (sFlens < -0.01f) klasse = std::max(klasse, Druk2(eps, cf / P.tf));
    // The stem between its root (the fillet's end) and its tip.
    const float sWortel = sFlens + (sTip - sFlens) * (P.tf + P.r) / P.h;
    // A stem without compression at both ends adds nothing, so the class found for the flange
    // stands.
    if (sTip >= -0.01f && sWortel >= -0.01f) return klasse;
    const float v = cs / P.tw;
    if (std::fabs(sTip - sWortel) < 0.01f) return std::max(klasse, Druk2(eps, v));
    // The compressed area of the plastic distribution, from the side My compresses (the whole
    // section under N alone).
    const float Af = P.b * P.tf;
    // Equilibrium at fyd gives compressed area minus tension area = -N / fyd, and together they
    // make up P.a. With P.a = 3000, N = -235000 and fyd = 235, Ac = (3000 + 1000) / 2 = 2000. The
    // clamp covers a normal force beyond the plastic capacity.
    const float Ac = std::clamp((P.a - N / std::max(fyd, 1.0f)) / 2.0f, 0.0f, P.a);
    // Taking out the normal stress leaves the part from My, whose sign tells which side the moment
    // compresses. Without My the elastic stresses at tip and root decide instead.
    const float sMyFlens = sFlens - sN;
    const bool vanFlens = std::fabs(My) > 0.0f ? sMyFlens < 0.0f : sTip > sWortel;
    float alpha;
    if (sTip < sWortel) {  // the tip the more compressed
        // My compresses the tip: the compressed depth from the tip.
        alpha = vanFlens ? 1.0f : std::min(Ac / P.tw / cs, 1.0f);
        // The tip is below -0.01 here, so the division is defined and psi stays below 1. For the
        // alpha above, Ac = 400 with tw = 10 and cs = 80 gives 40 / 80 = 0.5.
        const float psi = sWortel / sTip;
        const float k = EN3_P15_4_4_h2_kSigma(SITPLT_UITSTEKEND_DRUK_VRIJE_RAND, std::max(psi, -3.0f));
        // The lower bound of 0.002 keeps alpha above zero before it reaches the sheet, also when
        // Ac is 0.
        return std::max(klasse, EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(eps, v, std::max(alpha, 0.002f), k, nullptr,
                                                                        nullptr, nullptr, nullptr));
    }
    // The root the more compressed, the tip in tension or less compressed.
    // My compresses the flange: the stem's compressed depth below the flange, less the fillet.
    const float y = vanFlens ? std::max(Ac - Af, 0.0f) / P.tw - P.r : cs;
    // Example: Ac = 1500, Af = 1000, tw = 10 and r = 10 give y = 50 - 10 = 40, and with cs = 80
    // alpha = 0.5. If the flange alone holds Ac, y is negative and the clamp makes alpha 0.
    alpha = std::clamp(y / cs, 0.0f, 1.0f);
    const float psi = sTip / sWortel;
    const float k = EN3_P15_4_4_h2_kSigma(SITPLT_UITSTEKEND_DRUK_STEUNRAND, std::max(psi, -1.0f));
    // The plastic distribution then leaves practically no compression in the stem, so the flange
    // class is returned without a stem check.
    if (alpha <= 0.001f) return klasse;
    return std::max(klasse, EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(eps, v, alpha, k, nullptr, nullptr, nullptr,
                                                                    nullptr));
}
int32_t Druk1(float eps, float verh, float alpha) {
    return EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk(eps, verh, alpha, nullptr, nullptr, nullptr, nullptr);
}
int32_t BuigingEnDruk1(float eps, float verh, float alpha, float psi) {
    return EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(eps, verh, alpha, psi, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

// The return value tells whether a class was determined; the class itself goes out through
// eKlasse, which may be null. In pass 1 the classes and loading forms per part are written to the
// section as well.
KR_CAPI int32_t EN3_P11_5_5_2_Klasse(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, int16_t iProf, int16_t,
                                     STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t iDrsn, int32_t eKlasseMethode,
                                     int32_t iDoorloop, int32_t* eKlasse) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        int32_t lokaal = DRSN_ONBEPAALD;
        int32_t& klasse = eKlasse ? *eKlasse : lokaal;
        // Set before the first return, so that a result of 0 does not leave the caller with an old
        // class.
        klasse = DRSN_ONBEPAALD;
        if (!KRSTL_GeldigeIndex(PG, iProf) || !IG || !KR) return 0;
        // One index is used for both IG->DG and KR->KR_D, so n has to respect the bounds of both.
        const int n = KRSTL_Begrensd(KR->KR_D, KRSTL_Begrensd(IG->DG.get(), IG->nDrsn));
        // iDrsn = 3 gives the range 2 to 2; iDrsn = 0 gives 0 to n - 1. With n = 0 the next test
        // ends the call.
        const int eerste = iDrsn > 0 ? iDrsn - 1 : 0, laatste = iDrsn > 0 ? iDrsn - 1 : n - 1;
        if (eerste >= n) return 0;
        const bool doorloop1 = iDoorloop == 1;

        // 1. Preparation of the sections.
        const uint8_t brand = KRSTL_IsBrandBerekeningActief(IG);
        // This loop must run before the classification, which reads the epsilon stored here in
        // fPG_alfay. One section with a design strength below 1e-6 ends the whole call, with the
        // sections before it already reset.
        for (int i = eerste; i <= laatste; ++i) {
            STR_DOORSN_STAALSTAAF& di = IG->DG[i];
            // A section already set to method 3 keeps it; the others take the method of this call.
            if (di.eKlasseMethode != 3) di.eKlasseMethode = eKlasseMethode;
            di.fPG_beta1 = di.fPG_psi1 = di.fPG_ksigma = 0.0f;
            if (di.fMG_fyd < 1e-6f) return 0;
            di.fPG_alfay = KRSTL_Bep_Epsilon_bij_fy(di.fMG_fyd, brand);
            if (doorloop1) {
                di.eKlasseFlens = di.eKlasseLijf = DRSN_ONBEPAALD;
                di.eTypeElementFlens = di.eTypeElementLijf = 0;
                di.eBelastingVormFlens = di.eBelastingVormLijf = VORM_ONBELAST;
            }
        }

        // 2. to 4.
        const STR_PROFIEL_GEG& P = PG[iProf];
        const int16_t type = P.type;
        const bool isI = KRPRF_IsProfKenmerk_I_Vormig(type) != 0;
        const bool isU = KRPRF_IsProfKenmerk_U_Vormig(type) != 0;
        const bool isT = KRPRF_IsProfKenmerk(type, KRPRF_KENMERK_GROEP) == KRPRF_GROEP_T;
        const float Nlim = KRSTL_NGrensWaarde(P.a), Mylim = KRSTL_MGrensWaarde(P.w[0]), Mzlim = KRSTL_MGrensWaarde(P.w[1]);
        if (type == 0 && P.geladen == 0) {
            klasse = DRSN_KLASSE_3;
            return 1;
        }
        if (KRPRF_IsProfKenmerk_GeintegreerdProfiel(type)) {
            KRSTL_Bep_DoorsnedeKlasse_GeintegreerdeLigger(PG, PG4, IG, KR, iDrsn, eKlasseMethode, &klasse);
            return 1;
        }

        // 5. The governing direction of bending at the first section of the range.
        const int s = eerste;
        STR_DOORSN_STAALSTAAF& d = IG->DG[s];
        const STR_STAALKRACHTEN_PER_DRSN f = KR->KR_D[s];
        const float N = f.nsd, My = f.msd[0], Mz = f.msd[1];
        const float eps = d.fPG_alfay, fyd = d.fMG_fyd;
        int32_t richting = 1;
        // Stresses are compared and not moments: 100 about y against 125 about z gives direction 2
        // even where My is larger than Mz. Equal stresses give direction 1, as does a missing
        // section modulus.
        if (!(P.w[0] <= 0.001f || P.w[1] <= 0.001f)) {
            // The larger extreme-fibre stress names the direction: W_el,min of a monosymmetric section.
            const float qy = std::fabs(My) / KRSTL_WelMin(P, 0), qz = std::fabs(Mz) / KRSTL_WelMin(P, 1);
            if (type == PRF_STRIP && qy < kDblEps && qz < kDblEps)
                richting = P.rich == 0 || P.rich == 2 ? 1 : 2;
            else
                richting = qy < qz ? 2 : 1;
        }

        // 6., 7. A section without compression.
        const Spanningen sp = BepSpanningen(PG, PG4, IG, KR, s);
        const float m = sp.cMin;
        // Nothing can buckle locally without compression, so this returns before any width ratio
        // is formed. An angle still gets class 3, the lowest class its own branch can give.
        if (m >= -0.001f) {
            klasse = type == PRF_HOEK ? DRSN_KLASSE_3 : DRSN_KLASSE_1;
            if (doorloop1) {
                d.eBelastingVormFlens = d.eBelastingVormLijf = m < 0.001f ? VORM_ONBELAST : VORM_TREK;
                d.eKlasseFlens = d.eKlasseLijf = klasse;
            }
            return 1;
        }
        // Provisional value for pass 1: the parts examined further on replace it where their
        // stresses give another form.
        if (doorloop1) d.eBelastingVormFlens = d.eBelastingVormLijf = VORM_DRUK;
        // Both tests are strict. Bending about one axis makes both flags false, and so does a
        // moment exactly at its limit.
        const bool tweeassig = std::fabs(My) > Mylim && std::fabs(Mz) > Mzlim;
        const bool geenBuiging = std::fabs(My) < Mylim && std::fabs(Mz) < Mzlim;

        // 9. A box bent about both axes: both wall directions in compression.
        if (type == PRF_KOKER && tweeassig) {
            // With alpha 1 each wall is treated as fully compressed, so the direction of bending
            // no longer matters and the worse of the two walls decides.
            d.fPG_beta1 = 1.0f;
            if (doorloop1) d.eBelastingVormLijf = VORM_DRUK;
            for (int32_t r = 1; r <= 2; ++r) {
                float c = 0.0f, t = 0.0f, v = 0.0f;
                EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(type, P.gewalst, r, P.h, P.b, P.tw, P.tf, P.r, P.r1,
                                                             P.a_Tstuk, &c, &t, &v);
                klasse = std::max(klasse, Druk1(eps, v, d.fPG_beta1));
            }
            return 1;
        }

        // 10. Profiles classified as a whole.
        if (!isI && type != PRF_KOKER && !isU) {
            // A tee with Mz at or above its limit does not enter here, because KlasseTee takes no
            // Mz; it goes on to the leg check shared with the angles.
            if (isT && std::fabs(Mz) < Mzlim && P.w[0] > 0.0f && P.wn[0] > 0.0f) {
                // A tee is no angle: its flange and stem are outstands of sheet 2, classes 1 to 4
                // (sheet 3 of angles, which held it at class 3 at best, does not apply).
                const float sN = P.a > 0.0f ? N / P.a : 0.0f;
                klasse = KlasseTee(P, eps, fyd, N, My, sN, sN + My / P.w[0], sN - My / P.wn[0]);
                d.fPG_beta1 = 1.0f;
                return 1;
            }
            if (type == PRF_HOEK || isT) {
                d.fPG_beta1 = 1.0f;
                if (geenBuiging) {
                    float v1 = 0.0f, v2 = 0.0f;
                    EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(type, P.h, P.b, P.tw, &v1, &v2);
                    EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(eps, v1, v2, nullptr, nullptr, nullptr, nullptr, &klasse);
                    return 1;
                }
                float r1 = 0.0f, r2 = 0.0f;
                EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens(type, P.h, P.b, P.tw, &r1, &r2);
                // Stresses without thresholds.
                const float sN = P.a > 0.0f ? N / P.a : 0.0f;
                float s1 = 0.0f, s2 = 0.0f, s3 = 0.0f, s4 = 0.0f;
                // Pa and Pb are the leg tips and Pc is the heel, which both legs share. The
                // moments are used unfiltered, so values below Mylim and Mzlim count too.
                if (P.w[0] > 0.0f && P.wn[0] > 0.0f) s1 = My / P.w[0], s2 = -My / P.wn[0];
                if (P.w[1] > 0.0f && P.wn[1] > 0.0f) s3 = -Mz / P.w[1], s4 = Mz / P.wn[1];
                float Pa = sN + s2 + s3;
                const float Pb = sN + s1 + s4;
                float Pc = sN + s2 + s4;
                // For a tee, Pa and Pc differ only in their Mz part, and their mean is the stress
                // midway. The less compressed of the two is replaced: Pa = -120 and Pc = -40 leave
                // Pa at -120 and set Pc to -80.
                if (isT) (Pa >= Pc ? Pa : Pc) = (Pa + Pc) / 2.0f;
                const Been been2 = KlasseBeen(eps, r2, Pa, Pc), been1 = KlasseBeen(eps, r1, Pb, Pc);
                // psi and k_sigma are stored from the leg that gives the class; at equal classes
                // that is been1.
                const Been& b = been2.klasse > been1.klasse ? been2 : been1;
                klasse = b.klasse;
                d.fPG_psi1 = b.psi;
                d.fPG_ksigma = b.k;
                return 1;
            }
            if (type == PRF_BUIS) {
                // Written as a negation so that a wall thickness that is not a number is refused
                // too. The class is still undetermined at this return.
                if (!(P.tw > 1e-6f)) return 0;
                EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(eps, EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(type, P.d, P.tw), nullptr,
                                                   nullptr, nullptr, &klasse);
                return 1;
            }
            if (type == PRF_ROND) {
                klasse = DRSN_KLASSE_1;
                return 1;
            }
            if (type == PRF_B_H || type == PRF_H_B) {
                float c = 0.0f, t = 0.0f, v = 0.0f;
                EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H(type, P.h, P.b, &c, &t, &v);
                if (std::fabs(Mz) >= Mzlim) {
                    float an = 0.0f, hn = 0.0f, bc = 0.0f;
                    EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(DRSN_TAB_BALK, N, 0.0f, 0.0f, fyd, c, t, &an, &hn, &bc);
                    // c is the larger side of the rectangle and bc its compressed width, so alpha
                    // is a fraction of the larger side.
                    d.fPG_beta1 = bc / c;
                    d.fPG_psi1 = EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(P.h, fyd, sp.sN);
                    d.fPG_ksigma = EN3_P15_4_4_h2_kSigma_Extern(SITPLT_UITSTEKEND_DRUK_VRIJE_RAND, d.fPG_psi1);
                    klasse = EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(eps, v, d.fPG_beta1, d.fPG_ksigma, nullptr, nullptr,
                                                                    nullptr, nullptr);
                } else {
                    klasse = Druk2(eps, v);
                }
                // The class of a solid rectangle is recorded under the flange; the web class keeps
                // the undetermined value from the reset above.
                if (doorloop1) d.eKlasseFlens = klasse;
                return 1;
            }
            if (type == PRF_STRIP) {
                klasse = KlasseStrip(PG, PG4, IG, KR, P, d, sp, richting, n, N, geenBuiging);
                if (doorloop1) d.eKlasseFlens = klasse;
                return 1;
            }
            klasse = DRSN_KLASSE_3;
            return 1;
        }

        // 11. to 16. I-shaped profiles, boxes bent about one axis at most and channels, part by part.
        int32_t kW = DRSN_ONBEPAALD, kI = DRSN_ONBEPAALD, kF = DRSN_ONBEPAALD;
        const bool lijfIntern = (isI && richting == 1) ||
                                (isI && m < -0.001f && richting == 2 && std::fabs(Mz) > Mzlim) ||
                                (isU && richting == 1) || type == PRF_KOKER;
        if (lijfIntern) {
            float c = 0.0f, t = 0.0f, v = 0.0f;
            EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(type, P.gewalst, richting, P.h, P.b, P.tw, P.tf, P.r, P.r1,
                                                         P.a_Tstuk, &c, &t, &v);
            int32_t vorm;
            if (richting == 2) {
                const float e1 = (sp.Ppp + sp.Ppm) / 2.0f, e2 = (sp.Pmp + sp.Pmm) / 2.0f;
                d.fPG_beta1 = 0.0f;
                if (std::fabs(e1) < kDblEps && std::fabs(e2) < kDblEps) {
                    vorm = VORM_ONBELAST;
                } else if (e1 > 0.0f || e2 > 0.0f) {
                    if (e1 > 0.0f && e2 > 0.0f) {
                        vorm = VORM_TREK;
                    } else {
                        vorm = VORM_BUIGING_EN_DRUK;
                        const float lo = std::min(e1, e2), hi = std::max(e1, e2);
                        // The stress runs linearly between the edges, so the compressed share is
                        // -lo / (hi - lo): -90 and 30 give 90 / 120 = 0.75.
                        d.fPG_beta1 = -lo / (hi - lo);
                    }
                } else {
                    vorm = VORM_DRUK;
                    d.fPG_beta1 = 1.0f;
                }
                // Ppp - Ppm equals sZp - sZm, as does Pmp - Pmm, so this detects a stress gradient
                // from Mz whatever N and My are.
                if (doorloop1 && (std::fabs(sp.Ppp - sp.Ppm) > 0.001f || std::fabs(sp.Pmp - sp.Pmm) > 0.001f))
                    d.eBelastingVormFlens = VORM_BUIGING_EN_DRUK;
            } else {
                float an = 0.0f, hn = 0.0f, bc = 0.0f;
                EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(DRSN_TAB_INTERN, N, sp.cMin, sp.cMax, fyd, c, t, &an, &hn, &bc);
                d.fPG_beta1 = bc / c;
                vorm = LijfVorm(isI, sp, std::fabs(N) >= Nlim, P);
            }
            if (doorloop1) d.eBelastingVormLijf = vorm;
            // Full compression uses the compression limits; each other form, tension and unloaded
            // included, uses those for bending and compression with psi.
            if (vorm == VORM_DRUK) {
                kW = Druk1(eps, v, d.fPG_beta1);
            } else {
                d.fPG_psi1 = EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(P.h, fyd, sp.sN);
                kW = BuigingEnDruk1(eps, v, d.fPG_beta1, d.fPG_psi1);
            }
        } else if (isU && richting == 2) {
            // A channel bent about its weak axis: the flanges as outstands.
            float c = 0.0f, t = 0.0f, v = 0.0f;
            EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(type, P.gewalst, P.h, P.b, P.tw, P.tf, P.r, P.a_Tstuk, &c,
                                                               &t, &v);
            // For this channel kW holds the class of one flange, checked between cMin and cMid2;
            // the other flange follows in kF. In pass 1 this value is stored as the web class.
            kW = std::fabs(My) >= Mylim ? UitstekendTipDruk(d, N, sp.cMin, sp.cMid2, c, t, v, P.h, sp.sN) : Druk2(eps, v);
        }

        // 14. The second internal part: the other walls of a box, the web of a channel about z.
        if (type == PRF_KOKER || (isU && richting == 2)) {
            const float hi = std::max(sp.Pmp, sp.Ppp), lo = std::min(sp.Pmp, sp.Ppp);
            // kI stays undetermined when both stresses on this side are tensile.
            if (lo <= 0.0f) {
                float c = 0.0f, t = 0.0f, v = 0.0f;
                // The web block above took the box wall in direction richting, so the opposite
                // direction is taken here. For a channel richting is 2 at this point.
                const int32_t r = type == PRF_KOKER ? (richting == 1 ? 2 : 1) : richting;
                EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(type, P.gewalst, r, P.h, P.b, P.tw, P.tf, P.r, P.r1,
                                                             P.a_Tstuk, &c, &t, &v);
                // A box does not get a new alpha: it uses the one the web block left in fPG_beta1,
                // so this block has to come after it.
                if (isU) {
                    float an = 0.0f, hn = 0.0f, bc = 0.0f;
                    EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(DRSN_TAB_INTERN, N, hi, lo, fyd, c, t, &an, &hn, &bc);
                    d.fPG_beta1 = bc / c;
                }
                if (sp.cMid1 <= 0.0f) {
                    kI = Druk1(eps, v, d.fPG_beta1);
                } else {
                    d.fPG_psi1 = EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(P.h, fyd, sp.sN);
                    kI = BuigingEnDruk1(eps, v, d.fPG_beta1, d.fPG_psi1);
                }
            }
        }

        // 15. The outstand flanges.
        if (type != PRF_KOKER && (isI || (isU && richting == 1))) {
            float c = 0.0f, t = 0.0f, v = 0.0f;
            EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(type, P.gewalst, P.h, P.b, P.tw, P.tf, P.r, P.a_Tstuk, &c,
                                                               &t, &v);
            if (std::fabs(Mz) >= Mzlim) {
                if (KRPRF_IsProfKenmerk_RaatProfiel(type)) {
                    float an = 0.0f, hn = 0.0f, bc = 0.0f;
                    EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(DRSN_TAB_UITSTEKEND, N, sp.cMin, sp.cMax, fyd, c, t, &an, &hn,
                                                           &bc);
                    d.fPG_beta1 = bc / c;
                    d.fPG_psi1 = EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(P.a_Tstuk, fyd, sp.sN);
                } else {
                    const float z = EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch(P.b, fyd, sp.sN);
                    // The normal force is negated because compression is negative in this code,
                    // while the function expects the force to be carried as a positive value.
                    const double y = EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(P.h, P.b, P.tw, P.tf, P.r, P.a, P.w[1], fyd, -N,
                                                                        Mz, Nlim, Mzlim);
                    // y is measured from the flange tips. With c = 80, y = 60 gives alpha 0.75,
                    // and y = 100 is capped at 1 because the zone then reaches past the outstand.
                    d.fPG_beta1 = std::min(static_cast<float>(y) / c, 1.0f);
                    // This is the stress at the root of the outstand relative to the tip. For b =
                    // 200, fyd = 235 and sN = -47, z = 125 and with c = 80 psi = 45 / 125 = 0.36.
                    d.fPG_psi1 = std::clamp((z - c) / z, -3.0f, 1.0f);
                }
                d.fPG_ksigma = EN3_P15_4_4_h2_kSigma_Extern(SITPLT_UITSTEKEND_DRUK_VRIJE_RAND, d.fPG_psi1);
                kF = EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(eps, v, d.fPG_beta1, d.fPG_ksigma, nullptr, nullptr, nullptr,
                                                            nullptr);
            } else {
                kF = Druk2(eps, v);
            }
        } else if (isU && richting == 2) {
            float c = 0.0f, t = 0.0f, v = 0.0f;
            EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(type, P.gewalst, P.h, P.b, P.tw, P.tf, P.r, P.a_Tstuk, &c,
                                                               &t, &v);
            // This second flange lies between cMid1 and cMax, with psi formed over P.b. It runs
            // last, so when My counts its alpha, psi and k_sigma are the ones that remain in the
            // record.
            kF = std::fabs(My) >= Mylim ? UitstekendTipDruk(d, N, sp.cMid1, sp.cMax, c, t, v, P.b, sp.sN) : Druk2(eps, v);
        }

        // 16.
        if (doorloop1) {
            d.eKlasseLijf = kW;
            // The second internal part has no field of its own and is counted with the flanges.
            d.eKlasseFlens = std::max(kF, kI);
        }
        // A higher number is a worse class, so kW = 1, kI undetermined and kF = 3 give class 3.
        klasse = std::max({kW, kI, kF});
        return 1;
    });
}
