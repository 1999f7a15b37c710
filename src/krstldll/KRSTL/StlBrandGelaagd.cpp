// Layered temperatures of integrated floor beams: table lookup with best fit, the Dividared web
// curves and the bottom-plate formulas 7.2 and 7.5.
#include "StlBrandGelaagd.h"

#include <cmath>
#include <cstring>

#include "kr_guard.h"
#include "krutl.h"
#include "plat_krprf.h"

namespace {

// Tolerance for both minutes and plate dimensions, so that values that passed through float still
// match the table.
constexpr double kEps = 0.001;
constexpr int kTijden = 4;
constexpr double kTabelTijd[kTijden] = {30.0, 60.0, 90.0, 120.0};
// Written into a point without a table temperature, together with a failing return value, so that
// such a point never looks cold.
constexpr float kGeenTemperatuur = 2000.0f;

bool Gelijk(double a, double b) { return std::fabs(a - b) <= kEps; }

// The two table times (indices) around the duration; false when no time block holds it.
bool TijdBlok(double duur, int& i1, int& i2) {
    // A duration that is itself a table time gets the same index twice, so only that column is
    // used.
    for (int i = 0; i < kTijden; ++i)
        if (Gelijk(duur, kTabelTijd[i])) {
            i1 = i2 = i;
            return true;
        }
    // The tests run from long to short, so each needs only its lower limit: 75 minutes gives
    // indices 1 and 2, the columns of 60 and 90. The caller has to turn away durations above 120
    // first.
    if (duur > 90.0 + kEps && duur <= 120.0 + kEps) i1 = 2, i2 = 3;
    else if (duur > 60.0 + kEps) i1 = 1, i2 = 2;
    else if (duur > 30.0 + kEps) i1 = 0, i2 = 1;
    else if (duur > kEps) i1 = i2 = 0;  // the 30-minute values also serve shorter durations
    else return false;
    return true;
}

// Temperature of a point of a row at the duration, linear in time within the block.
double RijTemperatuur(const STR_BRAND_GELAAGDE_TEMP_TABELRIJ& rij, int punt, int i1, int i2, double duur) {
    // With 500 degrees at 60 minutes and 600 at 90, a duration of 75 gives 550.
    return KRUTL_IntPol(kTabelTijd[i1], kTabelTijd[i2], duur, rij.tijd[i1].ThetaA[punt], rij.tijd[i2].ThetaA[punt]);
}

void KopieerNaam(char (&doel)[48], const char* bron) {
    // Zeroing first and copying at most 47 characters keeps the name terminated, also when the
    // source is longer.
    std::memset(doel, 0, sizeof doel);
    std::memcpy(doel, bron, strnlen(bron, sizeof doel - 1));
}

}  // namespace

KR_CAPI bool KRSTL_Brand_Gelaagd_VoldoetDividaredAfmetingAanTabel(double h_vloer, double t_w, double b_o, double t_o,
                                                                  double b_u, double t_u) {
    return KrGuard(bool{}, [&]() -> bool {
        // Each limit has a slack of 0.001 against rounding. The bottom width is the one dimension
        // with an upper limit; the others have a lower limit.
        return h_vloer >= 199.999 && t_w >= 11.999 && b_o >= 299.999 && t_o >= 19.999 && b_u <= 500.001 && t_u >= 9.999;
    });
}

