// The display report of the machine that runs the self-test: screen sizes, resolution, DPI and
// the monitors, and a list of system metrics. Everything goes to the trace; nothing is checked.
#include <vector>

#include "QnLibServices.h"
#include "SuiteRegister.h"
#include "SystemMetrics.h"
#include "plat_win32.h"
#include "plat_win32_gdi.h"

namespace {

// The monitor handles the extended monitor lines have seen, for as long as the library lives.
std::vector<HMONITOR>& MonitorHandles() {
    // Built on the first call. The report appends one handle per monitor each time it runs, and
    // nothing here removes them.
    static std::vector<HMONITOR> handles;
    return handles;
}

// The rectangles of the display monitors.
class MonitorList : public std::vector<RECT> {
public:
    // The enumeration runs to its end before the constructor returns, so the list is complete once
    // the object exists. The callback is static and has no object of its own, hence the pointer to
    // this in the data argument.
    MonitorList() { EnumDisplayMonitors(nullptr, nullptr, MonitorEnum, reinterpret_cast<LPARAM>(this)); }
    static BOOL CALLBACK MonitorEnum(HMONITOR, HDC, LPRECT rect, LPARAM data) {
        // The rectangle is copied, since the pointer belongs to the caller of the callback.
        reinterpret_cast<MonitorList*>(data)->push_back(*rect);
        // FALSE would end the enumeration after this monitor.
        return TRUE;
    }
};

// The context of the desktop window, optionally switched to MM_HIMETRIC, for one trace line.
template <class F>
void MetDesktop(bool himetric, F&& regel) {
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    // If the mode cannot be set, the line is replaced by the error text, but control still reaches
    // ReleaseDC below.
    if (himetric && !SetMapMode(dc, MM_HIMETRIC))
        DebugPrint("Error in setting mapping mode MM_HIMETRIC\n");
    else
        regel(dc);
    ReleaseDC(desktop, dc);
}

void PrintScreenSizeInches(bool himetric) {
    MetDesktop(himetric, [&](HDC dc) {
        // HORZSIZE is in millimetres, and 25.4 of them make an inch: 508 mm gives 20.
        const double breed = static_cast<unsigned>(GetDeviceCaps(dc, HORZSIZE)) / 25.4;
        const double hoog = static_cast<unsigned>(GetDeviceCaps(dc, VERTSIZE)) / 25.4;
        DebugPrint(himetric ? "Your screen size in inches using MM_HIMETRIC is %f x %f\n"
                            : "Your screen size in inches is %f x  %f\n",
                   breed, hoog);
    });
}

void PrintScreenPixels(bool himetric) {
    MetDesktop(himetric, [&](HDC dc) {
        DebugPrint(himetric ? "Your screen size in pixels using MM_HIMETRIC is %d x %d\n"
                            : "Your screen size in pixels is %d x %d\n",
                   GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES));
    });
}

void PrintScreenLogicalPixels(bool himetric) {
    MetDesktop(himetric, [&](HDC dc) {
        DebugPrint(himetric ? "Your screen size in logical pixels using MM_HIMETRIC is %d x %d\n"
                            : "Your screen size in logical pixels is %d x %d\n",
                   GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY));
    });
}

double TestDpiVersion1() {
    // Makes the whole process DPI aware before the context is read; otherwise Windows may report
    // scaled values. It also holds for whatever the process asks later.
    SetProcessDPIAware();
    HDC dc = GetDC(nullptr);
    const double mmBreed = GetDeviceCaps(dc, HORZSIZE), mmHoog = GetDeviceCaps(dc, VERTSIZE);
    const double breed = GetDeviceCaps(dc, HORZRES), hoog = GetDeviceCaps(dc, VERTRES);
    ReleaseDC(nullptr, dc);
    // Pixels per millimetre times 25.4, averaged over both directions: 1920 pixels over 508 mm is
    // 96. This rests on the reported physical size, whereas TestDpiVersion2 averages the logical
    // DPI setting.
    return (breed / mmBreed * 25.4 + hoog / mmHoog * 25.4) * 0.5;
}

double TestDpiVersion2() {
    SetProcessDPIAware();
    HDC dc = GetDC(nullptr);
    const double dpi = (GetDeviceCaps(dc, LOGPIXELSX) + GetDeviceCaps(dc, LOGPIXELSY)) * 0.5;
    ReleaseDC(nullptr, dc);
    return dpi;
}

