// The connection drawing: its records (local axes, zoom data, pass record, dimension segments,
// parts legend), the entry and the passes, and the primitives the member drawers share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kr_export.h"
#include "plat_krgrf.h"
#include "plat_win32.h"

struct STR_VERBINDING;
struct STR_UITVOER_INSTELLINGEN;
struct STR_DXF_INFO;
struct STR_ALGEMENE_INSTELLINGEN;
struct STR_BOUT_GEGEVENS;
struct STR_LASGEGEVENS;

// ---- local axes ------------------------------------------------------------------------------
struct STR_LOKASS {
    float xoff;
    float yoff;
    float hoek;  // degrees, counter-clockwise
    float sinh;
    float cosh;
    int32_t gespX;  // mirrored about the local x axis
    int32_t gespY;  // mirrored about the local y axis
};

// A point of the polygon clipper with its window-edge mark.
struct VrbKlipPunt {
    float x, y;
    int32_t merk;
};

// ---- zoom data and pass record ---------------------------------------------------------------
constexpr int VRB_ZOOM_SNAPSHOTS = 9;
struct VrbZoomData {
    float br[2], ho[2], di[2];
    float li[4], mi[4], re[4], bo[4], on[4];
    float pap[12];  // column x (3), widths (3), row y (3), heights (3)
    float fac[2];
    float hoek;
    KRG_thDC snap[VRB_ZOOM_SNAPSHOTS];
};
static_assert(offsetof(VrbZoomData, snap) == 41 * sizeof(float));

union VrbPassWoord {
    int32_t i;
    float f;
};
struct VrbTekenPass {
    VrbPassWoord w[24];
};

// Output kinds of the context.
constexpr int32_t VRB_UIT_SCHERM = 0;
constexpr int32_t VRB_UIT_KLEUR = 4;
constexpr int32_t VRB_UIT_DXF = 6;

// Style elements.
constexpr int32_t VRB_EL_MAATV = 4;
constexpr int32_t VRB_EL_GES_OBJ = 62;
constexpr int32_t VRB_EL_PROF = 87;
constexpr int32_t VRB_EL_ASS = 88;
constexpr int32_t VRB_EL_PROP_WYZ = 89;
constexpr int32_t VRB_EL_PROP_INFO = 91;
constexpr int32_t VRB_EL_MAATV_AANHALING = 92;
constexpr int32_t VRB_EL_HIDDEN = 93;
constexpr int32_t VRB_EL_HULPLIJN = 95;
constexpr int32_t VRB_EL_FILL = 96;
constexpr int32_t VRB_EL_FILL_CUR = 97;

// One drawing-element style of the host's table.
struct VrbPen {
    int32_t stijl;  // 0 solid, 1 dash, 2 dot, 5 none
    float breedte;  // mm
    COLORREF kleur;
};
struct VrbStijl {
    char sleutel[32];
    VrbPen schermPen;
    VrbPen papierPen;
    COLORREF kwast;
    COLORREF kleur;
    VrbPen pen1;
    VrbPen pen2;
};
constexpr int32_t VRB_AANTAL_STIJLEN = 104;
// The library's own default table.
const VrbStijl* Vrb_StandaardStijlen();

// ---- dimension segments ------------------------------------------------------------------------
struct VrbMaatSegment {
    float waarde = 0.0f;
    char tekst[32] = {};
    int32_t stijl = -1;  // text colour element, -1 keeps the current colour
    int32_t aanhaling = 0;  // 1 start, 2 end, 3 both
    float aanhalingLengte = 0.0f;
    int32_t kleineWaarde = 0;

    void Zet(float v, const char* formaat, int32_t invoerCode, const VrbTekenPass* pass);
    void ZetDirect(float v, const char* t, int32_t element);
    void Aanhaling(int32_t vlaggen, float lengte) { aanhaling = vlaggen, aanhalingLengte = lengte; }
};

// ---- parts legend ------------------------------------------------------------------------------
constexpr int32_t VRB_LEGENDA_RUIMTE = 20;
constexpr int32_t VRB_LEGENDA_MAX = 19;
// Legend kind of a pair of web cleats; its kind text is 47380 + kind = 87500.
constexpr int32_t VRB_SOORT_HOEKSTAAL = 87500 - 47380;
struct VrbLegendaRegel {
    char letter[2];
    int32_t soort;
    int32_t subSoort;
    int32_t aantal;
    char naam[30];
    char omschrijving[43];
};
struct VrbLegenda {
    int32_t aantal;
    VrbLegendaRegel regel[VRB_LEGENDA_RUIMTE];
};

