/*
 * Formats a cell's value for display, replacing the kit's own formatter from the moment the
 * registration object at the end is constructed. Enabled fixed-point cells and numeric ones are
 * printed with the style's places; the rest goes to the base class, and a kit exception falls back
 * to the unformatted text.
 */
#include "QnOGDrawingTools.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CQnTmpStr.h"

CString CQnOGDrawingTools::GXFormatText(const CGXStyle& style, const char* valueText, unsigned valueType,
                                        CGXGridWnd* grid, CGXControl* control) {
    const char* original = valueText;
    const std::string unchanged = valueText ? valueText : static_cast<const char*>(style.GetValue());
    std::string text = valueText ? valueText : static_cast<const char*>(style.GetValue());
    if (!valueText) valueType = style.GetValueType();
    try {
        if (!style.GetIncludeFormat()) return CString(text.c_str());
        bool number = false;
        if (style.GetFormat() == GX_FMT_FIXED && style.GetEnabled()) {
            const size_t komma = text.find(',');
            // Point for comma, since strtod would stop there in the C locale: "1,5" with two
            // places becomes "1.50".
            if (komma != std::string::npos) text[komma] = '.';
            number = true;
        }
        if (style.GetFormat() == GX_FMT_FIXED && (number || valueType == GX_VT_NUMERIC)) {
            const double v = std::strtod(text.c_str(), nullptr);
            char format[16];
            std::snprintf(format, sizeof format, "%%.%dlf", style.GetPlaces());
            return CQnTmpStr(format, v).GetString();
        }
        return CGXDrawingAndFormatting::GXFormatText(style, original, valueType, grid, control);
    } catch (CException* e) {
        e->Delete();
        return CString(unchanged.c_str());
    }
}

CQnOGDrawingTools& QnOGDrawingTools() {
    // Built on the first call, so the registration during static initialisation finds it ready.
    static CQnOGDrawingTools tools;
    return tools;
}

namespace {
// The library's formatter replaces the kit's as soon as the library is loaded.
struct Registreer {
    Registreer() { GXSetDrawingTools(&QnOGDrawingTools()); }
} gRegistreer;
}  // namespace
