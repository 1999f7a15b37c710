// Design of the end plates of moment connections and base plates, the welds of welded beam ends,
// the bolt choice and spacing limits of a bolt location, and the parts of shear connections:
// short end plate, fin plate and web angles.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "QnWinServices.h"
#include "StlProfMat.h"
#include "VrbOntwerp.h"
#include "VrbOntwerp_intern.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "vrbbout.h"
#include "vrbconfiguraties.h"
#include "vrbdwarsregels.h"
#include "vrbfile_boutplaatgegevens.h"
#include "vrbfile_profielgegevens.h"
#include "vrblas.h"
#include "vrbniveaus.h"
#include "vrbutil.h"
#include "vrbvoetplaat_beton.h"
#include "vrbvoetplaat_drukzone.h"

using namespace vrbontwerp;

namespace {

// Dimensions the plates, angles, bolts and welds that join a beam or column end. For a moment
// connection or base plate KRVRB_Ontwerp_Kopplaat runs a fixed chain of plate thickness, strength,
// bolt diameter, spacing limits, width and height, in which later steps read what earlier ones
// stored in vrb->inv. The shear parts take their sizes mainly from beam depth and web thickness,
// through DwarsPlaat for both plates and Vrb_KiesHoekstaal for the angles. Sides are numbered 2
// and 3, so part arrays are indexed with side minus 2 and profile arrays with side minus 1.
bool Doorgaand(const STR_VERBINDING* vrb) { return KRVRB_DoorgaandProfielAanwezig(vrb->inv.alg.VerbType) != 0; }

// Bearing strength of the concrete under a base plate and fy of the column flange.
void BetonGegevens(HWND venster, const STR_VERBINDING* vrb, int32_t a, double* fjd, double* fy) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_POERGEGEVENS& prg = inv.prg;
    // The weaker of the concrete and the joint under the plate governs, for cube and cylinder
    // strength separately.
    const float kubus = std::min(prg.BetonSterkteKubus, prg.VoegSterkteKubus);
    const float cilinder = std::min(prg.BetonSterkteCilinder, prg.VoegSterkteCilinder);
    float fcd = 0;
    // The message needs a real cube strength: with the strength still at zero a failed calculation
    // stays silent.
    if (!KRVRB_BepBetonDrukSterkte(kubus, cilinder, prg.PoerDikte, prg.PoerGewapend, &fcd) && kubus > 0.01f)
        MessageResText(venster, KRLIB_GetTxtLib(), "TXT_VRB_MELDING_HOGESTERKTEBETON", MB_OK | MB_ICONEXCLAMATION);
    *fjd = KRVRB_Voetplaat_fjud(1.0f, fcd);
    float f = 0, fu = 0, E = 0, G = 0, nu = 0, alpha = 0, rho = 0;
    int32_t artikel = 0;
    // The grade comes from the plate but the thickness from the flange, so plt.fyd_kwal has to be
    // filled in before this function is called.
    const int32_t soort = KRSTL_BepalingStaalsoort(inv.plt[a - 2].fyd_kwal);
    KRSTL_BepalingPlaatGegevens(10025, soort, inv.pg[a - 1].tf, &f, &fu, &artikel, &E, &G, &nu, &alpha, &rho);
    *fy = f;
}

// The throat of a weld of the bolted plate: the console web weld or flange weld to the plate.
double ConsoleOndergrens(const STR_VERBINDING* vrb, int s, int32_t kind, int p, double sleutel, bool flensGroep3) {
    const STR_KONSOLE& k = vrb->inv.kon[p][s];
    // Smallest bolt spacing across the console web: on both sides of it the weld leg and half the
    // wrench space must fit. A web of 10, a throat of 5 and a wrench space of 40 give 10 + 2 x
    // (7.07 + 20) = 64.1. A kind outside 1 to 3 yields 0, which never governs in the caller's
    // maximum.
    if (kind == 1 || (kind == 3 && !flensGroep3)) return k.tw + 2 * (kWortel2 * k.las_we.a + sleutel / 2);
    if (kind == 2 || kind == 3) return k.tw + 2 * (kWortel2 * k.las_fe.a + sleutel / 2);
    return 0;
}

}  // namespace

// ---- bolts of a location ---------------------------------------------------------------------------

