#pragma once

#include <cstdint>

#include "plat_guard.h"
#include "plat_krlib.h"

namespace krlib {

// The failure path of the library's exports (PlatGuard).
inline constexpr ExportPad kFout{"KRLIB"};

void ResetNorms();
// The initialisation records of the design-code libraries (normrecords.cpp).
void ResetNormRecords();
int16_t BetonRecordNorm() noexcept;
void SetBetonRecordNorm(int16_t variant) noexcept;
bool BetonRecordUnitTesting() noexcept;
void SetBetonRecordUnitTesting(bool on) noexcept;
void ResetAllocator();
void ResetTestRun();
void ResetLanguage();
void ResetSettings();
void ResetHost();
void ResetProgress();
void ResetMechMeldingen();
void ResetShell();
void ResetWoordenlijst();
}  // namespace krlib
