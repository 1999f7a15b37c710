// Design of the column and beam stiffeners, the cover plate and column top, the packing plate,
// the backing plates and the flange plates.
#include <algorithm>
#include <cmath>

#include "VrbOntwerp.h"
#include "VrbOntwerp_intern.h"
#include "kr_guard.h"
#include "vrbconfiguraties.h"
#include "vrbniveaus.h"

using namespace vrbontwerp;

namespace {

// The thickest flange of the present beams, 0 without beams.
float GrootsteLiggerFlens(const STR_VERBINDING* vrb) {
    float t = 0;
    // Sides count from 1 and the beams are 2 and 3. Profile arrays (pg, pa) are indexed by side
    // minus one, while the per-beam arrays (kon, plt, lsch, olp, flplt) use side minus two.
    for (int32_t a = 2; a <= 3; ++a)
        if (Aanwezig(vrb, a)) t = std::max(t, vrb->inv.pg[a - 1].tf);
    return t;
}

// The entry points that take a zijde test this before forming the index zijde - 2, which must be 0
// or 1.
bool IsLiggerZijde(int32_t a) { return a == 2 || a == 3; }

// Level of the beam flange of side a at position p (s = +1 top, -1 bottom) for the stiffener level.
void Vrb_BepSchotNiveauZijde(const STR_VERBINDING* vrb, int32_t a, int32_t p, int32_t kind, double s, double hoek,
                      double* niveau, double* correctie) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    // Dividing by the cosine turns the section height into the vertical height of a sloping beam:
    // 240 at a cosine of 0.8 counts as 300.
    const double c = CosLigger(vrb, a), hv = ProfAfm_H(vrb, a - 1) / c;
    const STR_KONSOLE& k = inv.kon[p - 1][a - 2];
    const STR_PROFIEL_ALG& pa = inv.pa[a - 1];
    switch (kind) {
        case 0: *niveau = s * 0.5 * (hv - inv.pg[a - 1].tf / c) / c + pa.Exc; break;
        // Kinds 1 and 3 put the stiffener three quarters of the console height beyond the beam
        // edge. With hv 300, console height 100 and no eccentricity, the top level is 150 + 75 =
        // 225 and the bottom level -225.
        case 1: case 3: *niveau = s * (0.5 * hv + 0.75 * k.h) + pa.Exc; break;
        case 2: *niveau = s * (0.5 * hv + k.h + k.tf * kWortel2 / 2) + pa.Exc; break;
        default: *niveau = 0; break;
    }
    // A tilted stiffener changes level between the column axis and the beam side. The lever arm is
    // half of the column depth plus the end plate, if there is one; hoek is in radians.
    const STR_KOP_PLAAT& plt = inv.plt[a - 2];
    *correctie = 0.5 * (ProfAfm_H(vrb, 0) + (plt.Keuze != 0 ? plt.t : 0.0f)) * std::fabs(std::sin(hoek));
}

// kindRe belongs to side 2 and kindLi to side 3. At least one beam is expected to be present. For
// a turned column *exc keeps its old value.
void Vrb_BepKolomSchotExc(const STR_VERBINDING* vrb, int32_t p, int32_t kindRe, int32_t kindLi, double hoek, float* exc) {
    if (Gedraaid(vrb, 1)) return;
    const double s = p == 1 ? 1.0 : -1.0;
    double niveau = 0, correctie = 0;
    if (Aanwezig(vrb, 2) && Aanwezig(vrb, 3)) {
        double n2 = 0, n3 = 0, c = 0;
        // With two beams the levels are averaged at the column axis, so the side corrections land
        // in c and are dropped, and correctie stays 0. Levels 225 and 145 give 185.
        Vrb_BepSchotNiveauZijde(vrb, 2, p, kindRe, s, hoek, &n2, &c);
        Vrb_BepSchotNiveauZijde(vrb, 3, p, kindLi, s, hoek, &n3, &c);
        niveau = (n2 + n3) / 2;
    } else {
        const int32_t a = Aanwezig(vrb, 2) ? 2 : 3;
        Vrb_BepSchotNiveauZijde(vrb, a, p, a == 2 ? kindRe : kindLi, s, hoek, &niveau, &correctie);
    }
    *exc = Nabij(niveau - correctie, 5);
}

