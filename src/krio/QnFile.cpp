/*
 * Wraps Windows file handles, copies files by rule and takes path texts apart. QN_CopyFileEx is
 * the centre of the copying part: it decides by existence, write time or settings version, has a
 * backup made when asked and then runs either CopyFileA or the line-by-line replacement.
 * QN_CreateDirectories has QN_CheckFolderPath turn its argument into an absolute path with
 * backslashes before it walks the components. Failures come back as FALSE, 0, -1 or an unchanged
 * buffer, and the code keeps no state of its own between calls.
 */
#include "QnFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CCPPath.h"
#include "CQnArchive.h"
#include "QnLibServices.h"
#include "TTAssert.h"
#include "krmbx.h"
#include "plat_krlib.h"

namespace fs = std::filesystem;

namespace {

// A path of 259 characters and its closing zero exactly fill a buffer of MAX_PATH (260) bytes.
const size_t kMaxPath = 259;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The error_code overload does not throw for a path that cannot be examined; it counts as absent.
// A folder counts as existing too, which QN_CreateDirectories needs for the share of a network
// path.
bool Exists(const char* path) {
    std::error_code ec;
    return path && *path && fs::exists(win32::HostPath(path), ec);
}

// Text that does not fit is cut to size - 1 characters, so the buffer always ends in a zero;
// without a buffer or size nothing is written.
void CopyOut(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// The folder followed by the name, with a separator between them when the folder lacks one.
std::string InFolder(const char* folder, const char* name) {
    std::string f = folder ? folder : "";
    if (!f.empty() && !IsSeparator(f.back())) f += '\\';
    return f + (name ? name : "");
}

// The first occurrence of search in line replaced; ignoring case when asked.
void ReplaceFirst(std::string& line, const std::string& search, const std::string& replacement, bool ignoreCase) {
    // An empty search text would match at the start of the line and insert the replacement there.
    if (search.empty()) return;
    auto it = ignoreCase ? std::search(line.begin(), line.end(), search.begin(), search.end(),
                                       [](char a, char b) {
                                           return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b));
                                       })
                         : std::search(line.begin(), line.end(), search.begin(), search.end());
    if (it == line.end()) return;
    size_t at = static_cast<size_t>(it - line.begin());
    line.replace(at, search.size(), replacement);
}

// Reads the lines of an open file whole, however long they are.
class LineReader {
public:
    // The handle stays the caller's to close. Bytes are read ahead in blocks of up to 4096, so the
    // handle's position says nothing about the line last given.
    explicit LineReader(HANDLE file) : file_(file) {}
    bool Next(std::string& line) {
        line.clear();
        bool any = false;
        for (;;) {
            if (pos_ >= size_) {
                DWORD got = 0;
                // A last line without '\n' is still given, because any is set once a byte has been
                // taken; the call after it answers false.
                if (!ReadFile(file_, buffer_, sizeof buffer_, &got, nullptr) || got == 0) return any;
                pos_ = 0;
                size_ = got;
            }
            char c = buffer_[pos_++];
            any = true;
            if (c == '\n') break;
            line += c;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }

private:
    HANDLE file_;
    char buffer_[4096];
    DWORD pos_ = 0, size_ = 0;
};

// The folder above a folder written with backslashes; the root stays the root.
std::string ParentFolder(const std::string& folder) {
    // "C:\Work\Jobs" gives "C:\Work", "C:\Work" gives "C:\", and "C:\" gives "C:" because its
    // trailing backslash went first. QN_CheckFolderPath puts back the backslash that may be
    // missing.
    std::string f = folder;
    while (f.size() > 1 && f.back() == '\\') f.pop_back();
    size_t cut = f.find_last_of('\\');
    if (cut == std::string::npos) return f.size() == 2 && f[1] == ':' ? f : std::string();
    if (cut == 0) return "\\";
    if (cut == 2 && f[1] == ':') return f.substr(0, 3);
    return f.substr(0, cut);
}

// Adds half a thousandth away from zero and cuts the rest: 1.2346 becomes 12346, then 12351 / 10 =
// 1235.1, cut to 1235, so 1.235. The negative branch subtracts instead, since trunc cuts towards
// zero.
double RoundVersion(double v) {
    double shifted = v < 0 ? (v * 10000.0 - 5.0) / 10.0 : (v * 10000.0 + 5.0) / 10.0;
    return std::trunc(shifted) / 1000.0;
}

}  // namespace

