/*
 * Loads texts from the language library's string table and keeps the last one per id, empty when
 * loading fails.
 */
#include "KrConTeksten.h"

#include <map>
#include <string>

#include "plat_krlib.h"

const char* KrCon_Tekst(int id) {
    static std::map<int, std::string> teksten;
    char buf[512] = "";
    if (LoadStringA(KRLIB_GetTxtLib(), static_cast<UINT>(id), buf, sizeof buf) <= 0) buf[0] = '\0';
    return (teksten[id] = buf).c_str();
}
