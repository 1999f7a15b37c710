// Support records of the member views: the selection, axes and font guards, one dimension of a
// chain, and the drawing services under the names the member views use.
#include "vrbtek_hulp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "plat_krprf.h"
#include "vrbpr.h"
#include "vrbstruct.h"

// ---- CVrbGdiSelectie -----------------------------------------------------------------------------

CVrbGdiSelectie::CVrbGdiSelectie(CKrgPagina* dc, int32_t penStijl, int32_t kleurStijl, int32_t brushStijl) {
    Selecteer(dc, penStijl, 0, kleurStijl, brushStijl);
}

// Here the pen stays n whatever the choice is, and only the text colour follows it. A null P
// counts as not chosen, since the && stops before P->w[5] is read.
CVrbGdiSelectie::CVrbGdiSelectie(CKrgPagina* dc, int32_t n, const VrbTekenPass* P, int32_t code) {
    Selecteer(dc, n, 0, P && code == P->w[5].i ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ, -1);
}

// Only the argument order tells this overload from the one above. Here the chosen value also
// replaces the pen, not just the text colour.
CVrbGdiSelectie::CVrbGdiSelectie(CKrgPagina* dc, const VrbTekenPass* P, int32_t code, int32_t n) {
    const bool gekozen = P && code == P->w[5].i;
    Selecteer(dc, gekozen ? VRB_EL_GES_OBJ : n, 0, gekozen ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ, -1);
}

// The old pen, text colour and brush are saved for Herstel while the new ones are selected. Call
// it once per guard: a second call would save the guard's own pen and colour as the old ones.
void CVrbGdiSelectie::Selecteer(CKrgPagina* dc, int32_t penStijl, int32_t penSoort, int32_t kleurStijl,
                                int32_t brushStijl) {
    m_pKontekst = dc;
    // With a null context the pen record stays invalid, which makes Herstel do nothing.
    if (!dc) return;
    // The pen must be read before Vrb_SelectPen replaces it.
    krg_GetPen(dc, &m_hOudePen.stijl, &m_hOudePen.breedte, &m_hOudePen.kleur);
    m_hOudePen.geldig = true;
    Vrb_SelectPen(dc, penStijl, penSoort);
    m_OudeKleur = Vrb_SetTekstKleur(dc, kleurStijl, 0);
    // A negative style leaves the brush alone; style 0 does select one.
    if (brushStijl >= 0) {
        m_hOudeBrush = krg_GetBrush(dc);
        // Herstel goes by this flag and not by the saved colour, because 0 is also a valid
        // COLORREF (black).
        m_bBrush = true;
        Vrb_SelectKwast(dc, brushStijl, 0);
    }
}

// The context must still exist here, as the destructor calls this too. The saved state is not
// cleared, so after a call by hand the destructor puts the same old values back once more.
void CVrbGdiSelectie::Herstel() {
    CKrgPagina* dc = m_pKontekst;
    if (!dc || !m_hOudePen.geldig) return;
    krg_SelectPen(dc, m_hOudePen.stijl, m_hOudePen.breedte, m_hOudePen.kleur, 0);
    dc->tekstKleur = m_OudeKleur;
    if (m_bBrush) krg_SelectBrush(dc, m_hOudeBrush);
}

// Changes pen and text colour halfway through the life of the guard. The saved values are left as
// they are, so Herstel still returns to the state from before the guard.
void CVrbGdiSelectie::WisselStijl(const VrbTekenPass* P, int32_t code, int32_t n) {
    if (!m_pKontekst) return;
    const bool gekozen = P && code == P->w[5].i;
    Vrb_SelectPen(m_pKontekst, gekozen ? VRB_EL_GES_OBJ : n, 0);
    m_pKontekst->tekstKleur = Vrb_GetElementKleur(m_pKontekst, gekozen ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ);
}

