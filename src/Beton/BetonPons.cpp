#include "BetonPons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "BetonModules.h"
#include "BetonPonsUitvoer.h"
#include "KrConOnderdelen.h"
#include "Metselwerk.h"
#include "RUzConBetonDlg.h"
#include "kr_export.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

static_assert(PONS_RESULTAATBLOK + PONS_BLOK <= PONS_DEUVELS_PER_RIJ);
static_assert(PONS_ARTIKELCODE + 25 <= offsetof(Str_Beton_Pons_Deuvels, Tussenresultaten));

namespace {

uint8_t* Bytes(Str_Beton_Pons_Deuvels* r) { return reinterpret_cast<uint8_t*>(r); }
const uint8_t* Bytes(const Str_Beton_Pons_Deuvels* r) { return reinterpret_cast<const uint8_t*>(r); }

void ZetGetal(Str_Beton_Pons_Deuvels* r, size_t plaats, double v) { std::memcpy(Bytes(r) + plaats, &v, sizeof v); }
void ZetGeheel(Str_Beton_Pons_Deuvels* r, size_t plaats, int32_t v) { std::memcpy(Bytes(r) + plaats, &v, sizeof v); }

double Rij(const Str_Beton_Pons_Deuvels* r, size_t veld, int k) {
    return PonsGetal(r, PONS_RESULTAATBLOK + veld + PONS_RIJ * static_cast<size_t>(k));
}
int32_t RijCode(const Str_Beton_Pons_Deuvels* r, int k) {
    return PonsGeheel(r, PONS_RESULTAATBLOK + PONS_RIJ_CODE + PONS_RIJ * static_cast<size_t>(k));
}

double Op(double v) { return std::ceil(v - 1e-9); }

// The dowel supplier's letter of a diameter (0 when the diameter has no article).
char Leverancier(double diameter) {
    static const struct {
        int d;
        char letter;
    } kTabel[] = {{10, 'A'}, {12, 'B'}, {14, 'C'}, {16, 'D'}, {20, 'E'}, {22, 'F'}, {25, 'G'}, {28, 'H'}};
    for (const auto& t : kTabel)
        if (std::fabs(diameter - t.d) < 1e-9) return t.letter;
    return 0;
}

void Deuvels(Str_Beton_Pons_Deuvels* r) {
    KRBET_MELDINGEN* meld = PonsMeldingen(r);
    int32_t o = 0, w = 0, f = 0;
    KRBET_GetAantalMeldingen(meld, &o, &w, &f);
    if (f > 0) return;
    const double diam = PonsGetal(r, 464), dekking = r->DeuvelWaarde;
    const double sr = r->RadialeAfstand;
    const double Adeuvel = KRUTL_OppervlakCirkel(diam);
    // 1. The rows with an area, and their depth.
    int n = 0;
    while (n < PONS_RIJEN && Rij(r, PONS_RIJ_OPPERVLAK, n) != 0.0) ++n;
    double dp = n > 0 ? Rij(r, PONS_RIJ_AFSTAND, n - 1) : 0.0;
    if (dp == 0.0) dp = r->Dikte;
    const double buiten = PonsGetal(r, PONS_RESULTAATBLOK + PONS_BUITENSTRAAL);
    const double A0 = Rij(r, PONS_RIJ_OPPERVLAK, 0);
    // Without punching reinforcement no rails are needed (none either for an edge or corner).
    if (!(A0 * sr > 0.0)) {
        ZetGeheel(r, offsetof(Str_Beton_Pons_Deuvels, DeuvelOptie2), 0);
        return;
    }
    // 2. Rails by the tangential spacing, dowels by the area. The perimeters of dowels lie at
    // d/2 + i s from the column face, as far as kd inside u_out,ef.
    const int32_t rails = r->DeuvelOptie2[1];
    const double s = std::min(0.75 * dp, sr);
    const double perimeters = s > 0.0 ? std::max(Op((buiten - dp / 2.0 - 1.5 * dp) / s + 1.0), 0.0) : 0.0;
    // The spacing at every perimeter of dowels, on the check's own perimeter and 1.5 d within u1
    // (9.4.3(1)): 2 d alone, on the circle about c1/2 at kd inside u_out, let rails stand more
    // than 1.5 d apart within u1 and left out the sides of a rectangular column.
    const EN2_PONS_WAARDEN v = PonsWaarden(r);
    const double nOmtrek = PonsRailsVoorAfstand(v.u1, v.a, v.u_out, buiten, dp, s, perimeters);
    const double nOpp = Adeuvel > 0.0 ? Op(A0 * sr / Adeuvel) : 0.0;
    int32_t perRail = static_cast<int32_t>(std::clamp(std::max(nOmtrek, nOpp), 0.0, 1e6));
    ZetGeheel(r, offsetof(Str_Beton_Pons_Deuvels, DeuvelOptie2), perRail);
    // 3. Row 0.
    double eerste = 0.0, aantal = 0.0;
    if (rails > 0) {
        perRail = std::max(perRail, static_cast<int32_t>(std::clamp(Op(A0 * sr / Adeuvel), 0.0, 1e6)));
        ZetGeheel(r, offsetof(Str_Beton_Pons_Deuvels, DeuvelOptie2), perRail);
        eerste = dp / 2.0;
        aantal = perimeters;
        ZetGetal(r, PONS_DEUVELS_PER_RIJ, rails * aantal);
    }
    // 4. Lengths.
    if (aantal > 0.0) {
        ZetGetal(r, PONS_DEUVELLENGTE, PonsDeuvelLengte(dp - dekking));
        ZetGetal(r, PONS_RAILLENGTE, PonsRailLengte(std::max((aantal - 1.0) * sr + eerste + 75.0, dp + 75.0)));
    }
    // 5. An edge or corner column: one more dowel per rail.
    perRail = PonsGeheel(r, offsetof(Str_Beton_Pons_Deuvels, DeuvelOptie2));
    if (r->GeometrieOptie1 == 1 || r->GeometrieOptie1 == 2) {
        ++perRail;
        ZetGeheel(r, offsetof(Str_Beton_Pons_Deuvels, DeuvelOptie2), perRail);
    }
    // Too few rails: one message with the final number (not one after step 2 and another here).
    if (rails < perRail) BetonMeldingA(meld, 41, 1, rails, perRail);
    // 6. The article code.
    const char letter = Leverancier(diam);
    if (letter) {
        char code[25] = {};
        std::snprintf(code, sizeof code, "%c%d-%04d-%04d", letter, static_cast<int>(aantal),
                      static_cast<int>(PonsGetal(r, PONS_DEUVELLENGTE)), static_cast<int>(PonsGetal(r, PONS_RAILLENGTE)));
        std::memcpy(Bytes(r) + PONS_ARTIKELCODE, code, sizeof code);
    }
}

}  // namespace

