// The connection design: the driver that dimensions every part of a beam-to-column connection
// (group 1) from its members and the design settings, the part designers it calls (exported
// one by one for the connection classes and the adjustment), and the rules they share: the
// look-up in the list sections of the bolt and plate data file, the weld-throat rule, the grade
// rule and the record initialisers.
//
// Sides: a = 2 the right beam, 3 the left beam; per-side arrays at a - 2. Positions of
// stiffeners and consoles: 1 top, 2 bottom; arrays at position - 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kr_export.h"
#include "plat_win32.h"

struct STR_VERBINDING;
struct STR_ONTWERPGEGEVENS;
struct STR_ONTWERPTYPE;
struct STR_STANDAARD_INSTELLINGEN;
struct STR_SCHOT;
struct STR_AFDEKPLAAT;
struct STR_OPDIKPLAAT;
struct STR_ONDERLEGPLAAT;
struct STR_KONSOLE;
struct STR_FLENS_PLAAT;
struct STR_KOP_PLAAT;
struct STR_HOEKSTAAL;
struct STR_POERGEGEVENS;
struct STR_BOUTEN_PLAAT;

// Section numbers of the bolt and plate data file used by the design.
constexpr int32_t VRB_DATA_BOUTEN = 4;        // "BOUTEN IN RUIME GATEN"
constexpr int32_t VRB_DATA_ANKERS = 6;
constexpr int32_t VRB_DATA_PLAATDIKTEN = 7;
constexpr int32_t VRB_DATA_FLOWDRILL = 15;
constexpr int32_t VRB_DATA_BLINDBOUTEN = 16;  // "HOLLO-BOLT BOUTEN"

// ---- driver and shared rules ------------------------------------------------------------------

// Dimensions the connection; 0, or the message number of the failed general or profile check.
KR_CAPI int32_t KRVRB_Ontwerp_Verbinding(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                         STR_ONTWERPTYPE* type, STR_STANDAARD_INSTELLINGEN* std,
                                         const char* bestand, int32_t gereserveerd);
// The value of a list section (1 to 16) at or above the request: mode 1 that value, 0 the nearer of
// it and the value below, -1 the first value. A request above the list is reported and becomes the
// largest value; a section without values is reported and leaves the request.
KR_CAPI void Vrb_ZoekWaardeInDataLijst(HWND venster, const char* bestand, int32_t sectie, float* waarde,
                                       int32_t mode, int32_t melden, int32_t* gevonden);
// The entries of one section of the data file, in file order; false when none.
bool Vrb_LeesDataSectie(const char* bestand, const char* sectie, std::vector<std::string>* lijst);
// Throat = factor x thickness, at least the absolute minimum, rounded to whole mm.
KR_CAPI void Vrb_BepLasAfmeting(float factor, int32_t staalsoort, float t, float t2, float* a);
KR_CAPI int32_t AndereZijde(int32_t zijde);
KR_CAPI int32_t ipGetAndereZijde(int32_t i);
KR_CAPI int32_t icGetAndereZijde(int32_t i);

// ---- record initialisers ------------------------------------------------------------------------
KR_CAPI void KRVRB_Init_KolomSchot(STR_SCHOT* s);
KR_CAPI void KRVRB_Init_LiggerSchot(STR_SCHOT* s);
KR_CAPI void KRVRB_Init_Afdekplaat(STR_AFDEKPLAAT* p);
KR_CAPI void KRVRB_Init_Opdikplaat(STR_OPDIKPLAAT* p);
KR_CAPI void KRVRB_Init_Onderlegplaat(STR_ONDERLEGPLAAT* p);
KR_CAPI void KRVRB_Init_Console(STR_KONSOLE* k);
KR_CAPI void KRVRB_Init_Flensplaat(STR_FLENS_PLAAT* p);
KR_CAPI void KRVRB_Init_Kopplaat(STR_KOP_PLAAT* p);
KR_CAPI void KRVRB_Init_Eindplaat(STR_KOP_PLAAT* p);
KR_CAPI void KRVRB_Init_Lijfplaat(STR_KOP_PLAAT* p);
KR_CAPI void KRVRB_Init_Lassen_Gelaste_Verbinding(STR_KOP_PLAAT* p);
KR_CAPI void KRVRB_Init_Hoekstaal(STR_HOEKSTAAL* h);
KR_CAPI void KRVRB_Init_Poer(STR_POERGEGEVENS* p);

