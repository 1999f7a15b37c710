/*
 * Loads, saves, edits and searches a table of timber cross-sections held in two flat arrays of
 * widths and heights. Reader and writer exchange these arrays with a text file in the user folder.
 * The settings dialog shows one block at a time and copies its fields back into the arrays when
 * the user saves. The search reads the table afresh, runs the caller's trial on the candidate
 * sizes and gathers those that pass in the choice dialog, which hands one back or is cancelled.
 * Both dialogs use templates registered in code, so registration has to come before their windows
 * are made.
 */
#include "HoutAfmetingen.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CQnException.h"
#include "CQnTextFileReader.h"
#include "HoutTeksten.h"
#include "QnFolders.h"
#include "QnSjabloon.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krlib.h"

// The separator is added only to a folder that is not empty and lacks one, so callers can append
// the file name directly. An empty folder stays empty, which makes the path relative.
std::string HoutAfmetingen_Map() {
    std::string map = QN_GetUserDir(QN_SettingGetCurrentPakketSubDir());
    if (!map.empty() && map.back() != '\\' && map.back() != '/') map += '\\';
    return map;
}

// Reads the two counts, then per block each width followed by its heights. The arrays are not
// cleared here: with nh = 8, heights 8 and 9 of a width keep what the caller had in them.
int LeesHoutAfmetingen(const char* map, int32_t* breedtes, int32_t* hoogtes) {
    if (!breedtes || !hoogtes) return 0;
    const std::string pad = std::string(map ? map : "") + HOUT_AFM_BESTAND;
    CQnTextFileReader f;
    try {
        f.Open(pad.c_str());
        int nh = 0, nr = 0;
        // The first line, the release number in the writer's format, is passed over unread. The
        // skips after the counts drop the label text behind each number.
        f.SkipLine();
        f.Read(nh);
        f.SkipLine();
        f.Read(nr);
        f.SkipLine();
        // Counts beyond the table's places would read the blocks out of step: the file is refused.
        if (nh < 0 || nr < 0 || nh > HOUT_AFM_HOOGTES || nr > HOUT_AFM_BREEDTES) {
            // snprintf cuts the text at 599 characters, so a long path shortens the message and
            // does not overrun the buffer.
            char tekst[600];
            std::snprintf(tekst, sizeof tekst, Hout_String(HOUT_TXT_TE_VEEL), pad.c_str(), nh, nr);
            QnMessageBoxRegular(tekst, Hout_String(HOUT_TXT_BESTANDSFOUT), MB_ICONEXCLAMATION);
            return 0;
        }
        // The writer puts each size in five characters without a separator: a size of five
        // characters would run into the one before it when the table is saved. It is refused
        // as a damaged place.
        const auto maat = [&] {
            int v = 0;
            f.Read(v);
            // -999 and 9999 both take four characters, so %5d still leaves a blank in front of
            // them. The exception ends in the catch below, just as a failed open does.
            if (v < -999 || v > 9999) AfxThrowFileException(CFileException::badSeek, -1, pad.c_str());
            return v;
        };
        for (int k = 0; k < HOUT_AFM_BLOKKEN; ++k)
            for (int i = 0; i < nr; ++i) {
                // Places follow the fixed strides of the table, not nr and nh, so a smaller file
                // still lands in the right columns: k = 1, i = 2, j = 3 is height place 100 + 30 +
                // 2 = 132.
                breedtes[HoutAfm_BreedteIndex(k, i)] = maat();
                for (int j = 0; j < nh; ++j) hoogtes[HoutAfm_HoogteIndex(k, i, j)] = maat();
            }
        f.close();
        return 1;
    } catch (CFileException* e) {
        CQnException q(e, 0);
        q.ShowError();
        return 0;
    }
}

