// The installation model: where the libraries find their installation, the per-user settings
// file qnwin.xml, their data libraries and their work folders. Every folder ends in a separator.
//
// The Linux form: the roaming application-data folder is $XDG_CONFIG_HOME (or ~/.config), the
// local one $XDG_DATA_HOME (or ~/.local/share), the programs folder the install prefix; the
// installation base folder comes from the registry store, else it is the folder above the
// running program's folder when that holds qnwin_master.xml. Folders are composed with '/';
// settings may use '\' or '/'. A composed path of more than 259 characters is refused (the
// answer is empty) rather than cut.
//
// Each getter computes its answer once per process (the getters with a package name again when
// the name changes) and answers a buffer of its own that the caller never frees.
#pragma once

#include "plat_win32.h"

// The firm folder "Quarnel Veduredari Dazarora" in the standard edition, the text in a custom
// edition, appended to the buffer (nothing when it would not fit).
void QN_AppendFirmFolder(char* buffer, int size, const char* text);

const char* QN_GetAppDataDir();
const char* QN_GetLocalAppDataDir();
const char* QN_GetProgramFilesDir();
const char* QN_GetBaseDir();
const char* QN_GetQnWinMasterXml();
// The per-user settings file; made from the master file on first use (standard edition).
const char* QN_GetQnWinXml();
const char* QN_GetPakketProgramDir(const char* pakket);
const char* QN_GetPakketDir(const char* pakket);
const char* QN_GetPakketUserDir(const char* pakket);
const char* QN_GetUserDir(const char* pakket);
// The user data folder of the current package (QN_GetUserDir of the current package subfolder).
const char* GetUserDir();
const char* QN_GetLocalFirmDir();
const char* QN_GetWerkDir();
// The work folder of this process (made to exist), or the work folder itself.
const char* QN_GetWerkDirProces();
const char* QN_GetBibliotheekDirProfiel();
const char* QN_GetBibliotheekDirProfielDefault();
const char* QN_GetBibliotheekRoot();
// The loads library; the default is stored into qnwin.xml, so that later runs read it there.
const char* QN_GetBibliotheekDirLoads();
const char* QN_GetBibliotheekDirBelasting();
const char* QN_GetQuarTestIni();
const char* QN_GetStandaardMateriaalXml();
// A string of the current settings group of qnwin.xml, unexpanded.
const char* QN_GetSetting(const char* key, const char* defaultValue);
BOOL QN_CopyKrbelbibNat(const char* fromFolder, const char* toFolder);

// Placeholders: %APPDATA% and the other environment names, "%SRC_DIR%\" (the developer's source
// folder) and "%USER%" (the user name). Both answer a buffer that the next call overwrites.
const char* QN_ExpandPath(const char* text, int size);
// The reverse for storing paths; the user name becomes "%USER%" only as a whole path component.
const char* QN_UnExpandPath(const char* path, int length);
// Value handler for a settings reader: expands path values in place (unchanged when the
// expansion would not fit).
void QN_GetSymbolicPath_Handler(const char* key, char* value, int size);

BOOL QN_IsPakketXmlWritable(const char* settingsFile);
BOOL QN_IsQnWinXmlWritable();
BOOL QN_IsLimitedSizeRoamingProfile();

BOOL QN_ReadRegistry(HKEY root, const char* subKey, const char* name, DWORD* type, BYTE* data, DWORD* size);
BOOL QN_WriteRegistry(HKEY root, const char* subKey, const char* name, DWORD type, const BYTE* data, DWORD size);

// The executable name of this process (as the process list gives it), empty when not found.
const char* QN_GetCurrentProcessExe();
BOOL QN_IsProcessRunning(DWORD processId, const char* exeName);
BOOL QN_IsWerkMapInGebruik(const char* folderName);
// Removes the work folders of ended processes: only folders directly below the package's work
// folder named '~' and digits, never through a link; at most 15 stale ones younger than 7 days
// stay, a folder younger than a day is never removed.
void QN_CheckOudeWerkMappen();
// Deletes the report drawings (.wmf, .wmfovz) of this process's work folder.
void QN_Remove_AllWmfFiles();

// The folder picker; the chosen folder, or null when it was cancelled.
const char* QN_AskFolder(const char* startFolder, const char* title);

// Tests start from a model that has computed nothing.
void QN_ResetFolderModel();
