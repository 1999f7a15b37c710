// The frame job's member check: every steel member of a solved frame model checked per load
// combination by the steel member verification engine.
#pragma once

#include <string>
#include <vector>

struct STR_REK_MODEL;

// One steel member of the frame: kernel member `staaf` (from 1) with model profile `profiel`
// (from 1), its length and the check data in metres.
struct RaamwerkToetsStaaf {
    int staaf = 0;
    int profiel = 0;
    double lengte = 0.0;
    double kniklengte[2] = {0.0, 0.0};  // about y (in the frame's plane) and z
    bool geschoord[2] = {true, true};
    std::string kipBoven, kipOnder;    // restraint texts of the flanges, as the steel job reads them
};

// Combination types of the frame file as the check takes them.
constexpr int kTypeFundamenteel = 1;    // strength and stability
constexpr int kTypeKarakteristiek = 2;  // serviceability, characteristic: the additional deflection
constexpr int kTypeFrequent = 3;
constexpr int kTypeOnmiddellijk = 7;    // the permanent loads: the part the additional deflection leaves out
constexpr int kTypeQuasiBlijvend = 8;   // serviceability, quasi-permanent: the final deflection
// The deflection limits of every member, as fractions of its length.
constexpr double kRaamwerkToelBijkomend = 0.003, kRaamwerkToelEind = 0.004;

// The governing deflection of a member in one situation (additional or final).
struct RaamwerkDoorbuiging {
    bool getoetst = false;  // false: no combination of the situation's type
    float u = 0.0f;         // deflection [mm], across the member against the chord between its ends
    float toel = 0.0f;      // limit, as a fraction of the length
    float faktor = 1.0f;    // 2 where the difference of the end displacements governs (over 2 L)
    float lengte = 0.0f;    // member length [mm]
    int combinatie = 0;     // from 1
    float uc = 0.0f;
};

// The governing check of one member.
struct RaamwerkToetsUitslag {
    bool berekend = false;  // false: the engine filed no check for the member
    float uc = 0.0f;
    int combinatie = 0;     // from 1
    int artikel = 0;        // language-library text of the governing clause, 0 when none
    int formule = 0;        // language-library text of its formula, 0 when none
    int norm = 0;
    float afstand = 0.0f;   // position of the governing section from the member's start [mm]
    bool wholeMember = false;
    std::vector<int> meldingen;  // the engine's message numbers of the member's governing check
    bool onbelast = false;       // the engine found the member without load: nothing to check
    // the library left the member's torsional or flexural-torsional buckling unchecked (a
    // monosymmetric or unsymmetric section: no N_cr,TF)
    bool torsieNiet = false;
    // lateral-torsional buckling (6.3.2) in the governing combination, where the engine computed
    // a critical moment: its governing part between restraints
    bool kip = false;
    bool kipVerwaarloosd = false;  // chi_LT 1 by 6.3.2.2(4)
    float Mcr = 0.0f;              // [kNm]
    float lambdaLT = 0.0f, chiLT = 0.0f;
    float kipVan = 0.0f, kipTot = 0.0f;  // the part [m from the member's start]
    RaamwerkDoorbuiging bijkomend, eind;
};

// The combination type whose combinations take the final deflection: quasi-permanent (8) when
// the model has one, else characteristic (2).
int Raamwerk_EindType(const STR_REK_MODEL* model);

// Checks the members through the engine for every combination of the model (load cases 1 ..
// nGevallen, combinations after them); fy holds the design yield strength of every model profile
// [N/mm2]. 0 when the pass ran, else the kernel's code (3 and 4: the engine's tables or start
// refused); the results are in `uit`, one per member in the order given.
int Raamwerk_ToetsStaven(STR_REK_MODEL* model, int nGevallen, const std::vector<double>& fy,
                         const std::vector<RaamwerkToetsStaaf>& staven, std::vector<RaamwerkToetsUitslag>& uit);
