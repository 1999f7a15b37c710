// The input-data section of the connection report: caption, project block, general data, the
// connection figure and the input tables (profiles, materials, section properties, plates, bolt
// rows, bolt, anchor and concrete data, the welds of tube joints).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "CQnRct.h"
#include "StlDrsnKlasse.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "stlbrand.h"
#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbpr.h"
#include "vrbutil.h"
#include "vrbverband_minbreedte.h"
#include "vrbverbandberekening.h"
#include "vrbtek.h"
#include <cstdlib>

using namespace vrbpr;

namespace {

// These buffers hold format texts from group 45109. KRVRB_UitvoerVerbindingInvoerGegevens refills
// them on each run that has a connection and output settings, and the getters below hand out four
// of them. As statics they start zeroed, so until the first such run a getter returns an empty
// text. They are shared by the whole process, so two runs at once would write to the same memory.
char szFmtKnoopZonderFouten[40];
char szFmtKnoopMetFouten[40];
char szFmtInvoerKop[60];
char szFmtIteratie[15];
char szFmtCombinaties[40];

// Copies a text of group 45109 into a fixed buffer. A text longer than the buffer is cut but still
// terminated, so a longer format in the resources can lose its last placeholders without any sign.
// Pass the size of the array itself, as the callers do with sizeof.
void Kopieer(char* buf, size_t n, int32_t item) { std::snprintf(buf, n, "%s", Groep(45109, item).GetString()); }

// Reads at most 47 characters, so a name that fills its field without a terminator is not read
// beyond it. Trailing blanks are dropped, which lets the callers compare names and test them with
// empty().
std::string Naam47(const char* profiel) { return TrimRight(std::string(profiel, strnlen(profiel, 47))); }

// Gives access to the section results of one member, or null when there are no results at all or
// the index falls outside 0 to 4. Klasse and DgFyd build on this and turn a null into 0, so
// callers must read 0 as "not calculated".
const STR_DOORSN_STAALSTAAF* DG(const STR_VERBINDING* vrb, int i) {
    const STR_DOORSN_STAALSTAAF* dg = vrb->inv.ig.DG.get();
    return dg && i >= 0 && i < 5 ? dg + i : nullptr;
}
// A result of 0 means that no class is known. Vrb_PrintMaterialen then falls back on the default
// class of the profile record.
int32_t Klasse(const STR_VERBINDING* vrb, int i) {
    const STR_DOORSN_STAALSTAAF* d = DG(vrb, i);
    return d ? d->ePG_Klasse : 0;
}
// Without section results this gives 0, which Vrb_IsProfielMateriaalUniform compares with the
// strength of the grade. Missing results therefore count as a difference there.
float DgFyd(const STR_VERBINDING* vrb, int i) {
    const STR_DOORSN_STAALSTAAF* d = DG(vrb, i);
    return d ? d->fMG_fyd : 0.0f;
}

// The name with direction 1 for a member used about its weak axis.
std::string RichtingNaam(const STR_VERBINDING* vrb, int i, bool altijd) {
    char naam[48] = {};
    std::snprintf(naam, sizeof naam, "%s", Naam47(vrb->inv.pa[i].Profiel).c_str());
    // A member that continues another one takes its profile type from record 0. For the others the
    // index is held at 3, so member 4 never reads a record number 4.
    const int rec = Vrb_IsVervolgStaaf(vrb, i) ? 0 : std::min(i, 3);
    if (vrb->inv.pa[i].eIsZ == 1) {
        // The name can already carry a direction. With altijd false it is overwritten only if the
        // direction read from it is 0 or 2; with altijd true it is always set to 1. The name is
        // changed in the local copy, so the input keeps its own text.
        const int32_t r = KRPRF_BepaalProfielRichtingUitProfielnaam(naam);
        if (altijd || r == 0 || r == 2) KRPRF_ZetProfielRichtingInProfielnaam(naam, 48, 1, vrb->inv.pg[rec].type);
    }
    return naam;
}

// Profile types 11 and 12 are described as hot or cold formed, the others as rolled or welded. For
// those others the field gewalst must be 1 or 2; another value is reported by the assertion. The
// text is cut to 19 characters to fit the table columns.
CString ProductieTekst(const STR_PROFIEL_GEG& pg) {
    if (pg.type == 11 || pg.type == 12) return Cut(Vrb_GetTekst_WarmKoud(pg.warm_koud, "KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD").str(), 19);
    if (pg.gewalst != 1 && pg.gewalst != 2)
        TT_AssertFailed("pVRB->inv.pg[ipZijde].gewalst == GEWALST || pVRB->inv.pg[ipZijde].gewalst == GELAST", __FILE__,
                        __LINE__, "TT_ASSERT");
    return Cut(Vrb_GetTekst_Gewalst(pg.gewalst, "KRPRF_STAAL_GEWALST_OF_GELAST").str(), 19);
}

// Cuts towards zero and does not round by itself; the callers add 0.5 first.
int32_t Trunc(double v) { return static_cast<int32_t>(v); }

// A stand-in for the connection figure until the drawing lands: the frame of the figure area with
// the connection's name.
// The connection drawing as the report's figure, in the figure area that krg_FigStart opened.
void Figuur(CKrgPagina* p, HMODULE module, int32_t waarde1, int32_t waarde2, const STR_UITVOER_INSTELLINGEN* u,
            const STR_DXF_INFO* dxf, const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb, float W,
            float H, float S, const VrbStijl* stijlen, int32_t waarde3) {
    // The drawing reads but does not keep the settings; absent ones are the defaults.
    STR_DXF_INFO d = dxf ? *dxf : STR_DXF_INFO{};
    // The settings are copied because the drawing call takes non-const pointers. Changes it makes
    // end in the local copies and never reach the caller's settings. Without settings from the
    // caller the drawing mode for bolts is set to 2 on the line below, instead of the value from
    // the default initialisation.
    STR_ALGEMENE_INSTELLINGEN g = alg ? *alg : STR_ALGEMENE_INSTELLINGEN{};
    if (!alg) g.BoutTekenMode = 2;
    // The cast is needed only because the drawing function takes a non-const connection. The
    // object belongs to the caller, so the drawing must leave it as it is.
    STR_VERBINDING* v = const_cast<STR_VERBINDING*>(vrb);
    // The drawing call can set this pointer to zoom data, which this function then owns and
    // releases with std::free. The memory must therefore come from the malloc family. If nothing
    // was allocated the pointer stays null, and freeing null does nothing.
    VrbZoomData* z = nullptr;
    KRVRB_TekenVerbinding(p, module, waarde1, waarde2, 0, u, &d, &g, v, p->margeLinks, p->figY, W, H, S, 0, 0.0f,
                          0.0f, 0.0f, 1.0f, &z, stijlen, waarde3, Vrb_GetKleurUitvoer());
    std::free(z);
}

}  // namespace

// These getters return the address of the shared buffer, not a copy. A pointer kept by a caller
// shows the new text after the next run.
const char* Vrb_FmtKnoopZonderFouten() { return szFmtKnoopZonderFouten; }
const char* Vrb_FmtKnoopMetFouten() { return szFmtKnoopMetFouten; }
const char* Vrb_FmtIteratie() { return szFmtIteratie; }
const char* Vrb_FmtCombinaties() { return szFmtCombinaties; }

// Prints a dash for values that do not exceed 0.005, so zero and negative values also become "-".
// NaN fails the comparison and gives a dash too, while infinity passes it and comes back as "?"
// from Vrb_MaatTekst.
std::string Vrb_MaatOfStreep(double waarde) { return waarde > 0.005 ? Vrb_MaatTekst(waarde) : std::string("-"); }

// Formats with maxDec decimals first and then strips trailing zeros down to minDec. With 0 and 2
// decimals 168.3 becomes "168.30" and then "168.3", and 12 becomes "12". With 1 and 2 decimals 12
// stays "12.0".
std::string Vrb_MaatTekst(double waarde, int32_t minDec, int32_t maxDec) {
    maxDec = std::clamp(maxDec, 0, 6);
    // The upper limit is clamped first, because it is the bound for minDec here. In the other
    // order a minDec above maxDec could survive, and std::clamp requires that its lower bound is
    // not above its upper one.
    minDec = std::clamp(minDec, 0, maxDec);
    // NaN and infinity have no decimal notation, so they are caught before the formatting and show
    // as a question mark.
    if (!std::isfinite(waarde)) return "?";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(maxDec), waarde);
    std::string t = buf;
    const size_t punt = t.find('.');
    // With maxDec 0 there is no point in the text and this step is skipped. Otherwise the zeros of
    // a whole number such as "100" would be at risk of being stripped.
    if (punt != std::string::npos) {
        size_t eind = t.size();
        while (eind > punt + 1 + static_cast<size_t>(minDec) && t[eind - 1] == '0') --eind;
        if (eind == punt + 1) eind = punt;  // no decimals left: no point either
        t.resize(eind);
    }
    // A value that rounds to zero prints without its sign.
    if (t.find_first_not_of("-0.") == std::string::npos && t[0] == '-') t.erase(0, 1);
    // A value such as -0.001 with two decimals passes through "-0.00" and "-0" and leaves here as
    // "0". The sign test comes after the stripping and looks only at the characters left, so -0.5
    // keeps its sign.
    return t;
}

// Returns "?" for a negative number or for a text that the library does not have. A missing text
// thus shows in the report as a question mark instead of reaching GetResTekst.
CString QnRct_GetTekstUitGroep(int32_t groep, int32_t n) {
    HMODULE m = KRLIB_GetTxtLib();
    if (n < 0 || !KRLIB_GetResTekst(m, MAKEINTRESOURCE(groep), n)) return CString("?");
    return CString(GetResTekst(m, MAKEINTRESOURCE(groep), n));
}

// Puts the label at the left and the text of the chosen value at the right of the same line. A
// null label prints as nothing; an unknown value prints as "?" through QnRct_GetTekstUitGroep.
void Vrb_PrintLabelTekstUitGroep(CKrgPagina* p, const char* label, int32_t waarde, int32_t groep) {
    krg_Printf(p, "%s", label ? label : "");  // the label is text, not a format
    krg_PrintRight(p, QnRct_GetTekstUitGroep(groep, waarde), -1);
}

// ---- general data --------------------------------------------------------------------------------

