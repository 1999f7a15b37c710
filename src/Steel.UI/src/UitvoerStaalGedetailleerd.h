// The detailed report of one steel member for one load combination: the member heading, the
// forces and moments, the profile data, flexural, torsional and lateral-torsional buckling, the
// resistance and stability verifications and the remarks; on an XML page the verification and
// remark records instead of the printed rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KrGlobalArray.h"
#include "ProcesStaalRecords.h"
#include "StlStaal.h"

class CKrgPagina;
struct STR_REK_MODEL;

// "a" when both numbers are equal, else "a-b".
std::string UitvoerStaal_NummerTekst(int a, int b);
// True when the message's severity is at least 1, with the strict flag at least 2.
bool UitvoerStaal_IsMeldingGewenst(const StaalToetsOpties* opties, bool streng, int melding);
// The warning entries of the list whose message is selected.
int UitvoerStaal_AantalWaarschuwingen(int16_t nuc, const STR_UNITY_CHECK* UC, const StaalToetsOpties* opties,
                                      bool streng);

// ---- chapters and sections ------------------------------------------------------------------
void UitvoerStaal_Kop(CKrgPagina* pagina, int staaf, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                      const STR_PROFIEL_GEG* PG, bool berekeningOk);
void UitvoerStaal_Krachten(CKrgPagina* pagina, const STR_STAAL* R, const STR_INVOER_GEG* IG, const STR_PROFIEL_GEG* PG,
                           const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL, const StaalToetsOpties* opties);
// Largest absolute value of a force component ("N", "Vy", "Vz", "My", "Mz", "Mwr", "Mbi") over
// the sections; 0 for any other name.
float UitvoerStaal_MaxKracht(const STR_KRACHTEN* KR, int n, const char* naam);
// The value with the format when |value| < 10^(size - 4), else with "%g".
void UitvoerStaal_FormatGetal(char* buffer, int size, const char* formaat, double waarde);
bool UitvoerStaal_IsGelijsteSnede(const STR_INVOER_GEG* IG, int snede);

// Remarks.
void UitvoerStaal_Opmerkingen(CKrgPagina* pagina, int16_t nuc, const STR_INVOER_GEG* IG, const STR_UNITY_CHECK* UC,
                              const STR_FOUT_WAARSCHUWING* ERR, const StaalToetsOpties* opties);
void UitvoerStaal_OpmerkingenLijst(CKrgPagina* pagina, const StaalSamenvattingMelding* records, int grens, int aantal,
                                   unsigned groep, int16_t norm);
bool UitvoerStaal_HeeftPlaatshouder(const char* sjabloon);
std::string UitvoerStaal_MeldingTekst(int type, int nWaarden, const char* extra, double w1, double w2, double w3,
                                      bool aanvullen, const char* sjabloon);
// One remark: on a page broken into lines of at most 73 characters (at most six), on an XML
// page one "Remark" record.
void UitvoerStaal_Opmerking(CKrgPagina* pagina, const char* regelFormaat, const char* tekst, const STR_INVOER_GEG* IG,
                            const STR_UNITY_CHECK* entry, const StaalSamenvattingMelding* record);
// The lines a remark text is broken into on a page.
std::vector<std::string> UitvoerStaal_OpmerkingRegels(const std::string& tekst);

void UitvoerStaal_Profielgegevens(CKrgPagina* pagina, const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4,
                                  const STR_MATERIAAL_GEG* MG, int p, int m, int d, const STR_INVOER_GEG* IG,
                                  const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL, const STR_RESULTATEN* RES,
                                  const StaalToetsOpties* opties, bool klasse3Noot, bool schotAanzicht);
