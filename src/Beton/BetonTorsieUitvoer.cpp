// The torsion output: the opening block over four faces, the torsion data and per stirrup
// diameter its forces, capacities, reinforcement ratio and comparison lines.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "BetonDwarskracht.h"
#include "BetonModules.h"
#include "BetonTorsie.h"
#include "BetonUitvoerGedeeld.h"
#include "CQnApplicationInfo.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

double D(double v) { return v; }
double F(double v) { return static_cast<double>(static_cast<float>(v)); }

// A comparison line: action, "<" or ">", capacity; highlighted when the action exceeds it.
void Vergelijking(CKrgPagina* p, const char* formaat, double actie, double capaciteit, const char* nadruk) {
    const char* teken = Beton_Vergelijk(actie, capaciteit);
    const bool over = teken[0] == '>';
    if (over) krg_SetAttrib(p, nadruk);
    krg_Printf(p, formaat, actie, teken, capaciteit);
    if (over) krg_SetAttrib(p, "");
}
void Vergelijking(CKrgPagina* p, int n, double actie, double capaciteit, const char* nadruk) {
    Vergelijking(p, Beton_FormaatB(n), actie, capaciteit, nadruk);
}

// The texts of the longitudinal bars under torsion (strings/beton_torsie_voorspan.tsv).
enum : UINT {
    TXT_TORSIE_FACTOR = 84500,
    TXT_TORSIE_MRD = 84501,
    TXT_TORSIE_TEKORT = 84502,
    TXT_TORSIE_ZIJDE = 84503,
    TXT_TORSIE_VRD = 84507,
    TXT_TORSIE_INTERACTIE = 84508,
    TXT_TORSIE_INTERACTIE_MAX = 84509,
    TXT_TORSIE_631 = 84510,
    TXT_TORSIE_BEUGELS_SAMEN = 84511,
    TXT_TORSIE_AFSTAND = 84512,
    TXT_TORSIE_629_BEZWIJKT = 84513,
    TXT_TORSIE_TE_WEINIG_SNEDEN = 84514,
    TXT_TORSIE_GEEN_SNEDEN = 84515,
    TXT_TORSIE_AFSTAND_TE_KLEIN = 84516,
    TXT_TORSIE_BIJ_OPLEGGING = 84517
};

std::string TorsieTekst(UINT id) {
    char b[512] = {};
    LoadStringA(KRLIB_GetTxtLib(), id, b, sizeof b);
    return b;
}

// A code of the candidate (the concrete library's numbers: 142 and 150 the struts by (6.29), 151
// too few legs, 133 no legs, 130 a spacing below the least) as its line; nothing for 0.
void CodeRegel(CKrgPagina* p, const STR_TORSIE_KANDIDAAT& k, int32_t code, double kleinsteAfstand) {
    UINT id = 0;
    switch (code) {
        case 142:
        case 150: id = TXT_TORSIE_629_BEZWIJKT; break;
        case 151: id = TXT_TORSIE_TE_WEINIG_SNEDEN; break;
        case 133: id = TXT_TORSIE_GEEN_SNEDEN; break;
        case 130: id = TXT_TORSIE_AFSTAND_TE_KLEIN; break;
        default: return;
    }
    krg_PrintSkipLine(p, 1);
    const std::string formaat = TorsieTekst(id);
    if (id == TXT_TORSIE_629_BEZWIJKT)
        krg_Printf(p, formaat.c_str(), D(k.Waarde[8]));
    else if (id == TXT_TORSIE_AFSTAND_TE_KLEIN)
        krg_Printf(p, formaat.c_str(), D(k.Afstand), kleinsteAfstand);
    else
        krg_Printf(p, "%s", formaat.c_str());
}

// Prescribed stirrups: the longitudinal bars torsion leaves for bending (factor, MRd against
// M(x), faces short of bars).
void Langswapening(CKrgPagina* p, const STR_TORSIE_KANDIDAAT& k) {
    const double factor = k.Factor, MRd = k.Waarde[6], M = k.Waarde[1];
    const int32_t tekort = k.Vlag[1];
    if (factor > 0.0) krg_Printf(p, TorsieTekst(TXT_TORSIE_FACTOR).c_str(), factor);
    if (std::fabs(MRd) > 0.0) krg_Printf(p, TorsieTekst(TXT_TORSIE_MRD).c_str(), std::fabs(MRd), std::fabs(M));
    if (tekort) {
        std::string zijden;
        for (int j = 0; j < 4; ++j)
            if (tekort & (1 << j))
                zijden += (zijden.empty() ? "" : ", ") + TorsieTekst(TXT_TORSIE_ZIJDE + static_cast<UINT>(j));
        krg_Printf(p, TorsieTekst(TXT_TORSIE_TEKORT).c_str(), zijden.c_str());
    }
}