// Compares one table row with the best row so far and overwrites bf when the row is better,
// returning 1. The criteria rank strictly: bottom-plate thickness, its width, web thickness, floor
// height. A later criterion counts only when the earlier ones are equal within the tolerance. The
// caller starts with a zeroed bf and offers the rows one by one.
KR_CAPI int32_t KRSTL_Brand_Gelaagd_ZoekData_TestBestFit(int32_t, int32_t, double prf_b_u, double prf_t_u,
                                                         double prf_t_w, double prf_h_vloer, double rij_b_u,
                                                         double rij_t_u, double rij_t_w, double rij_h_vloer,
                                                         double rij_temperatuur, int32_t rij, int32_t,
                                                         STR_BRAND_GELAAGDE_TEMP_BESTFIT* bf) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!bf) return 0;
        // Only a bottom plate that is neither thicker nor wider than the profile's.
        if (rij_t_u > prf_t_u + kEps || rij_b_u > prf_b_u + kEps) return 0;
        bool beter = false;
        // A zero thickness marks an empty bf, so the first admissible row is taken as it is. A
        // thicker plate wins whatever its width: for a profile with a 400 x 20 plate, a row of 300
        // x 20 replaces one of 400 x 15.
        if (bf->t_u < kEps || rij_t_u > bf->t_u + kEps) {
            beter = true;
        } else if (Gelijk(rij_t_u, bf->t_u)) {
            if (rij_b_u > bf->b_u + kEps) {
                beter = true;
            } else if (Gelijk(rij_b_u, bf->b_u)) {
                // The web may at first be thicker than the profile's, unlike the plate. Such a
                // stored row gives way to the next row with the same plate; after that the
                // thickest web not above the profile's is sought.
                if ((rij_t_w <= prf_t_w + kEps && rij_t_w > bf->t_w + kEps) || bf->t_w > prf_t_w + kEps) {
                    beter = true;
                } else if (Gelijk(rij_t_w, prf_t_w) || Gelijk(rij_t_w, bf->t_w)) {
                    // Floor height follows the same pattern as the web. Rows that match the
                    // profile's floor height equally are decided by the higher temperature, the
                    // unfavourable side.
                    beter = (rij_h_vloer <= prf_h_vloer + kEps && rij_h_vloer > bf->h_vloer + kEps) ||
                            bf->h_vloer > prf_h_vloer + kEps ||
                            (Gelijk(rij_h_vloer, prf_h_vloer) && Gelijk(bf->h_vloer, prf_h_vloer) &&
                             rij_temperatuur > bf->temperatuur);
                }
            }
        }
        if (!beter) return 0;
        bf->b_u = rij_b_u;
        bf->t_u = rij_t_u;
        bf->t_w = rij_t_w;
        bf->h_vloer = rij_h_vloer;
        bf->temperatuur = rij_temperatuur;
        // The row index lets the caller find the next table row for interpolation.
        bf->rij = rij;
        return 1;
    });
}

