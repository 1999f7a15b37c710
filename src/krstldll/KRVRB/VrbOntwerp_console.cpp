// Design of the consoles (haunches): the lever arm the column web panel asks for, and the
// dimensions of every console the design type asks for.
#include <algorithm>
#include <cmath>

#include "QnWinServices.h"
#include "VrbAanpassen.h"
#include "VrbOntwerp.h"
#include "VrbOntwerp_intern.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "StlCapaciteit.h"
#include "vrbconfiguraties.h"
#include "vrbkolomlijf.h"
#include "vrbmomhulp.h"
#include "vrbniveaus.h"

using namespace vrbontwerp;

// Sizes the haunches above and below a beam end. Vrb_OntwerpConsoles first derives from the moment
// and the shear resistance of the column web how much extra lever arm is needed, writes a forced
// lower console into the design type where the chosen one falls short, and then has
// KRVRB_Ontwerp_Console dimension the chosen consoles from that type. That function rounds the
// height before it asks KRVRB_OntwerpConsoleLengte for the length, and afterwards may enlarge the
// plate. The design type is both input and output, so corrected angles and ratios stay in it for
// the caller.
KR_CAPI float KRVRB_OntwerpConsoleLengte(float liggerHoek, float liggerLengte, float consoleHoek, int32_t positie,
                                         float hoogte) {
    return KrGuard(0.0f, [&] {
        double phi = Rad(liggerHoek);
        // An upper console sees the beam slope mirrored, so one formula serves both positions.
        // With a console angle of 30 and a height of 200, a beam slope of 10 gives d = -0.395 and
        // a length of 506 below the beam, and d = -0.742 and a length of 269 above it.
        if (positie == 1) phi = -phi;
        const double theta = Rad(consoleHoek);
        const double d = std::sin(phi) - std::tan(theta) * std::cos(phi);
        // With d at zero or more the console edge does not run back to the beam, so there is no
        // intersection and the height itself serves as length. Either result is then capped at the
        // beam length.
        const double lengte = d < 0 ? -hoogte / d : hoogte;
        return static_cast<float>(std::min<double>(liggerLengte, lengte));
    });
}

