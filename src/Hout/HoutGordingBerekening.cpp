// The purlin calculation: the characteristic loads of the eleven load cases, the forces and
// instantaneous deflections per case, the ten design combinations, the EN 1995-1-1 checks with
// lateral-torsional stability, the final deflections with creep and the design pass.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "HoutAfmetingen.h"
#include "HoutGording.h"
#include "HoutMateriaal.h"
#include "HoutTeksten.h"
#include "KrConBelastingFactoren.h"
#include "TTAssert.h"
#include "krmbx.h"
#include "plat_krbel.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

// Bereken drives the whole run on one shared record: it clears the results, fills the section and
// stiffness values, has each load method write its entry in Geval, and turns those loads into
// forces, combinations, checks and deflections. The index is the common thread: combination i has
// load case i as its variable load, case 0 is the permanent load and case 10 the own weight used
// with combination 7. Forces travel in a local Krachten from SnedeKrachten through Combinaties to
// Toetsen, while deflections go through WInst in the record to Kruip and Doorbuigingen. Each step
// reads what earlier ones stored, so the order in Bereken is part of the calculation. Ontwerp
// repeats that same run for trial sizes and judges each one with VoldoetAlles. Lengths are in mm,
// line loads in kN/m, forces in kN and moments in kNm.
constexpr double kPi = 3.14159265358979323846;
inline float F(double v) { return static_cast<float>(v); }
// Keeps a stored unity check at 999 at most, so 1200 is stored as 999; lower values, negative ones
// included, pass unchanged.
inline double Cap(double uc) { return uc > 999.0 ? 999.0 : uc; }

// Only warns: the caller carries on with the values it started from.
void OnbekendeNorm() { TT_WARNING("Unknown Eurocode NA"); }

// The first row is characteristic and indexed by load case (0 to 10), the D arrays are design
// values indexed by combination (0 to 9). Everything starts at zero, and SnedeKrachten and
// Combinaties rely on that for the in-plane entries they skip.
struct Krachten {
    double My[11] = {}, Mz[11] = {}, Vy[11] = {}, Vz[11] = {}, R[11] = {};
    double MyD[10] = {}, MzD[10] = {}, VyD[10] = {}, VzD[10] = {};
    // Column 0 becomes the stress sigc90d1 and column 1 sigc90d2, each with its own k_c,90 in the
    // bearing check; column 1 is filled for the point loads of combinations 2 and 7 alone.
    double RD[10][2] = {};
};

// The beam formulas of a span on two supports; a switch of 0 gives zeros.
void VeldLastGelijkmatig(int aan, double q, double L, double Lv, double cM, double cW, double& M, double& V,
                         double& R, double& w) {
    if (!aan) {
        M = V = R = w = 0.0;
        return;
    }
    // The divisor holds both the beam factor and the conversion from mm to m: 2 kN/m over 4000 mm
    // with cM = 8000000 gives 2 * 16000000 / 8000000 = 4 kNm.
    M = q * L * L / cM;
    // Shear uses the reduced length Lv, the reaction below the full span, so V and R differ on
    // purpose: the bearing still has to carry the load next to it.
    V = q * Lv / 2000.0;
    R = q * L / 2000.0;
    w = q * L * L * L * L / cW;
}
void VeldLastPunt(int aan, double Fp, double a, double L, double t, double cM, double cW, double& M, double& V,
                  double& R, double& w) {
    if (!aan) {
        M = V = R = w = 0.0;
        return;
    }
    // The factor a is the share of the point load that this purlin keeps after spreading through
    // the sheathing. It lowers moment and deflection but not V and R: 2 kN with a = 0.7 over 4000
    // mm and cM = 4000 gives 1.4 kNm, while R stays 2 kN.
    M = Fp * a * L / cM;
    // t is the distance from the load to the far support, so t / L is the part of the load that
    // reaches the near one as shear.
    V = t / L * Fp;
    R = Fp;
    w = L * L * L * Fp * a * 1000.0 / cW;
}
void VeldLastPuntEnGelijkmatig(int aan, double q, double Fp, double L, double t, double cMF, double cM, double cWF,
                               double cW, double Lv, double& M, double& V, double& R, double& w) {
    if (!aan) {
        M = V = R = w = 0.0;
        return;
    }
    // The sum of the two cases above, but with the point load taken in full: no spreading factor
    // is applied here.
    M = L * L * q / cM + Fp * L / cMF;
    V = t / L * Fp + q * Lv / 2000.0;
    R = q * L / 2000.0 + Fp;
    w = L * L * L * L * q / cW + Fp * 1000.0 * L * L * L / cWF;
}
// A load of Fp kN/m over a length c in the middle of the span, which therefore needs c to be no
// longer than L.
void VeldLastVerdeeld1000(int aan, double Fp, double L, double c, double cM, double cW, double& M, double& V, double& R,
                          double& w) {
    if (!aan) {
        M = V = R = w = 0.0;
        return;
    }
    const double A = Fp * c;
    // This is P*L/4 - P*c/8 in mm-based units. With Fp = 1, c = 1000, L = 4000 and cM = 1, A is
    // 1000 and M = 1000 * (0.001 - 0.000125) = 0.875 kNm.
    M = A * (L / 4000000.0 - c / 8000000.0) / cM;
    V = R = A / 2000.0;
    w = A * (L * L * L / 3.0 - c * c * c / 8.0 - c * c * (L - c) / 6.0) / cW;
}

// The effective length for lateral-torsional stability. The type tells the library the kind of
// load (Toetsen passes 0 for none, 1 for line load, 2 for point load) and positie on which edge it
// acts, as a signed half.
double Lef(int type, double l, double h, double positie) {
    return KRHOUT_Bepaal_EN5_kiplengte_dLef(type, F(l), F(h), F(positie), 1, 1);
}

// Fills the six factors of one stability set. KipToets reads entries 4 and 5 of it, and Toetsen
// uses entry 4 again as k_crit, so the order of the outputs must stay as it is.
void KipFactoren(const STR_HOUT_GORDING& r, const HoutMateriaal& M, const HoutDoorsnede& S, double lefZ, double lefY,
                 double* uit) {
    KRHOUT_Bepaal_EN5Factoren_StabiliteitsToetsing_Kip(
        r.FabricageMethode, r.SterkteKlasse, F(S.Hoogte), F(S.Breedte), F(lefZ), F(lefY), F(M.E005), F(S.Iy),
        F(S.Iz), F(S.Wy), F(S.Wz), F(S.It), F(M.Gmean), F(M.fc0k), F(M.fmk), F(M.fmk), &uit[0], &uit[1], &uit[2],
        &uit[3], &uit[4], &uit[5]);
    // Only the low byte of the switch counts. With buckling prevented, k_crit becomes 1 and the
    // strong-axis strength is not reduced; the other five factors keep their computed values.
    if (r.KipVerhinderd & 0xFF) uit[4] = 1.0;
}

}  // namespace

HoutGordingCoefficienten HoutGording_Coefficienten(int K) {
    static const HoutGordingCoefficienten rij[7] = {
        {8000000, 76.8, 76.8, 2000, 4000000, 48, 1.0, 16},
        {8000000, 192, 109.7, 1600, 4921259.8, 66.8, 1.0417, 22.2},
        {10000000, 147.9, 101.1, 1666.666, 4703668.9, 61.9, 1.3021, 20.5},
        {9345794, 157.7, 103.4, 1639.34, 4766444.2, 63.2, 1.2195, 21.1},
        {9523810, 155.1, 102.8, 1639.34, 4748338.1, 62.9, 1.2376, 21.0},
        {9452345, 154.4, 103.0, 1639.34, 4752851.7, 63.0, 1.2315, 21.0},
        {9466667, 154.2, 102.9, 1639.34, 4752851.7, 63.0, 1.2376, 21.0},
    };
    return rij[K < 0 ? 0 : K > 6 ? 6 : K];
}

// The amplification of the water load by the sagging of the roof: n = 5 gives 5 / 4 = 1.25. Close
// to 1 the denominator goes to zero and below it turns negative, so under 1.0001 the formula is
// not used and 1.0 is returned.
double HoutGording_WaterVergroting(double n) { return n < 1.0001 ? 1.0 : n / (n - 1.0); }

