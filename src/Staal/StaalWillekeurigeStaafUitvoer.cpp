#include "StaalWillekeurigeStaafUitvoer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CQnRct.h"
#include "KrConFiguren.h"
#include "KrConRekModel.h"
#include "NA3.h"
#include "RekExtremen.h"
#include "RekKrachtLijn.h"
#include "RekResultaatBlokken.h"
#include "RekResultaten.h"
#include "StaalRekSelectie.h"
#include "StaalWillekeurigeStaaf.h"
#include "krutl.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

constexpr double kNul = 2.22e-16;
constexpr COLORREF kBlauw = 0xFF0000;  // blue in Windows colour order
constexpr int kPakketFamilie = 5;
// The column-aligned lines of the report part are printed in the fixed-width font, as the
// engine prints its tables; headings in font 3.
constexpr int kVasteFont = 7;

// Texts of the language library that this report quotes.
enum : int {
    TXT_IN_HET_VLAK = 66101,
    TXT_UIT_HET_VLAK = 66102,
    TXT_PERMANENT = 66103,
    TXT_VERANDERLIJK = 66104,
    TXT_MOMENT_EENHEID = 66121,
    TXT_DWARSKRACHT_EENHEID = 66122,
};

std::string Tekst(HMODULE tekst, int n) {
    const char* t = GetResTekst(tekst ? tekst : KRLIB_GetTxtLib(), kWillekeurigeStaafRapportTeksten, n);
    return t ? t : "";
}

void Reserveer(CKrgPagina* p, int regels, int kop) {
    const int32_t keep[2] = {regels, kop};
    krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0);
}

void Leeg(CKrgPagina* p) { krg_PrintSkipLine(p, 1); }

float PaginaBreedte(const CKrgPagina* p) {
    // Side margins count only on a paper page (kind 2).
    return p->soort == 2 ? p->bladBreedte - p->margeLinks - p->margeRechts : p->bladBreedte;
}

// The two columns of an M-phi row: an axis without the M-phi method shows 23 blanks.
std::string Kolommen(const STR_STAAL_WILLEKEURIGESTAAF* r, const char* formaat, const float* y, const float* z) {
    char buf[2][64];
    const float* w[2] = {y, z};
    for (int as = 0; as < 2; ++as) {
        if (r->mphi[as]) std::snprintf(buf[as], sizeof buf[as], formaat, static_cast<double>(w[as][0]),
                                       static_cast<double>(w[as][1]));
        else std::snprintf(buf[as], sizeof buf[as], "%23s", "");
    }
    return std::string(buf[0]) + buf[1];
}

std::string Kolom(const char* formaat, double a, double b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, formaat, a, b);
    return buf;
}

// ---- the load diagram -------------------------------------------------------------------------

struct Paneel {
    int vlak;         // 0 in plane, 1 out of plane
    int permanent;    // 1 permanent, 0 variable
};

float Groter(float a, float b) { return std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b); }

void Label(CKrgPagina* p, float x, float y, int uitlijning, const char* formaat, double waarde) {
    char t[32];
    std::snprintf(t, sizeof t, formaat, waarde);
    krg_TextOut(p, x, y, 0.0f, uitlijning, t, -1);
}

// A rectangle in figure units.
struct Vak {
    float x0, y0, x1, y1;
};

