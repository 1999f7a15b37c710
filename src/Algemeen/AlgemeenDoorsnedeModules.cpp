// The pages, calculation steps and reports of the five general section modules.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

#include "AlgemeenDoorsneden.h"
#include "AlgemeenModule.h"
#include "AlgemeenSchets.h"
#include "AlgemeenTeksten.h"
#include "DoorsnedeGrootheden.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "QnSjabloon.h"
#include "StaalModuleInvoer.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

double D(float v) { return static_cast<double>(v); }

// A section value as an engineer writes it: "6.67·10⁴" (the sign pair "¤" + digit prints the
// superscript) instead of the exponent form "6.67e+04", right-aligned in `breedte` printed
// characters; values below 1000 in plain figures. The unit stands in the label.
std::string Tienmacht(float waarde, int breedte) {
    // The exponent is taken from the magnitude alone. 66700 has a log10 of 4.82, so macht is 4 and
    // the mantissa 6.67; -66700 gives the same power with -6.67.
    const double v = static_cast<double>(waarde), a = std::fabs(v);
    char buf[64];
    int tekens = 0;
    // Zero, small values and non-finite ones keep exponent 0. That keeps log10 away from 0 and
    // leaves infinity and NaN to the plain %.2f branch.
    const int macht = a >= 1000.0 && std::isfinite(a) ? static_cast<int>(std::floor(std::log10(a))) : 0;
    if (macht < 3) {
        tekens = std::snprintf(buf, sizeof buf, "%.2f", v);
    } else {
        double m = v / std::pow(10.0, macht);
        int k = macht;
        if (std::fabs(m) >= 9.995) m /= 10.0, ++k;  // 9.996e5 rounds to 1.00·10⁶, not 10.00·10⁵
        // The literal is split after \xB7 on purpose: a hex escape takes in as many hex digits as
        // follow it, so "\xB710" would be read as one character code instead of the dot and the
        // figure 10.
        tekens = std::snprintf(buf, sizeof buf, "%.2f\xB7" "10", m);
        // Each digit of the exponent gets its own sign, so 12 becomes two pairs. The check on 3
        // bytes leaves room for one pair and the terminator, which is rewritten after each pair.
        for (const char c : std::to_string(k)) {
            if (tekens + 3 >= static_cast<int>(sizeof buf)) break;
            buf[tekens++] = '\xA4';
            buf[tekens++] = c;
            buf[tekens] = '\0';
        }
    }
    std::string t(buf);
    // Padding counts printed characters, not bytes, since the superscript sign itself does not
    // print. "6.67·10⁴" takes 9 bytes but 8 positions, so a width of 9 adds one blank in front. A
    // text already wider than breedte is left whole.
    const int gedrukt = static_cast<int>(t.size()) - static_cast<int>(std::count(t.begin(), t.end(), '\xA4'));
    if (gedrukt < breedte) t.insert(0, static_cast<size_t>(breedte - gedrukt), ' ');
    return t;
}

// Ties a control to a float member of record R by a pointer to member. One table of these serves
// both Toon and Lees, so a value is shown in and read from the same control. The format also sets
// the precision that survives a round trip: with "%4.2f" a value of 12.346 is shown as 12.35 and
// read back as that.
template <class R>
struct Veld {
    int control;
    float R::*waarde;
    const char* formaat;
};

// Builds a page template in code when none is registered under this number; an existing one is
// left as it is, so opening a page again adds nothing. Edits go in one column, 20 units apart, in
// the order of the list. With a name control that one takes y = 10 and the first value starts at
// 30; without it the first value is at 10.
void RegistreerSjabloon(int sjabloon, std::initializer_list<int> edits, int naamControl = 0) {
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(sjabloon))) return;
    win32::DialogTemplate t;
    t.cx = 420;
    t.cy = 360;
    t.style = WS_CHILD;
    int y = 10;
    if (naamControl) {
        t.controls.push_back(QnSjabloonItem("Edit", naamControl, 0, 150, y, 90, 14));
        y += 20;
    }
    for (int id : edits) {
        t.controls.push_back(QnSjabloonItem("Edit", id, 0, 150, y, 70, 14));
        y += 20;
    }
    t.controls.push_back(QnSjabloonItem("Static", 1254, 0, 250, 10, 160, 160));
    // The template is moved into the registry, so t must not be used after this call.
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(sjabloon), std::move(t));
}

// Writes the record's fields to their controls, each in its own format. The array is taken by
// reference so that N follows the table and a new row needs no count to be changed.
template <class R, size_t N>
void Toon(HWND pagina, const R& r, const Veld<R> (&velden)[N]) {
    for (const Veld<R>& v : velden) Alg_Zet(pagina, v.control, r.*v.waarde, v.formaat);
}
// The reverse of Toon. It does no range check itself; the Lees functions of the pages validate
// first, while the sketch of the box reads through it unchecked.
template <class R, size_t N>
void Lees(HWND pagina, R& r, const Veld<R> (&velden)[N]) {
    for (const Veld<R>& v : velden) r.*v.waarde = Alg_Lees(pagina, v.control);
}

// The two lines of a report block: the keep-together request and, for an input block, the part
// heading.
// A line of labels and values at tab stops: the labels from their stop, the values right-aligned
// at theirs, so that the number columns line up in the proportional report font (padded
// formats do not). The pieces without their padding blanks.
std::string Kaal(std::string t) {
    // Only blanks are trimmed, not tabs. A text of nothing but blanks comes back empty; past that
    // test a non-blank character exists, so the search for the last one cannot fail.
    const size_t b = t.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    t.erase(0, b);
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}
// The 64-byte buffer holds the largest float at two decimals: 39 digits, the point, two decimals
// and a sign. A format with more decimals is cut off by snprintf, not written past the end.
std::string Getal(double v, const char* formaat = "%.2f") {
    char b[64];
    std::snprintf(b, sizeof b, formaat, v);
    return b;
}
// Joins the pieces with tabs and prints them as one line under the given stops. Trimming also
// drops the padding that Tienmacht adds, as the stop does the aligning here. An empty first piece
// makes the line start with a tab, which leaves the label column blank.
void Kolommen(CKrgPagina* p, const char* stops, const std::vector<std::string>& stukken) {
    std::string regel;
    for (size_t i = 0; i < stukken.size(); ++i) {
        if (i > 0) regel += '\t';
        regel += Kaal(stukken[i]);
    }
    krg_SetAttrib(p, stops);
    // The line goes through "%s", so a percent sign in a label is printed and not taken as a
    // format.
    krg_Printf(p, "%s", regel.c_str());
    // The stops are cleared again, otherwise the next text on the page would still be laid out in
    // these columns.
    krg_SetAttrib(p, "");
}
// One label and its value; two of them beside each other.
constexpr const char* kEen = "|44r";
// Meant for four pieces: the first value ends at 44, the second label starts at 48 and its value
// ends at 92.
constexpr const char* kTwee = "|44r|48|92r";
// The pieces of a text between its tabs, or between its runs of two or more blanks.
std::vector<std::string> Koppen(const std::string& t) {
    std::vector<std::string> uit;
    const bool tabs = t.find('\t') != std::string::npos;
    size_t i = 0;
    while (i < t.size()) {
        const size_t eind = tabs ? t.find('\t', i) : t.find("  ", i);
        uit.push_back(Kaal(t.substr(i, eind == std::string::npos ? std::string::npos : eind - i)));
        if (eind == std::string::npos) break;
        // After a tab the next piece starts one character on, so two tabs in a row give an empty
        // piece. After blanks the whole run is skipped, and the loop ends when only blanks remain.
        i = tabs ? eind + 1 : t.find_first_not_of(' ', eind);
        if (i == std::string::npos) break;
    }
    return uit;
}

