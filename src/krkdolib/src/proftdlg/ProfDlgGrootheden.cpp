/*
 * Derives the section quantities of a profile entry and stores them in its record, rewriting
 * dialog controls where a window is given. ProfDlg_Grootheden branches on Soort and then on
 * VormType, and calls ProfDlg_Hm after the dimensions and area are set, because that function
 * reads them. Record dimensions are in metres while the contour routines work in millimetres,
 * hence the factors of 1000. ProfDlg_GestapeldRijGewijzigd works on the shared dialog state: it
 * stores new extents in the working entry and runs the same calculation before the commit.
 */
#include "ProfDlgGrootheden.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OppervlakProfiel.h"
#include "Parametrisch.h"
#include "ProfDlgControle.h"
#include "ProfDlgToestand.h"
#include "ProfRec.h"
#include "StaalBeton.h"
#include "plat_addr32.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

constexpr char kAlgDiv[] = "PROFTDLG_ALG_DIV";

// Does nothing without a window or a registered callback, so the calculations below can also run
// with no dialog open.
void Schrijf(HWND window, int id) {
    const ProfDlgToestand& dlg = ProfDlg_Toestand();
    if (window && dlg.diensten.SchrijfControl) dlg.diensten.SchrijfControl(window, id);
}

void VernieuwBreed(HWND window) {
    const ProfDlgToestand& dlg = ProfDlg_Toestand();
    if (!window || !dlg.breed) return;
    Schrijf(window, IDC_PROFDLG_BREEDTE);
    Schrijf(window, IDC_PROFDLG_HOOGTE);
    if (dlg.diensten.VernieuwDoorsnedeWaarden) dlg.diensten.VernieuwDoorsnedeWaarden(window);
}

bool IsBalk(int soort) { return KRPRF_IsBalkProfiel(static_cast<KRPRF_TYPE>(soort)); }

// The area may come back signed, hence fabs; -1 marks a missing perimeter. A 300 x 400 rectangle
// gives 2 * 120000 / 1400 = 171.4.
double Verhouding(double area, double omtrek) { return omtrek > 0 ? 2 * std::fabs(area) / omtrek : -1.0; }

// 2A/u of one contour, in mm; below 0 when it has no perimeter.
double ContourHm(Contour* pts, int n) {
    double area = 0, omtrek = 0, ratio = 0;
    KRUTL_OmtrekOppervlak(pts, n, &area, &omtrek, &ratio);
    return Verhouding(area, omtrek);
}

void VrijContour(Contour** pts) {
    if (*pts) KRLIB_Free("Contour", pts, sizeof(Contour), __FILE__, __LINE__);
}

// A new row of the stacked table: a copy of the row before it, the first a 300 x 400 part.
void InitRij(GESTAPELD_PROF_OPPERV* rijen, int i) {
    // The copy includes the position, so a new row lies exactly on the one before it and leaves
    // the extents unchanged until it is edited.
    if (i > 0) {
        rijen[i] = rijen[i - 1];
        return;
    }
    rijen[0] = GESTAPELD_PROF_OPPERV{0.0, 400.0, 300.0, 300.0, 0, 1, 0.0, 0.0};
}

}  // namespace

