// The system metrics of the display report, in the report's order: the index twice (the code is
// not read) and a description; produced by a script from the stored list.
#pragma once

// Supplies the display report with the numbers to ask the system for and the words to print beside
// the answers. The report copies the table into a vector, walks it from front to back, passes the
// second field of each row to GetSystemMetrics and writes one trace line per row. Nothing is
// compared with an expected value, so adding, dropping or moving a row changes the trace lines and
// their numbering but no test outcome. The rows are filled by position, which makes the order of
// the fields part of the table's format.
struct SystemMetricRow {
    // Equal to index in each row below. Since the report passes on index alone, editing only this
    // number changes nothing in the trace; a row for another metric takes effect through its
    // second number. The field cannot be removed on its own either: the rows are positional, so
    // each would then have one initialiser too many and no longer compile.
    int code;
    // Handed to GetSystemMetrics and printed in decimal and hexadecimal, so 4096 appears with 1000
    // in brackets and 8193 with 2001. It is not the row's place in the table and cannot serve as a
    // subscript, because the numbers jump, for instance from 23 to 28 and from 92 to 4096.
    // GetSystemMetrics answers 0 both for a failed call and for a metric that really is 0, so a
    // mistyped index would look like an ordinary line in the trace.
    int index;
    // Points to a string literal, which lives as long as the program, so copying a row copies just
    // the pointer and nobody has to free it. It must not be null, as it is printed with %s. The
    // text is an argument and not the format itself, so a percent sign in it would need no
    // doubling. The blanks at both ends belong to the text and are printed too.
    const char* beschrijving;
};

