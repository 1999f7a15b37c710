// The check tables of the calculation section: the moment check of the joint with its web-panel,
// 6.2.7.1(13) and haunch rows, the base-plate rows, the shear connection tables, the member checks,
// the moment and stiffness classification and the moment-rotation figure.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <strings.h>

#include "CQnRct.h"
#include "EN3P18_5.h"
#include "QnString.h"
#include "StlCapaciteit.h"
#include "StlNumeriek.h"
#include "TTAssert.h"
#include "krutl_aliases.h"
#include "plat_krlib.h"
#include "vrbanker.h"
#include "vrbconfiguraties.h"
#include "vrbdwars_hulp.h"
#include "vrbdwarstabellen.h"
#include "vrbpr.h"
#include "vrbstatus.h"
#include "vrbstijf.h"
#include "vrbtek.h"
#include "vrbtoets.h"
#include "vrbutil.h"
#include "vrbvoetplaat.h"

using namespace vrbpr;

namespace {

// Numbers of text groups. A table takes its titles, attributes and row formats from one group by
// index, so the indices below are tied to the order of the entries in that group.
constexpr int32_t G_TOETS = 45129, G_CONSOLE = 45130, G_DWKRIJ = 45137, G_DWKTOETS = 45138, G_PROFIEL = 45123,
                  G_MKLAS = 45124, G_SKLAS = 45125, G_MPHI = 45126;

// The helper changes a float in place, so the value passes through single precision and comes back
// with float accuracy.
double Clip0(double v) {
    float f = static_cast<float>(v);
    KRUTL_fZetMinNulOpNul(&f);
    return f;
}

}  // namespace

// ---- moment joint check ------------------------------------------------------------------------

void Vrb_BepNormaalkrachtVlaggen(const STR_VERBINDING* vrb, int32_t* normaal, int32_t* art) {
    // Both flags start at 0 and can only be raised, so one side that meets the condition is
    // enough. A null connection skips the loop and gives 0 for both.
    int32_t n = 0, a = 0;
    for (int pz = 2; pz <= 3 && vrb; ++pz) {
        const STR_PROFIEL_ALG& pa = vrb->inv.pa[pz - 1];
        if (pa.Keuze != 1) continue;
        float H = 0, W = 0;
        // H follows from the normal force, the shear force and the member's angle together, so the
        // test below is not a test on fN alone.
        KRVRB_ConvertForces(pz, pa.Hoek, vrb->inv.kra_cur.kra[pz - 1].fN, vrb->inv.kra_cur.kra[pz - 1].fD[1], &H, &W);
        if (std::fabs(H) > 0.01f) n = 1;
        // This flag needs a present side but no normal force: article 44315 on either side raises
        // it, except for type 1. The moment rows then get their extra columns for the normal
        // force.
        if (vrb->inv.alg.VerbType != 1 && (vrb->ucm.Art[0] == 44315 || vrb->ucm.Art[1] == 44315)) a = 1;
    }
    // Either output pointer may be null when the caller needs just one of the flags.
    if (normaal) *normaal = n;
    if (art) *art = a;
}

namespace {
// One text group holds the layouts of the moment table at offsets 0, 20 and 40; callers add the
// offset to a fixed local index. With 44315 the title d + 2 is entry 42. The type test comes first
// and so wins over the article.
int32_t TekstOffset(const STR_VERBINDING* vrb) {
    if (KRVRB_IsTypeOfVerbinding(vrb, 7, 0)) return 20;
    return vrb->ucm.Art[0] == 44315 || vrb->ucm.Art[1] == 44315 ? 40 : 0;
}
}  // namespace

// Unity check that tolerates a missing resistance: E = 30 and R = 60 give 0.5, a load without
// resistance gives 999 so that it stands out as failing, and no load without resistance gives 0.
double Vrb_AnkerUc(double E, double R) {
    if (std::fabs(R) > 1e-15) return E / R;
    return E != 0.0 ? 999.0 : 0.0;
}

// Prints the plate's bending row, then the joint's resistance row if there is one, then the
// concrete row. The attribute for a row depends on its own unity check, so it is set just before
// the row and reset after it.
void Vrb_PrintToetsVoetplaat(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t g, int32_t d,
                             int32_t soort) {
    const STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
    // The joint's resistance of 6.2.8 (Table 6.7 or 6.2.8.2) is the fourth check; with it Nuc is 4,
    // and the concrete line stands only where the calculation gave it.
    const bool voet = u.Art[3] == 44334 || u.Art[3] == 44335;
    // Keeps the rows of this check together. For anchors of soort 4 these are the plate row, the
    // concrete row and four anchor rows, six in all, or seven with the joint's resistance row;
    // otherwise the number of checks is used.
    const int32_t keep[2] = {soort == 4 ? (voet ? 7 : 6) : static_cast<int32_t>(u.Nuc), 0};
    krg_PrintVrij(p, keep, 1, 0.0f, nullptr, nullptr, 0);
    const std::string a = Frm(module, 44331);
    const double uc0 = u.Uc[0], uc1 = u.Uc[1];
    Attr(p, T(g, Overschreden(uc0) ? d + 6 : d + 5));
    // The plate's bending moment and resistance are per unit of width (Nmm/mm): printed in kNm/m.
    Print(p, g, vrb->inv.pg[1].type == 11 ? d + 16 : d + 7, a, u.Msd[0] / 1000.0, u.Mud[0] / 1000.0, uc0);
    Reset(p);
    if (voet) {
        const double uc3 = u.Uc[3];
        Attr(p, T(g, Overschreden(uc3) ? d + 6 : d + 5));
        // Article 44334 gives a moment row in kNm from the second entries of Msd and Mud, 44335 a
        // force row in kN. The load is printed without its sign.
        if (u.Art[3] == 44334)
            Print(p, g, d + 17, Frm(module, 44334), std::fabs(kNm(u.Msd[1])), kNm(u.Mud[1]), uc3);
        else
            Print(p, g, d + 18, Frm(module, 44335), std::fabs(kN(u.Nsd[0])), kN(u.Nud[0][0]), uc3);
        Reset(p);
    }
    if (u.Nuc > 1 && (!voet || u.Uc[1] > 0.0f)) {
        Attr(p, T(g, Overschreden(uc1) ? d + 13 : d + 8));
        Print(p, g, d + 10, a, std::fabs(static_cast<double>(vrb->rvt.SpanningDBeton)),
              static_cast<double>(vrb->rvt.fjud), uc1);
        Reset(p);
    }
}

// Prints the third unity check for the anchorage. The side index s is clamped to 0 or 1 before it
// picks the bolt data.
void Vrb_PrintToetsVerankering(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t g, int32_t d,
                               int32_t s) {
    const double uc = vrb->ucm.Uc[2];
    const STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][std::clamp(s, 0, 1)];
    Attr(p, T(g, Overschreden(uc) ? d + 12 : d + 11));
    // Without tension in the bolts there are no anchorage lengths to compare, so that format takes
    // the unity check alone.
    if (!b.bTrek) Print(p, g, d + 19, Frm(module, 28440), uc);
    else Print(p, g, d + 13, Frm(module, 28440), static_cast<double>(b.Lbrqd_aanh), static_cast<double>(b.Lb), uc);
}