// ---- stiffeners, cover plate and column top -------------------------------------------------------
KR_CAPI void KRVRB_Ontwerp_KolomSchot(HWND venster, STR_VERBINDING* vrb, int32_t positie, int32_t keuze,
                                      int32_t consoleRechts, int32_t consoleLinks, const char* bestand,
                                      float lasFaktor, int32_t zelfdeHoek);
KR_CAPI void KRVRB_Ontwerp_LiggerSchot(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                       int32_t zijde, int32_t keuze, int32_t consoleBoven, int32_t consoleOnder,
                                       const char* bestand);
KR_CAPI void KRVRB_Ontwerp_Afdekplaat(HWND venster, STR_VERBINDING* vrb, int32_t keuze, const char* bestand,
                                      float lasFaktor);
void Vrb_OntwerpKolomSchotten(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                              const STR_ONTWERPTYPE* type, int32_t dwarskracht, const char* bestand);
void Vrb_OntwerpLiggerSchotten(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                               const STR_ONTWERPTYPE* type, const char* bestand);
void Vrb_OntwerpKolomKop(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp, int32_t zetHoek,
                         int32_t geenDwarskracht, int32_t afdekplaat, int32_t afschuinen, const char* bestand);

// ---- packing, backing and flange plates -----------------------------------------------------------
KR_CAPI int32_t KRVRB_Ontwerp_Opdikplaat(HWND venster, STR_VERBINDING* vrb, int32_t keuze, const char* bestand);
KR_CAPI void KRVRB_Ontwerp_Onderlegplaat(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t keuze,
                                         const char* bestand);
KR_CAPI int32_t KRVRB_Ontwerp_Flensplaat(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                         int32_t zijde, int32_t keuze, const char* bestand);
KR_CAPI void KRVRB_Handle_Ontwerp_Flensplaten(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                              const STR_ONTWERPTYPE* type, const char* bestand);
void Vrb_OntwerpOpdikplaten(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPTYPE* type, int32_t dwarskracht,
                            const char* bestand);
void Vrb_WisOnderlegplaten(STR_VERBINDING* vrb);

// ---- consoles ---------------------------------------------------------------------------------------
KR_CAPI void KRVRB_Ontwerp_Console(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                   STR_ONTWERPTYPE* type, int32_t zijde, int32_t positie, int32_t keuze,
                                   int32_t vlag, const char* bestand);
KR_CAPI float KRVRB_OntwerpConsoleLengte(float liggerHoek, float liggerLengte, float consoleHoek, int32_t positie,
                                         float hoogte);
void Vrb_OntwerpConsoles(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp, STR_ONTWERPTYPE* type,
                         const char* bestand);

// ---- end plates, base plates, welded ends -----------------------------------------------------------
KR_CAPI int32_t KRVRB_Ontwerp_Kopplaat(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                       STR_ONTWERPTYPE* type, int32_t zijde, int32_t kopplaat, int32_t consoleBoven,
                                       int32_t consoleOnder, int32_t vlag, const char* bestand,
                                       STR_STANDAARD_INSTELLINGEN* std);
KR_CAPI void KRVRB_Ontwerp_Lassen_Gelaste_Verbinding(HWND venster, STR_VERBINDING* vrb,
                                                     const STR_ONTWERPGEGEVENS* ontwerp, int32_t zijde);
void Vrb_KiesBoutDiameter(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp, int32_t zijde,
                          int32_t plek, STR_BOUTEN_PLAAT* btp, const char* bestand,
                          const STR_STANDAARD_INSTELLINGEN* std);