void Vrb_ZoekBoutDiameter(HWND venster, int32_t verbType, int32_t boutSoort, float* db, int32_t* gevonden,
                          const char* bestand) {
    // Connection type 1 takes its diameters from the anchor list whatever the bolt kind says; the
    // kind matters only for the other types.
    int32_t sectie = VRB_DATA_BOUTEN;
    if (verbType == 1) sectie = VRB_DATA_ANKERS;
    else if (boutSoort == 6) sectie = VRB_DATA_FLOWDRILL;
    else if (boutSoort == 7) sectie = VRB_DATA_BLINDBOUTEN;
    Vrb_ZoekWaardeInDataLijst(venster, bestand, sectie, db, 0, 0, gevonden);
}

// Fills in a missing bolt kind as 1, and at location 0 on a column of type 12 turns kind 1 into 7,
// the kind that is looked up among the blind bolts. This comes before the load, so that the bolt
// data are read for the final kind.
void Vrb_LaadBoutGegevensZijde(STR_VERBINDING* vrb, int32_t zijde, int32_t plek, const char* bestand,
                               const STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* o) {
    STR_BOUTEN_PLAAT& b = vrb->inv.btp[plek][zijde - 2];
    if (b.BoutSoort == 0) b.BoutSoort = 1;
    if (vrb->inv.pg[0].type == 12 && plek == 0 && b.BoutSoort == 1) b.BoutSoort = 7;
    KRVRB_Load_BoutGegevens(bestand, std, o, vrb, zijde, plek);
}

// Turns a wanted diameter into a listed one and loads its bolt data. Methods 1 and 3 scale the
// thickness of the column flange, or of the side's own plate without a continuous profile, so that
// plate must have its thickness first. An unknown method warns and searches from the diameter
// already in btp.
void Vrb_KiesBoutDiameter(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o, int32_t zijde,
                          int32_t plek, STR_BOUTEN_PLAAT* btp, const char* bestand,
                          const STR_STANDAARD_INSTELLINGEN* std) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = zijde - 2;
    float db = btp->db;
    switch (Methode(vrb, zijde)) {
        case 1: case 3:
            db = (o ? o->BoutDiameter_T_Faktor : 0.0f) * (Doorgaand(vrb) ? ProfAfm_tf(vrb, 0) : inv.plt[s].t);
            break;
        case 4: case 5: case 6: case 7: db = 1.5f * (Doorgaand(vrb) ? inv.pg[zijde - 1].tw : 0.0f); break;
        default: OnbekendeMethode(); break;
    }
    int32_t gevonden = 0;
    Vrb_ZoekBoutDiameter(venster, inv.alg.VerbType, btp->BoutSoort, &db, &gevonden, bestand);
    btp->db = db;
    // Loaded only after db is stored, so that the load sees the chosen diameter.
    Vrb_LaadBoutGegevensZijde(vrb, zijde, plek, bestand, std, o);
}

