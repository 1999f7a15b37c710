// The foundation slab module's page, exports and report.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "AlgemeenModule.h"
#include "AlgemeenSchets.h"
#include "AlgemeenTeksten.h"
#include "Funderingsplaat.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "QnSjabloon.h"
#include "QnFolders.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr int kGroep = 16035;
constexpr int kSleutel = 15010;
// Sizes the field table and the range table; the template and the validation call count with it
// too, so a new input must be added to both tables.
constexpr int kInvoer = 13;

const char* T(int n) { return Alg_Tekst(kGroep, n); }

using Module = AlgemeenModuleStaat<STR_FUNDERINGSPLAAT>;
// The one state of the module, made on first use. The page procedure and the exports share it, so
// it serves one current page at a time.
Module& M() {
    static Module m;
    return m;
}

// Ties a control to its record field through a member pointer, so that building the template,
// filling the page and reading it back can all loop over one table.
struct Veld {
    int control;
    float STR_FUNDERINGSPLAAT::*waarde;
    const char* formaat;
};
// The inputs in the order of the range table.
const Veld kVelden[kInvoer] = {
    {IDC_FUND_B, &STR_FUNDERINGSPLAAT::B, "%4.0f"},
    {IDC_FUND_L, &STR_FUNDERINGSPLAAT::L, "%4.0f"},
    {IDC_FUND_T, &STR_FUNDERINGSPLAAT::t, "%4.0f"},
    {IDC_FUND_BC, &STR_FUNDERINGSPLAAT::bc, "%4.0f"},
    {IDC_FUND_HC, &STR_FUNDERINGSPLAAT::hc, "%4.0f"},
    {IDC_FUND_D, &STR_FUNDERINGSPLAAT::D, "%4.2f"},
    {IDC_FUND_TK, &STR_FUNDERINGSPLAAT::Tk, "%4.2f"},
    {IDC_FUND_E, &STR_FUNDERINGSPLAAT::e, "%4.0f"},
    {IDC_FUND_GAMMA_GROND, &STR_FUNDERINGSPLAAT::gammaGrond, "%4.2f"},
    {IDC_FUND_M, &STR_FUNDERINGSPLAAT::M, "%4.2f"},
    {IDC_FUND_N, &STR_FUNDERINGSPLAAT::N, "%4.2f"},
    {IDC_FUND_H, &STR_FUNDERINGSPLAAT::H, "%4.2f"},
    {IDC_FUND_GAMMA_F, &STR_FUNDERINGSPLAAT::gammaF, "%4.2f"},
};

// The table is static because callers receive a pointer to it; it is filled on the first call
// only. The limits are in the units of the page, so D runs from 0.01 m while B runs from 1 mm.
const KRVALIDATE* Validatie() {
    static KRVALIDATE tabel[kInvoer];
    static bool gevuld = false;
    if (!gevuld) {
        static const AlgBereik bereik[kInvoer] = {
            {IDC_FUND_B, "1", "10000", TXT_ALG_FUND_B},
            {IDC_FUND_L, "1", "9999", TXT_ALG_FUND_L},
            {IDC_FUND_T, "1", "9999", TXT_ALG_FUND_T},
            {IDC_FUND_BC, "1", "10000", TXT_ALG_FUND_BC},
            {IDC_FUND_HC, "1", "10000", TXT_ALG_FUND_HC},
            {IDC_FUND_D, "0.01", "10000", TXT_ALG_FUND_D},
            {IDC_FUND_TK, "-100", "10000", TXT_ALG_FUND_TK},
            {IDC_FUND_E, "-10000", "10000", TXT_ALG_FUND_E},
            {IDC_FUND_GAMMA_GROND, "0", "99", TXT_ALG_FUND_GROND},
            {IDC_FUND_M, "-10000", "10000", TXT_ALG_FUND_M},
            {IDC_FUND_N, "-1000", "10000", TXT_ALG_FUND_N},
            {IDC_FUND_H, "-1000", "10000", TXT_ALG_FUND_H},
            {IDC_FUND_GAMMA_F, "0.01", "10", TXT_ALG_FUND_GAMMA_F},
        };
        Alg_VulValidatie(tabel, bereik, kInvoer);
        gevuld = true;
    }
    return tabel;
}