// ---- file handles ------------------------------------------------------------------------

HANDLE QN_OpenFile(const char* fileName, OFSTRUCT* info, UINT mode) {
    DWORD access = 0;
    switch (mode & 3u) {
        case 0: access = GENERIC_READ; break;
        case 1: access = GENERIC_WRITE; break;
        case 2: access = GENERIC_READ | GENERIC_WRITE; break;
        default: access = 0; break;
    }
    DWORD share = 0;
    switch (mode & 0x70u) {
        case 0x10: share = 0; break;
        case 0x20: share = FILE_SHARE_READ; break;
        case 0x30: share = FILE_SHARE_WRITE; break;
        default: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    }
    DWORD creation = OPEN_EXISTING;
    // Append is tested before create, because CREATE_ALWAYS would empty the file that has to be
    // extended. Both replace the access chosen from the low bits, while the sharing bits keep
    // their effect.
    bool append = (mode & QN_OPEN_APPEND) != 0;
    if (append) {
        access = GENERIC_WRITE;
        creation = OPEN_ALWAYS;
    } else if (mode & QN_OPEN_CREATE) {
        access = GENERIC_READ | GENERIC_WRITE;
        creation = CREATE_ALWAYS;
    }
    HANDLE h = CreateFileA(fileName, access, share, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (info && !Exists(fileName)) info->nErrCode = ERROR_FILE_NOT_FOUND;
        return INVALID_HANDLE_VALUE;
    }
    // The pointer is put at the end only here; after a later QN_Seek, writes land at the new
    // position.
    if (append) SetFilePointer(h, 0, nullptr, FILE_END);
    return h;
}

namespace {
// The count handed on is an int, so a larger one is cut to INT32_MAX. A class-library exception is
// caught by pointer and has to be deleted here; its answer is 0, whatever was moved before it.
DWORD Transfer(CArchive& archive, void* buffer, DWORD count) {
    try {
        int done = 0;
        QnArchive_Bytes(archive, archive.IsStoring(), buffer, static_cast<int>(std::min<DWORD>(count, INT32_MAX)), &done);
        return static_cast<DWORD>(done);
    } catch (CException* e) {
        e->Delete();
        return 0;
    }
}
}  // namespace

DWORD QN_ReadFile(HANDLE file, void* buffer, DWORD count, CArchive* archive) {
    if (archive) return Transfer(*archive, buffer, count);
    DWORD done = 0;
    return ReadFile(file, buffer, count, &done, nullptr) ? done : 0;
}

DWORD QN_WriteFile(HANDLE file, const void* buffer, DWORD count, CArchive* archive) {
    if (archive) return Transfer(*archive, const_cast<void*>(buffer), count);
    DWORD done = 0;
    // Through a handle a write is all or nothing to the caller: a partial write answers 0.
    return WriteFile(file, buffer, count, &done, nullptr) && done == count ? count : 0;
}

DWORD QN_SetFilePointer(HANDLE file, LONG distance, DWORD method) { return SetFilePointer(file, distance, nullptr, method); }

int64_t QN_Seek(HANDLE file, int64_t distance, DWORD method) {
    LARGE_INTEGER d, at;
    d.QuadPart = distance;
    return SetFilePointerEx(file, d, &at, method) ? at.QuadPart : -1;
}

BOOL QN_SetFileLength(HANDLE file, int64_t length) {
    // SetEndOfFile cuts or extends at the current position, so the pointer has to be moved first.
    // It stays at the new end, and a caller that goes on reading or writing must seek again.
    LARGE_INTEGER d, at;
    d.QuadPart = length;
    if (length < 0 || !SetFilePointerEx(file, d, &at, FILE_BEGIN)) return FALSE;
    return SetEndOfFile(file);
}