// Gives the bolt spacing and edge distance limits as pairs: for the end plate methods index 0 is
// the part bolted to and index 1 the side's own plate. It also writes to vrb: anchor factors for
// connection type 1 and missing data of the opposite side for type 3.
void Vrb_BepBoutplaatsingsGrenzen(STR_VERBINDING* vrb, int32_t zijde, int32_t plek, float p1min[2], float p1max[2],
                                  float e1min[2], float e1max[2], float p2min[2], float p2max[2], float e2min[2],
                                  float e2max[2]) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = zijde - 2;
    for (int i = 0; i < 2; ++i) {
        // 0 and 9999 mean no limit, and they remain for method 4, for an unknown method and for a
        // part that is not evaluated.
        p1min[i] = e1min[i] = p2min[i] = e2min[i] = 0;
        p1max[i] = e1max[i] = p2max[i] = e2max[i] = 9999;
    }
    auto eisen = [&](int i, float d0, float t, int32_t corr) {
        int32_t art = 0;
        KRVRB_BepBoutplaatsingsEisen(d0, t, 0, corr, 1, 1, 9999, 9999, 9999, 9999, &e1min[i], &e1max[i], &e2min[i],
                                     &e2max[i], &p1min[i], &p1max[i], &p2min[i], &p2max[i], &art);
    };
    const STR_BOUTEN_PLAAT& b = inv.btp[plek][s];
    const float d0 = inv.btg[plek][s].DGNom;
    const int32_t type = inv.alg.VerbType;
    switch (Methode(vrb, zijde)) {
        case 1: case 3: case 6: {
            if (type == 1) {
                inv.btp[0][0].FactorAnkerAanhechting = 2.0f;
                inv.btp[0][0].FactorAnkerVergroting = 1.7f;
            }
            if (type == 3) {
                // In type 3 two plates are bolted to each other. If the opposite side has not been
                // designed yet, its thickness, hole and exposure are taken over from this side, so
                // the rule never runs on zeros that this side could fill.
                const int o = 1 - s;
                if (inv.plt[o].t < 1) inv.plt[o].t = inv.plt[s].t;
                if (inv.btg[plek][o].DGNom < 1) inv.btg[plek][o].DGNom = d0;
                if (inv.btp[plek][o].MilieuKorrosief < 1) inv.btp[plek][o].MilieuKorrosief = b.MilieuKorrosief;
                eisen(0, inv.btg[plek][o].DGNom, inv.plt[o].t, inv.btp[plek][o].MilieuKorrosief);
            } else if (Doorgaand(vrb)) {
                eisen(0, d0, ProfAfm_tf(vrb, 0), b.MilieuKorrosief);
            }
            eisen(1, d0, inv.plt[s].t, b.MilieuKorrosief);
            if (type == 1) {
                // For connection type 1 the upper spacing limits are lifted again; the minimum
                // values and the edge distances stay.
                p1max[0] = p1max[1] = p2max[0] = p2max[1] = 9999;
            } else if (type == 3) {
                // The bolts pass through both plates, so index 1 gets the strictest pair: minimum
                // edge distances of 24 and 30 give 30, maxima of 120 and 100 give 100.
                p1min[1] = std::max(p1min[0], p1min[1]);
                e1min[1] = std::max(e1min[0], e1min[1]);
                p2min[1] = std::max(p2min[0], p2min[1]);
                e2min[1] = std::max(e2min[0], e2min[1]);
                p1max[1] = std::min(p1max[0], p1max[1]);
                e1max[1] = std::min(e1max[0], e1max[1]);
                p2max[1] = std::min(p2max[0], p2max[1]);
                e2max[1] = std::min(e2max[0], e2max[1]);
            }
            break;
        }
        case 4: break;
        case 5:
            eisen(0, d0, plek == 1 ? ProfAfm_tf(vrb, zijde - 1) : inv.pg[zijde - 1].tw, b.MilieuKorrosief);
            eisen(1, d0, inv.hk_lf[s].pg.tw, b.MilieuKorrosief);
            break;
        case 7:
            // The thinner of beam web and fin plate governs. The result is then copied to index 0,
            // so callers read the same limits from either index.
            eisen(1, d0, std::min(inv.pg[zijde - 1].tw, inv.plt[s].t), b.MilieuKorrosief);
            p1min[0] = p1min[1], p1max[0] = p1max[1], e1min[0] = e1min[1], e1max[0] = e1max[1];
            p2min[0] = p2min[1], p2max[0] = p2max[1], e2min[0] = e2min[1], e2max[0] = e2max[1];
            break;
        default: OnbekendeMethode(); break;
    }
}

// ---- end plates and base plates ----------------------------------------------------------------------

void Vrb_BepKopplaatBreedte(STR_VERBINDING* vrb, int32_t zijde, const float p2min[2], const float p2max[2],
                            const float e2min[2], int32_t kopplaat, int32_t consoleBoven, int32_t consoleOnder) {
    // The bolt spacing w is sought between onder and boven, which grens can only narrow. The plate
    // width follows from w and the edge distances, and is compared with the width of the profile.
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = zijde - 2;
    STR_KOP_PLAAT& plt = inv.plt[s];
    const double sleutel = inv.btg[0][s].SleutelRuimte;
    const bool doorgaand = Doorgaand(vrb);
    double onder = 0, boven = 9999;
    auto grens = [&](double o, double b) {
        onder = std::max(onder, o);
        boven = std::min(boven, b);
    };
    if (doorgaand) {
        grens(p2min[0], p2max[0]);
        grens(ProfAfm_Kolom_MinHoh(vrb, static_cast<float>(sleutel)), ProfAfm_Kolom_MaxHoh(vrb, 2 * e2min[0]));
    }
    grens(p2min[1], p2max[1]);
    const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
    const double term = 2 * (kWortel2 * plt.las_w.a + sleutel / 2);
    if (IsI(pg.type)) grens(pg.tw + term, 9999);
    else if (pg.type == 12) grens(ProfAfm_B(vrb, zijde - 1) + term, 9999);
    else if (inv.alg.VerbType == 1 && pg.type == 11) grens(Hv(vrb, zijde) + term, 9999);
    grens(std::max(ConsoleOndergrens(vrb, s, consoleBoven, 0, sleutel, true),
                   ConsoleOndergrens(vrb, s, consoleOnder, 1, sleutel, true)),
          9999);
    double w = Op(onder, 5);
    // If no spacing meets every bound, the bare minimum of the spacing rules is used. A lower
    // bound of 92 rounds to 95; with an upper bound of 90 and a minimum of 62 the spacing becomes
    // 65.
    if (w > boven) w = Op(std::max(p2min[0], p2min[1]), 5);
    const double e2 = doorgaand ? std::max(e2min[0], e2min[1]) : e2min[1];
    // An edge distance of 35 and a spacing of 95 give W = 165. A beam 150 wide then gets a plate
    // of 165, one 200 wide a plate of 200.
    double W = 2 * e2 + w;
    const double B = ProfAfm_B(vrb, zijde - 1);
    // A base plate that extends past the column gets three plate thicknesses on top of the larger
    // width.
    if (inv.alg.VerbType == 1 && kopplaat != 0) W = std::max(B, W) + 3 * plt.t;
    // Rounded to 5 mm, a base plate is never narrower than its column (rounded up, not down).
    plt.b = B < W ? Op(W, 5) : (inv.alg.VerbType == 1 ? Op(B, 5) : Neer(B, 5));
}

