// Point lists of shapes and profiles, and the contour entries made from them.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "prf_intern.h"

using namespace krprf;

namespace {

// Turns profile names, type codes with dimensions and caller-supplied point lists into outlines,
// and hands these out as point buffers, contour arrays or records. A name goes through VormVanNaam
// and a type code through VormVanCode; both give a Vorm, a list of closed polygons whose sign of
// area tells outer parts from openings. Schrijf flattens that list into the caller's buffer, and
// KRPRF_VullenContour later turns such a flat list into contour entries with the opposite sense of
// rotation. The exported functions set their point count to zero before any test, so a refused
// call reports no points.
double Straal(double r) { return r < 1e-3 ? 0 : r; }

// Counts the corner points of all parts together. A part's first point is not repeated at its end,
// so the count is also the exact buffer size Schrijf needs.
int32_t Aantal(const Vorm& v) {
    size_t n = 0;
    for (const auto& p : v.delen) n += p.size();
    return static_cast<int32_t>(n);
}

// Writes a shape into a point buffer: each part starts with kind 1 (outer) or 2 (opening).
bool Schrijf(const Vorm& v, STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten) {
    // All or nothing: the total is compared with the capacity before the first write. A buffer
    // that is null or too small gets no points and a count of 0, not the size that was needed.
    int32_t n = Aantal(v);
    if (nPunten) *nPunten = 0;
    if (!punten || n > capaciteit) return false;
    int32_t k = 0;
    for (const auto& p : v.delen) {
        // A counter-clockwise part has a positive area and is an outer one. A box of two
        // four-point parts is written with kinds 1,0,0,0,2,0,0,0, so the nonzero kinds alone mark
        // where a part begins.
        int soort = Oppervlak(p) >= 0 ? 1 : 2;
        for (size_t i = 0; i < p.size(); ++i) punten[k++] = {i == 0 ? soort : 0, p[i].y, p[i].z, 0.0};
    }
    if (nPunten) *nPunten = k;
    return true;
}

// Reads a[0] to a[4] for every kind, also those that need just one size, and a[5] and a[6] for
// some. The caller's array must be that long. On false v is left as it was.
bool VormVanCode(KRPRF_TYPE code, const double* a, int prec, Vorm& v) {
    if (!a) return false;
    double h = a[0], b = a[1], tw = a[2], tf = a[3], r = Straal(a[4]);
    switch (code) {
        case PRF_B_H: case PRF_STRIP: case PRF_BALK: case PRF_H_B:
            if (h <= 0 || b <= 0) return false;
            v = VormRechthoek(b, h);
            return true;
        case PRF_IPE:
            // Some web must remain between the flanges and some flange beside the web. With tf =
            // 10 a height of 20 is refused, since nothing is left for the web.
            if (h <= 2 * tf || b <= tw || tw <= 0 || tf <= 0) return false;
            v = VormI(h, b, tw, tf, r, prec);
            return true;
        case PRF_UNP:
            if (h <= 2 * tf || b <= tw || tw <= 0 || tf <= 0) return false;
            v = VormU(h, b, tw, tf, r, Straal(a[5]), 0, prec);
            return true;
        case PRF_T:
            if (h <= 0 || tw <= 0 || tf < 0) return false;
            if (tf == 0 || b <= tw) {  // no flange beside the web: the tee is its web plate
                v = VormRechthoek(tw, h);
                return true;
            }
            // Tested after the plate case above, where tf has no meaning for the outline and must
            // not cause a refusal.
            if (h <= tf) return false;
            v = VormT(b, h, tw, tf, r, Straal(a[5]), Straal(a[6]), prec);
            return true;
        case PRF_HOEK:
            // An angle has one thickness for both legs, taken from a[2]; a[3] is not used.
            if (h <= tw || b <= tw || tw <= 0) return false;
            v = VormL(h, b, tw, r, Straal(a[5]), prec);
            return true;
        case PRF_BUIS:
            // Twice the wall may equal the diameter but not exceed it: h = 100 passes with tw = 50
            // and fails with tw = 51.
            if (h <= 0 || tw <= 0 || 2 * tw > h) return false;
            v = VormBuis(h, tw, prec);
            return true;
        case PRF_KOKER:
            // The two corner radii come from a[5] and a[6]; a[3] and a[4] play no part for this
            // kind.
            if (h <= 2 * tw || b <= 2 * tw || tw <= 0) return false;
            v = VormKoker(h, b, tw, Straal(a[5]), Straal(a[6]), prec);
            return true;
        case PRF_ROND:
            if (h <= 0) return false;
            v = VormRond(h, prec);
            return true;
        default:
            return false;
    }
}

// The shape of a name: a database profile or a name with its own dimensions, turned when the
// name says so (top at z = 0, centred).
bool VormVanNaam(const std::string& naam, int prec, Vorm& v) {
    if (!DbBeschikbaar()) return false;
    std::string basis;
    int32_t richting = RichtingUitNaam(naam, &basis);
    // The lookup comes first, so a listed or imported profile keeps its stored shape even when its
    // name could also be read as dimensions.
    if (const Profiel* p = Zoek(basis)) {
        v = VormVan(*p, prec);
    } else {
        KRPRF_TYPE t = KindUitVorm(basis, Lezing::Naam);
        Doorsnede d;
        if (!BerekenParametrisch(basis, t, d, &v, prec)) return false;
    }
    if (v.delen.empty()) return false;
    // A quarter turn that maps (10, 0) to (0, 10). It is a pure rotation without mirroring, so the
    // signs of the areas, and with them the split into outer parts and openings, survive.
    if (richting == 1 || richting == 3) {
        for (auto& p : v.delen)
            for (auto& q : p) q = {-q.z, q.y};
    }
    // The bounds are taken after the turn, since turning swaps width and height. An outline with y
    // from 0 to 100 and z from 0 to 200 is shifted by (-50, -200) and ends at y from -50 to 50 and
    // z from -200 to 0.
    double ymin = 1e300, ymax = -1e300, zmax = -1e300;
    for (const auto& p : v.delen)
        for (const auto& q : p) ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y), zmax = std::max(zmax, q.z);
    Verschuif(v, -(ymin + ymax) / 2, -zmax);
    return true;
}