// Beam-stiffener offset from the consoles on the side (s = side index 0 or 1), to 5 mm.
void Vrb_BepLiggerSchotExc(const STR_VERBINDING* vrb, int s, int32_t keuze, int32_t consoleBoven, int32_t consoleOnder,
                           float* exc) {
    const STR_KONSOLE& kb = vrb->inv.kon[0][s];
    const STR_KONSOLE& ko = vrb->inv.kon[1][s];
    double onder = 0, boven = 0;
    // keuze 2 leaves the bottom console out and keuze 3 the top one; any other value weighs both.
    // A console of kind 1 or 3 counts for three quarters of its length.
    if (keuze != 2) onder = consoleOnder == 1 || consoleOnder == 3 ? 0.75 * ko.l : consoleOnder == 2 ? ko.l : 0.0;
    if (keuze != 3)
        boven = consoleBoven == 1 || consoleBoven == 3 ? 0.75 * kb.l : consoleBoven == 2 ? kb.l + kb.tf : 0.0;
    double e = 0;
    // With consoles on both edges the longer offset wins: 150 and 180 give 180. If just one is
    // present its own offset is used, and with neither the result is 0.
    if (onder > 0.01 && boven > 0.01) e = std::max(onder, boven);
    else e = onder > 0.01 ? onder : boven;
    *exc = Nabij(e, 5);
}

}  // namespace

// ---- column stiffeners -----------------------------------------------------------------------------

