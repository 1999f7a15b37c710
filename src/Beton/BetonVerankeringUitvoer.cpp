// The anchorage-length output: the input of the bar, the coefficients and the required lengths.
#include <cstring>
#include <string>

#include "BetonUitvoerGedeeld.h"
#include "BetonVerankering.h"
#include "CQnApplicationInfo.h"
#include "CQnRct.h"
#include "plat_krgrf.h"

namespace {

std::string NeeJa(int32_t v) {
    CString w = QnRct_NeeJa(v);
    w.MakeLower();
    return w.GetString();
}

// Word i of a ";"-list ("" when there is none).
std::string Woord(const char* lijst, int n, int i) {
    const auto w = Beton_Lijst(lijst, n);
    return i >= 0 && i < static_cast<int>(w.size()) ? w[static_cast<size_t>(i)] : std::string();
}

void Kop(CKrgPagina* p, int n) {
    krg_SetAttrib(p, Beton_TekstB(3));
    krg_Printf(p, "%s", Beton_FormaatB(n));
    krg_PrintUnderLine(p);
    krg_SetAttrib(p, "");
}

}  // namespace

void Beton_PrintVerankering(CKrgPagina* p, HINSTANCE tekst, const Str_Beton_Verank_Input* r) {
    if (!p || !r || !Beton_LaadUitvoerTeksten(tekst)) {
        Beton_VrijUitvoerTeksten();
        return;
    }
    const EN2_VERANKERING_COEF c = VerankeringResultaat(r);
    const bool druk = r->Optie68 == 3;
    Beton_Reserveer(p, 10);
    Kop(p, 176);
    const int32_t soort = r->Optie120;
    const auto soorten = Beton_Lijst(Beton_TekstA(0), 3);
    if (soort >= 0 && soort < static_cast<int32_t>(soorten.size())) {
        krg_Printf(p, Beton_FormaatB(173), soorten[static_cast<size_t>(soort)].c_str());
        const auto staal = Beton_Lijst(Beton_TekstA(11), 10);
        const int32_t k = r->StaalSoort - 1;
        if (k >= 0 && k < static_cast<int32_t>(staal.size())) {
            krg_Printf(p, Beton_FormaatB(174), std::string(r->BetonKwaliteit, strnlen(r->BetonKwaliteit, 20)).c_str(),
                       staal[static_cast<size_t>(k)].c_str());
            krg_SetAttrib(p, Beton_TekstB(182));
            krg_Printf(p, Beton_FormaatB(175), static_cast<double>(r->Staalspanning), NeeJa(r->Optie64).c_str());
            krg_SetAttrib(p, "");
            // The page offers one bar surface and keeps its list index (0); the bond rule (8.2) used
            // by the calculation is the one of ribbed bars, so the surface printed is always ribbed.
            krg_Printf(p, Beton_FormaatB(178), static_cast<double>(r->Diameter),
                       Woord(Beton_TekstB(177), 2, 1).c_str());
            krg_Printf(p, Beton_FormaatB(179), static_cast<double>(r->Dekking), Woord(Beton_TekstA(23), 2, r->Optie60).c_str());
            krg_SetAttrib(p, Beton_TekstB(182));
            krg_Printf(p, Beton_FormaatB(180), static_cast<double>(r->Waarde72), Woord(Beton_TekstA(24), 2, druk ? 1 : 0).c_str());
            krg_SetAttrib(p, "");
            krg_Printf(p, Beton_FormaatB(183), static_cast<double>(r->Waarde128),
                       Woord(Beton_TekstA(25), 3, r->Optie140 - 1).c_str());
            krg_Printf(p, Beton_FormaatB(181), static_cast<double>(r->FactorK), NeeJa(r->Optie136).c_str());

            krg_PrintSkipLine(p, 2);
            Beton_Reserveer(p, 4);
            Kop(p, 222);
            krg_SetAttrib(p, Beton_TekstB(223));
            krg_Printf(p, Beton_FormaatB(224), c.fbd);
            krg_Printf(p, Beton_FormaatB(225), c.eta1);
            // Under compression the alternative line states the length as well.
            krg_Printf(p, Beton_FormaatB(druk ? 227 : 226), c.lbd);
            krg_SetAttrib(p, "");
            // The anchorage record holds no message list: the intermediate values always follow.
            if (!QnTestRun_IsSecondFlag()) {
                Beton_Reserveer(p, 8);
                krg_PrintSkipLine(p, 2);
                Kop(p, 184);
                krg_SetAttrib(p, Beton_TekstB(185));
                // The cover the coefficients took (the input line gives the cover c as entered).
                krg_Printf(p, Beton_FormaatB(221), c.cd);
                krg_Printf(p, Beton_FormaatB(186), c.alpha2, c.alpha1);
                krg_Printf(p, Beton_FormaatB(187), c.alpha3, c.eta2);
                krg_Printf(p, Beton_FormaatB(188), c.alpha4, c.lb_rqd);
                krg_Printf(p, Beton_FormaatB(189), c.alpha5);
                krg_Printf(p, Beton_FormaatB(druk ? 191 : 190), c.lb_min);
                krg_SetAttrib(p, "");
                krg_PrintSkipLine(p, 2);
            }
        }
    }
    Beton_VrijUitvoerTeksten();
}