// Sets the welds, height and eccentricity of the plate. Kopplaat 0 is flush, 1 extends above the
// beam, 2 below it and 3 on both sides; another value leaves height and eccentricity as they were.
// The plate thickness and the bolt data of location 0 must be known.
void Vrb_BepKopplaatHoogte(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                           const STR_ONTWERPTYPE* type, int32_t zijde, const float[2], const float e1min[2],
                           int32_t kopplaat, int32_t consoleBoven, int32_t consoleOnder, int32_t vlag) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = zijde - 2;
    STR_KOP_PLAAT& plt = inv.plt[s];
    const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
    const STR_PROFIEL_ALG& pa = inv.pa[zijde - 1];
    const int32_t vt = inv.alg.VerbType;
    plt.Keuze = 1;
    plt.las_w.a = Las(o, pg.tw);
    plt.las_f.a = Las(o, pg.tf);
    const double hv = Hv(vrb, zijde), speling = 10;
    // For connection types 2 and 5 the edge distance must also satisfy the part bolted to, held at
    // index 0.
    const double e1 = vt == 2 || vt == 5 ? std::max(e1min[0], e1min[1]) : e1min[1];
    auto console = [&](int32_t kind, int p, bool metSpeling) {
        if (kind < 1 || kind > 3) return 0.0;
        // With vlag 1 the height comes from the ratio in the design type, so the plate does not
        // depend on a console that has yet to be dimensioned. Kind 2 gets a tenth extra for its
        // flange: 200 becomes 220, and 230 with clearance.
        double h = vlag == 1 && type ? type->KonsoleHoogteVerh[p][s] * hv : inv.kon[p][s].h;
        if (kind == 2) h *= 1.1;
        double r = Neer(h, 5);
        if (metSpeling) r += speling;
        return r;
    };
    // The clearance of 10 is added only at an edge where the plate does not extend; an extension
    // already offers that room.
    const double boven = console(consoleBoven, 0, kopplaat == 0 || kopplaat == 2);
    const double onder = console(consoleOnder, 1, kopplaat == 0 || kopplaat == 1);
    // An extension holds one bolt row: an edge distance of 40 on both sides and a wrench space of
    // 50 make 130.
    double E = kopplaat == 0 ? 0.0 : 2 * e1 + inv.btg[0][s].SleutelRuimte;
    if (vt == 1) {
        double fjd = 0, fy = 0;
        BetonGegevens(venster, vrb, zijde, &fjd, &fy);
        double ls = KRVRB_Voetplaat_ls(static_cast<float>(fy), static_cast<float>(fjd), plt.t);
        float pb = 0, po = 0, prb = 0, pro = 0, ob = 0, oo = 0, oz = 0;
        KRVRB_Voetplaat_BepaalGeometrie(vrb, zijde, plt.h, plt.b, &pb, &po, &prb, &pro, &ob, &oo, &oz);
        // If the plate does not reach further than ls at both ends, ls is computed again with the
        // thinner of flange and plate.
        if (!(ob > ls && oo > ls))
            ls = KRVRB_Voetplaat_ls(static_cast<float>(fy), static_cast<float>(fjd), std::min(pg.tf, plt.t));
        // Under a base plate the extension must fit the bolts and also the width over which the
        // plate spreads the pressure.
        E = std::max(E, ls);
    }
    const double sin60 = std::sin(Rad(60));
    // d is how far the plate edge stays inside the flange to make room for the weld, at most 0.85
    // of the flange. A throat of 4 on a flange of 10 gives 5. A throat of 6 on a flange of 9 gives
    // 10, too much, and then 7 in steps of 1. A throat of 7 on a flange of 10 still gives 9, so d
    // becomes -9 and the plate sticks out instead.
    double d = Op(plt.las_f.a / sin60, 5), stap = 10;
    if (d > 0.85 * pg.tf) {
        d = Op(plt.las_f.a / sin60, 1);
        stap = 1;
        if (d > 0.85 * pg.tf) {
            d = -d;
            stap = 10;
        }
    }
    switch (kopplaat) {
        case 0:
            // Rounded away from the weld: down when the plate lies inside the flanges, up when it
            // sticks out. A depth of 300 gives 290 with d = 5 and 320 with d = -9.
            plt.h = Rond(hv - 2 * d + boven + onder, stap, d > 0 ? -1 : 1);
            plt.Exc = static_cast<float>(pa.Exc + boven / 2 - onder / 2);
            break;
        case 1:
            plt.h = Op(hv + E + boven + onder - d, 10);
            // Fixes the lower edge at d inside the bottom flange, so the rounding ends up in the
            // extension. With depth 300, E 130, d 5 and no consoles the height is 430 and the
            // shift 70, which puts the edges at -145 and 285.
            plt.Exc = static_cast<float>(pa.Exc - hv / 2 - onder + d + plt.h / 2);
            break;
        case 2:
            plt.h = Op(hv + E + boven + onder - d, 10);
            // The mirror image of case 1: here the upper edge is fixed and the rounding goes
            // downwards.
            plt.Exc = static_cast<float>(pa.Exc + hv / 2 + boven - d - plt.h / 2);
            break;
        case 3:
            plt.h = Op(hv + 2 * E + boven + onder, 10);
            // Both ends extend equally, so only a difference between the consoles moves the plate
            // off the beam axis.
            plt.Exc = static_cast<float>(pa.Exc + boven / 2 - onder / 2);
            break;
        default: break;
    }
    // A base plate carries the column on its whole section: flush it still reaches past both
    // flanges by the leg of their welds, never inside them as a flush beam end plate does.
    if (vt == 1 && kopplaat == 0)
        plt.h = static_cast<float>(std::max<double>(plt.h, Op(hv + 2 * kWortel2 * plt.las_f.a + boven + onder, 5)));
    // A type 11 column on a flush plate gets a square plate of the larger dimension, centred on
    // the axis. This must come last, as it overrides the height, the width and the eccentricity
    // found before.
    if (vt == 1 && pg.type == 11 && type && type->Kopplaat[0] == 0) {
        plt.h = plt.b = std::max(plt.h, plt.b);
        plt.Exc = 0;
    }
}