void UitvoerStaal_IntLigGegevens(CKrgPagina* pagina, const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                 const STR_KRACHTEN* KR, const STR_RESULTATEN* RES);
// The bulkhead profile of a Dividared member: the first section's profile when it holds a
// bulkhead, the last section's when that holds one and the first none or another profile; else
// the default.
int UitvoerStaal_SchotProfielIndex(const STR_INVOER_GEG* IG, int standaard);
void UitvoerStaal_DeltabeamGegevens(CKrgPagina* pagina, const STR_PROFIEL_GEG* PG, int p);
void UitvoerStaal_Knik(CKrgPagina* pagina, const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                       const STR_BELASTINGSOORT* BEL, const STR_RESULTATEN* RES, const StaalToetsOpties* opties,
                       bool knikKip);
void UitvoerStaal_KnikKipRegels(CKrgPagina* pagina, const STR_RESULTATEN* RES);
void UitvoerStaal_VergrotingsRegels(CKrgPagina* pagina, const STR_KRACHTEN* KR, const STR_RESULTATEN* RES, int eersteAs,
                                    int laatsteAs, unsigned groep, int offset);
// The amplification n / (n - 1) printed for n; 999 when n is 1.001 or less.
double UitvoerStaal_Vergroting(double n);
void UitvoerStaal_Platen(CKrgPagina* pagina, const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL,
                         const STR_RESULTATEN* RES);
int UitvoerStaal_Kip(CKrgPagina* pagina, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, const STR_RESULTATEN* RES,
                     int16_t nuc, const STR_UNITY_CHECK* UC, const StaalToetsOpties* opties, int hoofdstuk);
void UitvoerStaal_OnderflensInklemming(CKrgPagina* pagina, const STR_KRACHTEN* KR, const STR_RESULTATEN* RES,
                                       bool metKop);
// The bottom-flange clamping table itself (Dutch annex).
void UitvoerStaal_OnderflensInklemmingTabel(CKrgPagina* pagina, const STR_KRACHTEN* KR, const STR_RESULTATEN* RES,
                                            bool metKop);
// The number of values of a restraint list (room for 50); 0 for an empty text or a parse error.
int UitvoerStaal_AantalKipsteunen(const char* tekst);
// PG4: the class-4 profiles, whose effective area tells the design strength of compression and
// member buckling (f_yd on A_eff) for the stress column.
void UitvoerStaal_SterkteStabiliteit(CKrgPagina* pagina, const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG,
                                     const STR_PROFIEL_GEG* PG4, const STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                     STR_BELASTINGSOORT* BEL, const STR_RESULTATEN* RES, int16_t nuc,
                                     const STR_UNITY_CHECK* UC, const StaalToetsOpties* opties);
int UitvoerStaal_VergelijkSleutels(const char* a, const char* b);
// On an XML page: the member's input (profile, grade, lengths, restraints, load), the forces of
// its sections, the profile's section values and the computed resistances, each with its unit.
void UitvoerStaal_XmlStaafGegevens(CKrgPagina* pagina, STR_STAAL* R);
bool UitvoerStaal_IsKipRelevant(const STR_PROFIEL_GEG* PG, int p, const STR_BELASTINGSOORT* BEL);

// A member segment of a tapered profile between its first and its last segment: the counter of
// tapered segments goes up by one and restarts at 0 when it reaches the segment count of the
// profile's entry in the profile table (StaalProfielVerwijzing).
bool UitvoerStaal_IsVerlopendTussenstuk(const KrGlobalArray* stlMat, const STR_PROFIEL_GEG* PG, int p, int* teller);

// The whole report of one member: the profile table of the settings (settings table 1), the
// member list (member table 4) and the document switches (the first has no effect, the second
// selects the Dividared bulkhead and weld blocks).
void UitvoerStaal_Gedetailleerd(CKrgPagina* pagina, STR_REK_MODEL* model, const KrGlobalArray* stlMat, int staaf,
                                STR_STAAL* R, const StaalToetsOpties* opties, const KrGlobalArray* groepen,
                                int schakelaar1, int schakelaar2);

// The text of a combination type in the XML records.
const char* XmlLoadCombinationType(int type);