// Opens an input block. The space for `regels` lines is requested before the first print, so the
// count has to follow the lines printed after it: add a line to a report and this number changes
// too.
void InvoerKop(CKrgPagina* p, int regels, const char* titel, int groep, int sleutel) {
    Alg_Reserveer(p, regels, 1);
    Alg_PrintKop(p, titel, sleutel, Alg_Tekst(groep, 1));
}
// Opens a result block with its heading between two skipped lines. Those skips and the heading are
// part of what `regels` must cover, along with the value lines.
void ResultaatKop(CKrgPagina* p, int regels, int groep, int kop) {
    Alg_Reserveer(p, regels, 0);
    krg_PrintSkipLine(p, 1);
    krg_Printf(p, "%s", Alg_Tekst(groep, kop));
    krg_PrintSkipLine(p, 1);
}

// One state object for each record type, made on first use and kept until the program ends. Page
// procedure, reading, sketch and calculation of a module share it through this function, which is
// how a sketch finds the record without being passed it. Since there is one per type, two open
// pages of the same module would share one record and one page handle.
template <class R>
AlgemeenModuleStaat<R>& Staat() {
    static AlgemeenModuleStaat<R> m;
    return m;
}

// Section values of the pages (inertias, areas, moduli) as stored, not in three digits: a page is
// read back into its record.
constexpr const char* kAlgWaarde = "%.7g";

// ---- two coupled parts ------------------------------------------------------------------------

constexpr int kGekGroep = 16030;
// The rows may stand in any order, as each names its own control and member. The inertias use
// seven significant digits because two decimals would not suit their size, while the other values
// are kept to two decimals.
const Veld<STR_ALG_GEKOPPELD> kGekVelden[] = {
    {IDC_GEK_I1, &STR_ALG_GEKOPPELD::I1, kAlgWaarde}, {IDC_GEK_A1, &STR_ALG_GEKOPPELD::A1, "%4.2f"},
    {IDC_GEK_I2, &STR_ALG_GEKOPPELD::I2, kAlgWaarde}, {IDC_GEK_A2, &STR_ALG_GEKOPPELD::A2, "%4.2f"},
    {IDC_GEK_Z1, &STR_ALG_GEKOPPELD::z1, "%4.2f"}, {IDC_GEK_Z2, &STR_ALG_GEKOPPELD::z2, "%4.2f"},
    {IDC_GEK_H, &STR_ALG_GEKOPPELD::H, "%4.2f"},
};
// Builds the range table on the first call and returns the same static table afterwards. The
// limits are texts, and the control order here is the order in which LeesGek has them checked. The
// range lets a distance of 0 through; the calculation step applies its own lower limit of 0.01.
const KRVALIDATE* GekValidatie() {
    static KRVALIDATE tabel[7];
    static bool gevuld = false;
    if (!gevuld) {
        static const AlgBereik b[7] = {
            {IDC_GEK_I1, "1", "1e10", TXT_ALG_TRAAGHEID_1}, {IDC_GEK_A1, "1", "1e5", TXT_ALG_OPPERVLAKTE_1},
            {IDC_GEK_I2, "1", "1e10", TXT_ALG_TRAAGHEID_2}, {IDC_GEK_A2, "1", "1e5", TXT_ALG_OPPERVLAKTE_2},
            {IDC_GEK_Z1, "0", "2000", TXT_ALG_AFSTAND_1},   {IDC_GEK_Z2, "0", "2000", TXT_ALG_AFSTAND_2},
            {IDC_GEK_H, "0", "2000", TXT_ALG_TOTALE_HOOGTE},
        };
        Alg_VulValidatie(tabel, b, 7);
        gevuld = true;
    }
    return tabel;
}

// ---- built-up box ------------------------------------------------------------------------------

constexpr int kKokGroep = 16031;
const Veld<STR_ALG_KOKER> kKokVelden[] = {
    {IDC_KOK_H, &STR_ALG_KOKER::H, "%6.1f"},
    {IDC_KOK_B, &STR_ALG_KOKER::B, "%6.1f"},
    {IDC_KOK_TF, &STR_ALG_KOKER::tf, "%6.1f"},
    {IDC_KOK_TW, &STR_ALG_KOKER::tw, "%6.1f"},
};
// Same one-time filling as the other range tables. Each value is checked on its own here; whether
// flanges and plates fit within the height and width is tested by the calculation step.
const KRVALIDATE* KokValidatie() {
    static KRVALIDATE tabel[4];
    static bool gevuld = false;
    if (!gevuld) {
        static const AlgBereik b[4] = {
            {IDC_KOK_H, "1", "9999", TXT_ALG_TOTALE_HOOGTE},
            {IDC_KOK_B, "1", "9999", TXT_ALG_BREEDTE_FLENS},
            {IDC_KOK_TF, "1", "999", TXT_ALG_DIKTE_FLENS},
            {IDC_KOK_TW, "1", "999", TXT_ALG_DIKTE_LIJFPLATEN},
        };
        Alg_VulValidatie(tabel, b, 4);
        gevuld = true;
    }
    return tabel;
}

// ---- stacked layers ----------------------------------------------------------------------------

constexpr int kGesGroep = 16032;
// Nine rows of three controls, 27 in all. Template, reading, sketch and report loop over this
// number, and GesControl counts on the control numbers following each other without a gap.
constexpr int kGesRijen = 9;
int32_t gGestapeldCode = 0;  // the core's code of the last calculation step

// Numbers the controls row by row: row 2, column 1 lies 3 * 2 + 1 = 7 past the first one. Called
// with row kGesRijen and column 0 it gives the first number past the table, which CommandoGes uses
// as its upper bound.
int GesControl(int rij, int kolom) { return IDC_GES_EERSTE + 3 * rij + kolom; }
// Maps a column to its array in the record: 0 is the lower width, 1 the upper width and anything
// else the height. It returns a reference, so the same function serves reading and writing.
float& GesWaarde(STR_ALG_GESTAPELD& r, int rij, int kolom) {
    return kolom == 0 ? r.bOnder[rij] : kolom == 1 ? r.bBoven[rij] : r.h[rij];
}
// The nine rows share one range per column, so the entries carry control number 0 and the caller
// passes the actual control to the check. `kolom` must be 0 to 2.
const KRVALIDATE& GesValidatie(int kolom) {
    static KRVALIDATE tabel[3];
    static bool gevuld = false;
    if (!gevuld) {
        static const AlgBereik b[3] = {{0, "0", "9999", TXT_ALG_BREEDTE_ONDER},
                                       {0, "0", "9999", TXT_ALG_BREEDTE_BOVEN},
                                       {0, "0", "9999", TXT_ALG_HOOGTE}};
        Alg_VulValidatie(tabel, b, 3);
        gevuld = true;
    }
    return tabel[kolom];
}

// ---- I-profiles with strips ----------------------------------------------------------------------

constexpr int k4sGroep = 16033;
constexpr int k2sGroep = 16034;

