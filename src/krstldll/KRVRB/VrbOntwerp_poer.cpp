// Design of the grout layer and the foundation block under a base plate.
#include <algorithm>
#include <cmath>

#include "VrbOntwerp.h"
#include "VrbOntwerp_intern.h"
#include "kr_guard.h"
#include "vrbanker.h"
#include "vrbinstellingen.h"
#include "vrbutil.h"
#include "vrbvoetplaat_beton.h"

using namespace vrbontwerp;

// Each size here feeds the next: the plate gives the grout layer, that gives the block's plan, and
// the anchor length helps set the block's thickness, so the steps can't be reordered freely. The
// result is 0 on a null vrb and on completion alike, so it says nothing about success.
KR_CAPI int32_t KRVRB_Ontwerp_Poer(HWND venster, STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std,
                                   const char* bestand) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        STR_POERGEGEVENS& prg = inv.prg;
        STR_KOP_PLAAT& plt = inv.plt[0];
        KRVRB_Init_Poer(&prg);
        if (std) {
            prg.EVoeg = std->EVoeg;
            prg.EBeton = std->EBeton;
            prg.VoegSterkteKubus = std->fVoegKwaliteit;
            prg.BetonSterkteKubus = std->fBetonKwaliteit;
        }
        KRVRB_AanvullenBetonEnVoegGegevens(vrb);
        prg.VoegDikte = Neer(0.2 * std::min(plt.h, plt.b), 5);
        prg.VoegLengte = plt.h;
        prg.VoegBreedte = plt.b;
        prg.VoegHelling = 45;
        // The grout spreads at VoegHelling on both edges. A 300 x 200 plate gives 40 thick grout;
        // at 45 degrees the run-out is 80, so the block becomes 380 x 280.
        const double uitloop = 2 * prg.VoegDikte * std::tan(Rad(90 - prg.VoegHelling));
        prg.PoerLengte = static_cast<float>(prg.VoegLengte + uitloop);
        prg.PoerBreedte = static_cast<float>(prg.VoegBreedte + uitloop);
        prg.PoerExcX = prg.PoerExcY = 0;
        prg.PoerHelling = 90;
        plt.t = Plaatdikte(venster, bestand, plt.t);
        STR_BOUTEN_PLAAT& b = inv.btp[0][0];
        KRVRB_BepStandaardAnkerAfmetingen(vrb, 2, &b.Lengte, &b.Lengte_2, &b.Buigstraal);
        // Needs b.Lengte from the anchor call above. A 380 x 280 block averages 330, but a 500
        // long anchor asks for 350 and governs.
        prg.PoerDikte = Op(std::max((prg.PoerLengte + prg.PoerBreedte) / 2.0, 0.7 * b.Lengte), 5);
        float fcd = 0, eps = 0, epsu = 0;
        // fcd, eps and epsu are scratch values shared by both calls; only the moduli are kept in
        // prg.
        KRVRB_BepBetonBiLineairGegevens(prg.BetonSterkteKubus, prg.BetonSterkteCilinder, prg.PoerLengte,
                                        prg.PoerGewapend, &fcd, &eps, &epsu, &prg.EBeton);
        KRVRB_BepBetonBiLineairGegevens(prg.VoegSterkteKubus, prg.VoegSterkteCilinder, prg.VoegLengte, 1, &fcd, &eps,
                                        &epsu, &prg.EVoeg);
        return 0;
    });
}
