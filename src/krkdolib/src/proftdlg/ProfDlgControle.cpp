/*
 * Checks a profile record's dimensions and section, and fills a record from the profile database.
 * The dimension check returns 0 for a pass whereas the section check returns 1 for a pass, so
 * their results cannot be used interchangeably. With laatsteValidatie set, the dimension check
 * also runs the section check, but only for what it shows. Limits, page handle and service
 * callbacks come from the shared ProfDlg_Toestand, and the short forms pass its werk record.
 */
#include "ProfDlgControle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "OppervlakProfiel.h"
#include "Parametrisch.h"
#include "ProfDlgToestand.h"
#include "ProfRec.h"
#include "QnWinServices.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

constexpr char kAlgDiv[] = "PROFTDLG_ALG_DIV";
constexpr char kTxt[] = "PROFTDLG_TXT";

void WisStatus(HWND dialog) { ProfDlg_ZetStatus(dialog, nullptr, 0); }

// Stacked profile: part materials inside the list, and concrete in the concrete modes.
int ControleerDelen(HWND dialog, ProfielKeuzeRecord* e) {
    const ProfDlgToestand& dlg = ProfDlg_Toestand();
    GESTAPELD_PROF delen = ProfRec_Delen(e);
    const int aantalMat = dlg.materialen ? dlg.materialen->count : 0;
    for (int i = 0; i < delen.nG_Opperv; ++i) {
        GESTAPELD_PROF_OPPERV& deel = delen.G_Opperv[i];
        // Material numbers count from 1: with five materials 0 becomes 1 and 9 becomes 5, and with
        // an empty list the number ends at 1.
        if (deel.mat < 1) deel.mat = 1;
        if (deel.mat > aantalMat) deel.mat = std::max(aantalMat, 1);
        const MateriaalKeuzeRecord* m = ProfDlg_Materiaal(dlg.materialen, deel.mat);
        const int soort = m ? m->MatSoort : 0;
        // The mask covers bits 0x01, 0x20 and 0x80. A material that is not found has kind 0 and
        // fails too, and the first failing part ends the loop.
        if ((dlg.opties & 0xA1) && soort != 2 && soort != 11) {
            ProfDlg_ZetStatus(dialog, kAlgDiv, 2);
            return 99;
        }
    }
    WisStatus(dialog);
    return 0;
}

void SchrijfControl(HWND page, int id) {
    const ProfDlgToestand& dlg = ProfDlg_Toestand();
    if (page && dlg.diensten.SchrijfControl) dlg.diensten.SchrijfControl(page, id);
}

int HuidigNummer() {
    const KrGlobalArray* lijst = ProfDlg_Toestand().profielen;
    return lijst ? lijst->current + 1 : 1;
}

}  // namespace

int ProfDlg_ControleerAfmetingenVan(HWND dialog, ProfielKeuzeRecord* e) {
    if (!e || !KRPRF_IsBalkProfiel(static_cast<KRPRF_TYPE>(e->Soort))) return 0;
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    if (e->VormType == 27) return ControleerDelen(dialog, e);

    PROFGEG w;
    if (ProfRec_LeesWaarden(e, &w) != 0) return 0;
    KRPRF_ProfDim(&w, KRPRF_DIM_M);
    const int r = Parametrisch_OpeningTest(&w, e->VormType, static_cast<float>(e->Maten[0]),
                                           static_cast<float>(e->Maten[1]), static_cast<float>(e->Maten[2]),
                                           static_cast<float>(e->Maten[3]));
    if (r != 0) {
        ProfDlg_ZetStatus(dialog, kAlgDiv, 0);
        return r;
    }
    if (dlg.laatsteValidatie) {
        // Cleared first, because the section check can return without touching the status line and
        // an old message would stay. Its result is not used here.
        WisStatus(dialog);
        ProfDlg_ControleerDoorsnedeVan(dialog, e);
    }
    if (dlg.pakketFamilie == 4 || dlg.pakketFamilie == 23) {
        // In metres: the layer must stay more than 10 mm below the full height, so 0.195 fails on
        // a height of 0.200.
        if (e->HoogteDruklaag >= e->Hoogte - 0.01) {
            ProfDlg_ZetStatus(dialog, kAlgDiv, 1);
            return 2;
        }
        if (dlg.laatsteValidatie) {
            WisStatus(dialog);
            ProfDlg_ControleerDoorsnedeVan(dialog, e);
        }
    }
    if (e->Exc > e->Breedte / 2 + 1e-5 || e->Exc < -e->Breedte / 2 - 1e-5) {
        const double ys = e->Ys, exc = e->Exc, breedte = e->Breedte;  // the record is packed: copies
        // The value is pulled back to the section's edges as measured from Ys: width 0.30, Ys 0.15
        // and Exc 0.20 give 0.15. The call still returns 99, so the caller sees a failure although
        // the record has been corrected.
        e->Exc = exc < -ys ? -ys : exc > breedte - ys ? breedte - ys : exc;
        SchrijfControl(dlg.detailPagina, IDC_PROFDLG_EXC);
        MessageResText(dialog, KRLIB_GetTxtLib(), "PROF_EXCERR1", MB_OK | MB_ICONEXCLAMATION, HuidigNummer());
        return 99;
    }
    return 0;
}

