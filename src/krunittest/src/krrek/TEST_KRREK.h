// The frame-kernel routines of the self-test: the compared matrix product and the probes of the
// kernel's sort, polynomial, elastic-foundation and member-course functions. UnitTest_KRREK runs
// them with the log context alone; only the matrix product writes to the log and counts.
#pragma once

#include "TestLog.h"

// The product of the second matrix (d2 rows, d3 columns) by the first (d3 rows, d1 columns)
// through KRUTL_MatrixProduct, compared in row order with the expected one up to the first
// element that differs; one OK or FAIL in the context's counts.
BOOL Test_MatrixMultiply(TestLog* log, const double* verwacht, const double* eerste, const double* tweede, int d1,
                         int d2, int d3, double tolerantie, int verwachtRcode);

BOOL TESTMAIN_KREXT_MatrixMultiply(TestLog* log);
BOOL TESTMAIN_KREXT_SorteerTest1(TestLog* log);
BOOL TESTMAIN_KREXT_LeegTest(TestLog* log);
BOOL TESTMAIN_KREXT_OplosTest1(TestLog* log);
BOOL TESTMAIN_KREXT_BeddingTest1(TestLog* log);
BOOL TESTMAIN_KREXT_BeddingTest2(TestLog* log);
// Writes the elastic-foundation constants of five boundary sets to the debugger output, a line
// each ("i=%2d C[]= ..." with eight values).
BOOL TESTMAIN_KREXT_ConstantenTest1(TestLog* log);

// Probes of the member course on hand-built input of a solved member; each answers what
// Rek_FreeScratch answers (0).
int TEST_KRREK_Staafverloop1();
int TEST_KRREK_Staafverloop2();
int TEST_KRREK_Staafverloop3();
// The sign of every equation type 1 to 12.
void TEST_KRREK_WiskundigTeken();
void WiskundigTeken_Probe(int type, int verwacht);