bool Raakt(const Vak& a, const Vak& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// The measured extent of a text at its anchor (alignment: units horizontal 0 left, 1 centre,
// 2 right; tens vertical 0 baseline, 1 middle, 2 top, 3 bottom).
Vak TekstVak(CKrgPagina* p, const std::string& t, float x, float y, int uitlijning) {
    float b = 0.0f, h = 0.0f;
    krg_Text_Afm(p, t.c_str(), -1, 0.0f, &b, &h);
    const int hor = uitlijning % 10, ver = uitlijning / 10;
    const float x0 = hor == 0 ? x : hor == 1 ? x - 0.5f * b : x - b;
    const float y0 = ver == 1 ? y - 0.5f * h : ver == 2 ? y - h : y;
    return {x0, y0, x0 + b, y0 + h};
}

// A label at the first of its places whose measured extent meets nothing drawn or labelled yet
// (the last place when every one does); its extent joins the taken ones.
struct Plaats {
    float x, y;
    int uitlijning;
};
void PlaatsLabel(CKrgPagina* p, std::vector<Vak>& bezet, const std::vector<Plaats>& plaatsen, const char* formaat,
                 double waarde) {
    if (plaatsen.empty()) return;
    char t[32];
    std::snprintf(t, sizeof t, formaat, waarde);
    Plaats keuze = plaatsen.back();
    for (const Plaats& k : plaatsen) {
        const Vak v = TekstVak(p, t, k.x, k.y, k.uitlijning);
        bool vrij = true;
        for (const Vak& b : bezet) vrij = vrij && !Raakt(v, b);
        if (vrij) {
            keuze = k;
            break;
        }
    }
    bezet.push_back(TekstVak(p, t, keuze.x, keuze.y, keuze.uitlijning));
    krg_TextOut(p, keuze.x, keuze.y, 0.0f, keuze.uitlijning, t, -1);
}

// A vertical load arrow above the member, its head the way the load acts: the loads are in the
// frame's sign, so a negative (downward) load points down onto the member, a positive one up.
void VerticalePijl(CKrgPagina* p, float x, float basis, float lengte, float waarde) {
    const bool omlaag = waarde <= 0.0f;
    const float kop = omlaag ? basis : basis + lengte;
    Fig_Lijn(p, x, basis, x, basis + lengte);
    Fig_PijlPunt(p, {x, kop}, omlaag ? 0.0f : 180.0f, lengte, nullptr);
}

void TekenPaneel(CKrgPagina* p, const STR_STAAL_WILLEKEURIGESTAAF* r, Paneel d, float x, float y, float b, float h) {
    const float L = r->lengte;
    if (!(L > 0.0f) || !(b > 0.0f) || !(h > 0.0f)) return;
    const int v = d.vlak;
    // Presence on the larger magnitude of both load cases: both panels of a plane share a window.
    const bool axiaal = Groter(r->normaalPermanent, r->normaalVeranderlijk) > kNul;
    const bool links = Groter(r->momentLinksPermanent[v], r->momentLinksVeranderlijk[v]) > kNul;
    const bool rechts = Groter(r->momentRechtsPermanent[v], r->momentRechtsVeranderlijk[v]) > kNul;
    float xMin, xMax;
    if (axiaal) {
        xMin = -1.5f * L / 7.0f;
        xMax = L + 1.5f * L / 7.0f;
    } else {
        xMin = links ? -1.3f * L / 7.0f : 0.0f;
        xMax = rechts ? L + 1.3f * L / 7.0f : L;
    }
    const float marge = std::min(8.0f, h / 4.0f);
    if (!krg_Init_Fig(p, x + marge, y + marge, b - 2 * marge, h - 2 * marge, 0, xMin, -L / 6.0f, xMax, L / 3.0f, 1, 0))
        return;
    const float N = d.permanent ? r->normaalPermanent : r->normaalVeranderlijk;
    const float MA = d.permanent ? r->momentLinksPermanent[v] : r->momentLinksVeranderlijk[v];
    const float MB = d.permanent ? r->momentRechtsPermanent[v] : r->momentRechtsVeranderlijk[v];
    const float q = d.permanent ? r->qPermanent[v] : r->qVeranderlijk[v];
    const float F = d.permanent ? r->fPermanent[v] : r->fVeranderlijk[v];
    const float a = std::clamp(r->fAfstand[v], 0.0f, L);
    const std::string naam = StaalWillekeurigeStaaf_StringTekst(d.permanent ? TXT_PERMANENT : TXT_VERANDERLIJK);
    krg_TextOut(p, xMin, L / 3.0f, 0.0f, 20, naam.c_str(), -1);
    // What the load labels must keep clear of: the panel's name, the member and its supports.
    std::vector<Vak> bezet = {TekstVak(p, naam, xMin, L / 3.0f, 20), {xMin, -L / 20.0f, xMax, L / 40.0f}};

    const float s = L / 20.0f;  // symbol size
    krg_SelectPen(p, 0, 0.25f, 0, 0);
    Fig_Oplegging(p, {{0.0f, 0.0f}, {L, 0.0f}}, 1, 0, s);
    krg_SelectOldPen(p);
    Fig_MaatlijnVrij(p, {0.0f, 0.0f}, {L, 0.0f}, L / 9.0f, 3);  // its length clear of the member and supports

    krg_SelectPen(p, 0, 0.18f, 0x800000, 0);
    const float basis = L / 40.0f, hoogte = L / 8.0f;
    float tekstB = 0.0f, tekstH = 0.0f;
    krg_TextAfmetingVanStandaardTekst(p, &tekstB, &tekstH);
    const bool kracht = std::fabs(F) > kNul;
    if (std::fabs(q) > kNul) {
        // The band of the uniform load with an arrow at each end.
        Fig_Rechthoek(p, {0.0f, basis + 0.6f * hoogte}, {L, basis + hoogte});
        VerticalePijl(p, 0.0f, basis, hoogte, q);
        VerticalePijl(p, L, basis, hoogte, q);
        bezet.push_back({0.0f, basis, L, basis + hoogte});
    }
    if (kracht) {
        VerticalePijl(p, a, basis, 1.6f * hoogte, F);
        bezet.push_back({a - 0.05f * s, basis, a + 0.05f * s, basis + 1.6f * hoogte});
        PlaatsLabel(p, bezet,
                    {{a, basis + 1.6f * hoogte, 31},
                     {a + 0.2f * s, basis + 1.6f * hoogte, 30},
                     {a - 0.2f * s, basis + 1.6f * hoogte, 32},
                     {a, basis + 1.6f * hoogte + 1.2f * tekstH, 31}},
                    "%.1f", F);
    }
    if (std::fabs(q) > kNul)
        PlaatsLabel(p, bezet,
                    {{0.5f * L, basis + hoogte, 31},
                     {0.75f * L, basis + hoogte, 31},
                     {0.25f * L, basis + hoogte, 31},
                     {0.5f * L, basis + hoogte + 1.2f * tekstH, 31}},
                    "%.1f", q);
    krg_SelectOldPen(p);
    char t[32];
    if (std::fabs(MA) > kNul) {
        std::snprintf(t, sizeof t, "%.1f", static_cast<double>(MA));
        Fig_MomentPijl(p, {0.0f, 0.0f}, 2, t, 1.2f * s, MA);
    }
    if (std::fabs(MB) > kNul) {
        std::snprintf(t, sizeof t, "%.1f", static_cast<double>(MB));
        Fig_MomentPijl(p, {L, 0.0f}, 1, t, 1.2f * s, MB);
    }
    if (std::fabs(N) > kNul) {
        // The axial force on the second node, pointing into the member for compression.
        const float lengte = L / 7.0f, richting = N >= 0.0f ? -1.0f : 1.0f;
        const float staart = L + 0.2f * L / 7.0f + (richting < 0.0f ? lengte : 0.0f);
        const float tip = richting < 0.0f ? L + 0.2f * L / 7.0f : L + 0.2f * L / 7.0f + lengte;
        Fig_Lijn(p, staart, 0.0f, tip, 0.0f);
        Fig_PijlPunt(p, {tip, 0.0f}, richting < 0.0f ? -90.0f : 90.0f, lengte, nullptr);
        // Its value over or under the arrow (clear of the member's end), after it, or over the
        // load band, wherever it meets nothing of the diagram (the support, the member's length,
        // an end moment and its value stand round the member's end); else under the arrow's end.
        char waarde[32];
        std::snprintf(waarde, sizeof waarde, "%.1f", static_cast<double>(N));
        float w = 0.0f, th = 0.0f;
        krg_Text_Afm(p, waarde, -1, 0.0f, &w, &th);
        const float eind = L + 0.2f * L / 7.0f + lengte, na = eind + 0.3f * s;
        const float midden = std::max(eind - 0.5f * lengte, L + 0.5f * w + 0.3f * s);
        const KRG_TEKSTPLEK plekken[] = {{midden, 0.3f * s, 31, 0.0f, 0.0f},     {midden, -0.5f * s, 21, 0.0f, 0.0f},
                                         {na, 0.2f * s, 30, 0.0f, 0.0f},         {na, -0.2f * s, 20, 0.0f, 0.0f},
                                         {midden, basis + hoogte + 0.3f * s, 31, 0.0f, 0.0f},
                                         {eind, -0.5f * s, 22, 0.0f, 0.0f}};
        krg_VrijeTekst(p, plekken, 6, 0.0f, waarde, 0, -0.3f);
    }
    krg_Set_Schaal(p, 0.0f);
}

// The resistances of the cross-section for the input class (plastic for classes 1 and 2, elastic
// for class 3), so that the report states them beside the checks' unity checks; a class-4
// section has effective properties per combination and gets no line here.
void PrintWeerstanden(CKrgPagina* p, HMODULE tekst, const char* naam, int klasse, float fy, float gM0) {
    STRUCTPROFIEL d{};
    klasse = std::max(klasse, 1);
    if (klasse > 3 || !(gM0 > 0.0f) || KRPRF_GetProfielData(naam, &d) != 0) return;
    const double f = fy / gM0;
    const double Wy = klasse <= 2 ? d.m_Wpl_y : d.m_W_y, Wz = klasse <= 2 ? d.m_Wpl_z : d.m_W_z;
    krg_Printf(p, Tekst(tekst, 39).c_str(), klasse, d.m_A * f / 1e3, d.m_Av_z * f / std::sqrt(3.0) / 1e3);
    krg_Printf(p, Tekst(tekst, 40).c_str(), Wy * f / 1e6, Wz * f / 1e6);
}

}  // namespace

