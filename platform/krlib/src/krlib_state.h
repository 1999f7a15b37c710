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
// Code variant and unit-test flag of the record of library n (1 loads, 2 concrete, 3 steel,
// 5 timber, 6 masonry); 0 and false for another number.
int16_t RecordNorm(int n) noexcept;
void SetRecordNorm(int n, int16_t variant) noexcept;
bool RecordUnitTesting(int n) noexcept;
void SetRecordUnitTesting(int n, bool on) noexcept;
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
