#pragma once

namespace krlib {
void ResetNorms();
void ResetAllocator();
void ResetTestRun();
void ResetLanguage();
void ResetSettings();
void ResetHost();
void ResetProgress();
void ResetMechMeldingen();
}  // namespace krlib
