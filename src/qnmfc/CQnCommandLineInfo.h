// The command line of a framework program: the file to open and shell command as the class
// library expects them; every other option goes into the application information or the test
// parameters.
#pragma once

#include <map>

#include "CQnApplicationInfo.h"
#include "plat_mfc_app.h"

class CQnCommandLineInfo : public CCommandLineInfo {
public:
    CQnCommandLineInfo() = default;
    ~CQnCommandLineInfo() override = default;
    void ParseParam(const char* param, BOOL flag, BOOL last) override;
    virtual void ParseParamEx(const char* param, BOOL flag, BOOL last, CQnApplicationInfo* info);

    CString m_strPending;                     // "i", "o", "d" (or another letter) awaiting a value
    std::map<std::string, CString> m_values;  // what ParseParam collected
    CString m_strLastFlag;

private:
    void ApplyFlag(const CString& option, CQnApplicationInfo* info);
};
