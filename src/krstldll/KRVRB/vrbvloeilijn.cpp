// The yield-line patterns of an end plate: rows alone or in groups of consecutive rows between two
// flanges, every combination over the segments of the plate, and the pattern of least weight.
#include <algorithm>
#include <cstring>
#include <vector>

#include "bpbtr.h"
#include "kr_guard.h"
#include "vrbbout.h"
#include "vrbstruct.h"

namespace {

constexpr int kKop = 1;  // plate index of the end plate

int AantalRijen(const STR_VERBINDING* vrb, int32_t c) {
    return std::clamp<int>(vrb->inv.btp[0][c].NRij, 0, VRB_MAX_BOUTRIJEN);
}

const STR_BOUTRIJGEGEVENS& Rij(const STR_VERBINDING* vrb, int32_t plaat, int32_t c, int r) {
    return vrb->pTusRes->brg[r - 1][plaat][0][c];
}

// The last row of the segment that starts at row `r`: the first row with a flange above it.
int EindeSegment(const STR_VERBINDING* vrb, int32_t plaat, int32_t c, int r, int n) {
    while (r < n && Rij(vrb, plaat, c, r).FlensType[0] == 0) ++r;
    return r;
}

// The length of row r in the pattern: alone, the lowest row of a group, the highest, or between.
float Lengte(const STR_BOUTRIJGEGEVENS& R, int32_t soort, int32_t start, int32_t binnen, bool hoogste) {
    const bool cp = soort == 0;
    if (!start && !binnen) return cp ? R.l_eff_cp : R.l_eff_nc;
    if (start) return cp ? R.l_eff_in_grp_cp_semi_eind[0] : R.l_eff_in_grp_nc_semi_eind[0];
    if (hoogste) return cp ? R.l_eff_in_grp_cp_semi_eind[1] : R.l_eff_in_grp_nc_semi_eind[1];
    return cp ? R.l_eff_in_grp_cp : R.l_eff_in_grp_nc;
}

}  // namespace

KR_CAPI int32_t KRVRB_Leff_VloeilijnPatronen(const STR_VERBINDING* vrb, int32_t plaat, int32_t c, int32_t soort,
                                             int32_t mode, int32_t rij, int32_t* aantal, int32_t diepte,
                                             int32_t* groepStart, int32_t* groepBinnen, float* tabel) {
    return KrGuard(0, [&] {
        if (!vrb || !vrb->pTusRes.get() || !aantal || !groepStart || !groepBinnen || !tabel || (c != 0 && c != 1) ||
            (plaat != 0 && plaat != 1))
            return aantal ? *aantal : 0;
        const int n = AantalRijen(vrb, c);
        if (*aantal > VRB_MAX_VLOEILIJNPATRONEN) return *aantal;
        if (rij > n) {
            // A whole pattern: mode 0 only rows alone, mode 1 at least one group.
            if ((mode == 0) != (diepte == 0)) return *aantal;
            if (*aantal < VRB_MAX_VLOEILIJNPATRONEN) {
                float* p = tabel + static_cast<size_t>(*aantal) * VRB_MAX_BOUTRIJEN;
                for (int r = 1; r <= n; ++r) {
                    const bool hoogste = groepBinnen[r - 1] && (r == n || !groepBinnen[r]);
                    p[r - 1] = Lengte(Rij(vrb, plaat, c, r), soort, groepStart[r - 1], groepBinnen[r - 1], hoogste);
                }
            }
            ++*aantal;
            return *aantal;
        }
        const int eind = EindeSegment(vrb, plaat, c, rij, n);
        // The segment's rows alone.
        KRVRB_Leff_VloeilijnPatronen(vrb, plaat, c, soort, mode, eind + 1, aantal, diepte, groepStart, groepBinnen,
                                     tabel);
        // One group of two or more consecutive rows, by start row and then by length; not when a flange
        // lies directly above the first row of the segment.
        if (Rij(vrb, plaat, c, rij).FlensType[0] != 0) return *aantal;
        for (int s = rij; s < eind && *aantal <= VRB_MAX_VLOEILIJNPATRONEN; ++s)
            for (int e = s + 1; e <= eind && *aantal <= VRB_MAX_VLOEILIJNPATRONEN; ++e) {
                groepStart[s - 1] = 1;
                for (int r = s + 1; r <= e; ++r) groepBinnen[r - 1] = 1;
                KRVRB_Leff_VloeilijnPatronen(vrb, plaat, c, soort, mode, eind + 1, aantal, diepte + 1, groepStart,
                                             groepBinnen, tabel);
                groepStart[s - 1] = 0;
                for (int r = s + 1; r <= e; ++r) groepBinnen[r - 1] = 0;
            }
        return *aantal;
    });
}

KR_CAPI int32_t KRVRB_MaatgevendVloeilijnPatroon(STR_VERBINDING* vrb, int32_t c, float* rijLengtes) {
    return KrGuard(0, [&] {
        if (!vrb || !vrb->pTusRes.get() || (c != 0 && c != 1)) return 0;
        std::vector<float> tabel(static_cast<size_t>(VRB_MAX_VLOEILIJNPATRONEN) * VRB_MAX_BOUTRIJEN, 0.0f);
        int32_t aantal = 0;
        int32_t start[VRB_MAX_BOUTRIJEN] = {}, binnen[VRB_MAX_BOUTRIJEN] = {};
        for (int32_t soort = 0; soort <= 1; ++soort)
            for (int32_t mode = 0; mode <= 1; ++mode)
                KRVRB_Leff_VloeilijnPatronen(vrb, kKop, c, soort, mode, 1, &aantal, 0, start, binnen, tabel.data());
        if (aantal > VRB_MAX_VLOEILIJNPATRONEN) return aantal;
        const int n = AantalRijen(vrb, c);
        const STR_RES_MOMENT& rsm = vrb->rsm[c];
        bool actief[VRB_MAX_BOUTRIJEN] = {};
        for (int r = 1; r <= n; ++r) actief[r - 1] = KRVRB_IsBoutrijActief(vrb, c + 2, r) != 0;
        auto gewicht = [&](int p) {
            double g = 0.0;
            for (int r = 1; r <= n; ++r) {
                if (!actief[r - 1]) continue;
                const float l = tabel[static_cast<size_t>(p) * VRB_MAX_BOUTRIJEN + r - 1];
                if (l <= 0.0f) return 1e15;
                g += static_cast<double>(l) * rsm.FTD[r - 1];
            }
            return g;
        };
        int beste = 0;
        double minimum = aantal > 0 ? gewicht(0) : 1e15;
        for (int p = 1; p < aantal; ++p) {
            const double g = gewicht(p);
            if (g > 0.0 && g < minimum) {
                minimum = g;
                beste = p;
            }
        }
        if (rijLengtes && aantal > 0)
            std::memcpy(rijLengtes, &tabel[static_cast<size_t>(beste) * VRB_MAX_BOUTRIJEN],
                        sizeof(float) * VRB_MAX_BOUTRIJEN);
        return aantal;
    });
}