// The profile's own values are kept apart from the strip values: these follow from the profile
// name, whereas only the strip values are range checked.
const Veld<STR_ALG_4STRIPPEN> k4sProfiel[] = {
    {IDC_4S_H, &STR_ALG_4STRIPPEN::h, "%4.2f"},   {IDC_4S_TF, &STR_ALG_4STRIPPEN::tf, "%4.2f"},
    {IDC_4S_A, &STR_ALG_4STRIPPEN::A, kAlgWaarde},   {IDC_4S_SY, &STR_ALG_4STRIPPEN::Sy, kAlgWaarde},
    {IDC_4S_IY, &STR_ALG_4STRIPPEN::Iy, kAlgWaarde},
};
const Veld<STR_ALG_4STRIPPEN> k4sStrip[] = {
    {IDC_4S_T, &STR_ALG_4STRIPPEN::t, "%4.2f"},
    {IDC_4S_B, &STR_ALG_4STRIPPEN::b, "%4.2f"},
};
const Veld<STR_ALG_2STRIPPEN> k2sProfiel[] = {
    {IDC_2S_H, &STR_ALG_2STRIPPEN::h, "%4.2f"},
    {IDC_2S_TF, &STR_ALG_2STRIPPEN::tf, "%4.2f"},
    {IDC_2S_A, &STR_ALG_2STRIPPEN::A, "%4.2f"},
    {IDC_2S_IY, &STR_ALG_2STRIPPEN::Iy, kAlgWaarde},
};
const Veld<STR_ALG_2STRIPPEN> k2sStrip[] = {
    {IDC_2S_T_ONDER, &STR_ALG_2STRIPPEN::tOnder, "%4.2f"},
    {IDC_2S_B_ONDER, &STR_ALG_2STRIPPEN::bOnder, "%4.2f"},
    {IDC_2S_T_STRIP, &STR_ALG_2STRIPPEN::tStrip, "%4.2f"},
    {IDC_2S_B_STRIP, &STR_ALG_2STRIPPEN::bStrip, "%4.2f"},
};

// Fills both strip tables on the first call, whichever one is asked for. The callers pass the
// index of the last entry, 1 for four strips and 3 for two, so a new row here means a new index
// there.
const KRVALIDATE* StripValidatie(bool vier) {
    static KRVALIDATE tabel4[2], tabel2[4];
    static bool gevuld = false;
    if (!gevuld) {
        static const AlgBereik b4[2] = {{IDC_4S_T, "0", "1000", TXT_ALG_DIKTE_STRIP},
                                        {IDC_4S_B, "0", "10000", TXT_ALG_BREEDTE_STRIP}};
        static const AlgBereik b2[4] = {{IDC_2S_T_ONDER, "0", "1000", TXT_ALG_DIKTE_ONDERSTRIP},
                                        {IDC_2S_B_ONDER, "0", "10000", TXT_ALG_BREEDTE_ONDERSTRIP},
                                        {IDC_2S_T_STRIP, "0", "1000", TXT_ALG_DIKTE_STRIPPEN},
                                        {IDC_2S_B_STRIP, "0", "10000", TXT_ALG_BREEDTE_STRIPPEN}};
        Alg_VulValidatie(tabel4, b4, 2);
        Alg_VulValidatie(tabel2, b2, 4);
        gevuld = true;
    }
    return vier ? tabel4 : tabel2;
}

// The profile of the name control from the profile library, in mm; false when it is unknown.
bool ProfielOpzoeken(HWND pagina, int naamControl, char* naam, STR_PROFIELWAARDEN* w) {
    // The name is normalised in the control and delivered in `naam`, so the lookup uses the
    // normalised text. The 48 is the size the callers' buffers must have.
    NormaliseerProfielnaamVeld(pagina, naamControl, naam, 48);
    std::memset(w, 0, sizeof *w);
    STRUCTPROFIELEXTRA extra{};
    if (KRPRF_GetProfWaarden(naam, w, &extra, KRPRF_DBS_BEIDE, 0, 1) != 0) {
        // Cleared a second time in case the lookup wrote part of the record before it failed.
        // Commando4 and Commando2 show this record even for an unknown name and count on zeros.
        std::memset(w, 0, sizeof *w);
        return false;
    }
    // Runs only after a successful lookup; this is the step that brings the values to the unit the
    // pages use.
    KRPRF_ProfDim(w, 1);
    return true;
}

// The profile values into their controls; Sy (four strips) as half the plastic modulus of a
// doubly symmetric profile.
void ToonProfiel4(HWND pagina, const STR_PROFIELWAARDEN& w) {
    Alg_Zet(pagina, IDC_4S_H, w.h, "%4.2f");
    Alg_Zet(pagina, IDC_4S_TF, w.tf, "%4.2f");
    Alg_Zet(pagina, IDC_4S_A, w.a, kAlgWaarde);
    Alg_Zet(pagina, IDC_4S_IY, w.Iy, kAlgWaarde);
    if (KRPRF_IsProfKenmerk_DubbelSymmetrisch(static_cast<KRPRF_TYPE>(w.tstype)) == 1)
        Alg_Zet(pagina, IDC_4S_SY, w.Wyp / 2.0f, kAlgWaarde);
}
void ToonProfiel2(HWND pagina, const STR_PROFIELWAARDEN& w) {
    Alg_Zet(pagina, IDC_2S_H, w.h, "%4.2f");
    Alg_Zet(pagina, IDC_2S_TF, w.tf, "%4.2f");
    Alg_Zet(pagina, IDC_2S_A, w.a, kAlgWaarde);
    Alg_Zet(pagina, IDC_2S_IY, w.Iy, kAlgWaarde);
}

// The name is the text of the message box and the explanation is its caption.
void OnbekendProfiel(HWND pagina, const char* naam) {
    MessageBoxA(pagina, naam, Alg_String(TXT_ALG_ONBEKEND_PROFIEL), MB_OK | MB_ICONEXCLAMATION);
}

// The order matters. The name is looked up first and its values are written to the controls, and
// only then are the controls read, so the record gets the values that belong to the present name
// and not those of an earlier one. An unknown name or a strip value out of range gives 0 before
// any number is read.
int Lees4(HWND pagina, STR_ALG_4STRIPPEN* r) {
    char naam[48] = {};
    STR_PROFIELWAARDEN w;
    if (!ProfielOpzoeken(pagina, IDC_4S_NAAM, naam, &w)) {
        OnbekendProfiel(pagina, naam);
        return 0;
    }
    ToonProfiel4(pagina, w);
    std::snprintf(r->profiel, sizeof r->profiel, "%s", naam);
    if (!ValideerDialoogItems(pagina, StripValidatie(true), 0, 1, nullptr)) return 0;
    Lees(pagina, *r, k4sProfiel);
    Lees(pagina, *r, k4sStrip);
    return 1;
}

// Works as Lees4 does, with the controls of the two-strip page and four strip values to check
// instead of two.
int Lees2(HWND pagina, STR_ALG_2STRIPPEN* r) {
    char naam[48] = {};
    STR_PROFIELWAARDEN w;
    if (!ProfielOpzoeken(pagina, IDC_2S_NAAM, naam, &w)) {
        OnbekendProfiel(pagina, naam);
        return 0;
    }
    ToonProfiel2(pagina, w);
    std::snprintf(r->profiel, sizeof r->profiel, "%s", naam);
    if (!ValideerDialoogItems(pagina, StripValidatie(false), 0, 3, nullptr)) return 0;
    Lees(pagina, *r, k2sProfiel);
    Lees(pagina, *r, k2sStrip);
    return 1;
}

// Validates first and reads afterwards, so a refused page leaves the record as it was. The 6 is
// the index of the last of the seven table entries.
int LeesGek(HWND pagina, STR_ALG_GEKOPPELD* r) {
    if (!ValideerDialoogItems(pagina, GekValidatie(), 0, 6, nullptr)) return 0;
    Lees(pagina, *r, kGekVelden);
    return 1;
}

// The four values are read only when the whole range check has passed; 3 is the last index of the
// table.
int LeesKok(HWND pagina, STR_ALG_KOKER* r) {
    if (!ValideerDialoogItems(pagina, KokValidatie(), 0, 3, nullptr)) return 0;
    Lees(pagina, *r, kKokVelden);
    return 1;
}

