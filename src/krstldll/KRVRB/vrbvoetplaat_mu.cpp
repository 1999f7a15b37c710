// The moment resistance of a column base plate from the stress-strain diagrams.
#include "vrbvoetplaat_mu.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "contour.h"
#include "kr_guard.h"
#include "plat_addr32.h"
#include "plat_krbet.h"
#include "plat_krlib.h"
#include "vrbvoetplaat_drukzone.h"

namespace {

// Builds the concrete and anchor steel, the section of the compression print and its bars, and
// takes the two moment resistances from the ends of the moment-curvature diagram at normal force
// N. If M lies within the resistance of the chosen direction, a second analysis gives the strains,
// which go out as fibres. One Werk object owns the materials, contours, bars and section, and its
// destructor releases them on each return. What the caller keeps is therefore copied out first,
// and a copy of the part areas has its own release function.
constexpr double kKlein = 2.2e-16;
constexpr int kCirkelPunten = 72;

template <class T>
T* Alloc(const char* tag, size_t n) {
    return static_cast<T*>(KRLIB_calloc(tag, n, sizeof(T), __FILE__, __LINE__));
}
// Null is accepted, so the destructor can pass members that were never filled. The address slot is
// released while p still holds the address, and p ends as null, so a second call does nothing.
template <class T>
void Vrij(const char* tag, T*& p) {
    if (!p) return;
    win32::ReleaseAddressSlot(p);
    KRLIB_Free(tag, &p, sizeof(T), __FILE__, __LINE__);
    p = nullptr;
}

// Everything one analysis allocates; released at the end of the call whatever happened.
struct Werk {
    KRBET_HMATERIAAL beton{}, staal{};
    STR_SIGMAEPSDIAGRAM* diagram = nullptr;
    STR_SIGMAEPSTAK* takken = nullptr;
    BETONDRSN* drsn = nullptr;
    OPPERVLAK* opp = nullptr;
    int32_t nOpp = 0;
    Contour* contour[2] = {nullptr, nullptr};
    LANGSWAPENING* staven = nullptr;

