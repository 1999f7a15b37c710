// Headless stand-in for the subset of the class library that the libraries use.
// CString holds narrow CP1252 bytes. Exceptions are thrown as pointers, as the class library
// does: `throw new CFileException(...)`, caught as `CException*` and ended with Delete().
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plat_win32.h"

// ---- CString -----------------------------------------------------------------------------
class CString {
public:
    CString() = default;
    // As in the class library, a pointer value that is a resource id (below 0x10000) loads
    // that string resource; a missing string gives an empty text.
    CString(const char* s) {
        if (s && IS_INTRESOURCE(s))
            LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(s)));
        else if (s)
            s_ = s;
    }
    CString(const char* s, int n) : s_(s ? std::string(s, static_cast<size_t>(n < 0 ? 0 : n)) : std::string()) {}
    CString(char c, int repeat = 1) : s_(static_cast<size_t>(repeat < 0 ? 0 : repeat), c) {}
    CString(const std::string& s) : s_(s) {}
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* s) {
        s_ = s ? s : "";
        return *this;
    }
    CString& operator=(char c) {
        s_.assign(1, c);
        return *this;
    }

    int GetLength() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }
    char GetAt(int i) const { return s_.at(static_cast<size_t>(i)); }
    void SetAt(int i, char c) { s_.at(static_cast<size_t>(i)) = c; }
    char operator[](int i) const { return GetAt(i); }
    operator const char*() const { return s_.c_str(); }
    const char* GetString() const { return s_.c_str(); }
    const std::string& str() const { return s_; }

    CString& operator+=(const CString& o) {
        s_ += o.s_;
        return *this;
    }
    CString& operator+=(const char* o) {
        if (o) s_ += o;
        return *this;
    }
    CString& operator+=(char c) {
        s_ += c;
        return *this;
    }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.s_ + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.s_); }
    friend CString operator+(const CString& a, char b) { return CString(a.s_ + b); }
    friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.s_); }

    int Compare(const char* o) const { return std::strcmp(s_.c_str(), o ? o : ""); }
    int CompareNoCase(const char* o) const;
    friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }

    CString Left(int n) const;
    CString Right(int n) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;
    CString Tokenize(const char* set, int& start) const;

    int Find(char c, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char c) const;
    int FindOneOf(const char* set) const;

    int Replace(char from, char to);
    int Replace(const char* from, const char* to);
    int Remove(char c);
    int Insert(int index, char c);
    int Insert(int index, const char* s);
    int Delete(int index, int count = 1);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(char c);
    CString& Trim(const char* set);
    CString& TrimLeft();
    CString& TrimLeft(char c);
    CString& TrimLeft(const char* set);
    CString& TrimRight();
    CString& TrimRight(char c);
    CString& TrimRight(const char* set);

    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* fmt, va_list args);
    void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void Append(const char* s) { *this += s; }
    void AppendChar(char c) { s_ += c; }

    // Buffer access as the class library gives it: the buffer holds at least minLength
    // characters plus the terminator; ReleaseBuffer(-1) takes the length up to the first zero.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void Truncate(int length) {
        if (length >= 0 && static_cast<size_t>(length) < s_.size()) s_.resize(static_cast<size_t>(length));
    }

    // String resource of the current resource module (AfxGetResourceHandle), then of the
    // modules searched after it.
    BOOL LoadString(UINT id);

private:
    std::string s_;
};

// ---- CObject and run-time classes --------------------------------------------------------
class CArchive;

// Run-time class information: the class name, the object size and the base class.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    const CRuntimeClass* m_pBaseClass;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == base) return TRUE;
        return FALSE;
    }
};

class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    virtual ~CObject() = default;
    virtual void Serialize(CArchive&) {}
    BOOL IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }
    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
};

// ---- exceptions --------------------------------------------------------------------------
class CException : public CObject {
public:
    explicit CException(BOOL autoDelete = TRUE) : autoDelete_(autoDelete) {}
    const CRuntimeClass* GetRuntimeClass() const override { return &classCException; }
    static const CRuntimeClass classCException;
    // Frees a heap exception; the handler calls it when done.
    void Delete() {
        if (autoDelete_) delete this;
    }
    virtual BOOL GetErrorMessage(char* buffer, UINT size, UINT* helpContext = nullptr) const;
    virtual const char* TypeName() const { return "CException"; }

private:
    BOOL autoDelete_;
};

class CMemoryException : public CException {
public:
    const char* TypeName() const override { return "CMemoryException"; }
};
class CNotSupportedException : public CException {
public:
    const char* TypeName() const override { return "CNotSupportedException"; }
};
class CInvalidArgException : public CException {
public:
    const char* TypeName() const override { return "CInvalidArgException"; }
};
class CUserException : public CException {
public:
    const char* TypeName() const override { return "CUserException"; }
};
class CResourceException : public CException {
public:
    const char* TypeName() const override { return "CResourceException"; }
};