// Chooses the table by profile type, finds a best row for each point and interpolates from there.
// Returns 1 only when all checked points got a temperature. On an early return the output holds no
// temperatures, but after a partly failed search it holds the found values beside the 2000-degree
// marks.
KR_CAPI int32_t KRSTL_Brand_Gelaagd_ZoekData_Temperatuur(int32_t eProfType, int32_t, double b_o, double t_o,
                                                         double b_u, double t_u, double t_w, double h_vloer,
                                                         double duur, STR_BRAND_GELAAGDE_TEMP_DataPunten* uit) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!uit) return 0;
        std::memset(static_cast<void*>(uit), 0, sizeof *uit);
        // Must come before TijdBlok, which does not itself stop durations above the last table
        // time.
        if (duur > 120.0) return 0;
        int i1 = 0, i2 = 0;
        if (!TijdBlok(duur, i1, i2)) return 0;
        uit->BrandwerendheidsEis = static_cast<float>(duur);

        const STR_BRAND_GELAAGDE_TEMP_TABELRIJ* tabel = nullptr;
        int rijen = 0, punten = 3;
        switch (eProfType) {
            case 18: tabel = kBrandGelaagdIFB, rijen = BRAND_GELAAGD_RIJEN_IFB; break;
            case 20: tabel = kBrandGelaagdTHQ, rijen = BRAND_GELAAGD_RIJEN_THQ; break;
            case 50:
                punten = 4;
                // A profile outside the limits leaves the table empty with zero rows, so the
                // search finds nothing and the function returns 0.
                if (KRSTL_Brand_Gelaagd_VoldoetDividaredAfmetingAanTabel(h_vloer, t_w, b_o, t_o, b_u, t_u))
                    tabel = kBrandGelaagdDividared, rijen = BRAND_GELAAGD_RIJEN_DIVIDARED;
                break;
            default: break;
        }
        const bool dividared = eProfType == 50;

        // Each point keeps its own best row, because the temperature decides between equal rows
        // and can differ from point to point.
        STR_BRAND_GELAAGDE_TEMP_BESTFIT bf[4] = {};
        bool gevonden = false, exact = false;
        for (int r = 0; r < rijen && !exact; ++r) {
            const STR_BRAND_GELAAGDE_TEMP_TABELRIJ& rij = tabel[r];
            for (int p = 0; p < punten; ++p)
                if (KRSTL_Brand_Gelaagd_ZoekData_TestBestFit(eProfType, 1, b_u, t_u, t_w, h_vloer, rij.b_u, rij.t_u,
                                                             rij.t_w, rij.h_vloer, RijTemperatuur(rij, p, i1, i2, duur),
                                                             r, -1, &bf[p]))
                    gevonden = true;
            // The top plate counts only here; the best-fit test does not look at it. The row has
            // already been offered to all points when the search stops.
            exact = Gelijk(rij.h_vloer, h_vloer) && Gelijk(rij.t_w, t_w) && Gelijk(rij.b_o, b_o) && Gelijk(rij.t_o, t_o) &&
                    Gelijk(rij.b_u, b_u) && Gelijk(rij.t_u, t_u);
        }
        if (!gevonden) return 0;

        for (int p = 0; p < punten; ++p) {
            if (bf[p].t_u < kEps) continue;  // no row: caught below
            // An exact row needs no interpolation, and the names in BestFitPrf then stay empty.
            if (exact) {
                uit->ThetaA[p] = static_cast<float>(bf[p].temperatuur);
                continue;
            }
            // Interpolation in the bottom-plate thickness towards the next row. Without a next row
            // with a thicker plate the best fit stands alone: no extrapolation beyond the table.
            const int b = bf[p].rij, n = b + 1;
            double T = bf[p].temperatuur;
            // The neighbour is simply the following row, so the tables depend on their row order.
            // A next row with an equal or thinner plate is not used.
            const bool buur = n < rijen && tabel[n].t_u > bf[p].t_u + kEps;
            // With 500 degrees at 15 mm, 450 at 20 mm and a profile plate of 18 mm, the result is
            // 500 - 50 x 3 / 5 = 470.
            if (buur) T = KRUTL_IntPol(bf[p].t_u, tabel[n].t_u, t_u, T, RijTemperatuur(tabel[n], p, i1, i2, duur));
            uit->ThetaA[p] = static_cast<float>(T);
            // The names come from the first point and are copied to all points. Without a
            // neighbour both names are that of the best row.
            if (dividared && p == 0)
                for (STR_BRAND_GELAAGDE_TEMP_BESTFITPRFNAAM& naam : uit->BestFitPrf) {
                    KopieerNaam(naam.szProfNaam_dunner, tabel[b].szProfNaam);
                    KopieerNaam(naam.szProfNaam_dikker, tabel[buur ? n : b].szProfNaam);
                }
        }

        // The fourth point exists only for type 50, and is not checked there after an exact hit.
        // For the other types it stays 0, which must not count as a failure.
        const int controle = dividared && !exact ? 4 : 3;
        bool goed = true;
        for (int p = 0; p < controle; ++p)
            if (uit->ThetaA[p] < kEps) {
                uit->ThetaA[p] = kGeenTemperatuur;
                goed = false;
            }
        return goed ? 1 : 0;
    });
}