// int z^3 dA and int y^2 z dA of a shape about (yc, zc), by Green's theorem edge by edge
// (int f dA = loop int F dz with dF/dy = f); the integrands are of degree 4 along an edge, which
// three Gauss points integrate exactly.
void DerdeMomenten(const Vorm& v, double yc, double zc, double& z3, double& y2z) {
    // Gauss points and weights for the interval 0 to 1 instead of -1 to 1; the weights add up to
    // 1, so the edge length enters through dz alone.
    static const double t[3] = {0.5 - 0.5 * std::sqrt(0.6), 0.5, 0.5 + 0.5 * std::sqrt(0.6)};
    static const double g[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    z3 = y2z = 0;
    for (const Poly& p : v.delen)
        for (size_t i = 0; i < p.size(); ++i) {
            const Pt& a = p[i];
            // The modulo joins the last point to the first, which closes the polygon.
            const Pt& b = p[(i + 1) % p.size()];
            const double dz = b.z - a.z;
            for (int k = 0; k < 3; ++k) {
                const double y = a.y - yc + t[k] * (b.y - a.y), z = a.z - zc + t[k] * dz;
                // F is y z^3 for the first integral and y^3 z / 3 for the second. For a unit
                // square with a corner at (yc, zc) just the edge at y = 1 counts, giving 1/4 and
                // 1/6. Openings run the other way round and so subtract themselves.
                z3 += g[k] * y * z * z * z * dz;
                y2z += g[k] * y * y * y * z / 3 * dz;
            }
        }
}

}  // namespace

