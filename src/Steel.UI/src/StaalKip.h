// Lateral-torsional buckling input of a check record (result set 0): the restraint texts parsed
// into parts, the effective restraints, the whole-member equivalent loads, the moments and loads
// per part and the q-load per profile direction.
#pragma once

#include "ProcesStaalRecords.h"
#include "ProcesStaalSneden.h"
#include "StlStaal.h"

struct STR_REK_MODEL;

// Parses both restraint texts into set 0 (strict). *toon: show text errors (switched off after
// the first shown error when the package family setting is 5). *status: 23, 97, 169 or 0.
void StaalKip_SteunAfstanden(const ProcesStaal_Oplegging* invoer, int rij, STR_KRACHTEN* KR, int strikt, bool* toon,
                             int* status, const char* kop, const char* boven, const char* onder);
// The effective restraints for the moment line, then the texts parsed again.
void StaalKip_EffectieveSteunen(const ProcesStaal_Oplegging* invoer, int rij, STR_STAAL* R, bool* toon, int* status);
// The whole-member qlast and plast of set 0.
void StaalKip_EquivLasten(STR_REK_MODEL* model, STR_STAAL* R, const StaalDrempels& d, float xExtreem, float Mkwart,
                          float MdrieKwart, int belastingSoort);
// The moments per part and the part loads of set 0.
void StaalKip_DeelLasten(STR_REK_MODEL* model, STR_STAAL* R, const StaalDrempels& d, float L);
// KR q_bel of both directions.
void StaalKip_qBelasting(STR_STAAL* R, const StaalDrempels& d, int belastingSoort);
// The parabola form of the equivalent loads: q, F and the kind of loading of the library.
void StaalKip_EquivLastParabool(float M0, float Mext, float Mmid, float ML, float mTol, float nTol, float L,
                                float xExt, float a, float b, float c, int belastingSoort, int overstek0,
                                int overstek1, float* q, float* F, int* soortBelasting);
// The governing kernel moment (kNm) at x (m) on the run of members eerste .. laatste (indexes).
double StaalKip_MomentOpPositie(STR_REK_MODEL* model, int eerste, int laatste, int staafSoort, const StaalDrempels& d,
                                double x);
