/*
 * Turns profile entries into weighted contours in mm and derives section values from them.
 * KRKDOLIB_CreateOppervlakVerlopendProfielStruct checks the position and picks one of three
 * builders: floor elements, stacked parts or parametric shapes. The last two interpolate their
 * dimensions between the two entries. ProfDlg_ContourEigenschappen passes one entry as both ends,
 * computes the values twice, weighted and unweighted, and stores them in the entry in metres. The
 * entries hold metres and the contours mm, hence the factors of 1000 throughout.
 */
#include "OppervlakProfiel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ProfRec.h"
#include "plat_addr32.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

constexpr double kEps = 2.2e-16;
constexpr char kLabel0[] = "KRKDOLIB_CreateOppervlakVerlopendProfielStruct 0";
constexpr char kLabel1[] = "KRKDOLIB_CreateOppervlakVerlopendProfielStruct 1";

// Linear value at position e, with S at a and T at b. With a = 0, b = 4 and e = 1, the values 100
// and 200 give 125. When the ends coincide it returns S, which avoids a division by zero and lets
// a single entry serve as both ends.
struct Interpolatie {
    double a, b, e;
    double operator()(double S, double T) const {
        const double l = b - a;
        if (l > -kEps && l < 2 * kEps) return S;
        return S + (T - S) / l * (e - a);
    }
};

// Modulus ratio of the compression layer's material to the section's material.
double ModulusVerhouding(const ProfielKeuzeRecord* p, const KrGlobalArray* materialen) {
    if (!materialen || materialen->count <= 0 || !materialen->data) return 1.0;
    auto* m = static_cast<const MateriaalKeuzeRecord*>(materialen->data);
    // A number beyond the list counts as its last material.
    auto index = [&](int nr) { return std::clamp(nr, 1, static_cast<int>(materialen->count)) - 1; };
    const double Es = m[index(p->MatNr)].E;
    // A section material without stiffness would make the division below blow up; the layer then
    // counts with ratio 1.
    if (std::fabs(Es) < 1e-15) return 1.0;
    return m[index(p->DruklaagMatNr)].E / Es;
}

// Level of the section's top in mm, measured from the entry's reference. A height of 0.4 m gives
// 400 for reference 1, 200 for reference 2 and 0 otherwise.
double ReferentieOffset(const ProfielKeuzeRecord* p) {
    switch (p->Referentie) {
        case 1: return p->Hoogte * 1000.0;
        case 2: return p->Hoogte * 1000.0 / 2;
        default: return 0.0;
    }
}

// Level of the layer's underside: ReferentieOffset less the layer's thickness. A height of 0.4 m
// with a layer of 0.05 m gives 350, 150 or -50. Both functions must treat the references alike, or
// the split in Parametrisch lands at the wrong height.
double DruklaagNiveau(const ProfielKeuzeRecord* p) {
    const double h = p->HoogteDruklaag * 1000.0;
    switch (p->Referentie) {
        case 1: return p->Hoogte * 1000.0 - h;
        case 2: return p->Hoogte * 1000.0 / 2 - h;
        default: return -h;
    }
}

Opperv* NieuweOppervlakken(int n) {
    return static_cast<Opperv*>(KRLIB_calloc("Opperv", static_cast<size_t>(n), sizeof(Opperv), __FILE__, __LINE__));
}

// Does nothing for a null contour, so the error paths can call it for pieces that were never made.
void VrijContour(Contour** pts) {
    if (*pts) KRLIB_Free("Contour", pts, sizeof(Contour), __FILE__, __LINE__);
}

