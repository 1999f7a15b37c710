/*
 * Changes fastener heights and bolt row levels directly in the connection passed in and keeps no
 * state of its own. A height change is sent by the method of the side to the plate or the angles
 * and ends in one shared routine that alters size, eccentricity and, with the top edge held, the
 * bolt rows. Row alignment copies levels from one side to the other, corrected for the difference
 * in bottom edge, marks the rows that fall off and then closes the gaps on both sides. Sides 2 and
 * 3 are stored at index 0 and 1.
 */
#include "VrbAanpassen.h"

#include <algorithm>
#include <cmath>

#include "QnWinServices.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krlib.h"
#include "vrbniveaus.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

// Must be negative, as VerwijderGemarkeerd goes by the sign alone.
constexpr float kWeg = -9999.0f;

// Limits the stored row count, so loops over v keep to valid rows even when NRij is negative or
// too large.
int16_t Rijen(const STR_BOUTEN_PLAAT& b) { return std::clamp<int16_t>(b.NRij, 0, VRB_MAX_BOUTRIJEN); }

// Removes the rows with a negative level, from the top row down.
void VerwijderGemarkeerd(STR_BOUTEN_PLAAT& b) {
    int16_t n = Rijen(b);
    // Going from the top down, the rows that move into a gap have been checked already, so none is
    // skipped. With levels 40, -9999, 120 the second is dropped, 120 moves down and NRij becomes
    // 2.
    for (int r = n - 1; r >= 0; --r) {
        if (b.v[r] >= 0) continue;
        for (int k = r; k < n - 1; ++k) b.v[k] = b.v[k + 1];
        b.v[n - 1] = 0;
        --n;
    }
    b.NRij = n;
}

}  // namespace

void Vrb_VerschuifBoutrijen(STR_VERBINDING* vrb, int32_t zijde, int32_t eerste, int32_t laatste, float bedrag) {
    if (!vrb || (zijde != 2 && zijde != 3)) return;
    for (int l = std::max(eerste, 0); l <= std::min(laatste, 1); ++l) {
        STR_BOUTEN_PLAAT& b = vrb->inv.btp[l][zijde - 2];
        // A positive bedrag lowers the rows, a negative one raises them: -60 adds 30 to the level.
        for (int r = 0; r < Rijen(b); ++r) b.v[r] -= bedrag / 2;
    }
}

namespace {

// A fastener's height or length changed by mode: 0 keeps the bottom, 1 (the middle) is not offered,
// 2 keeps the top and moves the bolt rows of locations van to tot so they keep their level.
void PasMaatAan(HWND venster, STR_VERBINDING* vrb, int32_t zijde, float& maat, float& exc, float nieuw, int32_t mode,
                int32_t van, int32_t tot) {
    // Kept apart because maat is a reference: after the assignment below the old size is gone,
    // while the eccentricity still needs it.
    const float oud = maat;
    switch (mode) {
        // The eccentricity follows the middle of the fastener and so takes half of the change.
        // From 200 to 260 it rises by 30: the bottom stays (30 - 130 = -100) and the top goes up
        // 60. Rows are measured from the bottom edge and need no change.
        case 0:
            maat = nieuw;
            exc -= (oud - nieuw) / 2;
            break;
        case 1:
            MessageResText(venster, KRLIB_GetTxtLib(), "TXT_VRB_MELDING_AANPASSEN_MIDDEN_NIET_BESCHIKBAAR",
                           MB_OK | MB_ICONEXCLAMATION);
            break;
        // Here the middle goes the other way: from 200 to 260 it falls by 30, so the top stays
        // (-30 + 130 = 100) and the bottom goes down 60.
        case 2:
            maat = nieuw;
            exc += (oud - nieuw) / 2;
            Vrb_VerschuifBoutrijen(vrb, zijde, van, tot, oud - nieuw);
            break;
        default: break;
    }
}

}  // namespace

