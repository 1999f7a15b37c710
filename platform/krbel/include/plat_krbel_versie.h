// The release and the toolset generation of the loads library.
#pragma once

float Rel_Info_KRBEL();
int KRBEL_MSVS_CheckVersie();
