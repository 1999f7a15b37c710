// The application's part in automatic test runs: the design-code libraries go into test mode
// and the tests and results folders are fixed before the run; afterwards the result files are
// closed and the user-data file of the run is recorded in the test ini file.
#pragma once

#include <cstdint>

#include "plat_krlib.h"

class CQuarnTest {
public:
    CQuarnTest();
    virtual ~CQuarnTest();
    CQuarnTest(const CQuarnTest&) = delete;
    CQuarnTest& operator=(const CQuarnTest&) = delete;
    // The writer of the res/omh and alg result files: writes nothing and answers true.
    virtual bool WriteResText(int, const char*) { return true; }
    virtual int HookReturnsZero(int, int) { return 0; }
    virtual bool WriteAlgText(int, const char*) { return true; }

    void Prepare();
    void Finish();
    void RecordUserFile();

    struct ResultFileRow {
        int family;
        uint8_t kinds[5];  // out, tim, res, omh, alg
    };
    static const ResultFileRow kResultFiles[12];
    static const char* const kKinds[5];

    char m_szTestsDir[260] = {};
    char m_szResultsDir[260] = {};
    HANDLE m_hResultFiles[5] = {};
    int m_nReserved[2] = {};
    int m_nOne = 1;
    CString m_strResultFiles[5];
    uint8_t m_buffer[600] = {};
    CObject* m_pOwned = nullptr;  // deleted with the test object
};
