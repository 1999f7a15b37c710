// The frame kernel's solution entry as the host calls it. It is declared weak here: a build whose
// kernel has no solution entry yet links without it, and the host's frame job then refuses to
// solve. The declaration must stay the same as the kernel's own.
#pragma once

struct STR_REK_MODEL;

// Solves case mode (load cases first, then combinations, from 1) of the model; 0 when solved.
// After a failure the kernel has shown its message and freed the model.
int Rek_Solve(STR_REK_MODEL* model, int mode, int notRead, void* extension) __attribute__((weak));
