#include "vrbfile_vrb_file.h"

#include "kr_guard.h"
#include "vrbstruct.h"

KR_CAPI STR_BOUTEN_PLAAT* KRVRB_InitVoetplaatAnkerplaatDefaults(STR_BOUTEN_PLAAT* btp) {
    KrGuardVoid([&] {
        if (!btp) return;
        btp->VormAnkerplaat = 1;
        bool ankerplaat = btp->TypeAnker == 4;
        btp->dh = ankerplaat ? 2.0f * btp->db : 0.0f;
        btp->th = ankerplaat ? 4.0f : 0.0f;
        btp->c_cr_sp = ankerplaat ? 75.0f : 0.0f;
        btp->h_min = ankerplaat ? 100.0f : 0.0f;
        btp->ToestandBetonpoer = 0;
        btp->k8 = ankerplaat ? 2.0f : 0.0f;
    });
    return btp;
}