void Vrb_ZoekBoutDiameter(HWND venster, int32_t verbType, int32_t boutSoort, float* db, int32_t* gevonden,
                          const char* bestand);
void Vrb_LaadBoutGegevensZijde(STR_VERBINDING* vrb, int32_t zijde, int32_t plek, const char* bestand,
                               const STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp);
// The limits in pairs [0] the other clamped part, [1] this plate; 9999 no limit.
void Vrb_BepBoutplaatsingsGrenzen(STR_VERBINDING* vrb, int32_t zijde, int32_t plek, float p1min[2], float p1max[2],
                                  float e1min[2], float e1max[2], float p2min[2], float p2max[2], float e2min[2],
                                  float e2max[2]);
void Vrb_BepKopplaatBreedte(STR_VERBINDING* vrb, int32_t zijde, const float p2min[2], const float p2max[2],
                            const float e2min[2], int32_t kopplaat, int32_t consoleBoven, int32_t consoleOnder);
void Vrb_BepKopplaatHoogte(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                           const STR_ONTWERPTYPE* type, int32_t zijde, const float p1min[2], const float e1min[2],
                           int32_t kopplaat, int32_t consoleBoven, int32_t consoleOnder, int32_t vlag);

// ---- shear-connection parts ---------------------------------------------------------------------------
KR_CAPI void KRVRB_Ontwerp_Eindplaat(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t keuze,
                                     const char* bestand);
KR_CAPI void KRVRB_Ontwerp_Lijfplaat(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t keuze,
                                     const char* bestand);
KR_CAPI void KRVRB_Ontwerp_Hoekstaal(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                     STR_STANDAARD_INSTELLINGEN* std, int32_t zijde, const char* bestand);
void Vrb_KiesHoekstaal(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                       STR_STANDAARD_INSTELLINGEN* std, int32_t zijde, float tmin, float* been);
void Vrb_LaadHoekstaalGegevens(HWND venster, STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std, int32_t zijde);

// ---- bolt patterns --------------------------------------------------------------------------------------
KR_CAPI int32_t KRVRB_Ontwerp_BoutPatroon(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                          const STR_ONTWERPTYPE* type, STR_STANDAARD_INSTELLINGEN* std,
                                          const char* bestand, int32_t gereserveerd);
void Vrb_OntwerpBoutPatroonKopplaat(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                    const STR_ONTWERPTYPE* type, int32_t vlag, int32_t zijde, const char* bestand,
                                    const STR_STANDAARD_INSTELLINGEN* std);
void Vrb_OntwerpBoutPatroonDwarskracht(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                       int32_t vlag, int32_t zijde, const char* bestand,
                                       const STR_STANDAARD_INSTELLINGEN* std);
// Rows over [start, start + lengte] at multiples of the step, between the pitch limits; mode 0
// a single row in the middle, -1 at the start, 1 at the end. At most 10 rows.
void Vrb_VerdeelBoutrijen(HWND venster, float start, float lengte, float stap, int32_t mode, float pMin, float pMax,
                          float rijen[10], int16_t* aantal, int32_t kleinereSteek);
float Vrb_BepFlensNiveauInPlaat(const STR_VERBINDING* vrb, int32_t zijde, int32_t pass);
int32_t Vrb_TelBoutrijenTussen(const STR_VERBINDING* vrb, int32_t zijde, float boven, float onder,
                               int32_t plaatNiveau);
void Vrb_ZetBoutSoort(STR_VERBINDING* vrb, int32_t s);
void Vrb_BepBoutOfAnkerLengte(STR_VERBINDING* vrb, int32_t s);
// Clamping length of the bolts of beam side s (0 or 1), rounded up to whole mm.
KR_CAPI void KRVRB_Bepaal_Boutlengte(int32_t s, int32_t verbType, STR_VERBINDING* vrb);

// ---- foundation block ---------------------------------------------------------------------------------------
KR_CAPI int32_t KRVRB_Ontwerp_Poer(HWND venster, STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std,
                                   const char* bestand);
