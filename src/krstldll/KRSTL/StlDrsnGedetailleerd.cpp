/*
 * Computes elastic stresses and unity checks at a fixed set of points on a cross-section and picks
 * the governing point. The setters only store values. The profile must be set before one of the
 * MaakPunten methods, which turn its dimensions into coordinates, and strength and forces before
 * BerekenPunten. Each point keeps its number and coordinates, so new forces need only another
 * BerekenPunten, while a new profile needs its points made again.
 */
#include "StlDrsnGedetailleerd.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "plat_krprf.h"

namespace {

// p / q, or 0.001 when q is within 1e-15 of 0.
double VeiligQuotient(double p, double q) { return std::fabs(q) > 1e-15 ? p / q : 0.001; }

// Zero counts as positive, so a point at mid-height takes the sign of the upper half in the
// bimoment stress.
double Teken(double z) { return z < -DBL_EPSILON ? -1.0 : 1.0; }

}  // namespace

// Both start at 0 and their quotient divides every unity check, so they must be set before the
// points are calculated.
void CStlDrsnGedetailleerd::SetSterkte(double fd, double gamma_M0) {
    fd_ = fd;
    gamma_M0_ = gamma_M0;
}

void CStlDrsnGedetailleerd::SetProfiel(const STR_PROFIEL_GEG& p) {
    type_ = p.type;
    naam_ = p.naam;
    h_ = p.h;
    b_ = p.b;
    tw_ = p.tw;
    tf_ = p.tf;
    r_ = p.r;
    A_ = p.a;
    Iy_ = p.i[0];
    Iz_ = p.i[1];
    It_ = p.i[4];
    WB_ = p.wxbel;
    Ww_ = p.wxwlel;
    yz_ = p.yz;
    zz_ = p.zz;
    hw_ = h_ - 2.0 * tf_;
    Aflens_ = b_ * tf_;
    Alijf_ = hw_ * tw_;
}

void CStlDrsnGedetailleerd::SetSnede(int32_t snedeNr, double positie, double lengte, int32_t overstek, double eta,
                                     double alpha_T) {
    snedeNr_ = snedeNr;
    positie_ = positie;
    lengte_ = lengte;
    overstek_ = overstek;
    eta_ = eta;
    alpha_T_ = alpha_T;
}

// Vz comes before Vy, and the bimoment B comes last. All arguments are doubles, so a swapped pair
// compiles without notice.
void CStlDrsnGedetailleerd::SetKrachten(double Mx, double My, double Mz, double Vz, double Vy, double N, double B) {
    Mx_ = Mx;
    My_ = My;
    Mz_ = Mz;
    Vz_ = Vz;
    Vy_ = Vy;
    N_ = N;
    B_ = B;
}

// The number follows from the current count, so it restarts at 1 after the list is emptied. The
// results stay zero until the point is calculated.
void CStlDrsnGedetailleerd::VoegPuntToe(double y, double z) {
    STR_STLDRSNPUNT p;
    std::memset(&p, 0, sizeof p);
    p.punt = punten_.GetSize() + 1;
    p.y = y;
    p.z = z;
    punten_.Add(p);
}

void CStlDrsnGedetailleerd::MaakPuntenI() {
    punten_.RemoveAll();
    const double h2 = h_ / 2.0, b2 = b_ / 2.0;
    VoegPuntToe(0.0, h2);
    VoegPuntToe(b2, h2);
    // This point and its mirror image lie exactly on the inner face of the flange. Bereken tests
    // for the flange with a strict comparison, so both are treated as web points.
    VoegPuntToe(0.0, h2 - tf_);
    VoegPuntToe(0.0, 0.0);
    VoegPuntToe(0.0, -h2 + tf_);
    VoegPuntToe(b2, -h2);
    VoegPuntToe(0.0, -h2);
    VoegPuntToe(-b2, -h2);
    VoegPuntToe(-b2, h2);
}

// The corner of the legs lies at (yz_, -zz_): one leg rises from there to h_ - zz_, the other runs
// to yz_ - b_.
void CStlDrsnGedetailleerd::MaakPuntenL() {
    punten_.RemoveAll();
    VoegPuntToe(yz_, h_ - zz_);
    VoegPuntToe(yz_ - b_, -zz_);
    VoegPuntToe(0.0, -zz_);
    VoegPuntToe(yz_, -zz_);
    VoegPuntToe(yz_, 0.0);
}

