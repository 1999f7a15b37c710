// Progress line and progress bar of a running calculation. Headless: what was shown is kept for
// whoever asks (tests, the host).
#include <string>

#include "krlib_state.h"
#include "plat_krlib.h"
#include "plat_krlib_voortgang.h"

namespace krlib {
namespace {

struct Voortgang {
    std::string tekst;
    int id = 0;
    int stappen = 0;
    // Borrowed from the caller: it is handed back as it came and not freed here, so the record has
    // to outlive its use.
    KRLIB_PROGRESSMESSAGE* record = nullptr;
    AbortDialogState dialoog;
};

Voortgang& State() {
    static Voortgang state;
    return state;
}

}  // namespace

// Refers to the live text, so a later SetAbortMessage changes what the caller sees; copy it to
// keep it.
const std::string& AbortMessage() { return State().tekst; }
int AbortMessageId() { return State().id; }
int ProgressSteps() { return State().stappen; }
// Also forgets the record pointer and the dialog, not just the text and the counter.
void ResetProgress() { State() = Voortgang{}; }
void SetProgressMessagePointer(KRLIB_PROGRESSMESSAGE* record) { State().record = record; }
const AbortDialogState& AbortDialog() { return State().dialoog; }

}  // namespace krlib

// Leaves the id of an earlier message in place; only SetAbortMessageId changes both.
void SetAbortMessage(const char* text) { PlatGuardVoid(krlib::kFout, [&] { krlib::State().tekst = text ? text : ""; }); }

void SetAbortMessageId(const char* text, int id, int /*flag*/) {
    PlatGuardVoid(krlib::kFout, [&] {
    krlib::State().tekst = text ? text : "";
    krlib::State().id = id;
    });
}

// Adds to the count instead of setting it: steps of 5 and 3 make 8.
void Pgres_Update(int step, int /*flag*/) { PlatGuardVoid(krlib::kFout, [&] { krlib::State().stappen += step; }); }

KRLIB_PROGRESSMESSAGE* KRLIB_GetProgressMessagePointer() { return PlatGuard(krlib::kFout, nullptr, [&]() -> KRLIB_PROGRESSMESSAGE* { return krlib::State().record; }); }

HWND GetAbortHwndOrFocus() { return PlatGuard(krlib::kFout, nullptr, [&]() -> HWND { return GetFocus(); }); }

// No window is made; the request is only recorded for AbortDialog(). A second call replaces the
// first, and null texts become empty.
BOOL InstallAbortDlgProc(HINSTANCE, HWND owner, const char* title, const char* text) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    auto& d = krlib::State().dialoog;
    d.shown = true;
    d.owner = owner;
    d.title = title ? title : "";
    d.text = text ? text : "";
    return TRUE;
    });
}

void DeInstallAbortDlgProc() { PlatGuardVoid(krlib::kFout, [&] { krlib::State().dialoog = krlib::AbortDialogState{}; }); }