// The return value is 0 on every path, so it tells the caller nothing about success. The plate is
// reset before the method is checked: a side that is absent or uses another method than 1 or 3
// ends with an initialised plate.
KR_CAPI int32_t KRVRB_Ontwerp_Kopplaat(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                       STR_ONTWERPTYPE* type, int32_t zijde, int32_t kopplaat, int32_t consoleBoven,
                                       int32_t consoleOnder, int32_t vlag, const char* bestand,
                                       STR_STANDAARD_INSTELLINGEN* std) {
    return KrGuard(0, [&] {
        if (!vrb || (zijde != 2 && zijde != 3)) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_KOP_PLAAT& plt = inv.plt[s];
        KRVRB_Init_Kopplaat(&plt);
        const int32_t m = Methode(vrb, zijde);
        if ((m != 1 && m != 3) || !Aanwezig(vrb, zijde)) return 0;
        // BetonGegevens looks up the flange strength through this grade, so it is set before the
        // thickness is known; the final values follow further down.
        plt.fyd_kwal = inv.alg.fyd;
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const int32_t vt = inv.alg.VerbType;
        double t = 0;
        if (vt == 1) {
            double fjd = 0, fy = 0;
            BetonGegevens(venster, vrb, zijde, &fjd, &fy);
            const STR_KRACHTEN_PER_DRSN& k = inv.kra_cur.kra[zijde - 1];
            float N = 0, V = 0;
            KRVRB_ConvertForces(zijde, inv.pa[zijde - 1].Hoek, k.fN, k.fD[0], &N, &V);
            // A zero area or section modulus drops its term instead of causing a division by zero.
            const double sigma = (pg.a > 0 ? std::fabs(N) / pg.a : 0.0) + (pg.w[0] > 0 ? std::fabs(k.fM[0]) / pg.w[0] : 0.0);
            const double F = sigma * inv.mg[zijde - 1].fyd_kwaliteit;
            if (fjd > 0.01) {
                // c is the cantilever of the plate on each side of the flange; it is cut off at 0
                // where the flange itself offers enough bearing width.
                const double c = std::max(0.0, (F / (ProfAfm_B(vrb, zijde - 1) * fjd) - pg.tf) * 0.5);
                // Solves c = t sqrt(fy / (3 fjd)) for t. With c = 50, fy = 235 and fjd = 15 the
                // root is 2.29 and the plate needs 21.9.
                t = fy > 0 ? c / std::sqrt(fy / (3 * fjd)) : 999.0;
            } else {
                t = 999;
            }
            // The plate is never thinner than the column flange it is welded to.
            t = std::max<double>(t, pg.tf);
        } else if (vt == 3) {
            t = pg.tf;
        } else if (Doorgaand(vrb)) {
            // The thicker of column flange and beam flange sets the plate. Without a continuous
            // profile t stays 0 and the list is searched from there.
            t = std::max(ProfAfm_tf(vrb, 0), pg.tf);
        }
        plt.t = Plaatdikte(venster, bestand, static_cast<float>(t));
        // The design strength at the plate's own thickness, now that it is known.
        Kwaliteit(vrb, plt.t, &plt.fyd_kwal, &plt.fyd_reken);
        // Comes after the thickness, which the bolt diameter may be based on, and before the
        // limits, which need the hole size of the chosen bolt.
        Vrb_KiesBoutDiameter(venster, vrb, o, zijde, 0, &inv.btp[0][s], bestand, std);
        float p1min[2], p1max[2], e1min[2], e1max[2], p2min[2], p2max[2], e2min[2], e2max[2];
        Vrb_BepBoutplaatsingsGrenzen(vrb, zijde, 0, p1min, p1max, e1min, e1max, p2min, p2max, e2min, e2max);
        Vrb_BepKopplaatBreedte(vrb, zijde, p2min, p2max, e2min, kopplaat, consoleBoven, consoleOnder);
        Vrb_BepKopplaatHoogte(venster, vrb, o, type, zijde, p1min, e1min, kopplaat, consoleBoven, consoleOnder, vlag);
        // Old rows belong to the previous plate dimensions, so both locations are emptied.
        for (int l = 0; l < 2; ++l) {
            inv.btp[l][s].NRij = 0;
            std::fill(std::begin(inv.btp[l][s].v), std::end(inv.btp[l][s].v), 0.0f);
        }
        return 0;
    });
}

