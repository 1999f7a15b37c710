// Support records of the member views of the connection drawing (selection, axes and font
// guards, one dimension of a chain, a polygon point) and the drawing services under the names the
// member views use.
#pragma once

#include <cstdint>

#include "vrbtek.h"
#include "vrbtekenhulp.h"

struct STR_LASGEGEVENS;
struct STR_BOUTEN_PLAAT;

// ---- guards and records ------------------------------------------------------------------------

// Selects a pen, a text colour and optionally a brush, and puts the old ones back.
class CVrbGdiSelectie {
 public:
    struct Pen {
        int32_t stijl = 0;
        float breedte = 0.0f;
        COLORREF kleur = 0;
        bool geldig = false;
    };
    COLORREF m_OudeKleur = 0;
    CKrgPagina* m_pKontekst = nullptr;
    Pen m_hOudePen;
    COLORREF m_hOudeBrush = 0;  // 0: no brush was selected by the guard
    bool m_bBrush = false;

    // The pen of style n (kind 0), the text colour of style `kleurStijl`, a brush style or -1.
    CVrbGdiSelectie(CKrgPagina* dc, int32_t penStijl, int32_t kleurStijl, int32_t brushStijl);
    // Pen of style n; text colour 62 when the value code is the chosen one, else 89.
    CVrbGdiSelectie(CKrgPagina* dc, int32_t n, const VrbTekenPass* P, int32_t code);
    // Pen and colour of style 62 when the value code is chosen, else pen n and colour 89.
    CVrbGdiSelectie(CKrgPagina* dc, const VrbTekenPass* P, int32_t code, int32_t n);
    ~CVrbGdiSelectie() { Herstel(); }
    CVrbGdiSelectie(const CVrbGdiSelectie&) = delete;
    CVrbGdiSelectie& operator=(const CVrbGdiSelectie&) = delete;

    void Selecteer(CKrgPagina* dc, int32_t penStijl, int32_t penSoort, int32_t kleurStijl, int32_t brushStijl);
    void Herstel();
    void WisselStijl(const VrbTekenPass* P, int32_t code, int32_t n);
    void WisselPen(int32_t n, const VrbTekenPass* P, int32_t code);
};

// One dimension of a dimension chain.
class CVrbMaat {
 public:
    float m_Waarde = 0.0f;
    char m_Tekst[32] = {};
    int32_t m_Kleur = -1;
    int32_t m_HulpLijnen = 0;
    float m_HulpLijnLengte = 0.0f;
    bool m_bWeglatenBijNul = false;

    void Zet(float waarde, const char* formaat, const VrbTekenPass* P, int32_t code);
    void ZetMetKleur(float waarde, const char* formaat, int32_t stijl);
    void ZetHulpLijnen(int32_t vlaggen, float lengte) { m_HulpLijnen = vlaggen, m_HulpLijnLengte = lengte; }
    bool IsWeggelaten() const { return m_bWeglatenBijNul && m_Waarde < 0.1f; }
};

struct CVrbPunt {
    float x = 0.0f;
    float y = 0.0f;
};

// Moves and turns the graphics axes of the context, and moves them back.
class CVrbAssVerplaatsing {
 public:
    CKrgPagina* m_pKontekst = nullptr;
    float m_x = 0.0f, m_y = 0.0f, m_Hoek = 0.0f;

    CVrbAssVerplaatsing(CKrgPagina* dc, float x, float y, float hoek) { Verplaats(dc, x, y, hoek); }
    CVrbAssVerplaatsing(CKrgPagina* dc, const STR_LOKASS* la);
    CVrbAssVerplaatsing(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float extraHoek);
    ~CVrbAssVerplaatsing() { Herstel(); }
    CVrbAssVerplaatsing(const CVrbAssVerplaatsing&) = delete;
    CVrbAssVerplaatsing& operator=(const CVrbAssVerplaatsing&) = delete;
    void Verplaats(CKrgPagina* dc, float x, float y, float hoek);
    void Herstel();
};

// Scales both figure fonts and restores them.
class CVrbFontSchaal {
 public:
    float m_OudeWaarde[2] = {0, 0};
    KRG_FONTAFM m_OudeFont[2] = {};
    CKrgPagina* m_pKontekst = nullptr;

    CVrbFontSchaal() = default;
    ~CVrbFontSchaal() {
        if (m_pKontekst) Herstel();
    }
    CVrbFontSchaal(const CVrbFontSchaal&) = delete;
    CVrbFontSchaal& operator=(const CVrbFontSchaal&) = delete;
    void Vergroot(CKrgPagina* dc, float factor);
    void Herstel();
};

KR_CAPI int32_t Int_Verschil(int32_t a, int32_t b);
KR_CAPI int32_t Int_Som(int32_t a, int32_t b);
KR_CAPI int32_t Int_Product(int32_t a, int32_t b);

// ---- the drawing services of the member views ----------------------------------------------