std::string StaalWillekeurigeStaaf_StringTekst(int id) {
    char buf[512] = "";
    if (LoadStringA(KRLIB_GetTxtLib(), static_cast<UINT>(id), buf, sizeof buf) <= 0) buf[0] = '\0';
    return buf;
}

void StaalWillekeurigeStaaf_TekenProfielSchets(CKrgPagina* p, const char* naam, float x, float y, float breedte,
                                               float hoogte) {
    STR_PROFIELWAARDEN w{};
    if (!naam || !*naam || KRPRF_GetProfWaarden(naam, &w, nullptr, 3, 1, 0) != 0) return;
    const int richting = KRPRF_GetRichtingUitNaam(naam, kPakketFamilie);
    const bool gedraaid = richting == 1 || richting == 3;
    const float h = w.h > 0.0f ? w.h : w.d, b = w.b > 0.0f ? w.b : w.d;
    if (!(h > 0.0f) || !(b > 0.0f)) return;
    const float m = std::max(h, b);
    if (!krg_Init_Fig(p, x, y, breedte, hoogte, 0, -0.55f * m, -0.55f * m, 0.55f * m, 0.55f * m, 1, 0)) return;
    krg_SelectPen(p, 0, 0.18f, kBlauw, 0);
    auto punt = [&](float u, float v) -> FigPunt { return gedraaid ? FigPunt{v, -u} : FigPunt{u, v}; };
    auto lijn = [&](float u1, float v1, float u2, float v2) {
        const FigPunt a = punt(u1, v1), c = punt(u2, v2);
        Fig_Lijn(p, a.x, a.y, c.x, c.y);
    };
    const float hb = 0.5f * b, hh = 0.5f * h;
    const float tf = w.tf > 0.0f ? w.tf : 0.0f, tw = w.tw > 0.0f ? 0.5f * w.tw : 0.0f;
    if (tf > 0.0f && tw > 0.0f && tf < hh) {
        const float u[] = {-hb, hb, hb, tw, tw, hb, hb, -hb, -hb, -tw, -tw, -hb, -hb};
        const float v[] = {hh, hh, hh - tf, hh - tf, -hh + tf, -hh + tf, -hh, -hh, -hh + tf, -hh + tf, hh - tf, hh - tf, hh};
        for (int i = 0; i + 1 < 13; ++i) lijn(u[i], v[i], u[i + 1], v[i + 1]);
    } else {
        lijn(-hb, -hh, hb, -hh);
        lijn(hb, -hh, hb, hh);
        lijn(hb, hh, -hb, hh);
        lijn(-hb, hh, -hb, -hh);
    }
    krg_SelectOldPen(p);
    krg_Set_Schaal(p, 0.0f);
}