// As WisselStijl, but the pen is n even when the value is chosen.
void CVrbGdiSelectie::WisselPen(int32_t n, const VrbTekenPass* P, int32_t code) {
    if (!m_pKontekst) return;
    Vrb_SelectPen(m_pKontekst, n, 0);
    m_pKontekst->tekstKleur =
        Vrb_GetElementKleur(m_pKontekst, P && code == P->w[5].i ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ);
}

// ---- CVrbMaat ------------------------------------------------------------------------------------

namespace {

// Dimensions print as given: a whole-number format shows 15.5 as 15.5, not 16.
void Formatteer(char* uit, size_t ruimte, const char* formaat, float waarde) {
    // The finished text goes through "%s", so a percent sign in it is not read as a conversion,
    // and a text that is too long is cut with its closing null kept.
    std::snprintf(uit, ruimte, "%s", Vrb_MaatFormaat(formaat, waarde).c_str());
}

}  // namespace

// Clears the extension line flags, so call ZetHulpLijnen after this, not before. From here on
// IsWeggelaten holds for values under 0.1: 0.05 is left out, 15.5 is not.
void CVrbMaat::Zet(float waarde, const char* formaat, const VrbTekenPass* P, int32_t code) {
    m_Waarde = waarde;
    Formatteer(m_Tekst, sizeof m_Tekst, formaat, waarde);
    m_Kleur = P && code == P->w[5].i ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ;
    m_HulpLijnen = 0;
    m_bWeglatenBijNul = true;
}

// Takes the colour style directly and leaves m_bWeglatenBijNul as it was: on a fresh record
// IsWeggelaten stays false even for 0.
void CVrbMaat::ZetMetKleur(float waarde, const char* formaat, int32_t stijl) {
    m_Waarde = waarde;
    Formatteer(m_Tekst, sizeof m_Tekst, formaat, waarde);
    m_Kleur = stijl;
    m_HulpLijnen = 0;
}

// ---- CVrbAssVerplaatsing, CVrbFontSchaal ---------------------------------------------------------

CVrbAssVerplaatsing::CVrbAssVerplaatsing(CKrgPagina* dc, const STR_LOKASS* la) {
    float X = 0, Y = 0;
    Vrb_LokNaarGlob(la, 0, 0, &X, &Y);
    Verplaats(dc, X, Y, la->hoek);
}

// (x, y) is a point in the local axes and becomes the new origin. The angles add up: axes at 30
// with an extra 90 give a turn of 120.
CVrbAssVerplaatsing::CVrbAssVerplaatsing(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float extraHoek) {
    float X = 0, Y = 0;
    Vrb_LokNaarGlob(la, x, y, &X, &Y);
    Verplaats(dc, X, Y, extraHoek + la->hoek);
}

// Keeps the move for Herstel. There is room for one move, so call Herstel before moving again with
// the same guard, or the first move is not undone.
void CVrbAssVerplaatsing::Verplaats(CKrgPagina* dc, float x, float y, float hoek) {
    m_pKontekst = dc, m_x = x, m_y = y, m_Hoek = hoek;
    krg_Move_Ass(dc, x, y, hoek);
}

void CVrbAssVerplaatsing::Herstel() {
    // Turn back first, then shift back: the exact inverse of the move.
    krg_Move_Ass(m_pKontekst, 0, 0, -m_Hoek);
    // Once the turn is undone the axes run parallel to the old ones again, so the shift can be
    // taken back with the plain -x and -y.
    krg_Move_Ass(m_pKontekst, -m_x, -m_y, 0);
    // With zeros left here, the destructor after a call by hand makes moves of zero and shifts
    // nothing twice.
    m_x = m_y = m_Hoek = 0;
}

// The old size and font of both fonts go into slots 0 and 1. A second call before Herstel would
// overwrite them with the scaled ones.
void CVrbFontSchaal::Vergroot(CKrgPagina* dc, float factor) {
    krg_Wyz_Font_Afm(dc, 0, factor, &m_OudeWaarde[0], &m_OudeFont[0]);
    krg_Wyz_Font_Afm(dc, 1, factor, &m_OudeWaarde[1], &m_OudeFont[1]);
    m_pKontekst = dc;
}

