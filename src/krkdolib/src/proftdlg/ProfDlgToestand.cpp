#include "ProfDlgToestand.h"

#include <cstring>

#include "plat_addr32.h"
#include "plat_krlib.h"
#include "ProfDlg.h"

namespace {
ProfDlgToestand gToestand{};
}

ProfDlgToestand& ProfDlg_Toestand() { return gToestand; }

void ProfDlg_ToestandReset() {
    ProfDlg_DialoogReset();
    if (gToestand.delen.data) win32::ReleaseAddressSlot(gToestand.delen.data);
    KrGlobalArray_Free(&gToestand.delen);
    gToestand = ProfDlgToestand{};
    gToestand.pakketFamilie = 5;
    gToestand.werk.Soort = 2;
    gToestand.werk.Hoogte = 0.3;
    gToestand.werk.Breedte = 0.4;
    KrGlobalArray_Init56(&gToestand.delen, 0);
}

const MateriaalKeuzeRecord* ProfDlg_Materiaal(const KrGlobalArray* materialen, int nummer) {
    if (!materialen || !materialen->data || materialen->count <= 0) return nullptr;
    const int index = nummer < 1 ? 0 : nummer - 1;
    if (index >= materialen->count) return nullptr;  // a number beyond the list names no material
    return static_cast<const MateriaalKeuzeRecord*>(materialen->data) + index;
}

int16_t ProfDlg_MateriaalSoort(const ProfielKeuzeRecord* entry, const KrGlobalArray* materialen) {
    const MateriaalKeuzeRecord* m = entry ? ProfDlg_Materiaal(materialen, entry->MatNr) : nullptr;
    return m ? m->MatSoort : 0;
}

void ZetVensterTekstAlsAnders(HWND control, const char* text) {
    if (!control) return;
    const char* nieuw = text ? text : "";
    const int lengte = GetWindowTextLengthA(control);
    char oud[1024] = {0};
    GetWindowTextA(control, oud, sizeof oud);
    if (lengte < static_cast<int>(sizeof oud) && std::strcmp(oud, nieuw) == 0) return;
    SetWindowTextA(control, nieuw);
}

void ProfDlg_ZetStatus(HWND dialog, const char* groep, int n) {
    if (!dialog) return;
    const char* tekst = groep ? GetResTekst(KRLIB_GetTxtLib(), groep, n) : " ";
    ZetVensterTekstAlsAnders(GetDlgItem(dialog, IDC_PROFDLG_STATUS), tekst && *tekst ? tekst : " ");
}
