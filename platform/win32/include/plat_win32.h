// Headless stand-in for the subset of the Windows API that the libraries call.
// Fixed-width types as on 32-bit Windows; handles are opaque; nothing ever waits for a person.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// ---- types -------------------------------------------------------------------------------
typedef int32_t BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int32_t INT;
typedef uint32_t UINT;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char CHAR;
typedef char TCHAR;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef const char* LPCTSTR;
typedef char* LPTSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef void* HANDLE;
typedef uint32_t COLORREF;
typedef uint16_t LANGID;

struct HWND__;
typedef HWND__* HWND;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
struct HRSRC__;
typedef HRSRC__* HRSRC;
struct HICON__;
typedef HICON__* HICON;

// Movable global memory and loaded resources are 32-bit handles from a process-wide table,
// so that records holding them keep their 32-bit layout.
typedef uint32_t HGLOBAL;
typedef HGLOBAL HLOCAL;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef MAX_PATH
#define MAX_PATH 260
#endif
#define WINAPI
#define CALLBACK
#define APIENTRY

#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCE(i) MAKEINTRESOURCEA(i)
#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_RCDATA MAKEINTRESOURCE(10)

#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD_PTR>(l) & 0xffff))
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD_PTR>(l) >> 16) & 0xffff))
#define RGB(r, g, b) (static_cast<COLORREF>((static_cast<BYTE>(r)) | (static_cast<DWORD>(static_cast<BYTE>(g)) << 8) | (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))

// ---- message boxes -----------------------------------------------------------------------
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_ICONHAND 0x00000010u
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_USERICON 0x00000080u
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFBUTTON4 0x00000300u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_HELP 0x00004000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONMASK 0x000000F0u
#define MB_DEFMASK 0x00000F00u

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDTRYAGAIN 10
#define IDCONTINUE 11

typedef void(CALLBACK* MSGBOXCALLBACK)(void* helpInfo);

struct MSGBOXPARAMSA {
    UINT cbSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpszText;
    LPCSTR lpszCaption;
    DWORD dwStyle;
    LPCSTR lpszIcon;
    DWORD_PTR dwContextHelpId;
    MSGBOXCALLBACK lpfnMsgBoxCallback;
    DWORD dwLanguageId;
};

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
int WINAPI MessageBoxIndirectA(const MSGBOXPARAMSA* params);

// Every box shown in the process passes the responder. It records the box and answers from the
// script, or with the box's default button when the script is empty.
namespace win32 {

enum class BoxKind { Windows, WindowsIndirect, Kit };

struct MessageBoxRecord {
    BoxKind kind = BoxKind::Windows;
    HWND owner = nullptr;
    std::string text;     // as shown (CP1252)
    std::string caption;  // as shown (CP1252)
    UINT style = 0;
    DWORD helpId = 0;
    HINSTANCE module = nullptr;  // module of a user icon (indirect form)
    int theme = -1;              // visual theme of a kit box, -1 for Windows boxes
    int answer = 0;
};

// The button a box with this style answers when nobody presses one: its default button.
int DefaultButtonOf(UINT style);
// Shows (records) one box and gives its answer. Used by the stand-ins of boxes of all kits.
int ShowMessageBox(MessageBoxRecord record);

const std::vector<MessageBoxRecord>& RecordedMessageBoxes();
void ClearRecordedMessageBoxes();
// Answers for the next boxes, in order; once used up, boxes answer their default button.
void ScriptMessageBoxAnswers(std::vector<int> answers);
// A custom responder replaces the script; it receives the record without its answer.
void SetMessageBoxResponder(std::function<int(const MessageBoxRecord&)> responder);

}  // namespace win32

// ---- debug output ------------------------------------------------------------------------
void WINAPI OutputDebugStringA(LPCSTR text);
namespace win32 {
// Everything written with OutputDebugStringA since the last clear.
const std::string& DebugOutput();
void ClearDebugOutput();
}  // namespace win32

// ---- windows -----------------------------------------------------------------------------
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

#define WM_NULL 0x0000
#define WM_DESTROY 0x0002
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_CLOSE 0x0010
#define WM_HELP 0x0053
#define WM_COPYDATA 0x004A
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_USER 0x0400

#define HWND_TOP (reinterpret_cast<HWND>(0))
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004

