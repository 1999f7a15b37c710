// The connection file: the stored form of one connection (its input part, forces, load
// combinations and output settings) as named INI sections, read and written by one routine.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

struct STR_BOUTEN_PLAAT;
struct STR_VERBINDING;
struct STR_STANDAARD_INSTELLINGEN;
struct STR_ONTWERPGEGEVENS;

// The format version written.
constexpr float VRB_FILE_VERSIE = 6.55f;

// The anchor-plate defaults of a bolt pattern for its anchor type; returns the pattern.
KR_CAPI STR_BOUTEN_PLAAT* KRVRB_InitVoetplaatAnkerplaatDefaults(STR_BOUTEN_PLAAT* btp);

// Reads (mode 0) or writes (1) a connection file. 0 success; -1 a missing file (reading), a
// staged copy not brought back, or a path of 260 characters or more; -2 not a connection file
// or one whose counts exceed what the record holds; -3 a version below 1; -4 a target that may
// not be written; -5 a coupled connection of group 2 or 3 or a type outside the groups; -99 the
// code libraries refused the file's code variant; 2 a write stopped because bolt data are missing.
KR_CAPI int32_t KRVRB_IO_Verbinding(HWND venster, HMODULE tekstbib, int32_t mode, int16_t norm, const char* pad,
                                    const char* boutBestand, const STR_STANDAARD_INSTELLINGEN* std,
                                    const STR_ONTWERPGEGEVENS* ontwerp, int32_t* alleenLezen, int32_t gekoppeld,
                                    int32_t hostProject, int32_t projectSoort, const char* projectBestand,
                                    STR_VERBINDING* vrb, float* versie, int32_t* normReset);

// The name a target is staged under in the work folder: one name per target path.
void Vrb_StagingNaam(const char* doel, const char* werkmap, char* buffer, int grootte);
// Copies the staged file back over the target: 0, or -1 when the target is newer than the staged
// copy or the copy failed.
int32_t Vrb_ZetStagingTerug(const char* staged, const char* doel);
