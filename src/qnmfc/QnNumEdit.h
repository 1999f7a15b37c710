// Numeric edit controls of the input pages: two key filters (real numbers, integers) and two
// edits that keep a typed value of their own with an optional range, read back the typed text,
// show the value in their own format and tell whether it changed since the control got the
// focus.
#pragma once

#include <cfloat>
#include <climits>

#include "plat_bcg.h"

class CArchive;

class CGenFloatEdit : public CBCGPEdit {
    KR_DECLARE_DYNAMIC(CGenFloatEdit)
public:
    void SetMinusAllowed(const bool& allowed) { m_bMinusAllowed = allowed; }
    bool IsMinusAllowed() const { return m_bMinusAllowed; }

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags) override;

private:
    bool m_bMinusAllowed = false;
};

class CGenIntEdit : public CBCGPEdit {
    KR_DECLARE_DYNAMIC(CGenIntEdit)
public:
    void SetMinusAllowed(const bool& allowed) { m_bMinusAllowed = allowed; }
    bool IsMinusAllowed() const { return m_bMinusAllowed; }

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags) override;

private:
    bool m_bMinusAllowed = false;
};

// What a numeric edit knows of its window text: the text it last showed, unmodified, until a
// message that can change the text or its modified flag passes the edit. Only a subclassed
// window lets every such message pass the edit.
class CQnShownText {
public:
    bool Known(HWND wnd) const { return m_bKnown && m_hWnd == wnd; }
    void Shown(const CWnd& edit) {
        m_bKnown = edit.m_pfnSuper != nullptr;
        m_hWnd = edit.m_hWnd;
    }
    // Called with every message to the window, before it is handled.
    void Message(UINT msg);

private:
    bool m_bKnown = false;
    HWND m_hWnd = nullptr;
};

class CQnDoubleEdit : public CGenFloatEdit {
    KR_DECLARE_DYNAMIC(CQnDoubleEdit)
public:
    void SetRange(const double& minimum, const double& maximum, const char* format);
    void EnableRangeCheck() { m_bRangeCheck = true; }
    void DisableRangeCheck() { m_bRangeCheck = false; }
    void SetDecimals(int n) { m_nDecimals = n < 6 ? n : 6; }
    int GetDecimals() const { return m_nDecimals; }
    void SetValue(const double& value) { *this = value; }
    double GetValue() { return static_cast<double>(*this); }
    bool IsChanged() const { return m_dValue != m_dPrevious; }
    double PreviousValue() const { return m_dPrevious; }
    const CString& RangeMessage() const { return m_strRange; }
    void ReadText();
    void ShowValue();
    void CheckRange();
    CString FormatValue() const;
    void InvalidateInParent();

    CQnDoubleEdit& operator=(int v) { return Assign(static_cast<double>(v)); }
    CQnDoubleEdit& operator=(float v) { return Assign(static_cast<double>(v)); }
    CQnDoubleEdit& operator=(double v) { return Assign(v); }
    CQnDoubleEdit& operator*=(double v);
    operator double();
    bool operator==(int v);
    bool operator<(int v);
    bool operator<(float v);
    bool operator<(double v);
    bool operator>(int v);
    bool operator>(double v);
    double operator-(double v) const { return m_dValue - v; }
    double operator+(double v) const { return m_dValue + v; }

protected:
    void PreSubclassWindow() override;
    void OnSetFocus(CWnd* old) override;
    void OnKillFocus(CWnd* next) override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    CQnDoubleEdit& Assign(double v);
    bool Modified() const;
    CQnShownText m_shown;  // with the value and the decimals it was shown in
    double m_dShown = 0;
    int m_nShownDecimals = 0;
    double m_dValue = 0;
    double m_dPrevious = 0;
    int m_nDecimals = 2;
    bool m_bRangeCheck = false;
    double m_dMin = DBL_MIN;
    double m_dMax = DBL_MAX;
    CString m_strRange;
};

class CQnIntEdit : public CGenIntEdit {
    KR_DECLARE_DYNAMIC(CQnIntEdit)
public:
    void SetRange(const int& minimum, const int& maximum, const char* format);
    void SetValue(const int& value);
    int GetValue() { return static_cast<int>(*this); }
    bool IsChanged() const { return m_nValue != m_nPrevious; }
    bool IsInRange() const { return !m_bRangeCheck || (m_nMin <= m_nValue && m_nValue <= m_nMax); }
    int PreviousValue() const { return m_nPrevious; }
    const CString& RangeMessage() const { return m_strRange; }
    void ReadText();
    void ShowValue();
    void CheckRange();

    CQnIntEdit& operator=(int v) {
        SetValue(v);
        return *this;
    }
    operator int();
    int operator+(int v);

protected:
    void PreSubclassWindow() override;
    void OnSetFocus(CWnd* old) override;
    void OnKillFocus(CWnd* next) override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    bool Modified() const;
    CQnShownText m_shown;  // with the value it was shown as
    int m_nShown = 0;
    int m_nValue = 0;
    int m_nPrevious = 0;
    bool m_bRangeCheck = false;
    int m_nMin = INT_MIN;
    int m_nMax = INT_MAX;
    CString m_strRange;
};

void DDX_QnDoubleEdit(CDataExchange* dx, int id, CQnDoubleEdit& control);
void DDX_QnIntEdit(CDataExchange* dx, int id, CQnIntEdit& control);

// The current value of the integer edit as four bytes (the name is not used); the second form
// takes a storing flag in place of the name and passes "???".
void QnArchive_IntEdit(CArchive& ar, const char* name, CQnIntEdit& control);
void QnArchive_IntEdit(CArchive& ar, BOOL storing, CQnIntEdit& control);