void Vrb_PasHoogtePlaatAan(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t plek, float hoogte,
                           int32_t mode) {
    if (!vrb || (zijde != 2 && zijde != 3)) return;
    STR_KOP_PLAAT& plt = vrb->inv.plt[zijde - 2];
    PasMaatAan(venster, vrb, zijde, plt.h, plt.Exc, hoogte, mode, plek, plek);
}

void Vrb_PasLengteHoekstaalAan(HWND venster, STR_VERBINDING* vrb, int32_t zijde, float lengte, int32_t mode) {
    if (!vrb || (zijde != 2 && zijde != 3)) return;
    STR_HOEKSTAAL& hk = vrb->inv.hk_lf[zijde - 2];
    // Angles pass both locations for the bolt rows, where a plate passes the one location it was
    // called for.
    PasMaatAan(venster, vrb, zijde, hk.L, hk.Exc, lengte, mode, 0, 1);
}

void Vrb_PasHoogteVerbindingsmiddelAan(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t plek, float hoogte,
                                       int32_t mode) {
    if (!vrb || (zijde != 2 && zijde != 3)) return;
    // pa counts from side 1, but plt, hk_lf and btp count from side 2, hence -1 here against -2
    // elsewhere. For angles plek is not passed on.
    switch (vrb->inv.pa[zijde - 1].Methode) {
        case 1: case 2: case 3: case 6: case 7: Vrb_PasHoogtePlaatAan(venster, vrb, zijde, plek, hoogte, mode); break;
        case 5: Vrb_PasLengteHoekstaalAan(venster, vrb, zijde, hoogte, mode); break;
        default: TT_WarningMessage("FALSE", "src/krstldll/KRVRB/VrbAanpassen", 437, "Unknown connection method"); break;
    }
}

void Vrb_MaakPlaatRandenGelijk(HWND venster, STR_VERBINDING* vrb) {
    if (!vrb) return;
    // The four levels are read before a height changes. The bottoms are still right in the second
    // half, because the first half uses mode 0 and leaves them where they were.
    const float boven2 = KRVRB_BepBovenkantPlaat(vrb, 2), boven3 = KRVRB_BepBovenkantPlaat(vrb, 3);
    const float onder2 = KRVRB_BepOnderkantPlaat(vrb, 2), onder3 = KRVRB_BepOnderkantPlaat(vrb, 3);
    const double dBoven = KRUTL_dRoundToStep(boven2 - boven3, 5, 1);
    // The side that falls short grows and the other is left alone. Tops at 310 and 300 give 10, so
    // side 3 becomes 10 higher with its bottom held.
    if (dBoven > 0)
        Vrb_PasHoogteVerbindingsmiddelAan(venster, vrb, 3, 0,
                                          static_cast<float>(KRVRB_BepHoogteVerbindingsmiddel(vrb, 3) + dBoven), 0);
    else
        Vrb_PasHoogteVerbindingsmiddelAan(venster, vrb, 2, 0,
                                          static_cast<float>(KRVRB_BepHoogteVerbindingsmiddel(vrb, 2) - dBoven), 0);
    // The same with the top held: bottoms at -150 and -140 give -10, and side 3 grows 10
    // downwards.
    const double dOnder = KRUTL_dRoundToStep(onder2 - onder3, 5, 1);
    if (dOnder < 0)
        Vrb_PasHoogteVerbindingsmiddelAan(venster, vrb, 3, 0,
                                          static_cast<float>(KRVRB_BepHoogteVerbindingsmiddel(vrb, 3) - dOnder), 2);
    else
        Vrb_PasHoogteVerbindingsmiddelAan(venster, vrb, 2, 0,
                                          static_cast<float>(KRVRB_BepHoogteVerbindingsmiddel(vrb, 2) + dOnder), 2);
}