void Vrb_PrintBasisGegevens(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, const char* knoopTekst) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int32_t type = inv.alg.VerbType;
    const bool balkKolom = type >= 2 && type <= 6, voet = type == 1;
    int32_t gebout = 0, gelast = 0, dwars = 0;
    KRVRB_BepaalVerbMethodeOfHybride(vrb, 5, &gebout, &gelast, &dwars);
    const bool moment = gebout || gelast;
    Vrb_PrintBlokStart(p, vrb, 10, 0.0f, 47741);
    krg_Sel_font(p, 3);
    Regel(p, TrimRight(Cut(Groep(45102, 1).str(), 79)));
    // Groups 1 and 2 show the connection name beside the heading, and group 3 prints the heading
    // alone. Any other group means that the type has no place in this report, which the assertion
    // reports.
    const int32_t groep = KRVRB_GetVerbGroep(type);
    if (groep == 1 || groep == 2) {
        const std::string naam = TrimRight(std::string(inv.alg.Naam, strnlen(inv.alg.Naam, 20)));
        krg_PrintRight(p, naam.c_str(), -1);
    } else if (groep != 3) {
        TT_AssertFailed("FALSE", __FILE__, __LINE__, "TT_ASSERT");
    }
    krg_Sel_font(p, 2);
    krg_PrintUnderLine(p);
    // Label at the left, value at the right, both on one line. The value is already finished text,
    // so the rows below do their own formatting first.
    auto rij = [&](int32_t label, const std::string& waarde) {
        krg_Printf(p, "%s", Groep(45102, label).GetString());
        krg_PrintRight(p, waarde.c_str(), -1);
    };
    std::string typeNaam = Str(module, 47200 + type, 49);
    if (balkKolom) {
        std::string methoden;
        // Adds the method names of the two sides to the type name. If both sides are in use with
        // different methods, the names are joined as "first+second"; if both have the same method,
        // it is named once.
        for (int i = 1; i <= 2; ++i) {
            if (inv.pa[i].Keuze != 1) continue;
            if (inv.pa[i].Methode < 1 || inv.pa[i].Methode > 7)
                TT_AssertFailed("pVRB->inv.pa[ipZijde].Methode >= VRMGEBOUT && pVRB->inv.pa[ipZijde].Methode <= "
                                "VRMGEBOUT_LIJFPLAAT",
                                __FILE__, __LINE__, "TT_ASSERT");
            if (i == 2 && inv.pa[2].Methode == inv.pa[1].Methode) continue;
            // The plus sign is written only when side 1 is in use and has put its own name in
            // front. With side 2 alone the text starts directly with the name of its method.
            if (i == 2 && inv.pa[1].Keuze == 1) methoden += "+";
            methoden += QnRct_GetTekstUitGroep(45133, inv.pa[i].Methode).str();
        }
        typeNaam = Cut(typeNaam + " " + methoden, 49);
    }
    rij(4, typeNaam);
    // A comma or a hyphen in the text means a list or a range of joints and selects label 6,
    // anything else label 5. So "3" gets label 5, while "3,5" and "3-8" get label 6. A null or
    // empty text gives no row.
    if (knoopTekst && *knoopTekst)
        rij(std::strpbrk(knoopTekst, ",-") ? 6 : 5, knoopTekst);
    // The added 0.5 makes the cut a rounding to the nearest whole number: a strength of 234.6
    // becomes 235.1 and prints as "235".
    if (type >= 1 && type <= 6) rij(14, Fmt("%d", Trunc(inv.alg.fyd + 0.5)));
    if (groep == 1 || groep == 2) rij(15, Fmt("%d", Trunc(inv.alg.Hoek + 0.5)));
    if ((balkKolom || voet) && moment) rij(16, QnRct_GetTekstUitGroep(40002, inv.alg.KlassKonstr).str());
    if ((type == 2 || type == 4 || type == 5 || type == 6) && moment)
        rij(17, QnRct_GetTekstUitGroep(40002, inv.alg.KolomKlassifikatie).str());
    if (type == 3 || type == 5 || type == 6 || type == 13 || type == 14) rij(18, QnRct_NeeJa(inv.alg.Symmetrisch).str());
    if ((type == 2 || type == 4 || type == 5 || type == 6) && moment) rij(19, QnRct_NeeJa(inv.alg.AfschuivingAktief).str());
    if (balkKolom || voet) rij(22, QnRct_GetTekstUitGroep(40011, inv.alg.RekenModel).str());
    if ((balkKolom || voet) && moment) {
        rij(23, QnRct_GetTekstUitGroep(40013, inv.alg.StatischSysteem).str());
        rij(24, QnRct_NeeJa(inv.alg.PlastischScharnierAanwezig).str());
        rij(26, QnRct_NeeJa(inv.alg.eAlternatieveMethodeTstub).str());
    }
    if (voet) rij(20, QnRct_NeeJa(inv.prg.PoerGewapend).str());
    Attr(p, "");
}

// Prints the minimum throat thickness of the welds of tube joints. Types 11 and 12 give one row,
// from member 1. Types 13 and 14 give a row for each of the members 1 to 3 that is in use. The
// thickness keeps at least one decimal, so 5 prints as "5.0".
void Vrb_PrintLasafmetingenBuis(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    const int32_t type = vrb->inv.alg.VerbType;
    Vrb_PrintBlokStart(p, vrb, 13, 0.0f, 0);
    krg_Sel_font(p, 3);
    Regel(p, Groep(45136, 1).str());
    krg_Sel_font(p, 2);
    krg_PrintAt(p, 0.0f, Groep(45136, 2), -1);
    krg_PrintUnderLine(p);
    if (type == 11 || type == 12) {
        Regel(p, Fmt(Groep(45136, 3), StrSpecial(module, 47466, 79), Vrb_MaatTekst(vrb->inv.pa[1].MinKeeldikte, 1)));
    } else if (type == 13 || type == 14) {
        for (int i = 1; i <= 3; ++i)
            if (vrb->inv.pa[i].Keuze == 1)
                Regel(p, Fmt(Groep(45136, 3), StrSpecial(module, 47461 + i, 79), Vrb_MaatTekst(vrb->inv.pa[i].MinKeeldikte, 1)));
    }
    Attr(p, "");
}

// ---- profiles and materials ------------------------------------------------------------------