// Two passes over the 27 controls: the first checks, the second reads. Done in one pass, an error
// in row 5 would leave the record with four new rows and the rest old. The control that fails gets
// the focus.
int LeesGes(HWND pagina, STR_ALG_GESTAPELD* r) {
    for (int rij = 0; rij < kGesRijen; ++rij)
        for (int k = 0; k < 3; ++k) {
            const int c = GesControl(rij, k);
            if (!ValideerDialoogItemTekst(pagina, c, &GesValidatie(k), nullptr)) {
                SetFocus(GetDlgItem(pagina, c));
                return 0;
            }
        }
    for (int rij = 0; rij < kGesRijen; ++rij)
        for (int k = 0; k < 3; ++k) GesWaarde(*r, rij, k) = Alg_Lees(pagina, GesControl(rij, k));
    return 1;
}

// ---- sketches ------------------------------------------------------------------------------------

constexpr COLORREF kZwart = RGB(0, 0, 0);
constexpr COLORREF kStripKleur = RGB(150, 0, 0);

// A fixed picture that does not depend on the entered values. The first polyline runs back over
// itself to draw its arrowheads without lifting the pen: from (20,15) to (15,25), back, to (25,25)
// and back again.
void SchetsGek(HWND pagina, HDC) {
    AlgSchets s(pagina, 135, 70);
    if (!s.Geldig()) return;
    // the base line and the two distance arrows with the page's own pen
    s.Lijn({{0, 70},  {135, 70}, {50, 70}, {20, 70}, {20, 15}, {15, 25}, {20, 15}, {25, 25},
            {20, 15}, {20, 70},  {25, 60}, {20, 70}, {15, 60}, {20, 70}, {55, 70}, {50, 60},
            {55, 70}, {60, 60},  {55, 70}, {55, 45}, {50, 55}, {55, 45}, {60, 55}});
    // From here the thick solid pen draws the two parts, so the base line and arrows must come
    // before it. The thin pen set after that draws the two axes.
    s.Pen(0, 3, kZwart);
    s.Lijn({{100, 10}, {100, 0}, {70, 0}, {70, 70}, {120, 70}, {120, 35}, {100, 35}});
    s.Lijn({{10, 0}, {40, 0}, {40, 40}});
    s.Pen(1, 1, kZwart);
    s.Lijn({{0, 15}, {55, 15}});
    s.Lijn({{45, 45}, {135, 45}});
    s.Tekst(s.Links(), s.Boven(), "1");
    s.Tekst(s.Links() + 130, s.Boven(), "2");
}

// The box to the entered proportions: flanges across the full width, two web plates between them.
void SchetsKok(HWND pagina, HDC) {
    // Reads the shared record, not the controls. CommandoKok has put the latest values there
    // without a range check, which is why the tests and limits below are needed.
    const STR_ALG_KOKER& r = Staat<STR_ALG_KOKER>().record;
    AlgSchets s(pagina, 100, 100);
    // Without a height and a width there are no proportions: nothing is drawn (no division by 0).
    if (!s.Geldig() || !(r.H > 0.0f) || !(r.B > 0.0f)) return;
    // Proportions beyond the box (flanges thicker than half the height, plates wider than the
    // flange) are drawn at the box's edge, so that no point leaves the frame.
    auto binnen = [](float v) { return std::clamp(v, 0.0f, 100.0f); };
    // in double, so that a whole ratio such as 60/400*100 is not rounded up past 15
    const float flens = binnen(static_cast<float>(std::ceil(static_cast<double>(r.tf) / r.H * 100.0)));
    // tw counts both web plates together, so one plate is half of it. With B = 300 and tw = 20 the
    // free width is 280/300 = 93.3 % and one plate 3.3 %.
    const float vrij = binnen((r.B - r.tw) / r.B * 100.0f), plaat = binnen(r.tw / 2.0f / r.B * 100.0f);
    s.VlakGrid({{0, 0}, {100, 0}, {100, flens}, {0, flens}}, kAlgDonkerrood);
    s.VlakGrid({{0, 100 - flens}, {100, 100 - flens}, {100, 100}, {0, 100}}, kAlgDonkerrood);
    // A quarter of the free width lies outside each plate and half between them. With the 93.3 and
    // 3.3 above, x1 = 23.3 and x2 = 23.3 + 3.3 + 46.7 = 73.3, which leaves 23.3 on the right as
    // well.
    const float x1 = vrij / 4.0f, x2 = binnen(x1 + plaat + vrij / 2.0f);
    for (float x : {x1, x2})
        s.VlakGrid({{x, flens}, {binnen(x + plaat), flens}, {binnen(x + plaat), 100 - flens}, {x, 100 - flens}},
                   kAlgGroen);
}

// The rows as trapezoids stacked upward from the frame's bottom, centred on its mid-line, in one
// scale for both directions.
void SchetsGes(HWND pagina, HDC) {
    const STR_ALG_GESTAPELD& r = Staat<STR_ALG_GESTAPELD>().record;
    AlgSchets s(pagina, 1, 1);
    if (!s.Geldig()) return;
    // nr keeps the row's place on the page. The colour follows from it, so a row keeps its colour
    // when an empty row below it is skipped.
    struct Rij {
        int onder, boven, hoogte, nr;
    };
    std::vector<Rij> rijen;
    float som = 0.0f, half = 0.0f;
    for (int k = 0; k < kGesRijen; ++k) {
        // widths and heights in whole units; a value beyond the page's range is not drawn
        auto geheel = [](float v) { return v > 0.0f && v < 1e5f ? static_cast<int>(v) : 0; };
        const Rij rij{geheel(r.bOnder[k]), geheel(r.bBoven[k]), geheel(r.h[k]), k};
        // One width of 0 is accepted and gives a triangle. A height of 0 is not, so som is at
        // least 1 once a row has been kept and the division for the scale is sound.
        if ((rij.onder <= 0 && rij.boven <= 0) || rij.hoogte <= 0) continue;
        rijen.push_back(rij);
        som += static_cast<float>(rij.hoogte);
        half = std::max(half, static_cast<float>(std::max(rij.onder, rij.boven)) / 2.0f);
    }
    if (rijen.empty()) return;
    // Starts with the scale that fills the height and reduces it when the widest row would not
    // fit. In a frame of 200 by 200 with a total height of 400 and a half width of 300 the first
    // scale is 0.5; that needs 150 to each side, more than 100, so it becomes 100/300 = 0.33.
    float schaal = static_cast<float>(s.Hoogte()) / som;
    if (half * schaal > static_cast<float>(s.Breedte()) / 2.0f) schaal = static_cast<float>(s.Breedte()) / 2.0f / half;
    const float midden = static_cast<float>(s.Links()) + static_cast<float>(s.Breedte()) / 2.0f;
    // Screen coordinates grow downward, so the stack starts at the frame's bottom edge and y
    // decreases. The top of one layer becomes the bottom of the next, kept in float so that
    // rounding to pixels does not add up.
    float y = static_cast<float>(s.Boven() + s.Hoogte());
    auto px = [](float v) { return static_cast<LONG>(v); };
    for (const Rij& rij : rijen) {
        const float top = y - static_cast<float>(rij.hoogte) * schaal;
        const float o = static_cast<float>(rij.onder) * schaal / 2.0f, b = static_cast<float>(rij.boven) * schaal / 2.0f;
        s.Vlak({{px(midden - o), px(y)}, {px(midden + o), px(y)}, {px(midden + b), px(top)}, {px(midden - b), px(top)}},
               rij.nr % 2 == 0 ? kAlgGroen : kAlgDonkerrood);
        y = top;
    }
}

