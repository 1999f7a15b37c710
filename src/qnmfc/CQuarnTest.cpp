#include "CQuarnTest.h"

#include <cstring>
#include <string>

#include "QnFile.h"
#include "plat_krlib_shell.h"
#include "QnString.h"
#include "QuarnTestFolders.h"

const CQuarnTest::ResultFileRow CQuarnTest::kResultFiles[12] = {
    {1, {1, 1, 1, 1, 1}},  {2, {1, 1, 1, 1, 1}},  {3, {1, 1, 1, 1, 0}},  {4, {1, 1, 1, 1, 1}},
    {5, {1, 1, 1, 0, 0}},  {6, {1, 1, 0, 0, 0}},  {7, {1, 1, 0, 0, 0}},  {16, {1, 0, 0, 0, 0}},
    {19, {1, 1, 0, 0, 0}}, {21, {1, 1, 0, 0, 0}}, {22, {1, 1, 0, 0, 0}}, {23, {1, 1, 0, 0, 0}},
};
const char* const CQuarnTest::kKinds[5] = {"out", "tim", "res", "omh", "alg"};

CQuarnTest::CQuarnTest() = default;

CQuarnTest::~CQuarnTest() { delete m_pOwned; }

namespace {
// Byte position of the test-mode int in the record of design-code library n (1 to 7).
const int kTestModeOffset[7] = {280, 284, 284, 278, 280, 40, 20};
}  // namespace

void CQuarnTest::Prepare() {
    for (int n = 1; n <= 7; ++n) {
        auto* record = static_cast<uint8_t*>(KRLIB_GetNormFnPointer(n));
        if (!record) continue;
        const int32_t on = 1;
        std::memcpy(record + kTestModeOffset[n - 1], &on, sizeof on);
    }
    QuarnTest_GetTestsDir(KRLIB_GetQuarnTestPars(), QN_SettingGetCurrentFamilie(), m_szTestsDir, sizeof m_szTestsDir);
    QuarnTest_GetResultsDir(KRLIB_GetQuarnTestPars(), m_szResultsDir, sizeof m_szResultsDir);
}

void CQuarnTest::Finish() {
    for (HANDLE& h : m_hResultFiles) {
        if (QN_IsValidHandle(h)) QN_CloseFile(h);
        h = nullptr;
    }
    RecordUserFile();
}

void CQuarnTest::RecordUserFile() {
    char file[260] = {};
    if (!QN_GetAltQnUserDat(file, sizeof file)) return;
    const int at = QN_InStr(1, file, "\\main\\");
    std::string value = "{src_pak}\\";
    value += at > 0 ? file + at : file;  // from the character after the first backslash of "\main\"
    const char* ini = KRLIB_QuarnTest_GetIniFile();
    QN_SettingSetString("StatusInfo", "Qnuser.dat", value.c_str(), ini);
    QN_SettingSetString(nullptr, nullptr, nullptr, ini);
}