// ---- the load diagram -------------------------------------------------------------------------

void StaalWillekeurigeStaaf_TekenBelastingen(CKrgPagina* p, const STR_STAAL_WILLEKEURIGESTAAF* r, float breedte,
                                             float hoogte, float x, float y, int metProfielen) {
    if (!p || !r) return;
    if (metProfielen) {
        // The profile as named at the left edge, the turned profile at the right edge.
        char gedraaid[48];
        std::memcpy(gedraaid, r->profielNaam, sizeof gedraaid);
        gedraaid[47] = '\0';
        KRPRF_AddRichtingLetter(gedraaid, sizeof gedraaid, 1, KRPRF_GetType(gedraaid, nullptr));
        StaalWillekeurigeStaaf_TekenProfielSchets(p, r->profielNaam, x + 1.0f, y + hoogte / 4.0f, 10.0f, 10.0f);
        StaalWillekeurigeStaaf_TekenProfielSchets(p, gedraaid, x + breedte - 11.0f, y + hoogte / 4.0f, 10.0f, 10.0f);
        x += 12.0f;
        breedte -= 18.0f;
    }
    // The page draws its texts without a background (no background mode to set).
    const float pb = breedte / 2.0f, ph = (hoogte - 4.0f) / 2.0f;
    if (!(pb > 0.0f) || !(ph > 0.0f)) return;
    const Paneel panelen[4] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    krg_HoudTekstenVast(p, 1);  // a value with a choice of places is placed against all four panels
    for (int i = 0; i < 4; ++i) {
        const float px = x + (panelen[i].vlak ? pb : 0.0f);
        const float py = y + (panelen[i].permanent ? 0.0f : ph);
        TekenPaneel(p, r, panelen[i], px, py, pb, ph);
    }
    krg_HoudTekstenVast(p, 0);
    // The plane names at the bottom left of each half (a world window of the whole area in mm).
    if (krg_Init_Fig(p, x, y, breedte, hoogte, 0, 0.0f, 0.0f, breedte, hoogte, 1, 0)) {
        const std::string in = StaalWillekeurigeStaaf_StringTekst(TXT_IN_HET_VLAK), uit = StaalWillekeurigeStaaf_StringTekst(TXT_UIT_HET_VLAK);
        krg_TextOut(p, 3.0f, 3.0f, 0.0f, 0, in.c_str(), -1);
        krg_TextOut(p, pb + 3.0f, 3.0f, 0.0f, 0, uit.c_str(), -1);
        krg_Set_Schaal(p, 0.0f);
    }
}

// ---- the input report -------------------------------------------------------------------------

