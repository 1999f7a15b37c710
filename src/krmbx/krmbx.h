// The message-box library: message boxes with the product name as caption, silent during
// automatic test runs unless forced, the text-library module and the visual theme.
#pragma once

#include "kr_export.h"
#include "plat_bcg.h"
#include "plat_mfc.h"
#include "plat_win32.h"

class CQnApplicationInfo;

// Boxes; the result is the pressed button, or 0 when no box was shown.
KR_EXPORT int QnMessageBoxAfx(UINT textId, UINT type = MB_OK, UINT helpId = 0);
KR_EXPORT int QnMessageBoxAfx(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
KR_EXPORT int QnMessageBoxRegular(HWND owner, UINT iconId, HINSTANCE module, LPCSTR text, LPCSTR caption,
                                  UINT type, DWORD helpId);
KR_EXPORT int QnMessageBoxRegular(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
KR_EXPORT int QnMessageBoxRegular(LPCSTR text, LPCSTR caption, UINT type);

KR_CAPI int QnMessageBoxRegularA(LPCSTR text, LPCSTR caption, UINT type);
KR_CAPI int KRLIB_Intern_BCG_MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

KR_CAPI int ForceMessageBoxOnOff(int value);
KR_CAPI int isMessageBoxOn();
// Exported with C++ linkage: a reference to a class cannot be returned through C linkage.
KR_EXPORT const CString& KRLIB_GetProductName();
KR_CAPI void KRLIB_SetProductName(LPCSTR name);
KR_CAPI void KrMbx_SetQuarnTestAuto(int value);
KR_CAPI int KrMbx_GetQuarnTestAuto();
KR_CAPI bool KRLIB_GetQuarnTestAuto();
KR_CAPI void KrMbx_SetCurrentTxtLib(HMODULE module);
KR_CAPI HMODULE KRLIB_GetTxtLib();

// Library shell and theme.
KR_CAPI void KRMBX_SetBcgStyle(HMODULE module, BCGP_VISUAL_THEME theme);
KR_CAPI void KRMBX_SetAppInfo(CQnApplicationInfo* info);
KR_CAPI float KrMbx_RelInfo();
KR_CAPI int KrMbx_MSVS_CheckVersie();
KR_CAPI void Init_of_Exit_KRMBX(LPCSTR caller, int flag);
KR_CAPI BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

// Not exported: the stored application information.
CQnApplicationInfo* KrMbx_GetAppInfo();
