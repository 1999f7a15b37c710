/*
 * Builds and measures the point lists that describe plate sections and the regions cut from them.
 * Points are appended through a running count, and the caller provides the room. The area is
 * signed by the direction of travel, so outlines and holes can be told apart, and the surface
 * check relies on those signs and on the list order.
 */
#include "StlIntLigContour.h"

#include <cmath>

void KRUTL_RechthoekUitHoekpunten(::Contour* pts, int* count, double y1, double z1, double y2, double z2, int eType,
                                  int orientation) {
    if (!pts || !count) return;
    const bool yEerst = orientation == 2;
    // The fifth point repeats the first to close the loop. The orientation sets the direction of
    // travel and with it the sign of KRUTL_OppervlakContour.
    const double p[5][2] = {{y1, z1}, {yEerst ? y2 : y1, yEerst ? z1 : z2}, {y2, z2},
                            {yEerst ? y1 : y2, yEerst ? z2 : z1}, {y1, z1}};
    for (const auto& q : p) pts[(*count)++] = ::Contour{q[0], q[1], eType};
}

void KRUTL_BepaalOmhullende(const ::Contour* pts, int n, double* ymin, double* zmin, double* ymax, double* zmax) {
    if (!pts || n <= 0) return;
    double y0 = 1e10, z0 = 1e10, y1 = -1e10, z1 = -1e10;
    for (int i = 0; i < n; ++i) {
        y0 = std::fmin(y0, pts[i].y), y1 = std::fmax(y1, pts[i].y);
        z0 = std::fmin(z0, pts[i].z), z1 = std::fmax(z1, pts[i].z);
    }
    if (ymin) *ymin = y0;
    if (zmin) *zmin = z0;
    if (ymax) *ymax = y1;
    if (zmax) *zmax = z1;
}

void KRUTL_KopieerContourPunten(::Contour* dst, const ::Contour* src, int n) {
    if (!dst || !src) return;
    for (int i = 0; i < n; ++i) dst[i] = src[i];
}

double KRUTL_OppervlakContour(const ::Contour* pts, int n) {
    if (!pts || n < 2) return 0.0;
    const bool gesloten =
        std::fabs(pts[n - 1].y - pts[0].y) < 0.001 && std::fabs(pts[n - 1].z - pts[0].z) < 0.001;
    const int randen = gesloten ? n - 1 : n;
    double A = 0.0;
    for (int i = 0; i < randen; ++i) {
        if (pts[i].eType != CONTOURLIJN) continue;
        const ::Contour& p = pts[i];
        const ::Contour& q = pts[(i + 1) % n];
        // Trapezium between the edge and the y axis. The loop (0,0), (0,2), (3,2), (3,0) gives 6,
        // the reverse order -6.
        A += (q.z + p.z) * (q.y - p.y) / 2.0;
    }
    return A;
}

int KRUTL_Opperv_Check_Oppervlaktes(int n, const Opperv* list, double Atot, int flags) {
    if (n < 2) return 1;
    if (!list) return 0;
    if (flags & CTR_CHECK_POS_EN_REST_NEG) {
        bool negatief = false;
        for (int i = 1; i < n; ++i) {
            // Areas between -1e-5 and 1e-5 count as neither sign, so an empty surface may stand
            // anywhere.
            if (negatief && list[i].A >= 1e-5) return 0;
            if (list[i].A < -1e-5) negatief = true;
        }
    }
    if (flags & CTR_CHECK_OVERLAPPING) {
        double som = 0.0;
        for (int i = 0; i < n; ++i) som += list[i].A;
        if (!KRUTL_dTestEqualRel(som, Atot, 1e-5)) return 0;
    }
    return 1;
}
