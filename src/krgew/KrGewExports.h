// The exports of the weight library that hosts call for the project loads, the project file of
// the package host, the frame program's project files and the hand-over to the package host.
#pragma once

#include <cstdint>

#include "BelBiebApp.h"
#include "BelGewichtBer.h"
#include "kr_export.h"
#include "plat_addr32.h"
#include "plat_bcg.h"
#include "plat_win32.h"

class CQnApplicationInfo;
class CKrgPagina;

// Grows (zeroed) or makes the record's index array for n records and locks it; false after
// text 3 when no block results for n > 0. The count is not changed.
bool AllocIndexGeg(BEL_GEWICHTBER* record, int n);
// The same for any array of the record, for count elements of the size.
bool AllocBelArray(HGLOBAL* handle, Ptr32<uint8_t>* pointer, int elementSize, const int32_t* count);
// The index records of the record from the project-loads node of the library dialog's tree.
int FillIndexGegFromTree(BEL_GEWICHTBER* record);
// The error text of a file exception: the text of its cause, with the file name.
CString BelFileFoutTekst(const CException* e);

KR_EXPORT void KRGEWDLL_SetAppInfo(CQnApplicationInfo* info);
KR_EXPORT void KRGEWDLL_SetBcgStyle(HINSTANCE instance, BCGP_VISUAL_THEME theme);
KR_CAPI void KRGEWDLL_SetPointerUitvoerResultatenVerouderd(int (*callback)(int));

KR_CAPI void KRGEW_SetProject(const char* naam, const BEL_INDEXLIJST* lijst);
KR_CAPI bool KRGEW_SaveProject();
KR_CAPI void KRGEW_RemoveIndex(const char* code);

KR_CAPI HWND KRGEW_ToekennenDlg(HWND host, HINSTANCE module, HINSTANCE resource, const char* taal, const POINT* positie,
                                char* pad, int grootte, const char* helpBestand, int reserve, int pakketVersie,
                                int16_t overdrachtNummer, const BEL_HELPTABEL* help);
KR_CAPI int KRGEW_CheckFile(char* pad, int grootte);
KR_CAPI int KRGEW_GetIndexGeg2(char* pad, int grootte, const char* code, void* resultaat, int perIndex);
KR_CAPI int KRGEW_GetIndexGeg(char* pad, int grootte, const char* code, void* resultaat);
KR_CAPI int KRGEW_UitvoerAll(CKrgPagina* pagina, HINSTANCE module, HINSTANCE resource, const char* taal, char* pad,
                             int grootte);
KR_CAPI void KRGEW_InitWriteTime();
KR_CAPI HWND KRGEW_LoadKrCon(HWND venster, const char* taal);
KR_CAPI int KRGEW_WyzGewBer(HWND venster, HINSTANCE module, HINSTANCE resource, const char* taal, const char* pad, int,
                            int16_t);

// Reads the record into the project loads and the model; no weight-calculation dialog yet.
KR_EXPORT HWND KRGEW_Invoer(HWND parent, HINSTANCE module, HINSTANCE resource, const char* taal,
                            const char* helpBestand, BEL_GEWICHTBER* record);
KR_EXPORT int KRGEW_PreTranslateMessage(MSG* message);
KR_EXPORT int KRGEW_Getdata(BEL_GEWICHTBER* record);

KR_CAPI void KRGEW_SetKdo();
KR_CAPI void KRGEW_SetBelBieb2Convert(int aan);
KR_CAPI int KRGEW_NewConFileKdo(int, char* pad, int grootte, const char* omschrijving, int16_t norm, int aantalIndex,
                                const BEL_INDEXGEG* index, int aantalOnderdelen, const char* const* onderdelen,
                                int aantalGroepen, const char* const* groepen);
KR_CAPI int KRGEW_NewConFile(int, char* pad, int grootte, const char* omschrijving, int16_t norm, int aantalOnderdelen,
                             const char* const* onderdelen, int aantalGroepen, const char* const* groepen);