KR_CAPI void KRVRB_Ontwerp_KolomSchot(HWND venster, STR_VERBINDING* vrb, int32_t positie, int32_t keuze,
                                      int32_t consoleRechts, int32_t consoleLinks, const char* bestand,
                                      float lasFaktor, int32_t zelfdeHoek) {
    KrGuardVoid([&] {
        if (!vrb || (positie != 1 && positie != 2)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        STR_SCHOT& sch = inv.sch[positie - 1];
        // A choice other than 1 clears the stiffener, whereas the return for a turned column below
        // leaves the existing data as it was.
        if (keuze != 1) {
            KRVRB_Init_KolomSchot(&sch);
            return;
        }
        if (Gedraaid(vrb, 1)) return;
        const STR_PROFIEL_GEG& kol = inv.pg[0];
        const double s = positie == 1 ? 1.0 : -1.0;
        sch.Keuze = keuze;
        // The width is the flange outstand beside the web: a 300 wide flange with a 10 thick web
        // leaves 145 on each side.
        sch.b = Neer((kol.b - kol.tw) / 2, 5);
        // The thickness must be settled first, because the welds, the steel strength and the
        // maximum length below are all derived from it.
        sch.t = Plaatdikte(venster, bestand, GrootsteLiggerFlens(vrb));
        sch.las_f.a = Las(lasFaktor, sch.t);
        sch.las_w.a = Las(lasFaktor, sch.t);
        Kwaliteit(vrb, sch.t, &sch.fyd_kwal, &sch.fyd_reken);
        double helling = 0;
        if (Aanwezig(vrb, 2) && Aanwezig(vrb, 3)) {
            double y[2] = {};
            // Finds the stiffener level at each beam so that the slope can follow from their
            // difference. Index i picks the beam's entry in pg, and i - 1 its consoles and its
            // slot in y.
            for (int i = 1; i <= 2; ++i) {
                const int32_t a = i + 1;
                const double c = CosLigger(vrb, a), hv = ProfAfm_H(vrb, i) / c;
                const STR_KONSOLE& k = inv.kon[positie - 1][i - 1];
                const float exc = inv.pa[a - 1].Exc, tf = inv.pg[i].tf;
                switch (i == 1 ? consoleRechts : consoleLinks) {
                    case 0: y[i - 1] = (hv - tf / c) * s / 2 + exc; break;
                    case 1: case 3: y[i - 1] = s * (hv / 2 + 0.75 * k.h) + exc; break;
                    case 2: y[i - 1] = s * (hv / 2 + k.h + (k.tf / c) * kWortel2 / 2) + exc; break;
                    default: y[i - 1] = 0; break;
                }
            }
            const double hk = ProfAfm_H(vrb, 0);
            // The levels lie one column depth apart: 200 on side 2 and 150 on side 3 with a depth
            // of 250 give atan(0.2), about 11.3 degrees. A depth near zero yields a flat stiffener
            // instead of a division by zero.
            helling = hk > 1e-6 ? std::atan((y[0] - y[1]) / hk) : 0.0;
        } else {
            // With fewer than two beams the slope follows the cut of the column top.
            // Vrb_OntwerpKolomKop writes that angle, so it has to be in place before this step.
            helling = Rad(inv.pa[3].SnijHoek);
        }
        // helling is in radians and Hoek in degrees. Unless zelfdeHoek is 1 the stiffener is
        // horizontal, and then the level correction in Vrb_BepKolomSchotExc also vanishes, since
        // the sine of 0 is 0.
        sch.Hoek = zelfdeHoek == 1 ? static_cast<float>(helling * 180.0 / kPi) : 0.0f;
        Vrb_BepKolomSchotExc(vrb, positie, consoleRechts, consoleLinks, Rad(sch.Hoek), &sch.Exc);
        // Uses the final angle and thickness, so it comes last. One unit is taken off before
        // rounding, to keep the length below the maximum.
        sch.l = Neer(KRVRB_BepMaxSchotLengte(kol.h, kol.tf, sch.Hoek, sch.t) - 1, 5);
    });
}

void Vrb_OntwerpKolomSchotten(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                              const STR_ONTWERPTYPE* t, int32_t dwarskracht, const char* bestand) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    // Both stiffeners are cleared together when dwarskracht is set or when neither position asks
    // for choice 1.
    if (dwarskracht || (t->KolomSchot[0] != 1 && t->KolomSchot[1] != 1)) {
        KRVRB_Init_KolomSchot(&inv.sch[0]);
        KRVRB_Init_KolomSchot(&inv.sch[1]);
        return;
    }
    const int32_t type = inv.alg.VerbType;
    // Without a continuous profile the stiffeners are left untouched, not cleared.
    if (!KRVRB_DoorgaandProfielAanwezig(type)) return;
    for (int32_t p = 1; p <= 2; ++p) {
        const int i = p - 1;
        // In types 2 and 5 a cover plate takes the place of the top stiffener, so position 1 is
        // cleared even if the type data asks for one. Position 2 is not affected.
        if (p == 1 && t->AfdekPlaat == 1 && (type == 2 || type == 5))
            KRVRB_Init_KolomSchot(&inv.sch[0]);
        else if (t->KolomSchot[i] != 0)
            KRVRB_Ontwerp_KolomSchot(venster, vrb, p, t->KolomSchot[i], t->Konsole[i][0], t->Konsole[i][1], bestand,
                                     LasFaktor(o), t->SchotZelfdeHoek);
        else
            KRVRB_Init_KolomSchot(&inv.sch[i]);
    }
}

// ---- beam stiffeners --------------------------------------------------------------------------------