KRBET_MELDINGEN* PonsMeldingen(Str_Beton_Pons_Deuvels* r) {
    return reinterpret_cast<KRBET_MELDINGEN*>(Bytes(r) + PONS_MELDINGEN);
}
const KRBET_MELDINGEN* PonsMeldingen(const Str_Beton_Pons_Deuvels* r) {
    return reinterpret_cast<const KRBET_MELDINGEN*>(Bytes(r) + PONS_MELDINGEN);
}

double PonsGetal(const Str_Beton_Pons_Deuvels* r, size_t plaats) {
    double v = 0;
    std::memcpy(&v, Bytes(r) + plaats, sizeof v);
    return v;
}

int32_t PonsGeheel(const Str_Beton_Pons_Deuvels* r, size_t plaats) {
    int32_t v = 0;
    std::memcpy(&v, Bytes(r) + plaats, sizeof v);
    return v;
}

EN2_PONS_WAARDEN PonsWaarden(const Str_Beton_Pons_Deuvels* r) {
    EN2_PONS_WAARDEN w{};
    std::memcpy(reinterpret_cast<uint8_t*>(&w) + 4, Bytes(r) + PONS_RESULTAATBLOK + 4, sizeof w - 4);
    return w;
}

double PonsRailsVoorAfstand(double u1, double a1, double uOut, double aOut, double d, double s, double n) {
    if (!(d > 0.0) || !(s > 0.0) || !(n >= 1.0)) return 0.0;
    // The perimeter of the check at a distance from the column face: linear in it, through u1
    // and u_out,ef (one form); 2 pi per unit distance, a circle's, when the two coincide.
    const double helling = aOut - a1 > 1e-6 ? (uOut - u1) / (aOut - a1) : 2.0 * krutl::kPi;
    const auto omtrek = [&](double a) { return std::max(u1 + helling * (a - a1), 0.0); };
    // The spacing grows outwards: the last perimeter within u1 (1.5 d) and the last of all (2 d
    // when it lies outside u1) govern.
    const double laatste = std::min(std::floor(n + 1e-9), 1e6) - 1.0;
    const double binnen = std::min(laatste, std::floor((a1 - d / 2.0) / s + 1e-9));
    double rails = 0.0;
    if (binnen >= 0.0) rails = Op(omtrek(d / 2.0 + binnen * s) / (1.5 * d));
    if (laatste > binnen) rails = std::max(rails, Op(omtrek(d / 2.0 + laatste * s) / (2.0 * d)));
    return rails;
}

