// Force lines on report pages.
#include "RekKrachtLijn.h"

#include <algorithm>
#include <cmath>

#include "RekExtremen.h"
#include "RekResultaatBlokken.h"
#include "RekWaarden.h"

namespace {

bool IsDoorbuiging(int weergave) {
    return weergave == REK_LIJN_DOORBUIGING || weergave == REK_LIJN_OMHULLENDE_DOORBUIGING;
}
bool IsKracht(int weergave) {
    return weergave == REK_LIJN_DWARSKRACHT || weergave == REK_LIJN_MOMENT || weergave == REK_LIJN_NORMAALKRACHT;
}

// The two model extremes of a display kind (maximum, minimum), as indexes into model->extremen.
int KopWaarde(int weergave) {
    // Each result is the first index of a pair: Rek_KrachtLijnSchaal reads entries k and k + 1.
    // The result -1 means the kind has no such pair, and the scale then starts from 0.
    switch (weergave) {
        case REK_LIJN_MOMENT: return 0;
        case REK_LIJN_DWARSKRACHT: return 2;
        case REK_LIJN_DOORBUIGING:
        case REK_LIJN_OMHULLENDE_DOORBUIGING: return 4;
        case REK_LIJN_NORMAALKRACHT: return 6;
        default: return -1;
    }
}

// The node displacement envelope (minimum, maximum) that a result kind draws its deflection with.
bool KnoopOmhullende(STR_REK_MODEL* m, int soort, const STR_REK_KNOOPRESULTAAT** min,
                     const STR_REK_KNOOPRESULTAAT** max) {
    // Kinds 0 to 10 use their own entry in soort and the listed higher kinds share one of those
    // entries: 132 draws with entry 3, 112 with entry 2.
    int k = -1;
    if (soort >= 0 && soort <= 10) k = soort;
    else if (soort == 22 || (soort >= 131 && soort <= 133)) k = 3;
    else if (soort == 101) k = 7;
    else if (soort >= 111 && soort <= 113) k = 2;
    else if (soort >= 121 && soort <= 123) k = 8;
    if (k >= 0) {
        *min = m->soort[k].omh[2];
        *max = m->soort[k].omh[3];
        return true;
    }
    // This envelope is one array with the minima of all nodes first and the maxima after them, so
    // with 5 nodes the maxima begin at element 5.
    if ((soort == 21 || soort == 102) && m->omhullende) {
        *min = m->omhullende;
        *max = m->omhullende + m->aantallen->nKnopen;
        return true;
    }
    return false;
}

// One value of a quantity of the member's records at member position x: the number of value sets
// (0 when there is none).
int Waarden(const STR_REK_VERLOOP* r, int n, int type, int grootheid, double x, double uit[2]) {
    int vraag[4] = {0, 0, 0, 0};
    if (grootheid < 1 || grootheid > 4) return 0;
    // Only the wanted quantity is requested. The answer holds four places per set, so quantity 2
    // of the second set is read from w[5].
    vraag[grootheid - 1] = 1;
    double w[8] = {};
    int gevallen[2], sets = 0, fout = 0;
    Rek_MemberValuesAt(&x, 0, type, grootheid, vraag, gevallen, 0.0, &sets, r[0].staaf, 1, 0, 0, r, n, w, &fout);
    // A failed lookup counts as no value, and the drawing loop then passes over that sample.
    if (fout) return 0;
    for (int s = 0; s < sets && s < 2; ++s) uit[s] = w[4 * s + grootheid - 1];
    return std::min(sets, 2);
}

}  // namespace

double Rek_MaxKnoopVerplaatsing(STR_REK_MODEL* m, int soort, const int* knoopVlaggen) {
    const STR_REK_KNOOPRESULTAAT *min = nullptr, *max = nullptr;
    if (!m || !m->aantallen || !KnoopOmhullende(m, soort, &min, &max)) return 0.0;
    double s = 0.0;
    for (const STR_REK_KNOOPRESULTAAT* set : {min, max}) {
        if (!set) continue;
        for (int k = 0; k < m->aantallen->nKnopen; ++k) {
            if (knoopVlaggen && !knoopVlaggen[k]) continue;
            // Only the two displacements count. The rotation is left out because it is not a
            // length and would distort the scale.
            for (int d : {0, 2}) {
                const double v = std::fabs(set[k].u[d]);
                // Written this way round, the test drops NaN as well as values beyond 1e37, so
                // neither can set the scale.
                if (v <= 1e37) s = std::max(s, v);
            }
        }
    }
    return s;
}