// Resets the welds of a directly welded beam end and sizes them on the beam's own web and flange.
// There is no plate to take a thickness from, so the strength is asked for at a nominal 0.1.
KR_CAPI void KRVRB_Ontwerp_Lassen_Gelaste_Verbinding(HWND, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                                     int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || (zijde != 2 && zijde != 3)) return;
        STR_KOP_PLAAT& plt = vrb->inv.plt[zijde - 2];
        KRVRB_Init_Lassen_Gelaste_Verbinding(&plt);
        Kwaliteit(vrb, 0.1f, &plt.fyd_kwal, &plt.fyd_reken);
        plt.las_w.a = Las(o, vrb->inv.pg[zijde - 1].tw);
        plt.las_f.a = Las(o, vrb->inv.pg[zijde - 1].tf);
    });
}

// ---- shear-connection parts ----------------------------------------------------------------------------

namespace {

// Empties the rows of both bolt locations of a side but keeps the chosen bolt and its diameter.
void RijenWissen(STR_VERBINDING* vrb, int s) {
    for (int l = 0; l < 2; ++l) {
        vrb->inv.btp[l][s].NRij = 0;
        std::fill(std::begin(vrb->inv.btp[l][s].v), std::end(vrb->inv.btp[l][s].v), 0.0f);
    }
}

// The short end plate (selector 5) or the fin plate (selector 7).
void DwarsPlaat(HWND venster, STR_VERBINDING* vrb, int32_t zijde, bool lijfplaat, const char* bestand) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = zijde - 2;
    STR_KOP_PLAAT& plt = inv.plt[s];
    // For a turned beam nothing is designed: the plate and its bolt rows stay as they were.
    if (Gedraaid(vrb, zijde)) return;
    const double hv = Hv(vrb, zijde), tw = inv.pg[zijde - 1].tw;
    plt.h = Op(0.6 * hv, 10);
    // With a beam web of 7.1 a fin plate becomes 63.9, rounded up to 70. A short end plate must
    // also cover three quarters of the beam width, so a beam 150 wide gives 112.5 and then 120.
    plt.b = lijfplaat ? Op(9 * tw, 10) : Op(std::max(9 * tw, 0.75 * ProfAfm_B(vrb, zijde - 1)), 10);
    plt.Exc = inv.pa[zijde - 1].Exc;
    float t = Op(std::max(0.65 * tw, 4.0), 1);
    // A short end plate is also at least half as thick as the column flange. A web of 7.1 gives 5,
    // and a flange of 15 lifts that to 7.5, rounded up to 10 before the list is searched.
    if (!lijfplaat) t = Op(std::max<double>(t, 0.5 * ProfAfm_tf(vrb, 0)), 10);
    plt.t = Plaatdikte(venster, bestand, t);
    // The higher strength of beam and plate picks the steel grade for the weld table. The plate
    // strength is read here and not set, so the caller has to supply it.
    const int32_t soort = KRSTL_BepalingStaalsoort(std::max(inv.mg[zijde - 1].fyd_kwaliteit, plt.fyd_kwal));
    const double a = std::max(KRVRB_SG_TC10A_N_en_D_Tabel_III(soort, plt.t), KRVRB_BepAbsMinLasAfmeting());
    plt.las_w.a = Op(a, 1);
    // The plate is attached to the web alone, so there is no flange weld.
    plt.las_f.a = 0;
    RijenWissen(vrb, s);
}

}  // namespace