inline void Vrb_LokNaarGlob(const STR_LOKASS* la, float x, float y, float* X, float* Y) { Vrb_LokNaarFig(la, x, y, X, Y); }
inline STR_LOKASS* Vrb_VerschuifLokAss(STR_LOKASS* la, float x, float y, float hoek) {
    Vrb_VerplaatsAssen(la, x, y, hoek);
    return la;
}
inline void Vrb_VerplaatsNaarLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x, float y) { Vrb_LokMoveTo(dc, la, x, y); }
inline void Vrb_LijnNaarLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x, float y) { Vrb_LokLineTo(dc, la, x, y); }
inline void Vrb_LijnLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x1, float y1, float x2, float y2) {
    Vrb_LokLijn(dc, la, x1, y1, x2, y2);
}
void Vrb_RechthoekPunten(float x, float y, float b, float h, CVrbPunt* p, int32_t* n);
void Vrb_ZetRegioGegevens(int32_t* r, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g);
void Vrb_TekenPolygoon(CKrgPagina* dc, const STR_LOKASS* la, const CVrbPunt* p, int32_t n, const int32_t* regio,
                       int32_t hlr, const VrbTekenPass* P, int32_t code);
void Vrb_PolygoonRegio(CKrgPagina* dc, const STR_LOKASS* la, const STR_ALGEMENE_INSTELLINGEN* alg,
                       const int32_t* regio, const CVrbPunt* p, int32_t n, const VrbTekenPass* P, int32_t code);
bool Vrb_IsGekozenZijde(const VrbTekenPass* P, int32_t zijde);
bool Vrb_ToonOnderdeelMaten(const VrbTekenPass* P, int32_t p, int32_t s);
int32_t Vrb_GekozenOnderdeelCode(const VrbTekenPass* P, int32_t p, int32_t s);
int32_t Vrb_GekozenOnderdeelCodeRij(const VrbTekenPass* P, int32_t p, int32_t s, int32_t i);
void Vrb_SelecteerDxfKlasse(CKrgPagina* dc, int32_t mode, const STR_DXF_INFO* dxf, int32_t k);
void Vrb_TekenMaatKetting(CKrgPagina* dc, const STR_LOKASS* la, const STR_DXF_INFO* dxf, float x, float y, float hoek,
                          const CVrbMaat* m, int32_t n, int32_t klip);
void Vrb_MaatPunt(CKrgPagina* dc, const STR_DXF_INFO* dxf, float x, float y);
void Vrb_TekstLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float hoek, int32_t uitlijning,
                     const char* tekst);
// A text at (x, y) of axes turned by asHoek in all, alignment code 0..8: turned half round when it
// would read upside down, in the same box; at the first free place of `zoek` (local steps).
void Vrb_LeesbareTekst(CKrgPagina* dc, float asHoek, float x, float y, int32_t uitlijning, const char* tekst,
                       int32_t element = -1, const VrbZoekStap& zoek = {});
void Vrb_WijzerTekst(CKrgPagina* dc, float x, float y, float sx, float sy, float tekstHoek, float lengte,
                     const char* tekst, const VrbTekenPass* P, int32_t code);
void Vrb_WijzerTekstLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float sx, float sy,
                           float tekstHoek, float lengte, const char* tekst, const VrbTekenPass* P, int32_t code);
// The weld text of a weld record on drawings ("a5", "a5 dubbel" ...); empty without a record.
void Vrb_LasTekst(const STR_LASGEGEVENS* las, char* tekst, int32_t ruimte);
void Vrb_NaamWaardeTekst(CKrgPagina* dc, float x, float y, float sx, float sy, float tekstHoek, float lengte,
                         const char* naam, const STR_LASGEGEVENS* las, const VrbTekenPass* P, int32_t code);
void Vrb_NaamWaardeTekstLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float sx, float sy,
                               float tekstHoek, float lengte, const char* naam, const STR_LASGEGEVENS* las,
                               const VrbTekenPass* P, int32_t code);
void Vrb_BoogLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float r, float begin, float eind);
// A part label: the letter of its entry in the label table, written on paper and DXF.
void Vrb_OnderdeelLabel(CKrgPagina* dc, const STR_LOKASS* la, int32_t verbType, int32_t soort, int32_t positie,
                        float x1, float y1, float breedte, float dikte, float lengte, const char* las);
// A bolt entry of the label table; the letter ("a" to "s", "?" when full) goes to `label`.
void Vrb_BoutLabel(const char* naam, const char* extra, int32_t verbType, int32_t soort, int32_t positie,
                   char* label, int32_t aantal);
// Text width and height of the standard text.
void Vrb_Th(CKrgPagina* dc, float* w, float* h);
// The size of the 26 capitals: character width and height.
void Vrb_Ch(CKrgPagina* dc, float* cw, float* ch);
inline bool Vrb_Dxf(const CKrgPagina* dc) { return dc->soort == VRB_UIT_DXF; }
inline bool Vrb_Scherm(const CKrgPagina* dc) { return dc->soort == VRB_UIT_SCHERM; }
bool Vrb_IVormig(int32_t type);
int32_t Vrb_ProfielType(const STR_VERBINDING* vrb, int32_t i);
// The force text format: the letter and "%5.1lf" below 99.5, "%5.0lf" below 1e7, else "%8.3lE".
void Vrb_KrachtFormaat(double waarde, const char* letter, char* buffer, int32_t ruimte);

