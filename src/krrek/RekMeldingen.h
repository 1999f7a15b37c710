// Reports of the iteration: an unstable system or an iteration that did not settle, a node
// direction without stiffness that had to be fixed, the steel warnings of springs and
// foundations, and the list of slack tension members that carry load.
#pragma once

#include <cstdint>

#include "RekRecords.h"
#include "plat_win32.h"

// Text names of the reports (the warning list compares them by address).
extern const char kRekTekstAlg[];        // "REK_ALG"
extern const char kRekMaxIttBereikt[];   // "REK_MAX_ITT_BEREIKT"
extern const char kRekStlWarn1[];        // "REK_STL_WARN1"

// Kinds of Rek_ReportNoConvergence.
enum : int {
    REK_RAPPORT_INSTABIEL = 0,
    REK_RAPPORT_MAXITT = 1,
};

// The report of an unstable system (kind 0) or of the iteration limit (kind 1) for case index
// geval: a message box on tension-only or compression-only members, else one on a foundation
// that has almost let go, and in both cases warning 34 with the case name.
void Rek_ReportNoConvergence(HWND owner, STR_REK_MODEL* model, int geval, STR_REK_STAAFWERK** werk, int nStaven,
                             int soort);
// The warning that node index knoop had its directions fixed (vast[0..2]: x, z, rotation).
void Rek_ReportFixedNode(const STR_REK_MODEL* model, int knoop, const bool vast[3]);

// An entry of the slack-member list of the model.
struct RekSlapLid {
    int32_t geval;     // case number
    int32_t soort;     // 1 tension-only
    int32_t aantal;    // member numbers held
    int32_t breedte;   // text width used
    int32_t staven[5]; // member numbers, from 1
};
inline constexpr int kRekSlapLimiet = 65000;

// Adds member number staaf to the slack-member list of the model.
void Rek_AddSlackMember(STR_REK_MODEL* model, int geval, int soort, int staaf);
int Rek_SlackMemberCount(const STR_REK_MODEL* model);
// Entry i of the list; null outside it.
const RekSlapLid* Rek_SlackMember(const STR_REK_MODEL* model, int i);