extern "C" {

// Gives the shear centre distance from the centroid and, for tees, the asymmetry parameter zj.
// Returns 1 for an unturned tee or channel whose shape can be made. In other refused cases both
// outputs stay 0, as they are cleared first.
int32_t KRPRF_MonoSymmetrie(const char* naam, double tf, double tw, double* dwarskrachtcentrum, double* zj) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (dwarskrachtcentrum) *dwarskrachtcentrum = 0;
    if (zj) *zj = 0;
    if (!naam || tf <= 0 || tw <= 0) return 0;
    // Copies at most MAX_PROFLEN - 1 characters, so a text without a terminator within that length
    // is not read further.
    const std::string n(naam, strnlen(naam, MAX_PROFLEN - 1));
    std::string basis;
    if (RichtingUitNaam(n, &basis) != 0) return 0;
    const KRPRF_TYPE soort = KRPRF_GetType(basis.c_str(), nullptr);
    const bool tee = KRPRF_IsProfKenmerk_T_Vormig(soort) != 0, u = KRPRF_IsProfKenmerk_U_Vormig(soort) != 0;
    Vorm v;
    if ((!tee && !u) || !VormVanNaam(basis, PRECISIE_WAARDEN, v)) return 0;
    const Eigenschappen e = Bereken(v);
    if (e.A <= 0 || e.Iy <= 0) return 0;
    // The shear centre of a tee lies where the midlines of flange and stem meet, half a flange
    // thickness below the top. With tf = 10 and the centroid at z = -25, zs is -5 + 25 = 20,
    // measured upwards from the centroid.
    if (tee) {
        // The flange at the top (z = 0), the stem downwards.
        const double zs = -tf / 2 - e.zc;
        double z3 = 0, y2z = 0;
        DerdeMomenten(v, e.yc, e.zc, z3, y2z);
        if (dwarskrachtcentrum) *dwarskrachtcentrum = zs;
        if (zj) *zj = zs - (z3 + y2z) / (2 * e.Iy);
        return 1;
    }
    // The web on the side nearer the centroid.
    const double b = e.ymax - e.ymin, h = e.zmax - e.zmin;
    // The smaller of the two distances from the centroid to the sides is the one to the back of
    // the web, so the result does not depend on which way the channel opens.
    const double rug = std::min(e.yc - e.ymin, e.ymax - e.yc);
    // Sizes between midlines: flange width from the middle of the web, and height between the
    // middles of the flanges.
    const double b_ = b - tw / 2, h_ = h - tf;
    if (b_ <= 0 || h_ <= 0) return 0;
    // The first term is the distance from the web's midline outwards to the shear centre, the rest
    // that from the midline to the centroid. With b_ = 70, h_ = 200, tf = 10, Iy = 2e7, rug = 20
    // and tw = 10 this is 24.5 + 15 = 39.5. For channels zj stays 0.
    if (dwarskrachtcentrum) *dwarskrachtcentrum = b_ * b_ * h_ * h_ * tf / (4 * e.Iy) + rug - tw / 2;
    return 1;
    });
}

// Makes a section from a type code and dimensions without looking up a name. Returns 0 when the
// dimensions do not fit the kind and also when the buffer is too small; a precision below 1 counts
// as 1.
int32_t KRPRF_MaakProfDoorsnede(KRPRF_TYPE eVorm, const double* afm, STR_PRF_VPUNT* punten, int32_t capaciteit,
                                int32_t* nPunten, int32_t precisie) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (nPunten) *nPunten = 0;
    Vorm v;
    if (!VormVanCode(eVorm, afm, std::max(1, precisie), v)) return 0;
    return Schrijf(v, punten, capaciteit, nPunten) ? 1 : 0;
    });
}

