// The progress window of long calculations: a modeless progress dialog with a caption, two
// message lines, a bar and a Cancel button. The parent is disabled while it runs and enabled
// (and brought to the front) when it stops.
#pragma once

#include "plat_mfc.h"

// The kit's progress parameters.
struct QnProgressParams {
    CString caption;
    CString message1 = ".";
    CString message2 = ".";
    int rangeMin = 0;
    int rangeMax = 100;
    int step = 1;
    bool showCancel = true;
    bool showProgress = true;
};

inline constexpr int kProgressMessage1 = 101;
inline constexpr int kProgressMessage2 = 102;
inline constexpr int kProgressBar = 103;

class CQnProgressWnd {
public:
    CQnProgressWnd(CWnd* parent, const char* caption, bool noForeground);
    virtual ~CQnProgressWnd();

    void SetRange(int minimum, int maximum, int step);
    void Start();
    void SetStatusF(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual void SetMessage1(const char* text);
    virtual void SetMessage2(const char* text);
    int SetPos(int value);
    int StepIt();
    bool PumpMessages();
    bool TakeCancel();
    void Hide();
    virtual void Stop(bool bringParentToFront);

    HWND Window() const { return window_; }
    HWND Parent() const { return parent_; }
    bool Running() const { return running_; }
    int Position() const { return position_; }
    const QnProgressParams& Params() const { return params_; }

private:
    static LRESULT CALLBACK Procedure(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void Show(int id, const char* text);

    QnProgressParams params_;
    bool running_ = false;
    int position_ = 0;
    int step_ = 1;
    int rangeMax_ = 100;
    int rangeMin_ = 0;
    bool noForeground_;
    HWND parent_ = nullptr;
    HWND window_ = nullptr;
    bool cancel_ = false;
};