// Kinds 1, 2 and 13 go through a contour in mm, 97 and 98 through a plain rectangle, 99 through
// its database shape. hm in the record is written on success alone.
bool ProfDlg_Hm(ProfielKeuzeRecord* e) {
    if (!e) return false;
    double hm = -1.0;
    const int k = e->Soort;
    if (k == 1 || k == 2 || k == 13) {
        if (e->VormType == 27) {
            GESTAPELD_PROF prof = ProfRec_Delen(e);
            if (prof.nG_Opperv <= 0) return false;
            double area = 0, omtrek = 0, ratio = 0;
            KRUTL_OmtrekOppervlakGestapeld(&prof, TRUE, &area, &omtrek, &ratio);
            hm = Verhouding(area, omtrek);
        } else if (e->VormType < 27) {
            Contour* pts = nullptr;
            int n = 0;
            const double h = e->Hoogte * 1000.0;
            // The measures go in as Maten 1, 0, 3, 2, whereas Parametrisch_Eigenschappen takes
            // them as 0, 1, 2, 3; keep the two orders apart.
            if (KRUTL_CreateContour(e->VormType, h, e->Breedte * 1000.0, e->Maten[1] * 1000.0, e->Maten[0] * 1000.0,
                                    e->Maten[3] * 1000.0, e->Maten[2] * 1000.0, 0.0, h / 2, 0.0, nullptr, nullptr, &pts,
                                    &n) != 1)
                return false;
            hm = ContourHm(pts, n);
            VrijContour(&pts);
        }
        // Also catches a VormType above 27: neither branch handled it, so hm still holds its
        // starting value of -1.
        if (hm < 0) return false;
        e->hm = hm / 1000.0;
        return true;
    }
    if (k == 97 || k == 98) {
        // These fields are already in metres. With PlaatBreedte 1.2, Hoogte 0.2 and A 0.24 the
        // perimeter is 2.8 and hm becomes 0.171.
        const double u = 2 * (static_cast<double>(e->PlaatBreedte) + e->Hoogte);
        if (u <= 0) return false;
        e->hm = 2 * e->A / u;
        return true;
    }
    if (k == 99) {
        STRUCTPROFIELEXTRA extra;
        ProfRec_VulProfielExtra(e, &extra);
        STR_PRF_VPROFIELVORM vorm{};
        if (KRPRF_GetVProfielVormVanProfiel(e->Naam, &extra, &vorm, 2) != 0) return false;
        Contour* pts = nullptr;
        int n = 0;
        const int gemaakt = KRUTL_ContourUitPunten(&vorm, &pts, &n, e->Referentie, e->Hoogte);
        // Freed before the result is tested, so the early return below does not leave the shape
        // behind.
        KRPRF_FreeVProfielVorm(&vorm);
        if (!gemaakt || !pts) return false;
        hm = ContourHm(pts, n);
        VrijContour(&pts);
        if (hm < 0) return false;
        e->hm = hm / 1000.0;
        return true;
    }
    return false;
}

void ProfDlg_Grootheden(HWND window, ProfielKeuzeRecord* e) {
    if (!e) return;
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    if (IsBalk(e->Soort)) {
        // When the dimension check reports something, the quantities keep their old values; the
        // width and height copies at the end of this branch are still refreshed.
        if (ProfDlg_ControleerAfmetingenVan(window, e) == 0) {
            PROFGEG w;
            // A name the database does not know leaves the entry's own width and height as the
            // starting point; a known one is converted to metres first.
            if (ProfRec_LeesWaarden(e, &w) == KRPRF_ONBEKEND) {
                w.b = static_cast<float>(e->Breedte);
                w.h = static_cast<float>(e->Hoogte);
            } else {
                KRPRF_ProfDim(&w, KRPRF_DIM_M);
            }
            if (e->VormType == 27) {
                ProfRec_Gestapeld(e, dlg.materialen);
            } else if (e->VormType < 27) {
                Parametrisch_Eigenschappen(&w, e->VormType, static_cast<float>(e->Maten[0]),
                                           static_cast<float>(e->Maten[1]), static_cast<float>(e->Maten[2]),
                                           static_cast<float>(e->Maten[3]));
                ProfRec_StrookBreedte(&w, e);
                ProfRec_ZetDoorsnedeWaarden(e, &w);
                // The working values are floats, so 0.3 would return as 0.300000012; rounding
                // keeps that noise out of the double fields.
                e->Breedte = ProfRec_AfrondenTiendeMm(w.b);
                e->Hoogte = ProfRec_AfrondenTiendeMm(w.h);
                // A topping counts from 1 mm. If its material differs from the base, the contour
                // calculation runs last, with the material list, over the values just stored.
                if (e->HoogteDruklaag > 0.001 && e->MatNr != e->DruklaagMatNr)
                    ProfDlg_ContourEigenschappen(e, dlg.materialen);
            }
            if (e->ExcAuto) {
                // Needs the Breedte and Ys set above: with 0.30 and 0.12 the result is 0.03.
                e->Exc = e->Breedte / 2 - e->Ys;
                Schrijf(window, IDC_PROFDLG_EXC);
            }
            if (e->hmAuto) ProfDlg_Hm(e);
            VernieuwBreed(window);
        }
        e->PlaatBreedte = static_cast<float>(e->Breedte);
        e->BreedteKopie = e->Breedte;
        e->HoogteZonderDruklaag = e->Hoogte - e->HoogteDruklaag;
        return;
    }
    if (e->Soort == 97 || e->Soort == 98) {
        // Here the total height is the derived value, the reverse of the beam branch: 0.20 plus a
        // topping of 0.05 gives 0.25. It must be set before hm, which reads Hoogte.
        e->Hoogte = e->HoogteZonderDruklaag + e->HoogteDruklaag;
        ProfDlg_ContourEigenschappen(e, dlg.materialen);
        // An hm below 1e-5 counts as not filled in and is computed even when the automatic switch
        // is off.
        if (e->hmAuto || e->hm < 1e-5) ProfDlg_Hm(e);
        VernieuwBreed(window);
    }
}

