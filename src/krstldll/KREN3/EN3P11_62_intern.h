// Shared pieces of the 6.2 section checks: the profile, material, section and forces that apply
// at a section, the force thresholds, the code references and the list calls.
#pragma once

#include <cmath>
#include <cstdint>

#include "StlInvoerKontrole.h"
#include "StlStaafOverzicht.h"
#include "StlStaal.h"
#include "StlTypen.h"

namespace stl62 {

// Article and formula codes of the unity-check entries.
constexpr int32_t ART_6_2_1 = 43261;
constexpr int32_t ART_6_2_1_N_V = 43262;
constexpr int32_t ART_6_2_3 = 43263;
constexpr int32_t ART_6_2_4 = 43264;
constexpr int32_t ART_6_2_5 = 43265;
constexpr int32_t ART_6_2_6 = 43266;
constexpr int32_t ART_6_2_7 = 43267;
constexpr int32_t ART_6_2_8 = 43269;
constexpr int32_t ART_6_2_9 = 43271;
constexpr int32_t ART_6_2_1_5 = 43272;
constexpr int32_t ART_6_2_1_5_KLASSE_4 = 43273;
constexpr int32_t ART_6_2_10 = 43274;
constexpr int32_t ART_BRAND = 44780;
constexpr int32_t FRM_BRAND = 44800;
constexpr int32_t FRM_6_1 = 44399;
constexpr int32_t FRM_6_2 = 44401;

constexpr int32_t NORM_GEINTEGREERDE_LIGGERS = 46398;
constexpr int32_t ART_GEINTEGREERDE_LIGGERS = 46409;

// Message numbers.
constexpr int32_t MLD_WRINGING_BENADERD = 2;
constexpr int32_t MLD_WRINGING = 3;
constexpr int32_t MLD_PROFIEL_NIET_GEDEKT = 5;
constexpr int32_t MLD_ELASTISCH_GETOETST = 19;
constexpr int32_t MLD_VERGROTING_BEGRENSD = 20;
constexpr int32_t MLD_ZWAKKE_AS = 72;
constexpr int32_t MLD_GEEN_WRINGTOETS = 75;
constexpr int32_t MLD_AFSCHUIFPLOOI = 101;
constexpr int32_t MLD_WRINGING_KLASSE_4 = 104;
constexpr int32_t MLD_WELVING_NIET_GETOETST = 105;
constexpr int32_t MLD_WRINGING_GESLOTEN = 106;
constexpr int32_t MLD_KLASSE_4 = 129;
constexpr int32_t MLD_ONGELIJKE_DWARSKRACHT = 174;

// Profile properties of the profile library.
constexpr int32_t KENMERK_KOKER = 6;
constexpr int32_t KENMERK_KIP_BEREKEND = 22;
constexpr int32_t KENMERK_KNIK = 23;
constexpr int32_t KENMERK_INTERACTIE = 24;
constexpr int32_t KENMERK_DWARSKRACHT = 25;
constexpr int32_t KENMERK_WRINGING = 26;
constexpr int32_t KENMERK_WRINGMODULI_EL = 27;
constexpr int32_t KENMERK_WRINGMODULI_PL = 28;

// The profile, material, section and forces that apply at the 1-based section s. A section,
// profile or material that the member does not have leaves `ok` false.
struct Snede {
    bool ok = false;
    int16_t s = 0;      // 1-based section number
    int16_t d = 0;      // s - 1
    int16_t iProf = 0;  // 0-based indices from KRSTL_GetProfMatIndices
    int16_t iMat = 0;
    int16_t iDrsn = 0;
    STR_PROFIEL_GEG* P = nullptr;   // the profile
    STR_PROFIEL_GEG* P4 = nullptr;  // its effective (class 4) profile; P when there is none
    STR_MATERIAAL_GEG* M = nullptr;
    STR_DOORSN_STAALSTAAF* D = nullptr;  // the section data that hold the class and strengths
    float x = 0.0f;                      // position of section s
    STR_STAALKRACHTEN_PER_DRSN* K = nullptr;  // the forces at section s (null without KR)

