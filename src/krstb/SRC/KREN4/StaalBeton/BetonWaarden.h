// The values of EN 1992-1-1 (with the Dutch annex) that the composite sections take from the
// concrete code.
#pragma once

// Ecm [N/mm2] of EN 1992-1-1 Table 3.1 for fck; between and beyond the classes 22 (fcm/10)^0.3 GPa.
double Beton_Ecm(double fck);
// gamma c and gamma s of EN 1992-1-1 Table 2.1N: combination 0 persistent and transient, 1 accidental.
void Beton_GammaCS(int combinatie, double* gammaC, double* gammaS);
// gamma M,fi of concrete and reinforcing steel in fire (EN 1992-1-2 2.3).
double Beton_GammaMfi();
// Minimum clear bar spacing of EN 1992-1-1 8.2(2): max(k1 d, dg + k2, 20 mm), k1 = 1, k2 = 5 mm.
double Beton_MinTussenruimte(double diam, double dg);
// Creep coefficient phi(t, t0) of EN 1992-1-1 Annex B for fck, h0 [mm], the relative humidity [%],
// t0 and t [days] and the cement class (1 S, 2 N, 3 R).
double Beton_Kruipfactor(double fck, double h0, double RH, double t0, int cementKlasse, double t);
// Densities [kg/m3] of reinforcing steel (EN 1992-1-1 3.2.7(3)) and of normal-weight concrete
// (EN 1991-1-1 Table A.1).
double Beton_MassaBetonstaal();
double Beton_MassaBeton();
// Area of a bar of the diameter.
double Beton_StaafOppervlak(double diam);