void CVrbFontSchaal::Herstel() {
    if (!m_pKontekst) return;
    krg_Restore_Font_Afm(m_pKontekst, 0, m_OudeWaarde[0], &m_OudeFont[0]);
    krg_Restore_Font_Afm(m_pKontekst, 1, m_OudeWaarde[1], &m_OudeFont[1]);
    krg_DestroySchuinFont(m_pKontekst);
    // The null context marks the guard as done, so a repeated call or the destructor does not
    // restore again.
    m_pKontekst = nullptr;
}

// These three work in plain int32_t without widening, so the caller keeps the result in range:
// 50000 * 50000 is already above the largest value, 2147483647.
KR_CAPI int32_t Int_Verschil(int32_t a, int32_t b) { return a - b; }
KR_CAPI int32_t Int_Som(int32_t a, int32_t b) { return a + b; }
KR_CAPI int32_t Int_Product(int32_t a, int32_t b) { return a * b; }

// ---- services ------------------------------------------------------------------------------------

void Vrb_RechthoekPunten(float x, float y, float b, float h, CVrbPunt* p, int32_t* n) {
    // The first corner is repeated to close the outline, so p needs room for five points. With
    // x=10, y=20, b=100, h=50 the corners are (10,20), (110,20), (110,70), (10,70) and (10,20)
    // again.
    p[0] = {x, y}, p[1] = {x + b, y}, p[2] = {x + b, y + h}, p[3] = {x, y + h}, p[4] = {x, y};
    if (n) *n = 5;
}

void Vrb_ZetRegioGegevens(int32_t* r, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g) {
    r[0] = a, r[1] = b, r[2] = c, r[3] = d, r[4] = e, r[5] = f, r[6] = g;
}