// Writes the layout the reader expects. The counts are written as 10 whatever the file held
// before, because the arrays have a value for every place. Opening for writing empties an existing
// file at once.
int SchrijfHoutAfmetingen(const char* map, const int32_t* breedtes, const int32_t* hoogtes) {
    if (!breedtes || !hoogtes) return 0;
    const std::string pad = std::string(map ? map : "") + HOUT_AFM_BESTAND;
    // Binary mode keeps the C library on Windows from turning the explicit \r\n into \r\r\n.
    FILE* f = std::fopen(win32::HostPath(pad.c_str()).c_str(), "wb");
    if (!f) {
        char tekst[600];
        std::snprintf(tekst, sizeof tekst, Hout_String(HOUT_TXT_OPSLAAN_FOUT), errno, pad.c_str());
        QnMessageBoxRegular(tekst, Hout_String(HOUT_TXT_BESTANDSFOUT), 48);
        return 0;
    }
    // Text mode of the format: every line ends in CR LF.
    std::fprintf(f, "%s\r\n", "  1   Releasenummer");
    std::fprintf(f, "%s\r\n", " 10   Aant. hoogtes");
    std::fprintf(f, "%s\r\n", " 10    Aant. regels");
    for (int k = 0; k < HOUT_AFM_BLOKKEN; ++k) {
        std::fprintf(f, "\r\n");
        for (int i = 0; i < HOUT_AFM_BREEDTES; ++i) {
            std::fprintf(f, "%5d", breedtes[HoutAfm_BreedteIndex(k, i)]);
            for (int j = 0; j < HOUT_AFM_HOOGTES; ++j) std::fprintf(f, "%5d", hoogtes[HoutAfm_HoogteIndex(k, i, j)]);
            std::fprintf(f, "\r\n");
        }
    }
    // Buffered data may reach the disk only at the close, so a full disk can show up here. That
    // gives 0 without a message.
    const bool goed = std::fclose(f) == 0;
    return goed ? 1 : 0;
}

// ---- the settings dialog ----------------------------------------------------------------------

HoutAfmetingenInstellingen_Dialog::HoutAfmetingenInstellingen_Dialog(CWnd* ouder)
    : CBCGPDialog(HOUT_AFM_INSTELLINGEN_SJABLOON, ouder) {}

// Row i starts at id 32500 + 20 i with the width, and its heights take the ten ids after it:
// height 3 of width 2 is 32500 + 1 + 40 + 3 = 32544. A block number outside 0 and 1 changes
// nothing.
void HoutAfmetingenInstellingen_Dialog::ToonBlok(int k) {
    if (k < 0 || k >= HOUT_AFM_BLOKKEN) return;
    char t[16];
    for (int i = 0; i < HOUT_AFM_BREEDTES; ++i) {
        std::snprintf(t, sizeof t, "%4d", m_Breedtes[HoutAfm_BreedteIndex(k, i)]);
        SetDlgItemTextA(m_hWnd, IDC_HOUT_AFM_EERSTE + 20 * i, t);
        for (int j = 0; j < HOUT_AFM_HOOGTES; ++j) {
            std::snprintf(t, sizeof t, "%4d", m_Hoogtes[HoutAfm_HoogteIndex(k, i, j)]);
            SetDlgItemTextA(m_hWnd, IDC_HOUT_AFM_EERSTE + 1 + 20 * i + j, t);
        }
    }
    CheckDlgButton(m_hWnd, IDC_HOUT_AFM_BLOK1, k == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(m_hWnd, IDC_HOUT_AFM_BLOK2, k == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// The reverse of ToonBlok: only the places of block k change, the other block keeps its array
// values.
void HoutAfmetingenInstellingen_Dialog::LeesBlok(int k) {
    if (k < 0 || k >= HOUT_AFM_BLOKKEN) return;
    const auto lees = [this](int id) {
        // The empty start value makes a field that yields no text read as 0, which the search
        // treats as an empty place.
        char t[32] = "";
        GetDlgItemTextA(m_hWnd, id, t, sizeof t);
        return static_cast<int32_t>(std::strtol(t, nullptr, 10));
    };
    for (int i = 0; i < HOUT_AFM_BREEDTES; ++i) {
        m_Breedtes[HoutAfm_BreedteIndex(k, i)] = lees(IDC_HOUT_AFM_EERSTE + 20 * i);
        for (int j = 0; j < HOUT_AFM_HOOGTES; ++j)
            m_Hoogtes[HoutAfm_HoogteIndex(k, i, j)] = lees(IDC_HOUT_AFM_EERSTE + 1 + 20 * i + j);
    }
}

BOOL HoutAfmetingenInstellingen_Dialog::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    // A block set before DoModal is kept; the default -1 becomes the first block.
    if (m_nBlok < 0) m_nBlok = 0;
    // The result can be ignored: after a failure the reader has shown its message, and the fields
    // show the zeros the arrays began with plus whatever was read.
    LeesHoutAfmetingen(HoutAfmetingen_Map().c_str(), m_Breedtes, m_Hoogtes);
    ToonBlok(m_nBlok);
    return TRUE;
}

BOOL HoutAfmetingenInstellingen_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED && (id == IDC_HOUT_AFM_BLOK1 || id == IDC_HOUT_AFM_BLOK2)) {
        // Edits of the block shown before and not saved are discarded.
        m_nBlok = id == IDC_HOUT_AFM_BLOK1 ? 0 : 1;
        ToonBlok(m_nBlok);
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_HOUT_AFM_OPSLAAN) {
        // The writer works from the arrays, so the fields must be copied into them first. The
        // block that is not on screen is written with its array values.
        LeesBlok(m_nBlok);
        SchrijfHoutAfmetingen(HoutAfmetingen_Map().c_str(), m_Breedtes, m_Hoogtes);
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_HOUT_AFM_HELP) return TRUE;
    return CBCGPDialog::OnCommand(wParam, lParam);
}

