// Pens, brushes and text colours of the connection drawing from the host's style table, with the
// colour rule: colours on screen and output kind 4, on paper and DXF only when asked for.
#include <cstring>

#include "vrbtek.h"

namespace {

// Chooses pens, brushes and text colours by element number from the host's table, or from a
// built-in one when none is set. The table pointer and the colour switch sit in one static state
// that the host fills first. Each request passes the colour rule: where colours do not apply, pens
// come from the paper variant, text turns black and brushes turn white.
struct Staat {
    const VrbStijl* tabel = nullptr;
    int32_t aantal = 0;  // kept beside the table, not read
    int32_t kleur = 0;
};
Staat& S() {
    static Staat s;
    return s;
}

// Derives the other pens from the screen pen: paper is the same line in black, pen1 is twice as
// wide (0.3 becomes 0.6) and pen2 has line style 2. The key is cut to fit, and the zeroed struct
// keeps its terminator.
VrbStijl Maak(const char* sleutel, VrbPen scherm, COLORREF kwast, COLORREF kleur) {
    VrbStijl s{};
    std::strncpy(s.sleutel, sleutel, sizeof s.sleutel - 1);
    s.schermPen = scherm;
    s.papierPen = {scherm.stijl, scherm.breedte, RGB(0, 0, 0)};
    s.kwast = kwast;
    s.kleur = kleur;
    s.pen1 = {scherm.stijl, scherm.breedte * 2.0f, scherm.kleur};
    s.pen2 = {2, scherm.breedte, scherm.kleur};
    return s;
}

const VrbStijl* Tabel() { return S().tabel ? S().tabel : Vrb_StandaardStijlen(); }

const VrbStijl& Element(int32_t n) {
    static const VrbStijl leeg = Maak("", {0, 0.18f, RGB(0, 0, 0)}, RGB(255, 255, 255), RGB(0, 0, 0));
    // Only the library's own table is known to hold every element number the drawing uses.
    if (n < 0 || (!S().tabel && n >= VRB_AANTAL_STIJLEN)) return leeg;
    return Tabel()[n];
}

}  // namespace

const VrbStijl* Vrb_StandaardStijlen() {
    // Filled once, on first use. The inner array is static too, so the returned pointer stays
    // valid for the whole run.
    static const auto tabel = [] {
        static VrbStijl t[VRB_AANTAL_STIJLEN];
        const VrbPen zwart{0, 0.18f, RGB(0, 0, 0)};
        // Every entry first gets a plain black style, so numbers without a line below still draw
        // something usable.
        for (VrbStijl& s : t) s = Maak("", zwart, RGB(255, 255, 255), RGB(0, 0, 0));
        t[0] = Maak("", zwart, RGB(255, 255, 255), RGB(0, 0, 0));
        // System lines and axes are centre lines: dash-dot (a dashed line is a hidden edge).
        t[1] = Maak("STRAM", {3, 0.13f, RGB(0, 128, 0)}, RGB(255, 255, 255), RGB(0, 128, 0));
        t[VRB_EL_MAATV] = Maak("MAATV", {0, 0.13f, RGB(0, 0, 160)}, RGB(255, 255, 255), RGB(0, 0, 160));
        t[VRB_EL_GES_OBJ] = Maak("GES_OBJ", {0, 0.25f, RGB(200, 0, 0)}, RGB(255, 220, 150), RGB(200, 0, 0));
        t[VRB_EL_PROF] = Maak("VRB_PROF", {0, 0.3f, RGB(0, 0, 0)}, RGB(255, 255, 255), RGB(0, 0, 0));
        t[VRB_EL_ASS] = Maak("VRB_ASS", {3, 0.13f, RGB(0, 128, 0)}, RGB(255, 255, 255), RGB(0, 128, 0));
        t[VRB_EL_PROP_WYZ] = Maak("PROP_WYZ", {0, 0.18f, RGB(0, 0, 200)}, RGB(255, 255, 255), RGB(0, 0, 200));
        t[VRB_EL_PROP_INFO] = Maak("PROP_INFO", {0, 0.18f, RGB(60, 60, 60)}, RGB(255, 255, 255), RGB(60, 60, 60));
        t[VRB_EL_MAATV_AANHALING] =
            Maak("MAATV_AANHALING", {0, 0.1f, RGB(0, 0, 160)}, RGB(255, 255, 255), RGB(0, 0, 160));
        t[VRB_EL_HIDDEN] = Maak("VRB_HIDDEN", {1, 0.18f, RGB(0, 0, 0)}, RGB(255, 255, 255), RGB(0, 0, 0));
        t[VRB_EL_HULPLIJN] = Maak("VRB_HULPLIJN", {2, 0.13f, RGB(128, 0, 128)}, RGB(255, 255, 255), RGB(128, 0, 128));
        t[VRB_EL_FILL] = Maak("VRB_FILL", {0, 0.18f, RGB(0, 0, 0)}, RGB(215, 225, 240), RGB(0, 0, 0));
        t[VRB_EL_FILL_CUR] = Maak("VRB_FILL_CUR", {0, 0.18f, RGB(0, 0, 0)}, RGB(255, 200, 120), RGB(0, 0, 0));
        t[103] = Maak("METSELWERK", zwart, RGB(255, 255, 255), RGB(0, 0, 0));
        return t;
    }();
    return tabel;
}

