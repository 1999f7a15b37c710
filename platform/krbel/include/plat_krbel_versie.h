// The release and the toolset generation of the loads library.
#pragma once

float Rel_Info_KRBEL();
int KRBEL_MSVS_CheckVersie();
// Start and end hook of the library chain; the stand-in keeps no state that needs it.
void Init_of_Exit_KRBEL(const char* caller, int flag);