// The strip modules' sketch: the profile with a wide dashed black pen, each strip a line with a
// narrow dashed red one.
struct StripSchets {
    float gx, gy;
    std::vector<AlgSchets::Punt> profiel;
    std::vector<std::pair<AlgSchets::Punt, AlgSchets::Punt>> strippen;
};
// The pen set last applies to what follows, so the profile is drawn before the change to the strip
// pen.
void SchetsStrippen(HWND pagina, const StripSchets& d) {
    AlgSchets s(pagina, d.gx, d.gy);
    if (!s.Geldig()) return;
    s.Pen(1, 6, kZwart);
    s.Lijn(d.profiel);
    s.Pen(1, 2, kStripKleur);
    for (const auto& [a, b] : d.strippen) s.Lijn({a, b});
}
void Schets4(HWND pagina, HDC) {
    static const StripSchets d{100, 90, {{0, 0}, {100, 0}, {50, 0}, {50, 90}, {0, 90}, {100, 90}},
                               {{{50, 35}, {10, 0}}, {{50, 35}, {90, 0}}, {{50, 55}, {90, 90}}, {{50, 55}, {10, 90}}}};
    SchetsStrippen(pagina, d);
}
void Schets2(HWND pagina, HDC) {
    static const StripSchets d{140, 95, {{20, 0}, {120, 0}, {70, 0}, {70, 90}, {20, 90}, {120, 90}},
                               {{{70, 35}, {30, 0}}, {{70, 35}, {110, 0}}, {{0, 95}, {145, 95}}}};
    SchetsStrippen(pagina, d);
}

// The box sketch follows its four values when one of them loses the focus.
void CommandoKok(HWND p, int id, int code) {
    if (code != EN_KILLFOCUS || id < IDC_KOK_H || id > IDC_KOK_TW) return;
    Lees(p, Staat<STR_ALG_KOKER>().record, kKokVelden);
    InvalidateRect(p, nullptr, TRUE);
}

// The stacked sketch follows the rows when a changed value loses the focus.
void CommandoGes(HWND p, int id, int code) {
    if (code != EN_KILLFOCUS || id < IDC_GES_EERSTE || id >= GesControl(kGesRijen, 0)) return;
    // The edit control's own modified flag tells whether the user typed anything; tabbing through
    // the 27 fields then causes no repainting.
    if (!SendDlgItemMessageA(p, id, EM_GETMODIFY, 0, 0)) return;
    STR_ALG_GESTAPELD& r = Staat<STR_ALG_GESTAPELD>().record;
    for (int rij = 0; rij < kGesRijen; ++rij)
        for (int k = 0; k < 3; ++k) GesWaarde(r, rij, k) = Alg_Lees(p, GesControl(rij, k));
    // Windows leaves this flag set until told otherwise. Without clearing it, each later focus
    // loss of this control would redraw the sketch again.
    SendDlgItemMessageA(p, id, EM_SETMODIFY, FALSE, 0);
    InvalidateRect(p, nullptr, TRUE);
}

// ---- dialog procedures ---------------------------------------------------------------------------

template <class R>
void Procedure(HWND pagina, UINT bericht, WPARAM wParam, LPARAM lParam, void (*init)(HWND),
               void (*commando)(HWND, int, int)) {
    AlgemeenModuleStaat<R>& m = Staat<R>();
    if (bericht == WM_INITDIALOG) {
        // The handle is stored before init runs, so code that asks the shared state for the page
        // during the filling already finds it.
        m.pagina = pagina;
        init(pagina);
    } else if (bericht == WM_COMMAND) {
        // Reported first, ahead of the page's own reaction, and for each command including the
        // notifications that arrive while init fills the controls. The page functions ignore
        // those, since they react to EN_KILLFOCUS only.
        InvoerGewijzigd(pagina, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam), 0);
        if (commando) commando(pagina, LOWORD(wParam), HIWORD(wParam));
    } else if (bericht == WM_DESTROY && m.pagina == pagina) {
        m.pagina = nullptr;
    }
}

// Shows the record and reads it straight back, so from the start the record holds what the page
// displays, rounded to the display formats. The result of the read is not used here.
void InitGek(HWND p) {
    Toon(p, Staat<STR_ALG_GEKOPPELD>().record, kGekVelden);
    LeesGek(p, &Staat<STR_ALG_GEKOPPELD>().record);
}
void InitKok(HWND p) {
    Toon(p, Staat<STR_ALG_KOKER>().record, kKokVelden);
    LeesKok(p, &Staat<STR_ALG_KOKER>().record);
}
// Fills the rows with the same row and column mapping that LeesGes uses to read them.
void InitGes(HWND p) {
    STR_ALG_GESTAPELD& r = Staat<STR_ALG_GESTAPELD>().record;
    for (int rij = 0; rij < kGesRijen; ++rij)
        for (int k = 0; k < 3; ++k) Alg_Zet(p, GesControl(rij, k), GesWaarde(r, rij, k), "%7.2f");
    LeesGes(p, &r);
}
// The name must be in its control before Lees4 is called, because Lees4 looks the profile up by
// the text on the page and replaces the stored profile values with those of the library.
void Init4(HWND p) {
    STR_ALG_4STRIPPEN& r = Staat<STR_ALG_4STRIPPEN>().record;
    Toon(p, r, k4sProfiel);
    Toon(p, r, k4sStrip);
    // One byte longer than the 48 used for names and zeroed, so a name that fills its field
    // without a terminator still ends properly after the memcpy.
    char naam[49] = {};
    std::memcpy(naam, r.profiel, sizeof r.profiel);
    SetDlgItemTextA(p, IDC_4S_NAAM, naam);
    Lees4(p, &r);
}
void Init2(HWND p) {
    STR_ALG_2STRIPPEN& r = Staat<STR_ALG_2STRIPPEN>().record;
    Toon(p, r, k2sProfiel);
    Toon(p, r, k2sStrip);
    char naam[49] = {};
    std::memcpy(naam, r.profiel, sizeof r.profiel);
    SetDlgItemTextA(p, IDC_2S_NAAM, naam);
    Lees2(p, &r);
}

// The profile values follow the name when it loses the focus (0 for an unknown name, no message).
void Commando4(HWND p, int id, int code) {
    if (id != IDC_4S_NAAM || code != EN_KILLFOCUS) return;
    char naam[48];
    STR_PROFIELWAARDEN w;
    ProfielOpzoeken(p, IDC_4S_NAAM, naam, &w);
    ToonProfiel4(p, w);
    // ToonProfiel4 writes Sy only for a doubly symmetric profile, and the zeroed record of an
    // unknown name need not count as one. Without this line the Sy of the previous profile could
    // stay on the page beside zeros.
    if (w.h == 0.0f) Alg_Zet(p, IDC_4S_SY, 0.0f, kAlgWaarde);
}
void Commando2(HWND p, int id, int code) {
    if (id != IDC_2S_NAAM || code != EN_KILLFOCUS) return;
    char naam[48];
    STR_PROFIELWAARDEN w;
    ProfielOpzoeken(p, IDC_2S_NAAM, naam, &w);
    ToonProfiel2(p, w);
}