// ---- exports -----------------------------------------------------------------------------------
KR_CAPI int32_t KRVRB_TekenVerbindingWnd(CKrgPagina* dc, HMODULE tekstBib, int32_t dxfFontLegenda, int32_t dxfFont,
                                         int32_t ongebruikt, const STR_UITVOER_INSTELLINGEN* uitv, STR_DXF_INFO* dxf,
                                         const STR_ALGEMENE_INSTELLINGEN* alg, STR_VERBINDING* vrb, float x, float y,
                                         float breedte, float hoogte, float marge, int32_t panZoom, float dx, float dy,
                                         float dz, float zoom, VrbZoomData** zoomData, VrbTekenPass* pass,
                                         const VrbStijl* stijlen, int32_t aantalStijlen, int32_t kleur);
KR_CAPI int32_t KRVRB_TekenVerbinding(CKrgPagina* dc, HMODULE tekstBib, int32_t dxfFontLegenda, int32_t dxfFont,
                                      int32_t ongebruikt, const STR_UITVOER_INSTELLINGEN* uitv, STR_DXF_INFO* dxf,
                                      const STR_ALGEMENE_INSTELLINGEN* alg, STR_VERBINDING* vrb, float x, float y,
                                      float breedte, float hoogte, float marge, int32_t panZoom, float dx, float dy,
                                      float dz, float zoom, VrbZoomData** zoomData, const VrbStijl* stijlen,
                                      int32_t aantalStijlen, int32_t kleur);
KR_CAPI int32_t KRVRB_InitVrbTeken(HWND venster, const STR_VERBINDING* vrb, VrbZoomData** zoomData, VrbTekenPass* pass,
                                   int32_t scherm);
KR_CAPI STR_LOKASS* KRVRB_SetLokAss(STR_LOKASS* la, float xoff, float yoff, float hoek);
KR_CAPI float KRVRB_X(const STR_LOKASS* la, float x, float y);
KR_CAPI float KRVRB_Y(const STR_LOKASS* la, float x, float y);
KR_CAPI int32_t KRVRB_SetRegion(CKrgPagina* dc, const int32_t* record, const float* punten, int32_t aantal);
KR_CAPI int32_t KRVRB_GetRegionFromPoint(int32_t x, int32_t y, int32_t start);
KR_CAPI void KRVRB_GetRegionData(int32_t index, int32_t* record);
KR_CAPI void KRVRB_DrawRegion(CKrgPagina* dc, int32_t index);
KR_CAPI int32_t KRVRB_GetAantalRegions();
KR_CAPI void KRVRB_ClrRegion();
KR_CAPI int32_t Vrb_GetKleurUitvoer();

// ---- local axes, transforms, clipping (vrbtek_assen) ----------------------------------------
void Vrb_LokNaarFig(const STR_LOKASS* la, float x, float y, float* fx, float* fy);
void Vrb_FigNaarLok(const STR_LOKASS* la, float x, float y, float* lx, float* ly);
void Vrb_VerplaatsAssen(STR_LOKASS* la, float dx, float dy, float dhoek);
KR_CAPI void KRUTL_LokaalNaarGlobaal(float x1, float y1, float x2, float y2, float langs, float dwars, float* x,
                                     float* y);
float Vrb_Afstand(float x1, float y1, float x2, float y2);
int32_t Vrb_VerwijderDichtePunten(float* xy, int32_t aantal, float afstand);
bool Vrb_KleinerXY(const float* a, const float* b);
bool Vrb_KleinerYX(const float* a, const float* b);
// Moves the start (sx, sy) onto the figure window; true when some of the segment is visible.
bool Vrb_KnipLijn(const CKrgPagina* dc, float* sx, float* sy, float ex, float ey);
void Vrb_LokMoveTo(CKrgPagina* dc, const STR_LOKASS* la, float x, float y);
void Vrb_LokLineTo(CKrgPagina* dc, const STR_LOKASS* la, float x, float y);
void Vrb_LokLijn(CKrgPagina* dc, const STR_LOKASS* la, float x1, float y1, float x2, float y2);
// Five points (x, y pairs) of a closed rectangle.
void Vrb_Rechthoek(float x, float y, float b, float h, float* xy10);
// Half-plane clip of a list (x, y pairs) with room for `capaciteit` points: rule 1 x >= v,
// 2 y >= v, 3 x <= v, 4 y <= v. Returns the new count; -1 when the clipped list would not fit
// (the list is then left as it was).
int32_t Vrb_KlipHalfVlak(float* xy, int32_t aantal, int32_t capaciteit, int32_t regel, float v);
// Window clip of a polygon of `aantal` points into `uit` (room for `capaciteit`); true when it
// succeeded with more than 2 points; *n the points produced.
bool Vrb_KlipVenster(const float* xy, int32_t aantal, float xmin, float ymin, float xmax, float ymax, VrbKlipPunt* uit,
                     int32_t capaciteit, int32_t* n);
