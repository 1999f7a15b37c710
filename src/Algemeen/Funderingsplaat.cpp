/*
 * Calculates the footing in N and mm from a record in mixed units. Funderingsplaat_Rekenhart
 * converts and factors the input, rejects impossible column positions, calls
 * Funderingsplaat_Bereken and converts the results back into the same record.
 * Funderingsplaat_Bereken goes from weights to the resultant, then to overturning about both
 * edges, the contact pressure and the moments at the column faces, and stops with a code as soon
 * as a step has no meaningful outcome. The functions keep no state, so a result depends on the
 * arguments alone.
 */
#include "Funderingsplaat.h"

#include <algorithm>
#include <cmath>

float Moment_GelijkmatigeLast(float q, float x) { return q * x * x / 2.0f; }

// Moment at distance x from the free end, with the load on the outer length c only: the full load
// less the part next to the face. q = 2, x = 500, c = 200 gives 250000 - 90000 = 160000, which is
// 400 times the lever arm of 400.
float Moment_DeelLast(float q, float x, float c) {
    return Moment_GelijkmatigeLast(q, x) - Moment_GelijkmatigeLast(q, x - c);
}

FunderingsplaatRand Funderingsplaat_KantelRand(bool nabij, float B, float e, float Gs, float Gp, float Gk, float D,
                                               float Tk, float Nd, float Hd, float Md) {
    // Soil, slab and column weight act at B / 2 from either edge and stabilise; the column's
    // eccentricity comes in separately as e * Gk.
    FunderingsplaatRand r{0.0f, (Gs + Gp) * B / 2.0f + Gk * B / 2.0f};
    const float termen[4] = {e * Gk, (D + Tk) * Hd, Md, e * Nd};
    for (float m : termen) {
        // About the near edge positive terms overturn, about the far edge negative ones.
        const bool kantelt = nabij ? m > 0.0f : m < 0.0f;
        (kantelt ? r.kantel : r.stabiel) += std::fabs(m);
    }
    // The centred part of the vertical load has the same arm to both edges, so an upward Nd
    // overturns about each of them.
    const float n = (B / 2.0f) * Nd;
    (n > 0.0f ? r.stabiel : r.kantel) += std::fabs(n);
    return r;
}

// The lower factor governs, and the far edge wins a tie. A factor of 0 marks an edge that does not
// overturn and must not count as the lowest: near 1.8 and far 0 gives the near edge with 1.8.
void Funderingsplaat_MaatgevendeRand(FunderingsplaatRand nabij, FunderingsplaatRand ver, float* kantel,
                                     float* stabiel, float* factor) {
    const auto f = [](FunderingsplaatRand r) { return std::fabs(r.kantel) > 0.001f ? r.stabiel / r.kantel : 0.0f; };
    const float fn = f(nabij), fv = f(ver);
    const bool telN = fn > 1e-6f, telV = fv > 1e-6f;
    if (telV && (!telN || fv <= fn)) {
        *kantel = ver.kantel;
        *stabiel = ver.stabiel;
        *factor = fv;
    } else if (telN) {
        *kantel = nabij.kantel;
        *stabiel = nabij.stabiel;
        *factor = fn;
    } else {
        *kantel = std::max(nabij.kantel, ver.kantel);
        *stabiel = std::max(nabij.stabiel, ver.stabiel);
        *factor = 0.0f;
    }
}

