// Folders and data files of the connection code from the per-user settings file qnwin.xml, and
// the section and material data of a connection's members from the profile library.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_STANDAARD_INSTELLINGEN;

// Each text lives as long as the library and is filled on the first call. A folder or path that
// would not fit in 260 characters is refused: the answer is empty.
KR_CAPI const char* KRVRB_GetVrbQnWinXmlGroep();
KR_CAPI const char* KRVRB_GetVrbBiblDir();
KR_CAPI const char* KRVRB_GetVrbProgDir();
KR_CAPI const char* KRVRB_GetVrbUserDir();
KR_CAPI const char* KRVRB_GetKrVrbBtpDatName();
// The user folder, a backslash and "krvrbbtp.dat".
KR_CAPI const char* KRVRB_GetKrvrbBtpFile();
// The connection settings file, registered with the settings library on every call.
KR_CAPI const char* KRVRB_GetKrvrbXmlFile();

// Selector 10 the members' sections, 55 the web angles of the sides, 65 both; 1 when every
// present member of eerste..laatste (positions) was loaded.
KR_CAPI int32_t KRVRB_Load_ProfielGegevens(const STR_STANDAARD_INSTELLINGEN* std, int32_t eerste, int32_t laatste,
                                           int32_t keuze, STR_VERBINDING* vrb);
// The web angle of side 2 or 3; 1, or 0 when the profile library does not know it.
KR_CAPI int32_t KRVRB_Load_ProfielGegevens_Hoekstaal(const STR_STANDAARD_INSTELLINGEN* std, int32_t staaf,
                                                     STR_VERBINDING* vrb);
// The hot-finished or cold-formed state of member `staaf` (position) in step with its name.
void Vrb_BepWarmOfKoudProfiel(STR_VERBINDING* vrb, int32_t staaf);

// Tests: the path buffers are filled again on the next call.
void Vrb_ResetPaden();