// ---- the size-choice dialog ---------------------------------------------------------------------

CHoutAfmetingenKeuze_Dialog::CHoutAfmetingenKeuze_Dialog(CWnd* ouder, int openBlok)
    : CBCGPDialog(HOUT_AFM_KEUZE_SJABLOON, ouder), m_nOpenBlok(openBlok) {
    // Registering in the constructor body is early enough, since the window is made only at
    // DoModal.
    HoutAfmetingen_RegistreerSjablonen();
}

// The choice dialog object serves as the list of passing sizes while it has no window; whether it
// is shown is decided at the end. Without a `proef` no size passes.
HoutAfmetingZoekUitkomst HoutAfmetingen_Zoek(CWnd* ouder, const HoutAfmetingZoekOpdracht& z, int32_t* breedtes,
                                             int32_t* hoogtes, int32_t& b, int32_t& h) {
    b = h = 0;
    CHoutAfmetingenKeuze_Dialog keuze(ouder, -1);
    // The reader fills only the places in the file, so the zeros mark the rest as empty.
    std::memset(breedtes, 0, sizeof(int32_t) * HOUT_AFM_AANTAL_BREEDTES);
    std::memset(hoogtes, 0, sizeof(int32_t) * HOUT_AFM_AANTAL_HOOGTES);
    LeesHoutAfmetingen(HoutAfmetingen_Map().c_str(), breedtes, hoogtes);
    bool eerste = false;
    for (int k = 0; k < HOUT_AFM_BLOKKEN; ++k)
        for (int i = 0; i < HOUT_AFM_BREEDTES; ++i) {
            // Asked for empty and unsuitable widths too, thus 20 times in a full search, so a
            // progress count can run evenly.
            if (z.stap && !z.stap()) {
                if (z.klaar) z.klaar();
                b = h = 0;
                return HoutAfmetingZoekUitkomst::Afgebroken;
            }
            const int32_t w = breedtes[HoutAfm_BreedteIndex(k, i)];
            // An empty width is skipped and later widths still count, whereas an empty height ends
            // its column. With `marge` 0 a fixed width of 71 accepts 71 only.
            if (w < 1 || (!z.breedte && std::fabs(w - z.huidigeBreedte) > z.marge)) continue;
            int passend = 0;
            for (int j = 0; j < HOUT_AFM_HOOGTES; ++j) {
                const int32_t t = hoogtes[HoutAfm_HoogteIndex(k, i, j)];
                if (t < 1) break;
                if (!z.hoogte && std::fabs(t - z.huidigeHoogte) > z.marge) continue;
                if (!z.proef || !z.proef(k, w, t)) continue;
                // Later passes do not replace the first, so without the dialog the order of the
                // table decides, not the smallest area.
                if (!eerste) b = w, h = t, eerste = true;
                keuze.VoegMogelijkheidToe(k, w, t);
                if (z.breedte && z.hoogte && ++passend >= 3) break;
            }
        }
    if (z.klaar) z.klaar();
    if (!z.keuze) return HoutAfmetingZoekUitkomst::Gekozen;
    // The first hit is cleared again, so a cancelled dialog leaves 0 x 0.
    b = h = 0;
    if (keuze.DoModal() != IDOK) return HoutAfmetingZoekUitkomst::Geannuleerd;
    b = keuze.GekozenBreedte();
    h = keuze.GekozenHoogte();
    return HoutAfmetingZoekUitkomst::Gekozen;
}

