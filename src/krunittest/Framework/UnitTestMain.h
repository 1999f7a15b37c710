// The self-test runner of the calculation-module library: the run over the suites of every
// library, its three HTML reports with the coverage of the tested functions, and the export the
// host calls.
#pragma once

#include <string>
#include <vector>

#include "KrAppLibCheck.h"
#include "TestLog.h"
#include "kr_export.h"
#include "plat_win32.h"

// The number of failed tests of the run, or -1 when it was refused (user level 3 or lower, an
// automatic run whose tests folder lacks "unit_testing", a user run that is not due).
KR_CAPI int KRCONDLL_Unit_Test_Main(HWND window, int automatic);

int KRAPP_Unit_Test_Run(const char* pakket, HWND window, int automatic, HINSTANCE resource,
                        structQnCheckDllEnLib* record);
void KRAPP_Unit_Test_Verslag(HWND window, TestLog* log, structQnCheckDllEnLib* record, const char* pakket,
                             int automatic);
void KRAPP_Unit_Test_Main(HWND window, const char* pakket, char* map, int grootte, TestLog* log,
                          structQnCheckDllEnLib* record, int metFouten, int automatic);
void KRAPP_Unit_Test_Details(HANDLE file, TestLog* log, int bibliotheek, const char* naam, int met,
                             int32_t* activiteit);
void KRAPP_Unit_Test_Gegenereerd(HANDLE file, TestLog* log, structQnCheckDllEnLib* record);
void KRAPP_Unit_Test_GegenereerdRegel(HANDLE file, structQnCheckDllEnLib* record, int groep, const char* naam,
                                      int bibliotheek, int met, int zonder);
void KRAPP_Unit_Test_Percentages(HANDLE file, TestLog* log, structQnCheckDllEnLib* record);
void KRAPP_Unit_Test_PercentageRegel(HANDLE file, TestLog* log, structQnCheckDllEnLib* record, int groep,
                                     const char* naam, int bibliotheek);
// Mode 1: "     %8d  %8d  %8d  %8.1f%%" (total, wel, niet, wel against the total); any other
// mode "%5.1f%%" of wel against wel + niet. One static buffer, valid until the next call.
const char* KRAPP_FormatPercentage(int mode, int zonder, int wel, int niet);
int KRAPP_AantalMet(const structQnCheckDllEnLib* record, int bibliotheek);
int KRAPP_AantalZonder(const structQnCheckDllEnLib* record, int bibliotheek);
int KRAPP_TotaalMet(const structQnCheckDllEnLib* record);
int KRAPP_TotaalZonder(const structQnCheckDllEnLib* record);

// The suite entry of a library: runs its suites with their own logs, answers the failures.
using KRAPP_UnitTestSuite = int (*)(TestLog*);
// Sets (or with null removes) the entry of one of the libraries the runner calls, by its name
// ("KRREK", "KRKDOLIB", ... "KRSTL"); false for another name. Every library starts with its own
// entry UnitTest_<library> (UnitTestEntries.h); KRAPP_ResetUnitTestSuites puts those back.
bool KRAPP_SetUnitTestSuite(const char* bibliotheek, KRAPP_UnitTestSuite suite);
void KRAPP_ResetUnitTestSuites();
// The libraries of the last run whose entry or module sequence is not there.
const std::vector<std::string>& KRAPP_UnitTestAfwezig();
// Called by an entry whose module sequence is not registered: the library is named as absent in
// the run's log and its entry does not count as run.
void KRAPP_UnitTestMeldAfwezig(const char* bibliotheek);
// The number of entries of the last run that ran their suite; a run with none tested nothing.
int KRAPP_UnitTestUitgevoerd();

// The init and exit hooks of every library this library uses, for the caller, in their fixed
// order (flag 1 at load, 0 at unload). At load the caller and the record are remembered and the
// chain is set to run with flag 0 at the end of the process; at unload the record's library
// table is freed and the record forgotten. Always 1.
int KRAPP_Init_of_Exit(const char* aanroeper, int vlag, void* record);
// The chain with flag 0 for the remembered caller and record (none after an unload); then the
// caller is forgotten.
void KRAPP_Init_of_Exit_AtExit();
