/*
 * Keeps each entry table in a function-local static, created on first call.
 */
#include "ProcesStaalKoppelingen.h"

ProcesStaalModule& ProcesStaal_Module() {
    static ProcesStaalModule module{};
    return module;
}

ProcesStaalRapport& ProcesStaal_Rapport() {
    static ProcesStaalRapport rapport{};
    return rapport;
}
