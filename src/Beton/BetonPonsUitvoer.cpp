// The printed punching calculation: the input summary, the geometry figure, reinforcement,
// materials and dowels, the loads, the table of control perimeters, the messages and, on request,
// a block per perimeter with the stirrup figure.
#include "BetonPonsUitvoer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BetonModules.h"
#include "BetonPons.h"
#include "BetonUitvoerGedeeld.h"
#include "CQnApplicationInfo.h"
#include "krutl.h"
#include "plat_krbet.h"
#include "plat_krgrf.h"

namespace {

bool NietNul(double v) { return std::fabs(v) > DBL_EPSILON; }

std::string Tekst(const char* t, size_t n) { return std::string(t, strnlen(t, n)); }

// Alternative i of a ";"-list, "" when there is none.
std::string Keuze(const char* lijst, int n, int i) {
    const auto w = Beton_Lijst(lijst, n);
    return i >= 0 && i < static_cast<int>(w.size()) ? w[static_cast<size_t>(i)] : std::string();
}

void Gewoon(CKrgPagina* p) { krg_SetAttrib(p, ""); }

// The "[n]" marker of a message number (empty for 0).
std::string Merk(int32_t n) {
    if (n <= 0) return {};
    char b[24];
    std::snprintf(b, sizeof b, "[%1d]", n);
    return b;
}

// The dowel text of a perimeter: count and diameter (empty without dowels on it).
std::string DeuvelTekst(double aantal, double diameter) {
    if (!(aantal > 0.0)) return {};
    KrgArg a[2] = {{KrgArg::Int}, {KrgArg::Int}};
    a[0].i = static_cast<int32_t>(std::clamp(aantal, 0.0, 2e9));
    a[1].i = static_cast<int32_t>(std::clamp(diameter, 0.0, 2e9));
    std::string uit;
    if (!krg_Formatteer(uit, BetonModuleTekst(320), a, 2)) uit.clear();
    return uit;
}

// A control section of the calculation as a row of the output.
PonsOmtrek Rij(const EN2_PONS_SNEDE& s, int32_t melding, double hoek) {
    PonsOmtrek e;
    e.u = s.u1;
    e.D1 = s.d;
    e.D2 = e.D3 = s.a;
    e.S1 = s.vEd;
    e.S2 = s.vRd_c;
    e.q = s.code == PONS_WAPENING_NODIG ? s.Asw_sr : 0.0;
    e.melding = melding;
    e.beta = s.beta, e.k = s.k, e.rho = s.rho_l;
    e.u1ster = s.u1ster, e.W1_2 = s.W1_2, e.W1_1 = s.W1_1;
    if (NietNul(e.q)) {
        e.R1 = s.fywd_ef;
        // (6.52) with the reinforcement found.
        e.R2 = s.u1 > 0.0 ? 0.75 * s.vRd_c + 1.5 * s.fywd_ef * e.q * std::sin(hoek * krutl::kPi / 180.0) / s.u1 : 0.0;
    }
    return e;
}

}  // namespace