double PonsVRdcsGegeven(const Str_Beton_Pons_Deuvels* r) {
    if (!r) return 0.0;
    const double diam = PonsGetal(r, 464);
    const int32_t rails = r->DeuvelOptie2[1];
    if (!(diam > 0.0) || rails < 1) return 0.0;
    const EN2_PONS_WAARDEN w = PonsWaarden(r);
    // The dowels stand in the angle the required area takes, so that enough rails and a unity
    // check within 1 say the same.
    const double Asw = rails * KRUTL_OppervlakCirkel(diam);
    const double hoek = r->Hoek > 0.0 ? static_cast<double>(r->Hoek) : 90.0;
    const double v = EN2_P11_6_4_5_v_Rd_cs_frm_6_52(w.vRd_c, w.d, r->RadialeAfstand, Asw, w.fywd_ef, w.u1, hoek,
                                                    NA2_P11_6_4_5_h1_k_max());
    return std::max(v, w.vRd_c);
}

double PonsDeuvelLengte(double lengte) {
    double l = std::floor(lengte + 1e-9);
    const int laatste = static_cast<int>(std::fmod(l, 10.0));
    if (laatste == 5) return l;
    if (laatste < 5) l -= 5.0;
    return std::floor(l / 5.0) * 5.0;
}

double PonsRailLengte(double lengte) {
    double l = std::ceil(lengte / 5.0 - 1e-9) * 5.0;
    if (std::fmod(l, 10.0) == 0.0) l += 5.0;
    return l;
}

int32_t PonsBerekenen(Str_Beton_Pons_Deuvels* r) {
    if (!r) return 0;
    KRBET_MELDINGEN* meld = PonsMeldingen(r);
    // 1. The geometry.
    if (r->C1 < 50.0 || (!r->GeometrieOptie[0] && r->C2 < 50.0)) {
        BetonMeldingA(meld, 137, 6);
        return 1;
    }
    if (r->Dikte < 50.0) {
        BetonMeldingA(meld, 138, 6);
        return 1;
    }
    // 2. The materials.
    BetonMaterialen m;
    if (!KRBET_Create_BetonStaal(r->StaalSoort, static_cast<double>(r->StaalKwaliteit),
                                 static_cast<double>(r->Eps_uk_Waarde), r->Optie312, 0, 0, &m.staal, 0) ||
        !m.staal.get())
        return 0;
    KRBET_Create_Beton(r->BetonSterkte, r->GeometrieOptie[1], 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 2,
                       &m.beton);
    // 3. The core: ratios above the code's maximum are dropped.
    const double rhoMax = EN2_P11_NA_9_2_1_1_h3_maxRho();
    for (double* rho : {&r->Ratio[0], &r->Ratio[1], &r->RatioLagen[0], &r->RatioLagen[1]})
        if (*rho > rhoMax) *rho = 0.0;
    const double C1 = std::trunc(r->C1), C2 = std::trunc(r->C2), h = std::trunc(r->Dikte);
    double kop1 = std::trunc(r->GeometrieWaarde[0]), kop2 = std::trunc(r->GeometrieWaarde[1]);
    double kopH = std::trunc(r->GeometrieWaarde[2]);
    const double kopHoogte = r->GeometrieWaarde[2];
    int32_t kop = kopHoogte > 0.001 && (static_cast<double>(r->GeometrieWaarde[0]) > 0.001 ||
                                        static_cast<double>(r->GeometrieWaarde[1]) > 0.001);
    if (!kop) kop1 = kop2 = kopH = 0.0;
    const double rand1 = std::trunc(std::max(static_cast<double>(r->RandAfstand1), 0.0));
    const double rand2 = std::trunc(std::max(static_cast<double>(r->RandAfstand2), 0.0));
    const auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    EN2_P11_6_4_Pons(m.beton.get(), m.staal.get(), r->GeometrieOptie1, r->GeometrieOptie[0], r->GeometrieOptie[2],
                     r->GeometrieOptie[3], C1, C2, h, h, kop1, kop2, kopH, r->Optie272 ? 1 : 0, r->Waarde280, kop,
                     r->GeometrieOptie2, rand1, rand2, r->Hoek, r->Ratio[0], r->Ratio[1], r->RatioLagen[0],
                     r->RatioLagen[1], f(r->Waarde264 * 1000.0), 0.0, 0.0, f(r->Waarde288[0] * 1e6),
                     f(r->Waarde288[1] * 1e6), f(r->Waarde288[2] / 1000.0), static_cast<double>(2.4e-5f),
                     Bytes(r) + PONS_RESULTAATBLOK, meld);
    // 4, 5. The codes into messages.
    const size_t overall = PONS_RESULTAATBLOK + PONS_CODE;
    if (PonsGeheel(r, overall) == PONS_NIET_BEREKEND) {
        BetonMeldingA(meld, 40, 6);
        ZetGeheel(r, overall, 40);
    }
    bool bezweken = false;
    for (int k = 0; k < PONS_RIJEN; ++k) {
        const size_t plaats = PONS_RESULTAATBLOK + PONS_RIJ_CODE + PONS_RIJ * static_cast<size_t>(k);
        const int32_t code = RijCode(r, k);
        if (code == 0) continue;
        int32_t klasse = 0;
        const int32_t nieuw = PonsMelding(code, &klasse);
        ZetGeheel(r, plaats, nieuw);
        if (nieuw) BetonMeldingA(meld, nieuw, klasse);
        bezweken = bezweken || code == PONS_BOVEN_MAXIMUM;
    }
    // The section within a column head and the faces of column and head: their messages too,
    // each once.
    const EN2_PONS_WAARDEN w = PonsWaarden(r);
    if (w.kopGeval == PONS_KOP_LANG && w.kop.code != 0) {
        int32_t klasse = 0;
        const int32_t nieuw = PonsMelding(w.kop.code, &klasse);
        if (nieuw && !PonsHeeftMelding(meld, nieuw)) BetonMeldingA(meld, nieuw, klasse);
        bezweken = bezweken || w.kop.code == PONS_BOVEN_MAXIMUM;
    }
    if (w.codeU0 == PONS_BOVEN_MAXIMUM) {
        BetonMeldingA(meld, PONS_MELDING_U0, 1);
        bezweken = true;
    }
    // 6. The dowels; none for a check that no reinforcement can satisfy.
    if (PonsGetal(r, 464) > 0.0 && !bezweken) Deuvels(r);
    return 1;
}

