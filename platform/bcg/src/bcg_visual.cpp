#include "plat_bcg_visual.h"

#include <memory>

CBCGPVisualManager* CBCGPVisualManager::GetInstance() {
    static std::unique_ptr<CBCGPVisualManager> manager;
    if (!manager) manager = std::make_unique<CBCGPVisualManager>();
    return manager.get();
}

COLORREF CBCGPVisualManager::GetDlgTextColor(CWnd*) { return GetSysColor(COLOR_WINDOWTEXT); }
