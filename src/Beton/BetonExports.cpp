// The concrete module exports of the bending family: the page container, the input read back from
// the pages, and the calculation with its report.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BetonBuiging.h"
#include "BetonConversie.h"
#include "BetonDoorsnede.h"
#include "BetonGetdata.h"
#include "BetonPaginaHulp.h"
#include "BetonPaginasPlaat.h"
#include "BetonUitvoer.h"
#include "KrConApp.h"
#include "KrConOnderdelen.h"
#include "RUzConBetonDlg.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// With a number given, the text itself serves as the format, so a text used that way must hold
// exactly one integer placeholder.
std::string Veld(int n, int extra = -1) {
    char b[200];
    if (extra < 0) return BetonInvoerTekst(n);
    std::snprintf(b, sizeof b, BetonInvoerTekst(n), extra);
    return b;
}

// The pages into a copy of the record; false (copy unfinished) at the first field that is refused.
bool LeesPaginas(RUzConBetonDlg* c, Str_Beton_HoofdWap* r) {
    HWND owner = c->m_hWnd;
    r->KeuzeOntwerpen = c->m_pWapening->m_nOntwerp;
    // Two faces are read for bending. The header comes before the loads, so a refused shape or
    // diameter is reported before any load cell.
    if (!BetonLeesKop(c, &r->Geometrie, &r->WapeningGegevens, 2)) return false;

    const CBetonBelastingMN& b = *c->m_pBelastingMN;
    r->Belasting.BelastingOptie = b.m_nOptie;
    const BetonBelastingGrid* grid = b.m_pGrid.get();
    // Without a grid there are no loads. Rows beyond the record's capacity are not read, which
    // keeps the index below inside BelastingRijen.
    const int rijen = grid ? std::min(grid->GetRowCount(), static_cast<int>(BETON_MAX_BELASTINGEN)) : 0;
    r->Belasting.AantalBelastingen = rijen;
    for (int i = 0; i < rijen; ++i) {
        double v[4] = {};
        for (int k = 0; k < 4; ++k) {
            const CBCGPGridItem* cel = grid->GetRow(i)->GetItem(k);
            // A cell that already holds a number is taken directly; any other content goes through
            // the text reader, which can refuse it.
            if (cel && cel->IsDouble()) {
                v[k] = cel->GetDouble();
                continue;
            }
            char veld[200];
            // The message names the column and the row counted from 1, so index 2 is shown as row
            // 3.
            std::snprintf(veld, sizeof veld, BetonInvoerTekst(60), BetonInvoerTekst(61 + k), i + 1);
            if (!BetonLeesVeldGetal(owner, cel ? cel->GetText() : CString(), veld, &v[k])) return false;
        }
        STR_BETON_BELASTING_MN& rij = r->Belasting.BelastingRijen[i];
        // The grid's columns must keep this order: the design force and moment first, then the
        // serviceability pair.
        rij.NEd = v[0];
        rij.MEd = v[1];
        rij.NEser = v[2];
        rij.MEser = v[3];
    }
    return true;
}

// The dimensions a shape takes, in the record's places (height, c, e, width, d, f), printed with
// the height and width first.
std::vector<int> VormAfmetingen(int vorm) {
    // The numbers are places in Afmeting. Shape 12, for example, lists 0, 3, 1, 4: height, width,
    // c and d. Shapes outside the listed ranges show all six places.
    if (vorm == 0) return {0, 3};
    if ((vorm >= 1 && vorm <= 4) || (vorm >= 11 && vorm <= 14)) return {0, 3, 1, 4};
    if (vorm >= 22 && vorm <= 24) return {0, 3, 1, 4, 5};
    return {0, 3, 1, 2, 4, 5};
}

// The shape refused by its field (the box's caption) with its dimensions and the limits within
// which it has concrete; always false.
bool WeigerVorm(RUzConBetonDlg* c, const STR_BETON_DOORSNEDE& d) {
    const int vorm = d.DoorsnedeVorm;
    std::string maten;
    for (int i : VormAfmetingen(vorm)) {
        char m[80];
        std::snprintf(m, sizeof m, BetonGetdataTekst(BGT_AFMETING), BetonGetdataTekst(BGT_AFMETING_NAAM + i),
                      d.Afmeting[i]);
        if (!maten.empty()) maten += ", ";
        maten += m;
    }
    const char* melding = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "IDTXT_GEOMETRIE_TAB_DLL", 22);
    // Limit texts are looked up for shapes 0 to 25 only, since the text id is formed by adding the
    // shape number. For any other number the limit stays empty.
    const std::string grens = vorm >= 0 && vorm <= 25 ? BetonGetdataTekst(BGT_VORM_GRENS + vorm) : "";
    char tekst[900];
    std::snprintf(tekst, sizeof tekst, BetonGetdataTekst(BGT_VORM_NIET_TE_BOUWEN), melding ? melding : "",
                  BetonCollectieTekst("PROFTDLG_VORMEN", vorm), maten.c_str(), grens.c_str());
    // The focus is set before the message opens, so that closing the message brings the user back
    // to the shape box.
    if (HWND v = c->m_pGeometrie->Item(1069)) ::SetFocus(v);
    MessageBoxA(c->m_hWnd, tekst, BetonGetdataTekst(BGT_DOORSNEDEVORM), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

}  // namespace