namespace win32 {
// Creates a headless window: a record with class name, text, parent and an optional procedure.
HWND CreateHeadlessWindow(LPCSTR className, LPCSTR text, HWND parent = nullptr, WNDPROC proc = nullptr,
                          int controlId = 0);
// Windows in Z order, topmost first (SetWindowPos with HWND_TOP moves a window to the front).
std::vector<HWND> WindowsInZOrder();
}  // namespace win32

BOOL WINAPI DestroyWindow(HWND wnd);
BOOL WINAPI IsWindow(HWND wnd);
HWND WINAPI GetParent(HWND wnd);
HWND WINAPI GetFocus();
HWND WINAPI SetFocus(HWND wnd);
HWND WINAPI GetDlgItem(HWND dialog, int id);
int WINAPI GetDlgCtrlID(HWND wnd);
int WINAPI GetWindowTextA(HWND wnd, LPSTR buffer, int size);
int WINAPI GetWindowTextLengthA(HWND wnd);
BOOL WINAPI SetWindowTextA(HWND wnd, LPCSTR text);
int WINAPI GetClassNameA(HWND wnd, LPSTR buffer, int size);
BOOL WINAPI SetWindowPos(HWND wnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
LRESULT WINAPI SendMessageA(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI EnableWindow(HWND wnd, BOOL enable);
BOOL WINAPI IsWindowEnabled(HWND wnd);
BOOL WINAPI SetPropA(HWND wnd, LPCSTR name, HANDLE data);
HANDLE WINAPI GetPropA(HWND wnd, LPCSTR name);
HANDLE WINAPI RemovePropA(HWND wnd, LPCSTR name);

// ---- modules and resources ---------------------------------------------------------------
// A module is either a loaded shared library (LoadLibraryA) or a resource module whose
// resources are read from a folder: <folder>/<TYPE>/<NAME>[.txt] holds named resource data,
// with numeric names for numeric identifiers, and <folder>/strings/*.tsv holds string-table
// entries "id<TAB>text" (escapes \n, \t, \\). Text files are UTF-8 and arrive as CP1252.
namespace win32 {
HMODULE CreateResourceModule(const std::string& name, const std::string& folder);
// Adds or replaces one resource of a module in memory (tests build small modules this way).
void SetModuleResource(HMODULE module, LPCSTR type, LPCSTR name, const std::string& data);
void SetModuleString(HMODULE module, UINT id, const std::string& text);
std::string ModuleName(HMODULE module);
// The module of the shared library (or program) that holds the given address; made on first use.
HMODULE ModuleOfAddress(const void* address);
}  // namespace win32

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

HMODULE WINAPI LoadLibraryA(LPCSTR file);
BOOL WINAPI FreeLibrary(HMODULE module);
void* WINAPI GetProcAddress(HMODULE module, LPCSTR name);
HMODULE WINAPI GetModuleHandleA(LPCSTR name);
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource);
LPVOID WINAPI LockResource(HGLOBAL loaded);
DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource);
BOOL WINAPI FreeResource(HGLOBAL loaded);
int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);

// ---- movable global memory ---------------------------------------------------------------
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

HGLOBAL WINAPI GlobalAlloc(UINT flags, size_t bytes);
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL mem, size_t bytes, UINT flags);
LPVOID WINAPI GlobalLock(HGLOBAL mem);
BOOL WINAPI GlobalUnlock(HGLOBAL mem);
HGLOBAL WINAPI GlobalFree(HGLOBAL mem);
size_t WINAPI GlobalSize(HGLOBAL mem);
namespace win32 {
size_t LiveGlobalBlocks();
// The next `count` allocations or reallocations of global memory fail (tests of failure paths).
void FailNextGlobalAllocations(int count);
// Global blocks are those of a 32-bit process: a request above 0x7FFFFFFF bytes fails.
const size_t kMaxGlobalBlock = 0x7FFFFFFFu;
}  // namespace win32

// ---- memory status -----------------------------------------------------------------------
struct MEMORYSTATUSEX {
    DWORD dwLength;
    DWORD dwMemoryLoad;
    uint64_t ullTotalPhys;
    uint64_t ullAvailPhys;
    uint64_t ullTotalPageFile;
    uint64_t ullAvailPageFile;
    uint64_t ullTotalVirtual;
    uint64_t ullAvailVirtual;
    uint64_t ullAvailExtendedVirtual;
};
// Fails unless dwLength is sizeof(MEMORYSTATUSEX).
BOOL WINAPI GlobalMemoryStatusEx(MEMORYSTATUSEX* status);
namespace win32 {
// Tests fix the available virtual memory the status reports (-1: the process's own figure),
// or make the status unreadable.
void SetAvailableVirtualMemoryForTests(int64_t bytes);
void SetMemoryStatusUnreadableForTests(bool unreadable);
}  // namespace win32