// Returns the second output alone. BepaalReferentieFactoren makes a similar call, with the
// building height, for the third output.
double HoutGording_SneeuwOpGrond(const STR_HOUT_GORDING& r) {
    double v = KRLIB_GetNormLast() == 4 ? 0.7 : 0.0, sk = 0, derde = 0;
    KRBEL_SneeuwBelastingOpGrond(r.Referentieperiode, 0, 0.0, 0.0, 0.0, &v, &sk, &derde);
    return sk;
}

// In m²: a span of 5000 mm at 1200 mm centres gives 5 * 1.2 = 6 m².
double HoutGording_BelastOppervlak(const STR_HOUT_GORDING& r) { return r.Overspanning / 1000.0 * (r.HartOpHart / 1000.0); }

// Collects the extremes over four wind directions. Pressure is one maximum over all of them;
// suction is kept apart for -90/90 and for 0/180 degrees, because WindBelasting makes two separate
// load cases of it.
HoutGordingCpe HoutGording_Cpe(const STR_HOUT_GORDING& r) {
    const double H = r.GebouwHoogte, B = r.GebouwBreedte, Lg = r.GebouwLengte;
    HoutGordingCpe c;
    // The coefficients of the purlin's own loaded area, not of the whole roof (l b took c_pe,10
    // for every purlin, the smaller suction below 10 m²).
    const double A = HoutGording_BelastOppervlak(r);
    c.oppervlak = A;
    for (double richting : {-90.0, 0.0, 90.0, 180.0}) {
        KRBEL_WINDDRUKZONE* zones = nullptr;
        int32_t aantal = 0;
        // A roof of 5 degrees is pitched: flat is -5 < alpha < 5 (EN 1991-1-4 7.2.3), not up to 5.
        if (r.Dakhelling >= 5.0)
            KRBEL_BepaalWinddrukCoefficienten2HellendeDaken(H, B, Lg, B / 2, B / 2, B, A, richting, r.Dakhelling,
                                                            &zones, &aantal);
        else
            KRBEL_BepaalWinddrukCoefficientenPlatteDaken(H, B, Lg, B / 2, B, A, richting, &zones, &aantal);
        const bool dwars = richting == -90.0 || richting == 90.0;
        // The null test covers a call that returned no zones; the starting values of the result
        // then stand for that direction.
        for (int k = 0; zones && k < aantal; ++k) {
            // A zone can carry two coefficients, and both compete for the pressure and the suction
            // extreme.
            for (double w : {static_cast<double>(zones[k].cpe), static_cast<double>(zones[k].cpeTweede)}) {
                // The first zone that reaches an extreme names it.
                double& zuiging = dwars ? c.zuiging90 : c.zuiging0;
                int32_t& zone = dwars ? c.zone90 : c.zone0;
                if (w < zuiging) {
                    zuiging = w;
                    zone = zones[k].zone;
                }
                if (w > c.druk) {
                    c.druk = w;
                    c.zoneDruk = zones[k].zone;
                    c.richtingDruk = richting;
                }
            }
        }
        // The library hands over a new array for each direction, so it is released inside the
        // loop, after the zone numbers and coefficients have been copied out.
        EN1_P14_Delete_press(zones);
    }
    return c;
}

// Returns the index of the combination that governs for one kind of result: 1 bending, 2 shear, 3
// bearing, 4 and 5 final and net deflection, 6 and 7 the same in the roof plane. Zero is also the
// answer for a null record, an unknown kind or no active case, so it does not prove that
// combination 0 was examined.
int BepaalMaatgevendeCombinatie(const STR_HOUT_GORDING* r, int soort, int aantal) {
    if (!r) return 0;
    // Starts just below zero so that a unity check of exactly 0 can still be chosen. The
    // comparisons are strict, so of equal values the first one wins.
    double huidig = -0.001;
    int index = 0;
    for (int i = 0; i < aantal && i < 10; ++i) {
        if (!r->GevalActief[i]) continue;
        const HoutGordingToets& t = r->Toets[i];
        const HoutGordingBgt& b = r->Bgt[i];
        double w = 0.0;
        switch (soort) {
            case 1:
                w = t.ucBuiging;
                if (r->ModuleSoort == HOUT_GORDING_MODULESOORT) w = std::max(w, static_cast<double>(t.ucKip[1]));
                // The erection combination replaces the value set above: it competes with its own
                // stability check, ucMontage, and not with ucKip.
                if (i == 7) w = std::max(static_cast<double>(t.ucBuiging), static_cast<double>(t.ucMontage));
                break;
            case 2: w = t.ucAfschuiving; break;
            case 3: w = t.ucDruk90; break;
            // The same choice between Uit4 and Uit2 as Doorbuigingen makes for WEind; change both
            // together.
            case 4: w = i == 0 ? b.Uit4[0] : b.Uit2[0]; break;
            case 5: w = b.WNetto[0]; break;
            case 6: w = i == 0 ? b.Uit4[1] : b.Uit2[1]; break;
            case 7: w = b.WNetto[1]; break;
            default: continue;
        }
        // Unity checks are compared as they are, deflections by size: an upward -6 mm wins from a
        // downward 5 mm, and its sign remains in the record.
        if (soort <= 3) {
            if (w > huidig) huidig = w, index = i;
        } else if (std::fabs(w) > std::fabs(huidig)) {
            huidig = w, index = i;
        }
    }
    return index;
}

// ---- loads --------------------------------------------------------------------------------------

void HoutGording_Dialog::ZetBasisGegevens(STR_HOUT_GORDING& r) {
    r.ModuleSoort = HOUT_GORDING_MODULESOORT;
    r.FabricageMethode = KRHOUT_BepaalFabricageMethode(r.SterkteKlasse, 0);
    r.BeschotFabricageMethode = KRHOUT_BepaalFabricageMethode(r.BeschotSterkteKlasse, 0);
    double o[5];
    GetDefaultBelastingFactoren(3, &o[0], &o[1], &o[2], &o[3], &o[4]);
    // A first value: Combinaties overwrites it with the factor from another set before the
    // combinations are made.
    r.GammaGGunstig = o[3];
    r.Nul704 = 0.0;
    r.Nul888 = 0.0;
    // These three tables are indexed by load case and must stay in step with Geval: a case that
    // moves has to move in all of them.
    static const int32_t nummer[11] = {1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10};
    static const int32_t type[11] = {1, 22, 3, 7, 0, 2, 21, 0, 8, 16, 0};
    // The imposed roof loads (cases 4 and 5) are category H, with its psi factors 0 (NEN-EN 1990/NB
    // Table A1.1), not those of an accessible roof (I).
    static const uint16_t categorie[11] = {16, 11, 8, 12, GEBOUWCAT_H, GEBOUWCAT_H, 12, 8, 12, 12, 16};
    for (int i = 0; i < 11; ++i) {
        HoutGordingBelastingGeval& g = r.Geval[i];
        g.Nummer = nummer[i];
        g.Type = type[i];
        g.Categorie = categorie[i];
        double p0, p1, p2;
        KRBEL_BepaalBelastingReductieFactoren(static_cast<int16_t>(categorie[i]), &p0, &p1, &p2);
        g.Psi0 = p0;
        g.Psi1 = p1;
        g.Psi2 = p2;
    }
    r.AantalGevallen = 11;
    r.AantalCombinaties = 10;
    // The copy feeds load case 10, the own weight without insulation and extra weight.
    r.EigenGewichtKopie = r.EigenGewicht;
    for (double& f : r.GrensFractie) f = 0.004;
    r.DoorbuigingEisParameter = 0.0;
    std::memset(r.Gereserveerd136, 0, sizeof r.Gereserveerd136);
}