// The coupled-parts page tells its parent with command 29001 that it goes.
constexpr WPARAM kGekEinde = 29001;
// WM_NCDESTROY comes after WM_DESTROY, so the shared state has already dropped the page handle
// when the parent gets its command. This message is not passed on to Procedure.
void ProcGek(HWND p, UINT b, WPARAM w, LPARAM l) {
    if (b == WM_NCDESTROY) {
        if (HWND ouder = GetParent(p)) SendMessageA(ouder, WM_COMMAND, kGekEinde, 0);
        return;
    }
    Procedure<STR_ALG_GEKOPPELD>(p, b, w, l, InitGek, nullptr);
}
// The coupled-parts page has no default processing: it answers 1, and to a hit test the default
// window procedure's code with the caption taken as border, so that the page cannot be dragged.
bool AntwoordGek(HWND p, UINT b, WPARAM w, LPARAM l, LRESULT* antwoord) {
    switch (b) {
        case WM_NCHITTEST: {
            const LRESULT code = DefWindowProcA(p, b, w, l);
            *antwoord = code == HTCAPTION ? HTBORDER : code;
            return true;
        }
        // The window's text and font stay with the default: a 1 there would be a false length or handle.
        case WM_SETTEXT:
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
        case WM_SETFONT:
        case WM_GETFONT: return false;
        default: *antwoord = 1; return true;
    }
}
void ProcKok(HWND p, UINT b, WPARAM w, LPARAM l) { Procedure<STR_ALG_KOKER>(p, b, w, l, InitKok, CommandoKok); }
void ProcGes(HWND p, UINT b, WPARAM w, LPARAM l) {
    // The page holds nine rows; the core reads ten layers, the tenth as the record keeps it.
    Staat<STR_ALG_GESTAPELD>().record.n = 10;
    Procedure<STR_ALG_GESTAPELD>(p, b, w, l, InitGes, CommandoGes);
}
void Proc4(HWND p, UINT b, WPARAM w, LPARAM l) { Procedure<STR_ALG_4STRIPPEN>(p, b, w, l, Init4, Commando4); }
void Proc2(HWND p, UINT b, WPARAM w, LPARAM l) { Procedure<STR_ALG_2STRIPPEN>(p, b, w, l, Init2, Commando2); }

// ---- reports -------------------------------------------------------------------------------------

const char* TGek(int n) { return Alg_Tekst(kGekGroep, n); }
const char* TKok(int n) { return Alg_Tekst(kKokGroep, n); }
const char* TGes(int n) { return Alg_Tekst(kGesGroep, n); }
const char* T4(int n) { return Alg_Tekst(k4sGroep, n); }
const char* T2(int n) { return Alg_Tekst(k2sGroep, n); }

// Prints the input in two value columns, one per part, and the results in pairs of label and
// value. With `resultaten` false the report ends after the input block.
void PrintGek(CKrgPagina* p, const char* titel, const STR_ALG_GEKOPPELD& r, bool resultaten) {
    InvoerKop(p, 7, titel, kGekGroep, 15005);
    // Starts with an empty piece for the label column, so the headings land above the two value
    // columns. Empty pieces of the heading text are dropped, as each would push the headings one
    // stop to the right.
    std::vector<std::string> kop{std::string()};
    for (const std::string& k : Koppen(TGek(2)))
        if (!k.empty()) kop.push_back(k);
    Kolommen(p, "|44r|56r", kop);
    Kolommen(p, "|44r|56r", {TGek(3), Tienmacht(r.I1, 9), Tienmacht(r.I2, 9)});
    Kolommen(p, "|44r|56r", {TGek(4), Getal(D(r.A1)), Getal(D(r.A2))});
    Kolommen(p, "|44r|56r", {TGek(5), Getal(D(r.z1)), Getal(D(r.z2))});
    Kolommen(p, kEen, {TGek(6), Getal(D(r.H))});
    if (!resultaten) return;
    ResultaatKop(p, 7, kGekGroep, 7);
    Kolommen(p, kTwee, {TGek(8), Getal(D(r.zc)), TGek(9), Tienmacht(r.Wboven, 9)});
    Kolommen(p, kTwee, {TGek(10), Getal(D(r.a1)), TGek(11), Tienmacht(r.Wonder, 9)});
    Kolommen(p, kTwee, {TGek(12), Getal(D(r.a2)), TGek(13), Getal(D(r.A))});
    Kolommen(p, kTwee, {TGek(14), Tienmacht(r.I, 9), TGek(15), Getal(D(r.i))});
}

void PrintKok(CKrgPagina* p, HWND pagina, void* tekst, const char* titel, const STR_ALG_KOKER& r, bool resultaten) {
    InvoerKop(p, 6, titel, kKokGroep, 15006);
    Kolommen(p, kEen, {TKok(2), Getal(D(r.H))});
    Kolommen(p, kEen, {TKok(3), Getal(D(r.B))});
    Kolommen(p, kEen, {TKok(4), Getal(D(r.tf))});
    Kolommen(p, kEen, {TKok(5), Getal(D(r.tw))});
    if (!resultaten) return;
    // When there is a code, three more lines are reserved so that the messages stay with the
    // results.
    ResultaatKop(p, r.code != 0 ? 12 : 9, kKokGroep, 6);
    Kolommen(p, kEen, {TKok(7), Tienmacht(r.I, 9)});
    Kolommen(p, kEen, {TKok(8), Tienmacht(r.W, 9)});
    Kolommen(p, kEen, {TKok(9), Getal(D(r.i))});
    Kolommen(p, kEen, {TKok(10), Getal(D(r.A))});
    Kolommen(p, kEen, {TKok(11), Tienmacht(r.S, 9)});
    ToonEnPrintMeldingen(pagina, tekst, p, KRKON_LIJST_MODULE, r.code, nullptr);
}

void PrintGes(CKrgPagina* p, const char* titel, const STR_ALG_GESTAPELD& r) {
    InvoerKop(p, 12, titel, kGesGroep, 15007);
    constexpr const char* kLagen = "|6r|24r|40r|56r";
    std::vector<std::string> kop{std::string()};
    for (const std::string& k : Koppen(TGes(2))) kop.push_back(k);
    Kolommen(p, kLagen, kop);
    // Rows are printed with their number on the page, not a running count: if row 2 is left out,
    // the third row is still printed as 3.
    for (int rij = 0; rij < kGesRijen; ++rij)
        if (r.bOnder[rij] > 0.0f && r.bBoven[rij] > 0.0f && r.h[rij] > 0.0f)
            Kolommen(p, kLagen, {std::string(), std::to_string(rij + 1), Getal(D(r.bOnder[rij])), Getal(D(r.bBoven[rij])),
                                 Getal(D(r.h[rij]))});
    ResultaatKop(p, 8, kGesGroep, 3);
    Kolommen(p, kTwee, {TGes(4), Tienmacht(r.A, 9), TGes(5), Getal(D(r.H))});
    Kolommen(p, kTwee, {TGes(6), Getal(D(r.i)), TGes(7), Tienmacht(r.S, 9)});
    Kolommen(p, kTwee, {TGes(8), Tienmacht(r.I, 9), TGes(9), Getal(D(r.zc))});  // zc is a length
    Kolommen(p, kTwee, {TGes(10), Tienmacht(r.Wboven, 9), TGes(11), Tienmacht(r.Wonder, 9)});
}

// The results reuse the labels of the input: 5, 6 and 7 name the area, Sy and Iy of the profile
// above and the values of the whole section below.
void Print4(CKrgPagina* p, const char* titel, const STR_ALG_4STRIPPEN& r, bool resultaten) {
    char naam[49] = {};
    std::memcpy(naam, r.profiel, sizeof r.profiel);
    InvoerKop(p, 10, titel, k4sGroep, 15008);
    Kolommen(p, kEen, {T4(2), naam});
    Kolommen(p, kEen, {T4(3), Getal(D(r.h))});
    Kolommen(p, kEen, {T4(4), Getal(D(r.tf))});
    Kolommen(p, kEen, {T4(5), Tienmacht(r.A, 10)});
    Kolommen(p, kEen, {T4(6), Tienmacht(r.Sy, 10)});
    Kolommen(p, kEen, {T4(7), Tienmacht(r.Iy, 10)});
    Kolommen(p, kEen, {T4(8), Getal(D(r.t))});
    Kolommen(p, kEen, {T4(9), Getal(D(r.b))});
    if (!resultaten) return;
    ResultaatKop(p, 8, k4sGroep, 10);
    Kolommen(p, kEen, {T4(7), Tienmacht(r.Ires, 10)});
    Kolommen(p, kEen, {T4(11), Tienmacht(r.W, 10)});
    Kolommen(p, kEen, {T4(6), Tienmacht(r.S, 10)});
    Kolommen(p, kEen, {T4(5), Tienmacht(r.Ares, 10)});
}