BOOL QN_CloseFile(HANDLE file) { return QN_IsValidHandle(file) && CloseHandle(file) ? TRUE : FALSE; }

// CreateFileA reports failure as INVALID_HANDLE_VALUE and not as null, so both are refused.
BOOL QN_IsValidHandle(HANDLE file) { return file && file != INVALID_HANDLE_VALUE ? TRUE : FALSE; }

int64_t QN_FileSize(const char* fileName) {
    HANDLE h = QN_OpenFile(fileName, nullptr, 0x40);
    if (!QN_IsValidHandle(h)) return -1;
    DWORD low = GetFileSize(h, nullptr);
    CloseHandle(h);
    return low;
}

// Reads one byte at a time so that the handle ends up exactly behind the line and other reads on
// it can go on from there. An empty line answers 0, which keeps it apart from the -1 at the end of
// the file. The '\r' is dropped only when its '\n' was read as well.
int QN_ReadLine(HANDLE file, char* buffer, int size, BOOL skipRest) {
    if (!buffer || size <= 0) return -1;
    int n = 0;
    bool any = false, lineEnd = false;
    char c = 0;
    DWORD got = 0;
    while (n < size - 1) {
        if (!ReadFile(file, &c, 1, &got, nullptr) || got == 0) break;
        any = true;
        if (c == '\n') {
            lineEnd = true;
            break;
        }
        buffer[n++] = c;
    }
    buffer[n] = '\0';
    if (!any) return -1;
    if (lineEnd && n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
    // The loop also stops here when the text exactly fills the buffer and its line end is still
    // unread; skipRest then takes that line end too, so the next call starts on the next line.
    if (!lineEnd && n == size - 1 && skipRest) {
        while (ReadFile(file, &c, 1, &got, nullptr) && got == 1 && c != '\n') {
        }
    }
    return n;
}

BOOL QN_FileExists(const char* path) { return Exists(path) ? TRUE : FALSE; }

BOOL QN_IsFileNewer(const char* first, const char* second) {
    WIN32_FILE_ATTRIBUTE_DATA a{}, b{};
    if (!first || !GetFileAttributesExA(first, GetFileExInfoStandard, &a)) return FALSE;
    // Time 0 for a missing second file makes the first one newer, which is how QN_COPY_IF_NEWER
    // also copies to a target that is not there yet.
    if (!second || !GetFileAttributesExA(second, GetFileExInfoStandard, &b)) b.ftLastWriteTime = FILETIME{0, 0};
    return CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) > 0 ? TRUE : FALSE;
}

// ---- copying -----------------------------------------------------------------------------

BOOL QN_MakeBakName(char* buffer, int size, int kind) {
    if (!buffer || size <= 0) return FALSE;
    std::string name = buffer;
    int len = static_cast<int>(name.size());
    // The four characters of ".bak" and the closing zero need five bytes, so a name that leaves no
    // more than that loses its extension even with kind 2. With kind 1 "data.xml" becomes
    // "data.bak"; with kind 2 and enough room it becomes "data.xml.bak". A name of fewer than five
    // characters keeps its extension.
    if (len >= size - 5 || kind == 1) {
        // An extension within the last five characters goes; separators and ':' end the search.
        if (len >= 5) {
            for (int i = len - 1; i >= len - 5 && i >= 1; --i) {
                char c = name[static_cast<size_t>(i)];
                if (c == ':' || IsSeparator(c)) break;
                if (c == '.') {
                    name.resize(static_cast<size_t>(i));
                    break;
                }
            }
        }
    } else if (kind != 2) {
        return FALSE;
    }
    name += ".bak";
    if (static_cast<int>(name.size()) >= size) return FALSE;  // it would not fit: nothing is done
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    return TRUE;
}

