/*
 * Keeps one process-wide record of the application object, the instance and resource modules and
 * the extra modules to search, and the free functions here read and change it. A resource lookup
 * tries the resource module first and then the added modules in order. The command line and
 * recent-file classes further down work on their own members only.
 */
#include <algorithm>
#include <map>

#include "plat_mfc.h"

namespace {
struct AppState {
    CWinApp* app = nullptr;
    HINSTANCE instance = nullptr;
    HINSTANCE resource = nullptr;
    std::vector<HINSTANCE> searched;
};
// Built on first use, so a CWinApp defined at namespace scope can register itself whatever the
// order of static initialisation.
AppState& State() {
    static AppState state;
    return state;
}
}  // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) { State().app = this; }
CWinApp::~CWinApp() {
    // A CWinApp made later takes over the record, so destroying an earlier one must leave it
    // alone.
    if (State().app == this) State().app = nullptr;
}

CWinApp* AfxGetApp() { return State().app; }
CWinThread* AfxGetThread() { return State().app; }
CWnd* AfxGetMainWnd() {
    CWinThread* t = AfxGetThread();
    return t ? t->GetMainWnd() : nullptr;
}

HINSTANCE AfxGetInstanceHandle() { return State().instance; }
void AfxSetInstanceHandle(HINSTANCE module) { State().instance = module; }
HINSTANCE AfxGetResourceHandle() { return State().resource; }
void AfxSetResourceHandle(HINSTANCE module) { State().resource = module; }

void AfxAddResourceSearchModule(HINSTANCE module) {
    auto& v = State().searched;
    if (module && std::find(v.begin(), v.end(), module) == v.end()) v.push_back(module);
}

void AfxRemoveResourceSearchModule(HINSTANCE module) {
    auto& v = State().searched;
    v.erase(std::remove(v.begin(), v.end(), module), v.end());
}

// An empty string counts as not found, since its length is 0.
HINSTANCE AfxFindStringResourceHandle(UINT id) {
    char probe[2];
    auto& s = State();
    if (s.resource && LoadStringA(s.resource, id, probe, 2) > 0) return s.resource;
    for (HINSTANCE m : s.searched)
        if (LoadStringA(m, id, probe, 2) > 0) return m;
    // Also reached when no module has the string, so the result, possibly null, does not prove
    // that the string exists.
    return s.resource;
}

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type) {
    auto& s = State();
    if (s.resource && FindResourceA(s.resource, name, type)) return s.resource;
    for (HINSTANCE m : s.searched)
        if (FindResourceA(m, name, type)) return m;
    return s.resource;
}

BOOL AfxDllEntry(HINSTANCE, DWORD reason, CWinApp* moduleApp) {
    if (reason == DLL_PROCESS_ATTACH && moduleApp) return moduleApp->InitInstance() ? TRUE : FALSE;
    if (reason == DLL_PROCESS_DETACH && moduleApp) moduleApp->ExitInstance();
    return TRUE;
}

namespace mfc {
void ResetWindowMaps();
void ResetMenuMaps();
// The application pointer stays, because the constructor and destructor of CWinApp maintain it.
void ResetForTests() {
    ResetWindowMaps();
    ResetMenuMaps();
    State().instance = nullptr;
    State().resource = nullptr;
    State().searched.clear();
}
}  // namespace mfc

// ---- command line and recent files ----------------------------------------------------------
#include "plat_mfc_app.h"

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
    if (!flag && param && m_strFileName.IsEmpty()) m_strFileName = param;
    if (last && m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
}

// The array holds m_nSize entries from here on, with empty strings as the unused slots; the loops
// below index by that count.
CRecentFileList::CRecentFileList(UINT start, const char* section, const char* entryFormat, int size,
                                 int maxDisplayLength)
    : m_nStart(start),
      m_strSectionName(section),
      m_strEntryFormat(entryFormat),
      m_nSize(size < 0 ? 0 : size),
      m_nMaxDisplayLength(maxDisplayLength),
      m_arrNames(static_cast<size_t>(size < 0 ? 0 : size)) {}

void CRecentFileList::Add(const char* path) {
    if (!path || m_nSize <= 0) return;
    // With no match the last slot is given up. In a full list A, B, C, adding D gives D, A, B,
    // while adding b stops at index 1 and gives b, A, C.
    int at = m_nSize - 1;
    for (int i = 0; i < m_nSize; ++i)
        if (m_arrNames[static_cast<size_t>(i)].CompareNoCase(path) == 0) {
            at = i;
            break;
        }
    // Runs from the back so that each name is copied before it is overwritten.
    for (int i = at; i > 0; --i) m_arrNames[static_cast<size_t>(i)] = m_arrNames[static_cast<size_t>(i - 1)];
    m_arrNames[0] = path;
}

void CRecentFileList::Remove(int index) {
    if (index < 0 || index >= m_nSize) return;
    for (int i = index; i + 1 < m_nSize; ++i) m_arrNames[static_cast<size_t>(i)] = m_arrNames[static_cast<size_t>(i + 1)];
    m_arrNames[static_cast<size_t>(m_nSize - 1)].Empty();
}