void Print2(CKrgPagina* p, const char* titel, const STR_ALG_2STRIPPEN& r, bool resultaten) {
    char naam[49] = {};
    std::memcpy(naam, r.profiel, sizeof r.profiel);
    InvoerKop(p, 11, titel, k2sGroep, 15009);
    Kolommen(p, kEen, {T2(2), naam});
    Kolommen(p, kEen, {T2(3), Getal(D(r.h))});
    Kolommen(p, kEen, {T2(4), Getal(D(r.tf))});
    Kolommen(p, kEen, {T2(5), Tienmacht(r.A, 10)});
    Kolommen(p, kEen, {T2(6), Tienmacht(r.Iy, 10)});
    Kolommen(p, kEen, {T2(7), Getal(D(r.tStrip))});
    Kolommen(p, kEen, {T2(8), Getal(D(r.bStrip))});
    Kolommen(p, kEen, {T2(9), Getal(D(r.tOnder))});
    Kolommen(p, kEen, {T2(10), Getal(D(r.bOnder))});
    if (!resultaten) return;
    ResultaatKop(p, 7, k2sGroep, 11);
    Kolommen(p, kEen, {T2(12), Tienmacht(r.I, 0)});
    Kolommen(p, kEen, {T2(13), Tienmacht(r.Wonder, 0)});
    Kolommen(p, kEen, {T2(14), Tienmacht(r.Wboven, 0)});
    // The area of the whole section, as the four-strip section prints it.
    Kolommen(p, kEen, {T2(5), Tienmacht(r.A + r.tOnder * r.bOnder + 2.0f * r.tStrip * r.bStrip, 0)});
}

void SjabloonGek() {
    RegistreerSjabloon(ALG_GEKOPPELD_SJABLOON,
                       {IDC_GEK_I1, IDC_GEK_A1, IDC_GEK_Z1, IDC_GEK_I2, IDC_GEK_A2, IDC_GEK_Z2, IDC_GEK_H});
}
void SjabloonKok() { RegistreerSjabloon(ALG_KOKER_SJABLOON, {IDC_KOK_H, IDC_KOK_B, IDC_KOK_TF, IDC_KOK_TW}); }
// Has its own layout of three columns. The rows run upward as in the sketch: row 0 is at y = 190
// and row 8 at y = 30, with the columns at x = 20, 80 and 140.
void SjabloonGes() {
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(ALG_GESTAPELD_SJABLOON))) return;
    win32::DialogTemplate t;
    t.cx = 420;
    t.cy = 260;
    t.style = WS_CHILD;
    for (int rij = 0; rij < kGesRijen; ++rij)
        for (int k = 0; k < 3; ++k)
            t.controls.push_back(QnSjabloonItem("Edit", GesControl(rij, k), 0, 20 + 60 * k, 190 - 20 * rij, 55, 14));
    t.controls.push_back(QnSjabloonItem("Static", 1254, 0, 220, 10, 190, 190));
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(ALG_GESTAPELD_SJABLOON), std::move(t));
}
void Sjabloon4() {
    RegistreerSjabloon(ALG_4STRIPPEN_SJABLOON,
                       {IDC_4S_H, IDC_4S_TF, IDC_4S_A, IDC_4S_SY, IDC_4S_IY, IDC_4S_T, IDC_4S_B}, IDC_4S_NAAM);
}
void Sjabloon2() {
    RegistreerSjabloon(ALG_2STRIPPEN_SJABLOON,
                       {IDC_2S_H, IDC_2S_TF, IDC_2S_A, IDC_2S_IY, IDC_2S_T_ONDER, IDC_2S_B_ONDER, IDC_2S_T_STRIP,
                        IDC_2S_B_STRIP},
                       IDC_2S_NAAM);
}

// The common way to open a page. The record is handed to the module's shared state, which creates
// the window with the given procedure, first control and sketch routine. KrGuard gets nullptr as
// its result for a failure.
template <class R>
HWND Maak(KrConHostPart* deel, void* tekst, R* record, HWND* pagina, int sjabloon, RUzKonDialoogProc proc,
          int eerste, void (*registreer)(), RUzKonTekenRoutine schets) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        // Cleared before anything can fail, so the caller never keeps an old handle after a
        // refused call.
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        // The template has to be registered before the page is created from it.
        registreer();
        return Staat<R>().Maak(deel, tekst, *record, pagina, sjabloon, proc, eerste, schets);
    });
}

}  // namespace

// An input the core cannot take is refused with its message box; the step then fails, so that
// no results of an earlier calculation are printed as if they were this input's.
int Algemeen2ProfielenGekoppeld_Bereken(HWND pagina, STR_ALG_GEKOPPELD* r) {
    // Written as !(v >= 0.01f) and not as v < 0.01f so that NaN is refused too. It stops at the
    // first value that fails, so there is one message however many inputs are too small.
    for (float v : {r->I1, r->A1, r->I2, r->A2, r->z1, r->z2, r->H})
        if (!(v >= 0.01f)) {
            Alg_Melding(pagina, TXT_ALG_GEKOPPELD_NUL, TXT_ALG_INVOERFOUT);
            // The results are cleared on refusal, because the record may still hold those of the
            // previous calculation.
            r->zc = r->a1 = r->a2 = r->I = r->Wboven = r->Wonder = r->A = r->i = 0.0f;
            return 0;
        }
    Gekoppeld_Grootheden(r->H, r->I1, r->A1, r->I2, r->A2, r->z1, r->z2, &r->zc, &r->a1, &r->a2, &r->I, &r->Wboven,
                         &r->Wonder, &r->A, &r->i);
    return 1;
}

int AlgemeenSamengesteldeKoker_Bereken(HWND pagina, STR_ALG_KOKER* r) {
    // The height is tested first and only one message is shown. With H = 100 and tf = 60 the
    // flanges need 120, which is refused; H = 120 with tf = 60 just passes, as the tests are for
    // greater than.
    const UINT fout = 2.0f * r->tf > r->H ? UINT{TXT_ALG_KOKER_HOOGTE}
                      : r->tw > r->B       ? UINT{TXT_ALG_KOKER_BREEDTE}
                                           : 0u;
    if (fout) {
        Alg_Melding(pagina, fout, TXT_ALG_INVOERFOUT);
        r->I = r->W = r->i = r->A = r->S = 0.0f;
        r->code = 0;
        return 0;
    }
    // The code is kept in the record because two later steps need it: the messages on screen and
    // those in the report.
    r->code = Koker_Grootheden(r->H, r->B, r->tf, r->tw, &r->I, &r->W, &r->i, &r->A, &r->S);
    return 1;
}