KR_CAPI void KRVRB_Ontwerp_LiggerSchot(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                       int32_t zijde, int32_t keuze, int32_t consoleBoven, int32_t consoleOnder,
                                       const char* bestand) {
    KrGuardVoid([&] {
        if (!vrb || !IsLiggerZijde(zijde)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_SCHOT& sch = inv.lsch[s];
        // Clearing first means that the returns below, for an invalid choice or a turned beam,
        // leave an empty stiffener and no remains of an earlier design.
        KRVRB_Init_LiggerSchot(&sch);
        if (keuze < 1 || keuze > 3) return;
        if (Gedraaid(vrb, zijde)) return;
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        sch.Keuze = keuze;
        sch.b = Neer((pg.b - pg.tw) / 2, 5);
        sch.t = Plaatdikte(venster, bestand, pg.tf);
        sch.las_f.a = sch.las_w.a = Las(o, sch.t);
        Kwaliteit(vrb, sch.t, &sch.fyd_kwal, &sch.fyd_reken);
        sch.Hoek = inv.pa[zijde - 1].Hoek;
        Vrb_BepLiggerSchotExc(vrb, s, keuze, consoleBoven, consoleOnder, &sch.Exc);
        const double L = KRVRB_BepMaxSchotLengte(pg.h, pg.tf, sch.Hoek, sch.t);
        // Choice 1 runs over the full height between the flanges, choices 2 and 3 over half of it.
        // A maximum of 282 gives 281 or 140 before rounding.
        sch.l = Neer(keuze == 1 ? L - 1 : L / 2 - 1, 5);
    });
}

void Vrb_OntwerpLiggerSchotten(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                               const STR_ONTWERPTYPE* t, const char* bestand) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    for (int s = 0; s < 2; ++s) {
        const int32_t a = s + 2;
        if (t->LiggerSchot[s] == 0) {
            // Choice 0 clears the stiffener. A nonzero choice is designed as full height (keuze 1)
            // if the beam has a console at top or bottom, so the consoles must be set beforehand;
            // otherwise the old data stays.
            KRVRB_Init_LiggerSchot(&inv.lsch[s]);
        } else if (Aanwezig(vrb, a) && (inv.kon[0][s].Keuze != 0 || inv.kon[1][s].Keuze != 0)) {
            KRVRB_Ontwerp_LiggerSchot(venster, vrb, o, a, 1, inv.kon[0][s].Keuze, inv.kon[1][s].Keuze, bestand);
        }
    }
}

// ---- cover plate and column top ---------------------------------------------------------------------

KR_CAPI void KRVRB_Ontwerp_Afdekplaat(HWND venster, STR_VERBINDING* vrb, int32_t keuze, const char* bestand,
                                      float lasFaktor) {
    KrGuardVoid([&] {
        if (!vrb) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        STR_AFDEKPLAAT& afd = inv.afd;
        if (keuze != 1) {
            KRVRB_Init_Afdekplaat(&afd);
            return;
        }
        const STR_PROFIEL_GEG& kol = inv.pg[0];
        const bool gedraaid = Gedraaid(vrb, 1);
        afd.Keuze = keuze;
        afd.BovOnd = 1;
        // For a turned column the section's height and width swap roles, so the plate width then
        // comes from the distance between the flange centres.
        afd.b = gedraaid ? Nabij(kol.h - kol.tf, 5) : Neer(ProfAfm_B(vrb, 0), 5);
        afd.t = Plaatdikte(venster, bestand, GrootsteLiggerFlens(vrb));
        // On a sloping column top the plate is longer than its horizontal projection: flange
        // centres 280 apart give 280 when flat and 350 at a cosine of 0.8. This reads SnijHoek,
        // which must be up to date.
        afd.l = gedraaid ? kol.b : Nabij((kol.h - kol.tf) / std::fabs(std::cos(Rad(inv.pa[3].SnijHoek))), 5);
        afd.las_f.a = afd.las_w.a = Las(lasFaktor, afd.t);
        afd.Exc = 0;
        Kwaliteit(vrb, afd.t, &afd.fyd_kwal, &afd.fyd_reken);
        afd.NRij[0] = afd.NRij[1] = 0;
    });
}

