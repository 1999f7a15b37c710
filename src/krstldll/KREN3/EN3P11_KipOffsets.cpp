/*
 * Shifts the first restraint of one flange along the member so that checks can be repeated at each
 * position. The constructor saves the section kinds and, in mode 5, the part moments;
 * LaatsteOffset bounds the loop and LegUit writes one layout straight into the shared records
 * behind KR and IG. The const methods therefore still change data outside the object. After the
 * last LegUit both HerstelSoortPos and HerstelLayout are needed, since the latter does not itself
 * put the section kinds back.
 */
#include "EN3P11_KipOffsets.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "StlTypen.h"
#include "vrbtekenhulp.h"

namespace {

// The part moments of a set, in the order they are kept.
float (*Momenten(STR_KRACHT_KIP_EN_KNIKKIP& k, int i))[KIP_MAX_DELEN] {
    switch (i) {
        case 0: return k.kip_msd_li;
        case 1: return k.kip_msd_mi;
        case 2: return k.kip_msd_re;
        default: return k.kip_msd_ex;
    }
}
constexpr int kMomentSoorten = 4;
// Covers both flanges in one run, so a copy starting at [0][0] takes flange 0 and then flange 1.
constexpr size_t kMomentenPerSoort = 2 * KIP_MAX_DELEN;

// The stored count is clamped so that loops over parts stay within the fixed arrays.
int AantalDelen(const STR_KRACHT_KIP_EN_KNIKKIP& k, int zijde) {
    return std::clamp<int>(k.aantal_delen[zijde], 0, KIP_MAX_DELEN);
}

}  // namespace

KipOffsetZoeker::KipOffsetZoeker(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG,
                                 STR_KRACHTEN* KR, STR_RESULTATEN* RES, int32_t set, int nDrsn)
    : SA_(SA), PG_(PG), IG_(IG), KR_(KR), RES_(RES), set_(set) {
    const STR_KRACHT_KIP_EN_KNIKKIP& in = KR->kip_knikkip[set];
    modus5_ = in.keuze_ongest_lengte[0] == KIP_KEUZE_UITGEBREID_BOVOND ||
              in.keuze_ongest_lengte[1] == KIP_KEUZE_UITGEBREID_BOVOND;
    // Decided once here, because LegUit later overwrites the choice of both flanges with mode 5.
    gevarieerd_ = in.keuze_ongest_lengte[0] == KIP_KEUZE_UITGEBREID_BOVOND ? 0 : 1;
    soortPos_.resize(static_cast<size_t>(std::max(nDrsn, 0)));
    for (size_t i = 0; i < soortPos_.size(); ++i) soortPos_[i] = IG->DG[i].eSoortPos;
    if (!modus5_) return;
    momenten_.resize(kMomentSoorten * kMomentenPerSoort);
    STR_KRACHT_KIP_EN_KNIKKIP& k = KR->kip_knikkip[set];
    for (int i = 0; i < kMomentSoorten; ++i)
        std::copy_n(&Momenten(k, i)[0][0], kMomentenPerSoort, momenten_.begin() + i * kMomentenPerSoort);
}

int KipOffsetZoeker::LaatsteOffset() const {
    const STR_KRACHT_KIP_EN_KNIKKIP& in = KR_->kip_knikkip[set_];
    const int n = AantalDelen(in, gevarieerd_);
    if (!modus5_ || n <= 2) return 0;
    // The n - 2 inner parts keep their spacing and the rest is room to shift: L = 10000, n = 4 and
    // s = 3000 leave 4000 mm, so the last index is 40.
    const float ruimte = (KR_->lschema[0] - (n - 2) * in.kip_longest[gevarieerd_][1]) / kStap;
    // A member of more than 1000 m is searched over its first 1000 m only.
    if (!(ruimte > 0.0f)) return 0;
    // The limit is tested as a float, before the cast, so a huge quotient cannot overflow the int.
    return ruimte >= static_cast<float>(kMaxOffset) ? kMaxOffset : static_cast<int>(ruimte);
}

