// The names of the tested functions by library number and function number.
#pragma once

// The name at the function number for the 15 libraries with a table (0 KRPRF, 1 KRUTL,
// 2 KRKDOLIB, 3 KRIO, 4 KRREK, 11 QNMFC, 12 KRLIB, 14 KRBEL, 15 KRGEW, 16 KRBET, 17 KRBET_UI,
// 18 KRDLGDLL, 21 KRSTL, 24 KRHOUT, 26 KRMET); "" for an unnamed number, null for a number
// outside the table or another library.
const char* KRAPP_FunctieNaam(int bibliotheek, int functie);
int KRAPP_HeeftFunctieTabel(int bibliotheek);
// The highest function number of the library's table (0 without one).
int KRAPP_AantalFunctieNamen(int bibliotheek);
