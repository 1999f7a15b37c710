// The host's detailed steel report (krcon-host staalrapport <file> [--pdf F] [--txt F] [--xml F]).
#pragma once

#include <string>
#include <vector>

int StaalRapport(const std::vector<std::string>& args);