// ---- the member views --------------------------------------------------------------------------
// Face view of a beam side (the view along a connected member).
void Vrb_TekenKolomInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m);
void Vrb_TekenZijdeInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m);
void Vrb_TekenKopplaatBoutenInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m);
void Vrb_TekenLijfBoutenInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m);
void Vrb_TekenKopplaatLassenInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m);
// Top view (the view along the continuous member).
void Vrb_TekenKolomInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la);
void Vrb_TekenZijdeInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s);
// Shared drawers.
float Vrb_Hb(const STR_VERBINDING* vrb, int32_t m);
void Vrb_BepLiggerEindPositie(const STR_VERBINDING* vrb, int32_t a, float* p, float* verschuiving);
float Vrb_BepKopplaatVerschuiving(const STR_VERBINDING* vrb, int32_t a);
int32_t Vrb_KopplaatOnderdeelCode(const STR_VERBINDING* vrb, int32_t a);
void Vrb_TekenPlaatMetAfschuining(const VrbTekenArgs& a, const STR_LOKASS* la, float x0, float y0, float hoek,
                                  float d, float e, float f, float g, int32_t groep, int32_t index, int32_t sub,
                                  float o, float t, float u, int32_t code);
void Vrb_TekenPlaatHoogteMaten(const VrbTekenArgs& a, const STR_LOKASS* la, float e, float h, float w, int32_t m,
                               float* boven, float* onder);
bool Vrb_ToonBoutenInBovenaanzicht(const STR_VERBINDING* vrb, int32_t s);
// One bolt or anchor from the side, its head top at (x, y), running down (-y): head, the clamped
// length L (head and nut included), the part beyond the nut, the grout under a base plate.
void Vrb_TekenBoutLangs(const VrbTekenArgs& a, const STR_LOKASS* la, float x, float y, float kop, float L,
                        float uitsteek, float voeg, int32_t anker, int32_t haak, const STR_BOUTEN_PLAAT* btp,
                        const STR_BOUT_GEGEVENS* btg, int32_t zijde, int32_t rij, int32_t zichtbaar, int32_t plek);
void Vrb_TekenLasDriehoek(CKrgPagina* dc, const STR_LOKASS* la, float x1, float x2, float y, float offset, float a,
                          float f, float g, float sx, float sy, float se);
void Vrb_TekenLasLijnMetLabel(CKrgPagina* dc, const STR_LOKASS* la, const VrbTekenPass* P, float x, float y, float w,
                              float d, float hoek, const char* naam, const STR_LASGEGEVENS* las, int32_t code);
void Vrb_BepLiggerBovenOnder(const STR_VERBINDING* vrb, int32_t a, float* boven, float* onder);
void Vrb_TekenLiggerHoogteMaat(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m);
void Vrb_TekenLijfhoekstalenInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m);
void Vrb_TekenAnkerMaten(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t i, float offset, float b);
// Main view.
void Vrb_TekenKopplaatBoutenInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s);
void Vrb_TekenLijfBoutenInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s);
void Vrb_TekenKonsoleInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s, int32_t k, float x0,
                                   float sinTerm, float cosTerm);
void Vrb_TekenLiggerSchotInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s);
// Forces.
void Vrb_BepStaafKrachten(const STR_VERBINDING* vrb, int32_t i, const VrbTekenPass* P, float* N, float* V, float* M);
void Vrb_TekenKrachtTeksten(CKrgPagina* dc, const STR_VERBINDING* vrb, int32_t i, const VrbTekenPass* P, float x,
                            float y, float hoek, int32_t e, int32_t f);
void Vrb_TekenKrachtPijlen(CKrgPagina* dc, const STR_LOKASS* P0, const STR_VERBINDING* vrb, const VrbTekenPass* P,
                           int32_t i, const STR_LOKASS* Q);
void Vrb_TekenKrachtenBuisEnVerband(const VrbTekenArgs& a, const STR_LOKASS* la);
// Hollow-section joints.
void Vrb_TekenRandstaafInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la);
void Vrb_TekenWandstaafInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t b);
float Vrb_BepTeenAfstand(const STR_VERBINDING* vrb, int32_t b);
void Vrb_TekenDoorsnedeMaten(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t i);

// Exported member drawers of the main view.
KR_CAPI int32_t KRVRB_TekenVoorStaafDoorgProf(CKrgPagina* dc, HMODULE tekstBib, const STR_LOKASS* la,
                                              int32_t dxfFont, const STR_UITVOER_INSTELLINGEN* uitv,
                                              const STR_DXF_INFO* dxf, const STR_ALGEMENE_INSTELLINGEN* alg,
                                              const STR_VERBINDING* vrb, VrbTekenPass* P);
KR_CAPI void KRVRB_TekenVoorStaafAanslProf(CKrgPagina* dc, HMODULE tekstBib, const STR_LOKASS* la, int32_t dxfFont,
                                           const STR_UITVOER_INSTELLINGEN* uitv, const STR_DXF_INFO* dxf,
                                           const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb,
                                           int32_t zijde, VrbTekenPass* P);
