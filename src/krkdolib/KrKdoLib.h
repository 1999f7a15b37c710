// The in-house dialog library's own identification and shared services: its sign-on hook and
// release number, the test for settings paths and the line writer of the test log.
#pragma once

#include <cstdint>

// The load/unload hook: signs the library on (trace line) when init is set.
void Init_of_Exit_KRKDOLIB(const char* caller, int init);
// The release number, 5.92.
float Rel_Info_KRKDOLIB();
// Adds 1 to the 16-bit counter in place and answers the new value; the int is not read.
int16_t VerhoogTeller(int16_t* teller, int ongebruikt);
// The empty routine.
void DoeNiets();
// True when the extension of the path is "xml" (letter case ignored).
bool IsXmlPad(const char* path);
// Appends the text as a new line to the log file of the automatic test run (the file of the
// current shell verbs); a text of more than two characters gets a line end when it has none.
void QuarnTest_SchrijfRegel(const char* text);