void Vrb_OntwerpKolomKop(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o, int32_t zetHoek,
                         int32_t geenDwarskracht, int32_t afdekplaat, int32_t afschuinen, const char* bestand) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    // The value -9999 stands for an absent beam and loses against a real level when the maximum is
    // taken.
    double T[2] = {-9999, -9999};
    for (int32_t a = 2; a <= 3; ++a) {
        if (!Aanwezig(vrb, a)) continue;
        double P = KRVRB_BepBovenkantProfiel(vrb, a), Q = -9999;
        const STR_FLENS_PLAAT& fl = inv.flplt[a - 2];
        switch (Methode(vrb, a)) {
            // The second bolted end-plate method has the plate top of the first.
            case 1: case 3: Q = KRVRB_BepBovenkantPlaat(vrb, a); break;
            // The flange plate counts only if it was chosen: height 400 with eccentricity 10 puts
            // its top at 210. The higher of plate and beam top then sets the side's level, so the
            // flange plates must be designed earlier.
            case 2: case 4: case 5: case 6: case 7: Q = fl.Keuze == 1 ? fl.h / 2 + fl.Exc : 0.0; break;
            default: OnbekendeMethode(); break;
        }
        T[a - 2] = std::max(P, Q);
    }
    const double hk = ProfAfm_H(vrb, 0);
    const float hoekRe = inv.pa[1].Hoek, hoekLi = inv.pa[2].Hoek;
    double y = 0, snij = 0;
    if (Aanwezig(vrb, 2) && Aanwezig(vrb, 3)) {
        if (std::fabs(hoekRe) < 0.1f && std::fabs(hoekLi) < 0.1f) {
            // Two nearly flat beams give a square cut at the higher top.
            y = std::max(T[0], T[1]);
        } else if (afschuinen == 1 && std::fabs(hoekRe + hoekLi) < 0.5f) {
            // Nearly opposite angles mean that both beams lie on one line through the column, so a
            // single cut can follow them. The axis level is the average of the two sides: 520 and
            // 480 give 500.
            y = (T[0] + T[1]) / 2;
            snij = hoekRe;
        } else {
            y = std::max(T[0], T[1]);
        }
    } else if (Aanwezig(vrb, 2)) {
        y = T[0];
        if (afschuinen == 1) {
            snij = hoekRe;
            // The top level applies at the column face, so it is moved over half the column depth
            // to the axis. At 10 degrees and a depth of 200 the level 500 drops by 17.6 to 482.4.
            y -= 0.5 * hk * std::tan(Rad(snij));
        }
    } else if (Aanwezig(vrb, 3)) {
        y = T[1];
        if (afschuinen == 1) {
            // The cut angle is signed as seen from side 2, hence the minus. The level uses hoekLi
            // itself, so a positive beam angle lowers the axis level on either side.
            snij = -hoekLi;
            y -= 0.5 * hk * std::tan(Rad(hoekLi));
        }
    }
    // Must come before the cover plate is designed, because its length and the column length below
    // are both derived from this angle.
    if (zetHoek) inv.pa[3].SnijHoek = static_cast<float>(snij);
    if (!geenDwarskracht) {
        inv.pa[3].L = static_cast<float>(y);
        KRVRB_Init_Afdekplaat(&inv.afd);
        return;
    }
    KRVRB_Ontwerp_Afdekplaat(venster, vrb, afdekplaat, bestand, LasFaktor(o));
    int32_t gebout = 0, gelast = 0, dwars = 0;
    KRVRB_BepaalVerbMethodeOfHybride(vrb, 5, &gebout, &gelast, &dwars);
    // Unless the joint is welded, the column is shortened so that the top of the cover plate ends
    // up at y. The thickness is measured vertically: 12 at a cosine of 0.8 takes off 15.
    inv.pa[3].L = static_cast<float>(gelast ? y : y - inv.afd.t / std::cos(Rad(inv.pa[3].SnijHoek)));
    // The top column stiffener is cleared on this path, also when no cover plate was chosen.
    KRVRB_Init_KolomSchot(&inv.sch[0]);
}

// ---- packing plate ------------------------------------------------------------------------------------