// The text reads like "71 x 171 (A=12141)". Each call also moves m_nOpenBlok, so the dialog opens
// at the block of the last size added.
void CHoutAfmetingenKeuze_Dialog::VoegMogelijkheidToe(int blok, int32_t breedte, int32_t hoogte) {
    AfmetingMogelijk m;
    m.Breedte = breedte;
    m.Hoogte = hoogte;
    char t[64];
    std::snprintf(t, sizeof t, "%d x %d (A=%d)", breedte, hoogte, breedte * hoogte);
    m.Tekst = t;
    const int k = blok == 0 ? 0 : 1;
    m_Mogelijk[k].push_back(m);
    m_nOpenBlok = k;
}

// m_Rijen is filled in step with the list box, so that a row number of the box is an index into
// it. Both roots are added even when empty: with 2 and 3 sizes the roots are rows 0 and 3.
BOOL CHoutAfmetingenKeuze_Dialog::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    HWND lijst = ::GetDlgItem(m_hWnd, IDC_HOUT_AFM_KEUZE);
    m_Rijen.clear();
    for (int k = 0; k < 2; ++k) {
        SendMessageA(lijst, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Hout_Tekst(HOUT_GROEP_AFMETINGEN, 6 + k)));
        m_Rijen.push_back({k, -1});
        for (size_t e = 0; e < m_Mogelijk[k].size(); ++e) {
            const std::string regel = "   " + m_Mogelijk[k][e].Tekst;
            SendMessageA(lijst, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(regel.c_str()));
            m_Rijen.push_back({k, static_cast<int>(e)});
        }
    }
    if (m_Mogelijk[0].empty() && m_Mogelijk[1].empty()) {
        // With nothing to choose there is no selection, so OnOK finds no entry and cancels.
        SendMessageA(lijst, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ::EnableWindow(lijst, FALSE);
        return TRUE;
    }
    // The first child of the block to open (of the other block when that one is empty).
    int k = m_nOpenBlok != 0 ? 1 : 0;
    if (m_Mogelijk[k].empty()) k = 1 - k;
    // Block 1 starts after both roots and the entries of block 0: with 2 entries there, its first
    // size is row 2 + 2 = 4.
    const int rij = k == 0 ? 1 : 2 + static_cast<int>(m_Mogelijk[0].size());
    SendMessageA(lijst, LB_SETCURSEL, static_cast<WPARAM>(rij), 0);
    return TRUE;
}

BOOL CHoutAfmetingenKeuze_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_HOUT_AFM_KEUZE && HIWORD(wParam) == LBN_SELCHANGE) {
        // A root moves the selection to its first child.
        HWND lijst = ::GetDlgItem(m_hWnd, IDC_HOUT_AFM_KEUZE);
        // LB_GETCURSEL gives a negative value without a selection. A root without sizes stays
        // selected, and OnOK then cancels. LB_SETCURSEL sends no LBN_SELCHANGE, so this handler is
        // not entered again.
        const LRESULT s = SendMessageA(lijst, LB_GETCURSEL, 0, 0);
        if (s >= 0 && static_cast<size_t>(s) < m_Rijen.size() && m_Rijen[static_cast<size_t>(s)].entry < 0 &&
            !m_Mogelijk[m_Rijen[static_cast<size_t>(s)].blok].empty())
            SendMessageA(lijst, LB_SETCURSEL, static_cast<WPARAM>(s + 1), 0);
        return TRUE;
    }
    return CBCGPDialog::OnCommand(wParam, lParam);
}