void KipOffsetZoeker::InvoerSteunen() const {
    if (!modus5_) return;
    const STR_KRACHT_KIP_EN_KNIKKIP& in = KR_->kip_knikkip[set_];
    int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
    KRSTL_BepaalKipSteunAfst(KR_, KR_->szKipsteunenBovenInvoer, KR_->szKipsteunenOnderInvoer, in.gaffelLengte, 0, 1,
                             set_, &melding, ok, &fout);
}

void KipOffsetZoeker::LegUit(int k) const {
    if (!modus5_) return;
    // Each offset starts from the saved kinds, not from what the previous offset left behind.
    HerstelSoortPos();
    if (!soortPos_.empty()) {
        int32_t& eerste = IG_->DG[0].eSoortPos;
        eerste = 0;
        if (KRSTL_IsLstNotatie(KR_->szKipsteunenBovenInvoer)) Int_Ophogen(&eerste, STLPOS_KIPSTEUN_BOVEN);
        if (KRSTL_IsLstNotatie(KR_->szKipsteunenOnderInvoer)) Int_Ophogen(&eerste, STLPOS_KIPSTEUN_ONDER);
    }
    // The effective restraints become the texts in force; the reader takes its texts before it
    // writes them.
    STR_KRACHT_KIP_EN_KNIKKIP& in = KR_->kip_knikkip[set_];
    KRSTL_Kip_BepalingEffectieveKipsteunen(IG_, PG_, KR_, RES_, kStap * k, set_, KR_->szKipsteunenBoven,
                                           KR_->szKipsteunenOnder);
    int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
    KRSTL_BepaalKipSteunAfst(KR_, KR_->szKipsteunenBoven, KR_->szKipsteunenOnder, in.gaffelLengte, 0, 1, set_,
                             &melding, ok, &fout);
    in.keuze_ongest_lengte[0] = in.keuze_ongest_lengte[1] = KIP_KEUZE_UITGEBREID_BOVOND;
    // Runs after the distances are set, because the part counts are read from the record again
    // here.
    for (int z = 0; z < 2; ++z)
        for (int d = 0; d < AantalDelen(in, z); ++d)
            KRSTL_GetKipstMomUitKR_D(IG_, KR_, SA_->mymax, z, static_cast<int16_t>(d), set_);
    KRSTL_Bep_Kip_q_en_P_voor_delen(IG_, KR_, AS_Y, set_);
}

void KipOffsetZoeker::HerstelSoortPos() const {
    for (size_t i = 0; i < soortPos_.size(); ++i) IG_->DG[i].eSoortPos = soortPos_[i];
}

void KipOffsetZoeker::HerstelLayout() const {
    if (!modus5_) return;
    InvoerSteunen();
    STR_KRACHT_KIP_EN_KNIKKIP& in = KR_->kip_knikkip[set_];
    // Copied back after InvoerSteunen, so the saved moments are what remains.
    for (int i = 0; i < kMomentSoorten; ++i)
        std::copy_n(momenten_.begin() + i * kMomentenPerSoort, kMomentenPerSoort, &Momenten(in, i)[0][0]);
    // A flange of regular spacing starts with its zero part; a flange of listed lengths keeps them.
    for (int z = 0; z < 2; ++z) {
        const int n = AantalDelen(in, z);
        if (n < 1 || in.keuze_ongest_lengte[z] != KIP_KEUZE_UITGEBREID_BOVOND) continue;
        in.kip_longest[z][0] = 0.0f;
        // The last part closes the length: L = 10000, n = 4 and s = 3000 give 0, 3000, 3000 and
        // 4000.
        if (n >= 2) in.kip_longest[z][n - 1] = KR_->lschema[0] - (n - 2) * in.kip_longest[z][1];
    }
    KRSTL_Bep_Kip_q_en_P_voor_delen(IG_, KR_, AS_Y, set_);
}