// Prints up to four rows: tension, shear and two interaction formulas.
void Vrb_PrintToetsAnkers(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t g) {
    const STR_UNITY_CHECK_ANKERS& u = vrb->uca;
    const std::string a = Frm(module, 28443);
    // The indices of the governing tension and shear checks are limited to 0 to 9 before they
    // select a load and its resistance from the same position in Ed and Rd.
    const int32_t mN = std::clamp<int32_t>(u.MaatgTrek, 0, 9), mV = std::clamp<int32_t>(u.MaatgAfschuiving, 0, 9);
    const double EN = u.Ed[mN], RN = u.Rd[mN], EV = u.Ed[mV], RV = u.Rd[mV];
    // The ratios are worked out again from the printed pair, so the row agrees with its own
    // numbers and a zero resistance is handled by Vrb_AnkerUc.
    const double UN = Vrb_AnkerUc(EN, RN), UV = Vrb_AnkerUc(EV, RV);
    const bool geenTrek = vrb->rsa.bOvergeslagen;
    if (!geenTrek) {
        Attr(p, T(g, Overschreden(UN) ? 58 : 57));
        Print(p, g, 59, a, kN(EN), kN(RN), UN);
    }
    Attr(p, T(g, Overschreden(UV) ? 61 : 60));
    Print(p, g, 62, a, kN(EV), kN(RV), UV);
    // When the tension check was skipped there is no tension share to combine with shear, so the
    // table ends after the shear row and both interaction rows drop out.
    if (geenTrek) return;
    const double bN = u.Beta_N, bV = u.Beta_V, I1 = u.Uc_Interactie1, I2 = u.Uc_Interactie2;
    Attr(p, T(g, Overschreden(I1) ? 64 : 63));
    // The calculation stores which formula it used for the interaction; its text number is printed
    // beside the two shares Beta_N and Beta_V.
    Print(p, g, 65, Frm(module, u.Frm_Interactie1), bN, bV, I1);
    Attr(p, T(g, Overschreden(I2) ? 67 : 66));
    Print(p, g, 68, Frm(module, u.Frm_Interactie2), bN, bV, I2);
}

// Prints the rows of one side (pz 2 or 3, stored at index 0 or 1) and, when laatste is set, the
// rows that belong to the whole joint. d is the layout offset in group g; A selects the rows with
// normal force columns.
void Vrb_PrintToetsMomentRegels(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t pz, int32_t g,
                                int32_t d, int32_t A, int32_t laatste) {
    const int32_t s = pz - 2;
    const int32_t type = vrb->inv.alg.VerbType;
    const STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
    // Start value for the lever arm. Types 2 to 6 replace it further down, and the rows that print
    // z exist only for types 2, 4, 5 and 6, so 9999 does not reach the table.
    double z = 9999.0;
    if (type == 1) {
        const int32_t soort = KRVRB_BepAnkerType(vrb->inv.btp[0][0].TypeAnker);
        Vrb_PrintToetsVoetplaat(p, module, vrb, g, d, soort);
        // Anchors of soort 4 have their own set of checks. Others get the anchorage row when there
        // are more than two checks. Beside a joint resistance row the count is 4 anyway, so there
        // the third check must also have a value or carry article 28440.
        if (soort == 4) Vrb_PrintToetsAnkers(p, module, vrb, g);
        else if (u.Nuc > 2 && ((u.Art[3] != 44334 && u.Art[3] != 44335) || u.Uc[2] > 0.0f || u.Art[2] == 28440))
            Vrb_PrintToetsVerankering(p, module, vrb, g, d, 0);
        Reset(p);
    } else if (type >= 2 && type <= 6) {
        if (vrb->inv.pa[pz - 1].Keuze == 1) {
            const double uc = u.Uc[s];
            Attr(p, Overschreden(uc) ? T(g, d + 10) : T(g, 3 + d));
            const std::string art = Frm(module, u.Art[s]);
            if (A) {
                const double Nsd = u.Nsd[s];
                // Nud holds two resistances for each side and the sign of the load picks one: a
                // load of -50 kN takes entry 0, a load of zero or more takes entry 1.
                const double Nud = u.Nud[s][Nsd >= 0.0 ? 1 : 0];
                // The row format takes the normal forces as text, so they are formatted first and
                // cut to 19 characters.
                const std::string n1 = Cut(Fmt(Groep(g, d + 13), kN(Nsd)), 19);
                const std::string n2 = Cut(Fmt(Groep(g, d + 13), kN(Nud)), 19);
                // Each side has its own row format, hence s in the index: with d = 40 the first
                // side uses entry 46 and the second entry 47. Without the normal force columns
                // both indices are one lower.
                Print(p, g, d + s + 6, art, kNm(u.Msd[s]), kNm(u.Mud[s]), n1, n2, uc);
            } else {
                Print(p, g, d + s + 5, art, kNm(u.Msd[s]), kNm(u.Mud[s]), uc);
            }
        }
        // The arm is fetched even if this side is absent, because the web-panel row below needs
        // it.
        z = KRVRB_BepAfschuifArm_MomentVerbinding(vrb);
    } else {
        TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
    }
    // Rows for the joint as a whole are printed once, after the rows of the last side that shares
    // this table.
    if (laatste) {
        if (type == 2 || type == 4 || type == 5 || type == 6) {
            const double uc3 = u.Uc[3];
            Attr(p, Overschreden(uc3) ? T(g, d + 10) : T(g, 3 + d));
            // The fourth unity check is that of the web-panel: arm, shear force and shear
            // resistance.
            Print(p, g, d + 8, Frm(module, u.Art[3]), z, kN(Clip0(u.VwpEd)), kN(u.VwpRd), uc3);
            if (type == 5 || type == 6) {
                const double M0 = kNm(u.Msd[0]), M1 = kNm(u.Msd[1]), V0 = kN(u.Vksd[0]), V1 = kN(u.Vksd[1]),
                             h0 = u.h[0] / 1000.0, h1 = u.h[1] / 1000.0;
                // Shows the terms behind the panel shear, in kNm, kN and m. Situation 1 has both
                // moments over the common arm z, 2 has each moment over its own height h, 3 has
                // just the first side's moment and 4 just the second's. The second side's moment
                // and shear are passed with their sign reversed. Any other value prints no line.
                switch (u.eSit_z_VwpEd) {
                    case 1: Attr(p, T(g, 15)); Print(p, g, 16, M0, -M1, z / 1000.0, -V1, V0); break;
                    case 2: Attr(p, T(g, 17)); Print(p, g, 18, M0, h0, -M1, h1, -V1, V0); break;
                    case 3: Attr(p, T(g, 19)); Print(p, g, 20, M0, h0, -V1, V0); break;
                    case 4: Attr(p, T(g, 19)); Print(p, g, 20, -M1, h1, -V1, V0); break;
                    default: break;
                }
                Reset(p);
            }
        } else if (type == 3) {
            if (u.Nuc > 2) {
                const double uc2 = u.Uc[2], uc3 = u.Uc[3];
                Attr(p, Overschreden(uc2) ? T(g, d + 10) : T(g, 3 + d));
                // The moment is set against the weaker of the two sides: with resistances of 80
                // and 95 kNm the row shows 80. The shear row below takes the smaller Fvud in the
                // same way.
                Print(p, g, d + 5, Frm(module, u.Art[2]), kNm(u.Msd_art6271h13),
                      kNm(std::min(static_cast<double>(u.Mud[0]), static_cast<double>(u.Mud[1]))), uc2);
                Attr(p, Overschreden(uc3) ? T(g, d + 10) : T(g, 3 + d));
                Print(p, g, d + 9, Frm(module, u.Art[3]), kN(u.Vsd_art6271h13),
                      kN(std::min(static_cast<double>(vrb->rsv[0].Fvud), static_cast<double>(vrb->rsv[1].Fvud))),
                      uc3);
            }
        } else if (type != 1) {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
        }
    }
    Reset(p);
}

