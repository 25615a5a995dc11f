// The numbers that windows, messages and keys have for scripts. They are the Windows numbers,
// because scripts compare against them and store them.
#pragma once

#include <cstdint>

namespace kit {

// Window messages.
namespace wm {
// Groups the numbers by what they describe and adds three helpers that pack two 16-bit halves into
// one long value and take them out again. It is all compile-time constants, with no state. Values
// are unique only inside their own meaning: 1 is a key, a mouse flag, a notification and a button
// type, so a number has to be read together with the message or control it came with.
constexpr unsigned Create = 0x0001, Destroy = 0x0002, Move = 0x0003, Size = 0x0005, Activate = 0x0006,
                   SetFocus = 0x0007, KillFocus = 0x0008, Enable = 0x000A, SetText = 0x000C, GetText = 0x000D,
                   Paint = 0x000F, Close = 0x0010, QueryEndSession = 0x0011, Quit = 0x0012,
                   EraseBkgnd = 0x0014, ShowWindow = 0x0018, CtlColor = 0x0019, SetCursor = 0x0020,
                   MouseActivate = 0x0021, GetMinMaxInfo = 0x0024, DrawItem = 0x002B, MeasureItem = 0x002C,
                   SetFont = 0x0030, GetFont = 0x0031, Help = 0x0053, Notify = 0x004E, ContextMenu = 0x007B,
                   NcDestroy = 0x0082, NcMouseMove = 0x00A0, NcActivate = 0x0086, GetDlgCode = 0x0087,
                   KeyDown = 0x0100, KeyUp = 0x0101, Char = 0x0102, SysKeyDown = 0x0104, SysKeyUp = 0x0105,
                   SysChar = 0x0106, InitDialog = 0x0110, Command = 0x0111, SysCommand = 0x0112,
                   Timer = 0x0113, HScroll = 0x0114, VScroll = 0x0115, InitMenuPopup = 0x0117,
                   MenuSelect = 0x011F, MenuChar = 0x0120, MouseMove = 0x0200, LButtonDown = 0x0201,
                   LButtonUp = 0x0202, LButtonDblClk = 0x0203, RButtonDown = 0x0204, RButtonUp = 0x0205,
                   RButtonDblClk = 0x0206, MButtonDown = 0x0207, MButtonUp = 0x0208, MouseWheel = 0x020A,
                   DropFiles = 0x0233, MdiActivate = 0x0222, User = 0x0400;
} // namespace wm

// The kit's own messages, which its windows send each other (above WM_USER).
namespace fm {
constexpr unsigned Click = 2048, Change = 2053, Colour = 2054, Draw = 2056, LostFocus = 2057, Drop = 2063,
                   FocusChange = 2070;
} // namespace fm

// Notification codes carried by WM_COMMAND.
namespace notify {
// The codes overlap between kinds of control: 1 is a new selection in a combo box as well as in a
// list, so the sender's kind must be known first. WM_COMMAND carries the code in the high word of
// wParam, above the control's id: 0x03000065 is EditChange from control 101.
constexpr unsigned ButtonClicked = 0, EditChange = 0x0300, EditKillFocus = 0x0200, EditSetFocus = 0x0100,
                   ComboSelChange = 1, ComboDblClk = 2, ComboEditChange = 5, ComboDropDown = 7,
                   ComboCloseUp = 8, ListSelChange = 1, ListDblClk = 2, TabSelChange = 0x0551;
} // namespace notify

// Window styles.
namespace ws {
// Some names share bits. Caption is Border and DlgFrame together, so test it with (style &
// Caption) == Caption, or a plain border passes for a caption. Group and MinimizeBox are the same
// bit, as are TabStop and MaximizeBox; whether the window is a child control decides the meaning.
constexpr std::uint32_t Overlapped = 0, Popup = 0x80000000u, Child = 0x40000000, Minimize = 0x20000000,
                        Visible = 0x10000000, Disabled = 0x08000000, ClipSiblings = 0x04000000,
                        ClipChildren = 0x02000000, Maximize = 0x01000000, Caption = 0x00C00000,
                        Border = 0x00800000, DlgFrame = 0x00400000, VScroll = 0x00200000,
                        HScroll = 0x00100000, SysMenu = 0x00080000, ThickFrame = 0x00040000,
                        Group = 0x00020000, TabStop = 0x00010000, MinimizeBox = 0x00020000,
                        MaximizeBox = 0x00010000, OverlappedWindow = 0x00CF0000;
// These belong to the separate extended style word; mixed into the ordinary one, 0x80 would read
// as EditAutoHScroll or DialogModalFrame.
constexpr std::uint32_t ExClientEdge = 0x200, ExToolWindow = 0x80, ExContextHelp = 0x400,
                        ExAcceptFiles = 0x10, ExTopmost = 0x8;
} // namespace ws

// Styles of the standard controls.
namespace style {
constexpr std::uint32_t EditMultiLine = 0x4, EditUpperCase = 0x8, EditLowerCase = 0x10, EditPassword = 0x20,
                        EditAutoVScroll = 0x40, EditAutoHScroll = 0x80, EditReadOnly = 0x800,
                        EditWantReturn = 0x1000, EditRight = 0x2, EditCenter = 0x1;
// The type is a number in the low four bits, not a set of flags: mask, then compare. 0x50010009 &
// 0xF is 9, AutoRadioButton, though a bare test of bit 1 would also find DefPushButton in it.
constexpr std::uint32_t ButtonTypeMask = 0xF, PushButton = 0, DefPushButton = 1, CheckBox = 2,
                        AutoCheckBox = 3, RadioButton = 4, ThreeState = 5, AutoThreeState = 6, GroupBox = 7,
                        AutoRadioButton = 9, OwnerDraw = 0xB;
constexpr std::uint32_t StaticLeft = 0, StaticCenter = 1, StaticRight = 2, StaticIcon = 3, StaticBitmap = 0xE,
                        StaticTypeMask = 0x1F;
// The first three are numbers in the low two bits, while ComboSort is a flag beside them: 0x103 is
// a sorted ComboDropDownList.
constexpr std::uint32_t ComboSimple = 1, ComboDropDown = 2, ComboDropDownList = 3, ComboSort = 0x100;
constexpr std::uint32_t ListSort = 0x2, ListMultiple = 0x8, ListExtended = 0x800;
constexpr std::uint32_t ScrollVertical = 1;
constexpr std::uint32_t DialogModalFrame = 0x80, DialogSysModal = 0x2;
} // namespace style

// Show commands.
namespace sw {
constexpr int Hide = 0, Normal = 1, Minimized = 2, Maximize = 3, NoActivate = 4, Show = 5, Minimize = 6,
              Restore = 9;
} // namespace sw

// System commands (WM_SYSCOMMAND).
namespace sc {
// Windows uses the low four bits of the command for itself, so mask with 0xFFF0 before comparing:
// 0xF012 becomes 0xF010, Move.
constexpr unsigned Size = 0xF000, Move = 0xF010, Minimize = 0xF020, Maximize = 0xF030, NextWindow = 0xF040,
                   PrevWindow = 0xF050, Close = 0xF060, KeyMenu = 0xF100, Restore = 0xF120,
                   ContextHelp = 0xF180;
} // namespace sc

// Virtual-key codes.
namespace vk {
constexpr int LButton = 1, Back = 8, Tab = 9, Clear = 12, Return = 13, Shift = 16, Control = 17, Menu = 18,
              Pause = 19, Capital = 20, Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112, F2 = 113,
              F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120, F10 = 121, F11 = 122,
              F12 = 123, Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
} // namespace vk

// Mouse key flags (wParam of mouse messages).
namespace mk {
constexpr unsigned LButton = 1, RButton = 2, Shift = 4, Control = 8, MButton = 0x10;
} // namespace mk

// Answers to WM_GETDLGCODE.
namespace dlgc {
constexpr unsigned WantArrows = 1, WantTab = 2, WantAllKeys = 4, WantChars = 0x80, HasSetSel = 8,
                   DefPushButton = 0x10, Button = 0x2000;
} // namespace dlgc

// Message-box types and answers.
namespace mb {
// Type, icon and default button are separate fields to be added up, and icons are numbers too:
// 0x30 contains the bits of 0x10 and 0x20. 0x133 is YesNoCancel with the exclamation icon and the
// second button as default.
constexpr unsigned Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
                   IconStop = 0x10, IconQuestion = 0x20, IconExclamation = 0x30, IconInformation = 0x40,
                   DefButton2 = 0x100, DefButton3 = 0x200, TypeMask = 0xF, IconMask = 0xF0;
} // namespace mb
namespace id {
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7, Close = 8;
} // namespace id

// Key flags of WM_KEYDOWN and WM_CHAR (lParam): the extended-key bit and the Alt bit.
constexpr std::int64_t ExtendedKey = 1 << 24, AltDown = 1 << 29;

// Each half is cut to 16 bits first, so a negative low half cannot spill into the high one:
// makeLong(-5, 10) is 0x000AFFFB. The result is never negative; makeLong(-1, -1) is 0xFFFFFFFF.
constexpr std::int64_t makeLong(int low, int high) {
    return std::int64_t(std::uint32_t(std::uint16_t(low)) | (std::uint32_t(std::uint16_t(high)) << 16));
}
// Sign-extends, so that coordinates left of the origin survive: 0x000AFFFB gives -5. Unsigned
// halves of 0x8000 and above therefore come out negative, 0xF010 as -4080.
constexpr int lowWord(std::int64_t v) {
    return int(std::int16_t(v & 0xFFFF));
}
constexpr int highWord(std::int64_t v) {
    return int(std::int16_t((v >> 16) & 0xFFFF));
}

} // namespace kit