// The figure window of the current view.
void Vrb_Venster(const CKrgPagina* dc, float* xmin, float* ymin, float* xmax, float* ymax);
void Vrb_ZetVenster(CKrgPagina* dc, float xmin, float ymin, float xmax, float ymax);
float Vrb_FMod(float a, float b);

// ---- styles (vrbtek_stijl) ---------------------------------------------------------------------
bool Vrb_KleurenGelden(const CKrgPagina* dc);
COLORREF Vrb_GetElementKleur(const CKrgPagina* dc, int32_t n);
COLORREF Vrb_Kwast(const CKrgPagina* dc, int32_t n);
// Selects the pen of element n and type t; returns false when no pen applies (null pen).
bool Vrb_SelectPen(CKrgPagina* dc, int32_t n, int32_t type);
void Vrb_SelectKwast(CKrgPagina* dc, int32_t n, int32_t type);
COLORREF Vrb_SetTekstKleur(CKrgPagina* dc, int32_t n, int32_t wit);
void Vrb_HerstelTekstKleur(CKrgPagina* dc, COLORREF kleur);
void Vrb_ZetStijlTabel(const VrbStijl* tabel, int32_t aantal, int32_t kleur);

// ---- regions, part drawers (vrbtek_onderdelen) -------------------------------------------------
// Entries the region table has room for.
int32_t Vrb_RegioCapaciteit();
struct VrbRegioRecord {
    int32_t w[7];
};
bool Vrb_ZijdeMatch(const VrbTekenPass* P, int32_t zijde);
bool Vrb_OnderdeelMatch(const VrbTekenPass* P, int32_t code, int32_t zijde);
bool Vrb_OnderdeelIndexMatch(const VrbTekenPass* P, int32_t code, int32_t zijde, int32_t index);
int32_t Vrb_HighlightCode(const VrbTekenPass* P, int32_t code, int32_t zijde);
int32_t Vrb_BoutHighlightCode(const VrbTekenPass* P, int32_t code, int32_t zijde, int32_t plek);
void Vrb_TekenOnderdeel(CKrgPagina* dc, const STR_LOKASS* la, const float* xy, int32_t aantal,
                        const VrbRegioRecord* regio, int32_t vullen, const VrbTekenPass* P, int32_t highlight);
void Vrb_KleinOnderdeelRegio(CKrgPagina* dc, const STR_LOKASS* la, const STR_ALGEMENE_INSTELLINGEN* alg,
                             const VrbRegioRecord* regio, const float* xy, int32_t aantal, const VrbTekenPass* P,
                             int32_t highlight);
void Vrb_TekenBout(CKrgPagina* dc, const STR_LOKASS* la, const STR_DXF_INFO* dxf,
                   const STR_ALGEMENE_INSTELLINGEN* alg, float x, float y, const STR_BOUT_GEGEVENS* bout,
                   int32_t soort, int32_t zijde, int32_t rij, const VrbTekenPass* P, int32_t verbType, int32_t plek);
void Vrb_TekenProfielDoorsnede(CKrgPagina* dc, const STR_LOKASS* la, const STR_ALGEMENE_INSTELLINGEN* alg,
                               const STR_VERBINDING* vrb, int32_t a, const VrbTekenPass* P);

// ---- dimension chains, labels and texts (vrbtek_maat) -----------------------------------------
// The drawing's alignment code in the graphics library's code.
int32_t Vrb_KrgUitlijning(int32_t code);
float Vrb_MaatHoek(float x);
int32_t Vrb_MaatUitlijning(float hoek, float assenHoek);
void Vrb_Maatketting(CKrgPagina* dc, const STR_LOKASS* la, const STR_DXF_INFO* dxf, float x, float y, float hoek,
                     const VrbMaatSegment* seg, int32_t aantal, int32_t klip);
