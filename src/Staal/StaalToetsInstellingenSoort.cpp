#include "StaalToetsInstellingenSoort.h"

// The settings' 25 fields in order, on the engine's record. The record holds no place for the
// byte 1 that follows the two cleared bytes, for the float 3.0 before the second-order factor, nor
// for the nine fields after the tables (0, 1.0, 1, 1, 2, 0, 2, 0, 0): the engine reads none of them.
void StaalToetsInstellingen_InitSoort(StaalToetsInstellingen* s, int soort) {
    if (!s) return;
    s->staafSoort = 1;
    s->knikSchakelaar = -1;
    s->schakelaars[0] = soort == 2 ? 1 : 0;
    s->schakelaars[1] = s->schakelaars[2] = 0;
    s->tweedeOrdeFactor = soort == 2 ? 1.1f : 1.0f;
    s->stabiliteitsSchakelaar = 1;
    s->schakelaars2[0] = 1;
    s->schakelaars2[1] = 2;
    s->grens = 300.0f;
    s->reserveWaarde = 0.0f;
    s->frmNB33 = 0;
    s->schakelaar = 0;
    // The profile-group list: none until the checks set the kernel's.
    s->profielGroepen = nullptr;
    // The cleared block after it is the place of tables 2 to 7: null in a new record; a record
    // that has them keeps them (the engine empties them after each run and fills them again; cleared
    // here, each run would leave six table records behind).
}
