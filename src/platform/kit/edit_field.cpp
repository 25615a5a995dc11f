/*
 * Turns window handles into Qt edit widgets and reads or sets their selection, caret and focus
 * behaviour. The single-line calls go through one lookup that yields null for a dead handle or
 * another kind of window, and then do nothing or answer zeros. QLineEdit has no caret width
 * setter, so the width travels as a widget property that a shared style reads back when Qt asks
 * for it.
 */
#include "platform/kit/edit_field.h"

#include "platform/kit/qt_side.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QTextEdit>

namespace kit {

using namespace detail;

namespace {

QLineEdit* lineEditOf(Handle h) {
    Record* r = find(h);
    if (!r || r->kind != Kind::Edit) return nullptr;
    return qobject_cast<QLineEdit*>(r->widget.data());
}

// The caret's width comes from the style: this one reads it from the widget it draws.
class CaretStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth && widget) {
            QVariant width = widget->property("brivantCaretWidth");
            // A width of 0 is still a valid property; only a widget without one falls through to
            // the base style.
            if (width.isValid()) return width.toInt();
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// One instance serves every edit window: setStyle takes no ownership, so the application object is
// its parent.
CaretStyle* caretStyle() {
    static CaretStyle* style = [] {
        auto* s = new CaretStyle();
        s->setParent(qApp);
        return s;
    }();
    return style;
}

} // namespace

EditSelection editSelection(Handle h) {
    QLineEdit* e = lineEditOf(h);
    if (!e) return {};
    EditSelection s;
    s.caret = e->cursorPosition();
    if (e->hasSelectedText()) {
        s.start = e->selectionStart();
        s.end = e->selectionEnd();
    } else {
        s.start = s.end = s.caret;
    }
    return s;
}

void setEditSelection(Handle h, int start, int end) {
    QLineEdit* e = lineEditOf(h);
    if (!e) return;
    const int length = int(e->text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    if (start == end) {
        e->deselect();
        e->setCursorPosition(start);
    } else {
        // A start past the end gives a negative length, which selects backwards: 5 to 2 becomes
        // (5, -3), with the caret at 2.
        e->setSelection(start, end - start);
    }
}

void setEditShowOnly(Handle h) {
    QLineEdit* e = lineEditOf(h);
    if (!e) return;
    e->setAcceptDrops(false);
    e->setDragEnabled(false);
    e->setContextMenuPolicy(Qt::PreventContextMenu);
}

void setClickWithoutFocus(Handle h) {
    Record* r = find(h);
    if (r && r->widget) r->widget->setFocusPolicy(Qt::NoFocus);
}

void setEditCaretWidth(Handle h, int pixels) {
    if (Record* r = find(h); r && r->widget) {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(r->widget.data())) return memo->setCursorWidth(pixels);
        if (auto* rich = qobject_cast<QTextEdit*>(r->widget.data())) return rich->setCursorWidth(pixels);
    }
    QLineEdit* e = lineEditOf(h);
    if (!e) return;
    e->setProperty("brivantCaretWidth", pixels);
    if (e->style() != caretStyle()) e->setStyle(caretStyle());
    e->update();
}

} // namespace kit