void RegistreerSjabloon() {
    // A template that can already be found is kept, which also makes repeated calls harmless.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(FUND_SJABLOON))) return;
    win32::DialogTemplate t;
    t.cx = 400;
    t.cy = 330;
    t.style = WS_CHILD;
    // Rows are 20 units apart: the first edit stands at y = 10 and the thirteenth at 250, within
    // the height of 330.
    for (int i = 0; i < kInvoer; ++i)
        t.controls.push_back(QnSjabloonItem("Edit", kVelden[i].control, 0, 150, 10 + 20 * i, 70, 14));
    // The frame that AlgSchets looks for; without it Schets draws nothing.
    t.controls.push_back(QnSjabloonItem("Static", 1254, 0, 240, 10, 150, 150));
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(FUND_SJABLOON), std::move(t));
}

// The unit weight of reinforced concrete from the package's settings file.
float SoortelijkeMassaBeton() {
    // The separator is added only when the folder does not end in one, and an empty folder gives
    // the bare file name.
    std::string pad = QN_ExpandPath(QN_SettingGetCurrentPakketSubDir(), 260);
    if (!pad.empty() && pad.back() != '\\' && pad.back() != '/') pad += '\\';
    pad += "krcon.xml";
    return static_cast<float>(QN_SettingGetDouble("Algemene Gegevens", "Soortelijke massa gewapend beton", 25.0,
                                                  pad.c_str()));
}

// Validation comes before reading, so a rejected page returns 0 and leaves the record untouched.
// The concrete weight has no control on the page and is therefore fetched here, on each successful
// read.
int LeesInvoer(HWND pagina, STR_FUNDERINGSPLAAT* r) {
    if (!ValideerDialoogItems(pagina, Validatie(), 0, kInvoer - 1, nullptr)) return 0;
    for (const Veld& v : kVelden) r->*v.waarde = Alg_Lees(pagina, v.control);
    r->gammaBeton = SoortelijkeMassaBeton();
    return 1;
}

// The ground's picture beside the ground line, loaded with the page and freed with it.
KRG_DIB& Maaiveld() {
    static KRG_DIB beeld{};
    return beeld;
}

void InitDialoog(HWND pagina) {
    // Releases the picture of an earlier page before the new one overwrites its handle. On the
    // first call the structure is still all zero.
    krg_FreeDib(&Maaiveld());
    Alg_LaadBitmap(KRLIB_GetTxtLib(), "MAAIVELD", &Maaiveld());
    STR_FUNDERINGSPLAAT& r = M().record;
    for (const Veld& v : kVelden) Alg_Zet(pagina, v.control, r.*v.waarde, v.formaat);
    // Reading back at once makes the record agree with what the page shows after rounding, and
    // fills in gammaBeton. A depth of 1.234 appears as 1.23 and is stored as such. If the values
    // fail validation, the record stays as it was.
    LeesInvoer(pagina, &r);
}

void DialoogProc(HWND pagina, UINT bericht, WPARAM wParam, LPARAM lParam) {
    if (bericht == WM_INITDIALOG) {
        // Set before the fields are filled, so the state already knows its page while that
        // happens.
        M().pagina = pagina;
        InitDialoog(pagina);
    } else if (bericht == WM_COMMAND) {
        InvoerGewijzigd(pagina, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam), 0);
    } else if (bericht == WM_DESTROY && M().pagina == pagina) {
        M().pagina = nullptr;
        krg_FreeDib(&Maaiveld());
    }
}

// The fixed sketch of the page: slab, column, ground line and the three loads at the column top.
void Schets(HWND pagina, HDC) {
    // In this 170 x 170 grid y grows downward: column top at 60, ground line at 90, slab from 130
    // to 160.
    AlgSchets s(pagina, 170, 170);
    if (!s.Geldig()) return;
    s.VlakGrid({{50, 160}, {50, 130}, {120, 130}, {120, 160}}, kAlgDonkerrood);
    s.VlakGrid({{70, 130}, {70, 60}, {100, 60}, {100, 130}}, kAlgGroen);
    s.Lijn({{0, 90}, {170, 90}});
    // One stroke draws a whole arrow: around the head, back to the tip at the column top, then out
    // along the shaft. The vertical load on the next line is made the same way.
    s.Lijn({{70, 60}, {60, 70}, {60, 50}, {70, 60}, {30, 60}});
    s.Lijn({{85, 60}, {75, 50}, {95, 50}, {85, 60}, {85, 10}});
    // Counter-clockwise from the right end to the left end gives the upper half of the circle
    // around (85, 15); the small triangle after it is the arrowhead at the right end.
    s.Boog({70, 0}, {100, 30}, {100, 15}, {70, 15});
    s.Lijn({{100, 15}, {95, 12}, {102, 8}, {100, 15}});
    // The ground's picture at half its size, rounded up.
    KRG_DIB& m = Maaiveld();
    // A picture 33 pixels wide is drawn 17 wide. Without a loaded bitmap the rest of the sketch
    // still stands.
    if (m.handle) s.BeeldEn(&m, {10, 90}, (m.breedte + 1) / 2, (m.hoogte + 1) / 2);
}