void Vrb_Maatstreep(CKrgPagina* dc, const STR_DXF_INFO* dxf, float x, float y, float hoek);
// The places a text may take: (x, y) + k (dx, dy) + j (ex, ey), k = 0, 1 ... n (with both sides
// 0, 1, -1, 2, -2 ...), j = 0, 1, -1 ... m; tried for j = 0 first.
struct VrbZoekStap {
    float dx = 0.0f, dy = 0.0f;
    int32_t n = 0;
    bool beideKanten = false;
    float ex = 0.0f, ey = 0.0f;
    int32_t m = 0;
    bool leider = false;  // a leader from (lx, ly) to the place taken, in the pen in force
    float lx = 0.0f, ly = 0.0f;
};
int32_t Vrb_VrijeTekst(CKrgPagina* dc, float x, float y, float hoek, int32_t uitlijning, const char* tekst,
                       const VrbZoekStap& z);
int32_t Vrb_VrijeTekstInKleur(CKrgPagina* dc, float x, float y, float hoek, const char* tekst, int32_t uitlijning,
                              int32_t element, const VrbZoekStap& z);
// A text written at the first place (x, y) + k (dx, dy), k = 0, 1, 2 ... (with both sides:
// 0, 1, -1, 2, -2 ...) up to n steps, whose measured box meets nothing the view holds and stays in
// it; at the first place when none is free. Within a drawing pass a text of several places waits
// until the pass's geometry is drawn (krg_VrijeTekst). `uitlijning` is the graphics code.
int32_t Vrb_VrijeTekst(CKrgPagina* dc, float x, float y, float hoek, int32_t uitlijning, const char* tekst, float dx,
                       float dy, int32_t n, bool beideKanten);
// A text with a leader at the first free of n places in local axes: place i runs its leader from
// (lijnen[4i], lijnen[4i + 1]) to the text at (lijnen[4i + 2], lijnen[4i + 3]), aligned by
// uitlijning[i] (the drawing's codes).
void Vrb_LeiderTekstLok(CKrgPagina* dc, const STR_LOKASS* la, const float* lijnen, const int32_t* uitlijning,
                        int32_t n, float hoek, const char* tekst);
// Vrb_TekstLok at the first free place (x, y) + k (dx, dy) in local axes, both sides, n steps.
int32_t Vrb_VrijeTekstLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float hoek, int32_t uitlijning,
                          const char* tekst, float dx, float dy, int32_t n);
// The same with the steps (and the leader start) of a search record in local axes.
int32_t Vrb_VrijeTekstLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float hoek, int32_t uitlijning,
                          const char* tekst, const VrbZoekStap& z);
// Vrb_TekstInKleur at the first free place of Vrb_VrijeTekst.
int32_t Vrb_VrijeTekstInKleur(CKrgPagina* dc, float x, float y, float hoek, const char* tekst, int32_t uitlijning,
                              int32_t element, float dx, float dy, int32_t n, bool beideKanten);
void Vrb_TekstInKleur(CKrgPagina* dc, float x, float y, float hoek, const char* tekst, int32_t uitlijning,
                      int32_t element);
float Vrb_LabelLengte(CKrgPagina* dc, float lengte);
void Vrb_Label(CKrgPagina* dc, float x, float y, float dxTeken, float dyTeken, float tekstHoek, float lengte,
               const char* tekst, const VrbTekenPass* P, int32_t invoerCode);
void Vrb_LabelLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float dxTeken, float dyTeken,
                  float tekstHoek, float lengte, const char* tekst, const VrbTekenPass* P, int32_t invoerCode);
void Vrb_LasLabel(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float dxTeken, float dyTeken,
                  float tekstHoek, float lengte, const char* naam, const STR_LASGEGEVENS* las, const VrbTekenPass* P,
                  int32_t invoerCode);
void Vrb_TekstLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float hoek, int32_t uitlijning,
                  const char* tekst);
void Vrb_BoogLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float straal, float begin, float eind);
void Vrb_KrachtPijlLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float hoek, float grootte,
                       const char* tekst, float tekstHoek);
void Vrb_MomentPijlLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float diameter, float begin, float eind,
                       int32_t richting, const char* tekst);
bool Vrb_KnipLijnLokaal(const CKrgPagina* dc, const STR_LOKASS* la, float* sx, float* sy, float ex, float ey);

// ---- extents, layout (vrbtek_extent) ----------------------------------------------------------
int32_t Vrb_Layout(const STR_VERBINDING* vrb, VrbZoomData* z, float x1, float y1, float x2, float y2, float e,
                   int32_t uitvoer);
void DebugPrint_VrbZoomData(const VrbZoomData* z);
void Vrb_Waarschuwing(const char* tekst);