// Floor elements of the profile library: the element's shape and a compression layer on top.
int VloerElement(const ProfielKeuzeRecord* p, double n, int* aantal, Opperv** uit) {
    STRUCTPROFIELEXTRA extra;
    ProfRec_VulProfielExtra(p, &extra);
    STR_PRF_VPROFIELVORM vorm{};
    // A profile without a form counts as success with no surfaces: the caller has already set the
    // count to 0 and the pointer to null.
    if (KRPRF_GetVProfielVormVanProfiel(p->Naam, &extra, &vorm, 2) != 0) return 1;
    Contour* pts = nullptr;
    int np = 0;
    const int gemaakt = KRUTL_ContourUitPunten(&vorm, &pts, &np, p->Referentie, p->Hoogte);
    KRPRF_FreeVProfielVorm(&vorm);
    if (!gemaakt || !pts) return 1;
    Opperv* s = NieuweOppervlakken(2);
    if (!s) {
        VrijContour(&pts);
        return 0;
    }
    KRUTL_InitContourDoorsnede(&s[0], pts, np, 0, 1.0, 1.0, -1, kLabel0);
    int telling = 1;
    // HoogteDruklaag is in metres, so a layer of 1 mm or less is left out.
    if (p->HoogteDruklaag > 0.001) {
        // The layer becomes a rectangle over the full width of the element, placed at its highest
        // point; the contour's extremes supply both.
        double xmin = pts[0].y, xmax = pts[0].y, ymax = pts[0].z;
        for (int i = 1; i < np; ++i) {
            xmin = std::min(xmin, pts[i].y);
            xmax = std::max(xmax, pts[i].y);
            ymax = std::max(ymax, pts[i].z);
        }
        Contour* laag = nullptr;
        int nl = 0;
        if (!KRUTL_ContourRechthoek(xmin, xmax, ymax, p->HoogteDruklaag * 1000.0, &laag, &nl)) {
            // Only the first surface has been filled at this point, hence the count of 1.
            KRUTL_FreeOpperv(s, 1);
            return 0;
        }
        // The layer carries the modulus ratio n as its weight, while the element itself has 1.0.
        KRUTL_InitContourDoorsnede(&s[1], laag, nl, 0, n, n, -1, kLabel1);
        telling = 2;
    }
    *aantal = telling;
    *uit = s;
    return 1;
}

int Gestapeld(const ProfielKeuzeRecord* start, const ProfielKeuzeRecord* eind, const Interpolatie& ip, double dz,
              int* aantal, Opperv** uit) {
    // Parts are paired by index, so both ends need the same number of them.
    if (start->DelenAantal != eind->DelenAantal) return 0;
    const GESTAPELD_PROF ps = ProfRec_Delen(start), pe = ProfRec_Delen(eind);
    if (ps.nG_Opperv != start->DelenAantal || pe.nG_Opperv != eind->DelenAantal) return 0;  // parts not reachable
    std::vector<GESTAPELD_PROF_OPPERV> delen(static_cast<size_t>(ps.nG_Opperv));
    for (int i = 0; i < ps.nG_Opperv; ++i) {
        const GESTAPELD_PROF_OPPERV& s = ps.G_Opperv[i];
        const GESTAPELD_PROF_OPPERV& t = pe.G_Opperv[i];
        GESTAPELD_PROF_OPPERV& d = delen[static_cast<size_t>(i)];
        d.z_onder = ip(s.z_onder, t.z_onder);
        d.h = ip(s.h, t.h);
        d.b_onder = ip(s.b_onder, t.b_onder);
        d.b_boven = ip(s.b_boven, t.b_boven);
        d.druklaag = 0;
        // The material is not interpolated; each part takes that of the start entry.
        d.mat = s.mat;
        d.x_onder = ip(s.x_onder, t.x_onder);
        d.x_boven = ip(s.x_boven, t.x_boven);
    }
    GESTAPELD_PROF prof{static_cast<int32_t>(delen.size()), delen.data()};
    Opperv* s = nullptr;
    if (!KRUTL_ContourGestapeldProfiel(&prof, 1.0, &s)) return 0;
    // The stacked contour is built without a shift, so the vertical offset is applied to each part
    // afterwards.
    for (int i = 0; i < prof.nG_Opperv; ++i) KRUTL_VerschuifContour(0.0, dz, s[i].Contour, s[i].n_Contour);
    *aantal = prof.nG_Opperv;
    *uit = s;
    return 1;
}

