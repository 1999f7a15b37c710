// Extents of a connection drawing (how far it reaches from the centre in its plane and in depth,
// with margins, turned by the connection angle) and the three-by-three layout of the view cells.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "TTAssert.h"
#include "plat_win32.h"
#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbstruct.h"
#include "vrbtek.h"

namespace {

// Stored angles are in degrees while std::sin, std::cos and std::tan take radians, so angles are
// multiplied by this first; 90 becomes about 1.5708.
constexpr float kGraad = 3.14159265358979f / 180.0f;

float H(const STR_VERBINDING* v, int32_t i) { return ProfAfm_H(v, i); }
float B(const STR_VERBINDING* v, int32_t i) { return ProfAfm_B(v, i); }

// Methods 1, 3 and 6 take plt[].t into the vertical extent, plt[].h and Exc into the width and
// plt[].b into the depth. Method 7 also uses plt[], but its b counts vertically, so it sits in the
// other group. Method 4 is in neither group and gives the warning.
bool MethodeMetPlaat(int32_t m) { return m == 1 || m == 3 || m == 6; }
bool MethodeZonderPlaat(int32_t m) { return m == 2 || m == 5 || m == 7; }

}  // namespace

void Vrb_Waarschuwing(const char* tekst) { TT_WarningMessage("FALSE", "vrbtek", __LINE__, tekst); }