// ---- the user's profile (win.ini) --------------------------------------------------------
// Values of the user's Windows profile, such as [Intl] sDecimal. Empty until a test sets one.
DWORD WINAPI GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size);
namespace win32 {
void SetProfileStringForTests(const std::string& section, const std::string& key, const std::string& value);
}  // namespace win32

// ---- paths -------------------------------------------------------------------------------
namespace win32 {
// The one mapping of a Windows path to a file of this system: backslashes become slashes and
// a file or folder name that does not exist as written is matched without case in its folder.
std::string HostPath(const char* windowsPath);
}  // namespace win32

// ---- kernel objects: files, semaphores, process snapshots ----------------------------------
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)))
BOOL WINAPI CloseHandle(HANDLE object);

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_READ_ATTRIBUTES 0x00000080u
#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define FILE_SHARE_DELETE 0x00000004u
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    int64_t QuadPart;
};

// Time in 100 ns steps since 1601-01-01, as two 32-bit halves.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
LONG WINAPI CompareFileTime(const FILETIME* a, const FILETIME* b);

struct WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
};
enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard };

// The open-file record of the classic open call; only the error code is used.
#define OFS_MAXPATHNAME 128
struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    WORD Reserved1;
    WORD Reserved2;
    CHAR szPathName[OFS_MAXPATHNAME];
};

// Files are reached through win32::HostPath. Sharing modes are accepted and not enforced.
HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD share, void* security, DWORD creation, DWORD flags,
                          HANDLE templateFile);
BOOL WINAPI ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* done, void* overlapped);
// The times of the open file (an attribute-only open, access 0, is enough).
BOOL WINAPI GetFileTime(HANDLE file, FILETIME* creation, FILETIME* access, FILETIME* write);
BOOL WINAPI WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* done, void* overlapped);
DWORD WINAPI SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method);
BOOL WINAPI SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER* position, DWORD method);
BOOL WINAPI SetEndOfFile(HANDLE file);
DWORD WINAPI GetFileSize(HANDLE file, DWORD* sizeHigh);
BOOL WINAPI CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists);
BOOL WINAPI DeleteFileA(LPCSTR name);
DWORD WINAPI GetFileAttributesA(LPCSTR name);
BOOL WINAPI GetFileAttributesExA(LPCSTR name, GET_FILEEX_INFO_LEVELS level, void* info);
BOOL WINAPI CreateDirectoryA(LPCSTR name, void* security);
BOOL WINAPI RemoveDirectoryA(LPCSTR name);
// The current folder is the process's; it is given as the host reports it.
DWORD WINAPI GetCurrentDirectoryA(DWORD size, LPSTR buffer);
BOOL WINAPI SetCurrentDirectoryA(LPCSTR name);

// Volumes: the mount point that holds a path, and its kind (from the mount table and the
// block devices' removable flag).
#define DRIVE_UNKNOWN 0
#define DRIVE_NO_ROOT_DIR 1
#define DRIVE_REMOVABLE 2
#define DRIVE_FIXED 3
#define DRIVE_REMOTE 4
#define DRIVE_CDROM 5
#define DRIVE_RAMDISK 6
BOOL WINAPI GetVolumePathNameA(LPCSTR name, LPSTR volume, DWORD size);
UINT WINAPI GetDriveTypeA(LPCSTR root);

// Named semaphores are shared by every process of the user through a lock file per name in
// $KR_LOCK_DIR, else $XDG_RUNTIME_DIR, else the temporary folder: a process that has taken a count
// holds the file's lock, so across processes a semaphore is free or taken (count 1).
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define INFINITE 0xFFFFFFFFu
HANDLE WINAPI CreateSemaphoreA(void* security, LONG initialCount, LONG maximumCount, LPCSTR name);
DWORD WINAPI WaitForSingleObject(HANDLE object, DWORD milliseconds);
BOOL WINAPI ReleaseSemaphore(HANDLE semaphore, LONG count, LONG* previous);
// Mutexes: the owning thread may take one again, and gives it back as often as it took it. A
// name is shared by every process of the user (its existence file in the lock folder of the
// named semaphores): making a mutex of a name that is open anywhere reports ERROR_ALREADY_EXISTS.
// Ownership is kept per handle in the process.
HANDLE WINAPI CreateMutexA(void* security, BOOL initialOwner, LPCSTR name);
BOOL WINAPI ReleaseMutex(HANDLE mutex);