    // The section's calculation data goes first, while the materials, bars and contours it refers
    // to still exist. The steel goes before the diagram and branches that were attached to it.
    ~Werk() {
        if (drsn) KRBET_Delete_Drsn_Ber(drsn);
        EN2_P11_3_1_Delete_Beton(&beton);
        EN2_P11_3_2_Delete_BetonStaal(&staal);
        Vrij("STR_SIGMAEPSTAK", takken);
        Vrij("STR_SIGMAEPSDIAGRAM", diagram);
        Vrij("LangsWapening", staven);
        for (Contour*& c : contour) Vrij("Contour", c);
        Vrij("Oppervlak", opp);
        Vrij("BETONDRSN", drsn);
    }
};

// The concrete of fjd: fck,eq = fjd gamma_c / alpha_cc so that alpha_cc fck,eq / gamma_c = fjd.
bool BetonMateriaal(Werk& w, float fb_d, double kb, int32_t gewapend) {
    double gc = 0, gs = 0, gp = 0, acc = 0, act = 0;
    EN2_P11_NA_2_4_2_4_tabel_2_1N(0, &gc, &gs, &gp);
    const double fjd = KRVRB_Voetplaat_fjud(static_cast<float>(kb), fb_d);
    KRBET_Bepaling_Alpha_cc_en_ct(0, gewapend, &acc, &act);
    // Written as a negation so that NaN is refused as well as zero; acc is the divisor below.
    if (!(acc > 0) || !(gc > 0)) return false;
    // With fjd = 20, gc = 1.5 and acc = 1 this gives 30, and 30 * 1 / 1.5 is 20 again.
    const double fck_eq = fjd * gc / acc;
    return EN2_P11_3_1_Create_Beton(fck_eq, 0, 0.0, 3, 0, 0, gewapend, 0, 0.0, 0.0, 0.0, 2.7, 2, &w.beton) == 1 &&
           w.beton.get();
}

// The anchor steel with its diagram of three points: 0, the yield point ft_s / E and eps_t_su.
// The material made for the anchors carries the diagram itself (no second copy is needed).
bool StaalMateriaal(Werk& w, double ft_s, double E, double eps_t_su) {
    if (EN2_P11_3_2_Create_BetonStaal(ft_s, 2, 0, 0, eps_t_su, &w.staal) != 1 || !w.staal.get()) return false;
    w.diagram = Alloc<STR_SIGMAEPSDIAGRAM>("STR_SIGMAEPSDIAGRAM", 1);
    if (!w.diagram) return false;
    STR_SIGMAEPSDIAGRAM& d = *w.diagram;
    std::strncpy(d.text, "Sterkte", sizeof d.text - 1);
    d.type = 1;
    // The points go in by rising strain, because the loop below makes a branch from each point to
    // the next.
    KRBET_AddPoint2SE(&d, "Eps s=0", 0.0, 0.0, 0, 999);
    KRBET_AddPoint2SE(&d, "Eps s=Eps ydt", ft_s / E, ft_s, 1007, 5);
    KRBET_AddPoint2SE(&d, "Eps s=Eps su", eps_t_su, ft_s, 1008, 0);
    w.takken = Alloc<STR_SIGMAEPSTAK>("STR_SIGMAEPSTAK", d.n_Punt);
    if (!w.takken) return false;
    for (int32_t i = 0; i < d.n_Punt; ++i) {
        STR_SIGMAEPSTAK& t = w.takken[i];
        const STR_SIGMAEPSPUNT& p = d.Punt[i];
        std::memcpy(t.text, p.text, sizeof t.text);
        t.eTypeSpanning = p.eTypeSpanning;
        t.detail_nivo = p.detail_nivo;
        t.eps_van = p.eps;
        // The branch is the straight line b * eps + c. For ft_s = 400, E = 200000 and eps_t_su =
        // 0.02 the first has b = 400 / 0.002 = 200000 and c = 0, the second b = 0 and c = 400. The
        // last point has no successor and closes the diagram with a branch of zero length at
        // constant stress.
        if (i + 1 < d.n_Punt) {
            const STR_SIGMAEPSPUNT& q = d.Punt[i + 1];
            t.eps_tot = q.eps;
            t.a = 0;
            t.b = (q.sigma - p.sigma) / (q.eps - p.eps);
            t.c = p.sigma - t.b * p.eps;
        } else {
            t.eps_tot = p.eps;
            t.a = t.b = 0;
            t.c = p.sigma;
        }
    }
    d.n_Tak = d.n_Punt;
    d.Tak = w.takken;
    KRBET_Set_Materiaal_Diagram(w.staal, w.diagram);
    return true;
}

// The area only borrows the contour; Werk releases it through its own pointer. The cast requires
// Contour and STR_PRF_CONTOURPUNT to have the same layout.
void ZetContour(OPPERVLAK& o, KRBET_MATERIAAL* m, int32_t vorm, Contour* c, int n) {
    o.Materiaal = m;
    o.e2Vorm = static_cast<int16_t>(vorm);
    o.nContour = n;
    o.Contour = reinterpret_cast<STR_PRF_CONTOURPUNT*>(c);
}

// A circle of a diameter about the origin, clockwise, as a polygon of 72 points (the contour
// builder has no circle shape); null when memory runs out.
Contour* Cirkel(double D) {
    Contour* c = Alloc<Contour>("Contour", kCirkelPunten);
    if (!c) return nullptr;
    for (int i = 0; i < kCirkelPunten; ++i) {
        // The negative angle gives the clockwise order. The points lie on the circle 5 degrees
        // apart, so the polygon has about 0.13 % less area than the circle.
        const double t = -2 * std::numbers::pi * i / kCirkelPunten;
        c[i] = Contour{D / 2 * std::cos(t), D / 2 * std::sin(t), CONTOURLIJN};
    }
    return c;
}

bool Contouren(Werk& w, int32_t vorm, double Htot, double breedte, double h1, double i1, double h3, double i2,
               double ring) {
    w.drsn = Alloc<BETONDRSN>("BETONDRSN", 1);
    if (!w.drsn || !KRBET_Init_Drsn(w.drsn, 0, 28)) return false;
    if (vorm == VRB_PRENT_RECHTHOEK || vorm == VRB_PRENT_KOKER || vorm == VRB_PRENT_I) {
        Contour* c = nullptr;
        int n = 0;
        if (KRUTL_CreateContour(static_cast<short>(vorm), Htot, breedte, h1, i1, h3, i2, 0, 0, 0, nullptr, nullptr,
                                &c, &n) != 1 || !c)
            return false;
        // Handed to Werk at once, so that a failure further on still releases it.
        w.contour[0] = c;
        // The builder puts the first height at the top; mirrored, it lies at the lower side of the
        // section, where the upper plate edge and its anchor rows are (bar level -(v + x0)).
        KRUTL_SpiegelZ(0.0, c, n);
        // Mirroring turns the direction of travel around; reversing the point order restores it.
        KRUTL_KeerVolgordeOm(c, n);
        KRUTL_VerschuifContour(0.0, -Htot / 2, c, n);
        w.opp = Alloc<OPPERVLAK>("Oppervlak", 1);
        if (!w.opp) return false;
        ZetContour(w.opp[0], w.beton, vorm, c, n);
        w.nOpp = 1;
    } else if (vorm == VRB_PRENT_RING) {
        Contour* buiten = Cirkel(Htot);
        w.contour[0] = buiten;
        if (!buiten) return false;
        // For the ring h1 and h3 limit the height and i1 and i2 the width. With Htot = 200, h1 =
        // 80 and h3 = 90, m is 80 and z is kept between -80 and 90. Points beyond a limit move
        // onto it, so the number of points stays the same.
        const double m = std::min(Htot / 2, h1);
        for (int i = 0; i < kCirkelPunten; ++i) {
            Contour& p = buiten[i];
            p.y = p.y >= 0 ? std::min(p.y, i1) : std::max(p.y, -i2);
            p.z = p.z >= 0 ? std::min(p.z, h1 + h3 - m) : std::max(p.z, -m);
        }
        // The floor of 1.0 keeps a real inner polygon when the ring is as wide as the radius or
        // wider: Htot = 200 with ring = 120 would give -40.
        Contour* binnen = Cirkel(std::max(1.0, Htot - 2 * ring));
        w.contour[1] = binnen;
        if (!binnen) return false;
        // The inner circle runs against the outer one, so its signed area has the opposite sign
        // and it acts as a hole.
        KRUTL_KeerVolgordeOm(binnen, kCirkelPunten);
        w.opp = Alloc<OPPERVLAK>("Oppervlak", 2);
        if (!w.opp) return false;
        ZetContour(w.opp[0], w.beton, 26, buiten, kCirkelPunten);
        ZetContour(w.opp[1], w.beton, 26, binnen, kCirkelPunten);
        w.nOpp = 2;
    } else {
        return false;
    }
    KRBET_Set_Drsn_Oppervlak(w.drsn, 0, w.nOpp, w.opp);
    return true;
}

// Returns 0 only when memory runs out; having nothing to copy counts as success. The array and its
// count are stored before the contours are made, so the release function can also clean up a
// partial copy.
int32_t Kopieer(const Werk& w, VRB_VOETPLAAT_OPPERVLAKKEN* kopie) {
    if (!kopie || !w.opp || w.nOpp <= 0) return 1;
    OPPERVLAK* o = Alloc<OPPERVLAK>("Copy_Oppervlak - oppervlak", w.nOpp);
    if (!o) return 0;
    kopie->opp = o;
    kopie->n = w.nOpp;
    for (int32_t i = 0; i < w.nOpp; ++i) {
        std::memcpy(static_cast<void*>(&o[i]), &w.opp[i], sizeof(OPPERVLAK));
        // The copied pointer still belongs to Werk. Without clearing it, a failed allocation below
        // would leave the caller releasing a contour that Werk releases too.
        o[i].Contour = nullptr;
        const int32_t n = w.opp[i].nContour;
        const STR_PRF_CONTOURPUNT* bron = w.opp[i].Contour;
        // At least one point is requested, so that null means lack of memory and not an empty
        // contour.
        auto* c = Alloc<STR_PRF_CONTOURPUNT>("Copy_Oppervlak - contour", std::max(n, 1));
        if (!c) return 0;
        if (bron && n > 0) std::memcpy(c, bron, sizeof(STR_PRF_CONTOURPUNT) * n);
        o[i].Contour = c;
        // The material is deleted with Werk, so the copy must not keep its handle.
        o[i].Materiaal = nullptr;
    }
    return 1;
}

}  // namespace