bool Vrb_IsProfielMateriaalUniform(const STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int32_t groep = KRVRB_GetVerbGroep(inv.alg.VerbType);
    // Group 3 is always uniform, so its connections never get the separate material table.
    if (groep == 3) return true;
    const int n = groep == 1 ? 4 : groep == 2 ? 5 : 0;
    // Maps a member to its profile and material record. A continuing member shares record 0 and
    // the others are held at 3, because the member list runs one further than the records used
    // here.
    auto rec = [&](int b) { return Vrb_IsVervolgStaaf(vrb, b) ? 0 : std::min(b, 3); };
    // Members not in use do not count. In group 1 member 3 also needs a connection type that has
    // an upper profile, otherwise leftover input for it could spoil the comparison.
    auto telt = [&](int b) {
        if (inv.pa[b].Keuze != 1) return false;
        return !(groep == 1 && b == 3 && !KRVRB_IsBovenProfielAanwezig(inv.alg.VerbType));
    };
    // Brings a name down to the bare profile: direction removed and letters in upper case. Two
    // members with the same profile that differ only in direction or in the case of a letter are
    // then compared with each other.
    auto kaal = [&](int b) {
        char naam[48] = {};
        std::snprintf(naam, sizeof naam, "%s", Naam47(inv.pa[b].Profiel).c_str());
        int32_t r = 0;
        KRPRF_Strip_Rich(naam, &r, 0);
        std::string s = naam;
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values, which a plain char with an accented letter can have.
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    for (int b = 0; b < n; ++b) {
        if (!telt(b)) continue;
        const int j = rec(b);
        // The tolerance of 0.1 absorbs float noise. Without section results DgFyd gives 0, so any
        // counted member with a real grade strength makes the answer false here.
        if (std::fabs(DgFyd(vrb, b) - inv.mg[j].fyd_kwaliteit) > 0.1f) return false;
        // Every pair is tested once, since the inner index starts above the outer one. Pairs with
        // different bare names are free to differ and are passed over.
        for (int k = b + 1; k < n; ++k) {
            if (!telt(k) || kaal(b) != kaal(k)) continue;
            const int j2 = rec(k);
            if (inv.pg[j].gewalst != inv.pg[j2].gewalst || inv.pg[j].warm_koud != inv.pg[j2].warm_koud) return false;
            if (Klasse(vrb, b) != Klasse(vrb, k)) return false;
            if (std::fabs(DgFyd(vrb, b) - DgFyd(vrb, k)) > 0.1f) return false;
        }
    }
    return true;
}

// Prints the table of members with profile, length, production method, eccentricity and angle. The
// layout differs per connection group. The uniform flag must be the same one that goes to
// Vrb_PrintProfielGegevens, because it decides whether the strengths stand here or in the material
// table.
void Vrb_PrintProfielen(CKrgPagina* p, const STR_VERBINDING* vrb, bool uniform) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int32_t type = inv.alg.VerbType;
    const int32_t groep = KRVRB_GetVerbGroep(type);
    int32_t regels = 0;
    if (type >= 1 && type <= 6) {
        // The count passed to the block start also covers the plates, stiffeners and haunches that
        // follow in the plate table, not just the profile rows. Two sides in use, each with one
        // backing plate, give 3 + 2 + 2 = 7.
        regels = 3;
        for (int s = 0; s < 2; ++s)
            if (inv.pa[s + 1].Keuze == 1)
                regels += 1 + (inv.olp[s].Keuze != 0) + (inv.lsch[s].Keuze != 0) + (inv.kon[0][s].Keuze != 0) +
                          (inv.kon[1][s].Keuze != 0);
        regels += (inv.opd.Keuze != 0) + (inv.sch[0].Keuze != 0) + (inv.sch[1].Keuze != 0) + (inv.afd.Keuze != 0);
    } else if (type == 11 || type == 12 || type == 21 || type == 22) {
        regels = 2;
    } else if (type == 13) {
        regels = 3;
    } else if (type == 14) {
        regels = 4;
    } else {
        TT_AssertFailed("FALSE", __FILE__, __LINE__, "TT_ASSERT");
    }
    Vrb_PrintBlokStart(p, vrb, regels, 0.0f, 47762);
    // Leaves the strength column blank when the data are not uniform. The column itself stays, so
    // the same table format serves both cases.
    auto grade = [&](float fyd) { return uniform ? Vrb_MaatTekst(fyd) : std::string(); };
    auto M = [](double v) { return Vrb_MaatTekst(v); };
    if (groep == 1) {
        krg_Sel_font(p, 3);
        Regel(p, Groep(45103, 0).str());
        krg_Sel_font(p, 2);
        Attr(p, Groep(45103, 1));
        krg_PrintAt(p, 0.0f, Groep(45103, 2), -1);
        Attr(p, Groep(45103, 1));
        krg_PrintUnderLine(p);
        // The row texts exist twice, once for each choice of the continuous profile, four numbers
        // apart. A beam on side 1 uses text 5 if DoorgaandProfiel is 1, and text 9 otherwise.
        const int o = inv.alg.DoorgaandProfiel == 1 ? 0 : 4;
        for (int i = 0; i <= 3; ++i) {
            if (inv.pa[i].Keuze != 1) continue;
            if (i == 3 && !KRVRB_IsBovenProfielAanwezig(type)) continue;
            // Members 0 and 3 are the column parts and show their direction in the name; the beams
            // show the name as entered. A member without a name is skipped on the next line.
            const std::string naam = i == 0 || i == 3 ? RichtingNaam(vrb, i, false) : Naam47(inv.pa[i].Profiel);
            if (naam.empty()) continue;
            // The upper column shows its profile like the column it continues (record 0, the
            // column's angle), not its length alone.
            const int rec = i == 3 ? 0 : i;
            const float hoek = i == 0 || i == 3 ? inv.alg.Hoek : inv.pa[i].Hoek;
            // The member of a base plate is its column (line "Kolom"), not a beam on the right.
            const int regel = i == 3 ? 7 : type == VBT_VOETPLAAT && i == 1 ? 4 : i + 4;
            Regel(p, Fmt(Groep(45103, regel + o), naam, M(inv.pa[i].L), ProductieTekst(inv.pg[rec]).GetString(),
                         M(inv.pa[i].Exc), M(hoek), grade(inv.pa[i].fyd)));
            // A class 4 section can have a calculated strength below that of its grade. This extra
            // row shows the reduced value, and only in a uniform table, where the full strength
            // has just been printed above it.
            if (uniform && Klasse(vrb, i) == 4 && inv.pa[i].fyd > DgFyd(vrb, i))
                Regel(p, Fmt(Groep(45103, 29), static_cast<double>(DgFyd(vrb, i))));
        }
        // The angle cleats exist only with methods 4 and 5. A side without that method, without a
        // chosen cleat or without a cleat name gives no row, even if old cleat data are still in
        // the input.
        for (int s = 0; s < 2; ++s) {
            const STR_HOEKSTAAL& hk = inv.hk_lf[s];
            const int32_t m = inv.pa[s + 1].Methode;
            if (inv.pa[s + 1].Keuze != 1 || (m != 4 && m != 5) || !hk.Keuze || !hk.pg.naam[0]) continue;
            Vrij(p, 2, 0, 2);
            char zijde[16];
            // The buffer first holds a code and Vrb_ReplaceBufferCodes replaces it in place with
            // the word for the side. The array is larger than the code because the word can be
            // longer.
            std::snprintf(zijde, sizeof zijde, "%s", s == 0 ? "@re@" : "@li@");
            Vrb_ReplaceBufferCodes(zijde, sizeof zijde);
            if (hk.pg.gewalst != 1 && hk.pg.gewalst != 2)
                TT_AssertFailed("pVRB->inv.hk_lf[icZijde].pg.gewalst == GEWALST || pVRB->inv.hk_lf[icZijde].pg.gewalst "
                                "== GELAST",
                                __FILE__, __LINE__, "TT_ASSERT");
            Regel(p, Fmt(Groep(45103, 26), zijde, Naam47(hk.pg.naam), M(hk.L),
                         Vrb_GetTekst_Gewalst(hk.pg.gewalst, "KRPRF_STAAL_GEWALST_OF_GELAST").GetString(), M(hk.Exc),
                         M(hk.mg.fyd_kwaliteit)));
            // Only an angle with unequal legs gets this line, since with equal legs it makes no
            // difference which one lies against the plate. The choice KeuzeKorteBeenKops then
            // picks text 27 or 28.
            if (std::fabs(hk.pg.h - hk.pg.b) > 0.1f) Regel(p, Groep(45103, hk.KeuzeKorteBeenKops == 1 ? 27 : 28).str());
        }
    } else if (groep == 2) {
        krg_Sel_font(p, 3);
        Regel(p, Groep(45103, 0).str());
        krg_Sel_font(p, 2);
        Attr(p, Groep(45103, 12));
        krg_PrintAt(p, 0.0f, Groep(45103, 13), -1);
        krg_PrintUnderLine(p);
        const uint8_t brand = KRSTL_IsBrandBerekeningActief(&inv.ig);
        // Index 0 is the chord and the braces follow from 1. The clamp limits a damaged count to
        // four braces, so the arrays are not read beyond member 4.
        for (int u = 0; u <= std::clamp<int>(vrb->ba.iAantalWandstaven, 0, 4); ++u) {
            const std::string naam = RichtingNaam(vrb, u, true);
            const STR_PROFIEL_GEG& pg = inv.pg[std::min(u, 3)];
            const std::string gr = grade(inv.pa[u].fyd);
            // The value of epsilon depends on the strength and on whether the fire calculation is
            // active. It is printed with two decimals, and left blank like the strength when the
            // table is not uniform.
            const std::string eps = uniform ? Fmt("%4.2f", static_cast<double>(KRSTL_Bep_Epsilon_bij_fy(inv.pa[u].fyd, brand))) : "";
            if (u == 0) {
                // This call answers with a group number, not with yes or no. Group 9 gives the
                // rolled or welded text and groups 12 and 15 the hot or cold formed text. Any
                // other section is reported and the chord row is skipped, after which the braces
                // are still printed.
                const int16_t k = KRPRF_IsProfKenmerk(pg.type, 9);
                CString prod;
                if (k == 9) prod = ProductieTekst(pg);
                // A rectangular hollow chord (group 12) is a tube like a circular one: hot-finished
                // or cold-formed; it is not left out of the table.
                else if (k == 15 || k == 12) prod = Vrb_GetTekst_WarmKoud(pg.warm_koud, "KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD");
                else {
                    TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
                    continue;
                }
                Regel(p, Fmt(Groep(45103, 15), naam, prod.GetString(), M(inv.alg.Hoek), gr, eps));
            } else {
                if (pg.warm_koud <= 0)
                    TT_AssertFailed("pVRB->inv.pg[ipZijde].warm_koud > 0", __FILE__, __LINE__, "TT_ASSERT");
                // Types 11 and 12 have one text for their brace, number 16. The other types start
                // one higher: brace 1 uses text 17, brace 2 text 18 and brace 3 text 19.
                const int t = (inv.alg.VerbType == 11 || inv.alg.VerbType == 12) ? u + 15 : u + 16;
                Regel(p, Fmt(Groep(45103, t), naam,
                             Vrb_GetTekst_WarmKoud(pg.warm_koud, "KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD").GetString(),
                             M(inv.pa[u].Exc), M(inv.pa[u].Hoek), gr, eps));
            }
        }
    } else if (groep == 3) {
        krg_Sel_font(p, 3);
        Regel(p, Groep(45103, 0).str());
        krg_Sel_font(p, 2);
        Attr(p, Groep(45103, 20));
        krg_PrintAt(p, 0.0f, Groep(45103, 21), -1);
        krg_PrintUnderLine(p);
        const std::string naam = Naam47(inv.pa[1].Profiel);
        if (inv.pa[1].Keuze == 1 && !naam.empty()) {
            Regel(p, Fmt(Groep(45103, 23), naam, M(inv.pa[1].fyd)));
            // The strip shows the larger of its own width and the minimum width that the
            // connection needs. With a strip of 80 and a minimum of 95 the table shows 95.
            Regel(p, Fmt(Groep(45103, 24), M(Vrb_BepStripDikte(inv.pg[0])), M(inv.pa[0].fyd),
                         M(std::max(Vrb_BepStripBreedte(inv.pg[0]), KRVRB_Verband_BepMinBreedte(vrb)))));
        }
    } else {
        TT_AssertFailed("FALSE", __FILE__, __LINE__, "TT_ASSERT");
    }
    Attr(p, "");
}

// Lists grade, class and strength per member. It is printed only when
// Vrb_IsProfielMateriaalUniform says no, and takes the place of the columns that the profile
// tables then leave out.
void Vrb_PrintMaterialen(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int32_t groep = KRVRB_GetVerbGroep(inv.alg.VerbType);
    int32_t n = 0;
    for (int g = 0; g <= 3; ++g) n += inv.pa[g].Keuze == 1;
    Vrb_PrintBlokStart(p, vrb, n, 0.0f, 0);
    krg_Sel_font(p, 3);
    Regel(p, Groep(45139, 0).str());
    krg_Sel_font(p, 2);
    Attr(p, Groep(45139, groep == 2 ? 5 : 1));
    Regel(p, Groep(45139, groep == 2 ? 6 : 2).str());
    krg_PrintUnderLine(p);
    Vrij(p, 0, n + 2, 2);
    const uint8_t brand = KRSTL_IsBrandBerekeningActief(&inv.ig);
    for (int g = 0; g <= 4; ++g) {
        if (inv.pa[g].Keuze != 1) continue;
        if (groep == 1 && (g == 4 || (g == 3 && !KRVRB_IsBovenProfielAanwezig(inv.alg.VerbType)))) continue;
        // The upper column of group 1 and the fifth member of group 2 have no record of their own
        // and read record 0. The section results are still read under the member's own index, so
        // their class can differ from that of member 0.
        const int j = (groep == 1 && g == 3) || (groep == 2 && g == 4) ? 0 : std::min(g, 3);
        std::string label;
        if (groep == 1) label = StrSpecial(module, 47250 + g + 1, 19);
        else if (groep == 2) label = StrSpecial(module, 47460 + g + 1, 19);
        else if (groep == 3) label = StrSpecial(module, 47470 + g + 1, 19);
        else TT_AssertFailed("FALSE", __FILE__, __LINE__, "TT_ASSERT");
        const std::string naam = RichtingNaam(vrb, g, false);
        const float Q = inv.mg[j].fyd_kwaliteit;
        // The limit for the assertion at the end of the loop. Types 11 and 12 with keuze_fymd set
        // to 1 may go up to fymd, which can lie above the strength of the grade; all others are
        // held to the grade.
        const float toets = (inv.pg[j].type == 11 || inv.pg[j].type == 12) && inv.pg[j].keuze_fymd == 1 ? inv.mg[j].fymd : Q;
        // The calculated class goes first. A class of 0 or lower means that there is no result,
        // and then the default of the profile record is shown.
        const int32_t klasse = Klasse(vrb, g) > 0 ? Klasse(vrb, g) : inv.pg[j].default_klasse;
        const STR_DOORSN_STAALSTAAF* d = DG(vrb, g);
        float fyd = Q;
        // Classes 1 to 3 show the calculated strength and class 4 the plate buckling stress. For
        // any other class the calculated strength counts only if it is above 0.001. Without
        // results the strength of the grade remains, so the column is never left at zero for lack
        // of a calculation.
        if (d) {
            if (klasse >= 1 && klasse <= 3) fyd = d->fMG_fyd;
            else if (klasse == 4) fyd = d->fMG_sigma_plooi;
            else if (d->fMG_fyd > 0.001f) fyd = d->fMG_fyd;
        }
        const std::string eps = groep == 2 ? Fmt("%4.2f", static_cast<double>(KRSTL_Bep_Epsilon_bij_fy(inv.pa[g].fyd, brand))) : "";
        Regel(p, Fmt(Groep(45139, 4), label, naam, ProductieTekst(inv.pg[j]).GetString(), Vrb_MaatTekst(Q), klasse,
                     Vrb_MaatTekst(fyd, 0, 1), eps));
        // The check follows the printing, so the row with the value in question is already on the
        // page when the assertion reports it.
        if (fyd > toets) TT_AssertFailed("fFyd <= fKwalTest", __FILE__, __LINE__, "TT_ASSERT");
    }
    Attr(p, "");
}

