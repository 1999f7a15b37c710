// The kit's visual manager: the colours its themes give to dialogs. The stand-in's default
// manager gives the system window-text colour to dialog texts.
#pragma once

#include "plat_bcg.h"

class CBCGPVisualManager {
public:
    virtual ~CBCGPVisualManager() = default;
    // The manager in force; the default one is made when there is none yet.
    static CBCGPVisualManager* GetInstance();
    virtual COLORREF GetDlgTextColor(CWnd* dialog);
};