bool BetonLeesWeiger(HWND owner, const char* veld, const char* waarde) {
    char tekst[400];
    std::snprintf(tekst, sizeof tekst, BetonInvoerTekst(11), veld, waarde);
    MessageBoxA(owner, tekst, BetonInvoerTekst(10), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool BetonLeesVeldGetal(HWND owner, const CString& tekst, const char* veld, double* uit) {
    // Reading a number is not enough: an infinite or undefined value is refused as well, before it
    // can enter a calculation.
    if (BetonLeesGetal(tekst, uit) && std::isfinite(*uit)) return true;
    return BetonLeesWeiger(owner, veld, tekst);
}

// Writes straight into the structures it is given, and a refusal halfway leaves the earlier fields
// already changed. Callers therefore pass parts of a copy and drop that copy on false. The number
// of faces is 2 for bending and shear and 4 for torsion.
bool BetonLeesKop(RUzConBetonDlg* c, STR_BETON_DOORSNEDE* dp, STR_BETON_WAPENING* wp, int zijden) {
    HWND owner = c->m_hWnd;
    CBetonGeometrie& g = *c->m_pGeometrie;
    STR_BETON_DOORSNEDE& d = *dp;
    for (int i = 0; i < 6; ++i) d.Afmeting[i] = static_cast<double>(g.m_afmeting[i].GetValue());
    d.BetonSterkte = g.m_dSterkte;
    std::memset(d.BetonKwaliteit, 0, sizeof d.BetonKwaliteit);
    Beton_KopieerTekst(d.BetonKwaliteit, sizeof d.BetonKwaliteit, g.m_strKwaliteit);
    // A negative value, meaning no type chosen, is stored as type 0.
    d.ElementType = g.m_nElementType < 0 ? 0 : g.m_nElementType;
    d.DoorsnedeVorm = g.m_nVorm;
    // Dimensions that leave the shape no concrete are refused here, before any calculation: the
    // calculations would find no outline and end on nothing checked.
    if (!BetonDoorsnede_Bouwbaar(d)) return WeigerVorm(c, d);

    CBetonWapening& p = *c->m_pWapening;
    STR_BETON_WAPENING& w = *wp;
    double beugel = 0;
    // The stirrup diameter is held as text on the page, so it can be refused here, before anything
    // of the reinforcement is written.
    if (!BetonLeesVeldGetal(owner, p.m_strBeugel, Veld(30).c_str(), &beugel)) return false;
    LeesBetonStaal(p.m_nStaalSoort, p.m_fyk.GetValue(), p.m_epsUk.GetValue(), &w);
    w.Beugeldiameter = beugel;
    w.GrootsteKorrel = p.m_korrel.GetValue();
    for (int f = 0; f < zijden && f < 4; ++f) {
        // A face without a page object keeps what the record already held.
        if (!p.m_zijde[f]) continue;
        CBetonzijde& z = *p.m_zijde[f];
        STR_BETON_ZIJDE& s = w.Zijden[f];
        double diameter = 0;
        // Faces 0 and 1 have their field names in the input texts, the torsion faces 2 and 3 their own.
        const std::string naam = f < 2 ? Veld(40 + 10 * f + 3) : BetonGetdataTekst(BGT_STAAFDIAMETER_LINKS + f - 2);
        // This is the one field of a face that can be refused, so it is read before the others are
        // copied.
        if (!BetonLeesVeldGetal(owner, z.GeschatteDiameter, naam.c_str(), &diameter)) return false;
        s.Milieu = z.Milieu;
        s.Afwerking = z.Afwerking;
        s.Verlaging_TGB = z.Verlaging_TGB;
        s.MinimumWapeningScheurbeheersing_7_3_2 = z.MinimumWapeningScheurbeheersing_7_3_2;
        s.Dekking = z.Dekking;
        s.MinDekking = z.MinDekking;
        s.StortSleuf = z.m_sleuf.GetValue();
        s.GeschatteDiameter = diameter;
        s.DiameterVerdeelWapening = z.DiameterVerdeelWapening;
        // The page keeps the exposure classes in one array in the order X0, XC, XD, XS, XF, XA,
        // while the record has a named field for each.
        s.MilieuX0 = z.MilieuX[0], s.MilieuXC = z.MilieuX[1], s.MilieuXD = z.MilieuX[2];
        s.MilieuXS = z.MilieuX[3], s.MilieuXF = z.MilieuX[4], s.MilieuXA = z.MilieuX[5];
        std::memcpy(&s.MinDekkingGegevens, &z.MinDekkingGegevens, sizeof s.MinDekkingGegevens);
        // Clearing first keeps the tail of a longer earlier text out of the record.
        std::memset(s.Wapening, 0, sizeof s.Wapening);
        Beton_KopieerTekst(s.Wapening, sizeof s.Wapening, z.Wapening);
    }
    return true;
}

extern "C" {

KR_EXPORT HWND KrKonb(KrConHostPart* deel, HINSTANCE tekst, void* record) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        if (!deel || !record) return nullptr;
        AfxSetResourceHandle(tekst);
        int32_t nummer = 0;
        // The record's first four bytes hold the module number. They are copied out, so the
        // pointer needs no known type or alignment.
        std::memcpy(&nummer, record, sizeof nummer);
        RUzConBetonDlg* c = BetonContainer();
        // A container whose window no longer exists counts as absent, and a new one is built
        // below.
        if (c && !::IsWindow(c->m_hWnd)) c = nullptr;
        if (!c) {
            c = new RUzConBetonDlg(nummer, deel->HostVenster());
            c->m_hMeldingRegel = deel->MeldingRegel();
            ZetBetonContainer(c);
            KopieerInvoerNaarBetonDlg(c, record);
            if (!c->Maak()) {
                // The registration is withdrawn before the object is deleted, so BetonContainer
                // cannot hand out a dangling pointer afterwards.
                ZetBetonContainer(nullptr);
                delete c;
                return nullptr;
            }
        } else {
            // A later part shows its own record, not the first part's input.
            KopieerInvoerNaarBetonDlg(c, record);
            // Another module needs other pages, so they are rebuilt; for the same module the
            // existing pages only take the new values. In both cases the record was copied into
            // the container beforehand, because the pages are filled from there.
            if (c->m_nModule != nummer) {
                c->m_nModule = nummer;
                c->BouwPaginas();
            } else {
                c->LaadPaginas();
                BetonPlaatPaginas_Laad(c);
            }
        }
        // The host is tied to the container on both paths, since a reused container may now belong
        // to another part.
        deel->ZetModuleObject(c);
        return c->m_hWnd;
    });
}