BOOL QN_BackupFile(const char* file, int kind) {
    if (!file || !Exists(file)) return FALSE;
    char bak[MAX_PATH];
    if (std::strlen(file) > kMaxPath) return FALSE;
    std::snprintf(bak, sizeof bak, "%s", file);
    if (!QN_MakeBakName(bak, sizeof bak, kind)) return FALSE;
    if (Exists(bak) && !DeleteFileA(bak)) return FALSE;
    return CopyFileA(file, bak, FALSE);
}

double QN_GetFileVersion(const char* file) {
    if (!file || !*file) return 0.0;
    // The file is read for this question only, unless the settings layer has it already.
    bool known = QN_SettingGetFileNameVolgNr(file, 0) >= 0;
    double v = 0.0;
    // A missing key gives the default 0.0, which is below 0.0001 and so sends the question on to
    // Versie.
    QN_SettingPrivDbl(0, "Info", "Version", 0.0, &v, file);
    if (v < 0.0001) QN_SettingPrivDbl(0, "Info", "Versie", 0.0, &v, file);
    if (!known) QN_SettingEndXML(file, 0);
    return RoundVersion(v);
}

BOOL QN_IsVersionHigher(const char* first, const char* second) {
    // Versions are rounded to steps of 0.001, so the small margin only stops equal versions from
    // differing by floating-point noise.
    return QN_GetFileVersion(first) > QN_GetFileVersion(second) + 0.00001 ? TRUE : FALSE;
}

BOOL QN_CopyTextFileReplacing(const char* source, const char* target, const char* const* search,
                              const char* const* replacements, int pairs, BOOL ignoreCase) {
    std::error_code ec;
    if (!source || !target) return FALSE;
    // Opening the target empties it, so a source that is the same file under another spelling has
    // to be refused before that.
    if (Exists(target) && fs::equivalent(win32::HostPath(source), win32::HostPath(target), ec)) return FALSE;
    HANDLE in = QN_OpenFile(source, nullptr, 0x20);
    if (!QN_IsValidHandle(in)) return FALSE;
    HANDLE out = QN_OpenFile(target, nullptr, QN_OPEN_CREATE);
    if (!QN_IsValidHandle(out)) {
        QN_CloseFile(in);
        return FALSE;
    }
    bool ok = true;
    LineReader reader(in);
    std::string line;
    while (ok && reader.Next(line)) {
        // The pairs work on the line one after another, so a later search text can also match what
        // an earlier replacement put in.
        for (int i = 0; i < pairs; ++i)
            if (search && replacements && search[i])
                ReplaceFirst(line, search[i], replacements[i] ? replacements[i] : "", ignoreCase != 0);
        // The reader removed the line end, so each line gets one here, also a last line that had
        // none.
        line += "\r\n";
        ok = QN_WriteFile(out, line.data(), static_cast<DWORD>(line.size()), nullptr) == line.size();
    }
    QN_CloseFile(in);
    QN_CloseFile(out);
    return ok ? TRUE : FALSE;
}