void StaalWillekeurigeStaaf_UitvoerInvoer(CKrgPagina* p, HMODULE tekst, STR_STAAL_WILLEKEURIGESTAAF* r,
                                          int staafSoort) {
    if (!p || !r) return;
    auto T = [&](int n) { return Tekst(tekst, n); };
    Reserveer(p, 10, 1);
    krg_Sel_font(p, kVasteFont);
    char naam[49];
    std::memcpy(naam, r->profielNaam, 48);
    naam[48] = '\0';
    krg_Printf(p, T(3).c_str(), naam);

    float gM0 = 1.0f, gM1 = 1.0f, gM2 = 1.25f;
    NA3_P11_6_1_h1(&gM0, &gM1, &gM2);

    const bool buis = r->profielType == 11 || r->profielType == 12;
    const CString productie = buis ? QnRct_GetResTekst("KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD", r->productieMethode, 1, 2)
                                   : QnRct_GetResTekst("KRPRF_STAAL_GEWALST_OF_GELAST", r->gewalstGelast, 1, 2);
    krg_SetAttrib(p, T(36).c_str());
    krg_Printf(p, T(35).c_str(), static_cast<double>(r->fy), static_cast<const char*>(productie));
    krg_SetAttrib(p, T(38).c_str());
    krg_Printf(p, T(37).c_str(), static_cast<int>(r->klasse), static_cast<double>(gM0), static_cast<double>(gM1));
    krg_SetAttrib(p, "");
    PrintWeerstanden(p, tekst, naam, r->klasse, r->fy, gM0);

    char boven[49], onder[49];
    std::memcpy(boven, r->kipsteunenBoven, 48);
    std::memcpy(onder, r->kipsteunenOnder, 48);
    boven[48] = onder[48] = '\0';
    krg_Printf(p, T(4).c_str(), static_cast<double>(r->lengte));
    krg_Printf(p, T(5).c_str(), boven);
    krg_Printf(p, T(6).c_str(), onder);

    STR_PROFIELWAARDEN w{};
    const double h = KRPRF_GetProfWaarden(naam, &w, nullptr, 3, 1, 0) == 0 ? w.h : 0.0;
    krg_Printf(p, T(27).c_str(), h * r->aangrijpplaats, static_cast<double>(r->aangrijpplaats));

    // The column heads below a title's rule belong to the table's head: it stays with its first row.
    if ((r->mphi[0] || r->mphi[1]) && staafSoort == 1) {
        krg_TabelKopBegin(p);
        krg_Sel_font(p, 3);
        krg_SetAttrib(p, T(2).c_str());
        krg_Printf(p, T(1).c_str());
        krg_SetAttrib(p, "");
        krg_PrintUnderLine(p);
        krg_Sel_font(p, kVasteFont);
        krg_Printf(p, T(7).c_str());
        krg_Printf(p, T(8).c_str());
        krg_TabelKopEinde(p);
        const float in1y[2] = {r->mphiInvoer[0][0], r->mphiInvoer[1][0]}, in1z[2] = {r->mphiInvoer[0][1], r->mphiInvoer[1][1]};
        const float in2y[2] = {r->mphiInvoer[2][0], r->mphiInvoer[3][0]}, in2z[2] = {r->mphiInvoer[2][1], r->mphiInvoer[3][1]};
        const float resy[2] = {r->mphiResultaat[0][0], r->mphiResultaat[1][0]},
                    resz[2] = {r->mphiResultaat[0][1], r->mphiResultaat[1][1]};
        krg_Printf(p, T(9).c_str(), Kolommen(r, "%11.2f %11.2f", in1y, in1z));
        krg_Printf(p, T(10).c_str(), Kolommen(r, "%11.5f %11.5f", in2y, in2z));
        bool groot = false;
        for (int as = 0; as < 2; ++as)
            for (int k = 0; k < 2; ++k)
                if (r->mphi[as] && r->mphiResultaat[k][as] >= 10000.0f) groot = true;
        krg_Printf(p, T(11).c_str(), Kolommen(r, groot ? "%11.4e %11.4e" : "%11.4f %11.4f", resy, resz));
    } else {
        krg_TabelKopBegin(p);
        krg_Printf(p, T(7).c_str());
        krg_TabelKopEinde(p);
    }
    krg_Printf(p, T(12).c_str(), Kolom("%11.3f            ", r->kniklengte[0], 0.0),
               Kolom("%11.3f            ", r->kniklengte[1], 0.0));
    const std::string eind[2] = {T(r->eindKeuze[0] == 2 ? 15 : 14), T(r->eindKeuze[1] == 2 ? 15 : 14)};
    krg_Printf(p, T(13).c_str(), eind[0] + "            ", eind[1] + "            ");

    Leeg(p);
    krg_TabelKopBegin(p);
    krg_Sel_font(p, 3);
    krg_Printf(p, T(16).c_str());
    krg_PrintUnderLine(p);
    krg_Sel_font(p, kVasteFont);
    krg_Printf(p, T(17).c_str());
    krg_Printf(p, T(18).c_str());
    krg_TabelKopEinde(p);
    auto d = [](float f) { return static_cast<double>(f); };
    krg_Printf(p, T(19).c_str(), d(r->normaalPermanent), d(r->normaalVeranderlijk));
    krg_Printf(p, T(20).c_str(), d(r->aanpendelendPermanent[0]), d(r->aanpendelendPermanent[1]),
               d(r->aanpendelendVeranderlijk[0]), d(r->aanpendelendVeranderlijk[1]));
    krg_Printf(p, T(21).c_str(), d(r->momentLinksPermanent[0]), d(r->momentLinksPermanent[1]),
               d(r->momentLinksVeranderlijk[0]), d(r->momentLinksVeranderlijk[1]));
    krg_Printf(p, T(22).c_str(), d(r->momentRechtsPermanent[0]), d(r->momentRechtsPermanent[1]),
               d(r->momentRechtsVeranderlijk[0]), d(r->momentRechtsVeranderlijk[1]));
    krg_Printf(p, T(23).c_str(), d(r->qPermanent[0]), d(r->qPermanent[1]), d(r->qVeranderlijk[0]),
               d(r->qVeranderlijk[1]));
    krg_Printf(p, T(24).c_str(), d(r->fPermanent[0]), d(r->fPermanent[1]), d(r->fVeranderlijk[0]),
               d(r->fVeranderlijk[1]));
    krg_Printf(p, T(25).c_str(), d(r->fAfstand[0]), d(r->fAfstand[1]), d(r->fAfstand[0]), d(r->fAfstand[1]));
    krg_Printf(p, T(26).c_str(), d(r->wringPermanent), d(r->wringVeranderlijk));

    Leeg(p);
    krg_SetAttrib(p, T(28).c_str());
    krg_Printf(p, T(29).c_str(), d(r->gammaG1), d(r->gammaQ1), d(r->psi1));
    krg_Printf(p, T(30).c_str(), d(r->gammaG2), d(r->gammaQ2));
    krg_SetAttrib(p, T(45).c_str());
    krg_Printf(p, T(31).c_str(), d(r->psiBruikbaarheid));
    krg_SetAttrib(p, "");

    krg_Sel_font(p, 2);
    if (staafSoort == 1) {
        const float breedte = PaginaBreedte(p);
        Reserveer(p, 16, 0);
        if (krg_FigStart(p, 70.0f)) {
            StaalWillekeurigeStaaf_TekenBelastingen(p, r, breedte, 70.0f, p->papier ? p->margeLinks : 0.0f, p->figY, 1);
            krg_FigEnd(p);
        }
    }
}