// Prints the check of the haunch section for the sides that are present, or a single notice if
// that check was not chosen. Without a haunch on a present side nothing is printed.
void Vrb_PrintToetsConsolesnede(CKrgPagina* p, const STR_VERBINDING* vrb, HMODULE module) {
    bool console = false;
    for (int s = 0; s < 2; ++s)
        if (vrb->inv.pa[s + 1].Keuze == 1 && (vrb->inv.kon[0][s].Keuze != 0 || vrb->inv.kon[1][s].Keuze != 0))
            console = true;
    if (!console) return;
    const STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
    // Without the separate check there are no rows, but a section capacity Mc below the joint's
    // resistance is still reported. At Mc = 180 kNm and M_vud = 210 kNm the notice appears; at
    // M_vud = 150 kNm it does not. Values of Mc up to 0.1 kNm (100000 Nmm) are ignored.
    if (vrb->inv.alg.KeuzeMcToetsing != 1) {
        for (int s = 0; s < 2; ++s) {
            if (vrb->inv.pa[s + 1].Keuze != 1) continue;
            if (vrb->rsm[s].Mc > 100000.0f && vrb->rsm[s].Mc < vrb->rsm[s].M_vud) {
                Vrb_PrintTekstGroep(p, 45143);
                // The notice speaks for the whole joint, so the first side that meets the
                // condition ends the loop.
                break;
            }
        }
        return;
    }
    const int32_t g = G_CONSOLE;
    Regel(p, T(g, 1));
    Attr(p, T(g, 6));
    Regel(p, T(g, 7));
    Reset(p);
    for (int s = 0; s < 2; ++s) {
        if (vrb->inv.pa[s + 1].Keuze != 1) continue;
        const double uc = u.Uc_c[s], Mcsd = u.Mc_sd[s];
        Attr(p, Overschreden(uc) ? T(g, 2) : T(g, 6));
        Print(p, g, 3, Vrb_ZijdeNaam(module, vrb, s + 2, 19), kNm(Mcsd), kNm(u.Mc[s]), Frm(module, u.Art_c[s]), uc);
        Reset(p);
        const STR_PROFIEL_GEG& pg = vrb->inv.pg[s + 1];
        // The smaller limit of the two section moduli decides. A moment below it in absolute value
        // gets an extra explanatory line under its row.
        const double grens = std::min(KRSTL_MGrensWaarde(pg.w[0]), KRSTL_MGrensWaarde(pg.w[1]));
        if (std::fabs(Mcsd) < grens) {
            Attr(p, T(g, 4));
            Regel(p, T(g, 5));
            Reset(p);
        }
    }
}

// Prints the moment check of one side. Two moment sides share one table: side 2 opens it and side
// 3 closes it. F tells whether this call prints the heading, G whether it prints the closing rows
// and notes.
void Vrb_PrintToetsMomentZijde(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t pz) {
    int32_t b[2] = {0, 0}, w[2] = {0, 0}, sh[2] = {0, 0};
    // The flags of an absent side stay 0, and the conditions below rely on that.
    for (int s = 0; s < 2; ++s)
        if (vrb->inv.pa[s + 1].Keuze == 1) KRVRB_BepaalVerbMethodeOfHybride(vrb, s + 2, &b[s], &w[s], &sh[s]);
    const bool re = vrb->inv.pa[1].Keuze == 1, li = vrb->inv.pa[2].Keuze == 1;
    bool F, G;
    if (pz == 2) {
        F = true;
        // Side 2 closes the table itself when side 3 is absent or is a shear connection, which
        // gets a table of its own. With two moment sides G is false here and the closing rows are
        // left to side 3.
        G = !li || sh[1];
    } else {
        // Side 3 needs its own heading when side 2 is absent or when one side is a moment
        // connection and the other a shear connection. With moment connections on both sides F is
        // false and the rows continue under side 2's heading.
        F = !re || ((b[0] || w[0]) && sh[1]) || ((b[1] || w[1]) && sh[0]);
        G = !re || !(sh[0] && sh[1]);
    }
    int32_t N = 0, A = 0;
    Vrb_BepNormaalkrachtVlaggen(vrb, &N, &A);
    const int32_t type = vrb->inv.alg.VerbType;
    // Room to keep together on the page, by type. The note on the normal force needs three more
    // lines, so type 5 with a normal force asks for 6 + 3 = 9.
    const int32_t c = type == 4 ? 5 : (type == 5 || type == 6) ? 6 : 4;
    if (F) Vrb_PrintBlokStart(p, vrb, N && type != 1 ? c + 3 : c, 0.0f, 47766);
    krg_Sel_font(p, 3);
    const int32_t d = TekstOffset(vrb);
    const int32_t g = G_TOETS;
    if (F) {
        Regel(p, T(g, d + 2));
        krg_Sel_font(p, 2);
        Vrb_PrintBelastingKop(p, vrb, CString());
        Attr(p, T(g, d + 3));
        // The joint rows of type 3 have a different set of columns, so their heading is a
        // different entry as well.
        Regel(p, T(g, type == 3 && vrb->ucm.Nuc > 2 ? d + 14 : d + 4));
        krg_PrintUnderLine(p);
    }
    krg_Sel_font(p, 2);
    Vrb_PrintToetsMomentRegels(p, module, vrb, pz, g, d, A, G);
    // The note on the normal force closes the table and depends on how the user had that force
    // taken into account. Type 1 gets no such note.
    if (G && N && type != 1)
        Vrb_PrintTekstGroep(p, vrb->inv.alg.KeuzeNormaalkrachtVerwerking == 2 ? 45147 : 45146);
    Reset(p);
    if (G) Vrb_PrintToetsConsolesnede(p, vrb, module);
    Reset(p);
    krg_Sel_font(p, 2);
}

// Chooses the table for each present side by its method: 1 to 3 give the moment check, 5 to 7 the
// shear check, anything else a warning. Side 2 must come first, because side 3 may continue the
// table that side 2 opened.
void Vrb_PrintToetsVerbinding(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    if (!p || !vrb) return;
    for (int pz = 2; pz <= 3; ++pz) {
        const STR_PROFIEL_ALG& pa = vrb->inv.pa[pz - 1];
        if (pa.Keuze != 1) continue;
        if (pa.Methode >= 1 && pa.Methode <= 3) Vrb_PrintToetsMomentZijde(p, module, vrb, pz);
        else if (pa.Methode >= 5 && pa.Methode <= 7) Vrb_PrintToetsDwarskrachtZijde(p, module, vrb, pz);
        else TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
    }
}

// ---- shear connections -------------------------------------------------------------------------