int32_t PonsMelding(int32_t code, int32_t* klasse) {
    int32_t nieuw = 0, k = 0;
    switch (code) {
        case PONS_NIET_BEREKEND: nieuw = 40, k = 6; break;
        case PONS_GEEN_WAPENING: nieuw = 42, k = 0; break;
        case PONS_WAPENING_NODIG: nieuw = 43, k = 1; break;
        // A check that fails is not an error of the calculation: class 1, so that it ends in
        // "voldoet niet" and not in "niet getoetst".
        case PONS_BOVEN_MAXIMUM: nieuw = 49, k = 1; break;
        default: break;
    }
    if (klasse) *klasse = k;
    return nieuw;
}

bool PonsHeeftMelding(const KRBET_MELDINGEN* l, int32_t code) {
    const KRBET_MELDING* m = l ? l->Melding.get() : nullptr;
    for (int32_t i = 0; m && i < l->nAantal; ++i)
        if (m[i].Id.eSoort == 1 && m[i].Id.iCode == code) return true;
    return false;
}

extern "C" {

KR_EXPORT LRESULT Krkonb5Eurocode_UpdateDrawing(HWND venster);

KR_EXPORT int32_t Krkonb5Eurocode_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel,
                                          Str_Beton_Pons_Deuvels* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        // The results of an earlier run go: the list released, the area cleared.
        KRBET_FreeMeldingen(PonsMeldingen(r));
        std::memset(r->Resultaten, 0, sizeof r->Resultaten);
        if (!PonsBerekenen(r)) return 0;
        if (pagina) {
            PrintOnderdeelKop(pagina, titel ? titel : BetonModuleTekst(300), 1, 1, 0.0f, 149000);
            Pons_PrintUitvoer(pagina, tekst, r);
        }
        // The container shows what was calculated; its copy leaves the message list to the host's record.
        RUzConBetonDlg* c = BetonContainer();
        if (c && c->m_nModule == BETON_PONS && &c->m_Pons != r) {
            std::memcpy(&c->m_Pons, r, sizeof c->m_Pons);
            std::memset(PonsMeldingen(&c->m_Pons), 0, sizeof(KRBET_MELDINGEN));
        }
        if (c && ::IsWindow(c->m_hWnd)) Krkonb5Eurocode_UpdateDrawing(c->m_hWnd);
        return 1;
    });
}

// Redraws the drawing control 1053 of the window (the body the masonry modules' export has).
KR_EXPORT LRESULT Krkonb5Eurocode_UpdateDrawing(HWND venster) { return MetselwerkKnikstabiliteit_UpdateDrawing(venster); }

}  // extern "C"