PonsUitvoerResultaten PonsResultatenVanRecord(const Str_Beton_Pons_Deuvels* r) {
    PonsUitvoerResultaten u;
    if (!r) return u;
    const EN2_PONS_WAARDEN w = PonsWaarden(r);
    const double hoek = r->Hoek > 0.0 ? r->Hoek : 90.0;
    // With a column head the column face is checked within the head (dH) and the head's face
    // with d.
    u.kopGeval = w.kopGeval;
    u.u0[0] = w.u0;
    u.d0[0] = w.d0 > 0.0 ? w.d0 : w.d;
    u.v0[0] = w.vEd0;
    u.u0[1] = w.kopGeval ? w.u0_kop : w.u0;
    u.d0[1] = w.d;
    u.v0[1] = w.kopGeval ? w.vEd0_kop : w.vEd0;
    u.v0Grens = w.vRd_max;
    const double beta0 = std::max(w.beta, w.kop.beta);
    u.X[0] = beta0, u.X[1] = w.beta;
    u.Y[0] = u.Y[1] = w.k;
    u.W[0] = u.W[1] = w.rho_l;
    if (w.codeU0 == PONS_BOVEN_MAXIMUM) u.u0Melding = PONS_MELDING_U0;
    u.paarSchakelaar = 1;
    EN2_PONS_SNEDE plaat{};
    plaat.d = w.d, plaat.a = w.a, plaat.beta = w.beta, plaat.u1 = w.u1, plaat.u1ster = w.u1ster;
    plaat.vEd = w.vEd, plaat.vRd_c = w.vRd_c, plaat.k = w.k, plaat.rho_l = w.rho_l;
    plaat.vRd_cs_max = w.vRd_cs_max, plaat.fywd_ef = w.fywd_ef, plaat.Asw_sr = w.Asw_sr, plaat.u_out = w.u_out;
    plaat.W1_2 = w.W1_2, plaat.W1_1 = w.W1_1;
    const int32_t code = PonsGeheel(r, PONS_RESULTAATBLOK + PONS_RIJ_CODE);
    plaat.code = code == 43 ? PONS_WAPENING_NODIG : 0;
    PonsOmtrek& e = u.omtrek[0];
    e = Rij(plaat, code, hoek);
    e.label = w.kopGeval == PONS_KOP_LANG ? "1,ext" : "1";
    if (w.kopGeval == PONS_KOP_KORT) e.rCont = w.a + r->C1 / 2.0;
    e.deuvels = PonsGetal(r, PONS_DEUVELS_PER_RIJ);
    if (NietNul(e.q)) {
        // The outer perimeter u_out,ef (6.54), where no reinforcement is needed.
        PonsOmtrek& b = u.omtrek[1];
        b.u = w.u_out;
        b.D1 = w.d;
        b.D2 = b.D3 = PonsGetal(r, PONS_RESULTAATBLOK + PONS_BUITENSTRAAL);
        b.S1 = w.u_out > 0.0 && w.d > 0.0 ? w.beta * r->Waarde264 * 1000.0 / (w.u_out * w.d) : 0.0;
        b.S2 = w.vRd_c;
        b.beta = w.beta, b.k = w.k, b.rho = w.rho_l;
        b.label = "out";
    }
    if (w.kopGeval == PONS_KOP_LANG) {
        u.kop = Rij(w.kop, PonsMelding(w.kop.code, nullptr), hoek);
        u.kop.label = "1,int";
    }
    u.deuvelResultaat[0] = PonsGetal(r, PONS_DEUVELLENGTE);
    u.deuvelResultaat[1] = PonsGetal(r, PONS_RAILLENGTE);
    char artikel[26] = {};
    std::memcpy(artikel, reinterpret_cast<const uint8_t*>(r) + PONS_ARTIKELCODE, 25);
    u.deuvelTekst = artikel;
    return u;
}