namespace {
// Gives the name of the connecting part for a shear method, or an empty string for a method
// without such a part.
std::string OnderdeelNaam(HMODULE module, int32_t methode) {
    const int32_t o = Vrb_DwkOnderdeelTekstOffset(methode);
    return o != 0 ? LoadStringSpecialCString(module, 47380 + o).str() : std::string();
}
// Puts the part's name in place of @OND@. The text is first cut to max characters, and the
// replacement then works inside that same buffer of max + 1 bytes, so max has to leave room for
// the name.
std::string VervangOnd(std::string t, const std::string& ond, size_t max) {
    std::vector<char> buf(max + 1, '\0');
    std::snprintf(buf.data(), buf.size(), "%s", t.c_str());
    KRVRB_ReplaceTextKode("@OND@", ond.c_str(), buf.data(), static_cast<int32_t>(buf.size()));
    return std::string(buf.data());
}
}  // namespace

// Prints the bolt rows of a shear connection, a table for each combination of part h and bolt
// position. It needs the intermediate results of the calculation and prints nothing without them.
void Vrb_PrintDwkBoutrijen(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t pz) {
    if (!p || !vrb || pz < 2 || pz > 3) return;
    const int32_t s = pz - 2;
    const STR_PROFIEL_ALG& pa = vrb->inv.pa[pz - 1];
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    if (pa.Keuze != 1 || !KRVRB_IsDwarskrachtMethode(pa.Methode) || !tus) return;
    const int32_t g = G_DWKRIJ;
    const int32_t o = Vrb_DwkOnderdeelTekstOffset(pa.Methode);
    const std::string ond = OnderdeelNaam(module, pa.Methode);
    const int32_t van = std::clamp<int32_t>(pa.eOffsetPlek, 0, 1);
    // There are two positions at most, so the range is cut off at 2: an offset of 1 with two
    // positions prints position 1 alone.
    const int32_t tot = std::min<int32_t>(van + pa.nPlek, 2);
    for (int h = 1; h <= 2; ++h) {
        const int k = h - 1;
        for (int pl = van; pl < tot; ++pl) {
            // The number of rows comes from the input and indexes the stored results, so it is
            // limited to the maximum number of bolt rows.
            const int32_t n = std::clamp<int32_t>(vrb->inv.btp[pl][s].NRij, 0, VRB_MAX_BOUTRIJEN);
            Vrij(p, n + 3, 0, 1);
            Vrb_PrintBlokStart(p, vrb, n + 6, 0.0f, 47712);
            krg_Sel_font(p, 3);
            char titel[80] = {};
            // Titles 3 and 4 belong to the first part at positions 0 and 1, titles 5 and 6 to the
            // second part. The codes are replaced in the fixed buffer, whose size goes along with
            // each call.
            std::snprintf(titel, sizeof titel, "%s", T(g, h == 1 ? 3 + pl : 5 + pl).c_str());
            Vrb_ReplaceBufferCodes(titel, sizeof titel);
            if (o != 0) KRVRB_ReplaceTextKode("@OND@", ond.c_str(), titel, sizeof titel);
            Regel(p, titel);
            krg_Sel_font(p, 2);
            Vrb_PrintBelastingKop(p, vrb, CString());
            if (vrb->kop.KnoopNr != 0) krg_PrintSkipLine(p, 1);
            krg_PrintRight(p, Vrb_ZijdeNaam(module, vrb, s + 2).c_str(), -1);
            Attr(p, T(g, 9));
            Regel(p, T(g, 10));
            krg_PrintUnderLine(p);
            // Rows are listed from the highest number down to 1; the stored results count from 0,
            // hence r - 1.
            for (int r = n; r >= 1; --r) {
                const STR_BOUTRIJGEGEVENS& b = tus->brg[r - 1][k][pl][s];
                // The shear factor and its two reductions share one cell as a product, for example
                // 0.60*1.00*0.85, so the reader can see what lowered the resistance.
                const std::string f = Fmt("%4.2f*%4.2f*%4.2f", static_cast<double>(b.alpha_v),
                                          static_cast<double>(b.alpha_v_red_2), static_cast<double>(b.alpha_v_red_3));
                Print(p, g, 11, r, kN(b.FtRd), kN(b.BpRd), kN(b.F_cud), kN(b.F_vud), QnRct_NeeJa(b.ReduktieStuik).str(),
                      static_cast<double>(b.alpha_b), static_cast<double>(b.k1), f);
            }
        }
    }
    Reset(p);
}

// Shortens a reference to what fits the narrow first column: "(tabel 3.4: bolts)" becomes "3.4". A
// null text gives an empty string.
std::string Vrb_DwkTabelTekst(const char* tekst) {
    std::string t = tekst ? Cut(tekst, 19) : std::string();
    if (!t.empty() && t[0] == '(') {
        t.erase(0, 1);
        // The closing bracket is tested separately, because the cut to 19 characters may already
        // have removed it.
        if (!t.empty() && t.back() == ')') t.pop_back();
    }
    // A check of EN 1993-1-8 itself ("tabel 3.4: ...", "art. 3.6.1: ...") shows its clause number:
    // cut after five characters it read "tabel" or "art. ".
    for (const char* woord : {"tabel ", "art. "}) {
        const size_t n = std::strlen(woord);
        // The text must be longer than the word, so that something remains after it; upper and
        // lower case are treated alike.
        if (t.size() > n && strncasecmp(t.c_str(), woord, n) == 0) {
            t.erase(0, n);
            // The clause number ends at the first space, colon or comma. If there is none the
            // search gives npos, and the minimum then keeps the whole rest.
            t.resize(std::min(t.find_first_of(" :,"), t.size()));
            return t;
        }
    }
    // For other references a clause of five characters followed by a space is kept without its
    // tail: "6.2.6 (2)" becomes "6.2.6". Texts of up to seven characters stay whole.
    if (t.size() > 7 && t[5] == ' ') t.resize(5);
    return t;
}