KR_CAPI int32_t KRVRB_Ontwerp_Opdikplaat(HWND venster, STR_VERBINDING* vrb, int32_t keuze, const char* bestand) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        STR_OPDIKPLAAT& opd = inv.opd;
        if (keuze != 1 && keuze != 2) {
            KRVRB_Init_Opdikplaat(&opd);
            return 0;
        }
        if (Gedraaid(vrb, 1)) return 0;
        opd.Keuze = keuze;
        // D becomes the largest beam height including its consoles. A 300 high beam with one 100
        // high console of kind 1 counts as 400. The consoles must therefore be designed before
        // this plate.
        double D = 0;
        for (int32_t a = 2; a <= 3; ++a) {
            if (!Aanwezig(vrb, a)) continue;
            double d = Hv(vrb, a);
            for (int p = 0; p < 2; ++p) {
                const STR_KONSOLE& k = inv.kon[p][a - 2];
                if (k.Keuze == 1 || k.Keuze == 3) d += k.h;
                else if (k.Keuze == 2) d += k.h + kWortel2 * k.tf;
            }
            D = std::max(D, d);
        }
        double H = 2 * D;
        const STR_PROFIEL_GEG& kol = inv.pg[0];
        opd.t = Plaatdikte(venster, bestand, kol.tw);
        opd.las.LasVormUitv = 1;
        opd.las.a = Op(opd.t / kWortel2, 1);
        // L is the room above the reference level, from the column length less the weld legs of
        // cover plate and packing plate. Column top, cover plate and opd.las.a must be known by
        // now.
        const double L = inv.pa[3].L - (inv.afd.las_w.a + opd.las.a) * kWortel2;
        if (H / 2 > L) {
            // Only the top is cut off; the lower end stays at -H / 2. With H 800 and L 300 the
            // plate runs from -400 to 300, so H becomes 700. The next line uses this new H and
            // gives -50, the centre of that range.
            H = H / 2 + L;
            opd.Exc = static_cast<float>(-(H / 2 - L));
        } else {
            opd.Exc = 0;
        }
        opd.h = Op(H, 5);
        if (IsI(kol.type)) {
            // The plate fits between the root radii of the column web, with space for a weld along
            // both edges. Width and steel strength are set for I-sections only.
            opd.b = Neer(kol.h - 2 * (kol.tf + kol.r + kWortel2 * opd.las.a), 5);
            Kwaliteit(vrb, opd.t, &opd.fyd_kwal, &opd.fyd_reken);
        }
        return 0;
    });
}

void Vrb_OntwerpOpdikplaten(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPTYPE* t, int32_t dwarskracht,
                            const char* bestand) {
    // Only choice 1 gets past this test, although KRVRB_Ontwerp_Opdikplaat itself also accepts 2.
    if (dwarskracht || t->OpdikPlaat != 1) {
        KRVRB_Init_Opdikplaat(&vrb->inv.opd);
        return;
    }
    if (KRVRB_DoorgaandProfielAanwezig(vrb->inv.alg.VerbType))
        KRVRB_Ontwerp_Opdikplaat(venster, vrb, t->OpdikPlaat, bestand);
}

// ---- backing plates -----------------------------------------------------------------------------------

void Vrb_WisOnderlegplaten(STR_VERBINDING* vrb) {
    KRVRB_Init_Onderlegplaat(&vrb->inv.olp[0]);
    KRVRB_Init_Onderlegplaat(&vrb->inv.olp[1]);
}

