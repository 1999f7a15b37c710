/*
 * Supplies the material side of the steel checks and sorts their results. The constants below feed
 * the small getters and EN3_P11_Init_Mg, which combines them with the nominal strengths that
 * EN3_P11_3_2_1_h1 looks up through NA3_P11_3_1_h2. The second half turns an article code into
 * kind flags by scanning a constant table. No state is kept between calls, and output pointers may
 * be null in the functions that write through them one by one.
 */
#include "EN3P11_Algemeen.h"

#include <algorithm>
#include <cstring>

#include "NA3.h"
#include "StlAlloc.h"
#include "StlTypen.h"
#include "StlUnityCheck.h"
#include "kr_guard.h"

namespace {

constexpr float kE = 210000.0f;
constexpr float kNu = 0.3f;
constexpr float kAlphaT = 1.2e-5f;
constexpr float kRho = 7850.0f;  // kg/m3

}  // namespace

KR_CAPI void EN3_P11_3_2_6_h1(float* Emod, float* Gmod, float* PoissonVerh, float* ThermUitzCoeff,
                              float* SoortelijkeMassa) {
    KrGuardVoid([&] {
        if (Emod) *Emod = kE;
        // With the constants above this is 210000 / (2 * 1.3), about 80769 N/mm2.
        if (Gmod) *Gmod = EN3_P11_3_2_6_h1_Gmod(kE, kNu);
        if (PoissonVerh) *PoissonVerh = kNu;
        if (ThermUitzCoeff) *ThermUitzCoeff = kAlphaT;
        if (SoortelijkeMassa) *SoortelijkeMassa = kRho;
    });
}

KR_CAPI float EN3_P11_3_2_6_h1_Ed() {
    return KrGuard(float{}, [&]() -> float { return kE; });
}
KR_CAPI float EN3_P11_3_2_6_h1_PoissonVerh() {
    return KrGuard(float{}, [&]() -> float { return kNu; });
}
KR_CAPI float EN3_P11_3_2_6_h1_SoortMassa() {
    return KrGuard(float{}, [&]() -> float { return kRho; });
}
KR_CAPI float EN3_P11_3_2_6_h1_Gmod(float Emod, float PoissonVerh) {
    return KrGuard(float{}, [&]() -> float { return Emod / (2.0f * (1.0f + PoissonVerh)); });
}

// Clearing the outputs before the first return means a rejected standard or grade leaves zeros,
// not stale strengths.
KR_CAPI uint8_t EN3_P11_3_2_1_h1(int32_t eNormStaalSpec, int32_t eStaalSoort, float t, float* fy, float* fu,
                                 int32_t* art) {
    return KrGuard(uint8_t{}, [&]() -> uint8_t {
        if (fy) *fy = 0.0f;
        if (fu) *fu = 0.0f;
        if (art) *art = 0;
        if (eNormStaalSpec != STLSPEC_EN10025 && eNormStaalSpec != STLSPEC_EN10113) return 0;
        int32_t norm = eNormStaalSpec;
        // These two grades are looked up under 10113 even if the caller asked for 10025. The range
        // test that follows covers the remaining grades and relies on STLSRT_S_235 to STLSRT_S_355
        // being consecutive enum values.
        if (eStaalSoort == STLSRT_S_420 || eStaalSoort == STLSRT_S_460)
            norm = STLSPEC_EN10113;
        else if (eStaalSoort < STLSRT_S_235 || eStaalSoort > STLSRT_S_355)
            return 0;
        return NA3_P11_3_1_h2(norm, eStaalSoort, t, fy, fu, art) ? 1 : 0;
    });
}

// The requested standard is ignored: the base values come from 10025 at 1 mm, and the thickness
// enters only through the reduction. A nominal fy of 235 at t = 20 gives 235 - 0.25 * 20 = 230.
KR_CAPI uint8_t EN3_P110_2_3_2_h1(int32_t, int32_t eStaalSoort, float t, float* fy, float* fu, int32_t* art) {
    return KrGuard(uint8_t{}, [&]() -> uint8_t {
        constexpr float t0 = 1.0f;
        float fyNom = 0.0f, fuNom = 0.0f;
        int32_t artNom = 0;
        const bool gevonden = EN3_P11_3_2_1_h1(STLSPEC_EN10025, eStaalSoort, 1.0f, &fyNom, &fuNom, &artNom);
        if (fy) *fy = gevonden ? std::max(fyNom - 0.25f * t / t0, 0.0f) : 0.0f;
        if (fu) *fu = gevonden ? std::max(fuNom - 0.25f * t / t0, 0.0f) : 0.0f;
        // The article found by the lookup is dropped, so a result refers to the toughness clause
        // and not to the strength table.
        if (art) *art = gevonden ? ART_EN1993_1_10_2_3_2 : 0;
        return gevonden ? 1 : 0;
    });
}

