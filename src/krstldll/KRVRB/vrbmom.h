// The moment resistance of a beam side of a beam-to-column joint: the step method of a bolted end
// plate with the plastic row-force distribution, the welded joint, the basic components of the
// joint (the thin layer over the clause functions), the panel-shear surplus of a two-sided joint,
// the strength classification, the row that governs the stiffness and the proportional row forces.
//
// Side a is 2 (right beam) or 3 (left beam), results in rsm[a - 2]. Criterion codes of
// rsm.MaatgKrit: bolted 7 the rows, 11 column web in tension, 12 in compression, 13 panel shear,
// 14 web tension after the cut, 15 web buckling, 21 beam web in tension, 22 beam flange and web in
// compression; welded 0 none, 1 column flange in tension, 11, 12, 13, 15 as bolted, 23 beam web in
// tension, 24 beam flange and web in compression.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Status message of a row-force distribution the calculation does not know.
constexpr int32_t MLD_ONBEKENDE_KRACHTVERDELING = 399;
// Row-force distribution of the moment (alg.BoutRijKrachtVerdelingMoment): plastic.
constexpr int32_t VRB_VERDELING_PLASTISCH = 2;

// ---- phases of the bolted calculation -----------------------------------------------------------------
KR_CAPI int32_t KRVRB_BerekeningHIMoment_Stap2_Fase1(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap2_Fase2a(STR_VERBINDING* vrb);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap2_Fase2b(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap2_Fase2c(STR_VERBINDING* vrb);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap2_Fase3(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap5(STR_VERBINDING* vrb, int32_t zijde, double* Ft);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap6(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap7(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap8(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap9(STR_VERBINDING* vrb, int32_t zijde, double Ft, int32_t* K, double* Fc);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap10(STR_VERBINDING* vrb, int32_t zijde, double* Ft, double Fc);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap11(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap12(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap13(STR_VERBINDING* vrb, int32_t zijde, double Fc, int32_t* K, double* FcNieuw);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap14(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap15(STR_VERBINDING* vrb, int32_t zijde, double Fc, int32_t* K, double* FcNieuw);
KR_CAPI void KRVRB_BerekeningHIMoment_Stap16(int16_t n, const float* F, const float* h, float* M);
// The panel-shear flag (1 when the panel shear takes part) and the surplus force of a cross joint.
KR_CAPI void KRVRB_Bepaal_Afsch_Overcapaciteit(STR_VERBINDING* vrb, int32_t zijde, int32_t* vlag, float* surplus);
KR_CAPI void KRVRB_StuikCompatibeleBoutrijkrachten(STR_VERBINDING* vrb);
KR_CAPI void KRVRB_BepMomentClassificatie(STR_VERBINDING* vrb, int32_t zijde);
// The row (from 1) that governs the stiffness for direction d (-1, 0, 1, 2); 0 when none.
KR_CAPI int32_t KRVRB_Zoek_Stijfheidsrij(STR_VERBINDING* vrb, int32_t zijde, int32_t d);
// Distributes F over the rows by lever arm; with reference row k (from 1) row k takes F.
KR_CAPI void BepaalEvenredigeVerdeling(STR_VERBINDING* vrb, int32_t zijde, float F, int16_t k);

// ---- the welded joint --------------------------------------------------------------------------------
KR_CAPI void KRVRB_BerekeningGelasteMomentVerbinding(STR_VERBINDING* vrb, int32_t zijde);

// ---- components of a moment joint ---------------------------------------------------------------------
KR_CAPI void KRVRB_BepAfschCapKolomlijf(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BepDrukCapKolomlijf(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BepTrekCapKolomlijf(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BepDrukCapLiggerflens(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_BepTrekCapLiggerlijf(STR_VERBINDING* vrb, int32_t zijde);
// Always 1.0.
KR_CAPI float KRVRB_BepRedFactor_kfc(STR_VERBINDING* vrb, int32_t zijde);

// ---- internal -------------------------------------------------------------------------------------------
void KRVRB_ToetsKopplaatBijBreedBoutpatroon(STR_VERBINDING* vrb, int32_t zijde);
void KRVRB_BepAfschOvercapaciteitZijde(STR_VERBINDING* vrb, int32_t zijde, float m2, float m3, float* z,
                                       float* surplus);
// When the candidate is strictly smaller than the smallest so far it replaces it with its code.
void KRVRB_BepMinimumMetKriterium(double* minimum, int32_t* K, float kandidaat, int32_t code);

// ---- bolt services and the shear resistance of the bolt group ------------------------------------------------
// The largest shear on a bolt under a tension (Table 3.4); the bolt kind is not used.
KR_CAPI float KRVRB_MaxDwarskrachtOpBout(int32_t boutSoort, float Ftsd, float Ftud, float Fvud);
// The shear-tension interaction value of a bolt (Table 3.4), at most 999.
KR_CAPI float KRVRB_ToetsBoutInteractie(float Ftsd, float Ftud, float Fvsd, float Fvud);
// The shear resistance of the bolt group of side a into rsv[a - 2] (beam-and-column types 2 to 6).
KR_CAPI void KRVRB_BepAfschCapLiggerlijfBouten(STR_VERBINDING* vrb, int32_t zijde);

// ---- row forces and checks under the design forces ----------------------------------------------------------
// The row tensions from the design moment and normal force: rsm.Ftsd and rsm.Ftsd_N.
void KRVRB_BepBoutrijkrachtenTgvBelasting(STR_VERBINDING* vrb, int32_t zijde);
// The row shears: rsm.Fvzsd and rsm.Fvysd.
void KRVRB_BepDwarskrachtenBoutrijen(STR_VERBINDING* vrb, int32_t zijde);
// The largest unity check of the bolts of each row: rsm.UcMaxBoutrij (999 without resistance).
void KRVRB_BepUnityChecksBoutrijen(STR_VERBINDING* vrb, int32_t zijde);
