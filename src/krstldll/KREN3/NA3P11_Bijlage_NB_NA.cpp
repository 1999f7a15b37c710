// Buckling lengths by the Dutch annex NB.NA from the end restraints of a member.
//
// For now the recalculation keeps the buckling length that the host gave: the member-stability
// work replaces this file with the NB.NA calculation.
#include "NA3.h"

KR_CAPI void NA3_P11_Bijlage_NB_NA_Lk_Herberekening(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*,
                                                    STR_INVOER_GEG*, STR_KRACHTEN*, STR_FOUT_WAARSCHUWING*, int32_t,
                                                    STR_BELASTINGSOORT*) {}
