/*
 * Answers questions about a record's kind; no record counts as no.
 */
#include "ProfielRecordVragen.h"

#include "plat_krprf.h"

bool ProfRec_IsDividared(const ProfielKeuzeRecord* record) {
    return record && record->Soort == static_cast<uint16_t>(PRF_KP_DIVIDARED);
}