void ProfDlg_GestapeldRijGewijzigd(HWND dialog, int rij) {
    if (rij < 0) return;
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    ProfielKeuzeRecord& e = dlg.werk;
    KrGlobalArray& rijen = dlg.delen;
    // A record size that does not match means the table has not been set up for these rows yet.
    if (rijen.recordSize != static_cast<int32_t>(sizeof(GESTAPELD_PROF_OPPERV))) KrGlobalArray_Init56(&rijen, 0);
    if (rij >= rijen.limit) return;  // no row beyond the table's limit
    const bool nieuw = rij >= rijen.count;
    if (nieuw) {
        void* oud = rijen.data;
        if (rij >= rijen.capacity && KrGlobalArray_Resize(&rijen, rij + 1, 0) != 0) return;
        // DelenPtr holds a 32-bit slot rather than a pointer, so when the resize moves the buffer
        // the slot has to move with it.
        if (oud && oud != rijen.data) win32::MoveAddressSlot(oud, rijen.data);
        auto* r = static_cast<GESTAPELD_PROF_OPPERV*>(rijen.data);
        // Fills gaps as well: with one row present and rij 3, rows 1, 2 and 3 all become copies of
        // row 0.
        for (int i = rijen.count; i <= rij; ++i) InitRij(r, i);
        rijen.count = rij + 1;
    }
    e.DelenAantal = rijen.count;
    e.DelenPtr = static_cast<int32_t>(win32::AddressSlot(rijen.data));

    // Finds the bounding box in mm. Bottom and top edges both count, since a part may be wider or
    // shifted at one of them. A 300 x 400 part at 0 with a 500 x 100 part on top starting at x =
    // -100 gives 0.5 by 0.5 m.
    double zLaag = 1e300, zHoog = -1e300, xLaag = 1e300, xHoog = -1e300;
    auto* r = static_cast<const GESTAPELD_PROF_OPPERV*>(rijen.data);
    for (int i = 0; i < rijen.count; ++i) {
        zLaag = std::min(zLaag, r[i].z_onder);
        zHoog = std::max(zHoog, r[i].z_onder + r[i].h);
        xLaag = std::min({xLaag, r[i].x_onder, r[i].x_boven});
        xHoog = std::max({xHoog, r[i].x_onder + r[i].b_onder, r[i].x_boven + r[i].b_boven});
    }
    const double hoogte = std::max(0.0, (zHoog - zLaag) / 1000.0);
    const double breedte = std::max(0.0, (xHoog - xLaag) / 1000.0);
    // Extents that stay within 1 mm skip the renaming and recalculation here and go straight to
    // the commit below.
    if (nieuw || std::fabs(breedte - e.Breedte) > 0.001 || std::fabs(hoogte - e.Hoogte) > 0.001) {
        e.Breedte = breedte;
        e.Hoogte = hoogte;
        // The callback receives no entry, so the new extents are stored in the working entry
        // before it runs.
        if (dlg.diensten.MaakRechthoekNaam) dlg.diensten.MaakRechthoekNaam();
        Schrijf(dialog, IDC_PROFDLG_NAAM);
        if (dlg.diensten.VernieuwBoomTekst) dlg.diensten.VernieuwBoomTekst();
        ProfDlg_ControleerAfmetingen(dialog);
        ProfDlg_Grootheden(dialog, &e);
    }
    if (dlg.diensten.BewaarWerkProfiel) dlg.diensten.BewaarWerkProfiel(dialog);
    if (dlg.diensten.VernieuwFiguur) dlg.diensten.VernieuwFiguur(dialog);
}