// Builds br, ho and di in steps that depend on each other: later steps add to or take the maximum
// with what earlier ones stored, margins follow, and the turn comes last. br[0] reaches towards
// negative x, br[1] towards positive x, ho[0] towards positive y and ho[1] towards negative y. A
// block allocated here stays with the caller through *zoomData, also when 0 is returned
// afterwards.
KR_CAPI int32_t KRVRB_InitVrbTeken(HWND, const STR_VERBINDING* vrb, VrbZoomData** zoomData, VrbTekenPass* pass,
                                   int32_t scherm) {
    try {
        if (!vrb || !zoomData) return 0;
        if (!*zoomData) {
            *zoomData = static_cast<VrbZoomData*>(std::calloc(1, sizeof(VrbZoomData)));
            if (!*zoomData) return 0;
        }
        VrbZoomData* z = *zoomData;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int32_t T = inv.alg.VerbType;
        // Types 0 and -1 stop here, before an extent is written; a block that was just allocated
        // is then still all zero.
        if (T == 0 || T == -1) return 0;
        const int32_t groep = KRVRB_GetVerbGroep(T);
        float Hmax = 0, Bmax = 0;
        // 2. vertical extents
        if (T == 1) {
            // Upwards type 1 starts at zero and gets its height from the beam side in step 3.
            // Downwards the larger of the two sizes counts, so PoerDikte 300, Lengte 400 and
            // VoegDikte 20 give 420.
            z->ho[0] = 0;
            z->ho[1] = std::max(inv.prg.PoerDikte, inv.btp[0][0].Lengte) + inv.prg.VoegDikte;
        } else if (T == 2 || (T >= 4 && T <= 6)) {
            z->ho[0] = z->ho[1] = H(vrb, 0) / 2;
        } else if (T == 3) {
            z->ho[0] = z->ho[1] = 0;
        } else if (T >= 11 && T <= 14) {
            float a = 0;
            // A brace counts as rising or falling when it is more than 5 degrees away from the
            // horizontal; type 12 counts as falling whatever its angles are.
            bool stijgend = false, dalend = T == 12;
            for (int32_t i = 0; i < 4; ++i) {
                if (inv.pg[i].geladen != 1) continue;
                Hmax = std::max(Hmax, H(vrb, i));
                const float h = inv.pa[i].Hoek;
                if (i >= 1) {
                    Bmax = std::max(Bmax, B(vrb, i));
                    // Angles past 90 are folded back, so a brace at 135 counts as 45.
                    a = std::max(a, h > 90 ? 180 - h : h);
                }
                if (h > 5 && h < 175) stijgend = true;
                if (h > 185 && h < 355) dalend = true;
            }
            // Keeps the extents above zero when no loaded section supplied a size; step 4 uses
            // Hmax again.
            Hmax = std::max(Hmax, 10.0f);
            Bmax = std::max(Bmax, 10.0f);
            // Hands both sizes on through the pass, which may be null here.
            if (pass) pass->w[21].f = Hmax, pass->w[22].f = Bmax;
            const float s = std::fabs(std::sin(a * kGraad)), c = std::fabs(std::cos(a * kGraad));
            // With Hmax and Bmax 100 and a at 45 degrees this gives 560 * 0.707 + 1.2 * 0.707 *
            // 50, about 438. Without a rising brace Hmax alone is enough.
            z->ho[0] = stijgend ? (3 * Hmax + 2.6f * Bmax) * s + 1.2f * c * Hmax / 2 : Hmax;
            // Falling as far as rising: with 2.2 Bmax the end section of an X joint's lower brace was cut
            // by the window (it stands Ls + Wb + Bb/2 beyond the chord face, as the upper one does).
            z->ho[1] = dalend ? (3 * Hmax + 2.6f * Bmax) * s + 1.2f * c * Hmax / 2 : Hmax;
        } else if (T == 21 || T == 22) {
            const int32_t n = inv.btp[0][0].NRij;
            // The row count indexes v[], so it is checked against the array size first; outside
            // the range the extent becomes 0.
            float r = inv.pg[1].geladen == 1 && n >= 0 && n < VRB_MAX_BOUTRIJEN ? inv.btp[0][0].v[n] : 0.0f;
            r = std::max(r, 0.0f);
            // Three average row pitches: v[n] 280 with n 4 gives 210 upwards, against the full 280
            // downwards. The lower bound of 1 prevents a division by zero.
            z->ho[0] = 3 * r / std::max<int32_t>(n, 1);
            z->ho[1] = r;
        } else {
            Vrb_Waarschuwing("Unknown connection type");
        }
        // 3. beam sides lengthen the vertical extents
        if (T <= 6) {
            // Side 1 lengthens ho[0] and side 2 lengthens ho[1]. The loop adds to the values of
            // step 2, so it has to run after that step.
            for (int32_t m = 1; m <= 2; ++m) {
                if (!inv.pa[m].Keuze) continue;
                float L = 0;
                for (int p = 0; p < 2; ++p)
                    if (inv.kon[p][m - 1].Keuze) L = std::max(L, inv.kon[p][m - 1].l);
                // The longest console, the section height and 150 compete here and the largest
                // wins. A console of 200 on a section of 300 gives 300, and method 1 with a plate
                // of 20 then makes it 320.
                L = std::max({L, 0.0f, H(vrb, m), 150.0f});
                const int32_t meth = inv.pa[m].Methode;
                if (MethodeMetPlaat(meth)) L += inv.plt[m - 1].t;
                else if (meth == 7) L += inv.plt[m - 1].b;
                else if (meth != 2 && meth != 5) Vrb_Waarschuwing("Unknown connection method");
                z->ho[m - 1] += L;
            }
        }
        // 4. horizontal extents
        if (T == 1) {
            z->br[0] = z->br[1] = inv.prg.PoerLengte / 2;
            // Near a slope of 0 the tangent goes to zero and the width would become unbounded, so
            // such a slope counts as absent. PoerLengte 600, PoerDikte 300 and PoerHelling 60 give
            // 300 + 173.2 = 473.2.
            if (std::fabs(inv.prg.PoerHelling) > 1e-4f)
                z->br[0] = z->br[1] = z->br[1] + inv.prg.PoerDikte / std::tan(inv.prg.PoerHelling * kGraad);
        } else if (T == 3) {
            z->br[0] = z->br[1] = 0;
        } else if (T == 2 || (T >= 4 && T <= 6)) {
            // Sideways shift of the slanted end at half the section height: SnijHoek 10 on a
            // height of 300 gives about 26.4.
            const float w = std::fabs(std::tan(inv.pa[3].SnijHoek * kGraad) * H(vrb, 0) / 2);
            z->br[0] = T == 2 || T == 5 ? inv.pa[3].L + w : H(vrb, 0);
            z->br[1] = H(vrb, 0);
            if (inv.opd.Keuze && inv.opd.t > 0.1f) {
                // A positive Exc moves the plate towards br[0], hence plus here and minus for
                // br[1]. Half the plate length gets a quarter extra.
                z->br[0] = std::max(z->br[0], 1.25f * inv.opd.h / 2 + inv.opd.Exc + w);
                z->br[1] = std::max(z->br[1], 1.25f * inv.opd.h / 2 - inv.opd.Exc);
            }
            if (inv.afd.Keuze && inv.afd.t > 0.1f)
                z->br[0] = std::max(z->br[0], inv.afd.Exc + inv.afd.t + w + inv.pa[3].L);
            for (int32_t m = 1; m <= 2; ++m) {
                if (!inv.pa[m].Keuze) continue;
                const float s = std::sin(inv.pa[m].Hoek * kGraad), Hm = H(vrb, m);
                if (inv.kon[0][m - 1].Keuze || inv.kon[1][m - 1].Keuze) {
                    float K = 0;
                    for (int p = 0; p < 2; ++p)
                        if (inv.kon[p][m - 1].Keuze) K = std::max(K, inv.kon[p][m - 1].l);
                    // A console counts for at least twice the section height, so a short one still
                    // leaves room beside the beam.
                    K = std::max(K, 2 * Hm);
                    z->br[0] = std::max(z->br[0], Hm / 2 + 1.1f * K * s);
                } else {
                    z->br[0] = std::max(z->br[0], Hm / 2 + Hm * s + std::max(inv.pa[m].Exc, 0.0f));
                }
            }
        } else if (T >= 11 && T <= 14) {
            z->br[0] = 4 * Hmax;
            z->br[1] = 4 * Hmax + 2.2f * B(vrb, 0);
            if (inv.pg[0].geladen == 1) {
                const float a = inv.pa[1].Hoek * kGraad, s = std::sin(a);
                // Horizontal distance the brace axis covers between the chord axis and the level
                // H/2 + Exc: at 45 degrees with H 200 and Exc 20 that is 120. A brace almost
                // parallel to the chord is skipped, as the division by its sine would blow up.
                if (std::fabs(s) > 1e-6f) z->br[0] += std::fabs(std::cos(a) * (H(vrb, 0) / 2 + inv.pa[1].Exc) / s);
            }
        } else if (T == 21 || T == 22) {
            z->br[0] = z->ho[1];
            z->br[1] = z->ho[0];
            // The brace as it is drawn, at most 750 mm from its end, with the dimension chains beside
            // it, along its angle: the window cuts the gusset plate and the grid line, not the brace.
            if (inv.pa[1].Keuze && inv.pg[1].geladen == 1) {
                // Clamped because v[n] is read straight away, without the range check of step 2.
                const int32_t n = std::clamp<int32_t>(inv.btp[0][0].NRij, 0, VRB_MAX_BOUTRIJEN - 1);
                const float vn = std::max(inv.btp[0][0].v[n], 0.0f), lengte = std::min(inv.pa[1].L, 750.0f);
                const float e = inv.pg[1].e[0], been = std::max(H(vrb, 1), B(vrb, 1));
                STR_LOKASS staaf{};
                KRVRB_SetLokAss(&staaf, 0, 0, inv.pa[1].Hoek);
                // Runs through the four corners of the drawn brace in its own frame and turns them
                // into figure coordinates. The maxima can widen the extents but not shrink them;
                // negative X and Y change sign because br[0] and ho[1] are stored as positive
                // distances.
                for (const float x : {-vn, lengte - vn})
                    for (const float y : {e - been - 0.2f * lengte, e + 0.3f * lengte}) {
                        float X = 0, Y = 0;
                        Vrb_LokNaarFig(&staaf, x, y, &X, &Y);
                        z->br[0] = std::max(z->br[0], -X), z->br[1] = std::max(z->br[1], X);
                        z->ho[0] = std::max(z->ho[0], Y), z->ho[1] = std::max(z->ho[1], -Y);
                    }
            }
        } else {
            Vrb_Waarschuwing("Unknown connection type");
        }
        // 5. in-plane widths of the parts
        if (T <= 6) {
            for (int k = 0; k < 2; ++k) {
                const STR_SCHOT& s = inv.sch[k];
                if (!s.Keuze || !(s.t > 0.1f)) continue;
                // With eIsZ equal to 1 the section is seen from its other side, so B is the height
                // the slanted stiffener spans.
                const float D = inv.pa[0].eIsZ == 1 ? B(vrb, 0) : H(vrb, 0);
                const float v = std::fabs(std::tan(s.Hoek * kGraad) * D / 2);
                z->br[0] = std::max(z->br[0], s.Exc + v + s.t);
                // With Exc 30, t 10 and no slope, br[0] must be at least 40 while this side gets
                // -20; the maximum then leaves br[1] as it was.
                z->br[1] = std::max(z->br[1], v - s.Exc + s.t);
            }
            const float f = scherm ? 1.3f : 1.0f;
            for (int32_t r = 1; r <= 2; ++r) {
                if (!inv.pa[r].Keuze) continue;
                const float Hr = H(vrb, r), e = inv.pa[r].Exc;
                const int32_t meth = inv.pa[r].Methode;
                // On screen a console of 150 on a section of 300 with e 20 needs 195 + 150 + 20 =
                // 365 on this side; a like console on the other side, where e is subtracted, needs
                // 325.
                float c = inv.kon[0][r - 1].Keuze ? f * inv.kon[0][r - 1].h + Hr / 2 + e : Hr / 2 + e;
                if (MethodeMetPlaat(meth)) c = std::max(c, inv.plt[r - 1].h / 2 + inv.plt[r - 1].Exc);
                else if (!MethodeZonderPlaat(meth)) Vrb_Waarschuwing("Unknown connection method");
                z->br[0] = std::max(z->br[0], c);
                c = inv.kon[1][r - 1].Keuze ? f * inv.kon[1][r - 1].h + Hr / 2 - e : Hr / 2 - e;
                if (MethodeMetPlaat(meth)) c = std::max(c, inv.plt[r - 1].h / 2 - inv.plt[r - 1].Exc);
                z->br[1] = std::max(z->br[1], c);
            }
        }
        // 6. depth extents
        if (T == 1) {
            z->di[0] = z->di[1] = inv.prg.PoerBreedte / 2;
            if (std::fabs(inv.prg.PoerHelling) > 1e-4f)
                z->di[0] = z->di[1] = z->di[1] + inv.prg.PoerDikte / std::tan(inv.prg.PoerHelling * kGraad);
        } else if (T == 2 || (T >= 4 && T <= 6)) {
            z->di[0] = z->di[1] = B(vrb, 0) / 2;
        } else if (T == 3 || (T >= 11 && T <= 14) || T == 21 || T == 22) {
            // These types have no depth of their own; on screen the minimum margin of step 7 still
            // gives them some.
            z->di[0] = z->di[1] = 0;
        } else {
            Vrb_Waarschuwing("Unknown connection type");
        }
        if (T <= 6) {
            for (int32_t m = 1; m <= 2; ++m) {
                float d = 0;
                if (inv.pa[m].Keuze) {
                    d = B(vrb, m) / 2;
                    if (inv.kon[0][m - 1].Keuze) d = std::max(d, inv.kon[0][m - 1].b / 2);
                    if (MethodeMetPlaat(inv.pa[m].Methode)) d = std::max(d, inv.plt[m - 1].b / 2);
                }
                // Also applies to an absent side, so types up to 6 keep a depth of at least 10
                // either way.
                d = std::max(d, 10.0f);
                z->di[0] = std::max(z->di[0], d);
                z->di[1] = std::max(z->di[1], d);
            }
        }
        // 7. margins
        const float p = groep == 2 ? 0.01f : 0.1f;
        float mv = p * (z->ho[0] + z->ho[1]), mh = p * (z->br[0] + z->br[1]), md = p * (z->di[0] + z->di[1]);
        if (scherm) mv = std::max(mv, 2000 * p), mh = std::max(mh, 2000 * p), md = std::max(md, 2000 * p);
        z->ho[0] += mv, z->ho[1] += mv;
        z->br[0] += mh, z->br[1] += mh;
        z->di[0] += md, z->di[1] += md;
        // 8. turned by the connection angle
        STR_LOKASS la{};
        KRVRB_SetLokAss(&la, 0, 0, inv.alg.Hoek);
        // The box is turned with its corners cut off, which keeps a slanted drawing from claiming
        // too much room. With extents of 100 at 45 degrees it reaches about 106, where full
        // corners would reach 141. At angle 0 the result equals the box itself. The ninth point
        // repeats the first and does not affect the limits.
        const float pt[9][2] = {{z->br[1] / 2, z->ho[0]},  {z->br[1], z->ho[0] / 2},  {z->br[1], -z->ho[1] / 2},
                                {z->br[1] / 2, -z->ho[1]}, {-z->br[0] / 2, -z->ho[1]}, {-z->br[0], -z->ho[1] / 2},
                                {-z->br[0], z->ho[0] / 2}, {-z->br[0] / 2, z->ho[0]}, {z->br[1] / 2, z->ho[0]}};
        // Starting at zero keeps the centre inside the limits, so the extents cannot become
        // negative.
        float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        for (const auto& q : pt) {
            float x, y;
            Vrb_LokNaarFig(&la, q[0], q[1], &x, &y);
            xmin = std::min(xmin, x), xmax = std::max(xmax, x);
            ymin = std::min(ymin, y), ymax = std::max(ymax, y);
        }
        // Back to positive distances from the centre. di stays as it was, since the turn takes
        // place in the plane of the drawing.
        z->br[0] = -xmin, z->br[1] = xmax, z->ho[0] = ymax, z->ho[1] = -ymin;
        return 1;
    } catch (...) {
        return 0;
    }
}

