// Lookups in a version-2 cover: the minimum thickness by shape, member kind, section factor,
// fire requirement and critical temperature, and the test-set range of a member.
#include <cmath>
#include <limits>

#include "StlIsoData.h"
#include "kr_guard.h"
#include "stlbrand.h"

namespace {

// Tussen adds this and Ip compares an abscissa difference with it. For values above about 4 the
// addition rounds away, so there the interval test is in effect an exact, inclusive comparison.
constexpr double kEps = std::numeric_limits<double>::epsilon();
// Start value of a lookup that has found nothing yet. Because it lies above kOnbruikbaar, the
// limit at the end of the lookup turns it into 999, so a caller does not receive 9990.
constexpr double kGeenData = 9990.0;
constexpr double kOnbruikbaar = 999.0;

// Interpolation of the minimum thicknesses: the end values within 1e-4 of an abscissa, 999 for
// an abscissa or value that is not positive.
double Ip(double x, double x1, double x2, double y1, double y2) {
    // The end checks come before the validity check, so a hit on an abscissa returns its tabulated
    // value even when the other end is unusable.
    if (std::fabs(x - x1) < 1e-4) return y1;
    if (std::fabs(x - x2) < 1e-4) return y2;
    if (!(x1 > 1e-4) || !(x2 > 1e-4) || !(y1 > 1e-4) || !(y2 > 1e-4)) return kOnbruikbaar;
    if (std::fabs(x2 - x1) < kEps) return y1;
    // Halfway between factors 100 and 200, thicknesses 10 and 20 give 15. An x outside x1..x2 is
    // extrapolated along the same line, not limited.
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

bool Tussen(double a, double x, double b) { return a <= x + kEps && x <= b + kEps; }

// Entry j of row r when it and its successor exist with points k and k + 1.
const STR_ISOKRITTEMP_MINTIJD_V2* Punten(const STR_ISOPROFFACTOR_V2& r, int j, int k) {
    if (!r.pArrTijd || j < 0 || j >= r.nTijd) return nullptr;
    const STR_ISOTIJD_V2& t = r.pArrTijd[j];
    if (!t.pArrKritTemp || k < 0 || k + 1 >= t.nKritTemp) return nullptr;
    // This is the start of the point array, not point k, so the caller adds k and k + 1 itself.
    return t.pArrKritTemp;
}

void VoegMeldingToe(STR_STAAL_BRAND_RES* res, int32_t nummer) {
    if (!res) return;
    if (res->n_melding < 0) res->n_melding = 0;
    // A number already listed is not added again. The second bound keeps the scan inside the array
    // if the stored count is too high.
    for (int i = 0; i < res->n_melding && i < BRAND_MAX_MELDINGEN; ++i)
        if (res->melding[i].nummer == nummer) return;
    if (res->n_melding >= BRAND_MAX_MELDINGEN) return;
    res->melding[res->n_melding] = STR_STAAL_BRAND_MELDING{};
    res->melding[res->n_melding].nummer = nummer;
    ++res->n_melding;
}

}  // namespace

KR_CAPI void KRSTL_Brand_V2_BepMinIsoDikte_mm(const STR_ISOGEGEVENS_V1_en_V2* iso, int32_t vorm, int32_t soort,
                                              double P, double eis, double kritTemp, double* dikte_mm,
                                              int32_t* pfBereik, int32_t* eisBereik, int32_t* tempBereik) {
    KrGuardVoid([&] {
        double dikte = kGeenData;
        int32_t rp = 0, re = 0, rt = 0;
        // Codes below 2, zero and negatives included, select the first table; the codes count from
        // 1 and v2 from 0. A vorm above 3 or a soort above 2 skips the lookup and ends at 999.
        if (vorm < 2) vorm = 1;
        if (soort < 2) soort = 1;
        if (iso && iso->eBeklType != BRAND_BEKLEDING_NVT && vorm <= 3 && soort <= 2) {
            const STR_ISOGEGEVENS_DEEL_V2& tabel = iso->v2[vorm - 1][soort - 1];
            const int nRij = tabel.pArrProfFactor ? tabel.nProfFactor : 0;
            if (nRij > 0) {
                const STR_ISOPROFFACTOR_V2* rij = tabel.pArrProfFactor;
                rp = KRSTL_CheckRange(P, rij[0].dProfFactor, rij[nRij - 1].dProfFactor);
                // A factor below the first row is raised to that row. One above the last row is
                // left as it is, fits no interval and ends at 999.
                const double Pt = P > rij[0].dProfFactor ? P : rij[0].dProfFactor;
                // Works on pairs of neighbouring rows, so a table with a single row yields no
                // thickness. The same holds for a single requirement or a single temperature
                // further in.
                for (int i = 0; i + 1 < nRij; ++i) {
                    const STR_ISOPROFFACTOR_V2& ri = rij[i];
                    if (!Tussen(ri.dProfFactor, Pt, rij[i + 1].dProfFactor) || ri.nTijd <= 0 || !ri.pArrTijd) continue;
                    const STR_ISOTIJD_V2* tijd = ri.pArrTijd;
                    re = KRSTL_CheckRange(eis, tijd[0].dBrandwerendheidsEis, tijd[ri.nTijd - 1].dBrandwerendheidsEis);
                    const double T = eis > tijd[0].dBrandwerendheidsEis ? eis : tijd[0].dBrandwerendheidsEis;
                    for (int j = 0; j + 1 < ri.nTijd; ++j) {
                        const STR_ISOTIJD_V2& tj = tijd[j];
                        if (!Tussen(tj.dBrandwerendheidsEis, T, tijd[j + 1].dBrandwerendheidsEis) || tj.nKritTemp <= 0 ||
                            !tj.pArrKritTemp)
                            continue;
                        const STR_ISOKRITTEMP_MINTIJD_V2* pt = tj.pArrKritTemp;
                        // Above the last point the temperature is lowered to that point and the
                        // lookup goes on. Below the first point it is not raised, so beyond the
                        // 0.1 margin no interval matches and the result is 999.
                        double v = pt[tj.nKritTemp - 1].dKritTemp;
                        if (kritTemp < pt[0].dKritTemp - 0.1 && kritTemp > 20.1)
                            rt = RANGE_ONDER;
                        else if (kritTemp > v + 0.1)
                            rt = RANGE_BOVEN;
                        if (kritTemp < v) v = kritTemp;
                        for (int k = 0; k + 1 < tj.nKritTemp; ++k) {
                            if (!(pt[k].dKritTemp - 0.1 <= v && v <= pt[k + 1].dKritTemp + 0.1)) continue;
                            // The eight corners; a corner that the table does not hold leaves no data.
                            const STR_ISOKRITTEMP_MINTIJD_V2* c[2][2] = {{Punten(ri, j, k), Punten(ri, j + 1, k)},
                                                                        {Punten(rij[i + 1], j, k),
                                                                         Punten(rij[i + 1], j + 1, k)}};
                            // The next row is read at the same j and k, without comparing its own
                            // requirement and temperatures. Neighbouring rows must therefore share
                            // one grid.
                            if (!c[0][0] || !c[0][1] || !c[1][0] || !c[1][1]) break;
                            // Three interpolations in turn: section factor, requirement,
                            // temperature. If the factor step gives 10 and 14 for requirements 30
                            // and 60, a requirement of 45 gives 12, and the temperature step then
                            // joins two such values.
                            double inP[2][2];  // [requirement j, j+1][point k, k+1]
                            for (int b = 0; b < 2; ++b)
                                for (int q = 0; q < 2; ++q)
                                    inP[b][q] = Ip(Pt, ri.dProfFactor, rij[i + 1].dProfFactor, c[0][b][k + q].dMinDikte_mm,
                                                   c[1][b][k + q].dMinDikte_mm);
                            double inT[2];
                            for (int q = 0; q < 2; ++q)
                                inT[q] = Ip(T, tj.dBrandwerendheidsEis, tijd[j + 1].dBrandwerendheidsEis, inP[0][q],
                                            inP[1][q]);
                            dikte = Ip(v, pt[k].dKritTemp, pt[k + 1].dKritTemp, inT[0], inT[1]);
                            break;
                        }
                        break;
                    }
                    break;
                }
            }
        }
        // Catches the untouched start value as well as a thickness of practically zero, so 999 is
        // the one answer for no usable thickness.
        if (dikte < 1e-4 || dikte > kOnbruikbaar) dikte = kOnbruikbaar;
        if (dikte_mm) *dikte_mm = dikte;
        if (pfBereik) *pfBereik = rp;
        if (eisBereik) *eisBereik = re;
        if (tempBereik) *tempBereik = rt;
    });
}

// Corrects the inputs in place, in the directions the lookup also limits them: a low factor or
// requirement goes up, a high temperature comes down. The opposite excess is reported but left
// unchanged.
KR_CAPI void KRSTL_Brand_V2_ControleerTabelTestSetBereik(const STR_ISOGEGEVENS_V1_en_V2* iso, double* P, double* eis,
                                                         double* kritTemp, STR_STAAL_BRAND_RES* res) {
    KrGuardVoid([&] {
        if (!iso || iso->eBrandVersie != BRAND_VERSIE_V2 || iso->eBeklType == BRAND_BEKLEDING_NVT) return;
        // Values up to this threshold count as not given and are neither checked nor changed. With
        // a minimum of 60, a factor of 45 becomes 60 with message 159.
        if (P && *P > 1e-4) {
            if (*P < iso->min.dProfielFactor) {
                VoegMeldingToe(res, 159);
                *P = iso->min.dProfielFactor;
            } else if (*P > iso->max.dProfielFactor) {
                VoegMeldingToe(res, 84);
            }
        }
        if (eis && *eis > 1e-4) {
            if (*eis < iso->min.dBrandwerendheidsEis) {
                VoegMeldingToe(res, 160);
                *eis = iso->min.dBrandwerendheidsEis;
            } else if (*eis > iso->max.dBrandwerendheidsEis) {
                VoegMeldingToe(res, 158);
            }
        }
        if (kritTemp && *kritTemp > 20.01) {
            if (*kritTemp < iso->min.dThetaCr) {
                VoegMeldingToe(res, 161);
            } else if (*kritTemp > iso->max.dThetaCr) {
                VoegMeldingToe(res, 83);
                *kritTemp = iso->max.dThetaCr;
            }
        }
    });
}
