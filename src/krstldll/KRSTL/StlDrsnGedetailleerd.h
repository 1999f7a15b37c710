// Elastic stresses of one cross-section at its characteristic points: the normal stress from N,
// My, Mz and the bimoment and the shear stresses from Vz, Vy, St. Venant and warping torsion,
// combined by the yield criterion of EN 1993-1-1 6.2.1 (formula 6.1). The shear-stress formulas
// take thin-walled I geometry (flanges b x tf, web tw) for every shape.
#pragma once

#include <cstdint>

#include "StlStaal.h"
#include "plat_mfc.h"

// One point; y along the width b and z along the height h, from the centroid.
struct STR_STLDRSNPUNT {
    int32_t punt;  // 1-based point number
    double z, y;
    double sigma_x_N_Ed, sigma_x_My_Ed, sigma_x_Mz_Ed, sigma_x_Mw_Ed, sigma_x_Ed, sigma_z_Ed;
    double tau_z;  // wall thickness at the point for Vz
    double tau_y;  // wall thickness at the point for Vy
    double Sz, Sy;  // first moments of area for Vz and Vy
    double tau_Ed_z, tau_Ed_lijf_z, tau_Ed_flens_z, tau_Ed_flens_y;
    double tau_Ed_wr_lijf, tau_Ed_wr_flens, tau_Ed_wl_flens;
    double tau_Ed_lijf, tau_Ed_flens;
    double uc_sigma_x_Ed_deel1, uc_sigma_x_Ed_deel2, uc_sigma_x_Ed_deel3;
    double uc_sigma_x_Ed, uc_tau_Ed, uc_interaction;
};

class CStlDrsnGedetailleerd {
public:
    CStlDrsnGedetailleerd() = default;

    void SetSterkte(double fd, double gamma_M0);
    void SetProfiel(const STR_PROFIEL_GEG& profiel);
    void SetSnede(int32_t snedeNr, double positie, double lengte, int32_t overstek, double eta, double alpha_T);
    void SetKrachten(double Mx, double My, double Mz, double Vz, double Vy, double N, double B);

    // The points of a shape, in place of the present ones.
    void MaakPuntenI();
    void MaakPuntenL();
    void MaakPuntenT();
    void MaakPuntenU();

    void BerekenPunten(bool dwarskracht);
    // Copies the point of the largest uc_interaction above -0.001 (the first one on ties; all zero
    // when there is none) and returns the number of points.
    int GetMaatgevendPunt(STR_STLDRSNPUNT& punt) const;

    int AantalPunten() const { return punten_.GetSize(); }
    const STR_STLDRSNPUNT& Punt(int i) const { return punten_[i]; }

private:
    void VoegPuntToe(double y, double z);
    void Bereken(STR_STLDRSNPUNT& p, bool dwarskracht) const;

    CArray<STR_STLDRSNPUNT, const STR_STLDRSNPUNT&> punten_;
    int32_t snedeNr_ = 0;
    double positie_ = 0.0;
    double Mx_ = 0.0, My_ = 0.0, Mz_ = 0.0, Vz_ = 0.0, Vy_ = 0.0, N_ = 0.0;
    double fd_ = 0.0, lengte_ = 0.0;
    int32_t overstek_ = 0;
    int16_t type_ = 0;
    CString naam_;
    double h_ = 0.0, b_ = 0.0, tw_ = 0.0, tf_ = 0.0, r_ = 0.0, hw_ = 0.0, Aflens_ = 0.0, Alijf_ = 0.0;
    double A_ = 0.0, Iy_ = 0.0, Iz_ = 0.0, It_ = 0.0;
    double gamma_M0_ = 0.0, eta_ = 0.0, alpha_T_ = 0.0, B_ = 0.0, WB_ = 0.0, Ww_ = 0.0, yz_ = 0.0, zz_ = 0.0;
};
