// The member rules the concrete modules call on a section work record: section queries, the
// reinforcement design and the resisting moment of EN 1992-1-1 6.1, crack widths of 7.3.4, the
// stiffness of 7.4.3, and the small detailing rules of the faces.
//
// Units: N, Nmm, mm, N/mm2. Sign of a moment: positive puts face 0 (the upper face, y large) in
// tension, as in plat_krbet_mnk.h; face 1 is the lower face. The layer levels of the faces are
// those given with KRBET_Set_Drsn_Pos_LangsWapening (yLangsWapBoven face 0, yLangsWapOnder face 1).
#pragma once

#include <cstdint>

#include "plat_krbet_meldingen.h"
#include "plat_krbet_records.h"

// Answer codes of the member rules.
constexpr int32_t KRBET_ANTW_OK = 0;
constexpr int32_t KRBET_ANTW_OVERSCHREDEN = 1;       // crack width above the limit
constexpr int32_t KRBET_ANTW_NORMAALKRACHT = 1003;   // the normal force exceeds the section's capacity
constexpr int32_t KRBET_ANTW_NIET_BEREKENBAAR = 1006;  // no reinforcement (up to 0.04 Ac) carries the moment
constexpr int32_t KRBET_ANTW_DRUKWAPENING = 1007;    // compression reinforcement needed / present
constexpr int32_t KRBET_ANTW_SCHEUR_OVERSCHREDEN = 1008;  // crack width above the limit (by the limit moment)
constexpr int32_t KRBET_ANTW_STAALSPANNING = 1010;   // service steel stress above 0.8 fyk, 7.2(5)
constexpr int32_t KRBET_ANTW_NIET_VLOEIEN = 1011;    // the tension bars do not yield at failure
constexpr int32_t KRBET_ANTW_GEEN_TREKWAPENING = 1012;  // no bars on the tension face
constexpr int32_t KRBET_ANTW_MINIMUMWAPENING = 1016;    // the minimum reinforcement governs
constexpr int32_t KRBET_ANTW_TAAIHEID = 1017;        // x/d above the limit of 5.6.3

