/*
 * Shows message boxes through the kit or through Windows and keeps the settings they depend on in
 * one process-wide state. The QnMessageBoxAfx pair takes its caption from that state and stays
 * silent when testAuto is set without force; the QnMessageBoxRegular forms and the internal box do
 * not look at these switches. The exported setters and getters run inside the out-of-memory guard,
 * so that a failed allocation ends in a fallback value.
 */
#include <cstring>

#include "MbxGuard.h"
#include "krmbx.h"

namespace {

// Process-wide state of the service, alive from load to unload.
struct MbxState {
    CString productName{"KRLIB"};
    int testAuto = 0;
    int force = 0;
    HMODULE textLib = nullptr;
};

// Built on the first call, so it is ready however early in loading an export is used.
MbxState& State() {
    static MbxState state;
    return state;
}

HWND MainWindowOfThread() {
    // Without a class-library thread or main window the result is null, and the box opens without
    // an owner.
    CWinThread* thread = AfxGetThread();
    CWnd* main = thread ? thread->GetMainWnd() : nullptr;
    return main ? main->m_hWnd : nullptr;
}

// The kit-styled box: the kit's message box, brought to the top of the Z order on start.
class CQnBcgMessageBox : public CBCGPMessageBox {
public:
    explicit CQnBcgMessageBox(const BCGP_MSGBOXPARAMS* params) : CBCGPMessageBox(params) {}
    ~CQnBcgMessageBox() override = default;

protected:
    BOOL OnInitDialog() override {
        CBCGPMessageBox::OnInitDialog();
        // The two flags make Windows ignore the zero position and size; only the Z order changes.
        SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return TRUE;
    }
};

// Copying bytes avoids any alignment demand on the block. The caller keeps at + 4 (or at + 8 for a
// double) inside it: the double at 184 fills 184 to 191, so the next value can start at 192.
void Put32(uint8_t* block, size_t at, uint32_t v) { std::memcpy(block + at, &v, 4); }
void PutDouble(uint8_t* block, size_t at, double v) { std::memcpy(block + at, &v, 8); }

BCGP_MSGBOXPARAMS KitParameterBlock(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    BCGP_MSGBOXPARAMS p;
    p.params.cbSize = 40;
    p.params.hwndOwner = owner;
    p.params.lpszText = text;
    p.params.lpszCaption = caption;
    p.params.dwStyle = type;
    // The offsets below count from the start of options, not of the whole structure. Text and
    // caption are stored as pointers and must stay alive until the box closes.
    uint8_t* o = p.options;
    Put32(o, 48, 1);
    Put32(o, 88, 2);
    Put32(o, 92, 1);
    Put32(o, 96, 1);
    Put32(o, 144, 1);
    Put32(o, 148, 0xFF000000u);
    Put32(o, 152, 0xFF000000u);
    Put32(o, 156, 0x00323232u);
    o[160] = 100;
    Put32(o, 164, 1);
    Put32(o, 172, 1);
    Put32(o, 176, 1);
    Put32(o, 180, 1);
    PutDouble(o, 184, 0.2);
    Put32(o, 192, 1);
    Put32(o, 196, 1);
    PutDouble(o, 200, 0.2);
    return p;
}

const UINT kKitMessageBoxTemplate = 17302;

}  // namespace

void MbxGeenGeheugen() { OutputDebugStringA("KRMBX: not enough memory; the message box is not shown\n"); }

int QnMessageBoxAfx(LPCSTR text, UINT type, UINT helpId) {
    MbxState& s = State();
    // Button results start at 1, so 0 cannot be mistaken for a pressed button.
    if (s.testAuto && !s.force) return 0;
    HWND owner = MainWindowOfThread();
    const char* caption = s.productName;
    // The kit call has no place for a help id; a nonzero one therefore goes through the Windows
    // box.
    if (helpId == 0) return BCGPMessageBox(owner, text ? text : "", caption, type);
    return QnMessageBoxRegular(owner, 0, AfxGetResourceHandle(), text ? text : "", caption, type, helpId);
}

int QnMessageBoxAfx(UINT textId, UINT type, UINT helpId) {
    MbxState& s = State();
    // Tested before loading, so a silent run does not touch the string resources; the text
    // overload tests again.
    if (s.testAuto && !s.force) return 0;
    CString text;
    text.LoadString(textId);  // a missing string gives an empty text; the box is still shown
    return QnMessageBoxAfx(text.GetString(), type, helpId);
}