int Parametrisch(const ProfielKeuzeRecord* start, const ProfielKeuzeRecord* eind, const Interpolatie& ip, double ce,
                 double n, int* aantal, Opperv** uit) {
    const double h = ip(start->Hoogte, eind->Hoogte) * 1000.0;
    const double b = ip(start->Breedte, eind->Breedte) * 1000.0;
    const double H1 = ip(start->Maten[1], eind->Maten[1]) * 1000.0;
    const double B1 = ip(start->Maten[0], eind->Maten[0]) * 1000.0;
    const double H2 = ip(start->Maten[3], eind->Maten[3]) * 1000.0;
    const double B2 = ip(start->Maten[2], eind->Maten[2]) * 1000.0;
    const double hd = ip(start->HoogteDruklaag, eind->HoogteDruklaag) * 1000.0;
    // The shift puts the section's top at the interpolated reference level plus ce.
    const double dz = ce + ip(ReferentieOffset(start), ReferentieOffset(eind));
    Contour* pts = nullptr;
    int np = 0;
    if (KRUTL_CreateContour(start->VormType, h, b, H1, B1, H2, B2, 0.0, dz, 0.0, nullptr, nullptr, &pts, &np) != 1)
        return 0;
    Contour* onder = nullptr;
    Contour* boven = nullptr;
    int no = 0, nb = 0;
    if (std::fabs(hd) > kEps) {
        Contour* eerste = nullptr;
        Contour* ander = nullptr;
        int ne = 0, na = 0;
        // Interpolation is linear, so this level lies exactly hd below dz. With dz = 200 and hd =
        // 50 the cut is at 150.
        const double niveau = ce + ip(DruklaagNiveau(start), DruklaagNiveau(eind));
        if (!KRUTL_SplitContour(pts, np, niveau, &eerste, &ne, &ander, &na, TRUE)) {
            VrijContour(&pts);
            return 0;
        }
        // Only a cut with points on both sides replaces the whole contour, which is then freed.
        // Otherwise the pieces are freed and pts stays in use as one surface.
        if (ne > 0 && na > 0) {
            const bool eersteHoger = eerste[0].z > ander[0].z;
            boven = eersteHoger ? eerste : ander;
            nb = eersteHoger ? ne : na;
            onder = eersteHoger ? ander : eerste;
            no = eersteHoger ? na : ne;
            VrijContour(&pts);
        } else {
            VrijContour(&eerste);
            VrijContour(&ander);
        }
    }
    // No split took place, so the whole contour becomes the first surface with weight 1.0.
    if (!onder) {
        onder = pts;
        no = np;
    }
    Opperv* s = NieuweOppervlakken(boven ? 2 : 1);
    if (!s) {
        VrijContour(&onder);
        VrijContour(&boven);
        return 0;
    }
    KRUTL_InitContourDoorsnede(&s[0], onder, no, 0, 1.0, 1.0, -1, kLabel0);
    if (boven) KRUTL_InitContourDoorsnede(&s[1], boven, nb, 0, n, n, -1, kLabel1);
    *aantal = boven ? 2 : 1;
    *uit = s;
    return 1;
}

}  // namespace

// The result points at the entry's own rows and copies nothing, so it must not be freed and lasts
// no longer than they do.
GESTAPELD_PROF ProfRec_Delen(const ProfielKeuzeRecord* entry) {
    GESTAPELD_PROF prof{0, nullptr};
    if (!entry || entry->DelenAantal <= 0) return prof;
    auto* delen = static_cast<GESTAPELD_PROF_OPPERV*>(win32::AddressOfSlot(static_cast<uint32_t>(entry->DelenPtr)));
    if (!delen) return prof;
    prof.nG_Opperv = entry->DelenAantal;
    prof.G_Opperv = delen;
    return prof;
}

