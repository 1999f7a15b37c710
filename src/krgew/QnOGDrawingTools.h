// The grid kit's value formatter of the weight library: fixed-point cells show their number
// with a decimal point and the style's places; a typed decimal comma counts as a point.
#pragma once

#include "plat_ogrid_gx.h"

class CQnOGDrawingTools : public CGXDrawingAndFormatting {
public:
    ~CQnOGDrawingTools() override = default;
    CString GXFormatText(const CGXStyle& style, const char* valueText, unsigned valueType, CGXGridWnd* grid,
                         CGXControl* control) override;
};

// The one instance, handed to the kit when the library starts.
CQnOGDrawingTools& QnOGDrawingTools();