// Sets the period factor ft and the Extra value of the cases. It depends on g.Type, so
// ZetBasisGegevens must have run.
void HoutGording_Dialog::BepaalReferentieFactoren(STR_HOUT_GORDING& r) {
    const int16_t norm = KRLIB_GetNormLast();
    for (HoutGordingBelastingGeval& g : r.Geval) g.Extra = 0.0;
    double v = norm == 4 ? 0.7 : 0.0, sk = 0, derde = 0;
    KRBEL_SneeuwBelastingOpGrond(r.Referentieperiode, 0, 0.0, 0.0, r.GebouwHoogte, &v, &sk, &derde);
    r.Geval[1].Extra = derde;
    if (norm == 2) {
        double p0 = 0, p1 = 0, p2 = 0;
        NA1_P11_6_3_4_1_Tabel_6_10_psi(16, &p0, &p1, &p2);
        r.Geval[5].Extra = F(p0);
    } else if (norm != 4) {
        OnbekendeNorm();
    }
    const double ft = norm == 2 ? F(NA0_Ft(0, 0.0, r.Referentieperiode)) : 1.0;
    // In the type table only case 5 has type 2, so it alone gets the factor for the reference
    // period here; the others get 1.0.
    for (HoutGordingBelastingGeval& g : r.Geval) g.ft = g.Type == 2 ? ft : 1.0;
    // Case 7 is set after the loop, which would otherwise reset it to 1.0; it uses a period of 1
    // instead of the reference period.
    r.Geval[7].ft = norm == 2 ? NA0_Ft(0, r.Geval[7].Extra, 1) : 1.0;
}

void HoutGording_Dialog::PermanenteBelasting(STR_HOUT_GORDING& r) {
    const double s = r.HartOpHart / 1000.0, a = r.Dakhelling * kPi / 180.0;
    const double q = (r.IsolatieGewicht + r.EigenGewicht + r.ExtraGewicht) * s;
    r.Geval[0].qLoodrecht = q * std::cos(a);
    r.Geval[0].qVlak = q * std::sin(a);
    const double q10 = s * r.EigenGewichtKopie;
    r.Geval[10].qLoodrecht = q10 * std::cos(a);
    r.Geval[10].qVlak = q10 * std::sin(a);
}

void HoutGording_Dialog::SneeuwBelasting(STR_HOUT_GORDING& r) {
    const double s = r.HartOpHart / 1000.0, a = r.Dakhelling * kPi / 180.0;
    const double sk = HoutGording_SneeuwOpGrond(r);
    double mu = r.SneeuwVormfactor;
    if (r.SneeuwVormfactorAutomatisch) {
        double c1 = 0;
        mu = KRBEL_SneeuwPlatEnEenzijdig(r.Dakhelling, &c1);
        // An automatic shape factor is written back, so the record shows the value that was really
        // used.
        r.SneeuwVormfactor = mu;
    }
    const double S = sk * s * mu;
    // Snow is given per m² of ground. One cosine converts it to the sloping surface, the second
    // takes the component: S = 1 at 30 degrees gives 0.75 normal to the roof and 0.43 in its
    // plane.
    r.Geval[1].qLoodrecht = S * std::cos(a) * std::cos(a);
    r.Geval[1].qVlak = S * std::sin(a) * std::cos(a);
}

void HoutGording_Dialog::PuntlastBelasting(STR_HOUT_GORDING& r) {
    const double a = r.Dakhelling * kPi / 180.0;
    r.Geval[2].qLoodrecht = r.Geval[2].qVlak = 0.0;
    // The side of the loaded square in mm. It is used twice: for the spreading factor below and
    // for the position of the load in the shear of SnedeKrachten.
    r.PuntlastVlakMaat = r.PuntlastVlak == 0 ? 50.0 : r.PuntlastVlak == 1 ? 100.0 : 500.0;
    r.EIBeschot = BepaalBeschotStijfheid(r.BeschotSterkteKlasse, r.KlimaatKlasse, r.BeschotDikte);
    // Needs the sheathing stiffness of the line above. It is computed even when the point load is
    // switched off; in that case only the forces are zero.
    r.AlphaR = KRHOUT_Bepaal_Factor_alpha_r(F(r.PuntlastVlakMaat), F(r.HartOpHart), F(r.EIBeschot));
    if (r.GevalActief[2]) {
        r.Geval[2].FLoodrecht = r.PuntlastQk * std::cos(a);
        r.Geval[2].FVlak = r.PuntlastQk * std::sin(a);
    } else {
        r.Geval[2].FLoodrecht = r.Geval[2].FVlak = 0.0;
    }
}

