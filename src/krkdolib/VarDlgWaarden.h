// The variable-table engine's value transfer: a variable into its control and back, numbers to
// their texts with the display factor, units and Windows decimal separator, range checks with
// their message, the check on a control's notifications, page reads and enable states.
#pragma once

#include <string>

#include "Eenheid.h"
#include "VarTabDef.h"

// The display-unit settings that bindings with the 0x1235 marker are converted through.
EenheidInstelling* VarDlg_Eenheden();
// The binding copied when a bound edit received the focus (the key filter reads it).
const QnVarBinding* VarDlg_CurrentBinding();
// Tests start from the engine's start state.
void VarDlg_ResetState();
// Set while one value or a page is being checked.
bool VarDlg_CheckRunning();
// The window's class name in lower case.
std::string VarDlg_ClassName(HWND window);

void VarDlg_VariableToControl(HWND control, QnVarBinding* b);
void VarDlg_ControlToVariable(HWND control, QnVarBinding* b);
void VarDlg_FillControls(HWND window, QnVarBinding* table);
void VarDlg_FormatValue(const QnVarBinding* b, char* buffer, int size, bool shorten);
void VarDlg_ParseValue(const char* text, QnVarBinding* b);

int VarDlg_CheckValue(HWND control, const QnVarBinding* b, char* text, int size, const char* name, bool shorten);
int VarDlg_CheckText(HWND control, const QnVarBinding* b, char* text, int size, const char* name);
int VarDlg_CheckControlsEx(HWND window, QnVarBinding* table, QnVarExtra* extra, bool focus, bool shorten);
int VarDlg_CheckControls(HWND window, QnVarBinding* table, QnVarExtra* extra, bool focus);
int VarDlg_CheckOnNotify(HWND window, int id, HWND control, int code, QnVarBinding* table);
int VarDlg_CheckAndRead(HWND window, int id, HWND control, int code, QnVarBinding* table);
int VarDlg_ValidateControl(HWND page, int id, HWND control, int code);
int VarDlg_ReadControls(HWND window, QnVarBinding* table, QnVarPageValidate callback, bool focus);
int VarDlg_ReadPage(HWND window, QnVarBinding* table);
int VarDlg_ReadPageChecked(HWND page, bool focus);
// The check of a page command: VarDlg_CheckOnNotify with the dialog's bindings; 0 while closing.
int VarDlg_PageCheckOnNotify(HWND page, int id, HWND control, int code);

void VarDlg_SetCurrentBinding(const QnVarBinding* b, const QnVarExtra* extra);
int VarDlg_SelectBinding(int id, QnVarBinding* table, QnVarExtra* extra);
bool VarDlg_SetRangeMessages(bool on);
bool VarDlg_GetRangeMessages();

void VarDlg_ApplyEnableState(HWND control, const QnVarBinding* b);
void VarDlg_ApplyEnableStates(HWND window, QnVarBinding* table);
void VarDlg_ApplyPageEnableStates(HWND page);
void VarDlg_SetEnableState(HWND window, int id, QnVarBinding* table, int state);
void VarDlg_SetEnableStateInParent(HWND page, int id, int state);

int Combo_ZoekItemData(HWND combo, int start, LPARAM data);
int ListBox_ZoekItemData(HWND list, int start, LPARAM data);
