// The release and the toolset generation of the graphics library.
#pragma once

float Rel_Info_KRGRF();
int KRGRF_MSVS_CheckVersie();