void HoutGording_Dialog::WindBelasting(STR_HOUT_GORDING& r) {
    // Cleared before the test on the switch, so that no wind load remains when the method returns
    // early.
    for (int i : {3, 8, 9}) r.Geval[i].qLoodrecht = r.Geval[i].qVlak = 0.0;
    if (!r.GevalActief[3]) return;
    const double s = r.HartOpHart / 1000.0;
    const double H = r.GebouwHoogte, B = r.GebouwBreedte;
    // Block 0 is filled first and then copied to 1 and 2, so the shared values are set in one
    // place. Block 0 goes with case 3 (pressure), block 1 with case 8 and block 2 with case 9
    // (both suction).
    HoutGordingWindBlok& b0 = r.Wind(0);
    b0 = HoutGordingWindBlok{};
    b0.Factor = 1.0;
    b0.Factor2 = 1.0;
    b0.HartOpHart = s;
    b0.Stuwdruk = r.WindbelastingPw;
    r.Wind(1) = b0;
    r.Wind(2) = b0;
    r.WindBelast = -1;
    double cpi1 = 0, cpi2 = 0;
    EN1_P14_7_2_9(0, 1, 1, r.Gevelopening, r.Gevelopening, &cpi1, &cpi2, H, B);
    // The second internal coefficient goes with external pressure, the first with both suction
    // cases.
    r.Wind(0).Cpi = cpi2;
    r.Wind(1).Cpi = cpi1;
    r.Wind(2).Cpi = cpi1;
    const HoutGordingCpe c = HoutGording_Cpe(r);
    HoutGordingWindBlok& w0 = r.Wind(0);
    HoutGordingWindBlok& w1 = r.Wind(1);
    HoutGordingWindBlok& w2 = r.Wind(2);
    w0.Cpe = c.druk;
    w0.CpNetto = w0.Cpe - w0.Cpi;
    w1.Cpe = c.zuiging90;
    w1.CpNetto = w1.Cpe - w1.Cpi;
    w2.Cpe = c.zuiging0;
    // The sign is the reverse of the two blocks above: c_pe = -1.2 with c_pi = 0.2 gives -1.4 in
    // block 1 but 1.4 here. The load of case 9 is corrected for that below.
    w2.CpNetto = w2.Cpi - w2.Cpe;
    double f[6] = {};
    KRBEL_BepaalWindfactoren(r.Windgebied, 0.0, 1, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
    const double cprob = KRBEL_BepaalProbabiliteitsfactor(f[0], r.Referentieperiode, f[4], f[5]);
    // The probability factor applies to the wind speed and pressure goes with its square: 0.95
    // leaves 0.9025 of Qp.
    const double w = cprob * cprob * r.Qp;
    w0.Cprob = w1.Cprob = cprob;
    w0.Stuwdruk = w1.Stuwdruk = w;
    r.Geval[3].qLoodrecht = s * 1.0 * w0.CpNetto * w;
    double q8 = s * 1.0 * w1.CpNetto * w;
    // Suction has to end up negative, as lift from the roof, whatever the sign of the net
    // coefficient; case 9 does the same for its reversed difference.
    r.Geval[8].qLoodrecht = w1.CpNetto > 0 ? -q8 : q8;
    if (r.GevalActief[9]) {
        const double q9 = s * 1.0 * w2.CpNetto * w;
        r.Geval[9].qLoodrecht = w2.CpNetto > 0 ? -q9 : q9;
    }
}

void HoutGording_Dialog::DakBelasting(STR_HOUT_GORDING& r) {
    const int16_t norm = KRLIB_GetNormLast();
    const double s = r.HartOpHart / 1000.0, a = r.Dakhelling * kPi / 180.0;
    double o1 = 0, o2 = 0, o3 = 0;
    if (norm == 2) {
        NA1_P11_6_3_4_1_Tabel_6_10(GEBR_EN_H, F(r.Dakhelling), &o1, &o2, &o3);
    } else if (norm == 4) {
        EN1_P11_T6_10(r.Dakhelling, &o1, &o2);
        o3 = 0.0;
    } else {
        OnbekendeNorm();
    }
    // The table values change sign here, so -1.0 is stored as 1.0: in this calculation a positive
    // load presses on the roof.
    r.DakQk = -o1;
    r.DakQkPunt = -o3;
    // A roof load of practically zero switches case 5 off. GevalToetsen was already filled by then
    // and is not changed, which is why later steps have to look at GevalActief too. The fabs also
    // turns a negative zero into plain 0.
    if (std::fabs(r.DakQk) < 0.001) {
        r.GevalActief[5] = 0;
        r.DakQk = std::fabs(r.DakQk);
    }
    // The switch of case 4 governs the loads of both imposed roof cases.
    if (r.GevalActief[4]) {
        r.Geval[5].qLoodrecht = r.DakQk * s * std::cos(a);
        r.Geval[5].qVlak = r.DakQk * s * std::sin(a);
        // No spacing in this one: it is a concentrated load in kN, which SnedeKrachten spreads
        // over 1000 mm, so the same number serves as kN/m.
        r.Geval[4].qLoodrecht = r.DakQkPunt * std::cos(a);
        r.Geval[4].qVlak = r.DakQkPunt * std::sin(a);
    } else {
        r.Geval[5].qLoodrecht = r.Geval[5].qVlak = r.Geval[4].qLoodrecht = r.Geval[4].qVlak = 0.0;
    }
}

// Returns false for one reason only, a missing overflow width; Bereken then stops. With the case
// switched off or a roof that is too steep for ponding it returns true and leaves the load at
// zero.
bool HoutGording_Dialog::WaterAccumulatie(STR_HOUT_GORDING& r) {
    if (KRLIB_GetNormLast() != 2) {
        OnbekendeNorm();
        return true;
    }
    HoutGordingBelastingGeval& g = r.Geval[6];
    g.qLoodrecht = g.qVlak = 0.0;
    if (!r.GevalActief[6]) return true;
    // A roof without overflow has no water depth: the input is refused rather than taking 9999 m.
    if (r.Spuwerbreedte <= 0.0001) {
        QnMessageBoxRegular(Hout_String(HOUT_TXT_HG_GEEN_SPUWER), Hout_String(HOUT_TXT_HG_HOUTEN_GORDING), MB_OK);
        return false;
    }
    const double s = r.HartOpHart / 1000.0, a = r.Dakhelling * kPi / 180.0, L = r.Overspanning;
    const double beta = KRBEL_WaterAccumulatie_GrensHoek();
    r.RegenIntensiteit = KRBEL_WaterAccumulatie_RegenIntensiteit(r.Referentieperiode);
    // Works in kN and m, hence Ed times 1000 and Iy divided by 1e12. Ed and Iy must already be in
    // the record.
    const auto nFactor = [&] {
        return NA1_P13_7_Kritieke_Stijfheidsfactor_n(s, 10.0, r.Ed * 1000.0, r.Iy / 1e12, L / 1000.0,
                                                     r.GammaWateraccumulatie);
    };
    double n = r.WaterN = nFactor();
    // The water depth at the overflow: computed from the roof shape when n is below 1, otherwise
    // the height of the roof edge in m, so 150 mm counts as 0.15.
    const double h = n < 1.0 ? NA1_P13_7_Bepaal_dhw2(r.Dakhelling, 0.0, L, n) : r.Dakopstand / 1000.0;
    const double d = KRBEL_WaterAccumulatie_Bepaal_d_nd(r.AfvoeroppNoodafvoer, r.Spuwerbreedte / 1000.0, g.ft,
                                                        r.RegenIntensiteit);
    r.WaterDnd = d;
    r.WaterHw = h + d;
    // Above the limit angle the water runs off. The depths computed so far stay in the record, but
    // no load follows.
    if (r.Dakhelling > beta) return true;
    n = r.WaterN = nFactor();
    r.WaterQrep = NA1_P13_7_1_h1_qrep_water_frm_7_1(s, 10.0, r.WaterHw, r.Dakopstand);
    const double k = HoutGording_WaterVergroting(n);
    g.qLoodrecht = r.WaterQrep * std::cos(a) * k;
    // The in-plane part exists only for the roof type in which the purlin itself carries it.
    if (r.Dakvorm == 1) g.qVlak = r.WaterQrep * std::sin(a) * k;
    return true;
}

// Erection stage: the purlin with its own weight and a concentrated load from the table, whose
// sign is turned as in DakBelasting.
void HoutGording_Dialog::MontageBelasting(STR_HOUT_GORDING& r) {
    HoutGordingBelastingGeval& g = r.Geval[7];
    if (!r.GevalActief[7]) {
        g.qLoodrecht = g.qVlak = g.FLoodrecht = g.FVlak = 0.0;
        return;
    }
    const double s = r.HartOpHart / 1000.0, a = r.Dakhelling * kPi / 180.0;
    const double q7 = s * r.EigenGewicht;
    g.qLoodrecht = q7 * std::cos(a);
    g.qVlak = q7 * std::sin(a);
    double qk = 0, Qk = 0, zijde = 0;
    NA1_P11_6_3_1_2_Tabel_6_2(17, &qk, &Qk, &zijde);
    const double Q = -Qk;
    g.FLoodrecht = Q * std::cos(a);
    g.FVlak = Q * std::sin(a);
}

// ---- forces, combinations, checks -------------------------------------------------------------------

namespace {

// Strong axis first, over the whole span L, then the in-plane direction over the fields between
// intermediate supports. Fills the characteristic part of Krachten and the instantaneous
// deflections WInst, with index 0 for normal to the roof and 1 for in its plane.
void SnedeKrachten(STR_HOUT_GORDING& r, Krachten& k) {
    const double L = r.Overspanning, a = r.Opleglengte, h = r.GordingHoogte, Ed = r.Ed;
    const double Iy = r.Iy, Iz = r.Iz, ar = r.AlphaR, fp = r.PuntlastVlakMaat;
    const int K = r.AantalTussensteunpunten;
    // With L = 6000 and two intermediate supports a field is 2000 mm; these supports work in the
    // roof plane only.
    const double v = L / (K + 1);
    // The shear of the distributed loads over c = L - 2a/3, as the joist floor's: the load within a
    // third of the bearing from each end goes straight into the bearing. No load within h of the
    // support is left out: 6.1.7(3) allows that for a concentrated load only.
    const double Lv = std::max(0.0, L - 2.0 * a / 3.0);
    // The stiffness part of 5*q*L^4 / (384*E*I), so the helper only has to divide.
    const double cW = Ed * 384.0 * Iy / 5.0;
    const auto q = [&](int i) { return static_cast<double>(r.Geval[i].qLoodrecht); };
    const auto p = [&](int i) { return static_cast<double>(r.Geval[i].qVlak); };
    double w = 0;
    // The permanent load ignores its switch, because nearly every combination contains it.
    VeldLastGelijkmatig(1, q(0), L, Lv, 8000000, cW, k.My[0], k.Vy[0], k.R[0], w);
    r.WInst[0][0] = w;
    for (int i : {1, 3, 5, 6, 8, 9}) {
        VeldLastGelijkmatig(r.GevalActief[i], q(i), L, Lv, 8000000, cW, k.My[i], k.Vy[i], k.R[i], w);
        r.WInst[i][0] = w;
    }
    // The point load stands 2h from the edge of the support zone, since nearer loads count less
    // for shear, but never beyond midspan. L = 4000, a = 90, h = 200 and fp = 100 give 4000 - 30 -
    // 400 - 50 = 3520, so 0.88 of the load is shear.
    const double t = std::max(L / 2.0, L - a / 3.0 - 2.0 * h - fp / 2.0);
    VeldLastPunt(r.GevalActief[2], r.Geval[2].FLoodrecht, ar, L, t, 4000, Ed * 48 * Iy, k.My[2], k.Vy[2], k.R[2], w);
    r.WInst[2][0] = r.GevalToetsen[2] ? w : 0.0;
    // A load length of 1000 mm has to fit in the span; a shorter purlin gets the load over its
    // whole length.
    if (L > 1000.0)
        VeldLastVerdeeld1000(r.GevalActief[4], q(4), L, 1000, 1, 16 * Ed * Iy, k.My[4], k.Vy[4], k.R[4], w);
    else
        VeldLastGelijkmatig(r.GevalActief[4], q(4), L, Lv, 8000000, cW, k.My[4], k.Vy[4], k.R[4], w);
    r.WInst[4][0] = r.GevalToetsen[4] ? w : 0.0;
    VeldLastPuntEnGelijkmatig(r.GevalActief[7], q(7), r.Geval[7].FLoodrecht, L, t, 4000, 8000000, Ed * 48 * Iy, cW, Lv,
                              k.My[7], k.Vy[7], k.R[7], w);
    // The erection stage is checked for strength only, so it leaves no deflection.
    r.WInst[7][0] = 0.0;
    VeldLastGelijkmatig(1, q(10), L, Lv, 8000000, cW, k.My[10], k.Vy[10], k.R[10], w);
    r.WInst[10][0] = w;

    const HoutGordingCoefficienten c = HoutGording_Coefficienten(K);
    // Case 10 gets in-plane forces for every roof type, outside the test below, because
    // combination 7 uses them for every roof type as well.
    k.Mz[10] = p(10) * v * v / c.Mg;
    k.Vz[10] = p(10) * v / c.Vg;
    r.WInst[10][1] = Ed * Iz != 0.0 ? v * v * v * v * p(10) / (c.Dg1 * Ed * Iz) : 0.0;
    const double EIz = Ed * Iz;
    // For other roof types the roof plane takes the in-plane parts, and these entries keep their
    // zeros. Wind is not in the list: it acts normal to the roof.
    if (r.Dakvorm == 1 && EIz != 0.0) {
        for (int i : {0, 1, 5, 6}) {
            if (i != 0 && !r.GevalActief[i]) continue;
            k.Mz[i] = p(i) * v * v / c.Mg;
            k.Vz[i] = p(i) * v / c.Vg;
            r.WInst[i][1] = v * v * v * v * p(i) / (c.Dg2 * EIz);
        }
        const double P2 = r.Geval[2].FVlak;
        if (r.GevalActief[2]) {
            // Mp is meant for loads in the units of a line load; divided by 1000 it suits a point
            // load, 4000000 becoming the 4000 of the strong axis.
            k.Mz[2] = P2 * ar * v / (c.Mp / 1000.0);
            r.WInst[2][1] = r.GevalToetsen[2] ? v * v * v * P2 * ar * 1000.0 / (c.Dp * EIz) : 0.0;
        }
        if (r.GevalActief[4] && r.GevalToetsen[4]) {
            double M, V, R;
            if (v > 1000.0)
                VeldLastVerdeeld1000(1, p(4), v, 1000, c.E1, c.E4 * EIz, M, V, R, w);
            else
                VeldLastGelijkmatig(1, p(4), v, Lv, c.Mg, c.Dg2 * EIz, M, V, R, w);
            r.WInst[4][1] = w;
        }
    }
    if (r.GevalActief[7]) k.Mz[7] = v * v * p(7) / c.Mg + r.Geval[7].FVlak * v / (c.Mp / 1000.0);
    r.WInst[7][1] = 0.0;
}

void Combinaties(STR_HOUT_GORDING& r, Krachten& k) {
    double o[5];
    GetDefaultBelastingFactoren(2, &o[0], &o[1], &o[2], &o[3], &o[4]);
    r.GammaGGunstig = o[3];
    const double gGa = r.GammaG610a, gQa = r.GammaQ610a, gGb = r.GammaG610b, gQb = r.GammaQ610b,
                 gGf = r.GammaGGunstig;
    const auto ft = [&](int i) { return static_cast<double>(r.Geval[i].ft); };
    // Makes the ten design values of one kind of force. With alleenMontage set only combination 7
    // is written, and the rest stays zero from the initialisation of Krachten.
    const auto comb = [&](const double* X, double* XD, bool alleenMontage) {
        for (int g = 0; g < 10; ++g) {
            if (alleenMontage && g != 7) continue;
            switch (g) {
                case 0: XD[0] = gGa * X[0]; break;
                case 1: case 6: XD[g] = gQb * X[g] + gGb * X[0]; break;
                case 2: case 3: case 4: case 5: XD[g] = gQb * ft(g) * X[g] + gGb * X[0]; break;
                // Erection takes the larger of 6.10a and 6.10b, with own weight (case 10) in place
                // of the full permanent load, as the roof is not there yet.
                case 7: XD[7] = std::max(gQa * X[7] + gGa * X[10], gQb * X[7] + gGb * X[10]); break;
                // Wind suction (8 and 9) works against the weight, so the permanent load gets its
                // favourable factor. With factors 1.5 and 0.9, a suction moment of -4 and a
                // permanent one of 2 give -6 + 1.8 = -4.2.
                default: XD[g] = gQb * ft(g) * X[g] + gGf * X[0]; break;
            }
        }
    };
    comb(k.My, k.MyD, false);
    comb(k.Vy, k.VyD, false);
    // The in-plane forces take part in all combinations only if the purlin carries them itself.
    comb(k.Mz, k.MzD, r.Dakvorm != 1);
    comb(k.Vz, k.VzD, r.Dakvorm != 1);
    const double* R = k.R;
    double (*RD)[2] = k.RD;
    RD[0][0] = gGa * R[0];
    RD[1][0] = gQb * R[1] + gGb * R[0];
    // The point load has its own column, so that the bearing check can give it its own k_c,90.
    RD[2][0] = gGb * R[0];
    RD[2][1] = gQb * ft(2) * R[2];
    RD[3][0] = gQb * R[3] + gGb * R[0];
    RD[4][0] = gQb * ft(4) * R[4];
    RD[5][0] = gQb * ft(5) * R[5];
    RD[6][0] = gQb * R[6] + gGb * R[0];
    // The highest factor is taken for each part separately, which is at least as large as either
    // 6.10a or 6.10b as a whole.
    RD[7][0] = std::max(gGa, gGb) * R[10];
    RD[7][1] = std::max(gQa, gQb) * R[7];
    RD[8][0] = gQb * R[8] + gGf * R[0];
    RD[9][0] = gQb * R[9] + gGf * R[0];
}

// Reads the design strengths and stresses already stored in t, and entries 4 and 5 of the chosen
// set; the axial terms are zero because a purlin is checked in bending only.
void KipToets(const HoutGordingToets& t, const double* set, int32_t* c1, int32_t* c2, int32_t* c3, double* x4,
              double* x5, double* uca, double* ucb) {
    KRHOUT_Toets_EN5_6_3_3_LateralTorsionalStability_Kip(0.0, F(t.fmyd), F(t.fmzd), 0.0, F(t.sigmamyd),
                                                         F(t.sigmamzd), F(set[4]), F(set[5]), 1.0, 1.0, c1, c2, c3, x4,
                                                         x5, uca, ucb);
}

// First the values shared by all combinations: size factors, four sets of stability factors and
// the bearing factor. Then one pass per combination, and last the governing indices. Kip1 serves
// erection, Kip2 the ordinary combinations, Kip3 the point load and Kip4 wind suction.
void Toetsen(STR_HOUT_GORDING& r, const HoutMateriaal& M, const HoutDoorsnede& S, const Krachten& k) {
    const double L = r.Overspanning, a = r.Opleglengte, h = S.Hoogte, b = S.Breedte;
    const int K = r.AantalTussensteunpunten;
    const double c = F(1.0 / 3.0);
    r.GammaM = KRHOUT_Bepaal_GammaM(1, 0, r.FabricageMethode);
    r.It = KRHOUT_Bepaal_It_Rechthoek(F(h), F(b));
    int32_t f1, f2, f3, f4;
    KRHOUT_Bepaal_EN5Formules_StabiliteitsToetsing_Kip(r.FabricageMethode, r.SterkteKlasse, &f1, &f2, &f3, &f4);
    r.KipFormules[0] = f4;
    r.KipFormules[1] = f1;
    r.KipFormules[2] = f2;
    r.KipFormules[3] = f3;
    // Above 700 kg/m³ one general factor replaces the size-dependent ones. Otherwise bending about
    // y goes by the height and bending about z by the width.
    if (M.RhoK > 700) {
        r.KhBuigingY = r.KhBuigingZ = r.KhTrek = KRHOUT_Bepaal_Kh();
    } else {
        r.KhBuigingY = KRHOUT_Bepaal_Kh_Fm0(r.FabricageMethode, F(h));
        r.KhBuigingZ = KRHOUT_Bepaal_Kh_Fm0(r.FabricageMethode, F(b));
        r.KhTrek = KRHOUT_Bepaal_Kh_Ft0(r.FabricageMethode, F(h), F(b));
    }
    r.KhEen = KRHOUT_Bepaal_Kh();
    // The span plus a third of the bearing at each end: 4000 mm with bearings of 90 mm gives 4060
    // mm.
    const double Lc = 2.0 * a * c + L;
    r.Lc[0] = r.Lc[1] = Lc;
    const double lef1 = Lef(2, Lc, h, -0.5);
    // During erection nothing holds the purlin sideways, so both directions use the full length,
    // with the load type of a point load.
    r.Kip1Lef[0] = r.Kip1Lef[1] = lef1;
    KipFactoren(r, M, S, lef1, lef1, r.Kip1);
    const HoutGordingBelastingGeval* G = r.Geval;
    const double F2 = G[2].FLoodrecht, P2 = G[2].FVlak, q0 = G[0].qLoodrecht, p0 = G[0].qVlak;
    int o;
    // Chooses the load type for combination 2: F2 = 2 against q0 = 1.5 gives 1.8 >= 1.5 and so the
    // point load, while q0 = 2 gives the line load.
    if (F2 > 0 || P2 > 0)
        o = 0.9 * F2 >= q0 ? 2 : 1;
    else
        o = (q0 != 0.0 || p0 != 0.0) ? 1 : 0;
    int u = 0;
    for (int i : {0, 1, 3, 5, 6, 7, 8, 9})
        if (G[i].qLoodrecht != 0.0 || G[i].qVlak != 0.0) u = 1;
    if (r.Dakvorm == 1) {
        // In-plane supports also hold the purlin sideways: Lc = 6060 with K = 2 gives 2020 mm.
        const double LK = K > 0 ? Lc / F(K + 1) : Lc;
        r.LK = LK;
        r.Kip2Lef[0] = Lef(u, Lc, h, -0.5);
        r.Kip2Lef[1] = Lef(u, LK, h, -0.5);
        KipFactoren(r, M, S, r.Kip2Lef[0], r.Kip2Lef[1], r.Kip2);
        r.Kip3Lef[0] = Lef(o, Lc, h, -0.5);
        r.Kip3Lef[1] = Lef(o, LK, h, -0.5);
        KipFactoren(r, M, S, r.Kip3Lef[0], r.Kip3Lef[1], r.Kip3);
    }
    // A purlin that carries its load normal to the roof alone (flat, or pitched with the roof plane
    // taking the in-plane parts) buckles laterally under a downward load unless the sheathing holds
    // its top edge (6.3.3(5)) or buckling is prevented: l_ef of Table 6.1 with the load on the
    // compressed top edge.
    if (r.Dakvorm != 1 && HoutGording_BovenrandVrij(r)) {
        r.LK = Lc;
        r.Kip2Lef[0] = r.Kip2Lef[1] = Lef(u, Lc, h, -0.5);
        KipFactoren(r, M, S, r.Kip2Lef[0], r.Kip2Lef[1], r.Kip2);
    }
    double positie = -0.5, L4 = Lc;
    // Under net suction the bottom edge is compressed, where the supports are not counted as a
    // restraint: the full length stays and the load position changes sign. Without net uplift the
    // field length applies.
    if (k.MyD[8] < 0)
        positie = 0.5;
    else if (K > 0)
        L4 = Lc / (K + 1);
    r.L4 = L4;
    r.Kip4Lef[0] = Lef(u, Lc, h, -0.5);
    r.Kip4Lef[1] = Lef(u, L4, h, positie);
    KipFactoren(r, M, S, r.Kip4Lef[0], r.Kip4Lef[1], r.Kip4);

    // 6.1.5(1): A_ef on the bearing length with 30 mm on the span side (the purlin ends on its
    // bearing), at most the bearing length and half the clear distance l1 to the other bearing;
    // l1 = the span less both bearings, as for the joist.
    const double l1 = L - 2.0 * a;
    // With a = 90 and a long span this is 90 + 30 = 120 mm; with a = 20 the addition is limited to
    // 20 and the result is 40. The max keeps a negative l1 from shortening the bearing.
    const double lef = a + std::max(0.0, std::min({30.0, a, l1 / 2.0}));
    const double kSteun = Kc90DiscreteOplegging(r.SterkteKlasse, r.FabricageMethode, F(l1), F(a), F(h));
    bool lijnlast = false, puntlast = false;
    for (int i : {0, 1, 3, 5, 6, 7, 8, 9})
        if (G[i].qLoodrecht != 0.0 || G[i].qVlak != 0.0) lijnlast = true;
    for (int i : {2, 7})
        if (G[i].FLoodrecht != 0.0 || G[i].FVlak != 0.0) puntlast = true;

    for (int g = 0; g < 10; ++g) {
        HoutGordingToets& t = r.Toets[g];
        // The load duration of the permanent combination follows from the reference period; the
        // others take theirs from the record.
        const int duur = g == 0 ? HoutMateriaal::DuurKlasseUitReferentiePeriode(r.Referentieperiode, true, true, false)
                                : r.BelastingduurKlasse[g];
        t.kmod90 = KRHOUT_Bepaal_Kmod_TrekSterkte90(r.KlimaatKlasse, duur, 1);
        t.kmod = KRHOUT_Bepaal_Kmod_Sterkte(r.KlimaatKlasse, duur, 0);
        const float km = F(t.kmod), gm = F(r.GammaM);
        t.fmyd = KRHOUT_Bepaal_fud(r.SterkteKlasse, F(M.fmk), km, F(r.KhBuigingY), gm, 0);
        t.fmzd = KRHOUT_Bepaal_fud(r.SterkteKlasse, F(M.fmk), km, F(r.KhBuigingZ), gm, 0);
        t.fvd = KRHOUT_Bepaal_fud(r.SterkteKlasse, F(M.fvk), km, F(r.KhEen), gm, 0);
        t.fc90d = t.fc90dPunt = KRHOUT_Bepaal_fud(r.SterkteKlasse, F(M.fc90k), km, F(r.KhEen), gm, 1);
        // kNm to Nmm: 4 kNm on 600000 mm³ gives 6.67 N/mm². A section without resistance gives
        // stress 0 instead of a division by zero.
        t.sigmamyd = S.Wy != 0.0 ? k.MyD[g] * 1e6 / S.Wy : 0.0;
        t.sigmamzd = S.Wz != 0.0 ? k.MzD[g] * 1e6 / S.Wz : 0.0;
        // km is the same for all combinations and is stored with the first one only.
        if (g == 0) {
            int32_t fk = 0;
            double kmw = 0;
            KRHOUT_Bepaal_EN5Formule_en_Factor_DubbeleBuiging_km(&fk, &kmw);
            t.kmFormule = fk;
            t.km = kmw;
        }
        const double smy = t.sigmamyd, smz = t.sigmamzd;
        t.kcr = EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(
            r.FabricageMethode, std::max(std::fabs(smy), std::fabs(smz)) > 0.001 ? 1 : 0, F(b));
        t.taud = KRHOUT_Bepaal_sigmavd_mech(F(k.VyD[g] * 1000.0), F(k.VzD[g] * 1000.0), F(h), F(t.kcr));
        // The lower limit of 1 mm prevents a division by zero when no bearing length is given.
        t.sigc90d1 = k.RD[g][0] * 1000.0 / (std::max(1.0, lef) * b);
        t.sigc90d2 = k.RD[g][1] * 1000.0 / (std::max(1.0, lef) * b);
        std::strcpy(t.LabelY, "sm,y,d");
        std::strcpy(t.LabelZ, "sm,z,d");
        // A check that is not made keeps no formula number of an earlier one.
        t.ucBuiging = t.ucY = t.ucZ = 0.0;
        t.codeBuiging = t.codeY = t.codeZ = 0;
        // For the roof type with in-plane bearing, erection is judged by ucMontage alone, so this
        // check is passed over and stays at zero.
        if (!(r.Dakvorm == 1 && g == 7)) {
            double ucy = 0, ucz = 0;
            int32_t cy = 0, cz = 0;
            KRHOUT_Toets_EN1995_1_1_BuigingDoorsnede(F(smy), F(t.fmyd), F(smz), F(t.fmzd), &ucy, &ucz, &cy, &cz);
            t.ucY = ucy;
            t.ucZ = ucz;
            // The larger of the two interaction formulas governs and decides which strength,
            // stress and label are shown; a tie goes to y.
            const bool z = ucz > ucy;
            t.fmd = z ? t.fmzd : t.fmyd;
            t.sigmamd = z ? smz : smy;
            std::strcpy(t.LabelMaatgevend, z ? "sm;z;d" : "sm,y,d");
            t.codeY = cy;
            t.codeZ = cz;
            t.ucBuiging = Cap(z ? ucz : ucy);
            t.codeBuiging = z ? cz : cy;
        }
        float ucv = 0;
        int32_t cv = 0;
        KRHOUT_ToetsAfschuivingDoorsnede_EN5(F(t.taud), F(t.fvd), &ucv, &cv);
        t.ucAfschuiving = Cap(ucv);
        t.codeAfschuiving = cv;
        // 6.1.5(4) on discrete supports, for the line loads and the point load alike: l1 the clear
        // distance between the bearings (the span), l the bearing length (l1 = 0 gave 1.0 always).
        double k1 = 0, k2 = 0;
        if (lijnlast) k1 = EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90(kSteun);
        if (puntlast) k2 = EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90(kSteun);
        t.kc90Verdeeld = F(k1);
        t.kc90Punt = F(k2);
        t.ucDruk90 = 0.0;
        t.codeDruk90 = 0;
        // A negative reaction means the purlin is lifted, so there is no pressure on the bearing
        // and the check stays 0.
        if (t.sigc90d1 >= 0.0) {
            float uc = 0;
            int32_t cd = 0;
            KRHOUT_ToetsDrukLoodrechtDoorsnede_EN5(F(t.sigc90d1), F(t.sigc90d2), F(t.fc90d), F(k1), F(k2), &uc, &cd);
            // Only after the check, which receives the strength and k_c,90 separately; multiplying
            // earlier would count the factor twice.
            t.fc90d = k1 * t.fc90d;
            t.fc90dPunt = k2 * t.fc90dPunt;
            t.ucDruk90 = Cap(uc);
            t.codeDruk90 = cd;
        }
        if (r.GevalActief[7] && g == 7) {
            int32_t c1, c2, c3;
            double x4, x5, uca, ucb;
            KipToets(t, r.Kip1, &c1, &c2, &c3, &x4, &x5, &uca, &ucb);
            t.MontageCodes[0] = c1;
            t.MontageCodes[1] = c2;
            t.MontageCode3 = c3;
            t.ucMontage = Cap(std::max(uca, ucb));
            t.MontageX[0] = x4;
            t.MontageX[1] = x5;
        }
        // No set means no stability check: erection has its own above, and a purlin whose top edge
        // is held needs one only when suction really turns the moment.
        const double* set = nullptr;
        if (r.Dakvorm == 1) {
            if (g != 7) set = g == 2 ? r.Kip3 : g == 8 ? r.Kip4 : r.Kip2;
        } else if (g == 8 && k.MyD[8] < 0) {
            set = r.Kip4;
        } else if (g != 7 && HoutGording_BovenrandVrij(r)) {
            set = r.Kip2;
        }
        if (set) {
            int32_t c1, c2, c3;
            double x4, x5, uca, ucb;
            KipToets(t, set, &c1, &c2, &c3, &x4, &x5, &uca, &ucb);
            t.KipCodes[0] = c1;
            t.KipCodes[1] = c2;
            t.KipCode3 = c3;
            t.KipX[0] = x4;
            t.KipX[1] = x5;
            t.KipUc[0] = uca;
            t.KipUc[1] = ucb;
            // k_crit reduces the strong-axis term of (6.11) and (6.12) alone, not the whole sum.
            if (set[4] > 0.0) {
                double ucy = 0, ucz = 0;
                int32_t cy = 0, cz = 0;
                KRHOUT_Toets_EN1995_1_1_BuigingDoorsnede(F(smy), F(set[4] * t.fmyd), F(smz), F(t.fmzd), &ucy, &ucz,
                                                         &cy, &cz);
                // ucY and ucZ now hold the values with k_crit, while ucBuiging and its formula
                // number remain those of the plain section check.
                t.ucY = ucy;
                t.ucZ = ucz;
            }
            // Every stability check keeps the larger of its two unity checks, the suction check of
            // a roof without in-plane bearing included; the verdict takes (6.11) and (6.12) with
            // k_crit as well.
            t.ucKip[0] = Cap(std::max(uca, ucb));
            t.ucKip[1] = Cap(std::max({uca, ucb, t.ucY, t.ucZ}));
        }
    }
    // Has to wait for the full loop, since it compares the stored checks of all combinations.
    r.MaatgevendBuiging = BepaalMaatgevendeCombinatie(&r, 1, 10);
    r.MaatgevendAfschuiving = BepaalMaatgevendeCombinatie(&r, 2, 10);
    r.MaatgevendDruk90 = BepaalMaatgevendeCombinatie(&r, 3, 10);
}

}  // namespace

// ---- deflections ---------------------------------------------------------------------------------------

void HoutGording_Dialog::Kruip(STR_HOUT_GORDING& r) {
    r.PsiKrp = KRHOUT_Bepaal_Psi_krp(r.KlimaatKlasse, r.KruipKeuze & 0xFF);
    r.EdPsiKrp = r.PsiKrp * r.Ed;
    BgtCombinaties(r);
}

void HoutGording_Dialog::BgtCombinaties(STR_HOUT_GORDING& r) {
    for (int c = 0; c < 2; ++c) {
        const double w0 = r.WInst[0][c];
        for (int i = 0; i < 10; ++i) {
            HoutGordingBgt& b = r.Bgt[i];
            // Both switches are needed: DakBelasting can switch a case off after GevalToetsen was
            // filled.
            if (r.GevalActief[i] && r.GevalToetsen[i]) {
                const double wi = r.WInst[i][c];
                const HoutGordingBelastingGeval& g = r.Geval[i];
                b.Comb1[c] = EN0_6_5_3(1, 1, 0.0, wi, static_cast<double>(g.Psi1), 0, w0);
                b.Comb2[c] = EN0_6_5_3(2, 1, 0.0, wi, static_cast<double>(g.Psi1), 1, w0, wi,
                                       static_cast<double>(g.Psi0), static_cast<double>(g.Psi2));
            } else {
                b.Comb1[c] = b.Comb2[c] = 0.0;
            }
        }
        r.WGKopie[c] = w0;
    }
}

// Final and net deflection per combination, the governing ones and their limits. The second
// direction is computed only when the purlin carries load in the roof plane.
void HoutGording_Dialog::Doorbuigingen(STR_HOUT_GORDING& r) {
    double l1 = 0, l2 = 0;
    KRHOUT_Bepaal_EN5_Tabel_7_2_Eisen_Doorbuiging(0, F(r.DoorbuigingEisParameter), &l1, &l2);
    const double L = r.Overspanning;
    const double v = L / (r.AantalTussensteunpunten + 1);
    const bool aanbeveling = KRLIB_GetNormLast() == 4;
    for (int c = 0; c < (r.Dakvorm == 1 ? 2 : 1); ++c) {
        const double w0 = r.WInst[0][c];
        for (int i = 0; i < 10; ++i) {
            HoutGordingBgt& b = r.Bgt[i];
            double r1, r2, r3, r4, r5;
            KRHOUT_Bepaal_EN5_2_2_3_frm_2_2_Doorbuiging(static_cast<double>(r.Geval[i].Psi2), r.PsiKrp, w0,
                                                         r.WInst[i][c], &r1, &r2, &r3, &r4, &r5);
            b.Uit1[c] = r1;
            b.Uit2[c] = r2;
            b.Uit3[c] = r3;
            b.Uit4[c] = r4;
            b.Uit5[c] = r5;
            // Combination 0 is the permanent load alone and takes the fourth output; the others
            // have a variable load and take the second.
            b.WEind[c] = b.WEindKopie[c] = i == 0 ? r4 : r2;
            // The net deflection depends on the standard: either the instantaneous part, or the
            // final deflection less the instantaneous permanent one, so 18 mm final with w0 = 6
            // leaves 12 mm.
            if (aanbeveling)
                b.WNetto[c] = i == 0 ? w0 : r1;
            else
                b.WNetto[c] = b.WEind[c] - w0;
        }
    }
    r.MaatgevendEind = BepaalMaatgevendeCombinatie(&r, 4, 10);
    r.MaatgevendNetto = BepaalMaatgevendeCombinatie(&r, 5, 10);
    r.WEindMaatgevend = r.Bgt[r.MaatgevendEind].WEindKopie[0];
    r.WNettoMaatgevend = r.Bgt[r.MaatgevendNetto].WNetto[0];
    // The limits are fractions of the span: a fraction of 0.004 on 5000 mm allows 20 mm.
    r.WEindGrens = l1 * L;
    r.WNettoGrens = l2 * L;
    if (r.Dakvorm == 1) {
        r.MaatgevendEindZ = BepaalMaatgevendeCombinatie(&r, 6, 10);
        r.MaatgevendNettoZ = BepaalMaatgevendeCombinatie(&r, 7, 10);
        r.WEindMaatgevendZ = r.Bgt[r.MaatgevendEindZ].WEindKopie[1];
        r.WNettoMaatgevendZ = r.Bgt[r.MaatgevendNettoZ].WNetto[1];
    } else {
        // The loop above filled direction 0 only, so the in-plane results are explicitly set to
        // zero here.
        for (HoutGordingBgt& b : r.Bgt)
            b.Comb1[1] = b.Comb2[1] = b.WEind[1] = b.WNetto[1] = b.WEindKopie[1] = 0.0;
        r.WGKopie[1] = 0.0;
        r.WEindMaatgevendZ = r.WNettoMaatgevendZ = 0.0;
        r.MaatgevendEindZ = r.MaatgevendNettoZ = 0;
    }
    // In the roof plane the limit goes by the field between supports, not by the full span.
    r.WEindGrensZ = l1 * v;
    r.WNettoGrensZ = l2 * v;
}

// ---- the calculation ---------------------------------------------------------------------------------------

bool HoutGording_Dialog::Bereken() {
    STR_HOUT_GORDING& r = m_Record;
    Krachten k;
    // Everything from Iy to the end of the record counts as result and is wiped. A new input field
    // therefore has to be declared before Iy and a new result after it, or input is lost or old
    // results survive.
    std::memset(reinterpret_cast<char*>(&r) + offsetof(STR_HOUT_GORDING, Iy), 0,
                sizeof r - offsetof(STR_HOUT_GORDING, Iy));
    ZetBasisGegevens(r);
    const HoutMateriaal M(r.SterkteKlasse, r.KlimaatKlasse);
    const double breedte = r.GordingBreedte, hoogte = r.GordingHoogte;
    const HoutDoorsnede S(breedte, hoogte);
    // Stored before the loads, because the water load and the deflections read the stiffness from
    // the record.
    r.Iy = S.Iy;
    r.Iz = S.Iz;
    r.Kdef = KRHOUT_Bepaal_Kmod_Vervormingen(r.KlimaatKlasse, 0, 0);
    r.Ed = KRHOUT_Bepaal_Ed(F(M.E0mean), F(r.Kdef), 3, 0, r.FabricageMethode);
    BepaalReferentieFactoren(r);
    const int16_t norm = KRLIB_GetNormLast();
    for (int i = 0; i < 10; ++i) r.GevalToetsen[i] = (norm == 2 || norm == 4) ? 1 : 0;
    // Suction case 8 has no switch of its own but follows wind pressure. This must precede the
    // next loop, which takes inactive cases out of the checks.
    r.GevalActief[8] = r.GevalActief[3];
    for (int i = 0; i < 10; ++i)
        if (!r.GevalActief[i]) r.GevalToetsen[i] = 0;
    PermanenteBelasting(r);
    SneeuwBelasting(r);
    PuntlastBelasting(r);
    WindBelasting(r);
    DakBelasting(r);
    if (norm == 2 && !WaterAccumulatie(r)) return false;
    MontageBelasting(r);
    SnedeKrachten(r, k);
    Combinaties(r, k);
    Toetsen(r, M, S, k);
    Kruip(r);
    Doorbuigingen(r);
    return true;
}

// Tests the governing results only, so it is valid just after a successful Bereken.
bool HoutGording_Dialog::VoldoetAlles() const {
    const STR_HOUT_GORDING& r = m_Record;
    // Lets through what rounds to 1.00 at two decimals: 1.004 passes, 1.005 does not.
    constexpr double tol = 1.004999;
    const auto idx = [](int i) { return i < 0 || i > 9 ? 0 : i; };
    return r.Toets[idx(r.MaatgevendBuiging)].ucBuiging <= tol && r.Toets[idx(r.MaatgevendAfschuiving)].ucAfschuiving <= tol &&
           r.Toets[idx(r.MaatgevendDruk90)].ucDruk90 <= tol && r.WNettoMaatgevend <= r.WNettoGrens * tol &&
           r.WEindMaatgevend <= r.WEindGrens * tol && r.WNettoMaatgevendZ <= r.WNettoGrensZ * tol &&
           r.WEindMaatgevendZ <= r.WEindGrensZ * tol && r.Toets[7].ucMontage <= tol &&
           r.Toets[idx(r.MaatgevendBuiging)].ucKip[1] <= tol;
}

// Searches for a size that meets all checks, with width, height or both free. With neither free it
// only recalculates and returns true, whatever the checks say.
bool HoutGording_Dialog::Ontwerp(bool breedte, bool hoogte) {
    if (!breedte && !hoogte) {
        Bereken();
        return true;
    }
    STR_HOUT_GORDING& r = m_Record;
    HoutAfmetingZoekOpdracht z;
    z.breedte = breedte, z.hoogte = hoogte;
    z.huidigeBreedte = r.GordingBreedte, z.huidigeHoogte = r.GordingHoogte;
    z.marge = 0.001;
    // Each trial works in the record itself. A refused calculation counts as not meeting the
    // checks, and its results are then not read.
    z.proef = [&](int, int32_t b, int32_t h) {
        r.GordingBreedte = b, r.GordingHoogte = h;
        return Bereken() && VoldoetAlles();
    };
    int32_t B[HOUT_AFM_AANTAL_BREEDTES], H[HOUT_AFM_AANTAL_HOOGTES], b = 0, h = 0;
    if (HoutAfmetingen_Zoek(this, z, B, H, b, h) != HoutAfmetingZoekUitkomst::Gekozen) return false;
    // The record still holds the last trial, which need not be the chosen size, so the choice is
    // written back and calculated again below.
    r.GordingBreedte = b;
    r.GordingHoogte = h;
    // The page with the sizes is refreshed only if its window exists.
    if (m_pAlgemeen && ::IsWindow(m_pAlgemeen->m_hWnd)) m_pAlgemeen->ZetGegevens();
    Bereken();
    return true;
}
