// A path split once into drive, folder, file title and extension, with the folder also part by
// part and, on request, the command-line arguments that follow it. Folders use the backslash:
// a '/' in the folder becomes '\' when the path is split; drive letters are recognised.
#pragma once

#include "plat_mfc.h"

class CCPPath {
public:
    // One argument: switch character, name without it, and the value that follows.
    class CArgument {
    public:
        CArgument() = default;
        virtual ~CArgument() = default;
        // The text without '/', '-' and blanks becomes the name; the switch becomes '/' when a
        // '/' was removed, then '-' when a '-' was removed.
        void SetName(const CString& text);
        // " /name value", the value in double quotes when it holds a blank.
        CString Format() const;

        char m_cSwitch = '/';
        CString m_strName;
        CString m_strValue;
    };

    // With asFolder set, or when the path names an existing folder, the last component is a
    // folder; with splitArguments set, the arguments are split off the path first. A path of
    // more than 259 characters is refused: its parts stay empty.
    CCPPath(const CString& path, bool asFolder = false, bool splitArguments = false);
    CCPPath(const char* path, bool asFolder = false, bool splitArguments = false);
    virtual ~CCPPath() = default;

    CString GetDrive() const { return m_strDrive; }
    CString GetFileTitle() const { return m_strFileTitle; }
    CString GetExt() const { return m_strExt; }
    // "." and the extension; empty without one.
    CString GetExtension() const;
    CString GetFileName() const { return m_strFileTitle + GetExtension(); }
    // The whole folder for i < 0, else part i (empty beyond the last).
    CString GetDir(int i = -1);
    int GetDirCount();
    CString GetDriveDir() const { return m_strDrive + m_strDir; }
    // The text received (received set) or drive, folder and file name; with includeArguments
    // the argument string is appended.
    CString GetPath(bool includeArguments = false, bool received = false);
    // GetPath(false, false), valid until the next call or the end of the object.
    const char* GetFullPath();
    bool HasFileTitle() const { return !m_strFileTitle.IsEmpty(); }
    bool IsRelative() const { return m_bRelative; }
    bool HasDriveAndRoot() const { return !m_strDrive.IsEmpty() && !m_bRelative; }
    bool DirExists() const;
    int GetArgumentCount();
    // For i < 0 the argument string; empty for i at or beyond the count; else argument i's name
    // (nameWanted) or value.
    CString GetArgument(int i, bool nameWanted = false);

private:
    void Parse(const CString& text, bool asFolder, bool splitArguments);
    void SplitDir();
    void ParseArguments();

    CString m_strPath;
    CString m_strDrive;
    CStringArray m_aDirParts;
    CString m_strDir;
    CString m_strFileTitle;
    CString m_strExt;
    CString m_strArguments;
    CArray<CArgument, const CArgument&> m_aArguments;
    bool m_bRelative = false;
    CString m_strFullPath;
    bool m_bDirSplit = false;
    bool m_bArgumentsParsed = false;
};

// True when the path is not empty and names an existing folder.
BOOL QnIsDirectory(const char* path);
// The text with '\' (or '/' with forward set) appended, unless it is empty or ends in '\' or '/'.
CString QnAddSlash(const CString& text, bool forward = false);