// Converts for the print calls; the foundation depth is the record's own member D.
double D(float v) { return static_cast<double>(v); }

// Draws to scale in mm, with x from the slab's centre and y upward from ground level. That is why
// the depths in metres are converted first, and why D = 1 m with t = 300 puts the slab between
// -1000 and -700.
void TekenFiguur(CKrgPagina* p, const STR_FUNDERINGSPLAAT* r) {
    const int32_t keep[2] = {1, 0};
    krg_PrintVrij(p, keep, 2, 50.0f, nullptr, nullptr, 0);
    if (!krg_FigStart(p, 50.0f)) return;
    const float B = r->B, t = r->t, Dm = r->D * 1000.0f, Tk = r->Tk * 1000.0f, e = r->e, bc = r->bc;
    const float x0 = p->papier ? p->margeLinks : 0.0f;
    const int ok = krg_Init_Fig(p, x0, p->figY, 50.0f, 50.0f, 0, -0.6f * B, -1.2f * Dm, 0.6f * B,
                                (Tk + Dm) * 0.6f + Tk, 1, 1);
    if (ok) {
        krg_SelectPen(p, 0, p->penBreedte, 0, 1);
        Fig_Rechthoek(p, {-B / 2.0f, -Dm}, {B / 2.0f, t - Dm});
        Fig_Rechthoek(p, {e - bc / 2.0f, t - Dm}, {e + bc / 2.0f, Tk});
        krg_SelectOldPen(p);
        // A failed calculation has a contact width of 0 and so shows no pressure block.
        if (r->contactBreedte > 0.001f) {
            const float eR = r->eR * 1000.0f, b = r->contactBreedte * 1000.0f;
            krg_SelectPen(p, 0, p->penBreedte, 255, 1);
            // The block shows where the contact zone lies, centred on the resultant. Its height is
            // simply half the slab's thickness and says nothing about the size of the pressure.
            Fig_Rechthoek(p, {eR - b / 2.0f, -Dm}, {eR + b / 2.0f, -Dm - t / 2.0f});
            krg_SelectOldPen(p);
        }
        krg_SelectPen(p, 0, p->penBreedte, 0xFF0000, 1);
        // Loads within 0.001 of zero get no arrow. The sign text is reversed for the two forces
        // compared with the moment, so the three lines cannot share one rule.
        if (std::fabs(r->M) > 0.001f) Fig_MomentPijl(p, {e, Tk}, 1, r->M >= 0.0f ? "+" : "-", 400.0f, r->M);
        if (std::fabs(r->N) > 0.001f) Fig_VerticaleKracht(p, {e, Tk}, bc, r->N >= 0.0f ? "-" : "+");
        if (std::fabs(r->H) > 0.001f) Fig_HorizontaleKracht(p, {e, Tk}, bc, r->H >= 0.0f ? "-" : "+");
        krg_SelectOldPen(p);
    }
    // Once krg_FigStart has succeeded the figure is closed even if its scale could not be set up.
    // Scale and font are set again afterwards for the text that follows.
    if (!krg_FigEnd(p)) return;
    krg_Set_Schaal(p, 0.0f);
    krg_Sel_font(p, 2);
}

}  // namespace

void Funderingsplaat_PrintInvoer(CKrgPagina* p, const char* titel, const STR_FUNDERINGSPLAAT* r) {
    Alg_Reserveer(p, 13, 1);
    Alg_PrintKop(p, titel, kSleutel, T(1));
    // The casts drop any fraction of a millimetre.
    krg_Printf(p, "%s %-7d * %-7d * %-7d", T(2), static_cast<int>(r->B), static_cast<int>(r->L),
               static_cast<int>(r->t));
    krg_Printf(p, "%s %-7d * %-7d", T(3), static_cast<int>(r->bc), static_cast<int>(r->hc));
    // Pairs text numbers with values in report order, which is not the record's order: the
    // concrete weight, text 21, stands directly after the soil's.
    const struct {
        int tekst;
        float waarde;
    } regels[] = {{4, r->D}, {5, r->Tk}, {6, r->e}, {7, r->gammaGrond}, {21, r->gammaBeton},
                  {8, r->M}, {9, r->N},  {10, r->H}, {11, r->gammaF}};
    for (const auto& g : regels) krg_Printf(p, "%s %7.2f", T(g.tekst), D(g.waarde));
}