extern "C" {

// ---- two coupled parts -----------------------------------------------------------------------------

HWND Algemeen2ProfielenGekoppeld_CreateDialog(KrConHostPart* deel, void* tekst, STR_ALG_GEKOPPELD* record,
                                               HWND* pagina) {
    // The page handle is caught in a local so that the special answers can be installed even when
    // the caller passes no `pagina`.
    HWND eigen = nullptr;
    HWND c = Maak(deel, tekst, record, &eigen, ALG_GEKOPPELD_SJABLOON, ProcGek, IDC_GEK_I1, SjabloonGek, SchetsGek);
    if (eigen) KrCon_ZetPaginaAntwoord(eigen, AntwoordGek);
    if (pagina) *pagina = eigen;
    return c;
}

int32_t Algemeen2ProfielenGekoppeld_CheckInputAndGetData(STR_ALG_GEKOPPELD* record) {
    return KrGuard(int32_t{0}, [&] { return Staat<STR_ALG_GEKOPPELD>().Controleer(record, LeesGek); });
}

// Copies the caller's record into the shared state, calculates there and prints from there; the
// caller's record is only read. Returns 0 for a missing record or refused input, in both cases
// before anything is printed. Without `uitvoer` it calculates only.
int32_t Algemeen2ProfielenGekoppeld_CalculateAndOutput(CKrgPagina* uitvoer, void* tekst, const char* titel,
                                                       STR_ALG_GEKOPPELD* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        auto& m = Staat<STR_ALG_GEKOPPELD>();
        std::memcpy(&m.record, record, sizeof *record);
        (void)tekst;
        if (!Algemeen2ProfielenGekoppeld_Bereken(m.Pagina(), &m.record)) return 0;
        if (uitvoer) PrintGek(uitvoer, titel, m.record, !TestRun_ZonderResultaten());
        return 1;
    });
}

// ---- built-up box --------------------------------------------------------------------------------------

HWND AlgemeenSamengesteldeKoker_CreateDialog(KrConHostPart* deel, void* tekst, STR_ALG_KOKER* record, HWND* pagina) {
    return Maak(deel, tekst, record, pagina, ALG_KOKER_SJABLOON, ProcKok, IDC_KOK_H, SjabloonKok, SchetsKok);
}

// Controleer gets the module's own read function, so the checks on leaving the page are the same
// as those made when it is filled.
int32_t AlgemeenSamengesteldeKoker_CheckInputAndGetData(STR_ALG_KOKER* record) {
    return KrGuard(int32_t{0}, [&] { return Staat<STR_ALG_KOKER>().Controleer(record, LeesKok); });
}

int32_t AlgemeenSamengesteldeKoker_CalculateAndOutput(CKrgPagina* uitvoer, void* tekst, const char* titel,
                                                      STR_ALG_KOKER* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        auto& m = Staat<STR_ALG_KOKER>();
        std::memcpy(&m.record, record, sizeof *record);
        if (!AlgemeenSamengesteldeKoker_Bereken(m.Pagina(), &m.record)) return 0;
        // Runs between calculation and report: when it returns 0 the step fails and the report is
        // not printed.
        if (!ToonMeldingenInDialoog(m.Pagina(), tekst, uitvoer, titel, KRKON_LIJST_MODULE, m.record.code, nullptr))
            return 0;
        if (uitvoer) PrintKok(uitvoer, m.Pagina(), tekst, titel, m.record, !TestRun_ZonderResultaten());
        return 1;
    });
}

// ---- stacked layers ----------------------------------------------------------------------------------

HWND AlgemeenGestapeldProfiel_CreateDialog(KrConHostPart* deel, void* tekst, STR_ALG_GESTAPELD* record, HWND* pagina) {
    return Maak(deel, tekst, record, pagina, ALG_GESTAPELD_SJABLOON, ProcGes, IDC_GES_EERSTE, SjabloonGes, SchetsGes);
}

int32_t AlgemeenGestapeldProfiel_CheckInputAndGetData(STR_ALG_GESTAPELD* record) {
    return KrGuard(int32_t{0}, [&] { return Staat<STR_ALG_GESTAPELD>().Controleer(record, LeesGes); });
}

int32_t AlgemeenGestapeldProfiel_CalculateAndOutput(CKrgPagina* uitvoer, void* tekst, const char* titel,
                                                    STR_ALG_GESTAPELD* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        auto& m = Staat<STR_ALG_GESTAPELD>();
        std::memcpy(&m.record, record, sizeof *record);
        STR_ALG_GESTAPELD& r = m.record;
        // Works on r.n layers, and n comes from the caller's record that was just copied in, not
        // from the page procedure. The code goes to a file-level variable, and a next calculation
        // overwrites it.
        gGestapeldCode = Gestapeld_Grootheden(r.n, r.bOnder, r.bBoven, r.h, &r.A, &r.H, &r.zc, &r.I, &r.Wonder,
                                              &r.Wboven, &r.i, &r.S);
        if (!ToonMeldingenInDialoog(m.Pagina(), tekst, uitvoer, titel, KRKON_LIJST_MODULE, gGestapeldCode, nullptr))
            return 0;
        if (uitvoer) PrintGes(uitvoer, titel, r);
        return 1;
    });
}

// ---- I-profile with four strips ---------------------------------------------------------------------------

HWND AlgemeenIProfielMet4Strippen_CreateDialog(KrConHostPart* deel, void* tekst, STR_ALG_4STRIPPEN* record,
                                               HWND* pagina) {
    return Maak(deel, tekst, record, pagina, ALG_4STRIPPEN_SJABLOON, Proc4, IDC_4S_NAAM, Sjabloon4, Schets4);
}

int32_t AlgemeenIProfielMet4Strippen_CheckInputAndGetData(STR_ALG_4STRIPPEN* record) {
    return KrGuard(int32_t{0}, [&] { return Staat<STR_ALG_4STRIPPEN>().Controleer(record, Lees4); });
}

// Has no check of its own on the values and shows no messages: it relies on CheckInputAndGetData
// having run, and returns 0 only for a missing record or through KrGuard.
int32_t AlgemeenIProfielMet4Strippen_CalculateAndOutput(CKrgPagina* uitvoer, void*, const char* titel,
                                                        STR_ALG_4STRIPPEN* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        auto& m = Staat<STR_ALG_4STRIPPEN>();
        std::memcpy(&m.record, record, sizeof *record);
        STR_ALG_4STRIPPEN& r = m.record;
        // The inputs go in by value and the results into other fields of the same record, so the
        // profile's A and Iy remain for the input block next to the section's Ares and Ires.
        IProfielMet4Strippen_Grootheden(r.h, r.tf, r.A, r.Sy, r.Iy, r.t, r.b, &r.Ires, &r.W, &r.S, &r.Ares);
        if (uitvoer) Print4(uitvoer, titel, r, !TestRun_ZonderResultaten());
        return 1;
    });
}

// ---- I-profile with two strips ------------------------------------------------------------------------------

HWND AlgemeenIProfielMet2Strippen_CreateDialog(KrConHostPart* deel, void* tekst, STR_ALG_2STRIPPEN* record,
                                               HWND* pagina) {
    return Maak(deel, tekst, record, pagina, ALG_2STRIPPEN_SJABLOON, Proc2, IDC_2S_NAAM, Sjabloon2, Schets2);
}

int32_t AlgemeenIProfielMet2Strippen_CheckInputAndGetData(STR_ALG_2STRIPPEN* record) {
    return KrGuard(int32_t{0}, [&] { return Staat<STR_ALG_2STRIPPEN>().Controleer(record, Lees2); });
}

// Same course as the four-strip step: copy, calculate in the shared record, print. The area is not
// among the results here; Print2 adds it up from the inputs.
int32_t AlgemeenIProfielMet2Strippen_CalculateAndOutput(CKrgPagina* uitvoer, void*, const char* titel,
                                                        STR_ALG_2STRIPPEN* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        auto& m = Staat<STR_ALG_2STRIPPEN>();
        std::memcpy(&m.record, record, sizeof *record);
        STR_ALG_2STRIPPEN& r = m.record;
        IProfielMet2Strippen_Grootheden(r.h, r.tf, r.A, r.Iy, r.tOnder, r.bOnder, r.tStrip, r.bStrip, &r.I, &r.Wonder,
                                        &r.Wboven);
        if (uitvoer) Print2(uitvoer, titel, r, !TestRun_ZonderResultaten());
        return 1;
    });
}

}  // extern "C"
