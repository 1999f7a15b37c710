/*
 * Selects the profile of smallest area that keeps a continuous beam within its stress and
 * deflection limits. Rekenhart reads spans and loads from the record, runs every usable profile of
 * the series through BerekenProfiel and Voldoet, and writes the best one back into the same
 * record. BerekenProfiel treats the two section axes as separate beams, using the load and span
 * functions of Overspanningen. Maatgevend repeats that calculation for one named profile and then
 * looks up which criterion and load combination govern it.
 */
#include "StaalLiggerSelectie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Overspanningen.h"
#include "StaalProfielKeuze.h"
#include "plat_krbel.h"

namespace {

// Copies the bytes instead of casting the pointer, because a char buffer need not be aligned for a
// float and reading it through a float pointer breaks the aliasing rules.
float Vlotter(const char* bytes) {
    float v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// The record's fields that its layout keeps in reserve bytes: the presence values of the three
// load groups and the factor f of the third load case.
struct Lasten {
    float G[3], Q1[3], Q2[3];
    float f;
};

// A presence value below 0.01 in magnitude switches its whole load group off, whatever loads the
// record still holds for it.
Lasten LeesLasten(const STR_STAAL_PROFIELGROOTHEDEN& r) {
    Lasten l{};
    const bool g = std::fabs(Vlotter(r.kern1)) >= 0.01f;
    const bool q1 = std::fabs(Vlotter(r.kern2)) >= 0.01f;
    const bool q2 = std::fabs(Vlotter(r.kern3)) >= 0.01f;
    for (int i = 0; i < 3; ++i) {
        l.G[i] = g ? r.qPerm[i] : 0.0f;
        l.Q1[i] = q1 ? r.qVer[i] : 0.0f;
        l.Q2[i] = q2 ? r.qWind[i] : 0.0f;
    }
    l.f = Vlotter(r.kern2 + 8);
    return l;
}

// The spans of the record in mm; answers their number (spans after the first absent one are 0).
int Velden(const STR_STAAL_PROFIELGROOTHEDEN& r, float* L) {
    // Lengths of 4, 0 and 5 m give one span of 4000 mm: the span behind the gap is dropped, as a
    // continuous beam cannot skip one.
    for (int i = 0; i < 3; ++i) L[i] = r.lengte[i] * 1000.0f;
    int n = 0;
    while (n < 3 && L[n] > 0.01f) ++n;
    for (int i = n; i < 3; ++i) L[i] = 0.0f;
    return n;
}

}  // namespace

float MaxAbsMoment(int n, const float* steun, const float* veld) {
    float m = 0.0f;
    // n spans have n + 1 supports, hence the different loop ends.
    for (int i = 0; i <= n; ++i) m = std::max(m, std::fabs(steun[i]));
    for (int i = 0; i < n; ++i) m = std::max(m, std::fabs(veld[i]));
    return m;
}

void StaalBepalingProfielgrootheden_Doorbuigingen(int n, const float* spans, const float* uk, const float* u3,
                                                  const float* ug, float* u1, float* u2) {
    *u1 = *u2 = 0.0f;
    // Each deflection is divided by its own span before the comparison, so the two maxima may come
    // from different spans. A value of -12 mm over 4000 mm counts as 0.003. The first n spans must
    // not be zero.
    for (int j = 0; j < n; ++j) {
        float r1 = 0.0f, r2 = 0.0f, r3 = 0.0f;
        KRBEL_BepaalVerpl(uk[j], u3[j], ug[j], 0.0f, &r1, &r2, &r3);
        *u1 = std::max(*u1, std::fabs(r2 / spans[j]));
        *u2 = std::max(*u2, std::fabs(r3 / spans[j]));
    }
}

StaalLiggerUitkomst StaalBepalingProfielgrootheden_BerekenProfiel(const STR_STAAL_PROFIELGROOTHEDEN* r, int n,
                                                                  const float* spans, const float* G, const float* Q1,
                                                                  const float* Q2, const STR_PROFIELWAARDEN* p) {
    StaalLiggerUitkomst u{};
    // Only the factor f is taken from here; the loads themselves come in as arguments.
    const Lasten l = LeesLasten(*r);
    const float nul[3] = {0.0f, 0.0f, 0.0f};
    for (int as = 1; as <= 2; ++as) {
        const float I = as == 1 ? p->Iy : p->Iz, W = as == 1 ? p->Wy : p->Wz;
        const float EI = r->eModulus * I;
        float q[3], steun[4], veld[3], w[3], uk[3], u3[3], ug[3];
        // Overspanningen_Bereken converts its spans in place for a while, so it gets a copy and
        // the caller's const array stays untouched.
        float L[3] = {spans[0], spans[1], spans[2]};
        // Case 1, ultimate: the stress.
        Belasting_Uiterst(as, L, r->hoek, G, r->gammaG_a, r->gammaG_b, Q1, r->gammaQ_a, r->gammaQ_b, r->psi0,
                          r->psi0Wind, Q2, q);
        Overspanningen_Bereken(n, L, q, EI, steun, veld, w);
        // The stress has to be taken now, because the later cases reuse steun and veld. A section
        // modulus of zero gives stress 0 instead of a division by zero.
        const float sigma = W > 0.0f ? MaxAbsMoment(n, steun, veld) / W : 0.0f;
        float& s = as == 1 ? u.sigmaY : u.sigmaZ;
        s = std::max(s, sigma);
        // Case 2, characteristic; case 3 with psi1 and f on Q1 and no Q2 (none for kind 1);
        // case 4 the permanent load alone.
        Belasting_Karakteristiek(as, L, r->hoek, G, Q1, 1.0f, 1.0f, Q2, q);
        Overspanningen_Bereken(n, L, q, EI, steun, veld, uk);
        // With a zero load the third case yields zero deflections, so the call below still fills
        // u3 properly.
        if (r->gelezen == 1) {
            std::fill(q, q + 3, 0.0f);
        } else {
            Belasting_Karakteristiek(as, L, r->hoek, G, Q1, r->psi0, l.f, nul, q);
        }
        Overspanningen_Bereken(n, L, q, EI, steun, veld, u3);
        Belasting_Karakteristiek(as, L, r->hoek, G, nul, 0.0f, 0.0f, nul, q);
        Overspanningen_Bereken(n, L, q, EI, steun, veld, ug);
        float u1, u2;
        StaalBepalingProfielgrootheden_Doorbuigingen(n, L, uk, u3, ug, &u1, &u2);
        (as == 1 ? u.u1y : u.u1z) = u1;
        (as == 1 ? u.u2y : u.u2z) = u2;
    }
    // The sum of the stresses is that of one combination, not of the largest sigma_y and sigma_z
    // of two (the wind leads about y alone, the imposed load about both).
    for (int k = 0; k < 3; ++k) {
        // If one combination gives 100 and 20 and another 80 and 40, both sums are 120, while the
        // separate maxima would add up to 140. Within one axis the largest moment along the beam
        // is used, so the sum may join stresses from different cross-sections.
        float som = 0.0f;
        for (int as = 1; as <= 2; ++as) {
            const float I = as == 1 ? p->Iy : p->Iz, W = as == 1 ? p->Wy : p->Wz;
            float q[3], steun[4], veld[3], w[3];
            float L[3] = {spans[0], spans[1], spans[2]};
            Belasting_UiterstCombinatie(as, L, r->hoek, G, r->gammaG_a, r->gammaG_b, Q1, r->gammaQ_a, r->gammaQ_b,
                                        r->psi0, r->psi0Wind, Q2, k, q);
            Overspanningen_Bereken(n, L, q, r->eModulus * I, steun, veld, w);
            som += W > 0.0f ? MaxAbsMoment(n, steun, veld) / W : 0.0f;
        }
        u.sigmaSom = std::max(u.sigmaSom, som);
    }
    return u;
}

// Reaching a limit exactly still passes. The stress sum is held against the smaller of the two
// axis limits.
int StaalBepalingProfielgrootheden_Voldoet(const STR_STAAL_PROFIELGROOTHEDEN* r, const StaalLiggerUitkomst& u) {
    return u.sigmaY <= r->toelSpanningY && u.sigmaZ <= r->toelSpanningZ &&
           u.sigmaSom <= std::min(r->toelSpanningY, r->toelSpanningZ) && u.u1y <= r->toelBijkY &&
           u.u1z <= r->toelBijkZ && u.u2y <= r->toelDoorbuigingY && u.u2z <= r->toelDoorbuigingZ;
}

void StaalBepalingProfielgrootheden_Rekenhart(STR_STAAL_PROFIELGROOTHEDEN* r) {
    float L[3];
    const int n = Velden(*r, L);
    const Lasten l = LeesLasten(*r);
    r->status = 0;
    r->velden = 0;
    // The result fields are cleared first, so each early return leaves zeros instead of an earlier
    // selection.
    r->nodig1[0] = r->nodig1[1] = r->nodig2[0] = r->nodig2[1] = 0.0f;
    char naam[sizeof r->profielType] = {};
    // One byte less than the field is copied into a zeroed buffer, which keeps naam terminated
    // even when the field is completely filled.
    std::memcpy(naam, r->profielType, sizeof naam - 1);
    if (!naam[0]) std::snprintf(naam, sizeof naam, "%s", "IPE");
    std::snprintf(r->profielType, sizeof r->profielType, "%s", naam);
    KRPRF_TYPE type = KRPRF_GetProfielTypeFromProfTypeNaam(naam);
    // If the text does not yield an I-shaped series by the first lookup, the same text is tried
    // through KRPRF_GetType before giving up.
    if (type == 0 || KRPRF_IsProfKenmerk_I_Vormig(type) != 1) type = KRPRF_GetType(naam, nullptr);
    if (type <= 0 || KRPRF_IsProfKenmerk_I_Vormig(type) != 1 || n == 0) {
        r->status = STAAL_PROFIELKEUZE_GEEN;
        return;
    }
    int32_t aantal = 0;
    STRUCTPROFIELLIJST* lijst = KRPRF_GetProfielenLijst(type, KRPRF_DBS_BEIDE, &aantal);
    if (!lijst) {
        r->status = STAAL_PROFIELKEUZE_GEEN;
        return;
    }
    float besteA = 1e38f;
    bool gevonden = false;
    for (int i = 0; i < aantal; ++i) {
        STR_PROFIELWAARDEN w{};
        STRUCTPROFIELEXTRA extra{};
        // A profile whose values cannot be read is passed over; the rest of the list still takes
        // part.
        if (KRPRF_GetProfWaarden(lijst[i].m_szNaam, &w, &extra, KRPRF_DBS_BEIDE, 0, 1) != 0) continue;
        // BerekenProfiel expects section values in mm, so this step comes before it, here as in
        // Maatgevend.
        KRPRF_ProfDim(&w, 1);
        const StaalLiggerUitkomst u = StaalBepalingProfielgrootheden_BerekenProfiel(r, n, L, l.G, l.Q1, l.Q2, &w);
        // The strict comparison keeps the first of two profiles with equal area, so the order of
        // the list decides a tie.
        if (!StaalBepalingProfielgrootheden_Voldoet(r, u) || !(w.a < besteA)) continue;
        besteA = w.a;
        gevonden = true;
        std::snprintf(r->profielType, sizeof r->profielType, "%s", lijst[i].m_szNaam);
        r->nodig1[0] = w.Iy;
        r->nodig1[1] = w.Iz;
        r->nodig2[0] = w.Wy;
        r->nodig2[1] = w.Wz;
    }
    // The list is ours to release from the moment it was obtained. The loop has no return, so this
    // line is reached for each list.
    KRPRF_FreeData(lijst);
    // Without a match the record keeps the series name, with nodig1 and nodig2 still zero.
    if (!gevonden) {
        std::snprintf(r->profielType, sizeof r->profielType, "%s", naam);
        r->status = STAAL_PROFIELKEUZE_GEEN;
    }
}

bool StaalBepalingProfielgrootheden_Maatgevend(const STR_STAAL_PROFIELGROOTHEDEN* r, const char* profiel,
                                               StaalLiggerMaatgevend* m) {
    float L[3];
    const int n = Velden(*r, L);
    STR_PROFIELWAARDEN w{};
    STRUCTPROFIELEXTRA extra{};
    // The null test stands before the lookup so that a null name never reaches it. On false, m is
    // left untouched.
    if (n == 0 || !profiel || KRPRF_GetProfWaarden(profiel, &w, &extra, KRPRF_DBS_BEIDE, 0, 1) != 0) return false;
    KRPRF_ProfDim(&w, 1);
    const Lasten l = LeesLasten(*r);
    const StaalLiggerUitkomst u = StaalBepalingProfielgrootheden_BerekenProfiel(r, n, L, l.G, l.Q1, l.Q2, &w);
    // The index is the criterium number, so both arrays must keep the same order, with the three
    // stresses first; the test on criterium >= 3 below relies on that.
    const float waarde[7] = {u.sigmaY, u.sigmaZ, u.sigmaSom, u.u1y, u.u1z, u.u2y, u.u2z};
    const float grens[7] = {r->toelSpanningY, r->toelSpanningZ, std::min(r->toelSpanningY, r->toelSpanningZ),
                            r->toelBijkY,     r->toelBijkZ,     r->toelDoorbuigingY,
                            r->toelDoorbuigingZ};
    *m = StaalLiggerMaatgevend{};
    float grootste = -1.0f;
    for (int c = 0; c < 7; ++c) {
        // 150 against a limit of 200 gives 0.75, and above 1 the limit is exceeded. A limit that
        // is not positive gives 0. At equal ratios the lowest index wins.
        const float v = grens[c] > 0.0f ? waarde[c] / grens[c] : 0.0f;
        if (v > grootste) grootste = v, m->criterium = c, m->waarde = waarde[c], m->grens = grens[c];
    }
    m->benutting = grootste;
    // A deflection comes from the characteristic combination; a stress from the fundamental
    // combination (6.10a or 6.10b) that gives it its largest value on its own.
    m->combinatie = 3;
    if (m->criterium >= 3) return true;
    // This search only settles the combination number. The reported waarde stays that of
    // BerekenProfiel, whose axis stresses use the largest load per span and can therefore mix
    // combinations across spans.
    float hoogste = -1.0f;
    for (int k = 0; k < 3; ++k) {
        float sigma[2] = {0.0f, 0.0f};
        for (int as = 1; as <= 2; ++as) {
            const float I = as == 1 ? w.Iy : w.Iz, W = as == 1 ? w.Wy : w.Wz;
            float q[3], steun[4], veld[3], u3[3];
            float spans[3] = {L[0], L[1], L[2]};
            Belasting_UiterstCombinatie(as, spans, r->hoek, l.G, r->gammaG_a, r->gammaG_b, l.Q1, r->gammaQ_a,
                                        r->gammaQ_b, r->psi0, r->psi0Wind, l.Q2, k, q);
            Overspanningen_Bereken(n, spans, q, r->eModulus * I, steun, veld, u3);
            sigma[as - 1] = W > 0.0f ? MaxAbsMoment(n, steun, veld) / W : 0.0f;
        }
        const float s = m->criterium == 0 ? sigma[0] : m->criterium == 1 ? sigma[1] : sigma[0] + sigma[1];
        if (s > hoogste) hoogste = s, m->combinatie = k;
    }
    return true;
}