void ProfDlg_DeltabeamGemiddeldeOppervlakte(ProfielKeuzeRecord* e) {
    if (!e || e->Soort != PRF_DELTABEAM) return;
    const double b = e->Deltabeam[0], b1 = e->Deltabeam[1], b2 = e->Deltabeam[2], h = e->Deltabeam[3];
    const double tw = e->Deltabeam[5], tt = e->Deltabeam[6];
    const double bovenplaat = b2 * tt;
    // Horizontal run of one sloping web. With b 500, b1 100, b2 200, h 200, tw 5 and tt 20 it is
    // 50, a web is 934, and the infill is 60000 - 4000 - 1868 = 54132.
    const double a = (b - 2 * b1 - b2) / 2;
    const double lijf = std::sqrt((h - tt) * (h - tt) + a * a) * tw;
    const double vulling = (b - 2 * b1) * h - bovenplaat - 2 * lijf;
    double rhoA = 0, rhoS = 0, rhoC = 0;
    StaalBeton_SoortelijkeMassa(&rhoA, &rhoS, &rhoC, 1);
    // Guards the division; AGemiddeld then keeps its former value.
    if (rhoS <= 0) return;
    e->AGemiddeld = (0.0 * rhoA + e->A * rhoS + vulling * rhoC) / rhoS;
}

void ProfDlg_IntligRandligger(HWND dialog, ProfielKeuzeRecord* e, int randligger, int randType) {
    if (!e || (e->Soort != PRF_IFB && e->Soort != PRF_SFB && e->Soort != PRF_THQ && e->Soort != PRF_DELTABEAM)) return;
    double bovenplaat = 0, bu1 = 0, bu2 = 0;
    KRPRF_Intlig_Get_BovenEnOnderplaatBreedte(e->Naam, &bovenplaat, &bu1, &bu2);
    if (e->Soort == PRF_THQ) bovenplaat += 1.8 * e->tw * 1000.0;
    const double groot = std::max(bu1, bu2);
    // A symmetric beam gets the larger width on both sides; an edge beam gets half the top plate
    // on one. With widths 150 and 200 and a top plate of 300: 200/200 normally, 150/200 for type
    // 1, 200/150 otherwise.
    double w1 = groot, w2 = groot;
    if (randligger) {
        if (randType == 1)
            w1 = bovenplaat / 2;
        else
            w2 = bovenplaat / 2;
    }
    KRPRF_Intlig_SetName_OnderplaatBreedte(e->Naam, sizeof e->Naam, w1, w2);
    Schrijf(dialog, IDC_PROFDLG_NAAM);
    Schrijf(dialog, IDC_PROFDLG_BU1);
    Schrijf(dialog, IDC_PROFDLG_BU2);
    if (randligger) {
        double rand = 0, andere = 0;
        int32_t fout = 0;
        // Reads the edge width back from the name, so the new widths must already be written into
        // it. A width of 200 mm with Breedte 0.5 gives RandOffset 0.05.
        KRPRF_Intlig_IsRandligNameType(e->Naam, static_cast<KRPRF_TYPE>(e->Soort), &rand, &andere, &fout);
        e->RandOffset = e->Breedte / 2 - rand / 1000.0;
        e->Exc = e->Breedte / 2 - e->Ys - e->RandOffset;
    }
}

