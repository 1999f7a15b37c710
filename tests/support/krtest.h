// Test support: every test starts from the platform's start state with the Dutch language
// library open, and reads message boxes, debug output and reference output from here.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat_bcg.h"
#include "plat_krlib.h"
#include "plat_mfc.h"
#include "plat_win32.h"

namespace krtest {

// Resets the process-wide state of the platform layer (boxes, windows, debug output, code
// variants, test flags, language library) and opens the language library.
void ResetPlatform();

// Folder of the test fixtures (tests/fixtures).
std::string FixturePath(const std::string& relative);

class Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HMODULE TextLib() const { return textLib_; }
    const std::vector<win32::MessageBoxRecord>& Boxes() const { return win32::RecordedMessageBoxes(); }
    // Answers of the next boxes, in order.
    void AnswerBoxes(std::vector<int> answers) { win32::ScriptMessageBoxAnswers(std::move(answers)); }

private:
    HMODULE textLib_ = nullptr;
};

}  // namespace krtest