// Builds the contour array of a section from a flat point list. The array is allocated here and
// belongs to opperv on success; every refusal happens before opperv is touched.
int32_t KRPRF_VullenContour(const char* szAanroeper, const STR_PRF_VPUNT* punten, int32_t nPunten,
                            STR_PRF_OPPERV* opperv, double* ymin, double* ymax, double* zmin, double* zmax) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (!punten || !opperv || nPunten < 3) return 0;
    struct Deel {
        int soort;
        Poly p;
    };
    std::vector<Deel> delen;
    for (int32_t i = 0; i < nPunten; ++i) {
        // The first point opens a part whatever its kind, so back() below has an element. Any kind
        // other than 2 counts as outer.
        if (i == 0 || punten[i].iSoort > 0) delen.push_back({punten[i].iSoort == 2 ? 2 : 1, {}});
        delen.back().p.push_back({punten[i].y, punten[i].z});
    }
    std::vector<STR_PRF_CONTOURPUNT> uit;
    for (auto& d : delen) {
        // The contour convention counts clockwise outlines positive: outer parts clockwise,
        // openings counter-clockwise.
        bool tegenKlok = Oppervlak(d.p) > 0;
        // Reverses an outer part that runs counter-clockwise and an opening that does not; the
        // other two combinations already fit.
        if ((d.soort == 1) == tegenKlok) std::reverse(d.p.begin(), d.p.end());
        // Type 1 marks the first point of every part after the first, where the path jumps instead
        // of drawing an edge.
        for (size_t j = 0; j < d.p.size(); ++j)
            uit.push_back({d.p[j].y, d.p[j].z, j == 0 && !uit.empty() ? 1 : 0});
        const Pt& eerste = d.p.front();
        const Pt& laatste = d.p.back();
        // Repeats the first point to close the ring, unless the list was already closed to within
        // 1e-10, which would give an edge of no length.
        if (std::fabs(eerste.y - laatste.y) >= 1e-10 || std::fabs(eerste.z - laatste.z) >= 1e-10)
            uit.push_back({eerste.y, eerste.z, 0});
    }
    // With several parts the path jumps back to its very start. A square with a square opening
    // thus gets 5 + 5 + 1 = 11 entries.
    if (delen.size() > 1) uit.push_back({uit.front().y, uit.front().z, 1});
    auto* c = static_cast<STR_PRF_CONTOURPUNT*>(
        KRLIB_calloc("Contour", uit.size(), sizeof(STR_PRF_CONTOURPUNT), szAanroeper ? szAanroeper : __FILE__, __LINE__));
    if (!c) return 0;
    std::copy(uit.begin(), uit.end(), c);
    opperv->n_Contour = static_cast<int32_t>(uit.size());
    opperv->Contour = c;
    opperv->direction = 0;
    opperv->n = 1.0;
    opperv->nTrekDrukOpp = 1.0;
    opperv->VlakTypeBrand = -1;
    // The section values are cleared here, not calculated.
    opperv->A = opperv->Iy = opperv->Iz = 0;
    // The bounds are widened, not set: the caller must give them starting values, and can pass the
    // same four through several calls to get the bounds of a whole section.
    for (const auto& q : uit) {
        const double y = q.y, z = q.z;  // the record is packed: no references to its fields
        if (ymin) *ymin = std::min(*ymin, y);
        if (ymax) *ymax = std::max(*ymax, y);
        if (zmin) *zmin = std::min(*zmin, z);
        if (zmax) *zmax = std::max(*zmax, z);
    }
    return 1;
    });
}

// Copies the coordinates of one point. The type becomes 0 whatever the point's kind, so the start
// of a part is not carried over.
void KRPRF_Copy_CC_from_DSN(STR_PRF_CONTOURPUNT* contourPunt, const STR_PRF_VPUNT* punt) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!contourPunt || !punt) return;
    contourPunt->y = punt->y;
    contourPunt->z = punt->z;
    contourPunt->eType = 0;
    });
}