bool ProfDlg_Samengesteld(HWND dialog, ProfielKeuzeRecord* e) {
    if (!e || (e->Soort != PRF_CC_K && e->Soort != PRF_CC_B)) return true;
    const ProfDlgToestand& dlg = ProfDlg_Toestand();
    char naam[MAX_PROFLEN + 1] = {0};
    const size_t lengte = strnlen(e->Naam, sizeof e->Naam);
    if (lengte > 3) std::memcpy(naam, e->Naam + 3, lengte - 3);  // behind the "CC-" of the composite items
    STRUCTPROFIELEXTRA extra;
    ProfRec_VulProfielExtra(e, &extra);
    KRPRF_ProfielNormalize(naam, sizeof naam, &extra);
    const int richting = KRPRF_BepaalProfielRichtingUitProfielnaam(naam);
    const bool gedraaid = richting == 1 || richting == 3;
    // The rotation mark is blanked so that the lookup runs on the unrotated name; the direction is
    // put back into the values afterwards. The last z of either case is the one removed.
    if (gedraaid) {
        char* groot = std::strrchr(naam, 'Z');
        char* klein = std::strrchr(naam, 'z');
        char* z = !groot ? klein : !klein ? groot : (groot > klein ? groot : klein);
        if (z) *z = ' ';
    }
    PROFGEG w{};
    KRPRF_GetProfWaarden(naam, &w, &extra, KRPRF_DBS_BEIDE, 0, 1);
    if (gedraaid) w.richting = 'Z';
    const MateriaalKeuzeRecord* staal = ProfDlg_Materiaal(dlg.materialen, e->MatNr);
    const MateriaalKeuzeRecord* beton = ProfDlg_Materiaal(dlg.materialen, e->BetonMatNr);
    const double fy = staal ? staal->Sterkte : 0.0;
    const double fck = beton ? beton->Sterkte : 0.0;
    const double kruip = beton ? beton->KruipFactor : 0.0;
    int melding = 0;
    // The rectangular section also takes flank bars, the tube main bars alone. A material that was
    // not found enters with strength 0.
    const int ok = e->Soort == PRF_CC_K
                       ? StaalBeton_ProfWaardenKoker(&w, fy, fck, e->Wapeningsstaal, e->Dekking, 16.0, e->WapPerc,
                                                     e->WapKeuze, e->AantalHoofdwap, e->DiamHoofdwap, e->AantalFlankwap,
                                                     e->DiamFlankwap, 1, 0.0, 0.0, kruip, &melding)
                       : StaalBeton_ProfWaardenBuis(&w, fy, fck, e->Wapeningsstaal, e->Dekking, 16.0, e->WapPerc,
                                                    e->WapKeuze, e->AantalHoofdwap, e->DiamHoofdwap, 1, 0.0, 0.0, kruip,
                                                    &melding);
    // A positive message together with result 1 is a remark on a usable section; other messages
    // leave the entry unchanged.
    if (melding == 0 || (ok == 1 && melding > 0)) {
        KRPRF_ProfDim(&w, KRPRF_DIM_M);
        ProfRec_StrookBreedte(&w, e);
        ProfRec_ZetDoorsnedeWaarden(e, &w);
        e->AGemiddeld = w.a_gemiddeld;
        if (melding == 700)
            ProfDlg_ZetStatus(dialog, kAlgDiv, 4);
        else
            ProfDlg_ZetStatus(dialog, nullptr, 0);
        return true;
    }
    if (melding == 700) ProfDlg_ZetStatus(dialog, kAlgDiv, 4);
    return false;
}
