/*
 * Sets the flags of BEL by comparing the largest absolute actions over a range of sections with
 * thresholds derived from the profile's area and section moduli, then condenses those flags into
 * one code. The order inside the first function matters: compression clears support moments in KR,
 * and the bending and support checks after it read the cleared values. The caller's KR is
 * therefore changed by both entry points. With missing input the flags stay zero, and the code is
 * then that of an unloaded member.
 */
#include "StlBelastingVorm.h"

#include <algorithm>
#include <cmath>

#include "StlCapaciteit.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "kr_guard.h"

namespace {

struct Grenzen {
    float N, V, M[2], Mmin, Mw;
};

// Number of sections whose forces can be read.
int AantalDoorsneden(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR) {
    return KRSTL_Begrensd(KR->KR_D, IG->nDrsn);
}

// The support-moment position of a section: the start position for the start section, the
// end position for the others; -1 when the position is not one of the two.
int Positie(const STR_STL_ALGEMEEN* SA, int i) {
    const int p = i == SA->begin - 1 ? SA->begin - 1 : SA->einde2 - 1;
    // The result indexes KR->mst, which has room for two positions here, so anything else becomes
    // -1 and is skipped by the callers.
    return p == 0 || p == 1 ? p : -1;
}

bool IsEindDoorsnede(const STR_STL_ALGEMEEN* SA, int i) { return i == SA->begin - 1 || i == SA->einde - 1; }

}  // namespace