// Needs the extents that KRVRB_InitVrbTeken stored in z. Picks the view cells that are shown,
// scales them into the rectangle x1..x2, y1..y2 with gaps e, and returns the quadrant of the
// connection angle.
int32_t Vrb_Layout(const STR_VERBINDING* vrb, VrbZoomData* z, float x1, float y1, float x2, float y2, float e,
                   int32_t uitvoer) {
    // Clears li, mi, re, bo and on in one call, which requires these five groups of four floats to
    // lie next to each other in VrbZoomData. A cell that is not filled below keeps size zero.
    std::memset(z->li, 0, sizeof(float) * 20);
    const float hoek = vrb->inv.alg.Hoek;
    // 765 is two full turns plus 45 degrees, so quadrants are centred on 0, 90, 180 and 270 and
    // moderate negative angles work too: 90 gives 135 / 90, so 1, and 350 gives 35 / 90, so 0.
    const int32_t q = static_cast<int32_t>(Vrb_FMod(hoek + 765.0f, 360.0f) / 90.0f) % 4;
    const bool z1 = vrb->inv.pa[1].Keuze != 0, z2 = vrb->inv.pa[2].Keuze != 0;
    // Order in a cell: left, right, up, down. Width is w[0] + w[1] and height is w[2] + w[3].
    auto zet = [](float* w, float a, float b, float c, float d) { w[0] = a, w[1] = b, w[2] = c, w[3] = d; };
    zet(z->mi, z->br[0], z->br[1], z->ho[0], z->ho[1]);
    const float* br = z->br;
    const float* ho = z->ho;
    const float* di = z->di;
    // Side cells li and re share ho with the main view, and bo and on share br, so that the views
    // line up. Their other direction is the depth di. The cell along the continuous member is
    // filled in all four cases; those that belong to a beam side depend on z1 and z2.
    switch (q) {
        case 0:
            zet(z->li, di[1], di[0], ho[0], ho[1]);
            if (z1) zet(z->bo, br[0], br[1], di[1], di[0]);
            if (z2) zet(z->on, br[0], br[1], di[0], di[1]);
            break;
        case 1:
            if (z1) zet(z->li, di[0], di[1], ho[0], ho[1]);
            if (z2) zet(z->re, di[0], di[1], ho[0], ho[1]);
            zet(z->on, br[0], br[1], di[0], di[1]);
            break;
        case 2:
            zet(z->re, di[1], di[0], ho[0], ho[1]);
            if (z2) zet(z->bo, br[0], br[1], di[1], di[0]);
            if (z1) zet(z->on, br[0], br[1], di[0], di[1]);
            break;
        default:
            if (z2) zet(z->li, di[1], di[0], ho[0], ho[1]);
            if (z1) zet(z->re, di[0], di[1], ho[0], ho[1]);
            zet(z->bo, br[0], br[1], di[1], di[0]);
            break;
    }
    float s = 1.0f;
    z->fac[0] = z->fac[1] = 1.0f;
    auto xs = [](const float* w) { return w[0] + w[1]; };
    auto ys = [](const float* w) { return w[2] + w[3]; };
    // DXF output skips the fitting and keeps scale 1 and factors 1, so it is drawn at full size.
    if (uitvoer != VRB_UIT_DXF) {
        const float W = std::max(xs(z->li) + xs(z->mi) + xs(z->re), 0.001f);
        const float Hs = std::max(ys(z->bo) + ys(z->mi) + ys(z->on), 0.001f);
        // Four gaps per direction: two at the borders and two between the three cells. They also
        // count when a cell is empty.
        const float sv = (y2 - y1 - 4 * e) / Hs, sh = (x2 - x1 - 4 * e) / W;
        s = std::min(sv, sh);
        // The direction with room to spare is stretched by at most a third: sh 0.12 and sv 0.10
        // give s 0.10, fac[0] 1.2 and fac[1] 1.
        z->fac[0] = std::min(sh / s, 1.33f);
        z->fac[1] = std::min(sv / s, 1.33f);
        // Widths are stretched for the row li, mi, re and heights for the column bo, mi, on; mi
        // belongs to both. This must precede the pap sizes below, which use the stretched values.
        for (float* w : {z->li, z->mi, z->re}) w[0] *= z->fac[0], w[1] *= z->fac[0];
        for (float* w : {z->bo, z->mi, z->on}) w[2] *= z->fac[1], w[3] *= z->fac[1];
    }
    float* pap = z->pap;
    pap[3] = s * xs(z->li), pap[4] = s * xs(z->mi), pap[5] = s * xs(z->re);
    // Left edges of the columns, built from the widths stored just above. With x1 0, e 5 and
    // widths 100, 200 and 50 they are 5, 110 and 315. Rows go the same way from y1, in the order
    // on, mi, bo.
    pap[0] = x1 + e, pap[1] = pap[0] + pap[3] + e, pap[2] = pap[1] + pap[4] + e;
    pap[9] = s * ys(z->on), pap[10] = s * ys(z->mi), pap[11] = s * ys(z->bo);
    pap[6] = y1 + e, pap[7] = pap[6] + pap[9] + e, pap[8] = pap[7] + pap[10] + e;
    return q;
}

void DebugPrint_VrbZoomData(const VrbZoomData* z) {
    if (!z) return;
    float f[41];
    // Reads the struct as 41 consecutive floats, so a field added, removed or moved in VrbZoomData
    // changes what the printed names stand for; the format and the argument list must change along
    // with it.
    std::memcpy(f, z, sizeof f);
    char buf[1400];
    std::snprintf(buf, sizeof buf,
                  "DebugPrint_VrbZoomData br %8.3f %8.3f ho %8.3f %8.3f di %8.3f %8.3f li %8.3f %8.3f %8.3f %8.3f mi "
                  "%8.3f %8.3f %8.3f %8.3f re %8.3f %8.3f %8.3f %8.3f bo %8.3f %8.3f %8.3f %8.3f on %8.3f %8.3f %8.3f "
                  "%8.3f pap %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f fac %8.3f %8.3f "
                  "hoek %8.3f \n",
                  f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15],
                  f[16], f[17], f[18], f[19], f[20], f[21], f[22], f[23], f[24], f[25], f[26], f[27], f[28], f[29],
                  f[30], f[31], f[32], f[33], f[34], f[35], f[36], f[37], f[38], f[39], f[40]);
    OutputDebugStringA(buf);
}
