#include "QnNumEdit.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "CQnArchive.h"
#include "DecimaalTeken.h"
#include "EditClass.h"
#include "plat_krlib.h"

KR_IMPLEMENT_DYNAMIC(CGenFloatEdit, CBCGPEdit)
KR_IMPLEMENT_DYNAMIC(CGenIntEdit, CBCGPEdit)
KR_IMPLEMENT_DYNAMIC(CQnDoubleEdit, CGenFloatEdit)
KR_IMPLEMENT_DYNAMIC(CQnIntEdit, CGenIntEdit)

namespace {

const char kEditTexts[] = "IDTXT_QNMFC_EDIT";

const char* EditText(int i) {
    const char* t = GetResTekst(KRLIB_GetTxtLib(), kEditTexts, i);
    return t ? t : "";
}

// The text and the selected part of an edit, as the key filters see them before a key.
struct TextAndSelection {
    std::string text;
    std::string selected;
    DWORD start = 0;
};

TextAndSelection Read(CWnd* edit) {
    TextAndSelection t;
    CString s;
    edit->GetWindowText(s);
    t.text = s.str();
    DWORD end = 0;
    edit->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&t.start), reinterpret_cast<LPARAM>(&end));
    if (t.start <= end && end <= t.text.size()) t.selected = t.text.substr(t.start, end - t.start);
    return t;
}

bool Has(const std::string& s, char c) { return s.find(c) != std::string::npos; }
bool IsDigitKey(unsigned char c) { return std::isalnum(c) && !std::isalpha(c); }

void Refuse() { MessageBeep(MB_ICONINFORMATION); }

bool IsModified(const CWnd* edit) { return edit->m_hWnd && edit->SendMessage(EM_GETMODIFY) != 0; }

// The format filled with the two bounds (the module pages pass formats with two conversions).
template <class T>
CString FormatBounds(const char* format, T a, T b) {
    char buffer[1024];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buffer, sizeof buffer, format, a, b);
#pragma GCC diagnostic pop
    return CString(buffer);
}

}  // namespace

void CQnShownText::Message(UINT msg) {
    switch (msg) {
        // Messages that leave the text and its modified flag as they are.
        case EM_GETSEL:
        case EM_SETSEL:
        case EM_SCROLLCARET:
        case EM_GETMODIFY:
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
        case WM_SETFOCUS:
        case WM_KILLFOCUS: break;
        default: m_bKnown = false;
    }
}

// ---- key filters ----------------------------------------------------------------------------

void CGenFloatEdit::OnChar(UINT ch, UINT, UINT) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsDigitKey(c)) {
        Default();
        return;
    }
    if (std::isalpha(c) && c != 'e' && c != 'E') return Refuse();
    if (!Has(".,-eE", static_cast<char>(c)) || c == 0) {
        if (c == VK_BACK || c == VK_TAB) {
            Default();
            return;
        }
        return Refuse();
    }
    const TextAndSelection t = Read(this);
    if (c == '.' || c == ',') {
        if (Has(t.text, static_cast<char>(c)) && !Has(t.selected, static_cast<char>(c))) return Refuse();
    } else if (c == '-') {
        const bool exponentSign = t.text.size() >= 2 && (t.text.back() == 'e' || t.text.back() == 'E');
        if (!exponentSign) {
            if (!IsMinusAllowed()) return Refuse();
            if (Has(t.text, '-') && !Has(t.selected, '-')) return Refuse();
        }
    } else {  // e or E
        if (t.text.empty() || t.start == 0 || t.text == "-" || Has(t.text, 'e') || Has(t.text, 'E')) return Refuse();
    }
    Default();
}

void CGenIntEdit::OnChar(UINT ch, UINT, UINT) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsDigitKey(c)) {
        Default();
        return;
    }
    if (std::isalpha(c)) return Refuse();
    if (c == VK_BACK || c == VK_TAB) {
        Default();
        return;
    }
    if (c != '-') return Refuse();
    if (!IsMinusAllowed()) return Refuse();
    const TextAndSelection t = Read(this);
    if (Has(t.text, '-') && !Has(t.selected, '-')) return Refuse();
    Default();
}

// ---- the double edit ------------------------------------------------------------------------