// ---- section properties ----------------------------------------------------------------------

double Vrb_WelvingsConstante(double iw_mm6, int32_t soort) {
    double iw = iw_mm6 / 1e6;
    if (soort == 5 && iw > 0.1) {
        // The integer cast gives 0 for values below 50000, so the lower bound of 0.1 sets the step
        // there and prevents a division by zero on the next line.
        const double stap = std::max(0.1, static_cast<double>(static_cast<int64_t>(iw / 100000.0 + 0.5)));
        // Taking the ceiling after subtracting a half rounds to the nearest multiple, with exact
        // halves going down: 100000.5 steps become 100000.
        iw = std::ceil(iw / stap - 0.5) * stap;
    }
    return iw;
}

void Vrb_PrintProfielBlok(CKrgPagina* p, bool gekoppeld, const STR_PROFIEL_GEG* pgs, const STR_INVOER_GEG* ig,
                          int32_t index, bool berekend, int32_t verbType, bool uniform) {
    // The same index is used for the profile records and for the section results. A caller that
    // passes a separate record with index 0, as for the angle cleats, must set berekend to false,
    // or the class of member 0 would be printed with it.
    const STR_PROFIEL_GEG& pg = pgs[index];
    const bool geint = KRPRF_IsProfKenmerk_GeintegreerdProfiel(pg.type) == 1;
    // An integrated profile prints two extra lines for each of its plates thicker than 0.01, and
    // the count to keep together grows by one per plate. With both plates present the first value
    // is 10.
    const int32_t keep[2] = {8 + (geint && pg.to > 0.01f) + (geint && pg.tu > 0.01f), 0};
    krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0);
    Attr(p, "");
    krg_Sel_font(p, 3);
    Regel(p, Fmt(Groep(40014, 1), ""));
    krg_Sel_font(p, 2);
    if (gekoppeld) Attr(p, Groep(40014, 0));
    const STR_DOORSN_STAALSTAAF* dg = ig ? ig->DG.get() : nullptr;
    // The calculated class is used only if the caller allows it, the results exist and the class
    // is above 0. Otherwise the default class of the profile record is shown.
    const int32_t klasse = berekend && dg && dg[index].ePG_Klasse > 0 ? dg[index].ePG_Klasse : pg.default_klasse;
    const std::string naam = TrimRight(std::string(pg.naam, strnlen(pg.naam, 47)));
    std::string kop;
    // Production method and class stand in the heading only when the data are uniform. Otherwise
    // one block can serve members that differ in them, and the heading carries just the name.
    if (uniform) kop = Fmt(Groep(40014, 2), ProductieTekst(pg).GetString(), klasse, naam);
    else kop = naam;
    krg_PrintAt(p, 0.0f, Cut(Fmt(Groep(40014, 3), kop), 79).c_str(), -1);
    krg_PrintUnderLine(p);
    // Type 22 uses the strip turned on its side. Height and width change places together with the
    // indices of the two axes, so each printed dimension keeps the properties that belong to it.
    int a1 = 0, a2 = 1;
    float d1 = pg.h, d2 = pg.b;
    if (verbType == 22) {
        if (pg.type != 15) TT_AssertFailed("ePrfType == PRF_STRIP", __FILE__, __LINE__, "TT_ASSERT");
        a1 = 1, a2 = 0, d1 = pg.b, d2 = pg.h;
    }
    const double Iw = Vrb_WelvingsConstante(pg.i[5], p->soort);
    // The dimension rows print the dimensions as given (a CHS 168.3 is not "h = 168"): the rows of
    // the profile table's group 45103 (texts 40 to 50) in place of those of 40014, which the member
    // check report keeps; the properties keep their formats.
    const int32_t G = 45103;
    auto M = [](double v) { return Vrb_MaatTekst(v); };
    auto M1 = [](double v) { return Vrb_MaatTekst(v, 1); };  // thicknesses and radii keep one decimal
    Attr(p, Groep(40014, 6));
    // The divisors turn mm3 into cm3 and mm4 into cm4, because 1 cm is 10 mm: a section modulus of
    // 1000 mm3 prints as 1 and a moment of inertia of 10000 mm4 also as 1.
    Regel(p, Fmt(Groep(G, 40), M(d1), static_cast<double>(pg.istr[a1]), static_cast<double>(pg.a), pg.w[a1] / 1000.0,
                 pg.i[a1] / 10000.0));
    Regel(p, Fmt(Groep(G, 41), M(d2), static_cast<double>(pg.istr[a2]), pg.w[a2] / 1000.0, pg.i[a2] / 10000.0));
    // A section without a root radius uses text 47, which has no place for it, so no radius of 0.0
    // appears in the table.
    if (pg.r < 0.0001f) Regel(p, Fmt(Groep(G, 47), M1(pg.tw), pg.wpl[a1] / 1000.0, pg.i[4] / 10000.0));
    else Regel(p, Fmt(Groep(G, 42), M1(pg.tw), M1(pg.r), pg.wpl[a1] / 1000.0, pg.i[4] / 10000.0));
    if (pg.type == 50) TT_AssertFailed("ePrfType != PRF_KP_DIVIDARED", __FILE__, __LINE__, "TT_ASSERT");
    // The choice of row follows the fields that a section has. Type 10 and U shapes show a second
    // radius, type 20 has no flange thickness, and type 12 leaves out the warping constant and
    // gets its two radii on a row of their own.
    if (pg.type == 10 || KRPRF_IsProfKenmerk_U_Vormig(pg.type)) {
        Regel(p, Fmt(Groep(G, 44), M1(pg.tf), M1(pg.r1), pg.wpl[a2] / 1000.0, Iw));
    } else if (pg.type == 20) {
        Regel(p, Fmt(Groep(40014, 30), pg.wpl[a2] / 1000.0, Iw));
    } else {
        if (pg.type == 12) Regel(p, Fmt(Groep(G, 45), M1(pg.tf), pg.wpl[a2] / 1000.0));
        else Regel(p, Fmt(Groep(G, 43), M1(pg.tf), pg.wpl[a2] / 1000.0, Iw));
        if (pg.type == 12 || KRPRF_IsProfKenmerk(pg.type, 9) == 20) Regel(p, Fmt(Groep(G, 46), M1(pg.r1), M1(pg.r2)));
    }
    if (pg.type == 10) {
        Attr(p, Groep(40014, 20));
        Regel(p, Fmt(Groep(40014, 21), pg.i[3] / 10000.0, pg.i[2] / 10000.0));
    }
    if (geint) {
        // A plate thinner than 0.01 counts as absent. The two width fields are added, so the table
        // shows the full width of the plate across the web.
        if (pg.to > 0.01f) {
            Attr(p, Groep(40014, 23));
            Regel(p, Fmt(Groep(G, 48), M(pg.to), M(pg.bo1 + pg.bo2), M(pg.ao)));
        }
        if (pg.tu > 0.01f) {
            Attr(p, Groep(40014, 25));
            Regel(p, Fmt(Groep(G, 49), M(pg.tu), M(pg.bu1 + pg.bu2), M(pg.au)));
        }
    }
    if (KRPRF_IsProfKenmerk_RaatProfiel(pg.type) == 1) {
        // The steel library fills in both hole distances. They start at 0, so they have a defined
        // value even if the call leaves them untouched.
        double s1 = 0, s2 = 0;
        KRPRF_Raatligger_Steek_Gaten(pg.type, pg.a_Tstuk, pg.sn_Tstuk, &s1, &s2);
        Attr(p, Groep(40014, 32));
        // The last value is the total height less twice the height of the tee: with a height of
        // 600 and tees of 150 it prints 300.
        Regel(p, Fmt(Groep(G, 50), M(pg.a_Tstuk), M(pg.hs_Tstuk), s1, s2, M(pg.h - 2 * pg.a_Tstuk)));
    }
    Attr(p, "");
    Vrb_WerkAfbrekenBij(p);
}