// A zijde other than 2 or 3, or a positie other than 1 (upper) or 2 (lower), returns without
// touching anything, while a keuze outside 1 to 3 resets the console. With vlag 1 the height
// follows the ratio in the design type, otherwise the room the plate leaves beyond the beam.
KR_CAPI void KRVRB_Ontwerp_Console(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                   STR_ONTWERPTYPE* type, int32_t zijde, int32_t positie, int32_t keuze,
                                   int32_t vlag, const char* bestand) {
    KrGuardVoid([&] {
        if (!vrb || (zijde != 2 && zijde != 3) || (positie != 1 && positie != 2)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2, i = positie - 1;
        STR_KONSOLE& k = inv.kon[i][s];
        if (keuze < 1 || keuze > 3) {
            KRVRB_Init_Console(&k);
            return;
        }
        if (!type) return;  // the angle and ratio come from the design type
        const STR_PROFIEL_ALG& pa = inv.pa[zijde - 1];
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const double hv = Hv(vrb, zijde);
        const bool gelast = pa.Methode == 2;
        // yB is the beam edge and yP the plate edge on the console's side, both measured upwards
        // from the same axis. For a welded beam the two coincide, so the room is 0 and the height
        // falls back on a ratio.
        double yB = 0, yP = 0, ruimte = 0;
        if (positie == 1) {
            yB = hv / 2 + pa.Exc;
            yP = gelast ? yB : KRVRB_BepBovenkantPlaat(vrb, zijde);
            ruimte = yP - yB;
        } else {
            yB = pa.Exc - hv / 2;
            yP = gelast ? yB : KRVRB_BepOnderkantPlaat(vrb, zijde);
            ruimte = yB - yP;
        }
        k.Keuze = keuze;
        k.tw = Plaatdikte(venster, bestand, pg.tw);
        // These are references into the design type: an angle outside 10 to 80 becomes 30 and a
        // ratio outside 0.1 to 3.0 becomes 1.0 there too, not just for this console.
        int16_t& hoek = type->KonsoleHoek[i][s];
        float& verh = type->KonsoleHoogteVerh[i][s];
        if (hoek < 10 || hoek > 80) hoek = 30;
        if (verh < 0.1f || verh > 3.0f) verh = 1.0f;
        double h = 0;
        if (keuze == 1) h = vlag == 1 || ruimte < 50 ? verh * hv : 0.9 * ruimte;
        else if (vlag == 1) h = verh * hv;
        else h = ruimte < 50 ? type->KonsoleHoogteVerh[1][s] * hv : 0.9 * ruimte;
        // A room of 120 gives 108 and then 105; rounding down leaves some of the room for the
        // flange.
        k.h = Neer(h, 5);
        const float a = Las(o, k.tw);
        switch (keuze) {
            case 1:
                k.tf = 0;
                k.b = 0;
                k.las_we.a = k.las_wf.a = a;
                k.las_fe.a = k.las_ff.a = k.las_fw.a = 0;
                break;
            case 2:
                k.tf = Plaatdikte(venster, bestand, pg.tf);
                k.b = Neer(ProfAfm_B(vrb, zijde - 1), 5);
                k.las_we.a = k.las_wf.a = k.las_fw.a = a;
                k.las_fe.a = Las(o, k.tf);
                k.las_ff.a = Op(k.tf, 1);
                break;
            default:
                // Kind 3 derives its flange from k.tw, which must already hold the listed plate
                // thickness; a web of 10 gives a flange 100 wide.
                k.tf = Plaatdikte(venster, bestand, k.tw);
                k.b = Neer(10 * k.tw, 5);
                k.las_we.a = k.las_wf.a = k.las_fw.a = a;
                k.las_fe.a = k.las_ff.a = 0;
                break;
        }
        k.l = KRVRB_OntwerpConsoleLengte(pa.Hoek, pa.L, hoek, positie, k.h);
        Kwaliteit(vrb, std::max(k.tf, k.tw), &k.fyd_kwal, &k.fyd_reken);
        // The flange counts with sqrt 2 times its thickness. With yB 200, yP 250, a height of 100
        // and a flange of 10 the console ends at 314.1, so tekort is -64.1 and the fastener is
        // made 64.1 higher.
        const double einde = positie == 1 ? yB + k.h + kWortel2 * k.tf : yB - k.h - kWortel2 * k.tf;
        const double tekort = positie == 1 ? yP - einde : einde - yP;
        // A welded side has no fastener to enlarge.
        if (!gelast && tekort < 0)
            Vrb_PasHoogteVerbindingsmiddelAan(venster, vrb, zijde, 0,
                                              static_cast<float>(KRVRB_BepHoogteVerbindingsmiddel(vrb, zijde) - tekort),
                                              positie == 1 ? 0 : 2);
    });
}

void Vrb_OntwerpConsoles(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o, STR_ONTWERPTYPE* t,
                         const char* bestand) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const bool doorgaand = KRVRB_DoorgaandProfielAanwezig(inv.alg.VerbType) != 0;
    // Gives 1 for a method that carries moment, 0 for one that does not and -1 for an unknown one,
    // so that both loops below can warn about the last.
    auto moment = [&](int32_t a) {
        const int32_t m = Methode(vrb, a);
        if (m == 1 || m == 2) return 1;
        if (m >= 3 && m <= 7) return 0;
        return -1;
    };
    // 1. The extra lever arm the column web panel asks for.
    double c = 0;
    // c is shared: a side with a moment connection can raise it, and step 2 holds the result
    // against both sides.
    for (int32_t a = 2; a <= 3; ++a) {
        if (!Aanwezig(vrb, a) || !doorgaand) continue;
        const int m = moment(a);
        if (m < 0) OnbekendeMethode();
        if (m != 1) continue;
        const STR_PROFIEL_GEG& kol = inv.pg[0];
        const bool gedraaid = Gedraaid(vrb, 1);
        // The start value of V keeps the division for z defined when neither strength rule below
        // applies.
        double A = 0, V = 0.01;
        if (IsI(kol.type)) A = gedraaid ? 2 * kol.b * kol.tf : kol.h * kol.tw;
        else if (kol.type == 12)
            A = gedraaid ? 2 * (ProfAfm_B(vrb, 0) - 2 * ProfAfm_tw(vrb, 0)) * ProfAfm_tf(vrb, 0)
                         : 2 * (ProfAfm_H(vrb, 0) - 2 * ProfAfm_tf(vrb, 0)) * ProfAfm_tw(vrb, 0);
        // An I column on its strong axis: its web panel resists 0.9 f_y A_vc / (sqrt 3 gamma_M0)
        // (EN 1993-1-8 (6.7)); f_y h t_w / sqrt 3 forced a haunch on a panel that needs none.
        if (IsI(kol.type) && !gedraaid)
            V = EN3_P18_6_2_6_1_frm_6_7(inv.mg[0].fyd_kwaliteit, Vrb_Afschuifoppervlak(vrb, 0), KRSTL_Bep_Gamma_M0());
        else if (A > 0)
            V = inv.mg[0].fyd_kwaliteit / std::sqrt(3.0) * A;
        if (t->OpdikPlaat != 0) V *= 1.5;
        // z is the lever arm at which the moment just uses up the panel resistance. A square
        // column of type 12, 200 wide with 10 mm walls and a strength of 235, has A = 3600 and V =
        // 488 kN, so 100 kNm asks for z = 205.
        const double z = std::fabs(inv.kra_cur.kra[a - 1].fM[0]) / V;
        const double hv = Hv(vrb, a);
        if (hv > 0.1) {
            // Plates 1 and 3 extend above the beam and count a lever arm of hv less one flange;
            // the others count 0.9 hv. With z 205 and hv 200 the latter is 25 short.
            const int32_t kp = t->Kopplaat[a - 2];
            const double extra = kp == 1 || kp == 3 ? z - (hv - inv.pg[a - 1].tf) : z - 0.9 * hv;
            c = std::max(c, extra);
            // Rounded up to a tenth of the beam depth: 25 on a depth of 200 becomes 0.2 x 200 =
            // 40.
            c = Op(c / hv, 0.1) * hv;
        } else {
            c = 0;
        }
    }
    // 2. The consoles of each side.
    bool geforceerd = false;
    int32_t oud = 0;
    for (int32_t a = 2; a <= 3; ++a) {
        const int s = a - 2;
        const int m = Aanwezig(vrb, a) ? moment(a) : 0;
        if (m == 1) {
            const double hv = Hv(vrb, a);
            // Forces a lower console when the chosen one is more than 10 mm short, or when c
            // passes 10 and there is none. With a ratio of 0.5 on a depth of 300, c = 155 changes
            // nothing, while c = 180 sets the ratio to 0.6.
            if (doorgaand && (c > t->KonsoleHoogteVerh[1][s] * hv + 10 || (c > 10 && t->Konsole[1][s] == 0))) {
                oud = t->Konsole[1][s];
                t->Konsole[1][s] = 2;
                if (t->KonsoleHoek[1][s] <= 0) t->KonsoleHoek[1][s] = 30;
                t->KonsoleHoogteVerh[1][s] = static_cast<float>(c / hv);
                geforceerd = true;
            }
            for (int32_t p = 1; p <= 2; ++p) {
                // Any forced kind, angle and ratio are in the design type by now, and vlag 1 makes
                // the height follow that ratio.
                if (t->Konsole[p - 1][s] != 0)
                    KRVRB_Ontwerp_Console(venster, vrb, o, t, a, p, t->Konsole[p - 1][s], 1, bestand);
                else
                    KRVRB_Init_Console(&inv.kon[p - 1][s]);
            }
        } else {
            if (m < 0) OnbekendeMethode();
            KRVRB_Init_Console(&inv.kon[0][s]);
            KRVRB_Init_Console(&inv.kon[1][s]);
        }
    }
    // One message covers both sides; its text depends on what the side forced last had before.
    if (geforceerd)
        MessageResText(venster, KRLIB_GetTxtLib(),
                       oud == 0 ? "TXT_VRB_ONTWERPEN_VANWEGE_HEFBOOMSARM_TOEPASSEN_CONSOLE"
                                : "TXT_VRB_ONTWERPEN_VANWEGE_HEFBOOMSARM_GROTERE_CONSOLE",
                       MB_OK | MB_ICONINFORMATION);
}
