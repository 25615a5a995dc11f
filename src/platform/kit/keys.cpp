// Qt's key codes against the virtual-key codes that scripts see.
#include "platform/kit/messages.h"
#include "platform/kit/qt_side.h"

#include <QKeyEvent>
#include <utility>

namespace kit::detail {

namespace {

// Searched in both directions, so a key or code listed twice would hide its later entry. Enter and
// Backtab are left to virtualKeyOf: they share codes with Return and Tab, which are what the
// reverse lookup should give.
constexpr std::pair<int, int> named[] = {
    {Qt::Key_Backspace, vk::Back}, {Qt::Key_Tab, vk::Tab},          {Qt::Key_Return, vk::Return},
    {Qt::Key_Shift, vk::Shift},    {Qt::Key_Control, vk::Control},  {Qt::Key_Alt, vk::Menu},
    {Qt::Key_Pause, vk::Pause},    {Qt::Key_CapsLock, vk::Capital}, {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},    {Qt::Key_PageUp, vk::Prior},     {Qt::Key_PageDown, vk::Next},
    {Qt::Key_End, vk::End},        {Qt::Key_Home, vk::Home},        {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},          {Qt::Key_Right, vk::Right},      {Qt::Key_Down, vk::Down},
    {Qt::Key_Insert, vk::Insert},  {Qt::Key_Delete, vk::Delete},    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Period, 0xBE},        {Qt::Key_Minus, 0xBD},           {Qt::Key_Plus, 0xBB},
    {Qt::Key_Slash, 0xBF},
};

// Four of these keys are also in the table above with other codes: plus is 0xBB on the main keys
// and 0x6B on the keypad. Only the keypad modifier of an event tells them apart.
constexpr std::pair<int, int> keypad[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Slash, 0x6F},
};

} // namespace

// Letters, digits and function keys run in sequence on both sides, so an offset is enough: Key_C
// is 2 past Key_A and gives 'A' + 2, which is 'C'. A key without a code gives 0.
int virtualKeyOf(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vk::F1 + (key - Qt::Key_F1);
    if (key == Qt::Key_Backtab) return vk::Tab;
    if (key == Qt::Key_Enter) return vk::Return;
    for (auto [q, v] : named)
        if (q == key) return v;
    return 0;
}

int keypadVirtualKeyOf(int key) {
    for (auto [q, v] : keypad)
        if (q == key) return v;
    return 0;
}

int qtKeypadKeyOf(int virtualKey) {
    for (auto [q, v] : keypad)
        if (v == virtualKey) return q;
    return 0;
}

// The keypad table has to be asked first, or keypad plus would come out as 0xBB. Keypad keys
// missing from it, such as the digits and Enter, fall through and get the codes of their main-key
// twins.
int virtualKeyOf(const QKeyEvent* event) {
    if (event->modifiers() & Qt::KeypadModifier)
        if (int code = keypadVirtualKeyOf(event->key())) return code;
    return virtualKeyOf(event->key());
}

// Failure here is Key_unknown, not 0 as in the other lookups. Keypad codes such as 0x6B are not
// found here; qtKeypadKeyOf answers for those.
int qtKeyOf(int virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return Qt::Key_A + (virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9') return Qt::Key_0 + (virtualKey - '0');
    if (virtualKey >= vk::F1 && virtualKey <= vk::F12) return Qt::Key_F1 + (virtualKey - vk::F1);
    for (auto [q, v] : named)
        if (v == virtualKey) return q;
    return Qt::Key_unknown;
}

} // namespace kit::detail