void Vrb_ZetBoutrijenGelijkMetMelding(HWND venster, STR_VERBINDING* vrb, int32_t bron, int32_t doel) {
    if (!vrb || (bron != 2 && bron != 3) || (doel != 2 && doel != 3) || bron == doel) return;
    // Added to a source level, this gives the level on the target. With bottoms at -150 and -100
    // it is -50: a row at 80 lands at 30, and one at 40 lands at -10 and is dropped.
    const float verschil = KRVRB_BepOnderkantPlaat(vrb, bron) - KRVRB_BepOnderkantPlaat(vrb, doel);
    const float hb = KRVRB_BepHoogteVerbindingsmiddel(vrb, doel);
    const STR_PROFIEL_ALG& pa = vrb->inv.pa[bron - 1];
    for (int l = std::max(pa.eOffsetPlek, 0); l <= std::min(pa.eOffsetPlek + pa.nPlek - 1, 1); ++l) {
        STR_BOUTEN_PLAAT& a = vrb->inv.btp[l][bron - 2];
        STR_BOUTEN_PLAAT& b = vrb->inv.btp[l][doel - 2];
        const int16_t n = Rijen(a);
        for (int r = 0; r < n; ++r) b.v[r] = a.v[r] + verschil;
        b.NRij = n;
        for (int r = 0; r < n; ++r) {
            if (b.v[r] >= 0 && b.v[r] <= hb) continue;
            // Marked on both sides and removed after the loop, so r keeps pointing at the same row
            // in a and b, and the message gives the number the row had before the removal.
            b.v[r] = a.v[r] = kWeg;
            MessageResText(venster, KRLIB_GetTxtLib(), "TXT_VRB_MELDING_BOUTRIJ_VALT_BUITEN_ANDERE_PLAAT",
                           MB_OK | MB_ICONEXCLAMATION, r + 1);
        }
        VerwijderGemarkeerd(vrb->inv.btp[l][0]);
        VerwijderGemarkeerd(vrb->inv.btp[l][1]);
    }
}

void Vrb_ZetBoutrijenGelijk(int32_t a, int32_t b, int32_t eerste, int32_t laatste, STR_VERBINDING* vrb,
                            int32_t* weg) {
    if (weg) *weg = 0;  // cleared once: a row dropped at the first location is still reported after the second
    if (!vrb || a == b || (a != 0 && a != 1) || (b != 0 && b != 1)) return;
    // Rounded to a whole number, where the function with messages uses the raw difference: 12.4
    // becomes 12 and -12.6 becomes -13.
    const float verschil =
        std::floor(KRVRB_BepOnderkantPlaat(vrb, a + 2) - KRVRB_BepOnderkantPlaat(vrb, b + 2) + 0.5f);
    const float hb = KRVRB_BepHoogteVerbindingsmiddel(vrb, b + 2);
    for (int l = std::max(eerste, 0); l <= std::min(laatste, 1); ++l) {
        STR_BOUTEN_PLAAT& bron = vrb->inv.btp[l][a];
        STR_BOUTEN_PLAAT& doel = vrb->inv.btp[l][b];
        const int16_t n = Rijen(bron);
        for (int r = 0; r < n; ++r) doel.v[r] = bron.v[r] + verschil;
        doel.NRij = n;
        for (int r = 0; r < n; ++r) {
            if (doel.v[r] >= 0 && doel.v[r] <= hb) continue;
            doel.v[r] = bron.v[r] = kWeg;
            if (weg) *weg = 1;
        }
        VerwijderGemarkeerd(bron);
        VerwijderGemarkeerd(doel);
    }
}

KR_CAPI void KRVRB_MaakEnkeleBoutrijBoutPatroonGelijk(int32_t bron, int32_t doel, STR_VERBINDING* vrb, int32_t* weg) {
    KrGuardVoid([&] {
        if (weg) *weg = 0;
        if (!vrb || bron == doel || (bron != 0 && bron != 1) || (doel != 0 && doel != 1)) return;
        // The copy comes first, since the alignment then rewrites the levels and the row count of
        // the target at location 0.
        Vrb_KopieerOnderdeelZijde(bron, doel, 20, 0, 0, vrb);
        Vrb_ZetBoutrijenGelijk(bron, doel, 0, 0, vrb, weg);
    });
}