void Pons_PrintUitvoer(CKrgPagina* p, HINSTANCE tekst, Str_Beton_Pons_Deuvels* r) {
    if (!p || !r) return;
    KRBET_MELDINGEN* meldingen = PonsMeldingen(r);
    const auto einde = [&] {
        KRBET_FreeMeldingen(meldingen);
        Beton_VrijUitvoerTeksten();
    };
    const double deuvelDiameter = PonsGetal(r, 464);
    const bool deuvels = deuvelDiameter > 0.0 && r->DeuvelOptie2[1] >= 1;
    if (!Beton_LaadUitvoerTeksten(tekst)) {
        einde();
        return;
    }
    const auto B = [](int n) { return Beton_FormaatB(n); };
    const auto attrib = [&](int n) { krg_SetAttrib(p, Beton_TekstB(n)); };
    const PonsUitvoerResultaten u = PonsResultatenVanRecord(r);
    const int32_t positie = r->GeometrieOptie1, plaatSoort = r->GeometrieOptie2;
    const bool rond = r->GeometrieOptie[0] != 0, kopRond = r->GeometrieOptie[2] != 0;
    const int32_t omtrekOptie = r->GeometrieOptie[3] != 0 ? 1 : 0;
    const double c1 = r->C1, c2 = r->C2, a1 = r->RandAfstand1, a2 = r->RandAfstand2;
    const double lH1 = r->GeometrieWaarde[0], lH2 = r->GeometrieWaarde[1], hH = r->GeometrieWaarde[2];
    // The slab's effective depth (the column face within a head has dH).
    const double d = u.d0[1];
    const int altPlaat = plaatSoort == 4 ? 0 : 1;

    // 1. The input.
    attrib(3);
    krg_Printf(p, "%s", B(4));
    krg_PrintUnderLine(p);
    Gewoon(p);
    krg_Printf(p, B(75), Keuze(Beton_TekstA(8), 2, rond ? 1 : 0).c_str());
    krg_Printf(p, B(242), ":", Keuze(Beton_TekstB(244), 2, omtrekOptie).c_str());
    std::string plaats = Keuze(Beton_TekstA(9), 3, positie) + " - " + Keuze(Beton_TekstA(10), 2, altPlaat) + " - " +
                         Keuze(Beton_TekstA(27), 2, altPlaat);
    if (plaats.size() > 79) plaats.resize(79);
    krg_Printf(p, B(76), plaats.c_str());
    krg_Printf(p, B(78), Tekst(r->BetonKwaliteit, sizeof r->BetonKwaliteit).c_str());
    Gewoon(p);
    krg_Printf(p, B(82), d);
    krg_PrintSkipLine(p, 1);
    attrib(212);
    krg_Printf(p, "%s", B(209));
    Gewoon(p);
    if (rond) {
        krg_Printf(p, B(203), c1);
    } else {
        attrib(204);
        krg_Printf(p, B(205), c1, c2);
    }
    if (positie == 1 && NietNul(a1)) krg_Printf(p, B(80), a1);
    if (positie == 2 && (NietNul(a1) || NietNul(a2))) {
        attrib(204);
        krg_Printf(p, B(208), a1, a2);
        Gewoon(p);
    }
    if (NietNul(hH)) {
        krg_PrintSkipLine(p, 1);
        attrib(212);
        krg_Printf(p, "%s", B(210));
        Gewoon(p);
        krg_Printf(p, B(241), Keuze(Beton_TekstA(8), 2, kopRond ? 1 : 0).c_str());
        if (kopRond) {
            if (NietNul(lH1)) {
                attrib(197);
                krg_Printf(p, B(198), lH1, hH);
                Gewoon(p);
            }
        } else {
            attrib(199);
            krg_Printf(p, B(200), hH);
            Gewoon(p);
            if (NietNul(lH1) || NietNul(lH2)) {
                attrib(201);
                krg_Printf(p, B(202), lH1, lH2);
                Gewoon(p);
            }
        }
    }
    krg_PrintSkipLine(p, 2);

    // 2. The geometry figure.
    Beton_Reserveer(p, 1, 75.0f);
    Pons_TekenGeometrie(p, r, 150.0f, 75.0f);
    Beton_Reserveer(p, 11);
    krg_PrintSkipLine(p, 1);

    // 3. Reinforcement, materials and dowels.
    attrib(3);
    krg_Printf(p, "%s", B(15));
    krg_PrintUnderLine(p);
    Gewoon(p);
    const auto staal = Beton_Lijst(Beton_TekstA(11), 10);
    if (r->StaalSoort < 1 || r->StaalSoort > 10) {
        einde();
        return;
    }
    krg_Printf(p, "%s", B(106));
    krg_Printf(p, B(108), Tekst(r->Wapening[0], 20).c_str(), Tekst(r->Wapening[1], 20).c_str());
    attrib(109);
    krg_Printf(p, B(110), r->Ratio[0] / 100.0, r->Ratio[1] / 100.0);
    Gewoon(p);
    if (u.kopGeval > 0) {
        krg_Printf(p, "%s", B(107));
        krg_Printf(p, B(108), Tekst(r->Wapening[2], 20).c_str(), Tekst(r->Wapening[3], 20).c_str());
        attrib(109);
        krg_Printf(p, B(110), r->RatioLagen[0] / 100.0, r->RatioLagen[1] / 100.0);
        Gewoon(p);
    }
    if (KRBET_IsEigenBetonStaal(r->StaalSoort - 1)) {
        attrib(239);
        krg_Printf(p, B(240), r->StaalKwaliteit);
        Gewoon(p);
    } else {
        const size_t k = static_cast<size_t>(r->StaalSoort - 1);
        krg_Printf(p, B(85), k < staal.size() ? staal[k].c_str() : "");
    }
    attrib(213);
    krg_Printf(p, B(214), r->RadialeAfstand, r->TangentieleAfstand);
    Gewoon(p);
    attrib(88);
    krg_Printf(p, B(89), r->MinOppervlak, r->Hoek);
    Gewoon(p);
    if (deuvels) {
        krg_PrintSkipLine(p, 1);
        attrib(3);
        krg_Printf(p, "%s", B(160));
        krg_PrintUnderLine(p);
        Gewoon(p);
        krg_Printf(p, B(161), r->DeuvelOptie2[0], r->DeuvelOptie2[1]);
        krg_Printf(p, B(162), deuvelDiameter, r->DeuvelWaarde);
    }

    // 4. The loads.
    Beton_Reserveer(p, 7);
    krg_PrintSkipLine(p, 1);
    attrib(41);
    krg_Printf(p, "%s", B(42));
    krg_PrintUnderLine(p);
    Gewoon(p);
    attrib(98);
    krg_Printf(p, B(83), r->Waarde264);
    Gewoon(p);
    if (r->Optie272 == 0) {
        attrib(97);
        // Both moments at every position: at an edge or a corner they enter beta with their sign.
        krg_Printf(p, B(84), r->Waarde288[0], r->Waarde288[1]);
        Gewoon(p);
    }

    // 5. A test run that asks for the input only.
    if (QnTestRun_IsSecondFlag()) {
        einde();
        return;
    }

    // 6. The control perimeters.
    int32_t o = 0, wa = 0, f = 0;
    KRBET_GetAantalMeldingen(meldingen, &o, &wa, &f);
    Beton_Reserveer(p, o + wa + f + 14);
    krg_PrintSkipLine(p, 1);
    attrib(41);
    krg_Printf(p, "%s", B(59));
    krg_PrintUnderLine(p);
    Gewoon(p);
    Beton_TabelFont(p, true);
    if (deuvels) {
        attrib(169);
        krg_Printf(p, "%s", B(164));
        attrib(170);
    } else {
        attrib(92);
        krg_Printf(p, B(93), Beton_TekstB(171));
        attrib(94);
    }
    krg_Printf(p, "%s", B(95));
    Gewoon(p);
    krg_PrintUnderLine(p);
    const bool tweeU0 = u.kopGeval == 1 || u.kopGeval == 2;
    const char* label = tweeU0 ? "0,int" : "0";
    std::string merk0, merk1;
    if (u.u0Melding > 0) {
        if (u.v0[0] > u.v0Grens) merk0 = Merk(u.u0Melding);
        if (u.v0[1] > u.v0Grens) merk1 = Merk(u.u0Melding);
    }
    attrib(156);
    const int u0Regel = deuvels ? 159 : 157;
    krg_Printf(p, B(u0Regel), label, u.u0[0], u.v0Grens, u.v0[0], merk0.c_str());
    if (tweeU0) krg_Printf(p, B(u0Regel), "0,ext", u.u0[1], u.v0Grens, u.v0[1], merk1.c_str());
    Gewoon(p);
    if (u.u0Melding <= 0) {
        // A column head with lH > 2 hH: the section within the head first, then that in the slab
        // (u1,ext), each named; every section is printed, whether or not it needs reinforcement.
        const bool lang = u.kopGeval == PONS_KOP_LANG;
        const auto rij = [&](const PonsOmtrek& e, int i, bool benoemd) {
            const std::string merk = Merk(e.melding);
            if (i == 0) attrib(117);
            else if (i == 1) attrib(118);
            if (deuvels) {
                const std::string dt = DeuvelTekst(e.deuvels, deuvelDiameter);
                if (benoemd)
                    krg_Printf(p, BetonModuleTekst(345), e.label, e.u, e.S2, u.v0Grens, e.S1, e.R1,
                               e.q * r->RadialeAfstand, dt.c_str(), merk.c_str());
                else
                    krg_Printf(p, B(i == 0 ? 165 : 172), e.u, e.S2, u.v0Grens, e.S1, e.R1, e.q * r->RadialeAfstand,
                               dt.c_str(), merk.c_str());
            } else if (benoemd) {
                krg_Printf(p, BetonModuleTekst(344), e.label, e.u, e.S2, u.v0Grens, e.S1, e.R1, e.q,
                           e.q * r->RadialeAfstand, merk.c_str());
            } else {
                krg_Printf(p, B(i == 0 ? 96 : 119), e.u, e.S2, u.v0Grens, e.S1, e.R1, e.q, e.q * r->RadialeAfstand,
                           merk.c_str());
            }
            Gewoon(p);
        };
        if (lang) rij(u.kop, -1, true);
        for (int i = 0; i < PONS_OMTREKKEN; ++i) {
            const PonsOmtrek& e = u.omtrek[i];
            rij(e, i, lang && i == 0);
            if (!NietNul(e.q)) break;
        }
    }
    krg_PrintUnderLine(p);
    Beton_TabelFont(p, false);
    Gewoon(p);
    Beton_PrintMeldingen(p, meldingen);
    // The governing unity check and the verdict, which the report must state to be signed: the
    // faces of column and head against vRd,max, each control section against vRd,c or, with
    // punching reinforcement, against kmax vRd,c (also when vEd lies above it).
    {
        const EN2_PONS_WAARDEN w = PonsWaarden(r);
        struct Toets {
            double uc, vEd, grens;
            int tekst;
            const char* label;
        };
        std::vector<Toets> toetsen;
        const bool metKop = u.kopGeval != PONS_KOP_GEEN;
        const auto snede = [&](double vEd, double vRd_c, double vRd_cs_max, const char* label) {
            const bool wapening = vEd > vRd_c;
            const double grens = wapening ? vRd_cs_max : vRd_c;
            toetsen.push_back({grens > 0.0 ? vEd / grens : (vEd > 0.0 ? 1e9 : 0.0), vEd, grens,
                               metKop ? (wapening ? 348 : 347) : (wapening ? 342 : 341), label});
        };
        // Given dowels count whenever they are given: the section in the slab, for which they are
        // laid out, is checked against their vRd,cs of (6.52), never below vRd,c (a smaller load
        // or a thicker slab never raises the unity check).
        const double vRdGegeven = PonsVRdcsGegeven(r);
        if (vRdGegeven > 0.0)
            toetsen.push_back({w.vEd / vRdGegeven, w.vEd, vRdGegeven, metKop ? 355 : 354, u.omtrek[0].label});
        else
            snede(w.vEd, w.vRd_c, w.vRd_cs_max, u.omtrek[0].label);
        if (u.kopGeval == PONS_KOP_LANG) snede(w.kop.vEd, w.kop.vRd_c, w.kop.vRd_cs_max, u.kop.label);
        const auto vlak = [&](double vEd0, int tekst) {
            toetsen.push_back({w.vRd_max > 0.0 ? vEd0 / w.vRd_max : 0.0, vEd0, w.vRd_max, tekst, nullptr});
        };
        vlak(w.vEd0, 343);
        if (metKop) vlak(w.vEd0_kop, 349);
        // The first of equal ones: the control section before the faces.
        const Toets* m = &toetsen[0];
        for (const Toets& t : toetsen)
            if (t.uc > m->uc) m = &t;
        // The check takes the dowels as the punching reinforcement: fewer rails than the area per
        // perimeter and the tangential spacing of 9.4.3(1) ask for fail it (not a warning only).
        const bool teWeinigRails = deuvels && r->DeuvelOptie2[1] < r->DeuvelOptie2[0];
        const bool voldoet =
            m->uc <= 1.004999 && PonsGeheel(r, PONS_RESULTAATBLOK + PONS_CODE) == 0 && !teWeinigRails;
        krg_PrintSkipLine(p, 1);
        // The check that governs, with its clause.
        if (m->label && metKop)
            krg_Printf(p, BetonModuleTekst(m->tekst), m->label, m->vEd, m->grens);
        else
            krg_Printf(p, BetonModuleTekst(m->tekst), m->vEd, m->grens);
        if (teWeinigRails) krg_Printf(p, BetonModuleTekst(350), r->DeuvelOptie2[1], r->DeuvelOptie2[0]);
        krg_Printf(p, BetonModuleTekst(315), std::min(m->uc, 999.999), BetonModuleTekst(voldoet ? 316 : 317));
    }

    // 7. The dowels.
    const PonsOmtrek& e0 = u.omtrek[0];
    const std::string dt0 = DeuvelTekst(e0.deuvels, deuvelDiameter);
    if (deuvels && !dt0.empty() && e0.deuvels > 0.0) {
        krg_Printf(p, B(163), u.deuvelResultaat[0], u.deuvelResultaat[1]);
        krg_PrintSkipLine(p, 1);
        krg_Printf(p, B(166), r->DeuvelOptie2[1], dt0.c_str());
    }

    // 8. The checks at the column face.
    if (r->Tussenresultaten != 0) {
        const double X = std::fabs(u.d0[0] - d) > 0.01 ? u.X[0] : u.X[1];
        for (int k = 0; k < (tweeU0 ? 2 : 1); ++k) {
            Beton_Reserveer(p, 8);
            krg_PrintSkipLine(p, 1);
            attrib(206);
            krg_Printf(p, B(207), k == 0 ? label : "0,ext", u.u0[k]);
            krg_PrintUnderLine(p);
            Gewoon(p);
            krg_PrintLine(p, Beton_TekstB(215), -1);
            attrib(211);
            krg_Printf(p, B(124), u.d0[k], k == 0 ? label : "0,ext", u.u0[k]);
            attrib(134);
            krg_Printf(p, B(135), X);
            attrib(219);
            krg_Printf(p, B(220), u.v0[k], u.v0Grens);
            Gewoon(p);
        }

        // 9. Per perimeter: the section within a column head first; each with its own beta, k
        // and rho_l.
        std::vector<const PonsOmtrek*> blokken;
        if (u.kopGeval == PONS_KOP_LANG) blokken.push_back(&u.kop);
        for (int i = 0; i < PONS_OMTREKKEN && NietNul(u.omtrek[i].u); ++i) blokken.push_back(&u.omtrek[i]);
        for (size_t j = 0; j < blokken.size(); ++j) {
            const PonsOmtrek& e = *blokken[j];
            const bool eerste = &e == &u.omtrek[0] || &e == &u.kop;
            const char* naam = e.label;
            const double Xp = e.beta, Yp = e.k, Wp = e.rho, Zp = 0.0;
            Beton_Reserveer(p, 8);
            krg_PrintSkipLine(p, 1);
            attrib(206);
            krg_Printf(p, B(207), naam, e.u);
            krg_PrintUnderLine(p);
            Gewoon(p);
            krg_Printf(p, B(242), " :", Keuze(Beton_TekstB(244), 2, omtrekOptie).c_str());
            Gewoon(p);
            krg_Printf(p, "%s", B(122));
            krg_Printf(p, B(123), !eerste && omtrekOptie != 1 ? e.D3 : e.D2);
            // A head with lH <= 2 hH: where the circular section lies.
            if (e.rCont > 0.0) krg_Printf(p, BetonModuleTekst(346), e.rCont);
            attrib(211);
            krg_Printf(p, B(124), e.D1, naam, e.u);
            Gewoon(p);
            Beton_Reserveer(p, 7);
            if (NietNul(Yp)) {
                attrib(132);
                krg_Printf(p, B(133), Yp, Wp);
            }
            if (NietNul(Zp)) {
                attrib(153);
                krg_Printf(p, B(154), Zp, Xp);
            } else {
                attrib(134);
                krg_Printf(p, B(135), Xp);
            }
            // The reduced perimeter and the W1 of the terms beta takes from the moments.
            Gewoon(p);
            if (NietNul(e.u1ster)) krg_Printf(p, BetonModuleTekst(351), e.u1ster);
            if (NietNul(e.W1_2)) krg_Printf(p, BetonModuleTekst(352), e.W1_2, 2);
            if (NietNul(e.W1_1)) krg_Printf(p, BetonModuleTekst(r->GeometrieOptie1 == 1 ? 353 : 352), e.W1_1, 1);
            attrib(138);
            krg_Printf(p, B(139), e.S1);
            attrib(138);
            krg_Printf(p, B(148), e.S2);
            Gewoon(p);
            if (NietNul(e.R1)) {
                krg_PrintSkipLine(p, 1);
                Gewoon(p);
                krg_Printf(p, "%s", B(149));
                attrib(150);
                krg_Printf(p, B(151), e.R2, e.q);
                attrib(138);
                krg_Printf(p, B(152), e.R1, e.q * r->RadialeAfstand);
                Gewoon(p);
            }
            if (deuvels && e.deuvels > 0.0) {
                krg_PrintSkipLine(p, 1);
                attrib(167);
                krg_Printf(p, B(168), DeuvelTekst(e.deuvels, deuvelDiameter).c_str(),
                           e.deuvels * KRUTL_OppervlakCirkel(deuvelDiameter));
                Gewoon(p);
            }
        }
        if (NietNul(u.omtrek[0].R1)) {
            krg_PrintSkipLine(p, 1);
            const std::vector<std::string> advies = Pons_AdviesRegels(r);
            Beton_Reserveer(p, 1 + static_cast<int32_t>(advies.size()), 75.0f);  // the heading, advice and figure together
            attrib(41);
            krg_Printf(p, "%s", B(216));
            krg_SetAttrib(p, nullptr);
            krg_PrintUnderLine(p);
            for (const std::string& regel : advies) krg_Printf(p, "  %s", regel.c_str());
            Pons_TekenBeugels(p, r, 150.0f, 75.0f);
        }
    }

    // 10.
    einde();
}
