#pragma once

namespace krlib {
void ResetNorms();
void ResetAllocator();
void ResetTestRun();
void ResetLanguage();
void ResetProgress();
}  // namespace krlib