// Prints one block of section properties for each different profile. Group 1 adds blocks for the
// angle cleats, group 2 covers the chord and the braces, and group 3 prints the one bracing
// member.
void Vrb_PrintProfielGegevens(CKrgPagina* p, bool gekoppeld, const STR_VERBINDING* vrb, bool uniform) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int32_t groep = KRVRB_GetVerbGroep(inv.alg.VerbType);
    // Tells whether an earlier member already gave the same block. In a uniform report the heading
    // also names the class, and for group 1 the production method, so these must match as well. In
    // a non-uniform report the heading holds only the name, and an equal name is enough.
    auto herhaling = [&](int i) {
        const std::string naam = Naam47(inv.pa[i].Profiel);
        for (int k = 0; k < i; ++k) {
            if (inv.pa[k].Keuze != 1 || Naam47(inv.pa[k].Profiel) != naam) continue;
            if (!uniform) return true;
            if (groep == 1 && inv.pg[i].gewalst == inv.pg[k].gewalst && Klasse(vrb, i) == Klasse(vrb, k)) return true;
            if (groep == 2 && Klasse(vrb, i) == Klasse(vrb, k)) return true;
        }
        return false;
    };
    auto blok = [&](const STR_PROFIEL_GEG* pgs, int idx, bool berekend) {
        Vrb_PrintBlokStart(p, vrb, 6, 0.0f, 47763);
        Vrb_PrintProfielBlok(p, gekoppeld, pgs, &inv.ig, idx, berekend, inv.alg.VerbType, uniform);
    };
    if (groep == 1) {
        // The upper column, member 3, is not visited, because it continues the column of record 0
        // and would only repeat its block.
        for (int i = 0; i <= 2; ++i) {
            if (inv.pa[i].Keuze != 1 || Naam47(inv.pa[i].Profiel).empty() || herhaling(i)) continue;
            if (inv.pg[i].gewalst != 1 && inv.pg[i].gewalst != 2)
                TT_AssertFailed("pVRB->inv.pg[ipZijde].gewalst == GEWALST || pVRB->inv.pg[ipZijde].gewalst == GELAST",
                                __FILE__, __LINE__, "TT_ASSERT");
            blok(inv.pg, i, true);
        }
        for (int s = 0; s < 2; ++s) {
            const int32_t m = inv.pa[s + 1].Methode;
            if (inv.pa[s + 1].Keuze != 1 || (m != 4 && m != 5) || !inv.hk_lf[s].Keuze || !inv.hk_lf[s].pg.naam[0]) continue;
            // The cleat has its own record and no section results, hence index 0 together with
            // berekend false. Both cleats are printed even if they are equal, since the repeat
            // test covers the members only.
            blok(&inv.hk_lf[s].pg, 0, false);
        }
    } else if (groep == 2) {
        // The clamp stops at 3 because the index is used directly on the profile records here,
        // without the mapping that the member tables apply.
        for (int i = 0; i <= std::clamp<int>(vrb->ba.iAantalWandstaven, 0, 3); ++i) {
            if (inv.pa[i].Keuze != 1 || Naam47(inv.pa[i].Profiel).empty() || herhaling(i)) continue;
            const int16_t t = inv.pg[i].type;
            // Only tubes of type 11 or 12 and sections of group 9 have a block here. Another
            // section is reported and skipped, and the loop goes on with the next member.
            if (t != 11 && t != 12 && KRPRF_IsProfKenmerk(t, 9) != 9) {
                TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
                continue;
            }
            blok(inv.pg, i, true);
        }
    } else if (groep == 3) {
        if (inv.pa[1].Keuze == 1 && !Naam47(inv.pa[1].Profiel).empty()) {
            // The member of a bracing must be of type 10 or 15; these are the types whose
            // dimensions the block can show. Others give a warning and no block.
            if (inv.pg[1].type != 10 && inv.pg[1].type != 15) TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
            else blok(inv.pg, 1, true);
        }
    } else {
        TT_AssertFailed("FALSE", __FILE__, __LINE__, "TT_ASSERT");
    }
}

// ---- plates -----------------------------------------------------------------------------------

namespace {
// Holds the last layout that Vrb_SetAttribFormaat made. It is static, so the text stays valid
// after that function returns, until the next call overwrites it.
char gAttribFormaat[120];
}

void Vrb_FormatLas(const STR_LASGEGEVENS* las, int32_t mode, char* maat, int32_t maatGrootte, char* merk,
                   int32_t merkGrootte) {
    // Both outputs are emptied before the input is looked at, so a null weld leaves empty texts
    // instead of old contents. Either output can be null if the caller does not need it.
    if (maat && maatGrootte > 0) maat[0] = '\0';
    if (merk && merkGrootte > 0) merk[0] = '\0';
    if (!las) return;
    const float a = las->a;
    const int32_t uitv = las->LasVormUitv;
    // A calculation form of 0 means that none was set, and then the form to be made is used. The
    // texts below follow this calculation form.
    const int32_t reken = las->LasVormReken == 0 ? uitv : las->LasVormReken;
    // The condition is written as a negated range, so a throat that is NaN also triggers the
    // assertion; the opposite tests, a < 0 or a >= 999, would both let it through.
    if (!(a >= 0.0f && a < 999.0f)) TT_AssertFailed("a >= 0. && a < 999.", __FILE__, __LINE__, "TT_ASSERT");
    if (mode == 1) {
        if (uitv < 1 || uitv > 4)
            TT_AssertFailed("eLasVormUitv == VRMLAS_ENKELEHOEKLAS || eLasVormUitv == VRMLAS_STOMPELAS || eLasVormUitv == "
                            "VRMLAS_DUBBELEHOEKLAS || eLasVormUitv == VRMLAS_PROPLAS",
                            __FILE__, __LINE__, "TT_ASSERT");
        if (reken < 1 || reken > 4)
            TT_AssertFailed("eLasVormReken == VRMLAS_ENKELEHOEKLAS || eLasVormReken == VRMLAS_STOMPELAS || eLasVormReken "
                            "== VRMLAS_DUBBELEHOEKLAS || eLasVormReken == VRMLAS_PROPLAS",
                            __FILE__, __LINE__, "TT_ASSERT");
    }
    // Mode 1 puts D or DD before the size and builds a second text with H or HH at the same
    // places. Form 3 gets the doubled letters. The other modes leave the prefix and the marks out.
    const char* prefix = mode == 1 ? (reken == 3 ? "DD" : "D") : "";
    const char* merkteken = mode == 1 ? (reken == 3 ? "HH" : "H") : "";
    // The throat as given (12.3 stays 12.3, 4.95 stays 4.95), and the texts are not cut to five
    // characters: a rounded or cut throat is not the one the welds were checked with.
    const std::string waarde = Vrb_MaatTekst(a);
    std::string m = std::string(prefix) + waarde;
    // In mode 2 the double form is shown by a "d" after the number, since the prefix is used only
    // in mode 1: a throat of 4 becomes "4d".
    if (mode == 2 && reken == 3) m += "d";
    if (maat && maatGrootte > 0) std::snprintf(maat, static_cast<size_t>(maatGrootte), mode == 1 ? "%5s" : "%s", m.c_str());
    // The marks get as many blanks as the number has characters, so both texts stay equally long
    // and the marks fall on the prefix. A double weld of 4 gives "  DD4" and "  HH " after padding
    // to five.
    const std::string k = std::string(merkteken) + std::string(waarde.size(), ' ');
    if (merk && merkGrootte > 0) std::snprintf(merk, static_cast<size_t>(merkGrootte), "%5s", k.c_str());
}

// Fills the layout text with up to three weld marks and makes it the current attribute line. A
// null mark counts as empty. Call it before the row it belongs to, because it changes the layout
// for what is printed next.
void Vrb_SetAttribFormaat(CKrgPagina* p, const char* formaat, const char* t1, const char* t2, const char* t3) {
    const std::string s = Cut(Fmt(formaat, t1 ? t1 : "", t2 ? t2 : "", t3 ? t3 : ""), sizeof gAttribFormaat - 1);
    std::snprintf(gAttribFormaat, sizeof gAttribFormaat, "%s", s.c_str());
    Attr(p, gAttribFormaat);
}

// Methods 1, 2, 3, 6 and 7 have plates or welds to list. Method 5 counts only with a flange plate,
// and method 4 never does. One suitable side is enough for the whole table. With waarschuw set,
// method 4 and values outside 1 to 7 are also reported.
bool Vrb_HeeftPlatenTabel(const STR_VERBINDING* vrb, bool waarschuw) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    if (inv.alg.VerbType < 1 || inv.alg.VerbType > 6) return false;
    bool tonen = false;
    for (int s = 0; s < 2; ++s) {
        if (inv.pa[s + 1].Keuze != 1) continue;
        const int32_t m = inv.pa[s + 1].Methode;
        if (m == 1 || m == 2 || m == 3 || m == 6 || m == 7 || (m == 5 && inv.flplt[s].Keuze == 1)) tonen = true;
        else if (waarschuw && (m == 4 || m < 1 || m > 7))
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
    }
    return tonen;
}