KR_CAPI void KRSTL_Bep_BelastingVorm(const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                     STR_KRACHTEN* KR, int16_t iDrsn, STR_BELASTINGSOORT* BEL) {
    KrGuardVoid([&] {
        if (!BEL) return;
        // The array pointer is kept across the reset of the struct, otherwise the caller's section
        // array would be lost.
        STR_BELASTINGSOORT_PER_DRSN* belD = BEL->BEL_D;
        *BEL = STR_BELASTINGSOORT{};
        BEL->BEL_D = belD;
        if (!SA || !PG || !IG || !KR || !KR->KR_D) return;

        int16_t iProf = 0;
        KRSTL_GetProfMatIndices(IG, iDrsn, &iProf, nullptr, nullptr, 1);
        if (!KRSTL_GeldigeIndex(PG, iProf)) return;
        const STR_PROFIEL_GEG& p = PG[iProf];
        Grenzen g;
        g.N = KRSTL_NGrensWaarde(p.a);
        g.V = KRSTL_VGrensWaarde(p.a / 2.0f);
        g.M[0] = KRSTL_MGrensWaarde(p.w[0]);
        g.M[1] = KRSTL_MGrensWaarde(p.w[1]);
        g.Mmin = std::min(g.M[0], g.M[1]);
        g.Mw = KRSTL_MGrensWaarde(p.wxwrel);

        const bool steunmomenten = IG->eRekenModule != 3;
        const STR_STAALKRACHTEN_PER_DRSN* d = KR->KR_D;
        const int n = AantalDoorsneden(IG, KR);
        const int eerste = iDrsn > 0 ? iDrsn - 1 : 0;
        // Section 3 gives the range 2 to 2. A number above n gives an empty range, and the loops
        // then leave the maxima at their start values.
        const int laatste = iDrsn > 0 ? std::min<int>(iDrsn - 1, n - 1) : n - 1;

        // These start values lie beyond real forces on the wrong side, so an empty range counts as
        // neither compression nor tension.
        float nMax = -1e38f, nMin = 1e38f;
        for (int i = eerste; i <= laatste; ++i) {
            nMax = std::max(nMax, d[i].nsd);
            nMin = std::min(nMin, d[i].nsd);
        }
        // Compression is negative. Both this flag and trek can be set when the sections of one
        // member differ in sign.
        BEL->druk = BEL->knik = nMin < -g.N ? 1 : 0;
        if (BEL->knik)
            for (int i = eerste; i <= laatste; ++i)
                if (const int pos = Positie(SA, i); pos >= 0) KR->mst[pos][0] = KR->mst[pos][1] = 0.0f;
        BEL->trek = nMax > g.N ? 1 : 0;

        const auto steunmoment = [&](int i, int as) -> float {
            if (!steunmomenten || !IsEindDoorsnede(SA, i)) return 0.0f;
            const int pos = Positie(SA, i);
            return pos >= 0 ? std::fabs(KR->mst[pos][as]) : 0.0f;
        };
        for (int as = 0; as < 2; ++as) {
            float mMax = 0.0f, vMax = 0.0f;
            for (int i = eerste; i <= laatste; ++i) {
                // Section and support moment are added as absolute values, so opposite signs never
                // cancel.
                mMax = std::max(mMax, std::fabs(d[i].msd[as]) + steunmoment(i, as));
                vMax = std::max(vMax, std::fabs(d[i].vsd[as]));
            }
            BEL->buiging[as] = mMax > g.M[as] ? 1 : 0;
            BEL->dwarskracht[as] = vMax > g.V ? 1 : 0;
            const int begin = SA->begin - 1, einde = SA->einde2 - 1;
            const bool posOk = begin >= 0 && begin <= 1 && einde >= 0 && einde <= 1;
            BEL->steun[as] =
                steunmomenten && posOk && std::max(std::fabs(KR->mst[begin][as]), std::fabs(KR->mst[einde][as])) > g.M[as]
                    ? 1
                    : 0;
        }
        float mwMax = 0.0f;
        for (int i = eerste; i <= laatste; ++i) mwMax = std::max(mwMax, std::fabs(d[i].mwr));
        BEL->wringing = mwMax > g.Mw ? 1 : 0;
        // Bending about one axis goes with shear in the other index: shear in vsd[1] alone sets
        // belast[0].
        for (int as = 0; as < 2; ++as) BEL->belast[as] = BEL->buiging[as] || BEL->dwarskracht[1 - as] ? 1 : 0;

        // Loaded sections, over the whole member.
        if (!belD) return;
        const STR_DOORSN_STAALSTAAF* DG = IG->DG;
        const int nBel = KRSTL_Begrensd(belD, KRSTL_Begrensd(DG, n));
        for (int i = 0; i < nBel; ++i) {
            belD[i].plaats = 0;
            if (!DG || DG[i].iStaafVolgNr <= 0) continue;
            // Both axes are summed and held against the smaller threshold. With thresholds 10 and
            // 6, moments of 4 and 3 mark the section (7 > 6), although neither sets a bending
            // flag.
            const float M = std::fabs(d[i].msd[0]) + std::fabs(d[i].msd[1]) + steunmoment(i, 0) + steunmoment(i, 1);
            if (std::fabs(d[i].nsd) > g.N || std::fabs(d[i].vsd[0]) + std::fabs(d[i].vsd[1]) > g.V || M > g.Mmin ||
                std::fabs(d[i].mwr) > g.Mw)
                belD[i].plaats = 1;
        }
    });
}

KR_CAPI int16_t KRSTL_Bep_Record_Krachtswerking(const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG,
                                                const STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        STR_BELASTINGSOORT lokaal{};
        STR_BELASTINGSOORT* bel = BEL ? BEL : &lokaal;
        KRSTL_Bep_BelastingVorm(SA, PG, IG, KR, 0, bel);
        const bool buiging = bel->buiging[0] || bel->buiging[1];
        const int assen = bel->buiging[0] && bel->buiging[1] ? 3 : bel->buiging[1] ? 2 : 1;
        int groep;
        // Compression goes before tension when both are present, and axial force before shear and
        // torsion.
        if (bel->druk && bel->knik)
            groep = buiging ? 1 : 3;
        else if (bel->trek)
            groep = buiging ? 2 : 4;
        else if (buiging)
            groep = 5;
        else if (bel->dwarskracht[0] || bel->dwarskracht[1])
            groep = 6;
        else if (bel->wringing)
            groep = 7;
        else
            groep = 8;
        // Tension with bending about both axes gives (2 - 1) x 3 + 3 = 6; an unloaded member gives
        // (8 - 1) x 3 + 1 = 22.
        return static_cast<int16_t>((groep - 1) * 3 + assen);
    });
}