class CFileException : public CException {
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
    const char* TypeName() const override { return "CFileException"; }
    BOOL GetErrorMessage(char* buffer, UINT size, UINT* helpContext = nullptr) const override;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException {
public:
    enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause = none, const char* fileName = nullptr)
        : m_cause(cause), m_strFileName(fileName) {}
    const char* TypeName() const override { return "CArchiveException"; }
    BOOL GetErrorMessage(char* buffer, UINT size, UINT* helpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, const char* fileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, const char* fileName = nullptr);

// ---- CArray ------------------------------------------------------------------------------
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    int GetSize() const { return static_cast<int>(v_.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return v_.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }
    void SetSize(int n, int /*growBy*/ = -1) {
        if (n < 0) AfxThrowInvalidArgException();
        v_.resize(static_cast<size_t>(n));
    }
    void RemoveAll() { v_.clear(); }
    const TYPE& GetAt(int i) const { return v_.at(Index(i)); }
    TYPE& ElementAt(int i) { return v_.at(Index(i)); }
    void SetAt(int i, ARG_TYPE e) { v_.at(Index(i)) = e; }
    void SetAtGrow(int i, ARG_TYPE e) {
        if (i < 0) AfxThrowInvalidArgException();
        if (static_cast<size_t>(i) >= v_.size()) v_.resize(static_cast<size_t>(i) + 1);
        v_[static_cast<size_t>(i)] = e;
    }
    TYPE& operator[](int i) { return ElementAt(i); }
    const TYPE& operator[](int i) const { return GetAt(i); }
    int Add(ARG_TYPE e) {
        v_.push_back(e);
        return GetSize() - 1;
    }
    int Append(const CArray& o) {
        int first = GetSize();
        v_.insert(v_.end(), o.v_.begin(), o.v_.end());
        return first;
    }
    void Copy(const CArray& o) { v_ = o.v_; }
    void InsertAt(int i, ARG_TYPE e, int count = 1) {
        if (i < 0 || count < 0) AfxThrowInvalidArgException();
        if (static_cast<size_t>(i) > v_.size()) v_.resize(static_cast<size_t>(i));
        v_.insert(v_.begin() + i, static_cast<size_t>(count), e);
    }
    void RemoveAt(int i, int count = 1) {
        if (i < 0 || count < 0 || static_cast<size_t>(i + count) > v_.size()) AfxThrowInvalidArgException();
        v_.erase(v_.begin() + i, v_.begin() + i + count);
    }
    TYPE* GetData() { return v_.data(); }
    const TYPE* GetData() const { return v_.data(); }

private:
    size_t Index(int i) const {
        if (i < 0 || static_cast<size_t>(i) >= v_.size()) AfxThrowInvalidArgException();
        return static_cast<size_t>(i);
    }
    std::vector<TYPE> v_;
};

typedef CArray<CString, const char*> CStringArray;

// ---- CMap --------------------------------------------------------------------------------
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
    int GetCount() const { return static_cast<int>(m_.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_.empty(); }
    BOOL Lookup(ARG_KEY key, VALUE& value) const {
        auto it = m_.find(key);
        if (it == m_.end()) return FALSE;
        value = it->second;
        return TRUE;
    }
    // A key not yet in the map is entered with a value-initialised value.
    VALUE& operator[](ARG_KEY key) { return m_[key]; }
    void SetAt(ARG_KEY key, ARG_VALUE value) { m_[key] = value; }
    BOOL RemoveKey(ARG_KEY key) { return m_.erase(key) ? TRUE : FALSE; }
    void RemoveAll() { m_.clear(); }

private:
    std::map<KEY, VALUE> m_;
};

// ---- files -------------------------------------------------------------------------------
// A file on disk. Windows paths are mapped to files through win32::HostPath.
class CFile : public CObject {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
    static const int32_t hFileNull = -1;