int QnMessageBoxRegular(HWND owner, UINT iconId, HINSTANCE module, LPCSTR text, LPCSTR caption, UINT type,
                        DWORD helpId) {
    MSGBOXPARAMSA p{};
    p.cbSize = 40;
    p.hwndOwner = owner;
    p.hInstance = module;
    p.lpszText = text;
    p.lpszCaption = caption;
    // No standard stop, question, exclamation or information icon remains; a user icon stays.
    p.dwStyle = type & ~(0x10u | 0x20u | 0x40u);
    if (helpId != 0) p.dwStyle |= MB_HELP;
    // Windows uses this icon only when the type contains MB_USERICON.
    p.lpszIcon = MAKEINTRESOURCE(iconId);
    p.dwContextHelpId = helpId;
    p.lpfnMsgBoxCallback = nullptr;
    p.dwLanguageId = 0;
    return MessageBoxIndirectA(&p);
}

int QnMessageBoxRegular(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return BCGPMessageBox(owner, text, caption, type);
}

int QnMessageBoxRegular(LPCSTR text, LPCSTR caption, UINT type) { return BCGPMessageBox(nullptr, text, caption, type); }

// Functions with C linkage cannot be overloaded, hence the separate name.
int QnMessageBoxRegularA(LPCSTR text, LPCSTR caption, UINT type) {
    return KrGuardMet(MbxGeenGeheugen, int{}, [&]() -> int { return QnMessageBoxRegular(text, caption, type); });
}

int KRLIB_Intern_BCG_MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return KrGuardMet(MbxGeenGeheugen, int{}, [&]() -> int {
        HMODULE lib = State().textLib;
        // Set before the box is built, because the kit loads its dialog through this handle; it
        // stays set after the return.
        if (lib) AfxSetResourceHandle(lib);
        // Without a text library, or with one that lacks the kit's dialog template, the plain
        // Windows box is shown.
        if (lib && FindResourceA(lib, MAKEINTRESOURCE(kKitMessageBoxTemplate), RT_DIALOG)) {
            BCGP_MSGBOXPARAMS params = KitParameterBlock(owner, text, caption, type);
            CQnBcgMessageBox box(&params);
            return static_cast<int>(box.DoModal());
        }
        return MessageBoxA(owner, text, caption, type);
    });
}

// Answers the new value, not the previous one.
int ForceMessageBoxOnOff(int value) {
    return KrGuardMet(MbxGeenGeheugen, int{}, [&]() -> int {
        State().force = value;
        return State().force;
    });
}

int isMessageBoxOn() {
    // This is the force switch alone: 0 does not mean that boxes are off, since they also appear
    // while testAuto is 0.
    return KrGuardMet(MbxGeenGeheugen, int{}, [&]() -> int { return State().force; });
}

const CString& KRLIB_GetProductName() {
    static const CString geen;
    // The reference is to the live name, so a later KRLIB_SetProductName shows through it; on
    // failure it refers to the empty static string.
    return *KrGuardMet(MbxGeenGeheugen, &geen, [&]() -> const CString* { return &State().productName; });
}

void KRLIB_SetProductName(LPCSTR name) {
    KrGuardVoidMet(MbxGeenGeheugen, [&] {
        CString result(name);
        // The prefix is added only when it occurs nowhere in the name. The cuts then apply at any
        // position: "Name V6 voor Windows" ends as the prefix and "Name". The state is assigned
        // last, so a failure on the way keeps the old name.
        if (result.Find("Quarnel ") < 0) result = CString("Quarnel ") + result;
        for (const char* cut : {" V5", " V6", "_V6", " voor Windows"}) result.Replace(cut, "");
        State().productName = result;
    });
}

void KrMbx_SetQuarnTestAuto(int value) {
    KrGuardVoidMet(MbxGeenGeheugen, [&] { State().testAuto = value; });
}
int KrMbx_GetQuarnTestAuto() {
    return KrGuardMet(MbxGeenGeheugen, int{}, [&]() -> int { return State().testAuto; });
}
bool KRLIB_GetQuarnTestAuto() {
    return KrGuardMet(MbxGeenGeheugen, bool{}, [&]() -> bool { return State().testAuto != 0; });
}

void KrMbx_SetCurrentTxtLib(HMODULE module) {
    // Only the handle is stored, so the module must stay loaded while it is set here.
    KrGuardVoidMet(MbxGeenGeheugen, [&] { State().textLib = module; });
}
HMODULE KRLIB_GetTxtLib() {
    return KrGuardMet(MbxGeenGeheugen, HMODULE{}, [&]() -> HMODULE { return State().textLib; });
}
