// The folders of the profile databases: the package's database (shipped with the program) and
// the user's own database.
#pragma once

#include "plat_krlib.h"

// Writes the folder of the package's profile database into pakketMap and the folder of the
// user's profile database into gebruikerMap (260 characters each, both ending in a separator).
// While the unit-test flag is set (KRLIB_SetQuarnTestUnit) the user's folder is a scratch folder
// of the process that starts as a copy of the user's general record, so that a self-test never
// writes into the user's own database. One set of databases serves every package family.
void GetProfBiblDir(const krlib::QuarnTestPars* pars, int family, char* pakketMap, char* gebruikerMap);
