// Shared parts of the adjusters: the call's context and small helpers.
#pragma once

#include <cstdint>

#include "VrbAanpassenWaarde.h"
#include "krutl.h"
#include "vrbstruct.h"

namespace vrbaanpassen {

// One call of the adjustment, for the side of the current pass.
struct Context {
    HWND venster = nullptr;
    STR_VERBINDING* vrb = nullptr;
    int32_t index = 0;
    int32_t melden = 0;
    int32_t poging = 0;
    int32_t programmaVlag = 0;  // the caller's flag of the notice
    const STR_ONTWERPGEGEVENS* ontwerp = nullptr;
    const STR_ONTWERPTYPE* type = nullptr;
    STR_STANDAARD_INSTELLINGEN* std = nullptr;
    const char* bestand = nullptr;
    int32_t* gewijzigd = nullptr;
    CString* melding = nullptr;
    int32_t zijde = 2;          // beam side of the pass, 2 or 3
    bool uitlegInPas = true;    // the adjuster groups explain in this pass
    bool eerstePas = true;      // first pass of the side range

    STR_VRB_STATUS& s() const { return vrb->stat[index]; }
    int32_t z() const { return zijde - 2; }
};

inline float Rond(double waarde, double stap, int mode) {
    return static_cast<float>(KRUTL_dRoundToStep(waarde, stap, mode));
}
inline float Op(double w, double stap) { return Rond(w, stap, 1); }
inline float Neer(double w, double stap) { return Rond(w, stap, -1); }
inline CString Tekst2(float w) {
    CString t;
    t.Format("%.2f", static_cast<double>(w));
    return t;
}

// The passes of BovOnd: 0 both (top 0, bottom 1), 1 top, 2 bottom; false for any other value.
bool Vrb_BepBovOndBereik(int32_t bovOnd, int* eerste, int* laatste);
// The explanation of a message code, with the information icon.
void Vrb_ToonAanpasUitleg(int32_t code);
// Item 45 with the code when the report flag is 1; nothing changes.
void Vrb_GeenAanpassing(const Context& c);
// A bolt location of the message that the record holds; warns and answers false otherwise.
bool PlekGeldig(int32_t plek);
// A 1-based row that the pattern holds; warns and answers false otherwise.
bool RijGeldig(const STR_BOUTEN_PLAAT& b, int32_t rij);

// The adjuster groups; each answers whether it knew the code.
// Edges of the end plate, web angles, backing and packing plates.
bool GroepRanden(Context& c);
bool GroepBouten(Context& c);
bool GroepEenvoudig(Context& c);
// The codes after the groups.
bool Vrb_AanpassenPlaatrandBijFlens(Context& c);
bool Vrb_AanpassenLengteBovenkolom(Context& c);
bool Vrb_AanpassenLengteSymmetrisch(Context& c);
void Vrb_AanpassenPlaatdikteBijOnderdeel(Context& c);
void Vrb_AanpassenLasBijOnderdeel(Context& c);

}  // namespace vrbaanpassen