// ---- DXF element classes, title block, legend (vrbtek_dxf) -------------------------------------
void Vrb_DxfKlasse(CKrgPagina* dc, int32_t font, const STR_DXF_INFO* dxf, int32_t klasse);
// A DXF drawing's lines and blocks on the layer of one class (its style given) while the object
// lives, then on the layer before: a bolt or a dimension mark drawn among a plate's lines.
class VrbDxfLaag {
public:
    VrbDxfLaag(CKrgPagina* dc, const STR_DXF_INFO* dxf, int32_t klasse);
    ~VrbDxfLaag();
    VrbDxfLaag(const VrbDxfLaag&) = delete;
    VrbDxfLaag& operator=(const VrbDxfLaag&) = delete;

private:
    CKrgPagina* dc_ = nullptr;
    std::string vorige_;
};
void Vrb_TitelBlok(CKrgPagina* dc, int32_t font, const STR_VERBINDING* vrb, const STR_DXF_INFO* dxf,
                   const VrbZoomData* z, VrbTekenPass* P);
VrbLegenda* Vrb_GetLegenda();
const char* Vrb_LegendaRegel(const char* naam, const char* omschrijving, int32_t verbType, int32_t soort,
                             int32_t subSoort, VrbLegenda* legenda, char* letter, int32_t letterRuimte, int32_t aantal);
const char* Vrb_PlaatLabel(CKrgPagina* dc, const STR_LOKASS* la, int32_t verbType, int32_t soort, int32_t subSoort,
                           float x, float y, float x2, float y2, float breedte, float dikte, float lengte,
                           const char* omschrijving, VrbLegenda* legenda);
void Vrb_SoortTekst(HMODULE tekstBib, const VrbLegendaRegel* r, char* buffer, int32_t ruimte);
void Vrb_PrintLegenda(CKrgPagina* dc, HMODULE tekstBib, const VrbZoomData* z, int32_t font, const STR_DXF_INFO* dxf,
                      const VrbLegenda* legenda, const VrbTekenPass* P);
// Formats a text of the language library with typed arguments; the text itself when it refuses them.
std::string Vrb_Formatteer(const char* formaat, const KrgArg* args, int32_t n);
// A dimension label of the drawing: the value as given (Vrb_MaatTekst) between two texts.
void Vrb_MaatLabel(char* uit, size_t ruimte, const char* voor, double waarde, const char* na = "");
// A dimension text of one value: a whole-number conversion ("%.0f") prints the value as given,
// any other format as it stands.
std::string Vrb_MaatFormaat(const char* formaat, double waarde);

// ---- members (vrbtek_staaf, vrbtek_aanzichten, vrbtek_voet) -----------------------------------
struct VrbTekenArgs {
    CKrgPagina* dc;
    HMODULE tekstBib;
    int32_t dxfFont;
    const STR_UITVOER_INSTELLINGEN* uitv;
    const STR_DXF_INFO* dxf;
    const STR_ALGEMENE_INSTELLINGEN* alg;
    const STR_VERBINDING* vrb;
    VrbTekenPass* P;
    int32_t kwadrant;
};
void Vrb_BepLiggerEinde(const STR_VERBINDING* vrb, int32_t zijde, float* D, float* Hd, float* Tp);
void Vrb_TekenAangeslotenStaaf(const VrbTekenArgs& a, const STR_LOKASS* hoofd, STR_LOKASS* staaf, int32_t m, float y0);
void Vrb_TekenVoorStaafDoorgProf(const VrbTekenArgs& a, const STR_LOKASS* la);
void Vrb_TekenVoorStaafAanslProf(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t zijde);
void Vrb_TekenZijAanslProf(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m);
void Vrb_TekenZijDoorgProf(const VrbTekenArgs& a, const STR_LOKASS* la);
void Vrb_TekenBraceVerband(const VrbTekenArgs& a, const STR_LOKASS* la);
void Vrb_TekenVoegEnPoerInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t lid);
void Vrb_TekenVoegEnPoerInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t lid);
void Vrb_TekenVoegEnPoerInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la);
float Vrb_KopplaatDikte(const STR_VERBINDING* vrb, int32_t zijdeIndex);
// krg_Init_Fig for a cell of the layout (y upwards in the drawing area).
void Vrb_InitFigCel(CKrgPagina* dc, float x, float y, float b, float h, float xmin, float ymin, float xmax, float ymax);
// One pass (vrbtek).
void Vrb_TekenPass(CKrgPagina* dc, HMODULE tekstBib, int32_t dxfFont, const STR_UITVOER_INSTELLINGEN* S,
                   const STR_DXF_INFO* dxf, const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb,
                   VrbZoomData* z, VrbTekenPass* P, int32_t kwadrant);