double Rek_MaxGroepWaarde(STR_REK_MODEL* m, int weergave, const int* staafVlaggen) {
    // The field numbers run 5 ahead of the index in werk: field 15 is werk[10]. The subtraction is
    // done where the value is read.
    static const int kMoment[] = {15, 16, 17, 18}, kDwars[] = {21, 22, 19, 20}, kDoorb[] = {27, 28},
                     kNormaal[] = {33, 34, 31, 32};
    const int* velden = nullptr;
    int nVelden = 0;
    switch (weergave) {
        case REK_LIJN_MOMENT: velden = kMoment, nVelden = 4; break;
        case REK_LIJN_DWARSKRACHT: velden = kDwars, nVelden = 4; break;
        case REK_LIJN_NORMAALKRACHT: velden = kNormaal, nVelden = 4; break;
        case REK_LIJN_DOORBUIGING:
        case REK_LIJN_OMHULLENDE_DOORBUIGING: velden = kDoorb, nVelden = 2; break;
        default: return 0.0;
    }
    double s = 0.0;
    const int nGroepen = Rek_GroupCount(m);
    const int nStaven = m->aantallen->nElementen;
    for (int g = 0; g < nGroepen; ++g) {
        const STR_REK_STAAFGROEP& r = *m->groepen[g];
        // Without flags every group takes part; with flags, one flagged member brings in the
        // extremes of its whole group.
        bool gevlagd = !staafVlaggen;
        for (int i = 0; i < r.nStaven && !gevlagd; ++i) {
            // A group is a run of positions in volgorde, which gives the member index. The range
            // check must come before that lookup.
            const int p = r.eersteInVolgorde + i;
            if (p >= 0 && p < nStaven && staafVlaggen[m->volgorde[p]]) gevlagd = true;
        }
        if (!gevlagd) continue;
        for (int v = 0; v < nVelden; ++v) {
            const double w = std::fabs(r.werk[velden[v] - 5]);
            if (w <= 1e37) s = std::max(s, w);
        }
    }
    return s;
}

float Rek_KrachtLijnSchaal(CKrgPagina*, int weergave, STR_REK_MODEL* m, double* grootste, int soort, int geselecteerd,
                           double hoogte, int, const int* staafVlaggen, const int* knoopVlaggen) {
    double s = 0.0;
    if (geselecteerd) {
        s = Rek_MaxGroepWaarde(m, weergave, staafVlaggen);
    } else if (KopWaarde(weergave) >= 0) {
        const int k = KopWaarde(weergave);
        // The minimum can be the larger in size: a maximum of 12 with a minimum of -30 gives 30.
        s = std::max(std::fabs(m->extremen[k]), std::fabs(m->extremen[k + 1]));
    }
    const bool doorbuiging = IsDoorbuiging(weergave);
    if (doorbuiging) s = std::max(s, Rek_MaxKnoopVerplaatsing(m, soort, knoopVlaggen));
    // These floors keep the division below finite when all values are about zero. With a height of
    // 20 and no deflection, s becomes 0.001 and the scale 20000.
    if (doorbuiging && s < 1e-5) s = 0.001;
    if (!doorbuiging && s < 0.01) s = 1.01;
    if (s > 1e37) s = 1.0;
    const float schaal = std::max(static_cast<float>(hoogte / s), 1e-10f);
    // The caller receives the value after the floors, so a force line that is zero everywhere
    // reports 1.01 and not 0.
    if (grootste) *grootste = s < 1e-10 ? 1.0 : s;
    return schaal;
}

int Rek_BereidKrachtLijnVoor(CKrgPagina* pagina, STR_REK_MODEL* m, RekVerloopTabel blokken[kRekBlokken], int soort,
                             double hoogte, int* tweeSets, const RekKrachtLijnInstellingen* instellingen,
                             int* component, int* grootheid, int* type, float* schaal, double* grootste,
                             int geselecteerd, const int* staafVlaggen, const int* knoopVlaggen) {
    if (!m) return -1;
    RekVerloopTabel b[kRekBlokken] = {};
    Rek_GetTusRes1(m, b, soort);
    // The blocks are copied out before the check on a used pair, so the caller's table is filled
    // even when -1 is returned; the other out-arguments are not touched in that case.
    for (int i = 0; i < kRekBlokken; ++i) blokken[i] = b[i];
    const int eerste = Rek_FirstUsedPair(b);
    if (eerste < 0) return -1;
    *tweeSets = b[eerste + 1] ? 1 : 0;
    Rek_UpdateMemberResults(m, 0, soort);
    const int weergave = instellingen ? instellingen->weergave : REK_LIJN_MOMENT;
    *type = 3;
    *grootheid = 2;
    // The type and quantity set just above are those of the moment, and the other cases override
    // only what differs. An unlisted kind leaves *component as the caller passed it, so it needs a
    // value beforehand.
    switch (weergave) {
        case REK_LIJN_DOORBUIGING: *component = 3, *grootheid = 4; break;
        case REK_LIJN_DWARSKRACHT: *component = 0, *grootheid = 1; break;
        case REK_LIJN_MOMENT: *component = 1; break;
        case REK_LIJN_NORMAALKRACHT: *component = 4, *type = 1, *grootheid = 1; break;
        default: break;  // the envelope of the deflection keeps the component
    }
    *schaal = Rek_KrachtLijnSchaal(pagina, weergave, m, grootste, soort, geselecteerd, hoogte, 0, staafVlaggen,
                                   knoopVlaggen);
    return eerste;
}