BOOL QN_CopyFileEx(const char* fileName, const char* from, const char* to, UINT rules, const char* const* search,
                   const char* const* replacements, int pairs, BOOL ignoreCase) {
    const bool named = fileName && *fileName;
    std::string source = named ? InFolder(from, fileName) : (from ? from : "");
    std::string target = named ? InFolder(to, fileName) : (to ? to : "");
    if (source.empty() || target.empty() || source.size() > kMaxPath || target.size() > kMaxPath) return FALSE;

    bool copy = false;
    // The rules are tried in this order and the first that holds decides. Comparing versions comes
    // last, as it is the only one that reads both files as settings and may show a message. With
    // QN_COPY_BACKUP alone no rule asks for a copy, and the answer is TRUE with nothing done.
    if (rules & QN_COPY_ALWAYS) {
        copy = true;
    } else if ((rules & QN_COPY_IF_MISSING) && !Exists(target.c_str())) {
        copy = true;
    } else if ((rules & QN_COPY_IF_NEWER) && QN_IsFileNewer(source.c_str(), target.c_str())) {
        copy = true;
    } else if (named && (rules & QN_COPY_IF_VERSION_HIGHER) && QN_IsVersionHigher(source.c_str(), target.c_str())) {
        copy = true;
        if (Exists(target.c_str())) {
            HMODULE lib = KRLIB_GetTxtLib();
            std::string caption = GetResTekst(lib, "TXT_KRIO_TEKSTEN", 0);
            const char* format = GetResTekst(lib, "TXT_KRIO_TEKSTEN", 1);
            char text[780];
            std::snprintf(text, sizeof text, format, target.c_str(), source.c_str());
            QnMessageBoxRegular(static_cast<HWND>(nullptr), text, caption.c_str(), 0);
        }
    }
    if (!copy) return TRUE;
    // Only a copy with a file name makes the target folder; with full paths that folder has to
    // exist already.
    if (named) QN_CreateDirectories(to);
    if ((rules & QN_COPY_BACKUP) && Exists(target.c_str()) && !QN_BackupFile(target.c_str(), 2)) return FALSE;
    // With replacements the file is copied as text, so its line ends become "\r\n"; without them
    // it is copied byte for byte.
    if (pairs > 0)
        return QN_CopyTextFileReplacing(source.c_str(), target.c_str(), search, replacements, pairs, ignoreCase);
    return CopyFileA(source.c_str(), target.c_str(), FALSE);
}

BOOL QN_CopyFile(const char* fileName, const char* from, const char* to, UINT rules) {
    return QN_CopyFileEx(fileName, from, to, rules, nullptr, nullptr, 0, FALSE);
}

// ---- paths -------------------------------------------------------------------------------

char* QN_AddBackslash(char* path) {
    // The buffer needs room for one more character and the closing zero; a path of 258 characters
    // grows to 259 and uses 260 bytes.
    if (!path) return path;
    size_t n = std::strlen(path);
    if (n > 0 && IsSeparator(path[n - 1])) return path;
    if (n >= kMaxPath) return path;  // no room within the path limit
    path[n] = '\\';
    path[n + 1] = '\0';
    return path;
}

char* QN_RemoveBackslash(char* path) {
    if (!path) return path;
    size_t n = std::strlen(path);
    if (n > 0 && IsSeparator(path[n - 1])) path[n - 1] = '\0';
    return path;
}

const char* QN_FileNamePart(const char* path) {
    if (!path) return path;
    const char* last = nullptr;
    for (const char* p = path; *p; ++p)
        if (IsSeparator(*p)) last = p;
    return last ? last + 1 : path;
}

BOOL QN_SplitPath(const char* path, char* folder, int folderSize, char* name, int nameSize) {
    if (!path) path = "";
    const char* n = QN_FileNamePart(path);
    CopyOut(n, name, nameSize);
    if (n != path) CopyOut(std::string(path, static_cast<size_t>(n - path)), folder, folderSize);
    return TRUE;
}

void QN_SplitPathParts(const char* path, const void*, char* drive, int driveSize, char* folder, int folderSize,
                       char* title, int titleSize, char* extension, int extensionSize) {
    // "\\srv\share\dir\a.b.txt" gives drive "\\srv\share", folder "\dir", title "a.b" and
    // extension "txt". The folder comes without its last separator, so for "C:\a.txt" it is empty,
    // and the extension comes without its dot.
    std::string p = path ? path : "";
    std::string d, f, t, e;
    size_t rest = 0;
    if (p.size() >= 2 && IsSeparator(p[0]) && IsSeparator(p[1])) {
        // \\server\share: the drive part ends before the separator behind the share.
        size_t server = p.find_first_of("\\/", 2);
        size_t share = server == std::string::npos ? std::string::npos : p.find_first_of("\\/", server + 1);
        if (share == std::string::npos) {
            d = p;
            rest = p.size();
        } else {
            d = p.substr(0, share);
            rest = share;
        }
    } else if (p.size() >= 2 && p[1] == ':') {
        d = p.substr(0, 2);
        rest = 2;
    }
    std::string r = p.substr(rest);
    size_t lastSep = r.find_last_of("\\/");
    std::string name = r;
    if (lastSep != std::string::npos) {
        f = r.substr(0, lastSep);
        name = r.substr(lastSep + 1);
    }
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        t = name.substr(0, dot);
        e = name.substr(dot + 1);
    } else {
        t = name;
    }
    if (driveSize > 0) CopyOut(d, drive, driveSize);
    if (folderSize > 0) CopyOut(f, folder, folderSize);
    if (titleSize > 0) CopyOut(t, title, titleSize);
    if (extensionSize > 0) CopyOut(e, extension, extensionSize);
}