// Prints the shear checks of one side as a table, followed by lines that explain the fin plate
// moment and the weld stresses where those checks were made.
void Vrb_PrintToetsDwarskrachtZijde(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t pz) {
    if (!p || !vrb || pz < 2 || pz > 3) return;
    const int32_t s = pz - 2;
    const STR_PROFIEL_ALG& pa = vrb->inv.pa[pz - 1];
    if (pa.Keuze != 1 || pa.Methode < 5 || pa.Methode > 7) return;
    const int32_t g = G_DWKTOETS;
    const std::string ond = OnderdeelNaam(module, pa.Methode);
    Vrij(p, 8, 0, 1);
    Vrb_PrintBlokStart(p, vrb, 11, 0.0f, 47766);
    krg_Sel_font(p, 3);
    Regel(p, T(g, 2));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    if (vrb->kop.KnoopNr != 0) krg_PrintSkipLine(p, 1);
    krg_PrintRight(p, Vrb_ZijdeNaam(module, vrb, s + 2).c_str(), -1);
    Attr(p, T(g, 9));
    // The heading follows the chosen way of distributing the force over the bolt rows.
    Regel(p, T(g, vrb->inv.alg.BoutRijKrachtVerdelingDwarskracht == 2 ? 10 : 11));
    krg_PrintUnderLine(p);
    float H = 0, W = 0;
    KRVRB_ConvertForces(pz, pa.Hoek, vrb->inv.kra_cur.kra[pz - 1].fN, vrb->inv.kra_cur.kra[pz - 1].fD[1], &H, &W);
    const bool normaal = std::fabs(H) > 0.01f;
    for (int c = 0; c <= 20; ++c) {
        const STR_UNITY_CHECK_DWARSKRACHT& u = vrb->ucd[c][s];
        // The checks have fixed places from 0 to 20. A place without a table number was not used
        // for this connection and is skipped.
        if (u.TabelNummer <= 0) continue;
        Vrij(p, 1, 0, 1);
        const double uc = u.UC, V = u.Vsd, Fs = u.Fsd_som, Fu = u.Fud_som;
        Attr(p, Overschreden(uc) ? T(g, 6) : T(g, 9));
        // With the standard's name removed as in the other tables (no "NEN-" left in front).
        const std::string tabel = Vrb_DwkTabelTekst(Frm(module, u.TabelNummer).c_str());
        // Named whole (the cell wraps a long name), the part's name put in before any cut.
        const std::string krit = VervangOnd(StrSpecial(module, 46940 + u.BezwijkCriterium, 99), ond, 99);
        // If load and resistances are all practically zero there is just a unity check to show,
        // and the short format avoids a row of zeros.
        if (std::fabs(V) < 0.001 && std::fabs(Fs) < 0.001 && std::fabs(Fu) < 0.001)
            Print(p, g, 8, tabel, krit, uc);
        else
            Print(p, g, 7, tabel, krit, kN(V), kN(Fs), kN(Fu), uc);
    }
    Reset(p);
    // The moment a fin plate brings onto a tube face or column web, and the weld's stresses.
    const STR_UNITY_CHECK_DWARSKRACHT& vlak = vrb->ucd[14][s];
    // Place 14 holds this face check, and the lines apply to method 7 alone.
    if (pa.Methode == 7 && vlak.TabelNummer > 0) {
        const double z = vrbdwars::FinplaatArm(vrb, pz), h1 = vrb->inv.plt[s].h;
        // Forces are in N and lengths in mm, so dividing by 1e6 gives kNm. W = 100000 N at an arm
        // of 60 mm gives 6 kNm; a resistance sum of 400000 N over a plate height of 200 mm gives
        // 0.5 * 400000 * 200 / 1e6 = 40 kNm.
        Regel(p, VervangOnd(Fmt(Groep(g, 12), std::fabs(W) * z / 1e6, z, 0.5 * vlak.Fud_som * h1 / 1e6), ond, 199));
        Regel(p, T(g, 13));
        Regel(p, T(g, 14));
    }
    const KRVRB_LasSpanningen las = KRVRB_Dwarskracht_LasSpanningen(vrb, pz);
    // The stresses are shown when the weld check at place 20 was made and a weld strength is
    // known.
    if (vrb->ucd[20][s].TabelNummer > 0 && las.fvw > 0) {
        Regel(p, VervangOnd(Fmt(Groep(g, 15), double(las.sigma), double(las.tau)), ond, 199));
        Regel(p, Fmt(Groep(g, 16), double(las.sEq), double(las.fvw)));
    }
    if (normaal) Vrb_PrintTekstGroep(p, 45144);
    Reset(p);
}

// ---- member checks -----------------------------------------------------------------------------

void Vrb_PrintToetsProfielen(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    // Prints the unity checks of up to four members under one common heading.
    if (!p || !vrb) return;
    const int32_t g = G_PROFIEL;
    const int32_t type = vrb->inv.alg.VerbType;
    // Index 3 counts only for connection types that have an upper member, whatever its input says.
    auto telt = [&](int m) { return vrb->inv.pa[m].Keuze == 1 && (m != 3 || KRVRB_IsBovenProfielAanwezig(type)); };
    int n = 0;
    for (int m = 0; m < 4; ++m)
        if (telt(m)) ++n;
    // The heading waits until a check with an article turns up, so a connection without member
    // checks leaves no empty table.
    bool kop = false;
    for (int m = 0; m < 4; ++m) {
        if (!telt(m)) continue;
        bool eerste = false;
        for (int u = 0; u < 10; ++u) {
            const STR_UNITY_CHECK& c = vrb->uc[u][m];
            if (c.artikel <= 0) continue;
            if (!kop) {
                // The room asked for grows with the number of members but stops at 10 lines: one
                // member asks for 9, two would ask for 14 and get 10.
                Vrb_PrintBlokStart(p, vrb, std::min(5 * n + 4, 10), 0.0f, 47767);
                krg_Sel_font(p, 3);
                Regel(p, T(g, 2));
                krg_Sel_font(p, 2);
                Vrb_PrintBelastingKop(p, vrb, CString());
                Attr(p, T(g, 3));
                Regel(p, T(g, 4));
                krg_PrintUnderLine(p);
                kop = true;
            }
            std::string pos, prof;
            // Position and profile name stand only on a member's first printed row. The flag is
            // set at the print itself, so when earlier checks are left out the names move along to
            // the first row that does appear.
            if (!eerste) {
                // The position names hold code words: printed plainly they would show "@lig@".
                pos = type == 21 || type == 22 ? StrSpecial(module, 47471 + m, 20) : Vrb_ZijdeNaam(module, vrb, m + 1, 20);
                // strnlen stops at the end of the array, so a profile name that fills it without a
                // closing zero is still read within bounds.
                prof = std::string(vrb->inv.pa[m].Profiel, strnlen(vrb->inv.pa[m].Profiel, sizeof vrb->inv.pa[m].Profiel));
            }
            const double uc = c.uc;
            // Checks with a unity check of 0.01 or less are left out to keep the table short.
            if (uc > 0.01) {
                Vrij(p, 1, 0, 2);
                Attr(p, Overschreden(uc) ? T(g, 5) : T(g, 3));
                Print(p, g, 6, pos, prof, Frm(module, c.norm), Frm(module, c.artikel),
                      c.formule >= 1 ? Frm(module, c.formule) : std::string(), uc);
                eerste = true;
            }
        }
    }
    Reset(p);
}

// ---- classification ----------------------------------------------------------------------------

bool Vrb_HeeftKlassificatie(const STR_VERBINDING* vrb) {
    // Decides for both classification tables and must hold before they print. Types outside 7 and
    // 8 have no class.
    if (!KRVRB_IsTypeOfVerbinding(vrb, 8, 0) && !KRVRB_IsTypeOfVerbinding(vrb, 7, 0)) return false;
    // A base plate under a normal force alone has no moment resistance and so no class.
    if (vrb->inv.alg.VerbType == 1 && !(vrb->rsm[0].M_vud > 0.001f)) return false;
    int32_t b = 0, w = 0, sh = 0;
    KRVRB_BepaalVerbMethodeOfHybride(vrb, 5, &b, &w, &sh);
    // A joint with neither b nor w set, such as one with only the sh flag, gets no classification.
    return b || w;
}