    CFile() = default;
    // Opens the file; a failure throws a CFileException.
    CFile(const char* fileName, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // On failure fills the given exception (when there is one) and answers FALSE.
    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual uint64_t Seek(int64_t offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    uint64_t SeekToEnd() { return Seek(0, end); }
    virtual uint64_t GetPosition() const;
    virtual uint64_t GetLength() const;
    virtual void SetLength(uint64_t length);
    virtual void Flush() {}
    virtual void Close();
    virtual void Abort();
    CString GetFileName() const;
    CString GetFilePath() const { return m_strFileName; }
    // Deletes the file; a failure throws a CFileException with the file name.
    static void Remove(const char* fileName);

    int32_t m_hFile = hFileNull;  // the file handle, 32-bit

protected:
    [[noreturn]] void ThrowOsError(int cause) const;
    CString m_strFileName;
};

// A file in memory that grows as it is written.
class CMemFile : public CFile {
public:
    explicit CMemFile(UINT growBytes = 1024) : grow_(growBytes) {}
    // A memory file that starts with a copy of the given bytes.
    CMemFile(const BYTE* buffer, UINT size, UINT growBytes = 0);
    BOOL Open(const char*, UINT, CFileException* = nullptr) override { return FALSE; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    uint64_t Seek(int64_t offset, UINT from) override;
    uint64_t GetPosition() const override { return pos_; }
    uint64_t GetLength() const override { return data_.size(); }
    void SetLength(uint64_t length) override;
    void Close() override;
    void Abort() override { Close(); }
    // The bytes of the file (a stand-in convenience in place of Detach).
    const std::vector<BYTE>& Bytes() const { return data_; }

private:
    std::vector<BYTE> data_;
    uint64_t pos_ = 0;
    UINT grow_;
};

// ---- CArchive ----------------------------------------------------------------------------
// The binary archive on a file: values little-endian in their fixed sizes, strings with the
// length prefix of the class library (one byte below 255, else 0xFF and a 16-bit length below
// 0xFFFE, else 0xFF, 0xFFFF and a 32-bit length), then the characters without terminator.
// Reading a value beyond the end of the file throws CArchiveException endOfFile; so does a
// string whose length is more than what remains of the file.
class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };
    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (mode_ & load) != 0 ? TRUE : FALSE; }
    BOOL IsStoring() const { return (mode_ & load) == 0 ? TRUE : FALSE; }
    CFile* GetFile() const { return file_; }
    void Flush();
    void Close();
    void Abort();

    // Reads up to count bytes; answers how many came.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    CArchive& operator<<(BYTE v) { return Put(&v, 1); }
    CArchive& operator<<(char v) { return Put(&v, 1); }
    CArchive& operator<<(bool v);
    CArchive& operator<<(WORD v) { return Put(&v, 2); }
    CArchive& operator<<(SHORT v) { return Put(&v, 2); }
    CArchive& operator<<(int v) { return Put(&v, 4); }
    CArchive& operator<<(UINT v) { return Put(&v, 4); }
    CArchive& operator<<(int64_t v) { return Put(&v, 8); }
    CArchive& operator<<(uint64_t v) { return Put(&v, 8); }
    CArchive& operator<<(float v) { return Put(&v, 4); }
    CArchive& operator<<(double v) { return Put(&v, 8); }
    CArchive& operator<<(const CString& s);

    CArchive& operator>>(BYTE& v) { return Get(&v, 1); }
    CArchive& operator>>(char& v) { return Get(&v, 1); }
    CArchive& operator>>(bool& v);
    CArchive& operator>>(WORD& v) { return Get(&v, 2); }
    CArchive& operator>>(SHORT& v) { return Get(&v, 2); }
    CArchive& operator>>(int& v) { return Get(&v, 4); }
    CArchive& operator>>(UINT& v) { return Get(&v, 4); }
    CArchive& operator>>(int64_t& v) { return Get(&v, 8); }
    CArchive& operator>>(uint64_t& v) { return Get(&v, 8); }
    CArchive& operator>>(float& v) { return Get(&v, 4); }
    CArchive& operator>>(double& v) { return Get(&v, 8); }
    // Also reads the wide-character form of a string and converts it to the code page.
    CArchive& operator>>(CString& s);

    CString m_strFileName;
    UINT m_nObjectSchema = static_cast<UINT>(-1);  // the schema of the object being serialised

private:
    CArchive& Put(const void* p, UINT n);
    CArchive& Get(void* p, UINT n);
    uint64_t Remaining() const;
    CFile* file_;
    UINT mode_;
};

// ---- windows, threads and the application object -----------------------------------------
#include "plat_mfc_wnd.h"

class CWinThread : public CObject {
public:
    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
    CWnd* m_pMainWnd = nullptr;
};

class CWinApp : public CWinThread {
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;
    BOOL InitInstance() override { return TRUE; }
    int ExitInstance() override { return 0; }
    const char* m_pszAppName = nullptr;
};

// The application object of the running module (the last CWinApp built), or none.
CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
// The current instance handle of the module state (the stand-in keeps one for the process).
HINSTANCE AfxGetInstanceHandle();
void AfxSetInstanceHandle(HINSTANCE module);
// The module in which strings and templates are looked up first.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
// Modules searched after the resource module (the language library registers itself here).
void AfxAddResourceSearchModule(HINSTANCE module);
void AfxRemoveResourceSearchModule(HINSTANCE module);
// Where a string resource is found: the resource module first, then the searched modules.
HINSTANCE AfxFindStringResourceHandle(UINT id);
HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);

// The class library's entry handling of a module: on process attach it runs the module's
// application InitInstance and answers whether that succeeded.
BOOL AfxDllEntry(HINSTANCE module, DWORD reason, CWinApp* moduleApp);

namespace mfc {
// Resets the process-wide state of this layer (instance and resource module, search list).
void ResetForTests();
}