// The verdict of the governing candidate: its largest utilisation (interaction, stirrups and, with
// prescribed stirrups, M(x) against the MRd the bars give); faces short of bars fail it.
// (6.29) with the resistances prescribed stirrups give: |TEd|/TRd + |VEd|/VRd; -1 without them or
// when one is 0 under its action (the stirrups' utilisation or a face short of bars fails it then).
double Interactie(const STR_TORSIE_KANDIDAAT& k, bool controle) {
    if (!controle) return -1.0;
    double som = 0.0;
    for (const auto& [actie, weerstand] : {std::pair{k.TV[0], k.Waarde[14]}, std::pair{k.TV[1], k.Waarde[2]}}) {
        if (std::fabs(actie) <= 0.0) continue;
        if (!(weerstand > 0.0)) return -1.0;
        som += std::fabs(actie) / weerstand;
    }
    return som;
}

void Oordeel(CKrgPagina* p, const STR_TORSIE_KANDIDAAT& k, bool controle) {
    double uc = std::max({D(k.Waarde[8]), D(k.Waarde[9]), Interactie(k, controle)});
    if (std::fabs(D(k.Waarde[6])) > 0.0) uc = std::max(uc, std::fabs(D(k.Waarde[1])) / std::fabs(D(k.Waarde[6])));
    // Prescribed links farther apart than s_l,max (9.2.2(6), u/8 of 9.2.3(3)) fail whatever their area;
    // links at a spacing below the least (code 130, a design whose diameter needs it) fail too.
    const bool voldoet = uc <= 1.004999 && k.Code != 150 && k.Code != 130 && !k.Vlag[1] &&
                         !(controle && TorsieAfstandTeGroot(k));
    krg_Printf(p, BetonModuleTekst(315), uc, BetonModuleTekst(voldoet ? 316 : 317));
}

}  // namespace

