#include "KrConRekModel.h"

#include "plat_krlib.h"

namespace {

struct RekModelSlots {
    STR_REK_MODEL* huidig[2] = {nullptr, nullptr};
    int slot = 2;
    KrGlobalArray materialen{};
    KrGlobalArray profielen{};
};

RekModelSlots& State() {
    static RekModelSlots state;
    return state;
}

}  // namespace

STR_REK_MODEL* HuidigRekModel() { return State().huidig[State().slot - 2]; }
void SetHuidigRekModel(STR_REK_MODEL* model) { State().huidig[State().slot - 2] = model; }

void SetRekModelSlot(int slot) {
    if (slot == 2 || slot == 3) State().slot = slot;
    // The modules' slots 0 and 1 name the same two slots as the kernel's 2 and 3.
    if (slot == 0 || slot == 1) State().slot = slot + 2;
}

KrGlobalArray* StaalModule_Materialen() { return &State().materialen; }
KrGlobalArray* StaalModule_Profielen() { return &State().profielen; }

void KrConRekModel_Reset() {
    RekModelSlots& s = State();
    KrGlobalArray_Free(&s.materialen);
    KrGlobalArray_Free(&s.profielen);
    s.materialen = KrGlobalArray{};
    s.profielen = KrGlobalArray{};
    s.huidig[0] = s.huidig[1] = nullptr;
    s.slot = 2;
}

int16_t KrCon_NormBeton() { return KRLIB_GetNormBeton(); }

void* KrCon_GetWarningOwner() { return nullptr; }
