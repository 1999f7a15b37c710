// The drawing of the connection job: krcon-host verbinding <file> --tekening <F.dxf|F.png|F.pdf>.
#pragma once

#include <string>

#include "plat_win32.h"

struct STR_VERBINDING;

// 0 when written, 1 otherwise (with the reason on stderr).
int Verbinding_Tekening(HMODULE steelLibrary, STR_VERBINDING* vrb, const std::string& path);