char* QN_QuotePath(char* path, int size) {
    if (!path || size <= 0) return path;
    size_t n = std::strlen(path);
    // Two quotes and the closing zero need n + 3 bytes: with size 10 a path of 7 characters is
    // quoted and one of 8 stays as it is. A path that already starts with a quote is not quoted
    // again.
    if (!std::strchr(path, ' ') || path[0] == '"' || n + 2 >= static_cast<size_t>(std::min(size, 520))) return path;
    std::memmove(path + 1, path, n);
    path[0] = '"';
    path[n + 1] = '"';
    path[n + 2] = '\0';
    return path;
}

void QN_ReplaceInvalidFileChars(char* name, const char* replacement) {
    if (!name) return;
    const char r = replacement ? replacement[0] : '\0';
    // The text is rewritten in place; at most one character is written for each one read, so out
    // never passes p. Backslashes are kept.
    char* out = name;
    for (char* p = name; *p; ++p) {
        if (std::strchr("/<>:\"?*|", *p)) {
            if (r) *out++ = r;
        } else {
            *out++ = *p;
        }
    }
    *out = '\0';
}

BOOL QN_IsFolderPath(const char* path) {
    // An empty path answers TRUE here and in QN_HasFileName as well, so for it the two are not
    // opposites.
    if (!path || !*path) return TRUE;
    CCPPath p(path, false, false);
    return p.GetFileTitle().IsEmpty() && p.GetExt().IsEmpty() ? TRUE : FALSE;
}

BOOL QN_HasFileName(const char* path) {
    if (!path || !*path) return TRUE;
    CCPPath p(path, false, false);
    return !p.GetFileTitle().IsEmpty() || !p.GetExt().IsEmpty() ? TRUE : FALSE;
}

BOOL QN_IsValidPathPart(const char* part) { return !part || !std::strpbrk(part, ":*?") ? TRUE : FALSE; }

BOOL QN_CheckFolderPath(CString& path) {
    std::string p = path.str();
    std::replace(p.begin(), p.end(), '/', '\\');
    if (p.empty() || p.back() != '\\') p += '\\';
    // The check at the end looks at this text, from before the current folder is put in front, so
    // only the caller's own parts are judged.
    const std::string checked = p;
    if (!(p.size() >= 2 && p[0] == '\\' && p[1] == '\\')) {
        CCPPath parts(p.c_str(), false, false);
        if (parts.GetDrive().IsEmpty()) {
            char cwdBuffer[4096];
            DWORD n = GetCurrentDirectoryA(sizeof cwdBuffer, cwdBuffer);
            std::string cwd = n > 0 && n < sizeof cwdBuffer ? std::string(cwdBuffer, n) : std::string();
            std::replace(cwd.begin(), cwd.end(), '/', '\\');
            if (p.rfind("..\\", 0) == 0) {
                // One folder up per step; the folders behind the steps stay behind the result.
                while (p.rfind("..\\", 0) == 0) {
                    // With current folder "C:\Work\Jobs", "..\Data\" takes one step: cwd becomes
                    // "C:\Work", p becomes "Data\" and the result is "C:\Work\Data\".
                    cwd = ParentFolder(cwd);
                    p.erase(0, 3);
                }
                if (cwd.empty() || cwd.back() != '\\') cwd += '\\';
                p = cwd + p;
            } else if (p[0] == '\\') {
                p = CCPPath(cwd.c_str(), true, false).GetDrive().str() + p;
            } else {
                p = cwd + (cwd.empty() || cwd.back() == '\\' ? "" : "\\") + p;
            }
        }
    }
    // The caller's path is replaced even when the answer turns out FALSE.
    path = p;
    if (checked.size() >= 2 && checked[0] == '\\' && checked[1] == '\\') return TRUE;
    CCPPath parts(checked.c_str(), false, false);
    return QN_IsValidPathPart(parts.GetDir()) && QN_IsValidPathPart(parts.GetFileTitle()) &&
                   QN_IsValidPathPart(parts.GetExt())
               ? TRUE
               : FALSE;
}