KR_CAPI void KRSTL_Brand_Gelaagd_Bepaling_Temperatuur(const STR_PROFIEL_GEG* pg, double duur, int32_t,
                                                      STR_BRAND_GELAAGDE_TEMP_DataPunten* punten, int32_t* error) {
    KrGuardVoid([&] {
        // The error is the starting assumption and is cleared only by a successful search, so a
        // null profile or an unsupported type reports it too.
        int32_t fout = BRAND_FOUT_GEEN_TABELDATA;
        if (pg && punten) {
            std::memset(static_cast<void*>(punten), 0, sizeof *punten);
            const KRPRF_TYPE type = KRPRF_BepaalProfielTypeUitNaam(pg->naam);
            if (type == 18 || type == 20 || type == 50) {
                const double b_o = KRPRF_Intlig_Breedte_Bovenplaat(pg->naam);
                const double t_o = KRPRF_Intlig_Dikte_Bovenplaat(pg->naam);
                const double b_u = KRPRF_Intlig_Breedte_Onderplaat(pg->naam);
                const double t_u = KRPRF_Intlig_Dikte_Onderplaat(pg->naam);
                // The floor height is counted above the bottom plate: a profile height of 320 with
                // a 20 mm plate gives 300.
                const double h_vloer = static_cast<double>(pg->h) - t_u;
                if (KRSTL_Brand_Gelaagd_ZoekData_Temperatuur(type, 0, b_o, t_o, b_u, t_u, pg->tw, h_vloer, duur, punten))
                    fout = 0;
            }
        }
        if (error) *error = fout;
    });
}

KR_CAPI void KRSTL_Brand_Bereken_Staaltemperatuur_IntLig_Gelaagd(const STR_PROFIEL_GEG* profiel, double duur,
                                                                 STR_BRAND_RESULTATEN_COMBINATIE* res,
                                                                 int32_t* error) {
    KrGuardVoid([&] {
        if (error) *error = 0;
        // Not initialised here: a null profile leaves it unset, but then the error is nonzero and
        // the function returns before reading it.
        STR_BRAND_GELAAGDE_TEMP_DataPunten punten;
        int32_t fout = 0;
        KRSTL_Brand_Gelaagd_Bepaling_Temperatuur(profiel, duur, 0, &punten, &fout);
        if (error) *error = fout;
        // On an error the results of the caller keep their earlier contents.
        if (fout != 0 || !res) return;
        for (int p = 0; p < 4; ++p) {
            STR_BRAND_GELAAGDE_TEMP_DataPunt_Res& r = res->TempVerlopend[p];
            r.ThetaA = punten.ThetaA[p];
            KopieerNaam(r.BestFitPrfNaam_dunner, punten.BestFitPrf[p].szProfNaam_dunner);
            KopieerNaam(r.BestFitPrfNaam_dikker, punten.BestFitPrf[p].szProfNaam_dikker);
        }
        // The temperature of the first point also serves as the constant temperature of the
        // combination.
        res->TempConstant.theta_a = punten.ThetaA[0];
        res->TempConstant.lambda_ef = 0.0;
        // The reduction factors follow from the temperatures stored just above, so this loop has
        // to come second.
        for (STR_BRAND_GELAAGDE_TEMP_DataPunt_Res& r : res->TempVerlopend) {
            r.ky_Theta = static_cast<float>(KRSTL_Brand_Bep_RedFactor_fy(r.ThetaA, 1, 0));
            r.kw_Theta = static_cast<float>(KRSTL_Brand_Bep_RedFactor_fu(r.ThetaA));
        }
    });
}