// Keeps the pointer, not a copy: the host's table must live as long as drawing goes on. Passing
// null returns to the built-in styles.
void Vrb_ZetStijlTabel(const VrbStijl* tabel, int32_t aantal, int32_t kleur) {
    S().tabel = tabel;
    S().aantal = aantal;
    S().kleur = kleur;
}

KR_CAPI int32_t Vrb_GetKleurUitvoer() { return S().kleur; }

// A null page has no colours. On DXF, for instance, the answer is the host's switch.
bool Vrb_KleurenGelden(const CKrgPagina* dc) {
    return dc && (dc->soort == VRB_UIT_SCHERM || dc->soort == VRB_UIT_KLEUR || S().kleur != 0);
}

COLORREF Vrb_GetElementKleur(const CKrgPagina* dc, int32_t n) {
    return Vrb_KleurenGelden(dc) ? Element(n).kleur : RGB(0, 0, 0);
}

COLORREF Vrb_Kwast(const CKrgPagina* dc, int32_t n) {
    return Vrb_KleurenGelden(dc) ? Element(n).kwast : RGB(255, 255, 255);
}

bool Vrb_SelectPen(CKrgPagina* dc, int32_t n, int32_t type) {
    if (!dc) return false;
    const VrbStijl& s = Element(n);
    VrbPen pen;
    // The colour rule comes before the type, so without colours an unknown type still selects the
    // paper pen and returns true. With colours it selects the null pen and returns false.
    if (!Vrb_KleurenGelden(dc)) {
        pen = s.papierPen;
    } else if (type == 0) {
        pen = s.schermPen;
    } else if (type == 1) {
        pen = s.pen1;
    } else if (type == 2) {
        pen = s.pen2;
    } else {
        krg_SelectPen(dc, 5, 0.0f, RGB(0, 0, 0), 0);  // the null pen
        return false;
    }
    krg_SelectPen(dc, pen.stijl, pen.breedte, pen.kleur, 0);
    return true;
}

void Vrb_SelectKwast(CKrgPagina* dc, int32_t n, int32_t type) {
    if (!dc) return;
    // Type 1 is white regardless of the colour rule, and type 2 takes the brush of the selected
    // object instead of that of n.
    if (type == 1) krg_SelectBrush(dc, RGB(255, 255, 255));
    else krg_SelectBrush(dc, Vrb_Kwast(dc, type == 2 ? VRB_EL_GES_OBJ : n));
}

// Returns the previous colour, which the caller hands to Vrb_HerstelTekstKleur afterwards. White
// overrules both the element and the colour rule.
COLORREF Vrb_SetTekstKleur(CKrgPagina* dc, int32_t n, int32_t wit) {
    if (!dc) return static_cast<COLORREF>(-1);
    const COLORREF oud = dc->tekstKleur;
    dc->tekstKleur = wit ? RGB(255, 255, 255) : Vrb_GetElementKleur(dc, n);
    return oud;
}

void Vrb_HerstelTekstKleur(CKrgPagina* dc, COLORREF kleur) {
    if (dc) dc->tekstKleur = kleur;
}
