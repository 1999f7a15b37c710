#include "QnProgressWnd.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "plat_krlib.h"

namespace {
constexpr const char* kObject = "CQnProgressWnd";
}

CQnProgressWnd::CQnProgressWnd(CWnd* parent, const char* caption, bool noForeground) : noForeground_(noForeground) {
    if (caption && *caption) {
        params_.caption = caption;
    } else {
        const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "IDTXT_QNPROGRESSWND", 0);
        params_.caption = t ? t : "";
    }
    CWnd* p = parent ? parent : AfxGetMainWnd();
    parent_ = p ? p->m_hWnd : nullptr;
}

CQnProgressWnd::~CQnProgressWnd() { Stop(true); }

void CQnProgressWnd::SetRange(int minimum, int maximum, int step) {
    rangeMin_ = minimum;
    rangeMax_ = maximum;
    step_ = step;
}

void CQnProgressWnd::Start() {
    params_.rangeMin = rangeMin_;
    params_.rangeMax = rangeMax_;
    params_.step = step_;
    running_ = true;
    cancel_ = false;
    window_ = win32::CreateHeadlessWindow("#32770", params_.caption.GetString(), parent_, Procedure);
    if (!window_) {
        running_ = false;
        return;
    }
    SetPropA(window_, kObject, this);
    win32::CreateHeadlessWindow("Static", params_.message1.GetString(), window_, nullptr, kProgressMessage1);
    win32::CreateHeadlessWindow("Static", params_.message2.GetString(), window_, nullptr, kProgressMessage2);
    win32::CreateHeadlessWindow("Static", "", window_, nullptr, kProgressBar);
    win32::CreateHeadlessWindow("Button", "", window_, nullptr, IDCANCEL);
    if (parent_) EnableWindow(parent_, FALSE);  // the modeless progress holds its parent
    ShowWindow(window_, SW_SHOW);
    if (!noForeground_) SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CQnProgressWnd::Show(int id, const char* text) {
    if (window_) SetWindowTextA(GetDlgItem(window_, id), text);
}

void CQnProgressWnd::SetStatusF(const char* format, ...) {
    if (!window_ || !format) return;
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    SetMessage1(buf);
}

void CQnProgressWnd::SetMessage1(const char* text) {
    params_.message1 = text ? text : "";
    if (running_) Show(kProgressMessage1, params_.message1.GetString());
}

void CQnProgressWnd::SetMessage2(const char* text) {
    params_.message2 = text ? text : "";
    if (running_) Show(kProgressMessage2, params_.message2.GetString());
}

int CQnProgressWnd::SetPos(int value) {
    if (!window_) return position_;
    position_ = value;
    Show(kProgressBar, std::to_string(value).c_str());
    return position_;
}

int CQnProgressWnd::StepIt() { return window_ ? SetPos(position_ + step_) : position_; }

bool CQnProgressWnd::PumpMessages() {
    if (!window_) return false;
    win32::PumpMessages();
    return window_ && IsWindow(window_);
}

bool CQnProgressWnd::TakeCancel() {
    const bool c = cancel_;
    cancel_ = false;
    return c;
}

void CQnProgressWnd::Hide() {
    if (window_) ShowWindow(window_, SW_HIDE);
}

void CQnProgressWnd::Stop(bool bringParentToFront) {
    if (running_) {
        running_ = false;
        if (parent_ && IsWindow(parent_)) {
            EnableWindow(parent_, TRUE);
            if (bringParentToFront && !noForeground_) SetWindowPos(parent_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        }
    }
    if (window_) {
        HWND w = window_;
        window_ = nullptr;
        RemovePropA(w, kObject);
        DestroyWindow(w);
    }
}

LRESULT CALLBACK CQnProgressWnd::Procedure(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<CQnProgressWnd*>(GetPropA(wnd, kObject));
    if (self && ((msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL) || msg == WM_CLOSE)) {
        self->cancel_ = true;  // the Cancel button or closing the window
        return 0;
    }
    return DefWindowProcA(wnd, msg, wParam, lParam);
}