KR_CAPI void KRVRB_Ontwerp_Onderlegplaat(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t keuze,
                                         const char* bestand) {
    KrGuardVoid([&] {
        if (!vrb || !IsLiggerZijde(zijde)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_ONDERLEGPLAAT& olp = inv.olp[s];
        if (keuze != 1) {
            KRVRB_Init_Onderlegplaat(&olp);
            return;
        }
        if (Gedraaid(vrb, 1)) return;
        const double boven = KRVRB_BepBovenkantPlaat(vrb, zijde);
        double onder = 0;
        if (IsI(inv.pg[zijde - 1].type)) {
            const double c = CosLigger(vrb, zijde), hv = ProfAfm_H(vrb, zijde - 1) / c;
            // The lower end sits where the rounding above the bottom flange begins. With hv 300,
            // flange 10 and radius 15 this is -125 without eccentricity. For other sections it
            // stays at 0.
            onder = inv.pa[zijde - 1].Exc - (hv / 2 - ProfAfm_tf(vrb, zijde - 1) / c - ProfAfm_r(vrb, zijde - 1));
        }
        olp.Keuze = keuze;
        // The column flange thickness is the starting value for the lookup in the plate list.
        // gevonden is not tested afterwards, so t is used as the lookup leaves it.
        float t = ProfAfm_tf(vrb, 0);
        int32_t gevonden = 0;
        Vrb_ZoekWaardeInDataLijst(venster, bestand, VRB_DATA_PLAATDIKTEN, &t, 0, 0, &gevonden);
        olp.t = t;
        olp.h = Neer(boven - onder, 5);
        // The centre between both ends: 200 and -125 give 37.5. It is taken from the unrounded
        // levels, not from olp.h.
        olp.Exc = static_cast<float>((boven + onder) / 2);
        const STR_PROFIEL_GEG& kol = inv.pg[0];
        if (IsI(kol.type)) olp.b = Op((kol.b - kol.tw - 2 * kol.r) / 2, 5);
        Kwaliteit(vrb, olp.t, &olp.fyd_kwal, &olp.fyd_reken);
    });
}

// ---- flange plates --------------------------------------------------------------------------------------

KR_CAPI int32_t KRVRB_Ontwerp_Flensplaat(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                         int32_t zijde, int32_t keuze, const char* bestand) {
    return KrGuard(0, [&] {
        if (!vrb || !IsLiggerZijde(zijde)) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_FLENS_PLAAT& fl = inv.flplt[s];
        // Cleared up front, so each early return below leaves the side without a flange plate.
        KRVRB_Init_Flensplaat(&fl);
        if (keuze != 1) return 0;
        if (!Aanwezig(vrb, zijde) || !Gedraaid(vrb, 1) || !IsI(inv.pg[0].type) ||
            !KRVRB_DoorgaandProfielAanwezig(inv.alg.VerbType))
            return 0;
        const int32_t m = Methode(vrb, zijde);
        // These methods get no flange plate and no message; other values outside 5 to 7 are
        // reported as unknown.
        if (m == 1 || m == 2 || m == 3) return 0;
        if (m < 5 || m > 7) {
            OnbekendeMethode();
            return 0;
        }
        fl.Keuze = 1;
        fl.t = Plaatdikte(venster, bestand, inv.pg[0].tf);
        fl.b = Neer(ProfAfm_B(vrb, 0) - 1.5 * ProfAfm_tf(vrb, 0), 5);
        // Method 5 takes height and eccentricity from hk_lf, methods 6 and 7 from the end plate,
        // so that data must be filled in first.
        if (m == 5) {
            fl.h = Op(inv.hk_lf[s].L, 10);
            fl.Exc = inv.hk_lf[s].Exc;
        } else {
            fl.h = Op(inv.plt[s].h, 10);
            fl.Exc = inv.plt[s].Exc;
        }
        fl.las_f.a = 2 * Las(o, fl.t);
        return 0;
    });
}

KR_CAPI void KRVRB_Handle_Ontwerp_Flensplaten(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                              const STR_ONTWERPTYPE* t, const char* bestand) {
    KrGuardVoid([&] {
        if (!vrb || !t) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        for (int32_t a = 2; a <= 3; ++a) {
            if (!Aanwezig(vrb, a)) continue;
            const int s = a - 2;
            if (!KRVRB_IsTypeOfVerbinding(vrb, 4, 2)) {
                KRVRB_Init_Flensplaat(&inv.flplt[s]);
                continue;
            }
            // Here the old flange plate data is kept, unlike the branch above, which clears it.
            if (!Gedraaid(vrb, 1) || !IsI(inv.pg[a - 1].type)) continue;
            const STR_PROFIEL_GEG& kol = inv.pg[0];
            const double c = kol.h - 2 * kol.tf - 2 * kol.r;
            // g is the depth at which the beam end cuts into the root rounding of the column. Over
            // that depth a circle of radius r widens the room by sqrt(2gr - g * g) per side.
            const double g = KRVRB_BepAfstand_DoorgProfiel_EindProfiel(vrb, a, 0);
            // A gap beyond the root radius leaves no rounding to add (no root of a negative).
            const double onder = 2 * g * kol.r - g * g;
            // With a straight part c of 220, radius 20 and gap 4, the root is taken of 160 - 16 =
            // 144, so e = 220 + 2 * 12 = 244.
            const double e = c + 2 * std::sqrt(std::max(0.0, onder));
            // Only a beam wider than the available room is passed on: 250 against 244 is, 240 is
            // not and leaves flplt unchanged. A FlensPlaat choice other than 1 then just clears
            // the plate.
            if (ProfAfm_B(vrb, a - 1) > e) KRVRB_Ontwerp_Flensplaat(venster, vrb, o, a, t->FlensPlaat[s], bestand);
        }
    });
}
