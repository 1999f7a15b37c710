// The host's frame job: `krcon-host raamwerk <file>`.
#pragma once

#include <string>
#include <vector>

// Reads, solves and prints the frame; 0 when every case was solved, 1 when one was not, 2 for a
// file that is refused, 3 when this build cannot solve.
int Raamwerk_Job(const std::vector<std::string>& args);