namespace {

// Lays the points out as x, y pairs: (1,2), (3,4) becomes 1, 2, 3, 4. The max keeps a negative n
// from turning into a huge reserve size.
std::vector<float> Plat(const CVrbPunt* p, int32_t n) {
    std::vector<float> xy;
    xy.reserve(static_cast<size_t>(2 * std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) xy.insert(xy.end(), {p[i].x, p[i].y});
    return xy;
}

}  // namespace

void Vrb_TekenPolygoon(CKrgPagina* dc, const STR_LOKASS* la, const CVrbPunt* p, int32_t n, const int32_t* regio,
                       int32_t hlr, const VrbTekenPass* P, int32_t code) {
    if (!dc || !p || n < 1) return;
    // At most 200 points are passed on; the points after that, a closing one included, are
    // dropped.
    const std::vector<float> xy = Plat(p, std::min(n, 200));
    VrbRegioRecord r{};
    // A whole record is copied, so regio must point to as many values as r.w holds, such as
    // Vrb_ZetRegioGegevens fills in.
    if (regio) std::memcpy(r.w, regio, sizeof r.w);
    Vrb_TekenOnderdeel(dc, la, xy.data(), std::min(n, 200), regio ? &r : nullptr, hlr, P, code);
}

void Vrb_PolygoonRegio(CKrgPagina* dc, const STR_LOKASS* la, const STR_ALGEMENE_INSTELLINGEN* alg,
                       const int32_t* regio, const CVrbPunt* p, int32_t n, const VrbTekenPass* P, int32_t code) {
    // Unlike Vrb_TekenPolygoon, this needs a region and passes on all n points.
    if (!dc || !p || n < 1 || !regio) return;
    const std::vector<float> xy = Plat(p, n);
    VrbRegioRecord r{};
    std::memcpy(r.w, regio, sizeof r.w);
    Vrb_KleinOnderdeelRegio(dc, la, alg, &r, xy.data(), n, P, code);
}

bool Vrb_IsGekozenZijde(const VrbTekenPass* P, int32_t zijde) { return Vrb_ZijdeMatch(P, zijde); }
// P is read without a test here and in the next two functions, so it may not be null, unlike in
// the guards above.
bool Vrb_ToonOnderdeelMaten(const VrbTekenPass* P, int32_t p, int32_t s) {
    return P->w[0].i == 0 && P->w[4].i == p && Vrb_IsGekozenZijde(P, s);
}
// Gives p back when part and side are the chosen ones. As 0 means not chosen, a part code of 0
// cannot be told from that.
int32_t Vrb_GekozenOnderdeelCode(const VrbTekenPass* P, int32_t p, int32_t s) {
    return P->w[4].i == p && Vrb_IsGekozenZijde(P, s) ? p : 0;
}
int32_t Vrb_GekozenOnderdeelCodeRij(const VrbTekenPass* P, int32_t p, int32_t s, int32_t i) {
    return P->w[8].i == i ? Vrb_GekozenOnderdeelCode(P, p, s) : 0;
}

void Vrb_SelecteerDxfKlasse(CKrgPagina* dc, int32_t mode, const STR_DXF_INFO* dxf, int32_t k) {
    // The null test has to come first, because Vrb_Dxf reads the context.
    if (dc && Vrb_Dxf(dc)) Vrb_DxfKlasse(dc, mode, dxf, k);
}

void Vrb_TekenMaatKetting(CKrgPagina* dc, const STR_LOKASS* la, const STR_DXF_INFO* dxf, float x, float y, float hoek,
                          const CVrbMaat* m, int32_t n, int32_t klip) {
    if (!m || n < 1) return;
    std::vector<VrbMaatSegment> seg(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        VrbMaatSegment& s = seg[static_cast<size_t>(i)];
        s.waarde = m[i].m_Waarde;
        std::memcpy(s.tekst, m[i].m_Tekst, sizeof s.tekst);
        s.tekst[sizeof s.tekst - 1] = 0;
        s.stijl = m[i].m_Kleur;
        s.aanhaling = m[i].m_HulpLijnen;
        s.aanhalingLengte = m[i].m_HulpLijnLengte;
        // Only the flag goes along with the value; IsWeggelaten is not applied here, so n segments
        // are passed on whatever their size.
        s.kleineWaarde = m[i].m_bWeglatenBijNul ? 1 : 0;
    }
    Vrb_Maatketting(dc, la, dxf, x, y, hoek, seg.data(), n, klip);
}

void Vrb_MaatPunt(CKrgPagina* dc, const STR_DXF_INFO* dxf, float x, float y) { Vrb_Maatstreep(dc, dxf, x, y, 0.0f); }

void Vrb_TekstLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float hoek, int32_t uitlijning,
                     const char* tekst) {
    Vrb_TekstLok(dc, la, x, y, hoek, uitlijning, tekst);
}

void Vrb_WijzerTekst(CKrgPagina* dc, float x, float y, float sx, float sy, float tekstHoek, float lengte,
                     const char* tekst, const VrbTekenPass* P, int32_t code) {
    Vrb_Label(dc, x, y, sx, sy, tekstHoek, lengte, tekst, P, code);
}

void Vrb_WijzerTekstLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float sx, float sy,
                           float tekstHoek, float lengte, const char* tekst, const VrbTekenPass* P, int32_t code) {
    Vrb_LabelLok(dc, la, x, y, sx, sy, tekstHoek, lengte, tekst, P, code);
}

void Vrb_LasTekst(const STR_LASGEGEVENS* las, char* tekst, int32_t ruimte) {
    if (!tekst || ruimte < 1) return;
    // Emptied before the test on las, so the caller gets a valid empty text without a record.
    tekst[0] = 0;
    if (!las) return;
    char maat[32] = {}, merk[32] = {};
    Vrb_FormatLas(las, 2, maat, sizeof maat, merk, sizeof merk);
    std::snprintf(tekst, static_cast<size_t>(ruimte), "%s%s", maat, merk);
}