// The flange lies at the bottom, at -zz_, and the web rises from it to h_ - zz_.
void CStlDrsnGedetailleerd::MaakPuntenT() {
    punten_.RemoveAll();
    VoegPuntToe(0.0, h_ - zz_);
    VoegPuntToe(0.0, 0.0);
    VoegPuntToe(-b_ / 2.0, -zz_);
    VoegPuntToe(0.0, -zz_);
    VoegPuntToe(b_ / 2.0, -zz_);
}

// The web lies at yz_ and both flanges run from it to yz_ - b_.
void CStlDrsnGedetailleerd::MaakPuntenU() {
    punten_.RemoveAll();
    VoegPuntToe(yz_ - b_, h_ - zz_);
    VoegPuntToe(0.0, h_ - zz_);
    VoegPuntToe(yz_, h_ - zz_);
    VoegPuntToe(yz_, 0.0);
    VoegPuntToe(yz_, -zz_);
    VoegPuntToe(0.0, -zz_);
    VoegPuntToe(yz_ - b_, -zz_);
}

// Number and coordinates are saved before the record is cleared, so no result of an earlier
// calculation survives. Flange terms that a web point skips are therefore zero in the later sums.
void CStlDrsnGedetailleerd::Bereken(STR_STLDRSNPUNT& p, bool dwarskracht) const {
    const int32_t nr = p.punt;
    const double y = p.y, z = p.z, ay = std::fabs(y), az = std::fabs(z);
    std::memset(&p, 0, sizeof p);
    p.punt = nr;
    p.y = y;
    p.z = z;
    const double h2 = h_ / 2.0, b2 = b_ / 2.0;
    const bool inFlens = az > h2 - tf_;
    const bool buitenLijf = ay > tw_ / 2.0;
    const double fd0 = fd_ / gamma_M0_;

    p.sigma_x_N_Ed = N_ / A_;
    p.sigma_x_My_Ed = az <= 1e-6 ? 0.0 : My_ / (Iy_ / z);
    p.sigma_x_Mz_Ed = ay <= 1e-6 ? 0.0 : Mz_ / (Iz_ / y);
    const double teller = (1.0 - alpha_T_) * B_ * y * Teken(z);
    // Runs linearly from zero at the web to (1 - alpha_T) B / WB at the flange tip, with opposite
    // signs in the two flanges. The numerator is tested first because VeiligQuotient would give
    // 0.001 instead of 0 when WB_ is zero as well.
    p.sigma_x_Mw_Ed = std::fabs(teller) <= DBL_EPSILON ? 0.0 : VeiligQuotient(teller, WB_ * b_ / 2.0);
    p.uc_sigma_x_Ed_deel1 = p.sigma_x_N_Ed;
    p.uc_sigma_x_Ed_deel2 = p.sigma_x_My_Ed;
    p.uc_sigma_x_Ed_deel3 = p.sigma_x_Mz_Ed;
    p.sigma_x_Ed = p.sigma_x_N_Ed + p.sigma_x_My_Ed + p.sigma_x_Mz_Ed + p.sigma_x_Mw_Ed;
    p.sigma_z_Ed = 0.0;

    if (dwarskracht) {
        p.tau_z = inFlens ? b_ : tw_;
        p.tau_y = buitenLijf ? 2.0 * tf_ : h_;
        if (inFlens) {
            p.Sz = (h2 - az) * b_ * (az + (h2 - az) / 2.0);
        } else {
            const double lijf = h2 - tf_ - az;
            // The whole flange plus the web between it and the point: h = 200, b = 100, tf = 10
            // and tw = 6 give 95000 + 24300 = 119300 at the centroid.
            p.Sz = (h2 - tf_ / 2.0) * b_ * tf_ + lijf * tw_ * (az + lijf / 2.0);
        }
        p.Sy = 2.0 * tf_ * (b2 - ay) * (ay + (b2 - ay) / 2.0);
        p.tau_Ed_z = p.tau_Ed_lijf_z = p.Sz * Vz_ / (p.tau_z * Iy_);
        const double wringing = It_ > 0.0 ? alpha_T_ * Mx_ / It_ : 0.0;
        p.tau_Ed_wr_lijf = wringing * tw_;
        if (inFlens) {
            // The web shear at the centroid spreads into the flange.
            const double Sz0 = (h2 - tf_ / 2.0) * b_ * tf_ + (h2 - tf_) * tw_ * (h2 - tf_) / 2.0;
            const double tauMidden = Sz0 * Vz_ / (tw_ * Iy_);
            // The shear flow of the web splits over the two halves of the flange and fades to zero
            // at the tip: 60 in a web of 6 gives 18 beside the web in a flange of 10, and 9
            // halfway.
            p.tau_Ed_flens_z = tauMidden * tw_ / (2.0 * tf_) * (1.0 - ay / b2);
            p.tau_Ed_flens_y = p.Sy * Vy_ / (Iz_ * 2.0 * tf_);
            p.tau_Ed_wr_flens = wringing * tf_;
            const double tw = (1.0 - alpha_T_) * Mx_ * (1.0 - ay / b2);
            p.tau_Ed_wl_flens = std::fabs(tw) <= DBL_EPSILON ? 0.0 : VeiligQuotient(tw, Ww_);
        }
        p.tau_Ed_lijf = p.tau_Ed_lijf_z + p.tau_Ed_wr_lijf;
        p.tau_Ed_flens = p.tau_Ed_flens_z + p.tau_Ed_flens_y + p.tau_Ed_wr_flens + p.tau_Ed_wl_flens;
        // Squared terms of the yield criterion: with fd0 = 235, a normal stress of 141 gives 0.36
        // and a shear stress of 47 gives 0.12, together 0.48. The parts per force are cleared
        // because they do not add up once squared.
        p.uc_sigma_x_Ed = std::pow(std::fabs(p.sigma_x_Ed) / fd0, 2.0);
        p.uc_tau_Ed = 3.0 * std::pow(std::max(std::fabs(p.tau_Ed_lijf), std::fabs(p.tau_Ed_flens)) / fd0, 2.0);
        p.uc_sigma_x_Ed_deel1 = p.uc_sigma_x_Ed_deel2 = p.uc_sigma_x_Ed_deel3 = 0.0;
        p.uc_interaction = p.uc_sigma_x_Ed + p.uc_tau_Ed;
        return;
    }

    // Without shear the check is linear, so the same 141 over 235 gives 0.6 here, not 0.36.
    // Results of the two modes cannot be compared directly.
    p.uc_sigma_x_Ed = std::fabs(p.sigma_x_Ed) / fd0;
    p.uc_sigma_x_Ed_deel1 /= fd0;
    p.uc_sigma_x_Ed_deel2 /= fd0;
    p.uc_sigma_x_Ed_deel3 /= fd0;
    p.uc_interaction = p.uc_sigma_x_Ed;
    if (KRPRF_IsProfKenmerk_DubbelSymmetrisch(type_)) {
        // A governing compression is shown with positive parts, and no part as -0.
        double* deel[3] = {&p.uc_sigma_x_Ed_deel1, &p.uc_sigma_x_Ed_deel2, &p.uc_sigma_x_Ed_deel3};
        const double som = *deel[0] + *deel[1] + *deel[2];
        // The three parts leave out the bimoment, so the signs turn only when the parts explain
        // the check to within 1%. Parts of -0.5, -0.2 and 0.1 with a check of 0.6 become 0.5, 0.2
        // and -0.1.
        if (som < 0.0 && std::fabs(std::fabs(som) - p.uc_interaction) <= 0.01 * std::max(std::fabs(som), p.uc_interaction))
            for (double* d : deel) *d = -*d;
        for (double* d : deel)
            if (std::fabs(*d) <= 1e-10) *d = std::fabs(*d);
    }
}

void CStlDrsnGedetailleerd::BerekenPunten(bool dwarskracht) {
    for (int i = 0; i < punten_.GetSize(); ++i) Bereken(punten_[i], dwarskracht);
}

int CStlDrsnGedetailleerd::GetMaatgevendPunt(STR_STLDRSNPUNT& punt) const {
    std::memset(&punt, 0, sizeof punt);
    // Starting just below zero lets an unloaded section still return its first point instead of an
    // empty record.
    double grootste = -0.001;
    for (int i = 0; i < punten_.GetSize(); ++i)
        if (punten_[i].uc_interaction > grootste) {
            grootste = punten_[i].uc_interaction;
            punt = punten_[i];
        }
    return punten_.GetSize();
}