void CQnDoubleEdit::SetRange(const double& minimum, const double& maximum, const char* format) {
    m_bRangeCheck = true;
    m_dMin = minimum;
    m_dMax = maximum;
    if (format && *format) {
        m_strRange = FormatBounds(format, minimum, maximum);
    } else {
        char a[64], b[64];
        std::snprintf(a, sizeof a, "%.*f", m_nDecimals, minimum);
        std::snprintf(b, sizeof b, "%.*f", m_nDecimals, maximum);
        char buffer[1024];
        std::snprintf(buffer, sizeof buffer, EditText(1), a, b);
        m_strRange = buffer;
    }
    if (minimum < 0 || maximum < 0) SetMinusAllowed(true);
}

CString CQnDoubleEdit::FormatValue() const {
    CString s;
    s.Format("%.*f", m_nDecimals, m_dValue);
    return s;
}

void CQnDoubleEdit::ReadText() {
    if (!Modified()) return;
    CString text;
    GetWindowText(text);
    m_dPrevious = m_dValue;
    std::string copy = text.str();
    // The Windows separator is read as well as the comma; a text that is not wholly a number
    // (empty, a lone minus, a pasted word, "1.2,3") leaves the value as it was.
    Str_NaarPunt(copy.data());
    double v = 0;
    if (Tekst_IsGetal(copy.c_str(), &v)) m_dValue = v;
    CheckRange();
}

void CQnDoubleEdit::CheckRange() {
    if (!m_bRangeCheck || !Modified()) return;
    if (!(m_dValue < m_dMin || m_dValue > m_dMax)) return;
    double v = m_dPrevious > m_dMin ? m_dPrevious : m_dMin;
    m_dValue = v < m_dMax ? v : m_dMax;
    SendMessage(EM_SETMODIFY, 0);
    QnMessageBoxRegular(m_hWnd, m_strRange, EditText(0), MB_ICONEXCLAMATION);
    SetFocus();
}

void CQnDoubleEdit::ShowValue() {
    if (!m_hWnd) return;
    // The same value in the same format on an untouched text: the text would be written as it
    // stands and the selection put back where it is.
    if (m_shown.Known(m_hWnd) && m_nShownDecimals == m_nDecimals && std::memcmp(&m_dShown, &m_dValue, sizeof m_dValue) == 0)
        return;
    DWORD s = 0, e = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    SetWindowText(FormatValue());
    SendMessage(EM_SETSEL, s, static_cast<LPARAM>(e));
    SendMessage(EM_SCROLLCARET);
    m_shown.Shown(*this);
    m_dShown = m_dValue;
    m_nShownDecimals = m_nDecimals;
}

bool CQnDoubleEdit::Modified() const { return !m_shown.Known(m_hWnd) && IsModified(this); }

LRESULT CQnDoubleEdit::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    m_shown.Message(msg);
    return CGenFloatEdit::WindowProc(msg, wParam, lParam);
}

void CQnDoubleEdit::InvalidateInParent() {
    if (!m_hWnd) return;
    RECT r;
    GetWindowRect(&r);
    if (CWnd* p = GetParent()) {
        p->ScreenToClient(&r);
        ::InvalidateRect(p->m_hWnd, &r, TRUE);
    }
}

CQnDoubleEdit& CQnDoubleEdit::Assign(double v) {
    ReadText();
    m_dPrevious = m_dValue;
    m_dValue = v;
    if (m_hWnd) ShowValue();
    return *this;
}

CQnDoubleEdit& CQnDoubleEdit::operator*=(double v) { return Assign(m_dValue * v); }

CQnDoubleEdit::operator double() {
    ReadText();
    return m_dValue;
}

bool CQnDoubleEdit::operator==(int v) {
    ReadText();
    return m_dValue == static_cast<double>(v);
}
bool CQnDoubleEdit::operator<(int v) {
    ReadText();
    return m_dValue < v;
}
bool CQnDoubleEdit::operator<(float v) {
    ReadText();
    return m_dValue < static_cast<double>(v);
}
bool CQnDoubleEdit::operator<(double v) {
    ReadText();
    return m_dValue < v;
}
bool CQnDoubleEdit::operator>(int v) {
    ReadText();
    return m_dValue > v;
}
bool CQnDoubleEdit::operator>(double v) {
    ReadText();
    return m_dValue > v;
}

void CQnDoubleEdit::PreSubclassWindow() {
    if (m_hWnd) ShowValue();
    CGenFloatEdit::PreSubclassWindow();
}

