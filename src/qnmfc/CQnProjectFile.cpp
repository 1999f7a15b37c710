/*
 * Turns the start-up verb into the file name that goes with it, and a command id into its one-line
 * prompt.
 */
#include "CQnProjectFile.h"

#include <cstring>

#include "NormTekst.h"

CString CQnProjectFile::GetFileName(int kind) {
    switch (kind) {
        case 1: return m_strFile1;
        case 2: return GetProjectFile();
        case 3: return m_strFile3;
        case 4: return m_strFile4;
        case 5: return m_strFile5;
        case 6: return m_strFile6;
        case 11: return m_strFile11;
        case 12: return m_strFile12;
        case 13: return m_strFile13;
        case 14: return m_strFile14;
        case 15: return m_strFile15;
        case 16: return m_strFile16;
        case 18: return m_strFile18;
        case 19: return m_strFile19;
        case 20: return m_strFile20;
        default: return CString();
    }
}

CString& CQnProjectFile::GetProjectFile() {
    const BYTE* verbs = KRLIB_GetShellVerbs();
    // The reference file is fetched only while m_strFile2 is empty, so a name already set wins,
    // and the fetched name stays for later calls because it is stored in the member itself.
    if ((KRLIB_GetQuarnTestAuto() || (verbs && verbs[15])) && m_strFile2.IsEmpty())
        m_strFile2 = KRLIB_GetQuarnTestRefFile();
    return m_strFile2;
}

CString QnGetShellVerbFile() {
    CQnProjectFile* files = KRLIB_GetShellVerbsProjectFile();
    if (!files) return CString();
    int kind = files->m_nCurrentKind;
    if (kind == 0) {
        // Order decides when several verbs are set, as the first match ends the search: with verbs
        // 9 and 7 both present, entry {9, 15} is met first and the kind is 15.
        static const struct {
            int verb, kind;
        } order[] = {{9, 15}, {10, 16}, {7, 13}, {8, 14}, {11, 18}, {4, 4}, {5, 5}, {6, 6}, {12, 19}};
        const BYTE* verbs = KRLIB_GetShellVerbs();
        kind = 2;
        for (const auto& o : order)
            if (verbs && verbs[o.verb]) {
                kind = o.kind;
                break;
            }
    }
    return files->GetFileName(kind);
}

CString QnGetMessageString(UINT commandId) {
    char text[1024];
    if (LoadStringA(AfxGetResourceHandle(), commandId, text, sizeof text) > 0) {
        // A string that was found but has no line end gives an empty prompt and does not fall
        // through to the numbered text. LoadStringA cuts at 1023 characters, so a line end beyond
        // that is not seen.
        const char* end = std::strchr(text, '\n');
        return end ? CString(text, static_cast<int>(end - text)) : CString();
    }
    const char* numbered = ZoekGenummerdeTekst(static_cast<int>(commandId));
    return CString(numbered ? numbered : "");
}
