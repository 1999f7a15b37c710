// Section contours of the profile library read from DXF drawings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_krprf.h"

// The answer of the DXF import dialog (KRPRF_DxfImportDlg).
struct STR_PRF_DXFIMPORT {
    KRPRF_TYPE eSoort;         // section kind of the imported profile
    KRMAT_TYPE eMatSoort;      // material kind
    int32_t iGroep;            // group of the profile tree the section belongs to, 0 none chosen
    char szNaam[MAX_PROFLEN];  // the name the profile library knows the section by
    KRPRF_STATUS eStatus;      // KRPRF_OK, or the status of a drawing that was refused
};

extern "C" {
// The section contour of a DXF drawing: its closed polylines as outer parts and openings (mm).
// 0 with the points (freed by KRPRF_FreeVProfielVorm); KRPRF_DB_FOUT when the file cannot be
// read, KRPRF_ONBEKEND without a closed polyline, KRPRF_ONGELDIG for arc segments, too many
// points (32,767), a number that is missing or not finite, a coordinate beyond 1e6 mm, a ring that
// crosses or touches itself or another ring, or a section whose area or second moments are not
// positive and finite in single precision. Nothing is allocated for a refused drawing.
int32_t KRPRF_DxfLeesVorm(const char* pad, STR_PRF_VPROFIELVORM* vorm);

// The DXF import dialog: a section kind, a material kind, a group and a name, with the drawing
// whose contour the section takes. IDOK with the answer; IDCANCEL when the user cancels (eStatus
// KRPRF_OK) or when the drawing is refused (eStatus the status of the refusal).
//
// The imported contour is kept for the process under its name: the name lookups (KRPRF_GetType,
// KRPRF_GetProfWaarden, KRPRF_GetVProfielVormVanProfiel and those built on them) find it after
// the database, so a record filled from the name takes the section of the drawing. A name the
// library already knows otherwise is refused (KRPRF_ONGELDIG); importing a name again replaces
// the earlier drawing. Without a drawing the answer names a section the library knows.
int32_t KRPRF_DxfImportDlg(HWND hwndOwner, STR_PRF_DXFIMPORT* import);
}

// The headless dialog: every request is recorded and answered from the script, else cancelled.
namespace krprf {
struct DxfImportAnswer {
    std::string naam;     // empty: cancel
    std::string bestand;  // the drawing; empty: none
    KRPRF_TYPE soort = PRF_GEEN;
    KRMAT_TYPE matSoort = MAT_GEEN;
    int32_t groep = 0;
};
struct DxfImportRecord {
    HWND owner = nullptr;
    DxfImportAnswer answer;  // the answer taken (empty when none was scripted)
    bool chosen = false;
    KRPRF_STATUS status = KRPRF_OK;
};
// Answers for the next dialogs, in order; once used up, dialogs are cancelled.
void ScriptDxfImportAnswers(std::vector<DxfImportAnswer> answers);
const std::vector<DxfImportRecord>& RecordedDxfImports();
}  // namespace krprf