void Beton_PrintTorsie(CKrgPagina* p, HINSTANCE tekst, Str_Beton_Torsiewap* r, const BETONDRSN* drsn) {
    if (!r) return;
    const STR_BETON_DOORSNEDE& g = r->Geometrie;
    const STR_BETON_BEUGELS& b = r->Beugels;
    STR_BETON_WAPENING w;
    std::memcpy(&w, &r->WapeningGegevens, sizeof w);
    STR_BETON_BEUGELS lijst;
    DwarsRapportKandidaat(b, g.ElementType, &lijst);
    Beton_BepaalMinDekking(r->TypeBetonBerekening, g, &w, Beton_KandidaatBeugels(lijst, Beton_AantalBeugelDiameters(lijst)));
    if (p && Beton_LaadUitvoerTeksten(tekst)) {
        const char* nadruk = GetResTekst(KRLIB_GetTxtLib(), MAKEINTRESOURCEA(29002), 2);
        Beton_PrintAlgemeneGegevens(p, tekst, g, w, nullptr, drsn, 0, 3, r->ReferentiePeriode, 0);
        const bool plaat = IsPlaat(g);
        const int n = plaat ? (lijst.BeugelDiameters[9] > 0 && lijst.BeugelGeselecteerd[1] ? 2 : 1)
                            : Beton_AantalBeugelDiameters(lijst);
        Beton_Reserveer(p, 2);
        double theta = b.Theta;
        for (int i = 0; i < n; ++i) theta = std::max(theta, D(TorsieKandidaat(r, i)->theta));
        krg_Printf(p, Beton_FormaatB(45), D(b.MinBeugelAfstand), theta);
        // Prescribed stirrups are checked; otherwise they are designed.
        const bool controle = b.BerekeningsType == 1 && !plaat;
        const auto soorten = Beton_Lijst(Beton_TekstA(26), 5);
        const size_t soort = controle ? 2 : 0;
        if (soort < soorten.size()) krg_Printf(p, Beton_FormaatB(52), soorten[soort].c_str());
        Beton_PrintHefboomsarm(p, b.TypeInwendigeHefboomsArm,
                               D(TorsieKandidaat(r, TorsieRapportKandidaat(r))->z));
        Beton_Reserveer(p, 6);
        krg_PrintSkipLine(p, 1);
        krg_SetAttrib(p, Beton_TekstB(41));
        krg_Printf(p, "%s", Beton_FormaatB(42));
        krg_PrintUnderLine(p);
        krg_SetAttrib(p, "");
        const double* t = r->TorsieWaarden;
        krg_Printf(p, Beton_FormaatB(53), D(t[0]), D(t[1]));
        krg_Printf(p, Beton_FormaatB(54), D(t[3]), D(t[2]));
        // Only an index of the list of reliability classes: a stored index beyond it names none.
        if (r->LijstIndex >= 0 && r->LijstIndex < 3) krg_Printf(p, Beton_FormaatB(58), r->LijstIndex + 1);
        Beton_Reserveer(p, 3);
        krg_Printf(p, Beton_FormaatB(55), D(t[4]), D(t[9]));
        krg_Printf(p, Beton_FormaatB(56), D(t[5]), D(t[8]));
        krg_Printf(p, Beton_FormaatB(57), D(t[6]), D(t[7]));
        // At the support the loads, their factors and the span do not enter V(x) and M(x).
        if (t[7] == 0.0) krg_Printf(p, "%s", TorsieTekst(TXT_TORSIE_BIJ_OPLEGGING).c_str());
        if (!QnTestRun_IsSecondFlag()) {
            Beton_Reserveer(p, 10);
            krg_PrintSkipLine(p, 1);
            krg_SetAttrib(p, Beton_TekstB(41));
            krg_Printf(p, "%s", Beton_FormaatB(59));
            krg_PrintUnderLine(p);
            krg_SetAttrib(p, "");
            if (!plaat && GrootsteDiameter(lijst) <= 0.0) krg_Printf(p, "%s", Beton_FormaatB(99));
            const double TEd = t[2];
            const double breedte = g.Afmeting[3];
            for (int i = 0; i < n; ++i) {
                const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r, i);
                int32_t n1 = 0, n2 = 0, n3 = 0;
                KRBET_GetAantalMeldingen(&k.Meldingen, &n1, &n2, &n3);
                if (n3 != 0) continue;
                const double d = plaat ? 0.0 : static_cast<double>(lijst.BeugelDiameters[i]);
                if (!plaat && (!lijst.BeugelGeselecteerd[i] || lijst.BeugelDiameters[i] == 0)) continue;
                // A candidate that was not calculated has no results to show.
                if (k.Status != 1) continue;
                Beton_Reserveer(p, k.Code != 0 ? 14 : 12);
                char diam[16] = "nvt";
                if (d >= 0.001) std::snprintf(diam, sizeof diam, "%5d", static_cast<int>(d));
                krg_Printf(p, Beton_FormaatB(60), diam, D(k.Afstand));
                // M(x) > 0 puts the top face in tension.
                const double MEd = k.Waarde[1];
                const double As = MEd > 0.0 ? r->WapeningGegevens.WapeningsOppervlakte[0]
                                            : r->WapeningGegevens.WapeningsOppervlakte[1];
                const double hoogte = k.d > 0.0 ? D(k.d) : g.Afmeting[0];
                const double rho = hoogte * breedte > 0.0 ? As / (hoogte * breedte) : 0.0;
                const auto woorden = Beton_Lijst(Beton_TekstB(73), 2);
                const std::string woord = woorden.size() > (MEd > 0.0 ? 0u : 1u) ? woorden[MEd > 0.0 ? 0 : 1] : "";
                krg_Printf(p, Beton_FormaatB(74), woord.c_str(), F(rho));
                krg_Printf(p, "%s", Beton_FormaatB(61));
                // The record holds the forces in kN and kNm already.
                krg_SetAttrib(p, Beton_TekstB(62));
                krg_Printf(p, Beton_FormaatB(63), F(k.Waarde[0]), F(k.Waarde[1]));
                krg_Printf(p, Beton_FormaatB(64), F(k.TV[1]), F(k.TV[0]));
                krg_Printf(p, Beton_FormaatB(65), F(k.Waarde[3]), F(k.Waarde[5]));
                krg_SetAttrib(p, "");
                // The strut interaction the verdict takes.
                krg_Printf(p, TorsieTekst(TXT_TORSIE_INTERACTIE_MAX).c_str(), D(k.Waarde[8]));
                // A designed solid rectangle: the concrete's own resistances and (6.31), which
                // spares the shear and torsion links when it holds; with TEd = 0 too (the shear's share alone).
                if (!controle && !plaat && g.DoorsnedeVorm == 0 && k.Waarde[2] > 0.0 && k.Waarde[4] > 0.0)
                    krg_Printf(p, TorsieTekst(TXT_TORSIE_631).c_str(), D(k.Waarde[4]), D(k.Waarde[2]),
                               std::fabs(k.TV[0]) / k.Waarde[4] + std::fabs(k.TV[1]) / k.Waarde[2]);
                if (k.Code != 142) {
                    krg_SetAttrib(p, Beton_TekstB(66));
                    krg_SetAttrib(p, Beton_TekstB(51));
                    krg_Printf(p, Beton_FormaatB(70), D(k.Waarde[10]), D(k.Waarde[11]));
                    // The links together: the shear over all legs, the torsion in the two outer ones.
                    krg_Printf(p, TorsieTekst(TXT_TORSIE_BEUGELS_SAMEN).c_str(), D(k.Waarde[10]) + 2.0 * D(k.Waarde[11]));
                    krg_SetAttrib(p, "");
                    if (!plaat) {
                        krg_SetAttrib(p, Beton_TekstB(69));
                        krg_Printf(p, Beton_FormaatB(71), D(k.Waarde[12]), D(k.Waarde[15]));
                        krg_SetAttrib(p, "");
                        krg_Printf(p, Beton_FormaatB(72), D(k.Waarde[13]), k.N_Bgls_Drsn);
                    }
                }
                // Prescribed stirrups are compared with the capacity they give; designed ones
                // with the strut capacity TRd,max; prescribed ones also with the bending capacity
                // of the bars torsion leaves.
                if (controle) {
                    krg_SetAttrib(p, Beton_TekstB(193));
                    Vergelijking(p, 194, D(k.TV[1]), D(k.Waarde[3]), nadruk);
                    krg_SetAttrib(p, "");
                    krg_SetAttrib(p, Beton_TekstB(193));
                    Vergelijking(p, TorsieTekst(TXT_TORSIE_VRD).c_str(), D(k.TV[1]), D(k.Waarde[2]), nadruk);
                    krg_SetAttrib(p, "");
                    krg_SetAttrib(p, Beton_TekstB(193));
                    Vergelijking(p, 195, TEd, D(k.Waarde[14]), nadruk);
                    krg_SetAttrib(p, "");
                    if (const double eta = Interactie(k, true); eta >= 0.0)
                        krg_Printf(p, TorsieTekst(TXT_TORSIE_INTERACTIE).c_str(), eta);
                    if (k.Waarde[15] > 0.0) {
                        krg_SetAttrib(p, Beton_TekstB(193));
                        Vergelijking(p, TorsieTekst(TXT_TORSIE_AFSTAND).c_str(), D(k.Afstand), D(k.Waarde[15]), nadruk);
                        krg_SetAttrib(p, "");
                    }
                    Langswapening(p, k);
                } else if (k.Code != 150 && std::fabs(TEd) > std::fabs(D(k.Waarde[5]))) {
                    krg_SetAttrib(p, Beton_TekstB(193));
                    Vergelijking(p, 195, TEd, D(k.Waarde[5]), nadruk);
                    krg_SetAttrib(p, "");
                }
                // The candidate's codes on lines of their own, each with what it says.
                CodeRegel(p, k, k.Code, b.MinBeugelAfstand);
                CodeRegel(p, k, k.TeWeinig, b.MinBeugelAfstand);
                krg_PrintSkipLine(p, 1);
            }
            const STR_TORSIE_KANDIDAAT& maatgevend = *TorsieKandidaat(r, TorsieRapportKandidaat(r));
            if (maatgevend.Status == 1) Oordeel(p, maatgevend, controle);
            Beton_PrintMeldingen(p, &TorsieKandidaat(r, 0)->Meldingen);
        }
    }
    for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(r, i)->Meldingen);
    Beton_VrijUitvoerTeksten();
}
