// The test log of the built-in self-test: the context that every suite, function-test wrapper
// and the runner pass around, and the operations that write its HTML logs, compare results and
// count them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "KrAppLibCheck.h"
#include "plat_mfc.h"
#include "plat_win32.h"

inline constexpr int TESTLOG_AANTAL_BIBLIOTHEKEN = 29;
inline constexpr int TESTLOG_AANTAL_FUNCTIES = 700;

struct TestLog {
    char logPad[260];  // the log being written
    HANDLE log;        // 0: none open; INVALID_HANDLE_VALUE: opening failed
    int32_t schakelaar1, schakelaar2;  // set to 1 by the suites after opening a log
    char testNaam[80];                 // name of the last test begun
    int32_t aantalRuns;                // consecutive tests of that name
    int32_t aantalOK, aantalFAIL;      // of the log being written
    int32_t totaalOK, totaalFAIL;      // of all logs summarised since the runner cleared them
    // [library number][function number]; never cleared within the process.
    STR_QNLIB_UNITTEST_TESTDATA testData[TESTLOG_AANTAL_BIBLIOTHEKEN][TESTLOG_AANTAL_FUNCTIES];
};

// The library's one test log (zero at load).
TestLog* KRAPP_GetTestLog();

// The unit-testing work folder with the file name made from the format (with the code variant as
// its one argument when that is not 0).
void TestLog_MakeLogPath(const char* format, int16_t variant, char* out, int size);
void TestLog_Open(TestLog* log, const char* path, int* schakelaar);
void TestLog_Summary(TestLog* log, int* schakelaar);
void TestLog_HtmlHead(HANDLE file);
void TestLog_HtmlTail(HANDLE file);

void TestLog_WriteLine(TestLog* log, const char* text);
// A case the run leaves out (no stored expected value, a condition the run does not meet): its
// line in the log, and a count per log beside OK and FAIL. The runner clears the counts with its
// totals.
void TestLog_NietUitgevoerd(TestLog* log, const char* text);
// The cases left out since then, per log file name in the order first met, and their sum.
const std::vector<std::pair<std::string, int>>& TestLog_NietUitgevoerdPerLog();
int TestLog_AantalNietUitgevoerd();
void TestLog_WisNietUitgevoerd();
void TestLog_BeginTest(TestLog* log, const char* name, int variant);

void TestLog_InputInt(TestLog* log, const char* type, const char* name, int value, const char* description);
void TestLog_InputShort(TestLog* log, const char* type, const char* name, int16_t value, const char* description);
void TestLog_InputBool(TestLog* log, const char* type, const char* name, BOOL value, const char* description);
void TestLog_InputFlag(TestLog* log, const char* type, const char* name, bool value, const char* description);
void TestLog_InputFloat(TestLog* log, const char* type, const char* name, float value, const char* description);
void TestLog_InputDouble(TestLog* log, const char* type, const char* name, double value, const char* description);
void TestLog_InputString(TestLog* log, const char* type, const char* name, const char* value,
                         const char* description);
void TestLog_InputDoubleArray(TestLog* log, const char* type, const char* name, const double* values, int count,
                              const char* description);

// Each writes one compare line and answers 1 when equal, else 0.
int TestLog_CompareInt(TestLog* log, const char* type, const char* name, int expected, int actual,
                       const char* description);
int TestLog_CompareBool(TestLog* log, const char* type, const char* name, int expected, int actual,
                        const char* description);
int TestLog_CompareEnum(TestLog* log, const char* type, const char* name, int expected, int actual,
                        const char* description);
int TestLog_CompareShort(TestLog* log, const char* type, const char* name, int16_t expected, int16_t actual,
                         const char* description);
int TestLog_CompareDouble(TestLog* log, const char* type, const char* name, double expected, double actual,
                          double tolerance, const char* description);
int TestLog_CompareFloat(TestLog* log, const char* type, const char* name, float expected, float actual,
                         double tolerance, const char* description);
int TestLog_CompareString(TestLog* log, const char* type, const char* name, const char* expected,
                          const char* actual, const char* description);
void TestLog_WriteResult(TestLog* log, int outcome, const char* type, const char* name, const char* expected,
                         const char* actual);
// The text comparison with the placeholders %APPDATA%\, %PROGRAMFILES%\, %SRC_DIR%\ and %USER%;
// the actual text gets the placeholders in place of what they stand for.
int TestLog_ComparePaths(const CString& expected, CString& actual, int caseSensitive);
// The floating rule: d = |e - a|, m = max(|e|, |a|), scale m (or max(m, t) when d <= 1e-10),
// equal when d <= |t * scale|. The float form narrows t and forms e - a in single precision.
int TestLog_EqualDouble(double expected, double actual, double tolerance);
int TestLog_EqualFloat(float expected, float actual, double tolerance);

void TestLog_CountResult(TestLog* log, uint8_t outcome, STR_QNLIB_UNITTEST_TESTDATA* data);
int TestLog_NonNegative(int count);
// The square root of the int as a double.
double SqrtInt(int waarde);

int QnLib_UnitTest_strcmp(TestLog* log, const char* expected, const char* actual);
int QnLib_UnitTest_stricmp(TestLog* log, const char* expected, const char* actual);