// ---- Dividared web --------------------------------------------------------------------------
namespace {

// One fitted curve: a polynomial up to 200 mm above the bottom plate, a power law above, then
// scaled by the plate thickness against the 15 mm curve.
struct LijfKromme {
    // The coefficients are stored positive; the evaluation subtracts the terms with c3 and c1.
    double c4, c3, c2, c1, c0;
    double A, p;
    double zVerschuiving;  // the power law in (z + shift)
    // Only the ratio to k[1], the 15 mm class, is used.
    double k[6];           // thickness classes 10, 15, 20, 25, 30, 40 mm
};

constexpr LijfKromme kKromme30 = {8e-8, 9e-5, 0.0363, 6.3628, 458, 3020.7, 0.809, 0, {467, 452, 434, 414, 395, 360}};
constexpr LijfKromme kKromme60 = {4e-8,   4.1e-5, 0.0266, 7.048393, 681, 8147.1,
                                  0.929,  0,      {687, 685, 679, 673, 664, 640}};
constexpr LijfKromme kKromme90 = {6.5e-8, 5e-5,  0.0282, 7.737408, 818, 26690,
                                  1.095,  0,     {814, 823, 823, 817, 807, 774}};
constexpr LijfKromme kKromme120 = {1e-8,  4e-5, 0.0272, 7.8102, 892, 366958,
                                   1.487, 40,   {887, 897, 902, 904, 904, 897}};

// Takes the height above the bottom plate and the plate thickness, both in mm, and returns the web
// temperature in degrees.
float LijfTemperatuur(const LijfKromme& k, float zf, float tf) {
    const double z = zf, t = tf;
    double theta = 20.0;
    if (z <= 200.0) {
        // For the 30-minute curve at z = 100 this is 8 - 90 + 363 - 636.28 + 458 = 102.72.
        theta = k.c4 * std::pow(z, 4) - k.c3 * std::pow(z, 3) + k.c2 * z * z - k.c1 * z + k.c0;
    } else {
        const double macht = k.A * std::pow(z + k.zVerschuiving, -k.p);
        // The power law keeps falling with height, so the ambient 20 degrees set above remains as
        // its lower bound.
        if (macht > 20.0) theta = macht;
    }
    // A thickness between two classes takes the thicker one: 12 mm uses the 15 mm class. The extra
    // 0.001 keeps a rounded 10 mm in its own class.
    constexpr double grenzen[6] = {10.001, 15.001, 20.001, 25.001, 30.001, 40.001};
    for (int i = 0; i < 6; ++i)
        if (t <= grenzen[i]) {
            if (i == 1) return static_cast<float>(theta);
            // Only the rise above 20 degrees is scaled. A 10 mm plate turns 102.72 into 82.72 x
            // 467 / 452 + 20 = 105.47.
            return static_cast<float>((theta - 20.0) * k.k[i] / k.k[1] + 20.0);
        }
    // Reached for plates thicker than 40 mm, for which there is no class.
    return 0.0f;
}

}  // namespace

KR_CAPI float KRSTL_KP_Dividared_GetTemperatuurLijf_Eis30(float z, float t) {
    return KrGuard(float{}, [&]() -> float { return LijfTemperatuur(kKromme30, z, t); });
}
KR_CAPI float KRSTL_KP_Dividared_GetTemperatuurLijf_Eis60(float z, float t) {
    return KrGuard(float{}, [&]() -> float { return LijfTemperatuur(kKromme60, z, t); });
}
KR_CAPI float KRSTL_KP_Dividared_GetTemperatuurLijf_Eis90(float z, float t) {
    return KrGuard(float{}, [&]() -> float { return LijfTemperatuur(kKromme90, z, t); });
}
KR_CAPI float KRSTL_KP_Dividared_GetTemperatuurLijf_Eis120(float z, float t) {
    return KrGuard(float{}, [&]() -> float {
        return LijfTemperatuur(kKromme120, z, t);
    });
}

// Steps to the next curve without interpolating in time: a requirement of 45 minutes uses the
// 60-minute curve.
KR_CAPI float KRSTL_KP_Dividared_GetTemperatuurLijf_Eis(float z, float t, float eis) {
    return KrGuard(float{}, [&]() -> float {
        if (eis <= 30.0f) return KRSTL_KP_Dividared_GetTemperatuurLijf_Eis30(z, t);
        if (eis <= 60.0f) return KRSTL_KP_Dividared_GetTemperatuurLijf_Eis60(z, t);
        if (eis <= 90.0f) return KRSTL_KP_Dividared_GetTemperatuurLijf_Eis90(z, t);
        if (eis <= 120.0f) return KRSTL_KP_Dividared_GetTemperatuurLijf_Eis120(z, t);
        // Fixed temperature for requirements above 120 minutes, whatever the height and thickness.
        return 1200.0f;
    });
}

