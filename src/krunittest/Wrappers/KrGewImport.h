// The weight library's toolset check, which this library imports by name: the weight library is a
// deliverable of its own that this one does not link.
#pragma once

// The weight library's KRGEW_MSVS_CheckVersie, looked up when first called; 0 when the library or
// the export cannot be found.
int KRGEW_MSVS_CheckVersie();
