// The drawing of the connection job: krcon-host verbinding <file> --tekening <F.dxf|F.png|F.pdf>.
#pragma once

#include <string>

#include "plat_win32.h"

struct STR_VERBINDING;
struct RapportGegevens;

// 0 when written, 1 otherwise (with the reason on stderr). The title block of the DXF and the
// frame of the PDF and PNG sheet take the report frame's data.
int Verbinding_Tekening(HMODULE steelLibrary, STR_VERBINDING* vrb, const std::string& path, const RapportGegevens& kader);

// True for a drawing's file that names one of its kinds (.dxf, .png, .pdf, without case); else
// the refusal on stderr, before anything is read or written.
bool Verbinding_TekeningSoort(const std::string& path);