KR_EXPORT int32_t Krkonb1_Getdata(Str_Beton_HoofdWap* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        RUzConBetonDlg* c = BetonContainer();
        if (!r || !c || !::IsWindow(c->m_hWnd)) return 0;
        // The pages must be the bending module's before they are read.
        if ((c->m_nModule != BETON_BUIGING_ONTWERP && c->m_nModule != BETON_BUIGING_CONTROLE) || !c->m_pGeometrie ||
            !c->m_pWapening || !c->m_pBelastingMN) {
            char t[200];
            std::snprintf(t, sizeof t, BetonInvoerTekst(13), c->m_nModule);
            MessageBoxA(c->m_hWnd, t, BetonInvoerTekst(10), MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        // The pages first move what was typed into their members, which is what LeesPaginas reads.
        // Reading without this step could miss the last edit.
        if (!c->Vastleggen()) return 0;
        // Read into a copy: a refused field leaves the host's record as it was.
        auto* kopie = static_cast<Str_Beton_HoofdWap*>(
            KRLIB_calloc("Str_Beton_HoofdWap", 1, sizeof(Str_Beton_HoofdWap), __FILE__, __LINE__));
        if (!kopie) return 0;
        std::memcpy(kopie, r, sizeof *kopie);
        const bool ok = LeesPaginas(c, kopie);
        if (ok) {
            // The host's record and the container's working copy are updated together, so the two
            // do not drift apart after a successful read.
            std::memcpy(r, kopie, sizeof *r);
            std::memcpy(&c->m_Buiging, r, sizeof *r);
        }
        KRLIB_Free("Str_Beton_HoofdWap", &kopie, sizeof(Str_Beton_HoofdWap), __FILE__, __LINE__);
        return ok ? 1 : 0;
    });
}

KR_EXPORT int32_t Krkonb1_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel, Str_Beton_HoofdWap* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        // Only a bending record is calculated here.
        if (r->TypeBetonBerekening != BETON_BUIGING_ONTWERP && r->TypeBetonBerekening != BETON_BUIGING_CONTROLE)
            return 0;
        auto* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
        if (!drsn) return 0;
        BuigDetails details;
        // Runs with or without a page; the page only decides whether a report is printed.
        BuigingBerekenen(r, drsn, &details);
        if (pagina) {
            PrintOnderdeelKop(pagina, titel ? titel : BetonUitvoerTekst(1), 10, 1, 0.0f, 15024);
            Beton_PrintBuigingMN(pagina, tekst, r, drsn, &details);
        }
        // The contents of the work record go before the record itself, as in the shear export.
        BetonWerkrecords_Vrijgeven(drsn, 1);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
        return 1;
    });
}

// Has no record to fill: when the slab module is open its pages only store their input. The result
// is 1 whether or not a container exists.
KR_EXPORT int32_t Krkonb4_Getdata() {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        RUzConBetonDlg* c = BetonContainer();
        if (c && ::IsWindow(c->m_hWnd) && c->m_nModule == BETON_PLATEN) {
            c->Vastleggen();
            BetonPlaatPaginas_Vastleggen(c);
        }
        return 1;
    });
}

// Prints the part's heading only and calculates nothing.
KR_EXPORT int32_t Krkonb4_Uitvoer(CKrgPagina* pagina, HINSTANCE, const char* titel) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (pagina) PrintOnderdeelKop(pagina, titel ? titel : "", 1, 1, 0.0f, 0);
        return 1;
    });
}

}  // extern "C"