// The trace numbers the rows from 0 by their place, so that number and the index drift apart:
// index 1 is row 0, and because 7 and 8 both occur twice, index 9 is row 10. These pairs, like
// those of 32 and 33, exist because Windows has two names for one number, and both lines ask for
// the same metric. Metrics 76 and 77 can be negative when a monitor lies left of or above the
// primary one; the hexadecimal column then shows the two's complement, fffff880 for -1920.
inline constexpr SystemMetricRow kSystemMetrics[] = {
    {1, 1, " The height of the screen of the primary display monitor, in pixels. "},  // SM_CYSCREEN
    {2, 2, " The width of a vertical scroll bar, in pixels. "},  // SM_CXVSCROLL
    {3, 3, " The height of a horizontal scroll bar, in pixels. "},  // SM_CYHSCROLL
    {4, 4, " The height of a caption area, in pixels. "},  // SM_CYCAPTION
    {5, 5, " The width of a window border, in pixels. "},  // SM_CXBORDER
    {6, 6, " The height of a window border, in pixels. "},  // SM_CYBORDER
    {7, 7, " This value is the same as SM_CXFIXEDFRAME. "},  // SM_CXDLGFRAME
    {7, 7, " The thickness of the frame around the perimeter of a window that has a caption but is not sizable, horizontally, in pixels. "},  // SM_CXFIXEDFRAME
    {8, 8, " This value is the same as SM_CYFIXEDFRAME. "},  // SM_CYDLGFRAME
    {8, 8, " The thickness of the frame around the perimeter of a window that has a caption but is not sizable, vertically, in pixels. "},  // SM_CYFIXEDFRAME
    {9, 9, " The height of the thumb box in a vertical scroll bar, in pixels. "},  // SM_CYVTHUMB
    {10, 10, " The width of the thumb box in a horizontal scroll bar, in pixels. "},  // SM_CXHTHUMB
    {11, 11, " The default width of an icon, in pixels. "},  // SM_CXICON
    {12, 12, " The default height of an icon, in pixels. "},  // SM_CYICON
    {13, 13, " The width of a cursor, in pixels. "},  // SM_CXCURSOR
    {14, 14, " The height of a cursor, in pixels. "},  // SM_CYCURSOR
    {15, 15, " The height of a single-line menu bar, in pixels. "},  // SM_CYMENU
    {16, 16, " The width of the client area for a full-screen window on the primary display monitor, in pixels. "},  // SM_CXFULLSCREEN
    {17, 17, " The height of the client area for a full-screen window on the primary display monitor, in pixels. "},  // SM_CYFULLSCREEN
    {18, 18, " For double-byte character set versions of the system, the height of the Kanji window at the bottom of the screen, in pixels. "},  // SM_CYKANJIWINDOW
    {19, 19, " Nonzero if a mouse is installed; otherwise, 0. "},  // SM_MOUSEPRESENT
    {20, 20, " The height of the arrow bitmap on a vertical scroll bar, in pixels. "},  // SM_CYVSCROLL
    {21, 21, " The width of the arrow bitmap on a horizontal scroll bar, in pixels. "},  // SM_CXHSCROLL
    {22, 22, " Nonzero if the debug version of the window services is installed; otherwise, 0. "},  // SM_DEBUG
    {23, 23, " Nonzero if the meanings of the left and right mouse buttons are swapped; otherwise, 0. "},  // SM_SWAPBUTTON
    {28, 28, " The minimum width of a window, in pixels. "},  // SM_CXMIN
    {29, 29, " The minimum height of a window, in pixels. "},  // SM_CYMIN
    {30, 30, " The width of a button in a window caption or title bar, in pixels. "},  // SM_CXSIZE
    {31, 31, " The height of a button in a window caption or title bar, in pixels. "},  // SM_CYSIZE
    {32, 32, " This value is the same as SM_CXSIZEFRAME. "},  // SM_CXFRAME
    {32, 32, " The thickness of the sizing border around the perimeter of a window that can be resized, horizontally, in pixels. "},  // SM_CXSIZEFRAME
    {33, 33, " This value is the same as SM_CYSIZEFRAME. "},  // SM_CYFRAME
    {33, 33, " The thickness of the sizing border around the perimeter of a window that can be resized, vertically, in pixels. "},  // SM_CYSIZEFRAME
    {34, 34, " The minimum tracking width of a window, in pixels. The user cannot drag the window frame to a size smaller than these dimensions. "},  // SM_CXMINTRACK
    {35, 35, " The minimum tracking height of a window, in pixels. The user cannot drag the window frame to a size smaller than these dimensions. "},  // SM_CYMINTRACK
    {36, 36, " The width of the rectangle around the location of a first click in a double-click sequence, in pixels. "},  // SM_CXDOUBLECLK
    {37, 37, " The height of the rectangle around the location of a first click in a double-click sequence, in pixels. "},  // SM_CYDOUBLECLK
    {38, 38, " The width of a grid cell for items in large icon view, in pixels. "},  // SM_CXICONSPACING
    {39, 39, " The height of a grid cell for items in large icon view, in pixels. "},  // SM_CYICONSPACING
    {40, 40, " Nonzero if drop-down menus are right-aligned with the corresponding menu-bar item; 0 if the menus are left-aligned. "},  // SM_MENUDROPALIGNMENT
    {41, 41, " Nonzero if the pen computing extensions are installed; 0 otherwise. "},  // SM_PENWINDOWS
    {42, 42, " Nonzero if the window services support double-byte character sets; otherwise, 0. "},  // SM_DBCSENABLED
    {43, 43, " The number of buttons on a mouse, or zero if no mouse is installed. "},  // SM_CMOUSEBUTTONS
    {44, 44, " This system metric should be ignored; it always returns 0. "},  // SM_SECURE
    {45, 45, " The width of a 3-D border, in pixels. "},  // SM_CXEDGE
    {46, 46, " The height of a 3-D border, in pixels. "},  // SM_CYEDGE
    {47, 47, " The width of a grid cell for a minimized window, in pixels. "},  // SM_CXMINSPACING
    {48, 48, " The height of a grid cell for a minimized window, in pixels. "},  // SM_CYMINSPACING
    {49, 49, " The recommended width of a small icon, in pixels. "},  // SM_CXSMICON
    {50, 50, " The recommended height of a small icon, in pixels. "},  // SM_CYSMICON
    {51, 51, " The height of a small caption, in pixels. "},  // SM_CYSMCAPTION
    {52, 52, " The width of small caption buttons, in pixels. "},  // SM_CXSMSIZE
    {53, 53, " The height of small caption buttons, in pixels. "},  // SM_CYSMSIZE
    {54, 54, " The width of menu-bar buttons, such as the child window close button that is used in the multiple document interface, in pixels. "},  // SM_CXMENUSIZE
    {55, 55, " The height of menu-bar buttons, such as the child window close button that is used in the multiple document interface, in pixels. "},  // SM_CYMENUSIZE
    {56, 56, " The flags that specify how the system arranged minimized windows. "},  // SM_ARRANGE
    {57, 57, " The width of a minimized window, in pixels. "},  // SM_CXMINIMIZED
    {58, 58, " The height of a minimized window, in pixels. "},  // SM_CYMINIMIZED
    {59, 59, " The default maximum width of a window that has a caption and sizing borders, in pixels. "},  // SM_CXMAXTRACK
    {60, 60, " The default maximum height of a window that has a caption and sizing borders, in pixels. "},  // SM_CYMAXTRACK
    {61, 61, " The default width, in pixels, of a maximized top-level window on the primary display monitor. "},  // SM_CXMAXIMIZED
    {62, 62, " The default height, in pixels, of a maximized top-level window on the primary display monitor. "},  // SM_CYMAXIMIZED
    {63, 63, " The least significant bit is set if a network is present; otherwise, it is cleared. "},  // SM_NETWORK
    {67, 67, " The value that specifies how the system is started: 0 normal boot, 1 fail-safe boot, 2 fail-safe with network boot. "},  // SM_CLEANBOOT
    {68, 68, " The number of pixels on either side of a mouse-down point that the mouse pointer can move horizontally before a drag operation begins. "},  // SM_CXDRAG
    {69, 69, " The number of pixels above and below a mouse-down point that the mouse pointer can move before a drag operation begins. "},  // SM_CYDRAG
    {70, 70, " Nonzero if the user requires an application to present information visually in situations where it would otherwise present the information only in audible form; otherwise, 0. "},  // SM_SHOWSOUNDS
    {71, 71, " The width of the default menu check-mark bitmap, in pixels. "},  // SM_CXMENUCHECK
    {72, 72, " The height of the default menu check-mark bitmap, in pixels. "},  // SM_CYMENUCHECK
    {73, 73, " Nonzero if the computer has a low-end (slow) processor; otherwise, 0. "},  // SM_SLOWMACHINE
    {74, 74, " Nonzero if the system is enabled for Hebrew and Arabic languages, 0 if not. "},  // SM_MIDEASTENABLED
    {75, 75, " Nonzero if a mouse with a vertical scroll wheel is installed; otherwise 0. "},  // SM_MOUSEWHEELPRESENT
    {76, 76, " The coordinate for the left side of the virtual screen. The virtual screen is the bounding rectangle of all display monitors. "},  // SM_XVIRTUALSCREEN
    {77, 77, " The coordinate for the top of the virtual screen. The virtual screen is the bounding rectangle of all display monitors. "},  // SM_YVIRTUALSCREEN
    {78, 78, " The width of the virtual screen, in pixels. The virtual screen is the bounding rectangle of all display monitors. "},  // SM_CXVIRTUALSCREEN
    {79, 79, " The height of the virtual screen, in pixels. The virtual screen is the bounding rectangle of all display monitors. "},  // SM_CYVIRTUALSCREEN
    {80, 80, " The number of display monitors on a desktop. "},  // SM_CMONITORS
    {81, 81, " Nonzero if all the display monitors have the same color format, otherwise, 0. "},  // SM_SAMEDISPLAYFORMAT
    {82, 82, " Nonzero if Input Method Manager/Input Method Editor features are enabled; otherwise, 0. "},  // SM_IMMENABLED
    {83, 83, " The width of the left and right edges of the focus rectangle, in pixels. "},  // SM_CXFOCUSBORDER
    {84, 84, " The height of the top and bottom edges of the focus rectangle, in pixels. "},  // SM_CYFOCUSBORDER
    {86, 86, " Nonzero if the current operating system is the Tablet PC edition or if it supports pen input; otherwise, 0. "},  // SM_TABLETPC
    {87, 87, " Nonzero if the current operating system is the Media Center edition, 0 if not. "},  // SM_MEDIACENTER
    {88, 88, " Nonzero if the current operating system is a Starter edition, 0 if not. "},  // SM_STARTER
    {89, 89, " The build number if the system is a second release of the 2003 server; otherwise, 0. "},  // SM_SERVERR2
    {91, 91, " Nonzero if a mouse with a horizontal scroll wheel is installed; otherwise 0. "},  // SM_MOUSEHORIZONTALWHEELPRESENT
    {92, 92, " The amount of border padding for captioned windows, in pixels. "},  // SM_CXPADDEDBORDER
    {4096, 4096, " Nonzero if the calling process is associated with a remote terminal session; otherwise, 0. "},  // SM_REMOTESESSION
    {8192, 8192, " Nonzero if the current session is shutting down; otherwise, 0. "},  // SM_SHUTTINGDOWN
    {8193, 8193, " Nonzero if the current session is remotely controlled; otherwise, 0. "},  // SM_REMOTECONTROL
};