// Gives a named profile's outline in a newly allocated list. The record is reset before the
// lookup, so it holds no pointer after a failure; one filled earlier must go through
// KRPRF_FreeVProfielVorm first, or its list is lost.
int32_t KRPRF_GetVProfielVormVanProfiel(const char* szProfiel, const STRUCTPROFIELEXTRA*, STR_PRF_VPROFIELVORM* vorm,
                                        int32_t precisie) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> int32_t {
    if (!vorm) return KRPRF_ONGELDIG;
    vorm->nPunten = 0, vorm->pPunten = nullptr, vorm->nContouren = 0;
    Vorm v;
    // A level of at most 64 (256 segments a quarter circle) keeps the point count in range.
    if (!VormVanNaam(szProfiel ? std::string(szProfiel, strnlen(szProfiel, MAX_PROFLEN - 1)) : "",
                     4 * std::clamp(precisie, 1, 64), v))
        return KRPRF_ONBEKEND;
    int32_t n = Aantal(v);
    // The count is stored in 16 bits; a larger one is refused rather than cut off.
    if (n > 32767) return KRPRF_ONGELDIG;
    auto* p = static_cast<STR_PRF_VPUNT*>(KRLIB_calloc("STR_PRF_VPUNT", static_cast<size_t>(n), sizeof(STR_PRF_VPUNT),
                                                       __FILE__, __LINE__));
    if (!p) return KRPRF_ONGELDIG;
    int32_t geschreven = 0;
    // The buffer was sized with the same count, so the capacity test in Schrijf passes.
    Schrijf(v, p, n, &geschreven);
    vorm->nPunten = static_cast<int16_t>(geschreven);
    vorm->pPunten = p;
    vorm->nContouren = static_cast<int32_t>(v.delen.size());
    return KRPRF_OK;
    });
}

int32_t GetVProfielVormVanProfiel(const char* szProfiel, const STRUCTPROFIELEXTRA* extra, STR_PRF_VPROFIELVORM* vorm,
                                  int32_t precisie) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> int32_t {
    return KRPRF_GetVProfielVormVanProfiel(szProfiel, extra, vorm, precisie);
    });
}

// Releases the list under the tag it was allocated with. The fields are cleared afterwards, so a
// second call on the same record does nothing.
void KRPRF_FreeVProfielVorm(STR_PRF_VPROFIELVORM* vorm) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!vorm) return;
    if (vorm->pPunten) KRLIB_Free("STR_PRF_VPUNT", &vorm->pPunten, sizeof(STR_PRF_VPUNT), __FILE__, __LINE__);
    vorm->pPunten = nullptr;
    vorm->nPunten = 0;
    vorm->nContouren = 0;
    });
}

int32_t KRPRF_IFB_geg(const char* profiel, double* d1, double* bu1, double* bu2, double* tu, char* suffix,
                      int32_t suffixSize, STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten,
                      int32_t precisie) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (nPunten) *nPunten = 0;
    IntLigNaam n;
    std::string naam = profiel ? profiel : "";
    // The name must parse as an integrated beam and be of this very kind; SFB and THQ names have
    // their own functions.
    if (!DbBeschikbaar() || !LeesIntLig(naam, n) || n.type != PRF_IFB) return 0;
    Doorsnede d;
    Vorm v;
    if (!BerekenParametrisch(naam, PRF_IFB, d, &v, std::max(1, precisie))) return 0;
    Verschuif(v, 0, n.d1);  // the top face of the bottom plate at z = 0
    if (d1) *d1 = n.d1;
    if (bu1) *bu1 = n.bu1;
    if (bu2) *bu2 = n.bu2;
    if (tu) *tu = n.tu;
    Kopieer(suffix, suffixSize, n.ouder);
    // The outcome is not passed on: the dimensions are valid without a buffer, and a count of 0
    // tells the caller that no points were written.
    Schrijf(v, punten, capaciteit, nPunten);
    return 1;
    });
}