BOOL CALLBACK TraceMonitorInfo(HMONITOR monitor, HDC, LPRECT, LPARAM) {
    // The zeroed record leaves the device name an empty string if the query fails.
    MONITORINFOEXA info{};
    // The size must be set before the call: it tells GetMonitorInfoA that there is room for the
    // device name behind the basic fields.
    info.cbSize = 72;  // the extended record
    GetMonitorInfoA(monitor, &info);
    const RECT& m = info.rcMonitor;
    const RECT& w = info.rcWork;
    // Right and bottom lie just outside the rectangle, so plain differences give width and height.
    // Flag value 1 marks the primary monitor.
    DebugPrint("Monitor %20s dwFlags %5d primary %d Monitor %5d x %5d (L %5d R %5d T %5d B %5d) Work %5d x %5d (L %5d R "
               "%5d T %5d B %5d)\n",
               info.szDevice, static_cast<int>(info.dwFlags), info.dwFlags == 1 ? 1 : 0,
               static_cast<int>(m.right - m.left), static_cast<int>(m.bottom - m.top), static_cast<int>(m.left),
               static_cast<int>(m.right), static_cast<int>(m.top), static_cast<int>(m.bottom),
               static_cast<int>(w.right - w.left), static_cast<int>(w.bottom - w.top), static_cast<int>(w.left),
               static_cast<int>(w.right), static_cast<int>(w.top), static_cast<int>(w.bottom));
    MonitorHandles().push_back(monitor);
    return TRUE;
}

void TEST_KRLIB_Beeldscherm() {
    PrintScreenSizeInches(false);
    PrintScreenPixels(false);
    PrintScreenLogicalPixels(false);
    PrintScreenSizeInches(true);
    PrintScreenPixels(true);
    PrintScreenLogicalPixels(true);
    // The six lines above are printed before this first call makes the process DPI aware, so on a
    // scaled display they may show other figures than the lines that follow.
    DebugPrint("TestDpiVersion1 () = %f\n", TestDpiVersion1());
    DebugPrint("TestDpiVersion2 () = %f\n", TestDpiVersion2());
    {
        const MonitorList monitors;
        DebugPrint("You have %d monitors connected.\n", static_cast<int>(monitors.size()));
        for (size_t i = 0; i < monitors.size(); ++i) {
            const RECT& r = monitors[i];
            DebugPrint("Monitor %d  %5d x %5d (L %5d R %5d T %5d B %5d)\n", static_cast<int>(i),
                       static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top), static_cast<int>(r.left),
                       static_cast<int>(r.right), static_cast<int>(r.top), static_cast<int>(r.bottom));
        }
        // A second, separate enumeration; it needs no data argument because the callback stores
        // its handles in MonitorHandles.
        EnumDisplayMonitors(nullptr, nullptr, TraceMonitorInfo, 0);
    }
}

void TEST_KRLIB_SystemMetrics() {
    // The length follows from the table, so an added row is reported without a change here.
    const std::vector<SystemMetricRow> rijen(std::begin(kSystemMetrics), std::end(kSystemMetrics));
    for (size_t r = 0; r < rijen.size(); ++r) {
        const int index = rijen[r].index;
        // The metric is asked for twice, once for the signed decimal column and once for the
        // hexadecimal one. The widths are minimums, so large values are not cut off.
        DebugPrint("%3d %6d (%4x) %6d (%4x) %s\n", static_cast<int>(r), index, static_cast<unsigned>(index),
                   GetSystemMetrics(index), static_cast<unsigned>(GetSystemMetrics(index)), rijen[r].beschrijving);
    }
}

}  // namespace

// Neither the log nor the record is used, and the answer is TRUE whatever the display looks like.
KR_SUITE_REGISTER(TEST_KRLIB_Beeldscherm, [](TestLog*, void*) -> BOOL {
    TEST_KRLIB_Beeldscherm();
    return TRUE;
});
KR_SUITE_REGISTER(TEST_KRLIB_SystemMetrics, [](TestLog*, void*) -> BOOL {
    TEST_KRLIB_SystemMetrics();
    return TRUE;
});