namespace {

void KlassKop(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t g, int32_t art) {
    krg_Sel_font(p, 3);
    const std::string titel = T(g, 1);
    Regel(p, titel);
    float w = 0, h = 0;
    // The width has to be measured while the title's font is still selected; it becomes the
    // horizontal position of the reference printed at the end.
    krg_Text_Afm(p, titel.c_str(), -1, 0.0f, &w, &h);
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    const std::string t = Cut(Fmt(Groep(g, 2), Frm(module, Vrb_NormTekstId()), Frm(module, art)), 79);
    // The reference stands beside the title, on the line the title took.
    krg_PrintAt(p, w, t.c_str(), -1);
}

// Fills the stiffness boundary points and returns how many there are. G must have room for four,
// and the count is limited to 0 to 4 because callers loop over it.
int16_t Grenzen(STR_VERBINDING* vrb, STR_GRENS_PUNT* G) {
    int16_t n = 0;
    // The relative slenderness is needed for base plates only; other types pass 0.
    const float l0 = vrb->inv.alg.VerbType == 1 ? KRVRB_Voetplaat_StijfhClass_Lambda0Rel(vrb) : 0.0f;
    KRVRB_BepStijfheidsGrenzen(vrb->inv.alg.VerbType, l0, vrb->inv.alg.KlassKonstr, 4, G, &n);
    return std::clamp<int16_t>(n, 0, 4);
}
}  // namespace

void Vrb_PrintMomentKlassifikatie(CKrgPagina* p, HMODULE module, STR_VERBINDING* vrb) {
    if (!p || !vrb || !Vrb_HeeftKlassificatie(vrb)) return;
    const int32_t g = G_MKLAS;
    Vrb_PrintBlokStart(p, vrb, 4, 0.0f, 47768);
    // The heading names one article for both sides, the larger of the two numbers; if one side has
    // 0, that is the article of the other side.
    KlassKop(p, module, vrb, g, std::max(vrb->rsm[0].Art_MomentKlassifikatie, vrb->rsm[1].Art_MomentKlassifikatie));
    Attr(p, T(g, 3));
    char kop[80] = {};
    std::snprintf(kop, sizeof kop, "%s", T(g, 5).c_str());
    KRVRB_ReplaceTextKode("@LIG@", Vrb_CodeWoordTekst(2), kop, sizeof kop);
    Regel(p, kop);
    krg_PrintUnderLine(p);
    for (int s = 0; s < 2; ++s) {
        // Written as a negated comparison, so a resistance that is not a number skips the side
        // too.
        if (vrb->inv.pa[s + 1].Keuze != 1 || !(vrb->rsm[s].M_vud > 0.001f)) continue;
        const std::string naam = Vrb_ZijdeNaam(module, vrb, s + 2);
        const std::string klasse = StrSpecial(module, 47635 + vrb->rsm[s].MomentKlassifikatie, 19);
        const STR_DOORSN_STAALSTAAF* dg = vrb->inv.ig.DG.get();
        // Without section data the class stays 0, which the check below reports just like a class
        // outside 1 to 4.
        const int32_t kl = dg ? dg[s + 1].ePG_Klasse : 0;
        if (kl < 1 || kl > 4)
            TT_AssertFailed("pVRB->inv.ig.DG[iDrsn].ePG_Klasse > DRSN_KLASSE_ONBEKEND && pVRB->inv.ig.DG[iDrsn].ePG_Klasse "
                            "<= DRSN_PLOOIGEVOELIG",
                            __FILE__, __LINE__, "TT_ASSERT");
        // The section's own moment capacity, printed beside the joint's resistance so that the
        // class can be followed from the two values.
        const double Mpl = KRSTL_Bep_MomentCapaciteit(vrb->inv.pg, vrb->inv.pg4, vrb->inv.mg, &vrb->inv.ig,
                                                      static_cast<int16_t>(s + 2), 1);
        Vrij(p, 2, 0, 2);
        Print(p, g, 6, naam, kNm(vrb->rsm[s].M_vud), kNm(Mpl), klasse);
    }
    Reset(p);
}

void Vrb_PrintStijfheidsKlassifikatie(CKrgPagina* p, HMODULE module, STR_VERBINDING* vrb) {
    if (!p || !vrb || !Vrb_HeeftKlassificatie(vrb)) return;
    int aanwezig = 0, over = 0;
    for (int s = 0; s < 2; ++s) {
        const STR_PROFIEL_ALG& pa = vrb->inv.pa[s + 1];
        if (pa.Keuze != 1) continue;
        ++aanwezig;
        // A welded side with a stiffness above 1e14 is practically infinitely stiff and has
        // nothing to classify. If no other side remains the whole table is dropped.
        if (!(KRVRB_IsGelasteMethode(pa.Methode) && vrb->rst[s].C_vd[0] > 1e14f)) ++over;
    }
    if (over == 0) return;
    const int32_t g = G_SKLAS;
    // A side can have four boundary points, one per line, so two sides ask for 4 + 4 * 2 = 12
    // lines.
    Vrb_PrintBlokStart(p, vrb, 4 + 4 * aanwezig, 0.0f, 47769);
    KlassKop(p, module, vrb, g, std::max(vrb->rst[0].Art_StijfhKlassifikatie, vrb->rst[1].Art_StijfhKlassifikatie));
    Regel(p, T(g, 4));
    Attr(p, T(g, 5));
    Regel(p, T(g, 6));
    krg_PrintUnderLine(p);
    for (int s = 0; s < 2; ++s) {
        if (vrb->inv.pa[s + 1].Keuze != 1 || !(vrb->rsm[s].M_vud > 0.001f)) continue;
        STR_GRENS_PUNT G[4] = {};
        const int16_t n = Grenzen(vrb, G);
        // R holds four points of the joint's own curve as pairs: rotation at 2j, moment at 2j + 1.
        float R[8] = {}, verh = 0;
        KRVRB_BepRelStijfheidsRelaties(vrb, s + 2, 4, R, &verh);
        const int32_t kc = vrb->rst[s].StijfhKlassifikatie;
        for (int j = 0; j < n; ++j) {
            // The side's name and class stand on the first of its rows; the rows for the other
            // points leave those cells empty.
            const std::string naam = j == 0 ? Vrb_ZijdeNaam(module, vrb, s + 2) : std::string();
            const std::string klasse = j == 0 && kc >= 1 ? StrSpecial(module, 47640 + kc, 79) : std::string();
            Print(p, g, 8, naam, j + 1, static_cast<double>(G[j].x), static_cast<double>(G[j].y),
                  static_cast<double>(R[2 * j]), static_cast<double>(R[2 * j + 1]), klasse);
        }
        // A beam's S_j,ini against the bounds of 5.2.2.5(1): k_b from the slope of the rigid bound.
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        // E I / L of the beam. A length that was not given leaves it at 0, which suppresses the
        // two stiffness lines below instead of dividing by zero.
        const double EIL = inv.pa[s + 1].L > 0.0f
                               ? static_cast<double>(inv.mg[s + 1].e_modulus) * inv.pg[s + 1].i[0] / inv.pa[s + 1].L
                               : 0.0;
        float S0 = 0.0f;
        if (inv.alg.VerbType != 1 && n >= 2 && G[1].x > 0.0f && EIL > 0.0 &&
            KRVRB_BepStijfheidBijMoment(vrb, s + 2, 0.0f, &S0)) {
            // The slope of the rigid boundary at its second point: (0.05, 0.4) gives k_b = 8. With
            // E I / L = 10000 kNm the bounds printed below are then 80000 and 5000 kNm.
            const double kb = static_cast<double>(G[1].y) / G[1].x;
            // These lines are not table rows, so the row attributes are switched off for them and
            // set again for the next side.
            Attr(p, nullptr);
            Print(p, g, 9, kNm(S0));
            Print(p, g, 10, kb * kNm(EIL), kb, 0.5 * kNm(EIL));
            Attr(p, T(g, 5));
        }
    }
    Reset(p);
}