// Prints all plates and their welds in one table. First come the end plates and flange plates of
// both sides, then per side the haunches, backing plate and stiffener, and last the parts that
// belong to the column. For each row with welds the layout with the weld marks is set first.
void Vrb_PrintPlaten(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int32_t type = inv.alg.VerbType;
    if (!Vrb_HeeftPlatenTabel(vrb, true)) return;
    Vrb_PrintBlokStart(p, vrb, KRVRB_BepAantalLiggers(type) + 3, 0.0f, 47705);
    krg_Sel_font(p, 3);
    Regel(p, Groep(45105, 0).str());
    krg_Sel_font(p, 2);
    Attr(p, Groep(45105, 1));
    krg_PrintAt(p, 0.0f, Groep(45105, 2), -1);
    Attr(p, Groep(45105, 1));
    krg_PrintUnderLine(p);
    const CString lay = Groep(45105, 18);
    struct Las {
        char maat[10], merk[10];
    };
    // Formats one weld in mode 1 and returns both texts by value, so every weld in a row has its
    // own pair and several can be used in the same Fmt call.
    auto las = [](const STR_LASGEGEVENS& l) {
        Las r{};
        Vrb_FormatLas(&l, 1, r.maat, sizeof r.maat, r.merk, sizeof r.merk);
        return r;
    };
    auto label = [&](int32_t id) { return LoadStringSpecialCString(module, id); };
    auto zijde = [&](int s) {
        CString t;
        KRVRB_GetTekst_PlaatsZijde(module, s + 2, t);
        return t;
    };
    // Each row asks for its own space before it is printed, because the number of rows is not
    // known when the table starts.
    auto rij = [&](const std::string& t) {
        Vrij(p, 1, 0, 1);
        Regel(p, t);
    };
    auto d = [](float v) { return static_cast<double>(v); };
    // Dimensions and angles as given (the table formats take them as texts).
    auto M = [](double v) { return Vrb_MaatTekst(v); };
    for (int s = 0; s < 2; ++s) {
        if (inv.pa[s + 1].Keuze != 1) continue;
        const STR_KOP_PLAAT& k = inv.plt[s];
        const int32_t m = inv.pa[s + 1].Methode;
        // Method 2 has no end plate but does have welds between beam and column, so it is let in
        // even when no plate is chosen. Its row gives the welds and the strength without plate
        // sizes.
        if (k.Keuze || m == 2) {
            const Las w = las(k.las_w), f = las(k.las_f);
            if (m == 2) {
                Vrb_SetAttribFormaat(p, lay, w.merk, f.merk, "");
                rij(Fmt(Groep(45105, 3), label(47432).GetString(), zijde(s).GetString(), w.maat, f.maat,
                        d(KRVRB_GetFyd(inv.mg, &inv.ig, s + 1))));
            } else if (m == 1 || m == 3) {
                Vrb_SetAttribFormaat(p, lay, w.merk, f.merk, "");
                rij(Fmt(Groep(45105, type == 1 ? 12 : 4), label(type == 1 ? 47399 : 47398).GetString(), zijde(s).GetString(),
                        M(k.h), M(k.b), M(k.t), M(k.Exc), w.maat, f.maat, d(k.fyd_reken)));
            } else if (m == 6 && k.las_f.a < 0.1f) {
                // A flange weld thinner than 0.1 counts as absent. The row then uses text 16,
                // which has one weld column; with a real flange weld method 6 uses text 4, which
                // has two.
                Vrb_SetAttribFormaat(p, lay, w.merk, "", "");
                rij(Fmt(Groep(45105, 16), label(47438).GetString(), zijde(s).GetString(), M(k.h), M(k.b), M(k.t),
                        M(k.Exc), w.maat, d(k.fyd_reken)));
            } else if (m == 6) {
                Vrb_SetAttribFormaat(p, lay, w.merk, f.merk, "");
                rij(Fmt(Groep(45105, 4), label(47438).GetString(), zijde(s).GetString(), M(k.h), M(k.b), M(k.t),
                        M(k.Exc), w.maat, f.maat, d(k.fyd_reken)));
            } else if (m == 7) {
                Vrb_SetAttribFormaat(p, lay, w.merk, "", "");
                rij(Fmt(Groep(45105, 16), label(47437).GetString(), zijde(s).GetString(), M(k.h), M(k.b), M(k.t),
                        M(k.Exc), w.maat, d(k.fyd_reken)));
            }
        }
        const STR_FLENS_PLAAT& fl = inv.flplt[s];
        if (m >= 4 && m <= 7 && fl.Keuze == 1) {
            const Las f = las(fl.las_f);
            Vrb_SetAttribFormaat(p, lay, "", f.merk, "");
            rij(Fmt(Groep(45105, 17), label(47441).GetString(), zijde(s).GetString(), M(fl.h), M(fl.b), M(fl.t),
                    M(fl.Exc), f.maat, d(fl.fyd_reken)));
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (inv.pa[s + 1].Keuze != 1) continue;
        for (int k = 0; k < 2; ++k) {
            const STR_KONSOLE& c = inv.kon[k][s];
            if (c.Keuze < 1 || c.Keuze > 3) continue;
            CString plaats;
            KRVRB_GetTekst_ConsolePositie(module, s + 2, k + 1, plaats);
            // The haunch is entered along the sloping beam and printed as measured upright and
            // level. With height 100, length 200 and an angle of 10 degrees, the second haunch
            // gets 100 + 0.174 x 200 = 134.7 and a length of 197. For the first one the sine is
            // negative and the height stays 100.
            const double phi = inv.pa[s + 1].Hoek * M_PI / 180.0;
            const double sigma = k == 1 ? std::sin(phi) : std::sin(-phi);
            const double H = c.h + sigma * c.l > c.h ? c.h + sigma * c.l : c.h;
            const double P = std::cos(phi) * c.l;  // derived from h and l: printed to 0.1 mm
            const Las wf = las(c.las_wf), we = las(c.las_we), ff = las(c.las_ff), fe = las(c.las_fe);
            // Without this weld six blanks take its place, so the columns behind it do not shift.
            const std::string naad = c.K_lasnaad ? Cut(Groep(45105, 13).str(), 9) : std::string(6, ' ');
            Vrb_SetAttribFormaat(p, lay, "", wf.merk, we.merk);
            rij(Fmt(Groep(45105, 5), label(47396).GetString(), plaats.GetString(), Vrb_MaatTekst(H, 0, 1),
                    Vrb_MaatTekst(P, 0, 1), M(c.tw), wf.maat,
                    we.maat, naad, d(c.fyd_reken)));
            // The entered sizes get an extra line if the slope changes one of them by more than 1.
            // For a level beam both are equal and the line is left out. The attribute is cleared
            // first because this line has no weld marks.
            if (std::fabs(H - c.h) > 1 || std::fabs(P - c.l) > 1) {
                Attr(p, "");
                rij(Fmt(Groep(45105, 8), M(c.h), M(c.l)));
            }
            if (c.Keuze == 2 || c.Keuze == 3) {
                if (c.Keuze == 2) Vrb_SetAttribFormaat(p, lay, "", ff.merk, fe.merk);
                rij(Fmt(Groep(45105, 6), label(c.Keuze == 2 ? 47397 : 47442).GetString(), plaats.GetString(), M(c.b),
                        M(c.tf), c.Keuze == 2 ? ff.maat : "", c.Keuze == 2 ? fe.maat : "", d(c.fyd_reken)));
            }
        }
        const STR_ONDERLEGPLAAT& o = inv.olp[s];
        if (o.Keuze) {
            Attr(p, Groep(45105, 1));
            rij(Fmt(Groep(45105, 7), label(47395).GetString(), zijde(s).GetString(), M(o.h), M(o.b), M(o.t),
                    M(o.Exc), d(o.fyd_reken)));
        }
        const STR_SCHOT& l = inv.lsch[s];
        if (l.Keuze) {
            const Las w = las(l.las_w), f = las(l.las_f);
            CString plaats;
            // A stiffener with choice 1 belongs to the beam side. Choices 2 and 3 belong to the
            // first and second haunch, so subtracting 1 gives the haunch number that the text
            // function expects.
            if (l.Keuze == 1) plaats = zijde(s);
            else if (l.Keuze == 2 || l.Keuze == 3) KRVRB_GetTekst_ConsolePositie(module, s + 2, l.Keuze - 1, plaats);
            else TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection part");
            Vrb_SetAttribFormaat(p, lay, w.merk, f.merk, "");
            // The text number depends on the continuous profile: a value of 1 gives text 14 and a
            // value of 2 gives text 15.
            rij(Fmt(Groep(45105, 13 + inv.alg.DoorgaandProfiel), label(47394).GetString(), plaats.GetString(), M(l.l),
                    M(l.b), M(l.t), M(l.Exc), w.maat, f.maat, M(l.Hoek), d(l.fyd_reken)));
        }
    }
    if (inv.opd.Keuze) {
        const Las w = las(inv.opd.las);
        Vrb_SetAttribFormaat(p, lay, w.merk, "", "");
        rij(Fmt(Groep(45105, 9), label(47391).GetString(), Str(module, 47600 + inv.opd.Keuze), M(inv.opd.h),
                M(inv.opd.b), M(inv.opd.t), M(inv.opd.Exc), w.maat, Str(module, 47580 + inv.opd.las.LasVormUitv, 14),
                d(inv.opd.fyd_reken)));
    }
    for (int k = 0; k < 2; ++k) {
        const STR_SCHOT& c = inv.sch[k];
        if (!c.Keuze) continue;
        const Las w = las(c.las_w), f = las(c.las_f);
        CString bo;
        KRVRB_GetTekst_BovOnd(module, k + 1, 1, bo);
        Vrb_SetAttribFormaat(p, lay, w.merk, f.merk, "");
        rij(Fmt(Groep(45105, 10), label(47394).GetString(), bo.GetString(), M(c.l), M(c.b), M(c.t), M(c.Exc),
                w.maat, f.maat, M(c.Hoek), d(c.fyd_reken)));
    }
    if (inv.afd.Keuze) {
        const Las w = las(inv.afd.las_w), f = las(inv.afd.las_f);
        Vrb_SetAttribFormaat(p, lay, w.merk, f.merk, "");
        rij(Fmt(Groep(45105, 11), label(47392).GetString(), " ", M(inv.afd.l), M(inv.afd.b), M(inv.afd.t),
                M(inv.afd.Exc), w.maat, f.maat, M(inv.pa[3].SnijHoek), d(inv.afd.fyd_reken)));
    }
    // The closing lines have an attribute text of their own; it replaces the weld marks of the
    // last row, which would otherwise still apply here.
    Attr(p, Groep(45105, 19));
    Regel(p, Groep(45105, 20).str());
    Regel(p, Groep(45105, 21).str());
    Attr(p, "");
}

// ---- bolt rows -------------------------------------------------------------------------------

std::string Vrb_BoutrijPosities(const STR_BOUTEN_PLAAT& btp, float plaatHoogte, int32_t orientatie) {
    const int n = std::clamp<int>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
    std::string t;
    for (int m = 0; m < n; ++m) {
        const float v = orientatie == 1 ? btp.v[m] : plaatHoogte - btp.v[n - 1 - m];
        if (!t.empty()) t += ";";
        t += Vrb_MaatTekst(v);
    }
    // Limits the text to 79 characters, so with many rows the last positions can be missing from
    // the table.
    return Cut(t, 79);
}

namespace {
void Vrb_PrintBoutrijenBalkKolom(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb,
                                 const STR_ALGEMENE_INSTELLINGEN* alg) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int32_t type = inv.alg.VerbType;
    const int32_t orient = alg ? alg->BoutOrientatie : 1;
    if (Vrb_HeeftBoutrijen(vrb, 0, 1) == 1) {
        // The anchor texts of a base plate stand ten numbers after the bolt texts, so one offset
        // serves the heading, the columns and the rows.
        const int o = type == 1 ? 10 : 0;
        Vrb_PrintBlokStart(p, vrb, KRVRB_BepAantalLiggers(type) + 3, 0.0f, 47706);
        krg_Sel_font(p, 3);
        Regel(p, Groep(45106, o).str());
        krg_Sel_font(p, 2);
        Attr(p, Groep(45106, o + 1));
        // The header depends on the continuous profile and on the orientation. Profile 1 with
        // orientation 1 gives 0 + 3 + 1 - 2 = text 2, and profile 2 with orientation 3 gives text
        // 7. The clamp keeps the orientation from selecting a text outside this range.
        krg_PrintAt(p, 0.0f, Cut(Fmt(Groep(45106, o + 3 * inv.alg.DoorgaandProfiel + std::clamp(orient, 1, 3) - 2)), 79).c_str(), -1);
        Attr(p, Groep(45106, o + 1));
        krg_PrintUnderLine(p);
        for (int c = 0; c < 2; ++c) {
            const STR_PROFIEL_ALG& pa = inv.pa[c + 1];
            if (pa.Keuze != 1) continue;
            // A side can have bolts at one or two places, starting at eOffsetPlek. The limit of 2
            // and the test for negative values below keep a wrong offset or count within the
            // array.
            for (int g = pa.eOffsetPlek; g < pa.eOffsetPlek + pa.nPlek && g < 2; ++g) {
                if (g < 0) continue;
                const STR_BOUTEN_PLAAT& b = inv.btp[g][c];
                CString zijde;
                KRVRB_GetTekst_PlaatsZijde(module, c + 2, zijde);
                // The side of the location written out ("Kolomzijde"): in capitals and cut to nine
                // characters it read "KOLOMZIJD".
                char plek[20] = {};
                // The place is named only when the side has two of them. With a single place the
                // column stays empty.
                if (pa.nPlek >= 2) {
                    std::snprintf(plek, sizeof plek, "%s", g % 2 == 0 ? "@Kol_s@" : "@Lig_s@");
                    Vrb_ReplaceBufferCodes(plek, sizeof plek);
                }
                Regel(p, Fmt(Groep(45106, o + 9), zijde.GetString(), plek, Vrb_MaatTekst(b.db),
                             static_cast<double>(b.BoutKwal), Vrb_MaatOfStreep(b.Hoh),
                             Str(module, 47595 + b.MilieuKorrosief, 19), Vrb_MaatOfStreep(b.Lengte),
                             Vrb_BoutrijPosities(b, inv.plt[c].h, orient)));
                // Bolt kinds 6 and 7 get an additional line with their own name, because the row
                // itself has no column for the kind.
                if (b.BoutSoort == 6 || b.BoutSoort == 7) Regel(p, Fmt(Groep(45106, 25), StrSpecial(module, 47620 + b.BoutSoort, 79)));
            }
        }
    }
}

void Vrb_PrintBoutrijenVerband(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    Vrb_PrintBlokStart(p, vrb, 4, 0.0f, 47706);
    krg_Sel_font(p, 3);
    Regel(p, Groep(45106, 0).str());
    krg_Sel_font(p, 2);
    Attr(p, Groep(45106, 22));
    krg_PrintAt(p, 0.0f, Cut(Fmt(Groep(45106, 23)), 79).c_str(), -1);
    Attr(p, Groep(45106, 22));
    krg_PrintUnderLine(p);
    if (inv.pa[1].Keuze == 1) {
        const STR_BOUTEN_PLAAT& b = inv.btp[0][0];
        // At most the stored rows: with ten rows there is no eleventh position to read.
        const int n = std::clamp<int>(b.NRij + 1, 0, VRB_MAX_BOUTRIJEN);
        std::string pos;
        // One position more than NRij is printed: with NRij at 2 the text holds three values,
        // unless the limit on the stored rows comes first.
        for (int m = 0; m < n; ++m) pos += (m ? ";" : "") + Vrb_MaatTekst(b.v[m]);
        Regel(p, Fmt(Groep(45106, 24), Vrb_MaatTekst(b.db), static_cast<double>(b.BoutKwal), Str(module, 47595 + b.MilieuKorrosief, 19),
                     Cut(pos, 79)));
    }
}
}  // namespace