// Any keuze other than 5 resets the plate, so a side that no longer uses this part keeps no old
// dimensions.
KR_CAPI void KRVRB_Ontwerp_Eindplaat(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t keuze,
                                     const char* bestand) {
    KrGuardVoid([&] {
        if (!vrb || (zijde != 2 && zijde != 3)) return;
        if (keuze != 5) {
            KRVRB_Init_Eindplaat(&vrb->inv.plt[zijde - 2]);
            return;
        }
        DwarsPlaat(venster, vrb, zijde, false, bestand);
    });
}

// Works as KRVRB_Ontwerp_Eindplaat does, with 7 as the selector for the fin plate.
KR_CAPI void KRVRB_Ontwerp_Lijfplaat(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t keuze,
                                     const char* bestand) {
    KrGuardVoid([&] {
        if (!vrb || (zijde != 2 && zijde != 3)) return;
        if (keuze != 7) {
            KRVRB_Init_Lijfplaat(&vrb->inv.plt[zijde - 2]);
            return;
        }
        DwarsPlaat(venster, vrb, zijde, true, bestand);
    });
}

// Loads the profile data of the angle. If that fails, each chosen profile among the first two that
// is not loaded is reported by name, except in an automatic test run, where a message box would
// wait for an answer.
void Vrb_LaadHoekstaalGegevens(HWND venster, STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std, int32_t zijde) {
    if (KRVRB_Load_ProfielGegevens(std, zijde, zijde, 55, vrb) == 1) return;
    if (KRLIB_GetQuarnTestAuto()) return;
    for (int i = 0; i < 2; ++i)
        if (vrb->inv.pa[i].Keuze == 1 && vrb->inv.pg[i].geladen == 0)
            MessageResText(venster, KRLIB_GetTxtLib(), "TXT_VRB_MELDING_PROFIEL_ONBEKEND", MB_OK | MB_ICONEXCLAMATION,
                           vrb->inv.pg[i].naam);
}