KR_CAPI void EN3_P11_Init_Mg(int16_t i, STR_MATERIAAL_GEG* mg, int32_t staalsoort, float fyd, float e_modulus) {
    KrGuardVoid([&] {
        if (!mg || i < 0) return;
        // A count of 0 skips the upper bound test, so the caller must then guarantee that the
        // array has at least i + 1 entries.
        const int16_t n = KRSTL_Mg_Count(&mg);
        if (n > 0 && i >= n) return;  // beyond an array of the library's allocator
        STR_MATERIAAL_GEG& m = mg[i];
        // Wipes the whole record, so a field not assigned below reads as zero and earlier contents
        // of entry i are lost.
        std::memset(&m, 0, sizeof m);
        m.e_modulus = e_modulus;
        m.staalsoort = staalsoort;
        float fy = 0.0f, fu = 0.0f;
        int32_t art = 0;
        // The strengths are taken at a fixed 40 mm, not at the plate thickness of the profile. For
        // an unknown grade fy becomes 0.001, which caps the design strength at that value instead
        // of at zero.
        if (!EN3_P11_3_2_1_h1(STLSPEC_EN10025, staalsoort, 40.0f, &fy, &fu, &art)) {
            fy = 0.001f;
            fu = 0.0f;
        }
        m.poisson = kNu;
        // 7850 * 10 / 1e9 = 7.85e-5, with gravity rounded to 10 m/s2.
        m.soort_gewicht = kRho * 10.0f / 1e9f;  // weight density [N/mm3]
        m.g_modulus = e_modulus / (2.0f * (1.0f + kNu));
        // The caller's strength can lower the table value but not raise it: fyd = 355 on a grade
        // with fy = 235 stores 235.
        m.fyd_kwaliteit = std::min(fyd, fy);
        m.ftd = fu;
        m.fymd = m.fyd_kwaliteit;
    });
}

KR_CAPI double EN3_P11_5_2_2_h5_frm_5_4() {
    return KrGuard(double{}, [&]() -> double {
        const double alpha_cr = 3.0;
        // In double precision this lands just under 1.5, so a surcharge of exactly 1.5 already
        // meets the >= test in EN3_P11_5_2_2_h5.
        return 1.0 / (1.0 - 1.0 / alpha_cr);
    });
}

KR_CAPI void EN3_P11_5_2_2_h5(const STR_BASIS_GEG* BG, int16_t* pn, STR_UNITY_CHECK** plist) {
    KrGuardVoid([&] {
        if (!BG) return;
        if (BG->tweede_orde_effekt >= EN3_P11_5_2_2_h5_frm_5_4())
            KRSTL_Next_Warning(pn, plist, 0, 0.0f, 0, 0, 0, MELDING_TWEEDE_ORDE_5_2_2_H5);
    });
}

// The curve number is used directly as an array index, so the range test must come before the
// switch. First and second order share a row: curve 2 gives 1/250 elastic and 1/200 plastic, or 20
// mm and 25 mm on a length of 5000 mm.
KR_CAPI float EN3_P11_5_3_2_Tabel_5_2_e0_verh(int32_t Kromme, int32_t eRekenModel) {
    return KrGuard(float{}, [&]() -> float {
        static constexpr float kElastisch[] = {1.0f / 350, 1.0f / 300, 1.0f / 250, 1.0f / 200, 1.0f / 150};
        static constexpr float kPlastisch[] = {1.0f / 300, 1.0f / 250, 1.0f / 200, 1.0f / 150, 1.0f / 100};
        if (Kromme < KROMME_A0 || Kromme > KROMME_D) return 0.0f;
        switch (eRekenModel) {
            case REKENMODEL_ELASTISCH_1E_ORDE:
            case REKENMODEL_ELASTISCH_2E_ORDE: return kElastisch[Kromme];
            case REKENMODEL_PLASTISCH_1E_ORDE:
            case REKENMODEL_PLASTISCH_2E_ORDE: return kPlastisch[Kromme];
            default: return 0.0f;
        }
    });
}