// Processes: the process list is read from /proc; the executable name is the name of the
// program file the process runs.
#define TH32CS_SNAPPROCESS 0x00000002u
struct PROCESSENTRY32 {
    DWORD dwSize;
    DWORD cntUsage;
    DWORD th32ProcessID;
    ULONG_PTR th32DefaultHeapID;
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    CHAR szExeFile[MAX_PATH];
};
HANDLE WINAPI CreateToolhelp32Snapshot(DWORD flags, DWORD processId);
BOOL WINAPI Process32First(HANDLE snapshot, PROCESSENTRY32* entry);
BOOL WINAPI Process32Next(HANDLE snapshot, PROCESSENTRY32* entry);
DWORD WINAPI GetCurrentProcessId();

// ---- the registry ------------------------------------------------------------------------
// A file-backed store: $KR_REGISTRY when set, else quarnel-registry.txt in the roaming
// application-data folder (see SHGetFolderPathA). Every call reads the store; every change is
// written at once, under a lock shared by all processes. Key names compare without case.
struct HKEY__;
typedef HKEY__* HKEY;
typedef DWORD REGSAM;
#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002u)))
#define HKEY_USERS (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000003u)))
#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_READ 0x20019u
#define KEY_WRITE 0x20006u
#define KEY_ALL_ACCESS 0xF003Fu
#define REG_OPTION_NON_VOLATILE 0x00000000u
#define REG_CREATED_NEW_KEY 0x00000001u
#define REG_OPENED_EXISTING_KEY 0x00000002u
#define REG_NONE 0u
#define REG_SZ 1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY 3u
#define REG_DWORD 4u
LONG WINAPI RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD options, REGSAM access, HKEY* result);
LONG WINAPI RegCreateKeyExA(HKEY root, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM access,
                            void* security, HKEY* result, DWORD* disposition);