void Vrb_NaamWaardeTekst(CKrgPagina* dc, float x, float y, float sx, float sy, float tekstHoek, float lengte,
                         const char* naam, const STR_LASGEGEVENS* las, const VrbTekenPass* P, int32_t code) {
    // The weld text takes at most 39 characters, so a name of up to 23 fits whole: 23 + 1 + 39 =
    // 63, plus the closing null. Name "a1" with weld text "a5" gives "a1=a5".
    char w[40], t[64];
    Vrb_LasTekst(las, w, sizeof w);
    std::snprintf(t, sizeof t, "%s=%s", naam ? naam : "", w);
    Vrb_WijzerTekst(dc, x, y, sx, sy, tekstHoek, lengte, t, P, code);
}

void Vrb_NaamWaardeTekstLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float sx, float sy,
                               float tekstHoek, float lengte, const char* naam, const STR_LASGEGEVENS* las,
                               const VrbTekenPass* P, int32_t code) {
    float X = 0, Y = 0;
    // Only the position is converted; sx, sy and tekstHoek go on unchanged, without the angle of
    // the local axes.
    Vrb_LokNaarGlob(la, x, y, &X, &Y);
    Vrb_NaamWaardeTekst(dc, X, Y, sx, sy, tekstHoek, lengte, naam, las, P, code);
}

void Vrb_BoogLokaal(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float r, float begin, float eind) {
    Vrb_BoogLok(dc, la, x, y, r, begin, eind);
}

void Vrb_OnderdeelLabel(CKrgPagina* dc, const STR_LOKASS* la, int32_t verbType, int32_t soort, int32_t positie,
                        float x1, float y1, float breedte, float dikte, float lengte, const char* las) {
    Vrb_PlaatLabel(dc, la, verbType, soort, positie, x1, y1, 0, 0, breedte, dikte, lengte, las, Vrb_GetLegenda());
}

void Vrb_LeesbareTekst(CKrgPagina* dc, float asHoek, float x, float y, int32_t uitlijning, const char* tekst,
                       int32_t element, const VrbZoekStap& zoek) {
    if (!dc || !tekst) return;
    // The first fmod keeps the sign, so 360 is added and the remainder taken again, which brings
    // the angle into 0 up to 360: -90 becomes 270 and 450 becomes 90.
    const float r = std::fmod(std::fmod(asHoek, 360.0f) + 360.0f, 360.0f);
    float hoek = 0;
    int32_t u = uitlijning;
    // The half degree puts the two upright directions on different sides: 90 stays as it is and
    // 270 is turned, so upright texts read the same way. An alignment outside 0..8 cannot be
    // mirrored, so such a text is not turned.
    if (r > 90.5f && r < 270.5f && uitlijning >= 0 && uitlijning <= 8) {
        // Half round with the alignment mirrored both ways: the text fills the same box.
        hoek = 180;
        // The code is column + 3 * row, and both are mirrored: 0 becomes 8, 5 becomes 3 and the
        // middle 4 stays 4.
        u = (2 - uitlijning % 3) + 3 * (2 - uitlijning / 3);
    }
    if (element >= 0) Vrb_VrijeTekstInKleur(dc, x, y, hoek, tekst, u, element, zoek);
    else Vrb_VrijeTekst(dc, x, y, hoek, Vrb_KrgUitlijning(u), tekst, zoek);
}

