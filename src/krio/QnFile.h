// File and path functions of the file library: thin file functions on file handles (also
// through an archive), copying by rules with backup and text replacements, settings-file
// versions, path parts, folder checks and folder chains, the last-error box and the library's
// release number and sign-on hook. Path parsing takes '\' and '/' alike as separators.
#pragma once

#include <cstdint>

#include "plat_mfc.h"

// ---- file handles ------------------------------------------------------------------------
// Open-mode flags: access 0 read, 1 write, 2 read and write, 3 none; sharing 0x10 none,
// 0x20 others read, 0x30 others write, 0x40 (or none) others read and write; 0x1000 create
// (read and write, emptied); 0x80000000 append (write, created when missing, at the end; wins
// over create). INVALID_HANDLE_VALUE on failure, with info->nErrCode 2 for a missing file.
const UINT QN_OPEN_CREATE = 0x1000u;
const UINT QN_OPEN_APPEND = 0x80000000u;
HANDLE QN_OpenFile(const char* fileName, OFSTRUCT* info, UINT mode);
// With an archive the handle is not used: the bytes go through the archive in its own
// direction (read when loading, written when storing) for both functions; a class-library
// exception gives 0. With a loading archive QN_WriteFile fills the buffer.
DWORD QN_ReadFile(HANDLE file, void* buffer, DWORD count, CArchive* archive);
DWORD QN_WriteFile(HANDLE file, const void* buffer, DWORD count, CArchive* archive);
DWORD QN_SetFilePointer(HANDLE file, LONG distance, DWORD method);
// The new position, or -1.
int64_t QN_Seek(HANDLE file, int64_t distance, DWORD method);
BOOL QN_SetFileLength(HANDLE file, int64_t length);
BOOL QN_CloseFile(HANDLE file);
BOOL QN_IsValidHandle(HANDLE file);
// The size (its low 32 bits), -1 when the file cannot be opened for reading.
int64_t QN_FileSize(const char* fileName);
// One line into the buffer (at most size - 1 bytes, without its line end); with skipRest the
// rest of a line that did not fit is read and dropped. Answers the length of the text kept, or
// -1 when the file had ended.
int QN_ReadLine(HANDLE file, char* buffer, int size, BOOL skipRest);
BOOL QN_FileExists(const char* path);
// The first file was written later than the second (a missing file counts as written at 0).
BOOL QN_IsFileNewer(const char* first, const char* second);

// ---- copying -----------------------------------------------------------------------------
// Copy rules.
const UINT QN_COPY_IF_MISSING = 0x01u;
const UINT QN_COPY_IF_NEWER = 0x04u;
const UINT QN_COPY_BACKUP = 0x08u;
const UINT QN_COPY_ALWAYS = 0x10u;
const UINT QN_COPY_IF_VERSION_HIGHER = 0x20u;
// With a file name, from and to are folders; without, full paths (and 0x20 is not used). True
// when nothing had to be done or the copy succeeded; false also when the asked backup failed
// (the target is then left as it was).
BOOL QN_CopyFileEx(const char* fileName, const char* from, const char* to, UINT rules, const char* const* search,
                   const char* const* replacements, int pairs, BOOL ignoreCase);
BOOL QN_CopyFile(const char* fileName, const char* from, const char* to, UINT rules);
// Copies line by line, replacing the first occurrence of each search text in each line; lines
// end in "\r\n". True when every line was written.
BOOL QN_CopyTextFileReplacing(const char* source, const char* target, const char* const* search,
                              const char* const* replacements, int pairs, BOOL ignoreCase);
// Copies the file to its ".bak" name (kind as QN_MakeBakName), replacing an older one.
BOOL QN_BackupFile(const char* file, int kind);
// Kind 1 (or a name of at least size - 5 characters): an extension of at most four
// characters is replaced by ".bak"; kind 2: ".bak" is appended. False when nothing was done,
// also when the name would not fit in the buffer.
BOOL QN_MakeBakName(char* buffer, int size, int kind);
// [Info] Version of a settings file (or Versie when Version is below 0.0001), rounded half
// away from zero to three decimals.
double QN_GetFileVersion(const char* file);
BOOL QN_IsVersionHigher(const char* first, const char* second);

// ---- paths -------------------------------------------------------------------------------
// Appends '\' unless the path ends in '\' or '/' (an empty path becomes "\"); a path of 259
// characters is left as it is. Answers the path.
char* QN_AddBackslash(char* path);
char* QN_RemoveBackslash(char* path);
// The part behind the last separator; the whole path when there is none.
const char* QN_FileNamePart(const char* path);
BOOL QN_SplitPath(const char* path, char* folder, int folderSize, char* name, int nameSize);
// Drive ("D:", or "\\server\share"; empty without one), folder up to the last separator, file
// title and extension; each buffer is written only when given with a size above 0.
void QN_SplitPathParts(const char* path, const void* ignored, char* drive, int driveSize, char* folder,
                       int folderSize, char* title, int titleSize, char* extension, int extensionSize);
// Puts a path with a blank between double quotes (the result must fit in size).
char* QN_QuotePath(char* path, int size);
// Every '/', '<', '>', ':', '"', '?', '*' and '|' becomes the first character of the replacement
// (or is removed when the replacement is empty).
void QN_ReplaceInvalidFileChars(char* name, const char* replacement);
BOOL QN_IsFolderPath(const char* path);
BOOL QN_HasFileName(const char* path);
BOOL QN_IsValidPathPart(const char* part);
// Makes the path a folder path with backslashes and absolute (against the current folder);
// true when its parts hold no ':', '*' or '?'. A network path is accepted as it is.
BOOL QN_CheckFolderPath(CString& path);
// Creates every missing folder of the path; false when the path fails the check or a folder
// could not be created.
BOOL QN_CreateDirectories(const char* path);
// The volume of the path is removable, a network drive or a CD-ROM.
BOOL QN_IsOnRemovableOrRemoteDrive(const char* path);

// ---- messages and library frame ------------------------------------------------------------
// Shows the system's text of the last error (after the text when one is given) with the
// information icon; nothing during an automatic test run.
void QN_ShowLastError(HWND owner, const char* caption, const char* text);
void QN_SetModuleHandles(HINSTANCE instance, HINSTANCE resource);
float Rel_Info_KRIO();
void Init_of_Exit_KRIO(const char* caller, int flag);
int KRIO_MSVS_CheckVersie();
