// The document of a program built on the framework: its save rules (Word-link and template
// modes, backup copy, the save dialog, the file lock), the save question, the modified mark
// in the status bar, its path and title from the application information, and the home
// location of a restored temporary working file. Derived documents read and write the contents.
#pragma once

#include "plat_mfc.h"

class CException;
class CQnMainFrame;

// The document template's strings the save dialog uses ("Tessel-projecten", ".tlw").
struct CQnDocTemplate {
    CString filterName;
    CString filterExt;
};

class CQnDocument {
public:
    CQnDocument();
    virtual ~CQnDocument();
    CQnDocument(const CQnDocument&) = delete;
    CQnDocument& operator=(const CQnDocument&) = delete;
    virtual bool ReadContents(const CString& path) = 0;
    virtual bool WriteContents(const CString& path) = 0;

    // Opens the file: an empty file is refused; this process's temporary file is deleted once read.
    virtual bool OnOpenDocument(const CString& path);
    virtual bool OnNewDocument();
    // The class library's stream of the document: the framework document stores nothing itself.
    virtual void Serialize(CArchive& ar);
    // Creates the file and serialises the document into it in storing mode; false after the
    // failure is reported (an exception of Serialize included).
    virtual bool OnSaveDocument(const CString& path);
    // Saves under the path (empty: asks for a name) and takes it as its path when replace is set.
    virtual bool DoSave(const CString& path, bool replace);
    // True when the caller may go on (closing, opening another file).
    virtual bool SaveModified();
    // Marks the status pane 34000 of the package families, then the flag.
    void SetModifiedFlag(bool modified);
    bool IsModified() const { return modified_; }
    const CString& GetPathName() const { return path_; }
    // The path the mode asks for (template, kdo, Word link, default file, folder of projects).
    void SetPathName(const CString& path, bool addToRecentFiles = true);
    const CString& GetTitle() const { return title_; }
    void SetTitle(const CString& title);
    // Tells a failed read or write of the file (in test runs only on the debug trace).
    void ReportSaveLoadException(const CString& path, CException* e, bool saving, UINT defaultTextId);
    // Serialises the file into the document in loading mode; false after the failure is reported
    // (an exception of Serialize included).
    bool OnOpenSerialized(const CString& path);
    // A restored temporary working file takes back the home location of its project.
    CString RestoreTemporaryFile(const CString& path);

    // The document's own decision on a save question's No; the application closes documents.
    virtual void OnCloseDocument() { closed_ = true; }
    bool IsClosed() const { return closed_; }
    virtual void OnAfterOpen() {}
    virtual void OnAfterOpenWithFrame() {}
    // Before saving the input of the views is taken over; the main frame takes the focus.
    virtual void CommitViews();
    // MFC's clearing of the contents before a new document.
    virtual void DeleteContents() {}

    int stateWord = 0;
    bool notBusy = true;
    bool resetFlag = false;
    CStringArray lists[2];

protected:
    void Reset();

private:
    bool SaveToFile(const CString& path, bool newName);
    CString path_;
    CString title_;
    bool modified_ = false;
    bool closed_ = false;
};

// The main window when it is the framework's main frame, else null.
CQnMainFrame* QnMainFrame();