// Looks for an entry with the same kind, name and description and raises its count, or adds a new
// entry with the next letter. The label, if given, needs room for two characters.
void Vrb_BoutLabel(const char* naam, const char* extra, int32_t verbType, int32_t soort, int32_t positie, char* label,
                   int32_t aantal) {
    VrbLegenda* l = Vrb_GetLegenda();
    char S[30] = {}, D[43] = {};
    // Name and description are cut to 29 and 42 characters before comparing, so longer texts that
    // agree that far share one entry.
    std::snprintf(S, sizeof S, "%s", naam ? naam : "");
    std::snprintf(D, sizeof D, "%s", extra ? extra : "");
    const int32_t n = std::clamp(l->aantal, 0, VRB_LEGENDA_MAX);
    const bool perPositie = soort == 14 || (soort == 20 && verbType == 3);
    for (int32_t i = 0; i < n; ++i) {
        VrbLegendaRegel& r = l->regel[i];
        if (r.soort != soort || std::strncmp(r.naam, S, sizeof S) != 0 ||
            std::strncmp(r.omschrijving, D, sizeof D) != 0)
            continue;
        // Kind 14 has an entry per position: the search goes on until the position matches too,
        // and otherwise a new letter is given.
        if (soort == 14 && r.subSoort != positie) continue;
        // Bolts of a beam splice at the other position share the letter but not the count.
        if (!(perPositie && soort == 20 && r.subSoort != positie)) r.aantal += aantal;
        if (label) std::snprintf(label, 2, "%s", r.letter);
        return;
    }
    // With a full table the bolts are not counted anywhere.
    if (n >= VRB_LEGENDA_MAX) {
        if (label) std::snprintf(label, 2, "?");
        return;
    }
    VrbLegendaRegel& r = l->regel[n];
    r = VrbLegendaRegel{};
    // The letter follows from the place in the table: entry 0 gets "a", entry 2 gets "c". Entries
    // must therefore keep their place once labelled.
    r.letter[0] = static_cast<char>('a' + n);
    std::memcpy(r.naam, S, sizeof r.naam);
    std::memcpy(r.omschrijving, D, sizeof r.omschrijving);
    r.soort = soort;
    r.subSoort = positie;
    r.aantal = aantal;
    l->aantal = n + 1;
    if (label) std::snprintf(label, 2, "%s", r.letter);
}

void Vrb_Th(CKrgPagina* dc, float* w, float* h) {
    float a = 0, b = 0;
    krg_TextAfmetingVanStandaardTekst(dc, &a, &b);
    if (w) *w = a;
    if (h) *h = b;
}

void Vrb_Ch(CKrgPagina* dc, float* cw, float* ch) {
    float b = 0, h = 0;
    krg_Text_Afm(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 26, 0.0f, &b, &h);
    // An average over the capitals: a total width of 52 gives 2 per character.
    if (cw) *cw = b / 26.0f;
    if (ch) *ch = h;
}

bool Vrb_IVormig(int32_t type) { return KRPRF_IsProfKenmerk_I_Vormig(static_cast<KRPRF_TYPE>(type)) != 0; }

int32_t Vrb_ProfielType(const STR_VERBINDING* vrb, int32_t i) {
    // Only members 0 to 4 are looked up; any other index, or no connection, gives type 0.
    if (!vrb || i < 0 || i > 4) return 0;
    char naam[49] = {};
    // The 49th byte stays zero, so a name that fills all 48 is still terminated.
    std::memcpy(naam, vrb->inv.pa[i].Profiel, 48);
    STRUCTPROFIELEXTRA extra{};
    extra.DeltaBeam = STRUCTPROFIELEXTRA_DELTABEAM();
    return static_cast<int32_t>(KRPRF_GetType(naam, &extra));
}

// The result is a format and not the number itself: the value only picks the notation, and the
// caller prints it with the buffer. For 12.3 and "N=" the buffer holds "N=%5.1lf", which prints as
// "N= 12.3"; for 150 it holds "N=%5.0lf".
void Vrb_KrachtFormaat(double waarde, const char* letter, char* buffer, int32_t ruimte) {
    if (!buffer || ruimte < 1) return;
    const char* f = std::fabs(waarde) < 99.5 ? "%5.1lf" : waarde < 1e7 ? "%5.0lf" : "%8.3lE";
    // The chosen format is passed as an argument, so its percent sign reaches the buffer unread.
    // The letter becomes part of the later format too, so it should hold no percent sign of its
    // own.
    std::snprintf(buffer, static_cast<size_t>(ruimte), "%s%s", letter ? letter : "", f);
}
