/*
 * Records command-line words in two ways: ParseParam keeps a map from option to value and passes
 * the word on to the class library, while ParseParamEx sends known options to the application
 * information. Both work across calls, because an option that needs a value is remembered in a
 * member until the next plain word supplies it. Words must therefore arrive in command-line order.
 */
#include "CQnCommandLineInfo.h"

#include "CQnException.h"

void CQnCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
    const CString text = param ? param : "";
    if (flag) {
        // The entry holds "TRUE" until a plain word directly after it overwrites it: "-a x" ends
        // as a = "x". A second plain word finds no remembered flag and is not stored.
        m_values[text.GetString()] = "TRUE";
        m_strLastFlag = text;
    } else if (!m_strLastFlag.IsEmpty()) {
        m_values[m_strLastFlag.GetString()] = text;
        m_strLastFlag.Empty();
    }
    CCommandLineInfo::ParseParam(param, flag, last);
}

void CQnCommandLineInfo::ApplyFlag(const CString& option, CQnApplicationInfo* info) {
    auto is = [&](const char* name) { return option.CompareNoCase(name) == 0; };
    CString lower = option;
    lower.MakeLower();
    // Read afresh for each option, so the overwrite, batch and path options count only when the
    // information already reports a test run as they arrive.
    const bool testRun = info && info->IsTestRun();
    if (is("w")) {
        if (info) info->SetWordLink(true);
    } else if (is("i") || is("o")) {
        m_strPending = lower;
    } else if (is("rtf")) {
        if (info) info->SetRtf(true);
    } else if (is("qntestio")) {
        if (info) info->SetTestIo(true);
    } else if (is("qntestgui")) {
        if (info) info->SetTestGui(true);
    } else if (is("qntestauto")) {
        if (info) info->SetTestAuto(true);
    } else if (is("overwrite=yes")) {
        if (testRun) info->SetTestOverwrite(1);
    } else if (is("overwrite=no")) {
        if (testRun) info->SetTestOverwrite(0);
    } else if (is("batch")) {
        if (testRun) info->SetTestBatch(true);
    } else if (lower.Find("testpath") >= 0) {
        // The nine characters dropped are "testpath=", and the path handed on is in lower case.
        if (testRun) info->SetTestPath(lower.Mid(9));
    } else if (lower.Find("resultpath") >= 0) {
        if (testRun) info->SetResultPath(lower.Mid(11));
    } else if (is("taal=n") || is("taal=d") || is("taal=e")) {
        if (info) {
            CString letter = option.Mid(5);
            letter.MakeUpper();
            info->SetLanguageOption(letter);
        }
    } else if (is("kdo")) {
        if (info) info->SetKdoMode(true);
    } else if (is("kdoklein")) {
        // At least one character must follow the sign: "i=a.tlw" splits into the letter "i" and
        // the value "a.tlw".
        if (info) info->SetKdoKleinMode(true);
    } else if (option.GetLength() >= 3 && (option.GetAt(1) == '=' || option.GetAt(1) == ':')) {
        m_strPending = lower.Left(1);
        const CString value = option.Mid(2);
        if (m_strPending == "i") {
            m_strFileName = value;
        } else if (m_strPending == "o") {
            if (info) info->SetOutputFile(value);
        } else if (m_strPending == "d") {
            if (info) info->SetDataFile(value);
        } else {
            return;  // another letter stays pending
        }
        m_strPending.Empty();
    }
}

void CQnCommandLineInfo::ParseParamEx(const char* param, BOOL flag, BOOL last, CQnApplicationInfo* info) {
    const CString text = param ? param : "";
    m_nShellCommand = FileNew;
    try {
        if (flag) {
            ApplyFlag(text, info);
        } else if (m_strPending == "i") {
            m_strFileName = text;
            m_strPending.Empty();
        } else if (m_strPending == "o") {
            if (info) info->SetOutputFile(text);
            m_strPending.Empty();
        } else if (m_strPending == "d") {
            if (info) info->SetDataFile(text);
            m_strPending.Empty();
        } else if (m_strPending.IsEmpty() && m_strFileName.IsEmpty()) {
            m_strFileName = text;
        }
    } catch (CQnException* e) {
        // The exception is owned here. Returning at once leaves the shell command at FileNew, even
        // when a file name is already known.
        e->ShowError();
        e->Delete();
        return;
    }
    if (last && m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
}
