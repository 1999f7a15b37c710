// The connection job: krcon-host verbinding <connection file> [--pdf F] [--txt F].
#pragma once

#include <string>
#include <vector>

int Verbinding_Job(const std::vector<std::string>& args);