// ---- moment-rotation figure ----------------------------------------------------------------------

void Vrb_KnipPolylijn(float* X, float* Y, int32_t n, float xmax, float ymax) {
    // Clips a line to the diagram in place and keeps its number of points. The first point is not
    // tested and must lie inside the window.
    if (!X || !Y) return;
    for (int i = 1; i < n; ++i) {
        if (X[i] > xmax) {
            // A point beyond the edge moves back along its segment: from (0.2, 0.8) to (0.3, 1.0)
            // with xmax = 0.25 it becomes (0.25, 0.9). Later points beyond the edge then fall on
            // this same point, since the previous x is already xmax.
            Y[i] = fIntPol(X[i - 1], X[i], xmax, Y[i - 1], Y[i]);
            X[i] = xmax;
        }
    }
    for (int i = 1; i < n; ++i) {
        if (Y[i] > ymax) {
            // The second pass works on the points already clipped in x: from (0.1, 1.2) to (0.2,
            // 1.4) with ymax = 1.3 the end becomes (0.15, 1.3).
            X[i] = fIntPol(Y[i - 1], Y[i], ymax, X[i - 1], X[i]);
            Y[i] = ymax;
        }
    }
}

// Relative moment on the pinned boundary at relative rotation phi: 0.25 gives 0.125. At the
// longest rotation axis of 2.5 it is 1.25, still below the diagram's top of 1.3, so this line
// needs no clipping.
float Vrb_ScharnierGrensM(float phi) { return 0.5f * phi; }