KR_CAPI int32_t Bepaal_Mu_voetplaat(double /*kubus*/, float fb_d, double kb, double ft_s, double E, double eps_t_su,
                                    int32_t vorm, double Htot, double breedte, double hoogte1, double inspring1,
                                    double hoogte3, double inspring2, double ringbreedte, const double* staven,
                                    int32_t nStaven, double A_staaf, double N, double M, double* Mu_a, double* Mu_b,
                                    double* waarde_laatste, double* waarde_eerste, int32_t* status, double* x,
                                    double* uit26, double* uit27, VRB_VOETPLAAT_VEZEL* vezels, int32_t capaciteit,
                                    int32_t* nVezels, int32_t richting, int32_t gewapend,
                                    VRB_VOETPLAAT_OPPERVLAKKEN* kopie) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        double dummy = 0;
        int32_t idummy = 0;
        double& mua = Mu_a ? *Mu_a : dummy;
        double& mub = Mu_b ? *Mu_b : dummy;
        int32_t& st = status ? *status : idummy;
        mua = mub = 0;
        if (waarde_laatste) *waarde_laatste = 0;
        if (waarde_eerste) *waarde_eerste = 0;
        // Status 1 is the starting value and also stays when the call fails early, so the result
        // must be read before the status.
        st = 1;
        if (x) *x = 0;
        if (uit26) *uit26 = 0;
        if (uit27) *uit27 = 0;
        if (nVezels) *nVezels = 0;
        // An earlier copy is overwritten here without being released; the caller frees it before
        // using the structure again.
        if (kopie) kopie->n = 0, kopie->opp = nullptr;
        if (A_staaf < kKlein || ft_s < kKlein || E < kKlein || eps_t_su < kKlein) return 0;
        if (!staven || nStaven < 0) return 0;
        const int16_t norm = KRLIB_GetNormBeton();
        // Without a Eurocode variant there are no materials, and a section without materials has
        // nothing to analyse: that is a failure, not a result.
        if (norm < 2 || norm > 4) return 0;
        Werk w;
        if (!BetonMateriaal(w, fb_d, kb, gewapend)) return 0;
        if (!StaalMateriaal(w, ft_s, E, eps_t_su)) return 0;
        if (!Contouren(w, vorm, Htot, breedte, hoogte1, inspring1, hoogte3, inspring2, ringbreedte)) return 0;
        // The bars, with room for the two extra bars.
        w.staven = Alloc<LANGSWAPENING>("LangsWapening", static_cast<size_t>(nStaven) + 2);
        if (!w.staven) return 0;
        // The diameter of a round bar of the given area: 314.16 gives 20.
        const double phi = std::sqrt(4 * A_staaf / std::numbers::pi);
        for (int32_t i = 0; i < nStaven; ++i)
            KRBET_SetLangsWapItem(&w.staven[i], staven[2 * i], staven[2 * i + 1], phi, 0, 1, w.staal, 1.0, 1.0, 0, 0,
                                  0.0, 0, 0.0, 0.0, 0);
        KRBET_Set_Drsn_LangsWapening(w.drsn, nStaven, w.staven, nullptr);
        // The result is 0 here, yet the part areas are still copied, so the caller has to free
        // them after this failure too.
        if (KRBET_Bepaal_Drsn_Grootheden(w.drsn, 0, 2, 0, 0) != 1) return Kopieer(w, kopie) & 0;
        // Two thin bars at the extent of the first part when no anchor lies within it.
        const double y0 = w.opp[0].ymin, y1 = w.opp[0].ymax;
        bool binnen = false;
        for (int32_t i = 0; i < nStaven; ++i) binnen = binnen || (staven[2 * i + 1] >= y0 && staven[2 * i + 1] <= y1);
        int32_t nTot = nStaven;
        if (!binnen) {
            // The diameter of 0.2 gives an area of about 0.03, negligible beside a real anchor.
            // These bars do count in nTot, so they can appear among the fibres when active.
            KRBET_SetLangsWapItem(&w.staven[nTot++], 0.0, y0, 0.2, 0, 1, w.staal, 1.0, 1.0, 0, 0, 0.0, 0, 0.0, 0.0, 0);
            KRBET_SetLangsWapItem(&w.staven[nTot++], 0.0, y1, 0.2, 0, 1, w.staal, 1.0, 1.0, 0, 0, 0.0, 0, 0.0, 0.0, 0);
            KRBET_Set_Drsn_LangsWapening(w.drsn, nTot, w.staven, nullptr);
        }
        int32_t rc = 0;
        KRBET_MNK_DIAGRAM diag{};
        if (KRBET_Bepaal_MnkDiagram(w.drsn, N, 0, 0, 5, 1, &diag, 0) == 1 && diag.nPunt > 0) {
            const KRBET_MNK_PUNT &laatste = diag.Punt[diag.nPunt - 1], &eerste = diag.Punt[0];
            mua = laatste.M, mub = eerste.M;
            if (waarde_laatste) *waarde_laatste = laatste.kappa;
            if (waarde_eerste) *waarde_eerste = eerste.kappa;
            const double Mdir = richting == 1 ? mua : mub;
            // From here the resistances are a valid result, even if M exceeds them and the status
            // stays 1.
            rc = 1;
            // Only magnitudes are compared: a resistance of -50 admits M = 40 but not M = 60.
            if (std::fabs(Mdir) > std::fabs(M) || std::fabs(std::fabs(Mdir) - std::fabs(M)) < kKlein) {
                KRBET_REK_RESULTAAT res{};
                int32_t code = 0;
                std::vector<KRBET_STAAF_RESULTAAT> uit(static_cast<size_t>(nTot));
                if (KRBET_Bepaal_Optredende_Rekken(w.drsn, N, M, 0, &res, &code, 0, uit.data()) != 1) {
                    rc = 0;
                } else if (code == KRBET_REK_GEEN_EVENWICHT_N || code == KRBET_REK_GEEN_EVENWICHT_M) {
                    st = -1;
                } else {
                    int32_t actief = 0;
                    for (const KRBET_STAAF_RESULTAAT& u : uit) actief += u.bActief ? 1 : 0;
                    // Two places are for the concrete fibres, so four active bars need a capacity
                    // of 6. With too little room nothing is written to vezels and the result is 0,
                    // though the resistances are already filled in.
                    if (!vezels || actief + 2 > capaciteit) {
                        rc = 0;
                    } else {
                        if (x) *x = res.x;
                        if (uit26) *uit26 = res.kappa;
                        if (uit27) *uit27 = res.eps0;
                        int32_t k = 0;
                        // The concrete fibres take places 0 and 1, and the active bars follow in
                        // input order.
                        vezels[k++] = {res.ymax, 0.0, 0, KRBET_Bepaal_Spanning(w.beton, res.eps_boven), res.eps_boven};
                        vezels[k++] = {res.ymin, 0.0, 0, KRBET_Bepaal_Spanning(w.beton, res.eps_onder), res.eps_onder};
                        for (const KRBET_STAAF_RESULTAAT& u : uit)
                            if (u.bActief) vezels[k++] = {u.y, 0.0, 1, u.sigma, u.eps};
                        if (nVezels) *nVezels = k;
                        st = 0;
                    }
                }
            }
        }
        // Must run before Werk goes out of scope; a failed copy turns the result into 0.
        if (!Kopieer(w, kopie)) rc = 0;
        return rc;
    });
}

// The contours go before the array that holds their pointers. Afterwards opp is null, so a
// repeated call does nothing.
KR_CAPI void Bepaal_Mu_voetplaat_VrijKopie(VRB_VOETPLAAT_OPPERVLAKKEN* kopie) {
    KrGuardVoid([&] {
        if (!kopie || !kopie->opp) return;
        for (int32_t i = 0; i < kopie->n; ++i) {
            STR_PRF_CONTOURPUNT* c = kopie->opp[i].Contour;
            Vrij("Copy_Oppervlak - contour", c);
        }
        Vrij("Copy_Oppervlak - oppervlak", kopie->opp);
        kopie->n = 0;
    });
}
