// The concrete library's own services: the library frame, grades and reinforcing steels, bar
// areas and section shapes, the section work record, reinforcement texts, punching-reinforcement
// geometry and the small code-dependent rules and conversions that the modules share.
#pragma once

#include "plat_krbet_records.h"

extern "C" {

// ---- library frame ---------------------------------------------------------------------------

// Starts the library for a code variant: writes the variant and the window into the record
// (the one KRLIB_GetNormFnPointer(2) gives). 1 on success; 0 for a null record, a record smaller
// than its layout (Size) or a variant outside 1 to 4.
int32_t Init_Beton_Dlls(HWND hWnd, int16_t e2NormType, STR_BETON_DLL_INFO* info);
// Deselects the library: forgets the window; the record keeps its variant.
void Desel_Beton_Dlls(STR_BETON_DLL_INFO* info);
// Release number and toolset generation (17).
float Rel_Info_KRBET() noexcept;
int32_t KRBET_MSVS_CheckVersie() noexcept;
// Start and end hook of the library chain; the library is started per variant by Init_Beton_Dlls.
void Init_of_Exit_KRBET(const char* caller, int flag) noexcept;

// ---- grades and reinforcing steel --------------------------------------------------------------

// Reads a grade text as EN2_Str2Betonkwaliteit does: "C25/30" gives fcc 25 and fck 30.
int32_t KRBET_Str2Betonkwaliteit(const char* szBeton, double* fcc, double* fck) noexcept;
// Secant modulus Ecm of EN 1992-1-1 Table 3.1 (its formula) for a characteristic strength.
// KRBET_NOT_OK with 0 for fd_ck <= 0.
int32_t KRBET_Bepaal_Elasticiteitsmodulus_Beton(double fd_ck, double* Eb);
// Modulus of reinforcing steel, EN 1992-1-1 3.2.7(4): 200000 N/mm2.
double KRBET_Bepaal_Emodulus_BetonStaal();
// Density of concrete (EN 1991-1-1 Table A.1; EN 1992-1-1 Table 11.1 for lightweight aggregate):
// normal-weight 2400 plain and 2500 reinforced under the Eurocode variants (2400 both under the
// older Dutch codes); the density classes 1,0 to 2,0 1050 to 2050 plain, 1150 to 2150 reinforced.
// 0 for an unknown aggregate.
double KRBET_Bepaal_SM_Beton(int32_t soort, int32_t eGewapend);
// alpha_cc and alpha_ct of a concrete (aggregate kind, reinforced NEE_JA): reinforced normal-
// weight concrete 3.1.6 (1.0, 1.0); plain concrete 12.3.1 (0.8, 0.8; under the Belgian annex 0,
// the library holds no value); lightweight aggregate 11.3.5 (0.85, 0.85).
void KRBET_Bepaling_Alpha_cc_en_ct(int32_t soort_toeslag, int32_t eGewapendBeton, double* alpha_cc, double* alpha_ct);
// TRUE for ribbed steel: a yield strength of 240 N/mm2 or more (plain bars FeB 220).
BOOL KRBET_IsGeribd(double staal_kwal) noexcept;
// Kind of bar of a reinforcing steel grade: STAAF_GLAD below 240 N/mm2, STAAF_GERIBD from 240.
int32_t KRBET_BepWapStaafTypeUitKwaliteit(double dStaalKwaliteit) noexcept;
// Steel kind of the older Dutch codes (VBC_staalsoorten) of a grade; under the Eurocode variants
// there is none (VBC_STAAL_GEEN).
int32_t KRBET_BepStaalSoort(double StaKwa, int32_t code_feb_500) noexcept;
// Kind of prestressing steel from its designation (EN 10138) and type letter: "C" wire (plain, or
// indented), "S" strand (3-wire for "S3", 7-wire for "S7"), "H" bar (plain, or ribbed/indented).
// STAAF_GEEN for another letter.
int32_t KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(const char* szVoorspanKwaliteit, const char* type,
                                                        BOOL indented);
// Data of a prestressing steel of a diameter: steel kind, kind of bar and area (EN 10138-2 wires
// 4 to 8 mm: the circle; EN 10138-3 strands: the tabulated areas). KRBET_NOT_OK for a diameter
// that is no wire or strand.
int32_t KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal(double diam, int32_t* eVoorspanStaalSoort, int32_t* type, double* A);
// Area of a bar, wire or strand: the default area when it is above 0; otherwise the circle for
// bars and wires, the tabulated area for strands (0 for a strand diameter not in EN 10138-3).
double KRBET_Bepaal_Staaf_Oppervlak(double diam, int32_t type, int32_t iReserve, double dDefaultOppervlak);
// Name of reinforcing-steel number 0 to 9 ("B400A" .. "B600C", "User") in a buffer of
// dimOmschrijving bytes. KRBET_NOT_OK with an empty text for another number, a code variant
// other than 2 to 4 or a buffer too small.
int32_t KRBET_BetonStaalOmschrijving(int16_t e2NormType, int32_t soort, char* omschrijving, int32_t dimOmschrijving);
// Number of reinforcing-steel numbers of a code variant (10 under 2 to 4, 7 under the older Dutch
// codes, else 0).
int32_t KRBET_CountBetonStaalOmschrijvingen(int16_t e2NormType);
// TRUE for the number of the user's own steel (9).
BOOL KRBET_IsEigenBetonStaal(int32_t betonstaalnummer) noexcept;

// ---- bars and section shapes ---------------------------------------------------------------------

// Area of a bar of a diameter: pi d2 / 4.
double KRBET_WapOpp(double Diam) noexcept;
// Area of a section shape (PonsKolomvormen): rectangle AfmX x AfmY, circle of diameter AfmX.
double KRBET_Opp(int32_t VormDoorsnede, double AfmX, double AfmY) noexcept;
// Second moment of area: rectangle AfmX AfmY3 / 12, circle pi AfmX4 / 64.
double KRBET_Trgh(int32_t VormDoorsnede, double AfmX, double AfmY) noexcept;
// A bending moment with its direction forced: a zero moment (also -0) becomes +1 Nmm for face 1
// and -1 Nmm for face 0; any other moment is returned as it is.
double KRBET_Forceer_Momentrichting(double M, int32_t eZijde) noexcept;
// Default strut angle theta of 6.2.3 (cot theta = 2.5): 21.8 degrees under the variants 2 to 4;
// 45 under the older Dutch codes; 0 otherwise.
double KRBET_GetDefaultTheta(int16_t e2NormType);

// ---- section work record ------------------------------------------------------------------------

// Sets up a section record: clears it and sets the element kind and the concrete age (days).
// 1 on success, 0 for a null record.
int32_t KRBET_Init_Drsn(BETONDRSN* Doorsnede, int32_t eElementType, int32_t t_dagen);
// Makes a concrete material (EN 1992-1-1 3.1 with the annex of the active variant): strength fck,
// stress-strain relation (EN2_SPAN_REK_BETON), aggregate (toeslag_beton), density (0: the
// default), cement class, eTypeLichtbeton and iReserve (kept), reinforced (NEE_JA), situation
// (0 persistent, 1 accidental: gamma_c of Table 2.1N), RH, t0, ts (kept for creep), the creep
// coefficient phi, the section height h and the diagram kind (kept). 1 with the material in
// *Materiaal; 0 (nothing made) for fck <= 0 or an allocation failure.
int32_t KRBET_Create_Beton(double fck, int32_t eTypeSpanRek, int32_t eToeslag, double rho, int32_t eCement,
                           int32_t eTypeLichtbeton, int32_t iReserve, int32_t eGewapend, int32_t eOntwerpSituatie,
                           double RH, double t0, double ts, double phi, double h, int32_t eDiagram,
                           KRBET_HMATERIAAL* Materiaal);
// Makes a reinforcing-steel material: steel number (1-based), fyk, eps_uk, diagram kind, two
// reserved ints, the material out, and the situation (0 persistent: gamma_s of Table 2.1N).
// 1 with the material; 0 for fyk <= 0, eps_uk <= 0 or an allocation failure.
int32_t KRBET_Create_BetonStaal(int32_t eStaalSoort, double fyk, double eps_uk, int32_t eTypeSpanRek, int32_t iReserve1,
                                int32_t iReserve2, KRBET_HMATERIAAL* Materiaal, int32_t eOntwerpSituatie);
// Releases a material and sets the handle to null (nothing for a null handle).
void KRBET_Delete_Materiaal(KRBET_HMATERIAAL* Materiaal);
// Hands the surfaces (owned by the caller) to the section; sets its element kind.
void KRBET_Set_Drsn_Oppervlak(BETONDRSN* Doorsnede, int32_t eElementType, int32_t nOppervlak, OPPERVLAK* Oppervlak);
// The concrete (and steel) of the shear checks of the section: the section keeps its own copy in
// its slot, which the caller releases with KRBET_Delete_Materiaal. 0 when the copy cannot be made.
int32_t KRBET_Set_MateriaalDwarskrachtBeton(BETONDRSN* Doorsnede, const KRBET_MATERIAAL* Beton);
int32_t KRBET_Set_MateriaalDwarskrachtBetonStaal(BETONDRSN* Doorsnede, const KRBET_MATERIAAL* Staal);
// Computes the section quantities of the surfaces (area, centroid, second moments about the
// centroid, bounding box) and of the bars. Options and diagram kind are kept for the analyses;
// 1 on success, 0 for a section without surfaces, a surface with fewer than 3 points or no area.
int32_t KRBET_Bepaal_Drsn_Grootheden(BETONDRSN* Doorsnede, int32_t eOpties, int32_t eDiagram, int32_t iReserve1,
                                     int32_t iReserve2);
// Levels of the top bars (face 0) and the bottom bars (face 1).
void KRBET_Set_Drsn_Pos_LangsWapening(BETONDRSN* Doorsnede, double yBoven, double yOnder);
// Fills one bar item (see LANGSWAPENING); the bar area is computed from the diameter and kind.
void KRBET_SetLangsWapItem(LANGSWAPENING* Staaf, double x, double y, double diam, int32_t eZijde, int32_t eType,
                           KRBET_MATERIAAL* Staal, double dFactorOppervlak, double dFactorSterkte, int32_t bHoekstaaf,
                           int32_t eVoorspanning, double dVoorspanning, int32_t iReserve1, double dReserve1,
                           double dReserve2, int32_t iReserve2);
// Hands the bars (owned by the caller) to the section and adds up their area.
void KRBET_Set_Drsn_LangsWapening(BETONDRSN* Doorsnede, int32_t nStaven, LANGSWAPENING* Staven, const void* pReserve);
// Releases what the library made for the section's calculations; the surfaces, the bars and
// the materials of the slots stay the caller's.
void KRBET_Delete_Drsn_Ber(BETONDRSN* Doorsnede);

// ---- reinforcement texts -----------------------------------------------------------------------
// A text holds bar groups joined by "+": "n x d" or "n*d" (n bars of diameter d), "d-s" (bars of
// diameter d at spacing s, giving width/s bars), each optionally followed by a bundle mark "(nB)"
// or "(nBV)". Kind 6 also takes a bare area ("201").

// Reads a text into a combination of at most two groups (equal diameters added up, the smaller
// diameter first) with its total area over the width. 1 when read; 0 (combination cleared) for a
// text that is no reinforcement or holds more than two diameters. dReserve is kept for callers.
int32_t KRBET_wapstr2WapComb(const char* szWapening, int32_t eSoort, double dBreedte, double dReserve, WapComb* Comb);
// The sum of two combinations (equal diameters added up). 1, or 0 (sum cleared) when the sum
// holds more than two diameters.
int32_t KRBET_add_wapcomb2WapComb(const WapComb* a, const WapComb* b, double dBreedte, WapComb* Som);
// TRUE when two combinations hold the same bar groups, in any order.
BOOL KRBET_IsWapCombGelijk(const WapComb* a, const WapComb* b);
// Splits a text into at most nMax groups (the array is cleared first) and gives the total area
// and, for a single group in spacing form, the spacing (else 0). Returns the number of groups; 0
// for a text that is no reinforcement (or holds more groups than fit); -1 for a bare area in
// kind 6, with the area.
int32_t KRBET_str2diam(const char* szWapening, int32_t eSoort, double dBreedte, WAPGROEP* Groepen, int32_t nMax,
                       double dReserve, double* dOppervlak, double* dHartOpHart);
// Bars in bundles, EN 1992-1-1 8.9.1: pairs bars of Deel with the other bars of the layer Totaal
// until the layer fits the width b - 2 (c + phi_st) with clear distance dAfstand; sets the bundle
// marks of Totaal and *Resultaat (0 fits, 1 does not). Returns *Resultaat.
int32_t KRBET_wap_bundel(WapComb* Totaal, const WapComb* Deel, int32_t iReserve1, int32_t iReserve2, int32_t iKeuze,
                         int32_t iReserve3, int32_t iReserve4, int32_t eOngelijkeDiameters, double dBreedte,
                         double dBeugeldiameter, double dDekking, double dAfstand, double dAfstandLagen,
                         int32_t* Resultaat);

// ---- punching reinforcement (EN 1992-1-1 6.4.5, 9.4.3) -------------------------------------------

// Figure 6.21N: upper bound of beta of a column position (PonsPlaatsKolom 0 interior 1.15, 1 edge
// 1.4, 2 corner 1.5). KRBET_NOT_OK with 0 for another position.
int32_t KRBET_BepaalVerhoudingsgetalPonsOmtrek(int32_t plaatskolom, double* beta);
// 6.4.5(4): radius of the outermost perimeter of punching reinforcement, r_out - k d, with
// *kd = k d. Belgian annex: 0 and 0 (the library holds no value).
double KRBET_BepaalStraalUiterstePerimeterPonsWapening(double k, double d, double r_out, double* kd);
// 9.4.3(1): the largest radial spacing of punching reinforcement, 0.75 d. Belgian annex: 9999.
double KRBET_BepaalRadialeAfstandPonswapening(double nuttigeHoogte);
// 9.4.3(1): the largest tangential spacing of a perimeter of punching reinforcement: 1.5 d within
// the first control perimeter (up to and including its position), 2 d outside it.
double KRBET_BepaalTangentieleAfstandPonswapening(double beugelpositie, double controleomtrekpositie,
                                                  double nuttigeHoogte) noexcept;
// 9.4.3(2) (9.11): minimum area of one leg Asw,min = 0.08 sqrt(fck)/fyk s_r s_t / (1.5 sin alpha +
// cos alpha) and the smallest whole-millimetre diameter that gives it. Belgian annex and invalid
// input: 999999, 999 and KRBET_NOT_OK.
int32_t KRBET_BepaalMinimumOppervlakPonsWapening(double fck, double fyk, double s_r, double s_t, double alpha,
                                                 double* Aswmin, double* diam);

// ---- detailing and small rules --------------------------------------------------------------------

// 8.4.2(2), Figure 8.2: bond conditions of a bar (EN2_AANHECHTING 0 good, 1 poor) in a section of
// height h at a level above its bottom face, at an angle (degrees) to the horizontal: good for
// 45 to 90 degrees, for h <= 250 mm, for bars within 250 mm of the bottom when h <= 600 mm and for
// bars at least 300 mm below the top when h > 600 mm. KRBET_GOOD, or KRBET_BAD for negative input.
int32_t KRBET_bepaal_aanhechting(double hoogte, double wap_pos, double wap_hoek, int32_t* bovenstaven_aanhechting);
// Minimum bar diameter of a member kind (EN2_TYPE 0 beam, 1 slab, 2 column, 3 wall) for main
// reinforcement or not, mesh or not, and the largest main diameter: 9.5.2(1) and 9.5.3(1) for
// columns (8; max(6, largest/4), mesh 5); the Dutch annex also gives beams 6 (stirrups 5), slabs
// and walls 5. KRBET_BAD with 0 for another member kind.
int32_t KRBET_bepaal_min_diameter(int32_t type_konstruktiedeel, int32_t HoofdW, int32_t Wapnet, double MaxHoofdDiameter,
                                  double* min_diam);
// Minimum stirrup diameter of the annex: 5 mm under the Dutch annex, 0 (none) otherwise.
double KRBET_BepaalMinimumBeugelDiameter();
// TRUE where the minimum crack reinforcement of 7.3.2 may be set by the user (Dutch annex).
BOOL KRBET_MinimumWapeningScheurenInstelbaar();
// Crack type of the crack-width calculation of the Eurocode variants (EC_type_scheur 1).
int32_t KRBET_Bepaal_Scheurtype(int32_t* scheur);
// 5.3.1(3) where deep beams are allowed: NEE_JA, yes for a span below 3 times the depth.
int32_t KRBET_Is_Gedrongen_Ligger(BOOL bAllowGedrongen, double h, double l);
// 9.2.1.2(1): factor beta_1 of the end moment from partial fixity of a code variant: 1/3 under
// the older Dutch codes, 0.15 Dutch annex and recommended, 0.25 Belgian annex; 0 otherwise.
double KRBET_FactorToevalligeInklemming(int16_t e2NormType) noexcept;
// Shear stress the shear reinforcement takes: all of tau_d under the Eurocode variants (6.2.3),
// tau_d - tau_1 under the older Dutch codes.
double KRBET_Bep_tau_s(double tau_d, double tau_1);
// Linear interpolation: the y at a of the line through (a1, b1) and (a2, b2); b1 when a1 = a2.
double KRBET_IntPol(double a1, double a2, double a, double b1, double b2) noexcept;
// TRUE where the column reinforcement includes the joint check of the annex (Dutch annex).
BOOL KRBET_Kolwap_BevatNormVoegberekening(int16_t e2NormType) noexcept;

// ---- enumeration conversions ------------------------------------------------------------------------

// Steel and concrete stress-strain diagrams of an M-N-kappa diagram kind (-1, -1 when unknown).
void KRBET_Bepaal_SE_diagrammen(int32_t eType_MNK, int32_t* eStaal, int32_t* eBeton);
// Member kind of the older Dutch codes (VBC_TYPE_KON 1 to 4) of EN2_TYPE 0 to 3; -1 otherwise.
int32_t KRBET_convert_type_konstruktiedeel_vbc(int32_t type_konstruktiedeel) noexcept;
// M-N-kappa diagram kind of a combination type (-1 when unknown).
int32_t KRBET_Get_MNK_Type_via_CombType(int32_t eBCType) noexcept;
// Reinforcement layers 0 to 3: counter 1, 1, 2, 2 (0 otherwise), position 1, 0, 1, 0 and face
// 0, 1, 0, 1 (-1 otherwise).
int32_t KRBET_GetLaagTellerFromLaagNr(int32_t waplaag_nr) noexcept;
int32_t KRBET_GetWapPosFromLaagNr(int32_t waplaag_nr) noexcept;
int32_t KRBET_GetWapZijdeFromLaagNr(int32_t waplaag_nr) noexcept;

// Relaxation loss of prestressing steel, EN 1992-1-1 3.3.2(7): as EN2_P11_3_3_2.
double KRBET_Bepaal_Relaxatie_Verlies(double karakteristiekeWaardeTreksterkteVoorspanstaal, int32_t RelaxationClass,
                                      double SpanningWaarbijRelaxatieVerliezenBerekendWorden, double TijdInUren);
// Equivalent diameter of a bundle of bars of one diameter: as EN2_P11_8_9_1_h2_frm_8_14.
double KRBET_BepaalFictieveKenmiddellijnBijBundels(double dPhi, int32_t nStavenInBundel,
                                                   int32_t eVertDrukStavenOfInOverlap);

// The design compressive strength fcd of a concrete material, and the characteristic yield
// strength fyk of a reinforcing steel; 0 for a null handle or another kind of material.
double Bepaal_fd_ck(const KRBET_MATERIAAL* Beton);
double Bepaal_fyk(const KRBET_MATERIAAL* Staal);

}  // extern "C"
