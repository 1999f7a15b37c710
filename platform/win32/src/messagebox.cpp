#include <deque>

#include "plat_win32.h"

namespace win32 {
namespace {

struct BoxState {
    std::vector<MessageBoxRecord> recorded;
    std::deque<int> script;
    std::function<int(const MessageBoxRecord&)> responder;
};

BoxState& State() {
    static BoxState state;
    return state;
}

}  // namespace

int DefaultButtonOf(UINT style) {
    static const std::vector<int> buttons[] = {
        {IDOK},                           // MB_OK
        {IDOK, IDCANCEL},                 // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},     // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},          // MB_YESNOCANCEL
        {IDYES, IDNO},                    // MB_YESNO
        {IDRETRY, IDCANCEL},              // MB_RETRYCANCEL
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE}};  // MB_CANCELTRYCONTINUE
    UINT kind = style & MB_TYPEMASK;
    if (kind > 6) kind = 0;
    size_t index = (style & MB_DEFMASK) >> 8;
    const auto& row = buttons[kind];
    return index < row.size() ? row[index] : row[0];
}

int ShowMessageBox(MessageBoxRecord record) {
    BoxState& s = State();
    if (s.responder) {
        record.answer = s.responder(record);
    } else if (!s.script.empty()) {
        record.answer = s.script.front();
        s.script.pop_front();
    } else {
        record.answer = DefaultButtonOf(record.style);
    }
    s.recorded.push_back(record);
    return record.answer;
}

const std::vector<MessageBoxRecord>& RecordedMessageBoxes() { return State().recorded; }
void ClearRecordedMessageBoxes() { State().recorded.clear(); }

void ScriptMessageBoxAnswers(std::vector<int> answers) {
    State().script.assign(answers.begin(), answers.end());
}

void SetMessageBoxResponder(std::function<int(const MessageBoxRecord&)> responder) {
    State().responder = std::move(responder);
}

void ResetMessageBoxes() {
    BoxState& s = State();
    s.recorded.clear();
    s.script.clear();
    s.responder = nullptr;
}

}  // namespace win32

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    win32::MessageBoxRecord r;
    r.kind = win32::BoxKind::Windows;
    r.owner = owner;
    r.text = text ? text : "";
    r.caption = caption ? caption : "Error";
    r.style = type;
    return win32::ShowMessageBox(std::move(r));
}

int WINAPI MessageBoxIndirectA(const MSGBOXPARAMSA* p) {
    if (!p) return 0;
    win32::MessageBoxRecord r;
    r.kind = win32::BoxKind::WindowsIndirect;
    r.owner = p->hwndOwner;
    r.module = p->hInstance;
    r.text = p->lpszText ? p->lpszText : "";
    r.caption = p->lpszCaption ? p->lpszCaption : "Error";
    r.style = p->dwStyle;
    r.helpId = static_cast<DWORD>(p->dwContextHelpId);
    return win32::ShowMessageBox(std::move(r));
}