// Chooses the table by connection type. The tube joints, types 11 to 14, have no bolt rows and
// only get the attribute line cleared.
void Vrb_PrintBoutrijen(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb) {
    const int32_t type = vrb->inv.alg.VerbType;
    if (type >= 1 && type <= 6) Vrb_PrintBoutrijenBalkKolom(p, module, vrb, alg);
    else if (type == 21 || type == 22) Vrb_PrintBoutrijenVerband(p, module, vrb);
    Attr(p, "");
}

// ---- bolt, anchor and concrete data --------------------------------------------------------

namespace {
// Looks for a diameter among those already printed, with a tolerance of 0.01 because the values
// are floats. The bolt and anchor tables use this to show each diameter once.
bool Gelijst(const float* lijst, int n, float d) {
    for (int i = 0; i < n; ++i)
        if (std::fabs(lijst[i] - d) < 0.01f) return true;
    return false;
}

// Values below 1 stand for no choice and give an empty column instead of a text from the wrong
// resource number.
std::string DraadTekst(HMODULE module, const STR_BOUTEN_PLAAT& b) {
    return b.GeroldOfGesneden >= 1 ? Str(module, 47615 + b.GeroldOfGesneden, 79) : std::string();
}

std::string BoutRij(HMODULE module, int32_t item, const STR_BOUT_GEGEVENS& g, const STR_BOUTEN_PLAAT& b) {
    auto d = [](float v) { return static_cast<double>(v); };
    auto M = [](float v) { return Vrb_MaatTekst(v); };
    return Fmt(Groep(45107, item), M(g.DBNom), M(g.DGNom), M(g.SleutelRuimte), M(g.DKopIn), M(g.TKop), M(g.DMoerIn),
               M(g.TMoer), M(g.A_b), M(g.A_b_s), d(g.GammaModel), d(g.F_y_b_d), d(g.F_t_b_d), DraadTekst(module, b));
}

// Prints one row per different bolt diameter over both sides and places. The list and its count
// belong to the caller and are extended here, so the caller must reset the count before it uses
// the list for another table.
void Vrb_PrintBoutGegevensTabel(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, float* lijst, int* n, bool voet) {
    const int o = voet ? 10 : 0;
    Vrb_PrintBlokStart(p, vrb, 5, 0.0f, 47764);
    krg_Sel_font(p, 3);
    Regel(p, Groep(45107, o + 2).str());
    krg_Sel_font(p, 2);
    Attr(p, Groep(45107, o + 3));
    Regel(p, Groep(45107, o + 4).str());
    Attr(p, Groep(45107, o + 3));
    krg_PrintUnderLine(p);
    for (int e = 0; e < 2; ++e) {
        const STR_PROFIEL_ALG& pa = vrb->inv.pa[e + 1];
        if (pa.Keuze != 1) continue;
        for (int g = std::max<int>(0, pa.eOffsetPlek); g < pa.eOffsetPlek + pa.nPlek && g < 2; ++g) {
            const STR_BOUT_GEGEVENS& bg = vrb->inv.btg[g][e];
            if (Gelijst(lijst, *n, bg.DBNom)) continue;
            Regel(p, BoutRij(module, o + 6, bg, vrb->inv.btp[g][e]));
            // The limit of 12 is the size of the array in Vrb_PrintBoutGegevens. Both must change
            // together.
            if (*n < 12) lijst[(*n)++] = bg.DBNom;
        }
    }
}
}  // namespace

namespace {
// The head of an anchor table: the column mask (text k) and the header line (text k + 1).
void AnkerTabelKop(CKrgPagina* p, int32_t k) {
    krg_Sel_font(p, 2);
    Attr(p, Groep(45107, k));
    Regel(p, Groep(45107, k + 1).str());
    Attr(p, Groep(45107, k));
    krg_PrintUnderLine(p);
}

// The anchor group is the connection's one group; it is not passed.
void Vrb_PrintAnkerGegevens(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, float* lijst, int* n) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_BOUTEN_PLAAT& b = inv.btp[0][0];
    const STR_PROFIEL_ALG& pa = inv.pa[1];
    auto d = [](float v) { return static_cast<double>(v); };
    auto M = [](float v) { return Vrb_MaatTekst(v); };
    AnkerTabelKop(p, 17);
    for (int g = std::max<int>(0, pa.eOffsetPlek); g < pa.eOffsetPlek + pa.nPlek && g < 2; ++g) {
        if (Gelijst(lijst, *n, inv.btg[g][0].DBNom)) continue;
        // Lb2 and the bend radius as given, not cut to four and three characters.
        const std::string lb2 = b.TypeAnker == 1 ? Vrb_MaatTekst(b.Lengte_2) : "-";
        // Only anchor type 1 has a bend, so the others show a dash for the radius as well as for
        // the second length.
        const std::string straal = b.TypeAnker == 1 ? Vrb_MaatTekst(b.Buigstraal) : "-";
        Regel(p, Fmt(Groep(45107, 20), M(inv.btg[0][0].DBNom), Str(module, 48851 + b.TypeAnker, 79), M(b.Lengte),
                     straal, lb2, M(b.Lb), M(b.Lbtot), M(b.Ast), d(b.FactorK), d(b.pLoodrecht)));
        if (*n < 12) lijst[(*n)++] = inv.btg[g][0].DBNom;
    }
}

// The anchor group is the connection's one group; it is not passed.
void Vrb_PrintAnkerplaatGegevens(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, float* lijst, int* n) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_BOUTEN_PLAAT& b = inv.btp[0][0];
    const STR_PROFIEL_ALG& pa = inv.pa[1];
    auto d = [](float v) { return static_cast<double>(v); };
    auto M = [](float v) { return Vrb_MaatTekst(v); };
    AnkerTabelKop(p, 22);
    for (int g = std::max<int>(0, pa.eOffsetPlek); g < pa.eOffsetPlek + pa.nPlek && g < 2; ++g) {
        if (Gelijst(lijst, *n, inv.btg[g][0].DBNom)) continue;
        // The shape of the anchor plate and the state of the concrete come from named lists in the
        // text library, not from the module's string table that gives the anchor type.
        HMODULE m = KRLIB_GetTxtLib();
        const std::string vorm = Cut(GetResTekst(m, "VRB_LB_ANKERPLAAT_VORM", b.VormAnkerplaat), 79);
        const std::string toestand = Cut(GetResTekst(m, "VRB_LB_ANKERPLAAT_TOESTAND_BETONPOER", b.ToestandBetonpoer), 79);
        Regel(p, Fmt(Groep(45107, 24), M(inv.btg[0][0].DBNom), Str(module, 48851 + b.TypeAnker, 79), M(b.Lengte),
                     vorm, M(b.dh), M(b.th), M(b.c_cr_sp), M(b.h_min), d(b.k8), toestand));
        if (*n < 12) lijst[(*n)++] = inv.btg[g][0].DBNom;
    }
}

void Vrb_PrintBoutGegevensVerband(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t o) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    Vrb_PrintBlokStart(p, vrb, 5, 0.0f, 47764);
    krg_Sel_font(p, 3);
    Regel(p, Groep(45107, o + 2).str());
    krg_Sel_font(p, 2);
    Attr(p, Groep(45107, o + 3));
    Regel(p, Groep(45107, o + 4).str());
    Attr(p, Groep(45107, o + 3));
    krg_PrintUnderLine(p);
    // A bracing has a single bolt group, the first one, so no diameter list is needed to avoid
    // repeats.
    if (inv.pa[1].Keuze == 1) Regel(p, BoutRij(module, o + 6, inv.btg[0][0], inv.btp[0][0]));
}
}  // namespace

