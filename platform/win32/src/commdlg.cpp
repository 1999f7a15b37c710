/*
 * Answers the open and save file dialogs from a queue of scripted replies instead of showing a
 * window. Run copies the request into a record, takes answers from the front of the queue until
 * one settles the dialog, and stores the outcome for later inspection. Script, records and last
 * error share one static state without a lock.
 */
#include <cstring>
#include <deque>

#include "plat_win32_commdlg.h"

namespace win32 {
namespace {

struct FileDialogState {
    std::deque<FileDialogAnswer> script;
    std::vector<FileDialogRecord> recorded;
    DWORD lastError = 0;
};

FileDialogState& Dialogs() {
    static FileDialogState state;
    return state;
}

// A dot before the last slash belongs to a folder: "a.b\file" has no extension.
bool HasExtension(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    const size_t dot = path.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

BOOL Run(OPENFILENAMEA* ofn, bool save) {
    FileDialogState& s = Dialogs();
    s.lastError = 0;
    if (!ofn) return FALSE;
    FileDialogRecord r;
    r.save = save;
    r.owner = ofn->hwndOwner;
    r.ownerEnabled = ofn->hwndOwner ? IsWindowEnabled(ofn->hwndOwner) != FALSE : true;
    r.structSize = ofn->lStructSize;
    r.flags = ofn->Flags;
    // The filter is a run of strings closed by an empty one: "Text\0*.txt\0\0" gives two entries.
    for (const char* p = ofn->lpstrFilter; p && *p; p += std::strlen(p) + 1) r.filter.emplace_back(p);
    r.defaultExtension = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";
    r.initialFolder = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "";
    if (ofn->lpstrFile && ofn->nMaxFile > 0) r.proposedName.assign(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
    // An empty script ends like a cancelled dialog: FALSE with error 0.
    while (!s.script.empty()) {
        FileDialogAnswer a = s.script.front();
        s.script.pop_front();
        if (a.error) {
            r.error = a.error;
            break;
        }
        if (a.path.empty()) break;  // cancelled
        if (!HasExtension(a.path) && !r.defaultExtension.empty()) a.path += "." + r.defaultExtension;
        // The rejected answer is used up and the next one is tried, as a user would pick again.
        if (!save && (r.flags & OFN_FILEMUSTEXIST) && !PathFileExistsA(a.path.c_str())) continue;
        // The terminator counts too: a path of 259 characters needs nMaxFile 260.
        if (!ofn->lpstrFile || a.path.size() + 1 > ofn->nMaxFile) {
            r.error = FNERR_BUFFERTOOSMALL;
            break;
        }
        std::memcpy(ofn->lpstrFile, a.path.c_str(), a.path.size() + 1);
        const size_t slash = a.path.find_last_of("\\/");
        // For "C:\a\b.txt" the file name starts at 5 and the extension at 7.
        ofn->nFileOffset = static_cast<WORD>(slash == std::string::npos ? 0 : slash + 1);
        const size_t dot = a.path.rfind('.');
        ofn->nFileExtension = static_cast<WORD>(HasExtension(a.path) ? dot + 1 : 0);
        r.chosen = true;
        r.path = a.path;
        break;
    }
    s.lastError = r.error;
    s.recorded.push_back(r);
    return r.chosen ? TRUE : FALSE;
}

}  // namespace

const std::vector<FileDialogRecord>& RecordedFileDialogs() { return Dialogs().recorded; }

void ScriptFileDialogAnswers(std::vector<FileDialogAnswer> answers) {
    Dialogs().script.assign(answers.begin(), answers.end());
}

void ResetFileDialogs() { Dialogs() = FileDialogState{}; }

}  // namespace win32

BOOL WINAPI GetOpenFileNameA(OPENFILENAMEA* ofn) { return win32::Run(ofn, false); }
BOOL WINAPI GetSaveFileNameA(OPENFILENAMEA* ofn) { return win32::Run(ofn, true); }
DWORD WINAPI CommDlgExtendedError() { return win32::Dialogs().lastError; }