int KRKDOLIB_CreateOppervlakVerlopendProfielStruct(const ProfielKeuzeRecord* start, const ProfielKeuzeRecord* eind,
                                                   const KrGlobalArray* materialen, double a, double b, double c,
                                                   double d, double e, int* aantal, Opperv** oppervlakken) {
    if (!aantal || !oppervlakken) return 0;
    *aantal = 0;
    *oppervlakken = nullptr;
    if (!start || !eind) return 0;
    // The ends may be given in either order; e has to lie between them.
    const double lo = std::min(a, b), hi = std::max(a, b);
    if (e < lo - kEps || e > hi + kEps || start->VormType != eind->VormType) return 0;
    const Interpolatie ip{a, b, e};
    const double n = ModulusVerhouding(start, materialen);
    // Floor elements are built from the start entry alone: nothing is interpolated, and the shifts
    // c and d are not used.
    if (start->Soort == 97 || start->Soort == 98 || start->Soort == 99) return VloerElement(start, n, aantal, oppervlakken);
    if (start->VormType == 27) return Gestapeld(start, eind, ip, ip(c, d), aantal, oppervlakken);
    // These shapes have no contour here, which counts as success with zero surfaces.
    if (start->VormType > 27) return 1;
    return Parametrisch(start, eind, ip, ip(c, d), n, aantal, oppervlakken);
}

int ContourWaarden_Bereken(Opperv* oppervlakken, int aantal, ContourWaarden* uit) {
    // The library call fills 21 values, of which the first five are passed on; uit is filled
    // whatever the status, so check the status before using it.
    double r[21] = {};
    const int status = Contour_SectionProperties(oppervlakken, aantal, 1, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5],
                                                 &r[6], &r[7], &r[8], &r[9], &r[10], &r[11], &r[12], &r[13], &r[14],
                                                 &r[15], &r[16], &r[17], &r[18], &r[19], &r[20]);
    if (uit) *uit = ContourWaarden{r[0], r[1], r[2], r[3], r[4]};
    return status;
}

int ProfDlg_ContourEigenschappen(ProfielKeuzeRecord* entry, const KrGlobalArray* materialen) {
    if (!entry) return 0;
    int aantal = 0;
    Opperv* s = nullptr;
    // With a, b and e all 0 the position check passes and the interpolation returns the entry's
    // own dimensions.
    if (!KRKDOLIB_CreateOppervlakVerlopendProfielStruct(entry, entry, materialen, 0, 0, 0, 0, 0, &aantal, &s)) return 0;
    ContourWaarden w{};
    if (ContourWaarden_Bereken(s, aantal, &w) != CONTOUR_SP_OK) {
        KRUTL_FreeOpperv(s, aantal);
        return 0;
    }
    // From mm² and mm⁴ to m² and m⁴: 80000 mm² becomes 0.08.
    entry->A = w.A / 1e6;
    entry->Iy = w.Iy / 1e12;
    entry->Iz = w.Iz / 1e12;
    // Brings the centroid to a height above the section's underside. For a symmetric section 0.4 m
    // high, zz is -200, 200 or 0 for references 0, 1 and 2, and each case gives 0.2.
    switch (entry->Referentie) {
        case 0: entry->Zs = w.zz / 1000.0 + entry->Hoogte; break;
        case 1: entry->Zs = w.zz / 1000.0; break;
        case 2: entry->Zs = entry->Hoogte / 2 + w.zz / 1000.0; break;
        default: break;
    }
    entry->Ys = entry->Breedte / 2 + w.yz / 1000.0;
    // With the weights set to 1 the second run gives the plain area. It overwrites w, so the
    // weighted values have to be stored before it.
    for (int i = 0; i < aantal; ++i) s[i].n = s[i].nTrekDrukOpp = 1.0;
    const int status = ContourWaarden_Bereken(s, aantal, &w);
    entry->AGemiddeld = w.A / 1e6;
    KRUTL_FreeOpperv(s, aantal);
    return status == CONTOUR_SP_OK ? 1 : 0;
}
