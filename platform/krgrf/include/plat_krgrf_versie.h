// The release and the toolset generation of the graphics library.
#pragma once

float Rel_Info_KRGRF();
int KRGRF_MSVS_CheckVersie();
// Start and end hook of the library chain; the stand-in keeps no state that needs it.
void Init_of_Exit_KRGRF(const char* caller, int flag);