// Picks an equal-leg angle that is long and thick enough. On entry been holds the leg length the
// bolts need, on return the length that was asked of the list, not that of the angle found. The
// bolt diameter of location 0 must already be chosen.
void Vrb_KiesHoekstaal(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                       STR_STANDAARD_INSTELLINGEN* std, int32_t zijde, float tmin, float* been) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = zijde - 2;
    double L0 = *been + 2.1 * tmin;
    const double d0 = inv.btp[0][s].db;
    const double g =
        ProfAfm_Kolom_MinHoh(vrb, static_cast<float>((o ? o->Sleutelruimte_Faktor : 0.0f) * d0 + (d0 + 2) * 2.4));
    const double tw = inv.pg[zijde - 1].tw;
    // On an unturned column the angles sit on both sides of the beam web, so each leg covers half
    // of the spacing less the web. A spacing of 150 and a web of 7.1 ask for 71.5, more than the
    // 67.7 that follows from a bolt leg of 52.8.
    L0 = Gedraaid(vrb, 1) ? std::max(L0, g) : std::max(L0, (g - tw) / 2);
    *been = static_cast<float>(L0);
    int32_t n = 0;
    STRUCTPROFIELLIJST* lijst = KRPRF_GetProfielenLijstViaPrfType(PRF_HOEK, &n);
    const char* gekozen = "";
    double besteL = 9999, besteT = 9999;
    for (int i = 0; lijst && i < n; ++i) {
        const char* naam = lijst[i].m_szNaam;
        if (!KRPRF_IsGelijkbenigProfiel(naam)) continue;
        double getal[12] = {};
        // The leg length is read from the first number in the name and the thickness from the
        // third, so a name with fewer than three numbers cannot be judged.
        if (KRPRF_ProfielNaam2Getallen(naam, getal, 12) < 3) continue;
        const double dL = getal[0] - L0, dT = getal[2] - tmin;
        // An angle must meet both demands, and replaces the current choice only when its surplus
        // in length and its surplus in thickness are both smaller.
        if (dL >= 0 && dT >= 0 && dL < besteL && dT < besteT) {
            besteL = dL;
            besteT = dT;
            gekozen = naam;
        }
    }
    STR_HOEKSTAAL& hk = inv.hk_lf[s];
    // The angle starts as a copy of the beam's profile and material. Name and load flag are then
    // replaced, so that the load below fetches the angle's own data.
    hk.pg = inv.pg[zijde - 1];
    hk.mg = inv.mg[zijde - 1];
    std::memset(hk.pg.naam, 0, sizeof hk.pg.naam);
    // The buffer has just been cleared and one byte is held back, so a long name is cut off but
    // stays terminated.
    std::strncpy(hk.pg.naam, gekozen, sizeof hk.pg.naam - 1);
    hk.pg.geladen = 0;
    hk.pg.gewalst = 1;
    hk.KeuzeKorteBeenKops = 1;
    // Without default settings the angle keeps the strength copied from the beam.
    if (std) hk.mg.fyd_kwaliteit = std->Fyd;
    Vrb_LaadHoekstaalGegevens(venster, vrb, std, zijde);
    // gekozen points into this list, so it may be freed only after the name has been copied.
    KRPRF_FreeData(lijst);
}

// Designs the web angles of a side. The angle is reset first, so a turned beam is left with an
// initialised angle and nothing else changed.
KR_CAPI void KRVRB_Ontwerp_Hoekstaal(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                     STR_STANDAARD_INSTELLINGEN* std, int32_t zijde, const char* bestand) {
    KrGuardVoid([&] {
        if (!vrb || (zijde != 2 && zijde != 3)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        const double hv = Hv(vrb, zijde);
        STR_HOEKSTAAL& hk = inv.hk_lf[s];
        KRVRB_Init_Hoekstaal(&hk);
        if (Gedraaid(vrb, zijde)) return;
        STR_PROFIEL_ALG& pa = inv.pa[zijde - 1];
        hk.L = Op(0.6 * hv, 10);
        hk.Exc = pa.Exc;
        hk.Keuze = 1;
        // The gap between beam and column is written back to the beam input: a depth of 300 gives
        // the minimum of 5, a depth of 600 gives 7.5 and so 8.
        pa.Speling = Op(std::max(hv / 80, 5.0), 1);
        const float tw = inv.pg[zijde - 1].tw;
        // The beam says at which location its bolts start and how many locations it has; the
        // bounds keep l within 0 and 1, and with zero locations the loop does not run.
        for (int l = std::max(pa.eOffsetPlek, 0); l <= std::min(pa.eOffsetPlek + pa.nPlek - 1, 1); ++l) {
            STR_BOUTEN_PLAAT& b = inv.btp[l][s];
            // Location 0 is sized on the column flange and location 1 on the beam web.
            b.db = l == 0 ? 1.5f * ProfAfm_tf(vrb, 0) : 1.5f * tw;
            int32_t gevonden = 0;
            Vrb_ZoekBoutDiameter(venster, inv.alg.VerbType, b.BoutSoort, &b.db, &gevonden, bestand);
        }
        const double d = std::max(inv.btp[0][s].db, inv.btp[1][s].db);
        // The larger bolt sets the leg for both: a diameter of 20 needs 22 x 2.4 = 52.8.
        float been = static_cast<float>((d + 2) * 2.4);
        Vrb_KiesHoekstaal(venster, vrb, o, std, zijde, tw, &been);
        RijenWissen(vrb, s);
        // The angles take the place of an end plate, so dimensions left from an earlier design are
        // removed.
        KRVRB_Init_Kopplaat(&inv.plt[s]);
    });
}