void CQnDoubleEdit::OnSetFocus(CWnd* old) {
    CGenFloatEdit::OnSetFocus(old);
    if (GetStyle() & ES_READONLY) return;
    ShowValue();
    m_dPrevious = m_dValue;
    SendMessage(EM_SETSEL, 0, -1);
    SendMessage(EM_SCROLLCARET);
}

void CQnDoubleEdit::OnKillFocus(CWnd* next) {
    CGenFloatEdit::OnKillFocus(next);
    if (Modified()) {
        ReadText();
        ShowValue();
    } else {
        SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), -1);
        SendMessage(EM_SCROLLCARET);
    }
}

// ---- the integer edit -------------------------------------------------------------------------

void CQnIntEdit::SetRange(const int& minimum, const int& maximum, const char* format) {
    m_bRangeCheck = true;
    m_nMin = minimum;
    m_nMax = maximum;
    m_strRange = format && *format ? FormatBounds(format, minimum, maximum) : CString();
    if (minimum < 0 || maximum < 0) SetMinusAllowed(true);
}

void CQnIntEdit::SetValue(const int& value) {
    m_nPrevious = m_nValue;
    m_nValue = value;
    if (m_hWnd) ShowValue();
}

void CQnIntEdit::ReadText() {
    if (Modified()) {
        CString text;
        GetWindowText(text);
        long v = 0;
        // A text that is not wholly an integer is not read in part.
        if (Tekst_IsGeheelGetal(text, &v)) m_nValue = static_cast<int>(v);
    }
    CheckRange();
}

void CQnIntEdit::CheckRange() {
    if (!m_bRangeCheck || !Modified() || (m_nMin <= m_nValue && m_nValue <= m_nMax)) return;
    QnMessageBoxRegular(nullptr, m_strRange, EditText(0), MB_ICONEXCLAMATION);
    m_nValue = m_nPrevious;
    SendMessage(EM_SETMODIFY, 0);
}

void CQnIntEdit::ShowValue() {
    if (!m_hWnd) return;
    if (m_shown.Known(m_hWnd) && m_nShown == m_nValue) return;  // as for the double edit
    DWORD s = 0, e = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    CString t;
    t.Format("%d", m_nValue);
    SetWindowText(t);
    SendMessage(EM_SETSEL, s, static_cast<LPARAM>(e));
    SendMessage(EM_SCROLLCARET);
    m_shown.Shown(*this);
    m_nShown = m_nValue;
}

bool CQnIntEdit::Modified() const { return !m_shown.Known(m_hWnd) && IsModified(this); }

LRESULT CQnIntEdit::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    m_shown.Message(msg);
    return CGenIntEdit::WindowProc(msg, wParam, lParam);
}

CQnIntEdit::operator int() {
    ReadText();
    return m_nValue;
}

int CQnIntEdit::operator+(int v) {
    ReadText();
    return m_nValue + v;
}

void CQnIntEdit::PreSubclassWindow() {
    if (m_hWnd) ShowValue();
    CGenIntEdit::PreSubclassWindow();
}

void CQnIntEdit::OnSetFocus(CWnd* old) {
    CGenIntEdit::OnSetFocus(old);
    SendMessage(EM_SETSEL, 0, -1);
    SendMessage(EM_SCROLLCARET);
    m_nPrevious = m_nValue;
}

void CQnIntEdit::OnKillFocus(CWnd* next) {
    ReadText();
    CGenIntEdit::OnKillFocus(next);
    ShowValue();
}

// ---- data exchange and archive --------------------------------------------------------------------

void DDX_QnDoubleEdit(CDataExchange* dx, int id, CQnDoubleEdit& control) {
    DDX_Control(dx, id, control);
    if (dx->m_bSaveAndValidate) control.ReadText();
    control.ShowValue();
}

void DDX_QnIntEdit(CDataExchange* dx, int id, CQnIntEdit& control) {
    DDX_Control(dx, id, control);
    if (dx->m_bSaveAndValidate) control.ReadText();
    control.ShowValue();
}

void QnArchive_IntEdit(CArchive& ar, const char* name, CQnIntEdit& control) {
    int v = ar.IsStoring() ? control.GetValue() : 0;
    QnArchive_Int(ar, name, v, TRUE, 0);
    if (ar.IsLoading()) control.SetValue(v);
}

void QnArchive_IntEdit(CArchive& ar, BOOL, CQnIntEdit& control) { QnArchive_IntEdit(ar, "???", control); }