int ProfDlg_ControleerAfmetingen(HWND dialog) { return ProfDlg_ControleerAfmetingenVan(dialog, &ProfDlg_Toestand().werk); }

int ProfDlg_ControleerDoorsnedeVan(HWND dialog, const ProfielKeuzeRecord* e) {
    if (!e) return 1;
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    const double A = e->A * 1e6, I = e->Iy * 1e12;
    // A section without area or stiffness passes with the status untouched; this also keeps zero
    // out of the divisions below.
    if (A < 1e-10 || I < 1e-10) return 1;
    const double v = e->Zs * dlg.zs.schaal;
    if (dlg.zs.maximum > dlg.zs.minimum && (v < dlg.zs.minimum || v > dlg.zs.maximum)) {
        if (dlg.diensten.Uitklappen) dlg.diensten.Uitklappen(dialog, 1);
        if (dlg.detailPagina) SetFocus(GetDlgItem(dlg.detailPagina, IDC_PROFDLG_ZS));
        char tekst[80];
        std::snprintf(tekst, sizeof tekst, dlg.zs.formaat[0] ? dlg.zs.formaat : "%g", v);
        if (dlg.diensten.ControleerZsWaarde) dlg.diensten.ControleerZsWaarde(dialog, tekst);
        return 0;
    }
    if (!KRPRF_IsBalkProfiel(static_cast<KRPRF_TYPE>(e->Soort))) return 1;
    // Rectangle with the same A and I, from I / A = d * d / 12. In mm, A = 150000 and I = 3.125e9
    // give d = 500 and b = 300.
    const double d = std::sqrt(12.0 * I / A), b = A / d;
    const double de = d / b, ed = b / d;
    if (d < 1 || b < 1 || de < 0.002 || ed < 0.002) {
        ProfDlg_ZetStatus(dialog, kTxt, de < 0.002 || ed < 0.002 ? 101 : 102);
        // A side ratio above 500 only warns; from 1000 on it fails. 2000 by 3 mm shows 101 and
        // passes, 2000 by 1.5 mm shows 101 and returns 0.
        return de >= 1000 || ed >= 1000 ? 0 : 1;
    }
    WisStatus(dialog);
    return 1;
}

int ProfDlg_ControleerDoorsnede(HWND dialog) { return ProfDlg_ControleerDoorsnedeVan(dialog, &ProfDlg_Toestand().werk); }

int ProfDlg_WaardenUitDatabase(HWND, ProfielKeuzeRecord* e) {
    if (!e) return 0;
    PROFGEG w;
    if (ProfRec_LeesWaarden(e, &w) == KRPRF_ONBEKEND) return 0;
    KRPRF_ProfDim(&w, KRPRF_DIM_M);
    e->Hoogte = e->HoogteZonderDruklaag = w.h;
    e->Breedte = e->BreedteKopie = w.b;
    e->PlaatBreedte = w.b;
    ProfRec_ZetDoorsnedeWaarden(e, &w);
    e->tf = e->tw = e->r = 0.0;
    // Rounding comes last, so HoogteZonderDruklaag, BreedteKopie and PlaatBreedte keep the
    // unrounded database values.
    e->Breedte = ProfRec_AfrondenTiendeMm(e->Breedte);
    e->Hoogte = ProfRec_AfrondenTiendeMm(e->Hoogte);
    return 1;
}