// The weights depend on the host's flag and the results on a contact width, so a slab rejected for
// its resultant can still print its weights, followed by the message. The figure comes before the
// message in either case.
void Funderingsplaat_PrintResultaten(CKrgPagina* p, HWND page, void* tekst, const STR_FUNDERINGSPLAAT* r) {
    Alg_Reserveer(p, r->code != 0 ? 11 : 8, 0);
    if (r->gewichten != 0) {
        krg_PrintSkipLine(p, 1);
        krg_Printf(p, "%s", T(22));
        krg_PrintSkipLine(p, 1);
        krg_Printf(p, "%s %7.2f %-30s %7.2f", T(23), D(r->Ggrond), T(24), D(r->gGrond));
        krg_Printf(p, "%s %7.2f ", T(25), D(r->Gkolom));
        krg_Printf(p, "%s %7.2f %-30s %7.2f", T(27), D(r->Gplaat), T(28), D(r->gPlaat));
        krg_Printf(p, "%s %7.2f %-30s %7.2f", T(29), D(r->V), T(30), D(r->eR));
    }
    if (r->contactBreedte > 0.001f) {
        krg_PrintSkipLine(p, 1);
        krg_Printf(p, "%s", T(12));
        krg_PrintSkipLine(p, 1);
        // Both pressures are either the same uniform value or 0, so the larger one is the pressure
        // in the contact zone.
        krg_Printf(p, "%s %7.2f", T(13), D(std::max(r->drukVer, r->drukNabij)));
        krg_Printf(p, "%s %7.2f %-30s %7.2f", T(15), D(r->kantelMoment), T(16), D(r->stabielMoment));
        // Within 1 mm of the centre the resultant counts as central: eR = 0.0005 m selects text
        // 33, 0.002 m text 32 and -0.002 m text 31.
        const int zijde = r->eR < -0.001f ? 31 : r->eR > 0.001f ? 32 : 33;
        krg_Printf(p, "%s %7.2f %-30s %7.2f", T(17), D(r->kantelFactor), T(zijde), D(r->contactBreedte));
        krg_Printf(p, "%s %7.2f %-30s %7.2f", T(19), D(r->momentVer), T(20), D(r->momentNabij));
    }
    if (p->soort != 5) TekenFiguur(p, r);
    ToonEnPrintMeldingen(page, tekst, p, KRKON_LIJST_MODULE, r->code, nullptr);
}

STR_FUNDERINGSPLAAT& AlgemeenFunderingsplaat_Record() { return M().record; }

extern "C" {

HWND AlgemeenFunderingsplaat_CreateDialog(KrConHostPart* deel, void* tekst, STR_FUNDERINGSPLAAT* record, HWND* pagina) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        // Cleared before the arguments are checked, so the caller never finds an old handle after
        // a refusal.
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        // Must come before Maak, which is given the template's number.
        RegistreerSjabloon();
        return M().Maak(deel, tekst, *record, pagina, FUND_SJABLOON, DialoogProc, IDC_FUND_D, Schets);
    });
}

int32_t AlgemeenFunderingsplaat_CheckInputAndGetData(STR_FUNDERINGSPLAAT* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t { return M().Controleer(record, LeesInvoer); });
}

int32_t AlgemeenFunderingsplaat_CalculateAndOutput(CKrgPagina* uitvoer, void* tekst, const char* titel,
                                                   STR_FUNDERINGSPLAAT* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        Module& m = M();
        // The calculation runs on the module's copy. The results stay there for the report, and
        // the caller's record is not written to.
        m.record = *record;
        Funderingsplaat_Rekenhart(&m.record);
        // Messages come before any printing, and a zero answer ends the step. Codes 12 and 96 pass
        // the test below it, so their report is still printed with the weights and the message.
        if (!ToonMeldingenInDialoog(m.Pagina(), tekst, uitvoer, titel, KRKON_LIJST_MODULE, m.record.code, nullptr))
            return 0;
        // A column outside the slab or below its top is an input error: the step fails and prints
        // nothing, rather than a report with the weights the record held from before.
        if (m.record.code == FUND_CODE_KOLOM_BUITEN || m.record.code == FUND_CODE_KOLOM_LAAG) return 0;
        // Without an output page the step only calculates, and that counts as success.
        if (!uitvoer) return 1;
        Funderingsplaat_PrintInvoer(uitvoer, titel, &m.record);
        if (!TestRun_ZonderResultaten()) Funderingsplaat_PrintResultaten(uitvoer, m.Pagina(), tekst, &m.record);
        return 1;
    });
}

}  // extern "C"