// Takes thickness before height, the reverse of the function it calls.
KR_CAPI float KRSTL_Brand_IntLig_Bepaling_Data_Gelaagd_LijfInterpolatie(float t, float z, float eis) {
    return KrGuard(float{}, [&]() -> float {
        return KRSTL_KP_Dividared_GetTemperatuurLijf_Eis(z, t, eis);
    });
}

// ---- bottom plate -----------------------------------------------------------------------------
KR_CAPI double* KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(double q_max, double fy_theta, double t_u, double e_1,
                                                        double e_2, double* C_1, double* C_2, double* C) {
    return KrGuard(static_cast<double*>(nullptr), [&]() -> double* {
        // These values remain when strength or thickness is practically zero. They avoid the
        // division, and so large a C leaves part 0 no area in formula 7.5.
        double c1 = 999.0, c2 = 999.0, c = 999.0;
        if (fy_theta > 1e-6 && t_u > 1e-6) {
            // With q_max 500, strength 250 and thickness 20, m is 0.1 and c1 is 0.03. An
            // eccentricity difference of 50 adds c2 = 2 x 50 / 20 x 0.1 = 0.5, so C is 0.53.
            const double m = q_max / (fy_theta * t_u);
            c1 = 3.0 * m * m;
            c2 = 2.0 * (e_1 - e_2) / t_u * m;
            // An e_2 beyond e_1 would give a negative share and so lower C; the negated test also
            // catches NaN.
            if (!(c2 > 0.0)) c2 = 0.0;
            c = c1 + c2;
        }
        if (C_1) *C_1 = c1;
        if (C_2) *C_2 = c2;
        if (C) *C = c;
        // Hands back the caller's own pointer, so the result is null when no C was passed.
        return C;
    });
}

KR_CAPI double* KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant(double factor, double q_totaal, double ksi,
                                                                    double fy_theta, double t_u, double e_1,
                                                                    double e_2, double* C_1, double* C_2, double* C) {
    return KrGuard(static_cast<double*>(nullptr), [&]() -> double* {
        // The load is the mean of the full value and its ksi share: ksi = 1 keeps the total, ksi =
        // 0.5 gives 0.75 of it, each times the factor.
        return KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(factor * q_totaal * (1.0 + ksi) / 2.0, fy_theta, t_u, e_1, e_2, C_1,
                                                       C_2, C);
    });
}

KR_CAPI double KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_5(int32_t eVlak, double A_regulier, double b_u, double t_u,
                                                      double exc_2, double C) {
    return KrGuard(double{}, [&]() -> double {
        double A = 0.0;
        // The bottom plate is split in two: part 0 is the strip of width exc_2, part 1 the
        // remaining width. The slab load reduces only these two; parts 2 to 9 keep their regular
        // area.
        switch (eVlak) {
            case 0: A = (1.0 - C / 2.0) * t_u * exc_2; break;
            case 1: {
                const double rest = b_u - exc_2;
                // The test also guards the division. With C 0.6, b_u 500, exc_2 200 and t_u 20,
                // rest is 300 and A = (1 - 0.6 x 0.1333) x 20 x 300 = 5520.
                if (rest > 0.0) A = (1.0 - C * (1.0 / 6.0 - 10.0 / rest)) * t_u * rest;
                break;
            }
            case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: A = A_regulier; break;
            default: break;
        }
        // A plate used up by the slab load has no area left for the section, never a negative one.
        return A > 0.0 ? A : 0.0;
    });
}