    int32_t Klasse() const { return D->ePG_Klasse; }
    bool Klasse12() const { return Klasse() == DRSN_KLASSE_1 || Klasse() == DRSN_KLASSE_2; }
    bool Klasse4() const { return Klasse() == DRSN_PLOOIGEVOELIG; }
    bool KlasseGeldig() const { return Klasse() >= DRSN_KLASSE_1 && Klasse() <= DRSN_PLOOIGEVOELIG; }
    int16_t Type() const { return P->type; }
    float Gamma() const { return M->Gamma_M0; }
    float Fyd() const { return D->fMG_fyd; }
};

// s 1-based; KR may be null (no forces), PG4 may be null (P4 = P).
Snede Lees(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
           int16_t s);
// The governing section of the member (section 0 of KRSTL_GetProfMatIndices), with the forces
// and position of its section index.
Snede LeesMaatgevend(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                     STR_KRACHTEN* KR);

// Force thresholds of a profile.
float N0(const STR_PROFIEL_GEG* P);
float V0(const STR_PROFIEL_GEG* P);  // of half the area
float M0(const STR_PROFIEL_GEG* P, int32_t richting);
float T0(const STR_PROFIEL_GEG* P);  // of the elastic torsion modulus

// The shear force that pairs with the moment of the direction: Vz for 1, Vy for 2.
inline float V(const STR_STAALKRACHTEN_PER_DRSN* K, int32_t richting) { return richting == 1 ? K->vsd[1] : K->vsd[0]; }

bool IVormig(int16_t type);
bool IDubbelSymmetrisch(int16_t type);  // I-shaped and doubly symmetric
bool Geintegreerd(int16_t type);
bool Raat(int16_t type);
bool Kenmerk(int16_t type, int32_t kenmerk);

// a / b when |b| > 1e-15, else the fall-back.
inline float Deel(float a, float b, float dflt) { return std::fabs(b) > 1e-15f ? a / b : dflt; }
// r / R with 999 for a resistance of 0.001 or less.
inline float Uc(float r, float R) { return R > 0.001f ? r / R : 999.0f; }

bool Brand(const STR_INVOER_GEG* IG);
// The section kind of the 0-based section for the fire reductions (0 to 2).
int16_t Soort(const STR_INVOER_GEG* IG, int16_t d);

// A check at section sn (its position, no point, unit factor 0, the do-not-merge flag of IG); Ed
// and Rd, where given, the acting value and the resistance of a check of one quantity.
int32_t Toets(int16_t* nuc, STR_UNITY_CHECK** UC, const STR_INVOER_GEG* IG, const Snede& sn, int32_t norm,
              int32_t artikel, int32_t formule, int32_t ntusres, float v1, float v2, float v3, float uc,
              int32_t richting, float Ed = 0.0f, float Rd = 0.0f);
// A warning at section sn.
int32_t Melding(int16_t* nuc, STR_UNITY_CHECK** UC, const Snede& sn, int32_t norm, int32_t artikel, int32_t formule,
                int32_t melding);

// A class-4 section on its effective section (not in fire) whose shear its own rows check: in each
// direction V_Ed at most half of V_c,Rd, or the web's shear buckling by EN 1993-1-5 5.2 to 5.5 with
// its interaction (7.1). Its N and M are then checked on A_eff and W_eff ((6.9), (6.44)), not together
// with the shear on the gross section at the stress of 5.5.2(9).
bool KlasseVierDwarskrachtApart(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                STR_RESULTATEN* RES, const Snede& sn, int16_t s);

// Codes of a von Mises (6.1) entry and of a linear (6.2) entry, with their fire variants.
void CodesVonMises(const STR_INVOER_GEG* IG, int32_t& norm, int32_t& artikel, int32_t& formule);
void CodesLineair(const STR_INVOER_GEG* IG, int32_t artikel, int32_t formuleKoud, int32_t& norm, int32_t& art,
                  int32_t& formule);

// Raises the span moments by the support moments when that is active, and lowers them again.
class SteunmomentVerhoging {
public:
    SteunmomentVerhoging(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, const STR_INVOER_GEG* IG,
                         STR_KRACHTEN* KR)
        : SA_(SA), BG_(BG), IG_(IG), KR_(KR), actief_(KR && KR->IsSteunmomentenActief == 1) {
        if (actief_) KRSTL_Verhoog_Msd_met_Mst(SA_, BG_, IG_, KR_);
    }
    ~SteunmomentVerhoging() { Verlaag(); }
    void Verlaag() {
        if (actief_) KRSTL_Verlaag_Msd_met_Mst(SA_, BG_, IG_, KR_);
        actief_ = false;
    }
    SteunmomentVerhoging(const SteunmomentVerhoging&) = delete;
    SteunmomentVerhoging& operator=(const SteunmomentVerhoging&) = delete;

private:
    const STR_STL_ALGEMEEN* SA_;
    const STR_BASIS_GEG* BG_;
    const STR_INVOER_GEG* IG_;
    STR_KRACHTEN* KR_;
    bool actief_;
};

// Sets the class of a section for the lifetime of the object and puts the old one back; meanwhile
// the member's governing section is looked for under the set class.
class TijdelijkeKlasse {
public:
    TijdelijkeKlasse(STR_DOORSN_STAALSTAAF* D, int32_t klasse) : D_(D), oud_(D->ePG_Klasse) {
        D_->ePG_Klasse = klasse;
        KRSTL_StaafOverzicht_Klasse(1);
    }
    ~TijdelijkeKlasse() {
        D_->ePG_Klasse = oud_;
        KRSTL_StaafOverzicht_Klasse(-1);
    }
    TijdelijkeKlasse(const TijdelijkeKlasse&) = delete;
    TijdelijkeKlasse& operator=(const TijdelijkeKlasse&) = delete;

private:
    STR_DOORSN_STAALSTAAF* D_;
    int32_t oud_;
};

}  // namespace stl62