// Draws the diagram for one side. With beams on both sides it has to be called for side 2 first,
// since that call prints the title and reserves the space in which side 3 is drawn.
void Vrb_PrintMPhiDiagram(CKrgPagina* p, HMODULE module, int32_t, float pen, STR_VERBINDING* vrb, int32_t pz,
                          int32_t resultaten) {
    if (!p || !vrb || pz < 2 || pz > 3 || resultaten == 0) return;
    const int32_t s = pz - 2;
    if (KRVRB_IsDwarskrachtMethode(vrb->inv.pa[pz - 1].Methode)) return;
    int16_t fouten = 0;
    // A status in the range 6 to 10 means there is no figure.
    KRVRB_BepAantalVanStatus(vrb, 6, 10, &fouten);
    if (fouten > 0) return;
    const int32_t g = G_MPHI;
    // The colour flag of the connection drawing: that drawing is not on this branch, colour is on.
    const int32_t kleur = 1;
    const bool scherm = p->soort == 0;
    // Two diagrams (beams on both sides) stand side by side, the right beam's on the right; one
    // diagram takes the whole width at the same height.
    const auto tekent = [&](int32_t z) {
        return vrb->inv.pa[z - 1].Keuze == 1 && vrb->rsm[z - 2].M_vud > 0.001f &&
               !KRVRB_IsDwarskrachtMethode(vrb->inv.pa[z - 1].Methode);
    };
    const bool beide = tekent(2) && tekent(3);
    const float W = scherm ? 0.0f : p->bladBreedte - p->margeRechts - p->margeLinks;
    const float w = scherm ? 0.0f : beide ? (W - 5.0f) / 2.0f : W;
    // The height follows from half the page width even for a single diagram: 175 mm of width gives
    // (175 - 5) / 2 / 1.75 = 48.6 mm. On screen all sizes stay 0.
    const float h = scherm ? 0.0f : (W - 5.0f) / 2.0f / 1.75f;
    const STR_RES_STIJFHEID& st = vrb->rst[s];
    // The heading is printed once: by side 2, or by side 3 when side 2 is absent or has no moment
    // resistance.
    if (pz == 2 || vrb->inv.pa[1].Keuze != 1 || vrb->rsm[0].M_vud < 0.001f) {
        if (!scherm) Vrb_PrintBlokStart(p, vrb, 2, h, 47770);
        else krg_PrintSkipLine(p, 1);
        krg_Sel_font(p, 3);
        const std::string titel = T(g, 0);
        Regel(p, titel);
        float tw = 0, th = 0;
        krg_Text_Afm(p, titel.c_str(), -1, 0.0f, &tw, &th);
        krg_Sel_font(p, 2);
        const std::string t = Cut(Fmt(Groep(g, 1), Frm(module, 43018), Frm(module, st.FiguurNummer),
                                      T(40002, vrb->inv.alg.KlassKonstr)),
                                  79);
        krg_PrintAt(p, tw, t.c_str(), -1);
        Vrb_PrintBelastingKop(p, vrb, CString());
        krg_PrintUnderLine(p);
        krg_FigStart(p, h + 5.0f);
    }
    krg_SelectPen(p, 0, pen, 0, kleur);
    krg_Sel_font(p, 0);
    // The label room in mm on paper, also for the second diagram of a figure (the first one's
    // scale is still in force).
    krg_Set_Schaal(p, 1.0f);
    float cw = 0, ch = 0;
    // The sample text has ten characters, so a tenth of its width serves as the average character
    // width for all label margins.
    krg_Text_Afm(p, "Test-tekst", 10, 0.0f, &cw, &ch);
    cw /= 10.0f;
    const float ox = scherm ? 0.0f : p->margeLinks, oy = scherm ? 0.0f : p->printY;
    // Side 2 goes in the right half. With W = 175 each diagram is 85 wide and the shift is 90,
    // which leaves a gap of 5 between them.
    const float dx = pz == 2 && !scherm && beide ? W / 2.0f + 5.0f / 2.0f : 0.0f;
    // The page places an area by its top edge: the label margin of 3.67 character heights stays
    // below the diagram. The page keeps one scale for both axes: the rotation axis is stretched by kx so that the
    // window 0.25 x 1.3 fills the diagram, and every x below is drawn as kx x.
    STR_GRENS_PUNT G[4] = {};
    const int16_t n = Grenzen(vrb, G);
    float R[8] = {}, verh = 0;
    KRVRB_BepRelStijfheidsRelaties(vrb, pz, 4, R, &verh);
    // The rotation axis runs to 0.25 or, for a connection that rotates further before M_j,Rd, a
    // tenth beyond its last point: its curve is drawn whole, not cut at the edge.
    float xm = 0.25f;
    // Points that are not finite are passed over, as they would spoil the axis length.
    for (int j = 0; j < std::min<int>(n, 4); ++j)
        if (std::isfinite(R[2 * j])) xm = std::max(xm, 1.1f * R[2 * j]);
    // The axis stops at 2.5, so that a very flexible joint does not squeeze the boundaries into
    // the left edge; its curve is clipped there.
    xm = std::min(xm, 2.5f);
    const float aw = w - 10.0f * cw, ah = h - 3.67f * ch;
    // With this factor the window's width xm * kx relates to 1.3 as the area's width to its
    // height. For aw = 84, ah = 42 and xm = 0.25 it is 2 * 5.2 = 10.4, and the window is 2.6 by
    // 1.3. Without a paper size the factor is 1.
    const float kx = aw > 0.0f && ah > 0.0f ? (aw / ah) * (1.3f / xm) : 1.0f;
    krg_Init_Fig(p, ox + dx + 10.0f * cw, oy, aw, ah, 0, 0.0f, 0.0f, xm * kx, 1.3f, 0, 0);
    // Measured again, because the labels from here on are placed in units of the figure instead of
    // mm.
    krg_Text_Afm(p, "Test-tekst", 10, 0.0f, &cw, &ch);
    cw /= 10.0f;
    float gx[4] = {}, gy[4] = {}, rx[4] = {}, ry[4] = {};
    for (int j = 0; j < 4; ++j) gx[j] = G[j].x, gy[j] = G[j].y, rx[j] = R[2 * j], ry[j] = R[2 * j + 1];
    // Clipping must come before the stretch by kx, since xm is in plain rotation units.
    Vrb_KnipPolylijn(gx, gy, n, xm, 1.3f);
    Vrb_KnipPolylijn(rx, ry, n, xm, 1.3f);
    for (int j = 0; j < 4; ++j) gx[j] *= kx, rx[j] *= kx;
    krg_MoveTo(p, 0.0f, 1.3f);
    krg_LineTo(p, 0.0f, 0.0f);
    krg_LineTo(p, xm * kx, 0.0f);
    for (int j = 1; j <= 2; ++j) {
        krg_MoveTo(p, -cw / 2.0f, gy[j]);
        krg_LineTo(p, 0.0f, gy[j]);
        // Two boundaries at one height share their tick: its value is written once.
        if (j == 2 && std::fabs(gy[2] - gy[1]) < ch) continue;
        // The label shows the boundary's own value, not the clipped height at which the tick
        // stands.
        const std::string t = Cut(Fmt("%5.3f", static_cast<double>(G[j].y)), 79);
        // Code 5 of the figure texts: right of the text at the point, centred on its height.
        krg_TextOut(p, -cw, gy[j], 0.0f, Vrb_KrgUitlijning(5), t.c_str(), -1);
    }
    // The rotation at which the first, sloping part of the boundary, continued upward, reaches the
    // height of the third point. Through (0, 0) and (0.1, 0.8) to height 1.0 that is 0.125, before
    // the stretch by kx. Equal heights would mean dividing by zero, so then the first point's x is
    // used.
    const float L = std::fabs(gy[1] - gy[0]) < 1e-15f ? gx[0] : fIntPol(gy[0], gy[1], gy[2], gx[0], gx[1]);
    const float xs[2] = {L, gx[2]};
    // L lies on the stretched axis, so it is divided by kx to print the real rotation.
    const double xl[2] = {L / kx, G[2].x};
    for (int k = 0; k < 2; ++k) {
        krg_MoveTo(p, xs[k], 0.0f);
        krg_LineTo(p, xs[k], -ch / 2.0f);
        // The tick is still drawn, but a second value less than five characters from the first
        // would overprint it and is left out.
        if (k == 1 && std::fabs(xs[1] - xs[0]) < 5.0f * cw) continue;
        const std::string t = Cut(Fmt("%5.3f", xl[k]), 79);
        krg_TextOut(p, xs[k], -1.33f * ch, 0.0f, 1, t.c_str(), -1);
    }
    // Auxiliary lines in a pen of their own: the level of the third point, the verticals under the
    // two ticks and the continued slope.
    krg_SelectPen(p, 2, 0.0f, 0, kleur);
    krg_MoveTo(p, 0.0f, gy[2]);
    krg_LineTo(p, gx[2], gy[2]);
    krg_MoveTo(p, L, 0.0f);
    krg_LineTo(p, L, gy[2]);
    krg_LineTo(p, gx[1], gy[1]);
    krg_MoveTo(p, gx[2], gy[2]);
    krg_LineTo(p, gx[2], 0.0f);
    krg_SelectPen(p, 0, pen, 0, kleur);
    // The points are marked with small circles of a thousandth of the moment axis, 0.0013.
    const float r = (1.3f - 0.0f) / 1000.0f;
    auto lijn = [&](const float* x, const float* y, int32_t aantal, float breedte, COLORREF c) {
        krg_SelectPen(p, 0, breedte, c, kleur);
        krg_Cir(p, x[0], y[0], r);
        krg_MoveTo(p, x[0], y[0]);
        for (int j = 1; j < aantal; ++j) {
            krg_LineTo(p, x[j], y[j]);
            krg_Cir(p, x[j], y[j], r);
            // Moves back to the point, so that the next segment starts there wherever drawing the
            // circle left the pen.
            krg_MoveTo(p, x[j], y[j]);
        }
    };
    // A COLORREF has red in its lowest byte, so 255 draws the boundaries in red; 255 * 65536 below
    // gives blue for the joint's own curve, drawn last and twice as thick so that it stays visible
    // on top.
    lijn(gx, gy, n, pen, 255);
    // The figure shows the boundaries of the three classes its legend names: beside the rigid
    // boundary the pinned one, EN 1993-1-8 5.2.2.5(1) zone 3, S_j,ini = 0.5 E I_b / L_b, in the
    // relative axes M/M_pl = 0.5 phi E I_b / (L_b M_pl). A base plate has no pinned class
    // (5.2.2.5(2)): its figure keeps the rigid boundary alone.
    const bool scharnier = vrb->inv.alg.VerbType != 1;
    if (scharnier) {
        const float sx[2] = {0.0f, xm * kx}, sy[2] = {0.0f, Vrb_ScharnierGrensM(xm)};
        lijn(sx, sy, 2, pen, 255);
    }
    lijn(rx, ry, n, 2.0f * pen, 255u * 65536u);
    Attr(p, T(g, 4));
    krg_TextOut(p, -9.0f * cw, 1.2f, 0.0f, 0, T(g, 5).c_str(), -1);
    Attr(p, T(g, 6));
    krg_TextOut(p, 0.99f * xm * kx, -2.33f * ch, 0.0f, 2, T(g, 7).c_str(), -1);
    Reset(p);
    const int32_t kc = st.StijfhKlassifikatie;
    const std::string klasse = kc > 0 ? StrSpecial(module, 47640 + kc, 19) : std::string();
    // Class 3 is written just above the upper boundary at the left, the other classes in the lower
    // middle of the diagram. Without a class the text is empty.
    if (kc == 3) krg_TextOut(p, cw, 1.05f * gy[2], 0.0f, 0, klasse.c_str(), -1);
    else krg_TextOut(p, 0.5f * xm * kx, 0.2f * 1.3f, 0.0f, 0, klasse.c_str(), -1);
    krg_TextOut(p, 0.99f * xm * kx, 1.05f, 0.0f, 2, T(g, 8).c_str(), -1);
    krg_TextOut(p, -9.0f * cw, -2.33f * ch, 0.0f, 0, Vrb_ZijdeNaam(module, vrb, s + 2).c_str(), -1);
    krg_SelectPen(p, 0, pen, 0, kleur);
    // Must follow the last label, because the positions above are all in figure units.
    krg_Set_Schaal(p, 0.0f);
    krg_Sel_font(p, 2);
    Reset(p);
}