// ---- the force figures ------------------------------------------------------------------------

bool StaalWillekeurigeStaaf_VlakBelast(const STR_STAAL_WILLEKEURIGESTAAF* r, int vlak) {
    if (!r || vlak < 0 || vlak > 1) return false;
    const float waarden[] = {r->momentLinksPermanent[vlak],  r->momentLinksVeranderlijk[vlak],
                             r->momentRechtsPermanent[vlak], r->momentRechtsVeranderlijk[vlak],
                             r->qPermanent[vlak],            r->qVeranderlijk[vlak]};
    for (float w : waarden)
        if (std::fabs(w) > kNul) return true;
    const bool puntlast = std::fabs(r->fPermanent[vlak]) > kNul || std::fabs(r->fVeranderlijk[vlak]) > kNul;
    return puntlast && r->fAfstand[vlak] > 0.0f && r->fAfstand[vlak] < r->lengte;
}

double StaalWillekeurigeStaaf_KrachtWaarde(STR_REK_MODEL* model, int staaf, int component, int soort,
                                           double* positie) {
    if (positie) *positie = 0.0;
    if (!model || !model->groepen || staaf < 0 || staaf >= Rek_GroupCount(model) || soort < 0 || soort > 5) return 0.0;
    const STR_REK_STAAFGROEP& g = *model->groepen[staaf];
    // Doubles of the group record, counted from its start (the work fields begin at double 5).
    auto veld = [&](int n) { return g.werk[n - 5]; };
    int waarde, plaats;
    if (component == 2) {
        const int v[6] = {17, 17, 15, 16, 18, 18}, pl[6] = {0, 0, 5, 6, 0, 0};
        waarde = v[soort];
        plaats = pl[soort];
    } else if (component == 1) {
        const int v[6] = {19, 19, 21, 22, 20, 20}, pl[6] = {0, 0, 7, 8, 0, 0};
        waarde = v[soort];
        plaats = pl[soort];
    } else {
        return 0.0;
    }
    if (positie) *positie = plaats ? veld(plaats) : (soort >= 4 ? g.lengte : 0.0);
    return veld(waarde);
}

