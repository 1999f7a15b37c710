/*
 * Resets the selection fields of a model and the models linked to it.
 */
#include "StaalRekSelectie.h"

#include "RekRecords.h"

STR_REK_MODEL* Rek_WisSelectie(STR_REK_MODEL* model) {
    // Stops at a null link or on returning to the starting model.
    for (STR_REK_MODEL* m = model; m; m = m->gekoppeld == model ? nullptr : m->gekoppeld) {
        m->huidigeSelectie = 0;
        m->tweedeSelectie = -1;
    }
    return model;
}
