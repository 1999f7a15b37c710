// The host's steel member check (krcon-host staal <file>).
#pragma once

#include <string>
#include <vector>

int Staal(const std::vector<std::string>& args);

struct STR_STAAL;
// Called with the checked records after the member check, when set (the detailed-report job).
extern void (*Staal_NaToets)(STR_STAAL* staal);