// The size is copied into members before closing, so it can be read after DoModal returns.
void CHoutAfmetingenKeuze_Dialog::OnOK() {
    const LRESULT s = SendMessageA(::GetDlgItem(m_hWnd, IDC_HOUT_AFM_KEUZE), LB_GETCURSEL, 0, 0);
    if (s < 0 || static_cast<size_t>(s) >= m_Rijen.size() || m_Rijen[static_cast<size_t>(s)].entry < 0) {
        OnCancel();  // no selection acts as Cancel
        return;
    }
    const Rij r = m_Rijen[static_cast<size_t>(s)];
    const AfmetingMogelijk& m = m_Mogelijk[r.blok][static_cast<size_t>(r.entry)];
    m_nBreedte = m.Breedte;
    m_nHoogte = m.Hoogte;
    EndDialog(IDOK);
}

// A template is built only when its number is not found yet, so repeated calls add nothing.
void HoutAfmetingen_RegistreerSjablonen() {
    if (!win32::FindDialogTemplate(MAKEINTRESOURCE(HOUT_AFM_KEUZE_SJABLOON))) {
        win32::DialogTemplate t;
        t.cx = 220;
        t.cy = 260;
        t.controls = {
            QnSjabloonItem("ListBox", IDC_HOUT_AFM_KEUZE, 0, 10, 10, 200, 200),
            QnSjabloonItem("Button", IDOK, BS_DEFPUSHBUTTON, 40, 220, 60, 16),
            QnSjabloonItem("Button", IDCANCEL, 0, 120, 220, 60, 16),
        };
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(HOUT_AFM_KEUZE_SJABLOON), std::move(t));
    }
    if (!win32::FindDialogTemplate(MAKEINTRESOURCE(HOUT_AFM_INSTELLINGEN_SJABLOON))) {
        win32::DialogTemplate t;
        t.cx = 600;
        t.cy = 300;
        // j runs to 10 inclusive: column 0 is the width and 1 to 10 are the heights, which gives
        // the ids that ToonBlok and LeesBlok compute. The last field is 32500 + 180 + 10 = 32690.
        for (int i = 0; i < HOUT_AFM_BREEDTES; ++i)
            for (int j = 0; j <= HOUT_AFM_HOOGTES; ++j)
                t.controls.push_back(QnSjabloonItem("Edit", IDC_HOUT_AFM_EERSTE + 20 * i + j, 0, 10 + 50 * j,
                                                    30 + 20 * i, 40, 14));
        t.controls.push_back(QnSjabloonItem("Button", IDC_HOUT_AFM_BLOK1, BS_RADIOBUTTON, 10, 10, 80, 14));
        t.controls.push_back(QnSjabloonItem("Button", IDC_HOUT_AFM_BLOK2, BS_RADIOBUTTON, 100, 10, 80, 14));
        t.controls.push_back(QnSjabloonItem("Button", IDC_HOUT_AFM_OPSLAAN, 0, 10, 250, 80, 16));
        t.controls.push_back(QnSjabloonItem("Button", IDOK, BS_DEFPUSHBUTTON, 300, 250, 60, 16));
        t.controls.push_back(QnSjabloonItem("Button", IDCANCEL, 0, 380, 250, 60, 16));
        t.controls.push_back(QnSjabloonItem("Button", IDC_HOUT_AFM_HELP, 0, 460, 250, 60, 16));
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(HOUT_AFM_INSTELLINGEN_SJABLOON), std::move(t));
    }
}

extern "C" {

void InstellingenHoutAfmetingen() {
    KrGuardVoid([] {
        // This dialog's constructor does not register its template, unlike the choice dialog's, so
        // it is done here first.
        HoutAfmetingen_RegistreerSjablonen();
        HoutAfmetingenInstellingen_Dialog d(nullptr);
        d.DoModal();
    });
}

}  // extern "C"