int32_t KRPRF_SFB_geg(const char* profiel, double* d1, double* bu1, double* bu2, double* tp, char* suffix,
                      int32_t suffixSize, STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten,
                      int32_t precisie) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (nPunten) *nPunten = 0;
    IntLigNaam n;
    std::string naam = profiel ? profiel : "";
    if (!DbBeschikbaar() || !LeesIntLig(naam, n) || n.type != PRF_SFB) return 0;
    Doorsnede d;
    Vorm v;
    if (!BerekenParametrisch(naam, PRF_SFB, d, &v, std::max(1, precisie))) return 0;
    // With a total height of 220 and a plate of 20 the shift is 100, half the height of the
    // profile without its plate.
    Verschuif(v, 0, (d.h - n.tu) / 2);  // the standard profile centred on z = 0
    if (d1) *d1 = n.d1;
    if (bu1) *bu1 = n.bu1;
    if (bu2) *bu2 = n.bu2;
    if (tp) *tp = n.tu;
    Kopieer(suffix, suffixSize, n.ouder);
    Schrijf(v, punten, capaciteit, nPunten);
    return 1;
    });
}

int32_t KRPRF_THQ_geg(const char* profiel, double* d1, double* d2, double* d3, double* d4, double* d5, double* d6,
                      double* d7, STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten, int32_t precisie) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (nPunten) *nPunten = 0;
    IntLigNaam n;
    std::string naam = profiel ? profiel : "";
    // The open state of the database is not tested here, unlike for the IFB and SFB kinds: the
    // dimensions returned are those read from the name.
    if (!LeesIntLig(naam, n) || n.type != PRF_THQ) return 0;
    Doorsnede d;
    Vorm v;
    if (!BerekenParametrisch(naam, PRF_THQ, d, &v, std::max(1, precisie))) return 0;
    if (d1) *d1 = n.d1;
    if (d2) *d2 = n.tw;
    if (d3) *d3 = n.bo;
    if (d4) *d4 = n.to;
    if (d5) *d5 = n.bu1;
    if (d6) *d6 = n.bu2;
    if (d7) *d7 = n.tu;
    Schrijf(v, punten, capaciteit, nPunten);
    return 1;
    });
}

int32_t KRPRF_KP_Dividared_geg(const char* profiel, const STRUCTPROFIELEXTRA_KP_DIVIDARED* data, double* d1,
                               double* d2, double* d3, double* d4, double* d5, double* d6, double* d7,
                               STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten, int32_t precisie) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (nPunten) *nPunten = 0;
    STRUCTPROFIELEXTRA_KP_DIVIDARED c{};
    // Data from the caller with a floor height above 0 goes before the name, and then neither the
    // name nor the database is consulted.
    if (data && data->dh_vloer > 0) {
        c = *data;
    } else {
        int32_t err = 0;
        if (!DbBeschikbaar() || !DividaredData(profiel ? profiel : "", c, err)) return 0;
    }
    if (c.dh_vloer <= c.dto || c.dtw <= 0 || c.dbo <= 0 || c.dbu <= 0) return 0;
    Vorm v;
    SectieDividared(c, &v, std::max(1, precisie));
    if (d1) *d1 = c.dh_vloer;
    // The web thickness and the bottom plate width are handed out in halves: dbu = 400 gives 200
    // in both d5 and d6.
    if (d2) *d2 = c.dtw / 2;
    if (d3) *d3 = c.dbo;
    if (d4) *d4 = c.dto;
    if (d5) *d5 = c.dbu / 2;
    if (d6) *d6 = c.dbu / 2;
    if (d7) *d7 = c.dtu;
    Schrijf(v, punten, capaciteit, nPunten);
    return 1;
    });
}