int StaalWillekeurigeStaaf_TekenKrachten(CKrgPagina* p, STR_REK_MODEL* model, const STR_STAAL_WILLEKEURIGESTAAF* r,
                                         float breedte, float hoogte, float x, float y, int component,
                                         int resultaatSoort) {
    if (!p || !model || !r) return 0;
    const double L = r->lengte;
    RekVerloopTabel blokken[kRekBlokken] = {};
    RekKrachtLijnInstellingen inst{component};
    int tweeSets = 0, comp = 0, grootheid = 0, type = 0;
    float schaal = 0.0f;
    double grootste = 0.0;
    const int eerste = Rek_BereidKrachtLijnVoor(p, model, blokken, resultaatSoort, L / 3.0, &tweeSets, &inst, &comp,
                                                &grootheid, &type, &schaal, &grootste, 0, nullptr, nullptr);
    if (eerste < 0) return 0;
    if (!krg_Init_Fig(p, x + 8.0f, y + 4.0f, breedte - 16.0f, hoogte - 8.0f, 0, 0.0f, static_cast<float>(-L / 3.0),
                      static_cast<float>(L), static_cast<float>(L / 3.0), 0, 0))
        return 0;
    const int nStaven = model->aantallen ? model->aantallen->nElementen : 0;
    for (int s = 0; s < nStaven; ++s) {
        const STR_REK_STAAF& st = model->staven[s];
        const int nKnopen = model->aantallen->nKnopen;
        if (st.beginKnoop < 1 || st.beginKnoop > nKnopen || st.eindKnoop < 1 || st.eindKnoop > nKnopen) continue;
        const STR_REK_KNOOP& a = model->knopen[st.beginKnoop - 1];
        const STR_REK_KNOOP& b = model->knopen[st.eindKnoop - 1];
        krg_Init_Ass(p, static_cast<float>(a.x), static_cast<float>(a.z),
                     static_cast<float>(BepaalHoekInGraden(b.x - a.x, b.z - a.z)));
        krg_SelectPen(p, 0, 0.18f, 0, 0);
        Fig_Lijn(p, 0.0f, 0.0f, static_cast<float>(st.lengte), 0.0f);
        krg_SelectOldPen(p);
        krg_SelectPen(p, 0, 0.1f, kBlauw, 0);
        Rek_TekenKrachtLijn(p, model, s, 0, component, schaal, resultaatSoort,
                            blokken[Rek_KrachtLijnBlok(tweeSets, comp, 0, eerste)], type, grootheid, 0, tweeSets, 0);
        krg_SelectOldPen(p);
        krg_Init_Ass(p, 0.0f, 0.0f, 0.0f);
    }
    // The value at its point of the force line, outside the diagram beside the line: the platform's
    // placement codes (units horizontal 0 text right of the point, 1 centred, 2 left of it; tens
    // vertical 1 centred, 2 text below the point, 3 above it) in place of the kinds' own codes
    // (-3, 9, -2, 10, -1, 11).
    const int nGroepen = Rek_GroupCount(model);
    for (int s = 0; s < nStaven && s < nGroepen; ++s) {
        const double lengte = model->staven[s].lengte;
        // The group keeps its largest and smallest end value without their end: each goes to the
        // end whose value it is (a tie keeps the kind's own end).
        double eind[2] = {0.0, 0.0};
        bool eindBekend[2] = {false, false};
        STR_REK_SELECTIE* sel = nullptr;
        int twee = 0;
        if (Rek_SelectMembersOfKind(model, s, s, 1, resultaatSoort, 1, &twee, &sel) == 0 && sel) {
            const double xs[2] = {0.0, Rek_SelectionLength(model, sel)};
            const int c = component == REK_LIJN_MOMENT ? 1 : 0;
            for (int e = 0; e < 2; ++e) {
                double f[12] = {};
                if (Rek_ForcesAt(model, sel, xs[e], f) != 0) continue;
                eind[e] = std::fabs(f[c]) > std::fabs(f[c + 6]) ? f[c] : f[c + 6];
                eindBekend[e] = true;
            }
        }
        Rek_FreeSelection(sel);
        for (int k = 0; k < 6; ++k) {
            double xp = 0.0;
            const double v = StaalWillekeurigeStaaf_KrachtWaarde(model, s, component, k, &xp);
            const bool binnen = xp > 0.01 && xp < lengte - 0.1;
            const bool schrijf = (k == 0 && v > 0.1) || (k == 1 && v < -0.1) || (k == 2 && v > 0.1 && binnen) ||
                                 (k == 3 && v < -0.1 && binnen) || (k == 4 && v > 0.1) || (k == 5 && v < -0.1);
            if (!schrijf) continue;
            if ((k < 2 || k > 3) && eindBekend[0] && eindBekend[1]) {
                const double d0 = std::fabs(v - eind[0]), d1 = std::fabs(v - eind[1]);
                if (d0 + 1e-6 < d1) xp = 0.0;
                else if (d1 + 1e-6 < d0) xp = lengte;
            }
            // An end value stands outside the diagram beside its end ordinate, a span value above
            // (positive) or below (negative) its point, so that neither meets the line or the other.
            const int plaatsing = xp <= 0.01 ? 12 : xp >= lengte - 0.1 ? 10 : v > 0.0 ? 31 : 21;
            const double opzij = plaatsing == 12 ? -0.02 * L : plaatsing == 10 ? 0.02 * L : 0.0;
            Label(p, static_cast<float>(xp + opzij), static_cast<float>(v * schaal), plaatsing, "%.1lf", v);
        }
    }
    // The diagram's quantity and unit, in a corner its line and values leave free: its values
    // are written without one.
    const std::string eenheid =
        StaalWillekeurigeStaaf_StringTekst(component == REK_LIJN_MOMENT ? TXT_MOMENT_EENHEID : TXT_DWARSKRACHT_EENHEID);
    const float l = static_cast<float>(L), h = static_cast<float>(L / 3.0);
    const KRG_TEKSTPLEK hoeken[4] = {{0.0f, h, 20, 0.0f, 0.0f},
                                     {0.0f, -h, 30, 0.0f, 0.0f},
                                     {l, h, 22, 0.0f, 0.0f},
                                     {l, -h, 32, 0.0f, 0.0f}};
    krg_VrijeTekst(p, hoeken, 4, 0.0f, eenheid.c_str(), 0, -0.3f);
    krg_Set_Schaal(p, 0.0f);
    return 1;
}