FunderingsplaatResultaat Funderingsplaat_Bereken(float B, float L, float t, float bc, float hc, float D, float Tk,
                                                 float e, float gammaC, float gammaS, float Nd, float Hd, float Md) {
    FunderingsplaatResultaat r{};
    // Self-weights; the cantilevers end at the column faces, where the report gives their moments
    // (not 25 mm inside the column, a moment printed for the face that is not the face's).
    const float aNabij = (B - bc) / 2.0f - e;
    // The cantilevers and the column together make up B: B = 2000, bc = 400, e = 100 gives 700
    // near, 900 far.
    const float aVer = (B - bc) / 2.0f + e;
    // No soil lies on a slab whose top reaches above ground level.
    const float hs = std::max(D - t, 0.0f);
    r.Gs = (B * L - bc * hc) * hs * gammaS;
    r.Gk = bc * hc * (hs + Tk) * gammaC;
    r.Gp = B * L * t * gammaC;
    r.V = r.Gs + r.Gk + r.Gp + Nd;
    if (r.V < 0.0f) {
        r.code = FUND_CODE_NEGATIEF;
        return r;
    }
    // Moment about the slab's centre at its underside, hence the arm D + Tk for the horizontal
    // force. Soil and slab are taken as centred and add nothing.
    const float Mt = (Nd + r.Gk) * e + Md + (D + Tk) * Hd;
    // Without vertical load the resultant is put far outside the slab, so the next test rejects
    // it.
    r.eR = std::fabs(r.V) > 1e-6f ? Mt / r.V : 1e9f;
    if (std::fabs(r.eR) >= B / 2.0f) {
        r.code = FUND_CODE_EXCENTRISCH;
        return r;
    }
    const FunderingsplaatRand nabij = Funderingsplaat_KantelRand(true, B, e, r.Gs, r.Gp, r.Gk, D, Tk, Nd, Hd, Md);
    const FunderingsplaatRand ver = Funderingsplaat_KantelRand(false, B, e, r.Gs, r.Gp, r.Gk, D, Tk, Nd, Hd, Md);
    Funderingsplaat_MaatgevendeRand(nabij, ver, &r.kantel, &r.stabiel, &r.factor);

    // Soil pressure, uniform over the contact zone centred on the resultant.
    const float w = B / 2.0f - std::fabs(r.eR);
    r.bContact = std::max(0.0f, 2.0f * w);
    r.lContact = std::max(0.0f, L);
    const float A = r.bContact * r.lContact;
    if (A < 0.1f) {
        // Without a contact area there is no pressure to report: the resultant lies at the edge,
        // reported as such instead of as a calculated slab beside placeholder values.
        r.code = FUND_CODE_EXCENTRISCH;
        r.kantel = r.stabiel = r.factor = 0.0f;
        r.bContact = r.lContact = 0.0f;
        return r;
    }
    const float sigma = r.V / A;
    r.verschuiving = 0.0f;
    const float b = r.bContact, q = sigma * r.lContact;
    float mVer = 0.0f, mNabij = 0.0f;
    // V is positive here, so the sign of Mt tells which edge the contact zone touches.
    if (Mt >= 0.0f) {
        r.drukNabij = sigma;
        mNabij = Moment_DeelLast(q, aNabij, std::min(b, aNabij));
        // The zone reaches the far cantilever only after passing the near one and the column. With
        // b = 1400, B = 2000 and aVer = 900 it covers c = 300 directly beside the far face, so the
        // arm is c / 2.
        if (b > B - aVer) {
            r.drukVer = sigma;
            const float c = b - (B - aVer);
            mVer = Moment_DeelLast(q, c, c);
        }
    } else {
        r.drukVer = sigma;
        mVer = Moment_DeelLast(q, aVer, std::min(b, aVer));
        if (b > B - aNabij) {
            r.drukNabij = sigma;
            const float c = b - (B - aNabij);
            mNabij = Moment_DeelLast(q, c, c);
        }
    }
    r.gs = L * hs * gammaS;
    r.gp = L * t * gammaC;
    // Weight downward less soil pressure upward: a negative moment means that the pressure
    // dominates.
    r.momentVer = Moment_GelijkmatigeLast(r.gs, aVer) + Moment_GelijkmatigeLast(r.gp, aVer) - mVer;
    r.momentNabij = Moment_GelijkmatigeLast(r.gs, aNabij) + Moment_GelijkmatigeLast(r.gp, aNabij) - mNabij;
    return r;
}

// The load factor multiplies the self-weights as well as the loads, so every force and moment in
// the results is a factored one.
void Funderingsplaat_Rekenhart(STR_FUNDERINGSPLAAT* p) {
    const float Nd = p->N * 1000.0f * p->gammaF;
    const float Hd = p->H * 1000.0f * p->gammaF;
    const float Md = p->M * 1e6f * p->gammaF;
    const float gC = p->gammaBeton / 1e6f * p->gammaF;
    const float D = p->D * 1000.0f;
    const float Tk = p->Tk * 1000.0f;
    const float gS = p->t < D ? p->gammaGrond / 1e6f * p->gammaF : 0.0f;
    p->code = p->ernst = 0;
    if (std::fabs(p->bc * 0.5f) + std::fabs(p->e) > std::fabs(p->B * 0.5f)) {
        p->code = FUND_CODE_KOLOM_BUITEN;
    } else if (Tk < 0.0f && std::fabs(Tk) > D - p->t) {
        p->code = FUND_CODE_KOLOM_LAAG;
        p->ernst = 7;
    } else {
        const FunderingsplaatResultaat r = Funderingsplaat_Bereken(p->B, p->L, p->t, p->bc, p->hc, D, Tk, p->e, gC, gS,
                                                                   Nd, Hd, Md);
        p->code = r.code;
        p->drukVer = r.drukVer * 1000.0f;
        p->drukNabij = r.drukNabij * 1000.0f;
        p->verschuiving = r.verschuiving / 1000.0f;
        p->kantelMoment = r.kantel / 1e6f;
        p->stabielMoment = r.stabiel / 1e6f;
        p->kantelFactor = r.factor;
        p->momentVer = r.momentVer / 1e6f;
        p->momentNabij = r.momentNabij / 1e6f;
        p->Ggrond = r.Gs / 1000.0f;
        p->Gkolom = r.Gk / 1000.0f;
        p->Gplaat = r.Gp / 1000.0f;
        p->V = r.V / 1000.0f;
        p->eR = r.eR / 1000.0f;
        // N/mm equals kN/m, so these two need no conversion.
        p->gGrond = r.gs;
        p->gPlaat = r.gp;
        p->contactBreedte = r.bContact / 1000.0f;
        p->contactLengte = r.lContact / 1000.0f;
    }
    // Codes from the calculation keep the weights and V just stored. The two column codes skip the
    // calculation, so the weight fields then still hold what the caller passed in.
    if (p->code != 0) {
        p->drukVer = p->drukNabij = p->verschuiving = p->kantelMoment = p->stabielMoment = p->kantelFactor = 0.0f;
        p->momentVer = p->momentNabij = p->eR = p->contactBreedte = p->contactLengte = 0.0f;
    }
}