// Fills a table of kDividaredVlakken plane parts. The buffer must hold that many records of
// kDividaredVlakRecord bytes; its size is known here just through nVlakken.
int32_t KRPRF_KP_Dividared_GetVlakkenModel(const char* szProfiel, const STRUCTPROFIELEXTRA_KP_DIVIDARED* data,
                                           int32_t eModel, int32_t eMetSchot, int32_t precisie, int32_t nVlakken,
                                           void* vlakken) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (eModel != 1 || precisie < 1 || nVlakken < kDividaredVlakken || !vlakken) return 0;
    STRUCTPROFIELEXTRA_KP_DIVIDARED c{};
    if (data && data->dh_vloer > 0) {
        c = *data;
    } else {
        int32_t err = 0;
        if (!DbBeschikbaar() || !DividaredData(szProfiel ? szProfiel : "", c, err)) return 0;
    }
    if (c.dh_vloer <= c.dto || c.dtw <= 0 || c.dbo <= 0 || c.dbu <= 0) return 0;
    // The section through the web slots, as its outline: the web legs end the slot below the top
    // plate; levels from the underside of the bottom plate.
    const double hw = c.dh_vloer - c.dto - c.dBreedteSlobgatLijf;
    if (hw <= 0) return 0;
    // The clear width between the web legs, and the slot width to take off the top plate, which is
    // 0 unless the data asks for the section with the hole.
    const double binnen = c.dz - c.dtw, sf = c.eDoorsnedeMetGatBovenBerekend ? c.dBreedteSlobgatFlens : 0;
    const bool schot = eMetSchot != 0 && c.dHoogteSchot > 0 && c.dDikteSchot > 0;
    struct Deel {
        double h, b, y;
    };
    // Cleared first, so places not filled below, such as the stiffener when there is none, come
    // out as zero parts and the other parts keep their fixed numbers.
    Deel d[kDividaredVlakken] = {};
    d[0] = {c.dtu, binnen, 0};              // bottom plate between the web legs
    d[1] = {c.dtu, c.dbu - binnen, 0};      // the rest of the bottom plate
    if (schot) d[2] = {c.dHoogteSchot, c.dDikteSchot, c.dtu};  // stiffener
    d[4] = {c.dBreedteSlobgatLijf, 0, c.dtu + hw};  // the web at its slot: no steel in this section
    // With hw = 200 and dtu = 10 the quarters start at 10, 60, 110 and 160. The slot follows at
    // 210, and with its 40 it ends at 250, where the top plate begins.
    for (int k = 0; k < 4; ++k) d[5 + k] = {hw / 4, c.dtw, c.dtu + k * hw / 4};  // the web in quarters
    d[9] = {c.dto, c.dbo - sf, c.dtu + c.dh_vloer - c.dto};  // top plate
    d[10] = {c.dtu, 0, 0};  // the bottom plate's reference for its check in fire: no area of its own
    auto* uit = static_cast<unsigned char*>(vlakken);
    for (int i = 0; i < kDividaredVlakken; ++i) {
        // Each record starts with four floats: height, width, level and area. They are copied as
        // bytes, so the buffer needs no alignment; anything further in a record stays as the
        // caller had it.
        const float w[4] = {static_cast<float>(d[i].h), static_cast<float>(d[i].b), static_cast<float>(d[i].y),
                            static_cast<float>(d[i].h * d[i].b)};
        std::memcpy(uit + static_cast<size_t>(i) * kDividaredVlakRecord, w, sizeof w);
    }
    return 1;
    });
}

// Gives the data of a castellated section by name. The tee sizes come from the calculated section,
// while the name of the starting profile comes from the parsed name.
int32_t KRPRF_Raat_geg(const char* szProfiel, double* a_Tstuk, double* hs_Tstuk, char* szUitgangsProfiel,
                       int32_t dimUitgangsProfiel, STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten,
                       int32_t precisie) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (nPunten) *nPunten = 0;
    RaatNaam n;
    std::string naam = szProfiel ? szProfiel : "";
    if (!DbBeschikbaar() || !LeesRaat(naam, n)) return 0;
    Doorsnede d;
    Vorm v;
    if (!BerekenParametrisch(naam, n.type, d, &v, std::max(1, precisie))) return 0;
    if (a_Tstuk) *a_Tstuk = d.aT;
    if (hs_Tstuk) *hs_Tstuk = d.hsT;
    Kopieer(szUitgangsProfiel, dimUitgangsProfiel, n.ouder);
    Schrijf(v, punten, capaciteit, nPunten);
    return 1;
    });
}

}  // extern "C"