BOOL QN_CreateDirectories(const char* path) {
    if (!path || !*path) return FALSE;
    CString checked(path);
    if (!QN_CheckFolderPath(checked)) return FALSE;
    const std::string p = checked.str();
    if (p.size() > kMaxPath) return FALSE;
    if (CCPPath(p.c_str(), true, false).DirExists()) return TRUE;
    std::string drive;
    size_t at = 0;
    if (p.size() >= 2 && p[0] == '\\' && p[1] == '\\') {
        // A network path: the server and its share must be there already.
        size_t server = p.find('\\', 2);
        size_t share = server == std::string::npos ? std::string::npos : p.find('\\', server + 1);
        if (share == std::string::npos) return FALSE;
        drive = p.substr(0, share);
        at = share;
        if (!QN_FileExists(drive.c_str())) return FALSE;
    } else if (p.size() >= 2 && p[1] == ':') {
        drive = p.substr(0, 2);
        at = 2;
    }
    std::string current = drive;
    bool ok = true;
    size_t start = at;
    // Walks the components from behind the drive or share. For "C:\A\B\" the empty piece before
    // the first backslash is skipped, then "C:\A" and "C:\A\B" are tested and made in turn, since
    // CreateDirectoryA makes one level at a time.
    while (start < p.size()) {
        size_t sep = p.find('\\', start);
        if (sep == std::string::npos) sep = p.size();
        std::string component = p.substr(start, sep - start);
        start = sep + 1;
        if (component.empty()) continue;
        current += "\\" + component;
        if (QnIsDirectory(current.c_str())) continue;
        // A second look after a failure accepts a folder that another process made in the
        // meantime.
        if (!CreateDirectoryA(current.c_str(), nullptr) && !QnIsDirectory(current.c_str())) ok = false;
    }
    return ok ? TRUE : FALSE;
}

BOOL QN_IsOnRemovableOrRemoteDrive(const char* path) {
    char volume[MAX_PATH];
    if (!path || !GetVolumePathNameA(path, volume, MAX_PATH)) return FALSE;
    UINT kind = GetDriveTypeA(volume);
    return kind == DRIVE_REMOVABLE || kind == DRIVE_REMOTE || kind == DRIVE_CDROM ? TRUE : FALSE;
}

// ---- messages and library frame ------------------------------------------------------------

void QN_ShowLastError(HWND owner, const char* caption, const char* text) {
    // Read before anything else, because the calls below may change the thread's last error.
    DWORD code = GetLastError();
    if (KRLIB_GetQuarnTestAuto()) return;
    char system[512];
    if (!FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, system,
                        sizeof system, nullptr))
        system[0] = '\0';
    std::string message = text ? std::string(text) + "\n" + system : std::string(system);
    QnMessageBoxRegular(owner, message.c_str(), caption ? caption : "", MB_ICONINFORMATION);
}

void QN_SetModuleHandles(HINSTANCE instance, HINSTANCE resource) {
    if (instance) AfxSetInstanceHandle(instance);
    AfxSetResourceHandle(resource);
}

float Rel_Info_KRIO() { return LibVersion(1, 92, 0, 0); }

void Init_of_Exit_KRIO(const char* caller, int flag) { KRAPP_Init_of_Exit_SignOn(caller, "KRIO", flag ? 1 : 0); }

int KRIO_MSVS_CheckVersie() { return 17; }
