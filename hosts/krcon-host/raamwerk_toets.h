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

// The governing check of one member.
struct RaamwerkToetsUitslag {
    bool berekend = false;  // false: the engine filed no check for the member
    float uc = 0.0f;
    int combinatie = 0;     // from 1
    int artikel = 0;        // language-library text of the governing clause, 0 when none
    int norm = 0;
    float afstand = 0.0f;   // position of the governing section from the member's start [mm]
    bool wholeMember = false;
};

// Checks the members through the engine for every combination of the model (load cases 1 ..
// nGevallen, combinations after them); fy holds the design yield strength of every model profile
// [N/mm2]. 0 when the pass ran, else the kernel's code (3 and 4: the engine's tables or start
// refused); the results are in `uit`, one per member in the order given.
int Raamwerk_ToetsStaven(STR_REK_MODEL* model, int nGevallen, const std::vector<double>& fy,
                         const std::vector<RaamwerkToetsStaaf>& staven, std::vector<RaamwerkToetsUitslag>& uit);