LONG WINAPI RegQueryValueExA(HKEY key, LPCSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG WINAPI RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG WINAPI RegDeleteValueA(HKEY key, LPCSTR name);
LONG WINAPI RegCloseKey(HKEY key);
namespace win32 {
std::string RegistryStorePath();
}  // namespace win32

// ---- shell folders, environment and the user -------------------------------------------
// The Linux form of the shell folders (no trailing separator, as the shell gives them):
// roaming application data $XDG_CONFIG_HOME or ~/.config, local application data
// $XDG_DATA_HOME or ~/.local/share, programs the install prefix, the profile folder $HOME.
#define CSIDL_APPDATA 0x001a
#define CSIDL_LOCAL_APPDATA 0x001c
#define CSIDL_PROGRAM_FILES 0x0026
#define CSIDL_PROFILE 0x0028
#define SHGFP_TYPE_CURRENT 0
typedef LONG HRESULT;
#define S_OK 0
#define E_FAIL (static_cast<HRESULT>(0x80004005u))
HRESULT WINAPI SHGetFolderPathA(HWND owner, int folder, HANDLE token, DWORD flags, LPSTR path);
// %NAME% placeholders: APPDATA, LOCALAPPDATA, PROGRAMFILES, USERPROFILE, SYSTEMDRIVE (empty:
// the root), USERNAME, TEMP and TMP come from the folders above, any other name from the
// process environment; names compare without case and unknown names stay. Answers the length
// needed with the terminator, 0 on failure.
DWORD WINAPI ExpandEnvironmentStringsA(LPCSTR source, LPSTR target, DWORD size);
// Puts %APPDATA%, %PROGRAMFILES% or %USERPROFILE% back in front of a path that begins with
// that folder (the longest folder wins); FALSE when none applies or the result does not fit.
BOOL WINAPI PathUnExpandEnvStringsA(LPCSTR path, LPSTR buffer, UINT size);
// The arguments behind the first blank outside double quotes (the end when there is none).
LPSTR WINAPI PathGetArgsA(LPSTR path);
void WINAPI PathRemoveArgsA(LPSTR path);
// Removes the double quotes around a text that begins and ends with one.
void WINAPI PathUnquoteSpacesA(LPSTR path);
BOOL WINAPI PathFileExistsA(LPCSTR path);
// The login name of the user of the process.
BOOL WINAPI GetUserNameA(LPSTR buffer, DWORD* size);
// The name of this computer; *size: the buffer's size in, the name's length out (or the size the
// name needs, with ERROR_BUFFER_OVERFLOW).
BOOL WINAPI GetComputerNameA(LPSTR buffer, DWORD* size);
namespace win32 {
// The install prefix the build was configured with, with a trailing separator.
std::string InstallPrefix();
}  // namespace win32

// The headless folder picker: every request is recorded and answered from the script (a folder,
// or cancel), else cancelled.
namespace win32 {
struct FolderPickerRecord {
    HWND owner = nullptr;
    std::string title;
    std::string startFolder;
    bool chosen = false;
    std::string folder;
};
bool BrowseForFolder(HWND owner, const char* title, const char* startFolder, std::string& folder);
const std::vector<FolderPickerRecord>& RecordedFolderPickers();
// Answers for the next pickers, in order; an empty text cancels.
void ScriptFolderPickerAnswers(std::vector<std::string> answers);
}  // namespace win32

// ---- errors ------------------------------------------------------------------------------
DWORD WINAPI GetLastError();
void WINAPI SetLastError(DWORD code);
#define ERROR_SUCCESS 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_TOO_MANY_OPEN_FILES 4
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_WRITE_PROTECT 19
#define ERROR_SHARING_VIOLATION 32
#define ERROR_HANDLE_DISK_FULL 39
#define ERROR_NOT_SUPPORTED 50
#define ERROR_FILE_EXISTS 80
#define ERROR_INVALID_PARAMETER 87
#define ERROR_DISK_FULL 112
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_BUFFER_OVERFLOW 111
#define ERROR_DIR_NOT_EMPTY 145
#define ERROR_ALREADY_EXISTS 183
#define ERROR_FILENAME_EXCED_RANGE 206
#define ERROR_MORE_DATA 234
#define ERROR_NO_MORE_FILES 18
#define ERROR_DIRECTORY 267
#define ERROR_GEN_FAILURE 31
#define ERROR_NEGATIVE_SEEK 131
#define ERROR_TOO_MANY_POSTS 298
#define ERROR_NOT_OWNER 288
// The system's text of an error code (FORMAT_MESSAGE_FROM_SYSTEM into the caller's buffer).
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200u
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u
DWORD WINAPI FormatMessageA(DWORD flags, const void* source, DWORD messageId, DWORD languageId, LPSTR buffer,
                            DWORD size, va_list* arguments);
namespace win32 {
// The Windows error code of a host errno value.
DWORD ErrorOfErrno(int error);
}  // namespace win32
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813

// ---- text encoding -----------------------------------------------------------------------
namespace win32 {
// Windows-1252 inside the system, UTF-8 outside it.
std::string Utf8ToCp1252(const std::string& utf8);
std::string Cp1252ToUtf8(const std::string& cp1252);
// True when the bytes are well-formed UTF-8 (plain ASCII included).
bool IsUtf8(const std::string& bytes);
// A text as a file holds it: UTF-8 as it stands, and bytes that are not UTF-8 as Windows-1252 (a
// file made on Windows), into UTF-8 or into CP1252.
std::string FileTextToUtf8(const std::string& bytes);
std::string FileTextToCp1252(const std::string& bytes);
// CP1252 has no Greek letters and no superscript 4 to 9: the language texts write them as the sign
// byte 0xA4 followed by the letter of the Symbol layout ("\xA4c" is chi), by a digit (superscript) or
// by '_' and a digit (subscript); "\xA4<" and "\xA4>" are the signs less and greater than or equal.
constexpr unsigned char kSymboolTeken = 0xA4;
// A user's text is printed as typed: its "¤" is held as byte 0x81 (undefined in Windows-1252),
// which starts no sign pair and reads back as "¤" (Utf8ToCp1252 and FileTextToCp1252 write it,
// the conversions to UTF-8 read it); the language texts are converted with their pairs.
constexpr unsigned char kLetterlijkTeken = 0x81;
// The Greek letter or sign of a byte in the Symbol layout; null for a byte without one.
const char* SymboolLetter(unsigned char c);
// The sign pair at byte i as UTF-8: its length in bytes (2 or 3), or 0 when none starts there (a
// lone sign byte is itself).
size_t SymboolPaar(const std::string& t, size_t i, std::string& utf8);
// CP1252 to UTF-8 with the sign pairs as the signs they stand for.
std::string Cp1252TekensToUtf8(const std::string& cp1252);
// Resets the process-wide state of this layer that tests touch (boxes, debug output, focus).
void ResetForTests();
}  // namespace win32

// ---- controls, dialogs and modal loops -----------------------------------------------------
#include "plat_win32_wnd.h"
#include "plat_win32_input.h"
