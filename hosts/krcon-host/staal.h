// The host's steel member check (krcon-host staal <file>).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

int Staal(const std::vector<std::string>& args);

struct STR_STAAL;
// Called with the checked records after the member check, when set (the detailed-report job).
extern void (*Staal_NaToets)(STR_STAAL* staal);
// Asked for a key the steel job does not know (a job built on it reads its own keys): 1 taken,
// -1 a value that is refused, 0 not a key of the job.
extern int (*Staal_ExtraSleutel)(const std::string& sleutel, const std::string& waarde);
// The names of those keys, so that the strict reader accepts them.
extern std::vector<std::string> Staal_ExtraSleutels;

// Rolled (1) or welded (2), and hot-finished (1) or cold-formed (2), as the profile library reads
// them from the profile name ("K200/100/8CF" is cold-formed); sections that are not hollow are 1.
void Staal_ProductieUitNaam(const char* naam, int32_t* gewalst, int32_t* warmKoud);

struct RapportGegevens;
struct RapportOordeel;
// The report-frame keys of the file read last (with its name and the part's title).
RapportGegevens& Staal_Kader();
// The default echo of the file read last: the keys it left out with the value taken (CP1252).
std::vector<std::string>& Staal_Standaardwaarden();
// The verdict of the last check: the governing unity check, or not checked.
RapportOordeel& Staal_Uitslag();
struct STR_STAAL;
// A verdict that passes while the list holds a check that was needed and not made (shear buckling of
// a web the library does not compute, EN 1993-1-5 5.1(2)) becomes not checked, naming it.
void Staal_NietGemaakt(const STR_STAAL* s, RapportOordeel& oordeel);
// When false, the job leaves the verdict to its caller (the detailed report states its own).
extern bool Staal_PrintOordeel;
// Whether the console names the cold governing check (not in fire, where the fire check governs).
extern bool Staal_PrintMaatgevend;
