/*
 * Reads a drawing into a profile form, converts that to contour points and wraps these in a single
 * surface with both weights 1.0.
 */
#include "DxfContour.h"

#include "plat_krlib.h"
#include "plat_krprf_dxf.h"

int ProfDlg_DxfOppervlakken(const char* pad, int* aantal, Opperv** uit, int* status) {
    if (aantal) *aantal = 0;
    if (uit) *uit = nullptr;
    if (!aantal || !uit) return 0;
    STR_PRF_VPROFIELVORM vorm{};
    const int32_t s = KRPRF_DxfLeesVorm(pad, &vorm);
    if (status) *status = s;
    if (s != KRPRF_OK) return 0;
    ::Contour* pts = nullptr;
    int n = 0;
    const int gemaakt = KRUTL_ContourUitPunten(&vorm, &pts, &n, 0, 0.0);
    // Released before the result is tested, so both outcomes give it back.
    KRPRF_FreeVProfielVorm(&vorm);
    if (!gemaakt || !pts) return 0;
    auto* s0 = static_cast<Opperv*>(KRLIB_calloc("Opperv", 1, sizeof(Opperv), __FILE__, __LINE__));
    if (!s0) {
        // Until a surface takes the points, they have to be freed here.
        KRLIB_Free("Contour", &pts, sizeof(::Contour), __FILE__, __LINE__);
        return 0;
    }
    KRUTL_InitContourDoorsnede(s0, pts, n, 0, 1.0, 1.0, -1, "DXF");
    *aantal = 1;
    *uit = s0;
    return 1;
}