extern "C" {

// ---- section queries ----------------------------------------------------------------------------

// Width of the concrete at level y: the sum of the chords of all surfaces (0 outside).
double KRBET_Bepaal_Breedte(const BETONDRSN* Doorsnede, double y, int32_t iReserve);
// Effective depth d for a bending direction (+1: face 0 in tension, -1: face 1): distance from the
// compressed edge to the centroid of the bars of the tension face, or to the face's layer level
// when it holds no bars. 1 with d, 0 (d = 0) without section quantities.
int32_t KRBET_Bepaal_Nuttige_Hoogte(const BETONDRSN* Doorsnede, int32_t iReserve, double dRichting, double* d);
// Layer number of a face (0, 1) and layer counter (1, 2): (counter - 1) 2 + face; -1 otherwise.
int32_t KRBET_GetLaagNrFromZijdeAndLaagTeller(int32_t eZijde, int32_t iLaagTeller) noexcept;
// The bars inside the effective tension height hc,ef (7.3.2(3)) from the tension edge of a bending
// direction (BUIGING_POS: the upper edge, as KRBET_BepBuigrichting gives it): their total area.
double KRBET_Bepaal_Aanwezige_Trekwapening(const BETONDRSN* Doorsnede, int32_t eBuigrichting, double hc_ef);

// ---- detailing rules --------------------------------------------------------------------------------

// Minimum dimensions of a member (Dutch annex 9.2.1(1): beams at least max(100, 2.5 dg) wide;
// columns 9.5.1 with the annex: at least 200 mm both ways (rule chosen for the Dutch annex; none
// under the recommended values)): h, b, a factor on the minimum, the member kind (EN2_TYPE 0 beam,
// 1 slab, 2 column, 3 wall), a reserved int and dg. Out: the required h and b, 1 when a dimension
// is short, and the kind of the shortfall (1 the width, 2 the height, 0 none). KRBET_OK.
int32_t KRBET_Minimale_Afmeting(double h, double b, double dFactor, int32_t eElementType, int32_t iReserve, double dg,
                                double* hmin, double* bmin, int32_t* bTeKlein, int32_t* eSoort);
// The clear distance between the bars of a combination in one layer across a width: beams
// (eElementType other than 1) (b - 2 (c + phi_st) - sum n phi) / (n - 1); slabs (1) and spacing
// texts b / n - phi. 9999 for fewer than two bars.
double KRBET_wap_bepaal_tussen_hoh(const WapComb* Comb, double dBreedte, double dDekking, double dBeugeldiameter,
                                   int32_t eElementType);
// The largest centre distance of the bars of a face, by spacing kind (0 beam, 1 slab, 2 column,
// 3 wall, 4 and 5 the plate kinds), with the width of the face, h, the bar diameter (kept), the
// steel stress (0: fyd of B500) and the crack limit wmax (0: 0.3 mm):
//   beams: Table 7.3N (7.3.3(2)), linear between the rows and the widths, 0 above 360 N/mm2,
//   not above the width; slabs and plates: 9.3.1.1(3) min(2 h, 250 mm); columns: 400 mm
//   (9.5.2(4)); walls: min(3 h, 400 mm) (9.6.3(1)). 0 for an unknown kind.
double KRBET_max_hoh(int32_t eSoort, double dBreedte, double h, double dDiameter, double dStaalspanning, double wmax);

// ---- bending with axial force, 6.1 ---------------------------------------------------------------

// Required reinforcement of faces 0 and 1 for NEd, MEd (6.1 with the design diagrams of 3.1.7
// and 3.2.7(2); compressed bars less the concrete they displace), the bars at the layer levels
// of the faces:
//   - tension face t of M (face 0 for M > 0); small eccentric tension (both faces in tension) by
//     the statics of the two layers;
//   - single reinforcement A_t by bisection on MRd(NEd, A_t) = |MEd|, while the tension bars yield
//     at failure (eps_s >= fyd/Es) and, for a member that is no column, the compression zone keeps
//     x/d within the ductility limit of 5.6.3(2) (KRBET_XdGrens);
//   - beyond that the limit area with compression bars at the stress of the limit plane
//     (sigma_s2 less the concrete's stress there): A_c = (|MEd| - M_lim)/((sigma_s2 - sigma_c)
//     (d - a_c)), A_t = A_lim + (|MEd| - M_lim)/(fyd (d - a_c)) (answer 1007);
//   - the minimum reinforcement of KRBET_Bepaal_Minimumwapening when it governs (answer 1016):
//     the tension face for a beam or slab, both faces half of it each for a column;
//   - 1003 when the section cannot carry NEd, 1006 when A_t + A_c would exceed 0.04 Ac (9.2.1.1(3)).
// Arguments in order: section, NEd, MEd, load option (kept), reserved, MEd again twice (kept), a
// reserved int, the steel, 1 (design), reserved, three lengths (kept), a reserved real, out A of
// face 0, out A of face 1, the 7.3.2 flag, two reserved ints, a reserved real, out x (compression
// zone depth), out z (lever arm), out answer code. 1 when an answer was found (also 1003 and
// 1006: the areas are then 0), 0 for missing input.
int32_t KRBET_Bereken_Wapening(BETONDRSN* Doorsnede, double NEd, double MEd, int32_t eBelastingOptie, int32_t iReserve1,
                               double M2, double M3, int32_t iReserve2, KRBET_MATERIAAL* Staal, int32_t iOntwerp,
                               int32_t iReserve3, double L1, double L2, double L3, double dReserve1, double* A0,
                               double* A1, int32_t bMinimum7_3_2, int32_t iReserve4, int32_t iReserve5,
                               double dReserve2, double* x, double* z, int32_t* code);
// Resisting moment MRd of the section with its bars for NEd in the bending direction of MEd
// (6.1: strain limits eps_cu2 of the concrete and eps_ud of the bars): MRd with the sign of the
// direction. Codes: 0; 1012 no bars on the tension face; 1011 the tension bars do not yield at
// failure; 1017 x/d above KRBET_XdGrens (5.6.3(2)); 1006 not computable (NEd beyond the capacity).
// Arguments in order: section, NEd, MEd (direction), 1, reserved, L, two lengths, a reserved real,
// reserved real, reserved int, out MRd, five reserved ints, a reserved real, two reserved ints, out
// code. 1 when computed, 0 for missing input or 1006.
int32_t KRBET_Bepaal_Opneembaar_Moment(BETONDRSN* Doorsnede, double NEd, double MEd, int32_t i1, int32_t i2, double L,
                                       double L2, double d1, double d2, int32_t i3, double* MRd, int32_t i4, int32_t i5,
                                       int32_t i6, int32_t i7, double d3, int32_t i8, int32_t i9, int32_t* code);

// The ultimate state of the section with its bars under NEd in the bending direction of MEd (as
// KRBET_Bepaal_Opneembaar_Moment): MRd (Nmm, signed), the depth x of the compression zone (mm)
// and the stresses at the centroids of the bars of the tension face and of the other face
// (N/mm2, compression negative, the bar's own stress without the concrete it displaces; 0 for a
// face without bars). 1 when a strain plane carries NEd, 0 otherwise (outs 0).
int32_t KRBET_Bepaal_Bezwijkvlak(const BETONDRSN* Doorsnede, double NEd, double MEd, double* MRd, double* x,
                                 double* sigma_trek, double* sigma_druk);
// The largest centric compression of the section with its bars, 6.1(5) (Figure 6.1, pivot C: the
// uniform strain eps_c2, or eps_c3 of the bilinear relation), the compressed bars less the concrete
// they displace: a positive force in N; 0 without section.
double KRBET_Bepaal_Opneembare_Normaalkracht(const BETONDRSN* Doorsnede);
// The x/d limit of 5.6.3(2) for ductility: 0.45 up to C50/60, 0.35 above.
double KRBET_XdGrens(double fck) noexcept;
// The minimum reinforcement (mm2) for NEd, MEd with the steel: of the tension face of M, 9.2.1.1(1)
// (9.1N) max(0.26 fctm/fyk, 0.0013) b_t d and, with bMinimum7_3_2, 7.3.2(2) (7.1) kc k fct,eff
// Act/fyk with kc 0.4, fct,eff = fctm, Act = b_t h/2 and k of 7.3.2(2) (sigma_s = fyk); of a
// column (member kind 2) 9.5.2(2) (9.12N) max(0.10 |NEd|/fyd, 0.002 Ac) for both faces together
// (NEd a compression; 0.002 Ac under tension), the outs of the beam rules then 0. 1, or 0 for
// missing input (outs 0).
int32_t KRBET_Bepaal_Minimumwapening(const BETONDRSN* Doorsnede, double NEd, double MEd, const KRBET_MATERIAAL* Staal,
                                     int32_t bMinimum7_3_2, double* As_min_9_1N, double* As_min_7_1,
                                     double* As_min_kolom);

// ---- crack control, 7.3 ------------------------------------------------------------------------------

// Limit crack width wmax of an environment class: recommended Table 7.1N 0.4 for X0 and XC1,
// 0.3 for the others; Dutch annex Table 7.1: 0.4 for X0 and XC1, 0.3 kx for XC2 to XC4 and
// XF, XA, 0.2 kx for XD and XS, kx = cnom/cmin,dur between 1 and 2 (cmin,dur 0: kx 1).
double KRBET_Bepaal_wmax(int32_t eMilieu, double c_nom, double c_min_dur);
// Crack width of the section under NEser, MEser with a stabilised crack pattern, 7.3.4: cracked
// elastic section (Es, Ec,eff = Ecm/(1 + phi)), (7.9) eps_sm - eps_cm with kt of 7.3.4(2),
// (7.11) sr,max = k3 c + k1 k2 k4 phi/rho_p,eff (k1 0.8, k2 0.5 bending or (e1 + e2)/2e1 (7.13)),
// or (7.14) 1.3 (h - x) when the bars lie further apart than 5 (c + phi/2), (7.8) wk.
// Arguments: section, environment class, covers (c of layer 1 and 2 to the bars), the cover
// values of the cover library (cmin,dur of each layer), the number of layers (1 or 2; a kind of 2
// with a second cover 0 counts as 1), NEser, MEser, 1, outs: wk, wmax, sigma_s, sr,max,
// eps_sm - eps_cm, the moment Mw at which wk reaches wmax (Nmm, signed), rho_p,eff; out code (0,
// 1 wk > wmax, 1010 sigma_s above 0.8 fyk, 7.2(5)), reserved. 1 when computed, 0 without section, bars on the tension face or
// material.
int32_t KRBET_Scheur_Volledig(BETONDRSN* Doorsnede, int32_t eMilieu, const double* Dekking, const double* Waarde,
                              int32_t nLagen, double NEser, double MEser, int32_t i1, double* wk, double* wmax,
                              double* sigma_s, double* sr_max, double* deps, double* Mw, double* rho_peff,
                              int32_t* code, int32_t i2);
// Crack width in the crack-formation stage (single cracks, 7.3.4 with the steel stress at
// cracking sigma_s = fct,eff/rho_p,eff (1 + alpha_e rho_p,eff), not above the stress under MEser):
// arguments as above up to MEser, then 1, reserved, three lengths (kept), 1, outs: wk, wmax,
// sigma_s, sr,max, Mw; out code (0 or 1). 1 when computed.
int32_t KRBET_Scheur_Onvolledig(BETONDRSN* Doorsnede, int32_t eMilieu, const double* Dekking, const double* Waarde,
                                int32_t nLagen, double NEser, double MEser, int32_t i1, int32_t i2, double L1,
                                double L2, double L3, int32_t i3, double* wk, double* wmax, double* sigma_s,
                                double* sr_max, double* Mw, int32_t* code);
// The crack check by the limit moment: as KRBET_Scheur_Volledig, then the answer 1008 when
// |MEser| exceeds |Mw|. Out: wk, wmax, Mw (Nmm) and the exceed flag (1 when wk > wmax); code.
// 1 when computed.
int32_t KRBET_Bepaal_Scheurwijdte(BETONDRSN* Doorsnede, int32_t eMilieu, const double* Dekking, const double* Waarde,
                                  int32_t nLagen, double NEser, double MEser, double* wk, double* wmax, double* Mw,
                                  int32_t* bOverschreden, int32_t* code);

// ---- stiffness, 7.4.3 ----------------------------------------------------------------------------------

// Curvatures of the section for deflections (7.4.3(3), (7.18), (7.19)): the uncracked and the
// cracked elastic section (Ec,eff = Ecm/(1 + phi) with the creep coefficient of the concrete
// material), Mcr = fctm I_I / (h - y_n) and zeta with beta 1.0 for the short-term moment and 0.5
// for the long-term ones. Arguments: section, N1, M1 (the characteristic moment, short-term), N, N,
// N (kept), M3 (quasi-permanent), N, M2 (permanent), 1, twelve outs: 1 kappa_I of M1, 2 kappa of M2
// short-term (7.18, beta 1: the curvature when the span is finished), 3 kappa_II of M1, 4 kappa_I of
// M2 (long term), 5 kappa of M3 (7.18, beta 0.5, long term: the final curvature), 6 kappa_II of M2,
// 7 Mcr, 8 zeta of M1, 9 zeta of M2, 10 EI_I, 11 EI_II of M1, 12 kappa of M3 (long term). 1 when
// computed, 0 otherwise.
int32_t KRBET_Bepaal_Stijfheid(BETONDRSN* Doorsnede, double N1, double M1, double N2, double N3, double N4, double M3,
                               double N5, double M2, int32_t i1, double* r1, double* r2, double* r3, double* r4,
                               double* r5, double* r6, double* r7, double* r8, double* r9, double* r10, double* r11,
                               double* r12);

}  // extern "C"
