// First-run preparation of a program's settings group and file type.
#pragma once

#include <string>

extern "C" {
// Prepares, once, the settings group of the current major version from that of the previous
// one and the registration of the program's file type. On this platform nothing is registered:
// settings files are found by path and files are opened by the host.
void KRLIB_CheckInitRegV6FirstTime(const char* vorigeGroep, const char* huidigeGroep, const char* extensie,
                                   const char* programma, const char* omschrijving);
}

namespace krlib {
// The texts of the last call, joined by '|' (tests); empty before any call.
const std::string& LastCheckInitRegV6FirstTime();
}  // namespace krlib