// Owns the diameter list and passes it to the tables. A base plate gets two tables, first the
// strength data and then the anchor data for its type. Beam joints and base plates without bolt
// rows print nothing.
void Vrb_PrintBoutGegevens(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int32_t type = inv.alg.VerbType;
    float lijst[12] = {};
    int n = 0;
    if (type >= 1 && type <= 6) {
        if (Vrb_HeeftBoutrijen(vrb, 0, 1) == 0) {
            Attr(p, "");
            return;
        }
        Vrb_PrintBoutGegevensTabel(p, module, vrb, lijst, &n, type == 1);
        if (type == 1) {
            // The list must start again here. The first table has just stored the same diameters,
            // and without the reset the anchor tables would skip them all as already printed.
            n = 0;
            const int32_t soort = inv.btp[0][0].TypeAnker;
            // Types 0 and 1 get the table with lengths and bend, type 4 the one for anchor plates.
            // Other types have no second table.
            if (soort == 0 || soort == 1) Vrb_PrintAnkerGegevens(p, module, vrb, lijst, &n);
            else if (soort == 4) Vrb_PrintAnkerplaatGegevens(p, module, vrb, lijst, &n);
        }
    } else if (type == 21 || type == 22) {
        // Header offset 0: the bracing's bolt data keep the text numbers of the beam joints' table.
        Vrb_PrintBoutGegevensVerband(p, module, vrb, 0);
    }
    Attr(p, "");
}

void Vrb_PrintBetonGegevens(CKrgPagina* p, const STR_VERBINDING* vrb) {
    const STR_POERGEGEVENS& g = vrb->inv.prg;
    auto M = [](float v) { return Vrb_MaatTekst(v); };
    // The quality names are read up to 16 characters, so a field that is filled completely needs
    // no terminator.
    auto kwal = [](const char* s) { return std::string(s, strnlen(s, 16)); };
    Vrb_PrintBlokStart(p, vrb, 5, 0.0f, 0);
    krg_Sel_font(p, 3);
    Regel(p, Groep(45108, 0).str());
    krg_Sel_font(p, 2);
    Attr(p, Groep(45108, 4));
    krg_PrintAt(p, 0.0f, Groep(45108, 1), -1);
    krg_PrintUnderLine(p);
    Regel(p, Fmt(Groep(45108, 2), M(g.PoerLengte), M(g.PoerBreedte), M(g.PoerDikte), M(g.PoerHelling), kwal(g.BetonKwaliteit)));
    Regel(p, Fmt(Groep(45108, 3), M(g.VoegLengte), M(g.VoegBreedte), M(g.VoegDikte), M(g.VoegHelling), kwal(g.VoegKwaliteit)));
    Attr(p, "");
}

// ---- the section --------------------------------------------------------------------------------

void KRVRB_UitvoerVerbindingInvoerGegevens(int32_t waarde1, int32_t waarde2, const char* bestand, CKrgPagina* p,
                                           HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                                           const STR_UITVOER_INSTELLINGEN* u, const STR_DXF_INFO* dxf,
                                           int32_t projectOptie, const STR_VERBINDING* vrb, int32_t modus,
                                           int32_t nieuwBlad, float figuurHoogte, const char* knoopTekst, void* stijlen,
                                           int32_t waarde3) {
    // The whole section runs inside the guard as one lambda. Each return below therefore leaves
    // the lambda, and with it the section, not just a block.
    KrGuardVoid([&] {
        if (!vrb || !u) return;
        KRVRB_GetStaticTeksten(module, vrb);
        // The format texts are loaded before the test on the page, so a call without a page still
        // fills them for the getters. They must also be ready before the heading below uses two of
        // them.
        Kopieer(szFmtKnoopZonderFouten, sizeof szFmtKnoopZonderFouten, 5);
        Kopieer(szFmtKnoopMetFouten, sizeof szFmtKnoopMetFouten, 16);
        Kopieer(szFmtInvoerKop, sizeof szFmtInvoerKop, 6);
        Kopieer(szFmtIteratie, sizeof szFmtIteratie, 13);
        Kopieer(szFmtCombinaties, sizeof szFmtCombinaties, 17);
        if (!p) return;
        // The object has a name so that it lives until the lambda ends, whichever return is taken.
        // An unnamed temporary would be destroyed at the end of this statement.
        const Vrb_KopMetRijen koppen(p);
        Vrb_PrintBlokStart(p, vrb, 0, 0.0f, 0);
        std::string kop;
        // A joint number of 1 or higher means that the connection belongs to a joint of a
        // structure. The heading then names joint, combination and situation; otherwise a fixed
        // text is used.
        const bool gekoppeld = vrb->kop.KnoopNr >= 1;
        if (gekoppeld) {
            // The iteration number has a meaning only for calculation model 3. In the other models
            // an empty text fills its place in the format.
            const std::string iteratie =
                vrb->inv.alg.RekenModel == 3 ? Cut(Fmt(szFmtIteratie, static_cast<int32_t>(vrb->kop.IteratieNr)), 14) : "";
            kop = Cut(Fmt(szFmtInvoerKop, static_cast<int32_t>(vrb->kop.KnoopNr), static_cast<int32_t>(vrb->kop.BelKomb),
                          static_cast<int32_t>(vrb->kop.BelSit), iteratie,
                          std::string(vrb->inv.alg.Naam, strnlen(vrb->inv.alg.Naam, sizeof vrb->inv.alg.Naam))),
                      79);
        } else {
            kop = StrSpecial(module, 47757, 79);
        }
        krg_SetTabelGeg1(p, kop.c_str(), 47757);
        // A connection that belongs to a joint gets no project block here, and output kind 6 never
        // does.
        if (!gekoppeld && p->soort != 6 && u->Geometrie == 1 && u->ProjectGegevens == 1)
            Vrb_PrintProjectGegevens(p, module, vrb, projectOptie, bestand);
        if (nieuwBlad == 1) krg_SkipToNextPage(p, 0.25f);
        if (u->Geometrie == 1 && u->BasisGegevens == 1 && !Vrb_IsAfgebroken(p) && modus < 2) {
            Vrb_PrintBasisGegevens(p, module, vrb, knoopTekst);
            Vrb_WerkAfbrekenBij(p);
        }
        // From modus 2 on only the headings and, where it applies, the project block are made. The
        // return must stay after the page break above, which is still carried out for these modes.
        if (modus >= 2) return;
        if (u->Figuur == 1 && !Vrb_IsAfgebroken(p)) {
            const float W = p->bladBreedte - p->margeLinks - p->margeRechts;
            // Output kind 6 gives the figure the whole sheet between the margins. The absolute
            // value is taken because the sheet height can be stored as a negative number. Other
            // kinds use the height that the caller passed.
            const float H = p->soort == 6 ? std::fabs(p->bladHoogte) - p->margeBoven - p->margeOnder : figuurHoogte;
            Vrb_PrintBlokStart(p, vrb, 0, figuurHoogte, 0);
            krg_FigStart(p, figuurHoogte);
            // The size passed on is one fiftieth of the smaller side: 2 for a figure of 100 by
            // 180. Output kind 6 replaces it with the largest profile height of the first three
            // members.
            float S = std::min(H, W) / 50.0f;
            if (p->soort == 6) S = std::max({ProfAfm_H(vrb, 0), ProfAfm_H(vrb, 1), ProfAfm_H(vrb, 2)});
            // The drawing gets a height of at least 1, so small margins or a zero figure height
            // cannot pass it an area without height.
            Figuur(p, module, waarde1, waarde2, u, dxf, alg, vrb, W, H > 1.0f ? H : 1.0f, S,
                   static_cast<const VrbStijl*>(stijlen), waarde3);
            krg_FigEnd(p);
            Vrb_WerkAfbrekenBij(p);
        }
        // Output kind 6 consists of the figure alone, so none of the tables follow.
        if (p->soort == 6 || u->Geometrie != 1) return;
        // Worked out once and given to both profile tables. If they disagreed, the strengths could
        // appear twice or not at all.
        const bool uniform = Vrb_IsProfielMateriaalUniform(vrb);
        const int32_t type = vrb->inv.alg.VerbType;
        if (u->Profielen == 1 && !Vrb_IsAfgebroken(p)) {
            Vrb_PrintProfielen(p, vrb, uniform);
            Vrb_WerkAfbrekenBij(p);
        }
        if (u->ProfielGegevens == 1 && !Vrb_IsAfgebroken(p)) {
            Vrb_PrintProfielGegevens(p, gekoppeld, vrb, uniform);
            Vrb_WerkAfbrekenBij(p);
            // The material table hangs on the same switch as the section properties and follows
            // them only when the data are not uniform.
            if (!uniform) Vrb_PrintMaterialen(p, module, vrb);
        }
        if (u->Platen == 1 && type <= 6 && !Vrb_IsAfgebroken(p)) {
            Vrb_PrintPlaten(p, module, vrb);
            Vrb_WerkAfbrekenBij(p);
        }
        // Runs one table if its switch is on and the output was not broken off, and then lets the
        // page handle a request to stop. The switch is read before the table function is called,
        // so a table that is off leaves no trace.
        auto tabel = [&](int16_t schakelaar, auto&& f) {
            if (schakelaar == 1 && !Vrb_IsAfgebroken(p)) {
                f();
                Vrb_WerkAfbrekenBij(p);
            }
        };
        // A base plate uses the same two functions as the bolted joints but listens to the anchor
        // switches. The concrete table exists for this type alone.
        if (type == 1) {
            tabel(u->Ankers, [&] { Vrb_PrintBoutrijen(p, module, alg, vrb); });
            tabel(u->AnkerGegevens, [&] { Vrb_PrintBoutGegevens(p, module, vrb); });
            tabel(u->Beton, [&] { Vrb_PrintBetonGegevens(p, vrb); });
        } else if ((type >= 2 && type <= 6) || type == 21 || type == 22) {
            tabel(u->Bouten, [&] { Vrb_PrintBoutrijen(p, module, alg, vrb); });
            tabel(u->BoutGegevens, [&] { Vrb_PrintBoutGegevens(p, module, vrb); });
        }
        if (type >= 11 && type <= 14) tabel(u->Lasafmetingen, [&] { Vrb_PrintLasafmetingenBuis(p, module, vrb); });
    });
}
