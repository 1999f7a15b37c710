// The class library's application services the framework application builds on: the parsed
// command line, the recent-file list and the named semaphore.
#pragma once

#include <vector>

#include "plat_mfc.h"

class CCommandLineInfo : public CObject {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };
    CCommandLineInfo() = default;
    ~CCommandLineInfo() override = default;
    // A plain argument becomes the file name when there is none yet (and opens it); flags are
    // the deriving class's.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    int m_nShellCommand = FileNew;
    CString m_strFileName;
};

class CRecentFileList {
public:
    CRecentFileList(UINT start, const char* section, const char* entryFormat, int size, int maxDisplayLength = 30);
    virtual ~CRecentFileList() = default;
    virtual void ReadList() {}
    virtual void WriteList() {}
    // The path goes to the top; an entry of the same path (case ignored) moves up.
    virtual void Add(const char* path);
    virtual void Remove(int index);
    int GetSize() const { return m_nSize; }
    CString& operator[](int index) { return m_arrNames[static_cast<size_t>(index)]; }

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nSize;
    int m_nMaxDisplayLength;
    std::vector<CString> m_arrNames;
};

// A named or unnamed semaphore; after making it, GetLastError tells whether the name existed.
class CSemaphore {
public:
    CSemaphore(LONG initialCount, LONG maximumCount, const char* name) {
        m_hObject = CreateSemaphoreA(nullptr, initialCount, maximumCount, name);
    }
    ~CSemaphore() {
        if (m_hObject) CloseHandle(m_hObject);
    }
    CSemaphore(const CSemaphore&) = delete;
    CSemaphore& operator=(const CSemaphore&) = delete;
    HANDLE m_hObject = nullptr;
};
