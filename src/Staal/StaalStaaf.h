// The single-member steel check shared by the cross-section, buckling-length and buckling-
// stability modules: one simply supported span of given length, profile, grade and end forces
// set up in the steel library's calculation block, checked by the library, and freed again.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// The profile input record of the steel modules (84 bytes).
#pragma pack(push, 4)
struct StaalProfielInvoer {
    char naam[48];
    int32_t geladen;          // 1
    int32_t klasse;           // minimum cross-section class
    int32_t gewalstGelast;    // rolled or welded
    int32_t warmKoud;         // hot-finished or cold-formed (hollow sections)
    int32_t staalsoort;       // STLSRT grade
    float fy;                 // N/mm2
    float e_modulus;          // N/mm2
    float soortelijkGewicht;  // N/mm3
    float poisson;
};
#pragma pack(pop)
static_assert(sizeof(StaalProfielInvoer) == 84);

// Zeroes the record, copies the name (48 characters) and sets the five flags to 1, fy 235,
// E 210000, the density 7.85e-5 and Poisson's ratio 0.3.
void StaalKip_InitProfielInvoer(StaalProfielInvoer* invoer, const char* naam);
// Fills PG, PG4 and MG (entry 0) from the record through the steel library; ok = its result.
void StaalKip_BepProfielGegevens(StaalProfielInvoer* invoer, STR_PROFIEL_GEG* pg, STR_PROFIEL_GEG* pg4,
                                 STR_MATERIAAL_GEG* mg, int32_t* ok);

// Section indices of the member model (0-based).
constexpr int DRSN_BEGIN = 0;
constexpr int DRSN_EINDE = 11;

// Section kinds (eSoortPos).
constexpr int32_t STAAF_POS_BEGIN = 0x81;
constexpr int32_t STAAF_POS_EINDE = 0x82;
constexpr int32_t STAAF_POS_MIDDEN = 0x88;
constexpr int32_t STAAF_POS_OVERIG = 0x80;

// The mid-span section and the extra section of the last set-up; -1 before the first.
extern int iDrsnMidden;
extern int iDrsnExtreem;

// Fills the zeroed block for one member (lengths mm, forces N, moments N.mm, q N/mm, P N).
// 1 when the block is complete; 0 on an allocation failure, a profile type the module code
// refuses, or profile data not found. The caller frees the block with StaalStaaf_Vrijgeven.
int StaalStaaf_VulRekenblok(StaalProfielInvoer* invoer, STR_STAAL* blok, float L, float M_begin, float V_begin,
                            float N_begin, float M_midden, float M_extreem, float x_extreem, float M_einde,
                            float V_einde, float N_einde, float q, float P, char* naam, int naamGrootte,
                            int klasse, int gewalstGelast, int warmKoud, float fyd, float lknik_y, float lknik_z,
                            int klassifikatie_y, int klassifikatie_z, float aanpBel_y, float aanpBel_z, float D,
                            float aangrijp, int moduleCode);
// The input check, then (when it passes) the strength and stability check into the block's
// unity-check list; a refused input leaves one warning carrying the input-check code.
void StaalStaaf_Toets(STR_STAAL& blok);
// The elastic torsional buckling force of a doubly symmetric section [N] (EN 1993-1-3 (6.33a),
// shear centre at the centroid): (G I_t + pi^2 E I_w / l_T^2) / (i_y^2 + i_z^2), l_T the
// torsional buckling length [mm]; 0 when a value it needs is missing.
float StaalStaaf_NcrTorsie(const STR_PROFIEL_GEG& P, const STR_MATERIAAL_GEG& M, float lT);
// The elastic flexural-torsional buckling force of a tee or a channel [N] (EN 1993-1-1 6.3.1.4,
// monosymmetric, shear centre at y_0 or z_0 on the axis of symmetry): the root of
// N_cr,TF = [N_cr + N_cr,T - sqrt((N_cr + N_cr,T)^2 - 4 beta N_cr N_cr,T)] / (2 beta), beta = 1 - z_0^2 / i_0^2,
// i_0^2 = i_y^2 + i_z^2 + z_0^2, N_cr the flexural force across the axis of symmetry (a tee about z
// over lcrZ, a channel about y over lcrY) and N_cr,T = (G I_t + pi^2 E I_w / l_T^2) / i_0^2, or
// ncrT [N] where it is given (above 0). 0 for another section or a value it needs missing.
// The parts it takes, where asked: N_cr and N_cr,T [N] and z_0 [mm].
float StaalStaaf_NcrBuigTorsie(const STR_PROFIEL_GEG& P, const STR_MATERIAAL_GEG& M, float lcrY, float lcrZ, float lT,
                               float ncrT, float* ncrBuig = nullptr, float* ncrTorsie = nullptr, float* z0 = nullptr);
// True for the steel library's messages that a torsional mode is not checked: N_cr,T or N_cr,TF
// missing (18, 40), a section whose torsional mode the library cannot check (73, 74), or torsion
// on a class-4 section, whose stresses are not checked (104).
bool StaalStaaf_TorsieNietGetoetst(int32_t melding);
// Frees SG, DG, KR_D, BEL_D, UC, PG, PG4 and MG; each pointer becomes null.
void StaalStaaf_Vrijgeven(STR_STAAL& blok);
// The stress section d is checked at, for the report: f_yd, and for a class-4 section without its
// effective section (A_eff of the block's first profile not below 0.999 A) its plate-buckling stress.
float StaalStaaf_Toetsspanning(const STR_STAAL& blok, const STR_DOORSN_STAALSTAAF& d);
// The moments of the lateral-torsional buckling parts (called by the set-up).
void StaalStaaf_VulKipMomenten(STR_STAAL& blok, STR_PROFIEL_GEG* pg, STR_INVOER_GEG* ig,
                               STR_STAALKRACHTEN_PER_DRSN* krd, STR_KRACHTEN* kr);
// Appends one section (DG grown to the count rounded up to a multiple of 10); 0 when the
// allocation fails.
int StaalStaaf_VoegDoorsnedeToe(float x, int32_t soort, int16_t& aantal, Ptr32<STR_DOORSN_STAALSTAAF>& dg);
// The first and last section of every member from the member numbers of the sections.
void StaalStaaf_BepaalSnedeBereik(STR_INVOER_GEG& ig);

// The bending moment at x of a simply supported span: uniform load q, mid-span point load P,
// end moments (the left one given with the opposite sign).
double MomentInVeld(double q, double P, double M_links, double M_rechts, double L, double x);
// The same passed through the engine's governing-value rule (clamped at 1e31, tiny values 0)
// with the normal-force, shear and moment thresholds.
double MomentInVeld_Begrensd(double q, double P, double M_links, double M_rechts, double L, double x, float N_grens,
                             float V_grens, float M_grens);
double MomentGelijkmatigeLast(double q, double L, double x);
double MomentPuntlastMidden(double P, double L, double x);
double MomentEindmomentLinks(double M, double L, double x);
double MomentEindmomentRechts(double M, double L, double x);

// Tests: the section indices back to -1.
void StaalStaaf_ResetVoorTests();