int Rek_KrachtLijnBlok(int tweeSets, int component, int set, int eersteBlok) {
    // With one set, component 4 has block 8 and the others share the first used block.
    if (!tweeSets) return component > 3 ? 8 : eersteBlok;
    // Two sets lie side by side: component 1, set 1 gives block 3. For component 4 both sets end
    // at block 9, because set 0 gets one extra.
    const int blok = set + 2 * component + (component == 4 && set == 0 ? 1 : 0);
    return std::max(blok, eersteBlok);
}

void Rek_TekenKrachtLijn(CKrgPagina* pagina, STR_REK_MODEL* m, int staaf, int set, int weergave, float schaal,
                         int soort, RekVerloopTabel tabel, int type, int grootheid, int, int tweeSets,
                         int axialeVerschuiving) {
    if (!m || !tabel || staaf < 0 || staaf >= m->aantallen->nElementen) return;
    const STR_REK_VERLOOP* r = tabel[staaf];
    const int n = Rek_MemberRecordCount(r, kRekMaxVerloop);
    if (n < 1) return;
    const double L = m->staven[staaf].lengte;
    // About ten steps per member, but no step finer than 0.125: a length of 5 gives 0.5, a length
    // of 1 gives 0.125.
    const double stap = std::max(L / 10.0, 0.125);
    const bool doorbuiging = IsDoorbuiging(weergave), kracht = IsKracht(weergave);
    // Place of the quantity in the arrays filled by Rek_ForceExtremesAt; it is used for force
    // kinds only.
    const int extreem = weergave == REK_LIJN_DWARSKRACHT ? 0 : weergave == REK_LIJN_MOMENT ? 1 : 3;
    const double s = schaal;
    auto y = [&](double v) { return static_cast<float>(v * s); };
    Rek_ForgetValuesAt();
    krg_MoveTo(pagina, 0.0f, 0.0f);
    bool eersteMonster = true, vorigeMax = false;
    float px = 0.0f, maxX = 0.0f, maxY = 0.0f;
    for (int i = 0; i < n; ++i) {
        const STR_REK_VERLOOP& rec = r[i];
        const double begin = rec.d[0], lengte = rec.d[1];
        // The first record without a positive length ends the course; a NaN length does so too.
        if (!(lengte > 0.0)) break;
        // The small factor keeps rounding from losing a step. A record of length 5 with step 0.5
        // gives 10 + 1 = 11 equal steps, so both ends of the record are sampled.
        const int stappen =
            lengte <= 0.1250009983778 ? 1 : static_cast<int>(lengte * 1.000001 / stap) + 1;
        for (int k = 0; k <= stappen; ++k) {
            const double x = begin + lengte * k / stappen;
            double v[2] = {0.0, 0.0};
            // The lookup position includes the record's offset d[2], while the drawing position x
            // does not.
            const int sets = Waarden(r, n, type, grootheid, x + rec.d[2], v);
            if (sets == 0) continue;
            double xt = x;
            // The axial displacement is interpolated between both ends and enlarged by the same
            // scale as the deflection. With L = 4, x = 1, end values 0 and 0.002 and scale 1000,
            // the point moves by 0.5.
            if (weergave == REK_LIJN_DOORBUIGING && axialeVerschuiving && L > 0.0)
                xt += s * (rec.d[13] + (rec.d[14] - rec.d[13]) * x / L);
            px = static_cast<float>(xt);
            // A deflection line starts at its first value. A force line instead draws up from the
            // origin, where the pen was put before the loop.
            if (doorbuiging && eersteMonster)
                krg_MoveTo(pagina, px, y(v[0]));
            else
                krg_LineTo(pagina, px, y(v[0]));
            eersteMonster = false;
            if (!kracht) continue;
            // The envelope belongs to the first pass only; drawing it again for the second set
            // would double the lines.
            if (tweeSets && set == 0) {
                double xe = x;
                // At both ends of a record the extremes are read just inside it, so that a jump at
                // the boundary is taken from this record's side.
                if (k == 0) xe += 0.001001;
                if (k == stappen) xe -= 0.001001;
                float mn[5], mx[5];
                Rek_ForceExtremesAt(m, staaf, xe + rec.d[2], soort, mn, mx, nullptr, nullptr);
                const float hoog = y(mx[extreem]), laag = y(std::min(mn[extreem], mx[extreem]));
                // Joins the maximum of the previous sample to this one. The first sample has no
                // predecessor, and the link runs on across records.
                if (vorigeMax) {
                    krg_MoveTo(pagina, maxX, maxY);
                    krg_LineTo(pagina, px, hoog);
                }
                krg_MoveTo(pagina, px, laag);
                krg_LineTo(pagina, px, y(v[0]));
                maxX = px, maxY = hoog, vorigeMax = true;
            }
            // Draws the ordinate from the axis. It must end on the curve, since the next sample's
            // line continues from the pen position; with two values it ends on the second, so a
            // jump is drawn too.
            krg_MoveTo(pagina, px, 0.0f);
            krg_LineTo(pagina, px, y(v[0]));
            if (sets == 2) krg_LineTo(pagina, px, y(v[1]));
        }
    }
    // Brings the force line back to the axis at the last sample; without a single sample there is
    // nothing to close.
    if (kracht && !eersteMonster) krg_LineTo(pagina, px, 0.0f);
}