namespace {

// One bit per kind, so that an article can belong to several kinds at once.
enum Soort : unsigned {
    MELDING = 1u << 0,
    DOORSNEDE = 1u << 1,
    NORMKR = 1u << 2,
    MOMENT = 1u << 3,
    AFSCHUIVING = 1u << 4,
    INTERACTIE = 1u << 5,
    KNIK = 1u << 6,
    KIP = 1u << 7,
    TORSIE = 1u << 8,
    TORSIEKNIK = 1u << 9,
    BRAND = 1u << 10,
    ONBEKEND = 1u << 11,
};

struct ArtikelSoort {
    int32_t van, tot;  // article range, inclusive
    unsigned soort;
};

// The ranges do not overlap, so row order does not affect the result; keep it that way when adding
// one, because the first match wins. The first row gives article 0 no flags at all, where an
// unlisted code would become ONBEKEND.
constexpr ArtikelSoort kArtikelen[] = {
    {0, 0, 0},
    {24203, 24203, DOORSNEDE | NORMKR},
    {43263, 43264, DOORSNEDE | NORMKR},
    {43265, 43265, DOORSNEDE | MOMENT},
    {43266, 43266, DOORSNEDE | AFSCHUIVING},
    {43308, 43308, DOORSNEDE | AFSCHUIVING},
    {43267, 43267, DOORSNEDE | INTERACTIE | TORSIE},
    {24205, 24205, DOORSNEDE | NORMKR | MOMENT | INTERACTIE},
    {43261, 43262, DOORSNEDE | INTERACTIE},
    {43269, 43269, DOORSNEDE | INTERACTIE},
    {43271, 43274, DOORSNEDE | INTERACTIE},
    {43301, 43305, DOORSNEDE | INTERACTIE},
    {44319, 44319, DOORSNEDE | INTERACTIE},
    {46611, 46611, DOORSNEDE | INTERACTIE},
    {44342, 44345, INTERACTIE | NORMKR | MOMENT},
    {46401, 46401, INTERACTIE | NORMKR | MOMENT},
    {46408, 46408, INTERACTIE | NORMKR | MOMENT},
    {46410, 46410, INTERACTIE | NORMKR | MOMENT},
    {46423, 46424, INTERACTIE | NORMKR | MOMENT | BRAND},
    {46451, 46451, INTERACTIE | NORMKR | MOMENT | BRAND},
    {24204, 24204, KNIK},
    {43281, 43281, KNIK},
    {43284, 43284, KNIK},
    {24206, 24206, KNIK | NORMKR | MOMENT | INTERACTIE},
    {43288, 43288, KNIK | KIP},
    {43286, 43286, KIP},
    {43289, 43291, KIP},
    {43306, 43306, KIP},
    {43309, 43311, KIP},
    {44780, 44789, BRAND},
};

unsigned SoortVanArtikel(int32_t artikel) {
    for (const ArtikelSoort& a : kArtikelen)
        if (artikel >= a.van && artikel <= a.tot) return a.soort;
    return ONBEKEND;
}

// Writes 0 as well as 1, so flags left over from an earlier call are cleared.
void Zet(int32_t* vlag, unsigned soort, unsigned bit) {
    if (vlag) *vlag = (soort & bit) ? 1 : 0;
}

}  // namespace

KR_CAPI void EN3_P11_Bep_Soort_Artikel(int16_t, int32_t eTypeMelding, int32_t artikel, int32_t* bMelding,
                                       int32_t* bDoorsnede, int32_t* bNormKr, int32_t* bMoment, int32_t* bAfschuiving,
                                       int32_t* bInteractie, int32_t* bKnik, int32_t* bKip, int32_t* bTorsie,
                                       int32_t* bTorsieknik, int32_t* bBrand, int32_t* bOnbekend) {
    KrGuardVoid([&] {
        // A warning is recognised by its type first and its article is then not looked at. For
        // other entries 43267, for example, sets bDoorsnede, bInteractie and bTorsie.
        const unsigned soort = KRSTL_IsStaalWarning(eTypeMelding) ? MELDING : SoortVanArtikel(artikel);
        Zet(bMelding, soort, MELDING);
        Zet(bDoorsnede, soort, DOORSNEDE);
        Zet(bNormKr, soort, NORMKR);
        Zet(bMoment, soort, MOMENT);
        Zet(bAfschuiving, soort, AFSCHUIVING);
        Zet(bInteractie, soort, INTERACTIE);
        Zet(bKnik, soort, KNIK);
        Zet(bKip, soort, KIP);
        Zet(bTorsie, soort, TORSIE);
        Zet(bTorsieknik, soort, TORSIEKNIK);
        Zet(bBrand, soort, BRAND);
        Zet(bOnbekend, soort, ONBEKEND);
    });
}

// Keeps its own list, apart from kArtikelen, so a new shear article has to be considered in both
// places.
KR_CAPI int32_t EN3_P11_IsDwarskrachtToetsing(int32_t, int32_t artikel, int32_t) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // 44269, the shear buckling resistance of EN 1993-1-5, is a shear check too (its uc with tau_yd).
        return artikel == 43266 || artikel == 43267 || artikel == 46523 || artikel == 44269 ? 1 : 0;
    });
}
