// Dialog test helper: templates defined in code, a modal dialog run with a script of user actions,
// and the state of its controls. Message boxes are read through krtest::Test::Boxes().
#pragma once

#include <string>
#include <vector>

#include "plat_mfc.h"
#include "plat_win32.h"

namespace krtest {

// Controls of a template; rectangles in dialog pixels.
win32::DialogControl Edit(int id, int x = 10, int y = 10, int cx = 80, int cy = 14, const char* cls = "Edit");
win32::DialogControl Button(int id, const char* text, DWORD style = BS_PUSHBUTTON);
win32::DialogControl CheckBox(int id);
win32::DialogControl Radio(int id, bool firstOfGroup);
win32::DialogControl Combo(int id, bool dropDown);
win32::DialogControl ListBox(int id);
win32::DialogControl Static(int id, const char* text = "");
win32::DialogControl Tab(int id, int x, int y, int cx, int cy);
win32::DialogControl Spin(int id);
// A template with the controls and OK (default) and Cancel buttons.
win32::DialogTemplate Template(std::vector<win32::DialogControl> controls, bool okCancel = true, bool child = false);

// Plays the script in the dialog's modal loop; the loop ends with the default button when the
// script has run out. Answers DoModal's result.
INT_PTR RunModal(CDialog& dialog, std::vector<win32::DialogAction> script);

// The state of a control, sought among the descendants of the window.
std::string Text(HWND window, int id);
int Checked(HWND window, int id);
int Selection(HWND window, int id);
bool Enabled(HWND window, int id);
bool HasFocus(HWND window, int id);

}  // namespace krtest
