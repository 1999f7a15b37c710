// The timber maximum-load module: the table of the largest uniformly distributed load on a simply
// supported timber beam of a given width, for a range of spans and the heights the size table
// lists for that width.
#pragma once

#include <cstdint>

#include "HoutMaximaleBelasting.h"
#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

// The module's record is the table routine's record (the same 472 bytes), with that record's
// field names.
using STR_HOUT_MAXIMALEBELASTING = STR_HOUT_MAXIMALE_BELASTING;

enum : int {
    HOUT_MB_SJABLOON = 24114,
    IDC_HOUT_MB_BREEDTE = 200,
    IDC_HOUT_MB_STAP = 201,
    IDC_HOUT_MB_EMODULUS = 202,
    IDC_HOUT_MB_TOELSPANNING = 203,
    IDC_HOUT_MB_TOELDOORBUIGING = 204,
    IDC_HOUT_MB_MIN = 205,
    IDC_HOUT_MB_MAX = 206,
};

void HoutMaximaleBelasting_PrintInvoer(CKrgPagina* p, const char* kop, const STR_HOUT_MAXIMALEBELASTING* r);
void HoutMaximaleBelasting_PrintResultaten(CKrgPagina* p, const STR_HOUT_MAXIMALEBELASTING* r);

extern "C" {
KR_CAPI HWND HoutMaximaleBelasting_CreateDialog(KrConHostPart* deel, void* tekstBibliotheek,
                                                STR_HOUT_MAXIMALEBELASTING* record, HWND* pagina);
KR_CAPI int32_t HoutMaximaleBelasting_Getdata(STR_HOUT_MAXIMALEBELASTING* record);
KR_CAPI int32_t HoutMaximaleBelasting_Uitvoer(CKrgPagina* pagina, void* tekstBibliotheek, const char* kop,
                                              STR_HOUT_MAXIMALEBELASTING* record);
}