void StaalWillekeurigeStaaf_UitvoerKrachten(CKrgPagina* p, HMODULE tekst, STR_STAAL_WILLEKEURIGESTAAF* r,
                                            int staafSoort, int nGevallen, int nCombinaties) {
    if (!p || !r || staafSoort != 1) return;
    auto T = [&](int n) { return Tekst(tekst, n); };
    SetRekModelSlot(0);
    if (STR_REK_MODEL* m = HuidigRekModel()) Rek_WisSelectie(m);
    SetRekModelSlot(1);
    if (STR_REK_MODEL* m = HuidigRekModel()) Rek_WisSelectie(m);
    for (int c = 0; c < nCombinaties; ++c) {
        for (int vlak = 0; vlak < 2; ++vlak) {
            if (!StaalWillekeurigeStaaf_VlakBelast(r, vlak)) continue;
            SetRekModelSlot(vlak);
            STR_REK_MODEL* model = HuidigRekModel();
            if (!model) break;
            if (!model->combinaties || !model->aantallen || c >= model->aantallen->nCombinaties ||
                model->combinaties[c].type != 1)
                continue;
            if (!StaalWillekeurigeStaaf_RunKernel(nullptr, 0, nGevallen + c + 1, nullptr, nullptr, 0)) break;
            Reserveer(p, 10, 1);
            const float breedte = PaginaBreedte(p);
            Reserveer(p, 13, 0);  // about 45 mm
            krg_Sel_font(p, 3);
            krg_Printf(p, T(32).c_str(), c + 1, T(33 + c));
            const std::string vlakTekst = T(43 + vlak);
            krg_PrintRight(p, vlakTekst.c_str(), -1);
            krg_PrintUnderLine(p);
            krg_Sel_font(p, 2);
            if (!krg_FigStart(p, 45.0f)) break;
            const float x0 = p->papier ? p->margeLinks : 0.0f, y0 = p->figY;
            const int soort = Rek_UseResultKindB(0);
            const bool ok = StaalWillekeurigeStaaf_TekenKrachten(p, model, r, breedte / 2.0f, 45.0f, x0, y0,
                                                                 REK_LIJN_MOMENT, soort) &&
                            StaalWillekeurigeStaaf_TekenKrachten(p, model, r, breedte / 2.0f, 45.0f,
                                                                 x0 + breedte / 2.0f, y0, REK_LIJN_DWARSKRACHT, soort);
            krg_FigEnd(p);
            if (!ok) break;
            Leeg(p);
        }
    }
    SetRekModelSlot(0);
}

// The input pages' load figure and the driver's report through the module's plug-in entries.
void StaalWillekeurigeStaaf_KoppelUitvoer() {
    StaalWillekeurigeStaafKoppeling& k = StaalWillekeurigeStaaf_Koppeling();
    k.uitvoerInvoer = StaalWillekeurigeStaaf_UitvoerInvoer;
    k.uitvoerKrachten = StaalWillekeurigeStaaf_UitvoerKrachten;
}

namespace {
const bool kGekoppeld = [] {
    StaalWillekeurigeStaaf_KoppelUitvoer();
    return true;
}();
}  // namespace
