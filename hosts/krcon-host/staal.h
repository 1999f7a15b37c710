// The host's steel member check (krcon-host staal <file>).
#pragma once

#include <string>
#include <vector>

int Staal(const std::vector<std::string>& args);
