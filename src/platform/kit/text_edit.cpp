/*
 * Puts one set of functions over two Qt widgets, a memo's QPlainTextEdit and a rich edit's
 * QTextEdit. They get an Editor from editorOf and do nothing, or give an empty answer, when the
 * handle is no text window. Positions cross between script and Qt counting through toOurs and
 * toQtPos. Formats cross through ourFormat and qtFormat for characters, toOurs and
 * applyBlockFormat for paragraphs, and runOf and formatOf for the runs of an rtf::Document.
 * richDocument reads a document out, and insertDocument writes one for both insertRichDocument and
 * setRichDocument. The length limit works by a hook on the document's changes.
 */
#include "platform/kit/text_edit.h"

#include "platform/kit/messages.h"
#include "platform/kit/qt_side.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <algorithm>
#include <cmath>

namespace kit {

using namespace detail;

namespace {

// Our twips kept on the formats, so that what was read is written back exactly.
constexpr int kFirstTwips = QTextFormat::UserProperty + 1, kLeftTwips = QTextFormat::UserProperty + 2,
              kRightTwips = QTextFormat::UserProperty + 3, kTabTwips = QTextFormat::UserProperty + 4,
              kHidden = QTextFormat::UserProperty + 5;
constexpr double kTwipsPerPixel = 15.0; // 1440 a inch at 96 pixels a inch

// Both kinds of text window behind one face.
struct Editor {
    // At most one of the two is set, and it decides which widget the methods ask. Test an Editor
    // before using it: on an empty one doc and cursor would follow a null pointer.
    QPlainTextEdit* plain = nullptr;
    QTextEdit* rich = nullptr;
    explicit operator bool() const { return plain || rich; }
    QWidget* widget() const { return plain ? static_cast<QWidget*>(plain) : rich; }
    QTextDocument* doc() const { return plain ? plain->document() : rich->document(); }
    QTextCursor cursor() const { return plain ? plain->textCursor() : rich->textCursor(); }
    // cursor() hands out a copy, so a moved caret or selection shows only after it is put back
    // here.
    void setCursor(const QTextCursor& c) const {
        if (plain)
            plain->setTextCursor(c);
        else
            rich->setTextCursor(c);
    }
    void ensureVisible() const {
        if (plain)
            plain->ensureCursorVisible();
        else
            rich->ensureCursorVisible();
    }
    QScrollBar* vBar() const { return plain ? plain->verticalScrollBar() : rich->verticalScrollBar(); }
};

Editor editorOf(Handle h) {
    Record* r = find(h);
    if (!r || !r->widget) return {};
    if (r->kind == Kind::Memo) return {qobject_cast<QPlainTextEdit*>(r->widget.data()), nullptr};
    if (r->kind == Kind::RichEdit) return {nullptr, qobject_cast<QTextEdit*>(r->widget.data())};
    return {};
}

// Positions: the document counts a line break as one character, scripts as two.
int toOurs(QTextDocument* d, int at) {
    // Example: with the lines "ab" and "cd", the c is at 3 for Qt and at 4 here, one more for the
    // break before it. An invalid block has the number -1, which counts as 0.
    return at + std::max(0, d->findBlock(at).blockNumber());
}
int toQtPos(QTextDocument* d, int at) {
    at = std::max(0, at);
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        const int start = b.position() + b.blockNumber();
        const int length = b.length() - 1; // without the break
        // The last block takes whatever lies beyond it, cut to its end, so a position too large
        // means the end of the text.
        if (at <= start + length || !b.next().isValid()) return b.position() + std::min(at - start, length);
        // With "ab" and "cd", 3 lies between CR and LF and becomes 2, the end of "ab"; 4 becomes
        // 3, the start of "cd".
        if (at < start + length + 2) return b.position() + length; // between CR and LF
    }
    return 0;
}

// The text's length as scripts count it.
int oursLength(QTextDocument* d) {
    // characterCount includes a closing break after the last paragraph, which is taken off; each
    // break between paragraphs is counted once more. "ab" and "cd": 6 - 1 + 2 - 1 = 6.
    return d->characterCount() - 1 + d->blockCount() - 1;
}

// Cuts what an edit added beyond the window's limit, from the end of what it added. A text put in
// whole (a file loaded, the value set, with undo off meanwhile) is kept whole: nothing is lost.
void keepWithinLimit(QWidget* w, QTextDocument* d, int at, int added) {
    const int most = w->property("brivantLimit").toInt();
    if (most <= 0 || added <= 0 || w->property("brivantTrimming").toBool() || !d->isUndoRedoEnabled()) return;
    int over = oursLength(d) - most;
    if (over <= 0) return;
    const int end = std::min(at + added, d->characterCount() - 1);
    int from = end;
    while (over > 0 && from > at) {
        --from;
        // Going back over a break frees two characters. With a limit of 5, "abc" plus "de", a
        // break and "f" is 8 long: over is 3, the f and the break go, and "abcde" stays. When over
        // is 1 and a break comes last, the text ends one short of the limit.
        over -= d->characterAt(from) == QChar::ParagraphSeparator ? 2 : 1;
    }
    // Removing text raises contentsChange again; the mark keeps that call from cutting a second
    // time.
    w->setProperty("brivantTrimming", true);
    QTextCursor c(d);
    c.setPosition(from);
    c.setPosition(end, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    w->setProperty("brivantTrimming", false);
}

int twipsOf(double pixels) {
    return int(std::lround(pixels * kTwipsPerPixel));
}
double pixelsOf(int twips) {
    return twips / kTwipsPerPixel;
}
int propertyOr(const QTextFormat& f, int property, int fallback) {
    return f.hasProperty(property) ? f.intProperty(property) : fallback;
}

// Reads a Qt format as ours, with base filling in the face and the size that the format leaves
// open.
CharFormat ourFormat(const QTextCharFormat& f, const QFont& base) {
    CharFormat c;
    c.bold = f.fontWeight() >= QFont::DemiBold;
    c.italic = f.fontItalic();
    c.underline = f.fontUnderline();
    c.strike = f.fontStrikeOut();
    c.caps = f.fontCapitalization() == QFont::AllUppercase;
    c.super = f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
    c.sub = f.verticalAlignment() == QTextCharFormat::AlignSubScript;
    c.hidden = f.boolProperty(kHidden);
    c.link = f.isAnchor();
    QStringList families = f.fontFamilies().toStringList();
    c.face = fromQt(families.isEmpty() ? base.family() : families.first());
    const double points = f.fontPointSize() > 0 ? f.fontPointSize() : base.pointSizeF();
    c.twips = int(std::lround(points * 20));
    c.colour = f.hasProperty(QTextFormat::ForegroundBrush) ? fromQColor(f.foreground().color()) : kNone;
    c.back = f.hasProperty(QTextFormat::BackgroundBrush) ? fromQColor(f.background().color()) : kNone;
    return c;
}

// Sets only the properties named in mask. Where the result is merged, a property left unset leaves
// the text's own value as it is.
QTextCharFormat qtFormat(const CharFormat& c, unsigned mask) {
    QTextCharFormat f;
    if (mask & cfm::Bold) f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    if (mask & cfm::Italic) f.setFontItalic(c.italic);
    if (mask & cfm::Underline) f.setFontUnderline(c.underline);
    if (mask & cfm::Strike) f.setFontStrikeOut(c.strike);
    if (mask & cfm::Caps) f.setFontCapitalization(c.caps ? QFont::AllUppercase : QFont::MixedCase);
    // Both share one Qt property, so either bit sets it, and super wins when both are asked for.
    // With neither, the text goes back to the normal line.
    if (mask & (cfm::Super | cfm::Sub))
        f.setVerticalAlignment(c.super ? QTextCharFormat::AlignSuperScript
                               : c.sub ? QTextCharFormat::AlignSubScript
                                       : QTextCharFormat::AlignNormal);
    if (mask & cfm::Hidden) f.setProperty(kHidden, c.hidden);
    if (mask & cfm::Link) {
        f.setAnchor(c.link);
        // Comes after the Underline step and overrides it: a link is underlined in any case, and
        // taking the link off also drops the underline unless mask has Underline and c.underline
        // is set.
        f.setFontUnderline(c.link || ((mask & cfm::Underline) && c.underline));
    }
    // An empty face or a size of 0 says nothing, so that part of the font stays.
    if ((mask & cfm::Face) && !c.face.empty()) f.setFontFamilies(QStringList{toQt(c.face)});
    if ((mask & cfm::Size) && c.twips > 0) f.setFontPointSize(c.twips / 20.0);
    if (mask & cfm::Colour) {
        if (c.colour == kNone)
            f.setProperty(QTextFormat::ForegroundBrush, QVariant());
        else
            f.setForeground(toQColor(c.colour));
    }
    if (mask & cfm::Back) {
        if (c.back == kNone)
            f.setProperty(QTextFormat::BackgroundBrush, QVariant());
        else
            f.setBackground(toQColor(c.back));
    }
    return f;
}

ParaFormat toOurs(const QTextBlock& b) {
    ParaFormat p;
    const QTextBlockFormat f = b.blockFormat();
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    p.align = a & Qt::AlignRight     ? rtf::Align::Right
              : a & Qt::AlignHCenter ? rtf::Align::Centre
              : a & Qt::AlignJustify ? rtf::Align::Justify
                                     : rtf::Align::Left;
    // The stored twips win. Without them, as in text pasted from elsewhere, the pixels are
    // converted: a margin of 48 pixels gives 720.
    p.first = propertyOr(f, kFirstTwips, twipsOf(f.textIndent()));
    p.left = propertyOr(f, kLeftTwips, twipsOf(f.leftMargin()));
    p.right = propertyOr(f, kRightTwips, twipsOf(f.rightMargin()));
    p.tab = propertyOr(f, kTabTwips, 0);
    if (QTextList* l = b.textList()) {
        const QTextListFormat::Style s = l->format().style();
        p.numbered = s == QTextListFormat::ListDecimal;
        p.bullet = !p.numbered;
    }
    return p;
}

// Works on the paragraph of c and touches only what mask names: alignment, indents and tab by a
// merge, bullets and numbers by moving the block in or out of a QTextList.
void applyBlockFormat(QTextCursor& c, const ParaFormat& p, unsigned mask) {
    QTextBlockFormat f;
    if (mask & pfm::Align)
        f.setAlignment(p.align == rtf::Align::Right     ? Qt::AlignRight
                       : p.align == rtf::Align::Centre  ? Qt::AlignHCenter
                       : p.align == rtf::Align::Justify ? Qt::AlignJustify
                                                        : Qt::AlignLeft);
    if (mask & pfm::Indents) {
        f.setTextIndent(pixelsOf(p.first));
        f.setLeftMargin(pixelsOf(p.left));
        f.setRightMargin(pixelsOf(p.right));
        f.setProperty(kFirstTwips, p.first);
        f.setProperty(kLeftTwips, p.left);
        f.setProperty(kRightTwips, p.right);
    }
    if (mask & pfm::Tab) {
        f.setTabPositions({QTextOption::Tab(pixelsOf(p.tab), QTextOption::LeftTab)});
        f.setProperty(kTabTwips, p.tab);
    }
    c.mergeBlockFormat(f);
    if (mask & (pfm::Bullet | pfm::Numbered)) {
        QTextBlock b = c.block();
        QTextList* list = b.textList();
        const bool wanted = ((mask & pfm::Bullet) && p.bullet) || ((mask & pfm::Numbered) && p.numbered);
        const QTextListFormat::Style style =
            p.numbered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
        if (!wanted) {
            if (list) list->remove(b);
            // A block taken out of a list keeps the list's indent as its own, so it is set back to
            // 0 here.
            QTextBlockFormat plainIndent;
            plainIndent.setIndent(0);
            c.mergeBlockFormat(plainIndent);
        } else if (!list || list->format().style() != style) {
            if (list) list->remove(b);
            QTextBlock before = b.previous();
            QTextList* previous = before.isValid() ? before.textList() : nullptr;
            // Joining the list above continues its numbering; a new list for each paragraph would
            // give 1, 1, 1 instead of 1, 2, 3.
            if (previous && previous->format().style() == style) {
                previous->add(b);
            } else {
                QTextListFormat lf;
                lf.setStyle(style);
                c.createList(lf);
            }
        }
    }
}

rtf::Run runOf(const QString& text, const QTextCharFormat& f, const QFont& base) {
    CharFormat c = ourFormat(f, base);
    rtf::Run r;
    r.text = fromQt(text);
    r.bold = c.bold;
    r.italic = c.italic;
    // qtFormat underlines links by itself, so a link's underline is not passed on as the text's
    // own.
    r.underline = c.underline && !c.link;
    r.strike = c.strike;
    r.super = c.super;
    r.sub = c.sub;
    r.caps = c.caps;
    r.hidden = c.hidden;
    r.face = c.face;
    // Twips to half points: 240 twips, which is 12 points, are 24. formatOf multiplies by 10 to
    // get back.
    r.halfPoints = int(std::lround(c.twips / 10.0));
    r.colour = c.colour == kNone ? rtf::kAuto : c.colour;
    r.back = c.back == kNone ? rtf::kAuto : c.back;
    return r;
}

QTextCharFormat formatOf(const rtf::Run& r) {
    CharFormat c;
    c.bold = r.bold;
    c.italic = r.italic;
    c.underline = r.underline;
    c.strike = r.strike;
    c.super = r.super;
    c.sub = r.sub;
    c.caps = r.caps;
    c.hidden = r.hidden;
    c.face = r.face;
    c.twips = r.halfPoints * 10;
    c.colour = r.colour == rtf::kAuto ? kNone : r.colour;
    c.back = r.back == rtf::kAuto ? kNone : r.back;
    unsigned mask = cfm::Bold | cfm::Italic | cfm::Underline | cfm::Strike | cfm::Super | cfm::Sub |
                    cfm::Caps | cfm::Hidden | cfm::Face | cfm::Size | cfm::Colour | cfm::Back;
    return qtFormat(c, mask);
}

// The first paragraph joins the one at the cursor, which keeps its own format unless the whole
// text is being replaced.
void insertDocument(const Editor& e, QTextCursor& c, const rtf::Document& d, bool whole) {
    // With undo on, one edit block makes the removal and all the paragraphs a single undo step.
    c.beginEditBlock();
    c.removeSelectedText();
    for (std::size_t i = 0; i < d.paragraphs.size(); ++i) {
        const rtf::Paragraph& p = d.paragraphs[i];
        // Empty formats, or the new paragraph would take over the look of the one before it.
        if (i > 0) c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        if (e.rich && (i > 0 || whole)) {
            ParaFormat f{p.align, p.first, p.left, p.right, p.tab, p.bullet, p.numbered};
            applyBlockFormat(
                c, f, pfm::Align | pfm::Indents | (p.tab ? pfm::Tab : 0) | pfm::Bullet | pfm::Numbered);
        }
        for (const rtf::Run& r : p.runs)
            c.insertText(toQt(r.text), e.rich ? formatOf(r) : QTextCharFormat());
    }
    c.endEditBlock();
}

} // namespace

EditSelection textSelection(Handle h) {
    Editor e = editorOf(h);
    if (!e) return {};
    QTextCursor c = e.cursor();
    QTextDocument* d = e.doc();
    // The third value is the caret: it equals the first when the selection was made backwards.
    return {toOurs(d, c.selectionStart()), toOurs(d, c.selectionEnd()), toOurs(d, c.position())};
}

void setTextSelection(Handle h, int start, int end) {
    Editor e = editorOf(h);
    if (!e) return;
    QTextDocument* d = e.doc();
    QTextCursor c(d);
    // The first call sets the anchor, the second moves the caret. An end before start selects
    // backwards; positions out of range are brought to the text's start or end.
    c.setPosition(toQtPos(d, start));
    c.setPosition(toQtPos(d, end), QTextCursor::KeepAnchor);
    e.setCursor(c);
    e.ensureVisible();
}

int textLength(Handle h) {
    Editor e = editorOf(h);
    if (!e) return 0;
    QTextDocument* d = e.doc();
    // characterCount - 1 leaves out the closing break and is the last place a cursor can stand, so
    // toOurs counts every break before it.
    return toOurs(d, d->characterCount() - 1);
}

int textLineCount(Handle h) {
    Editor e = editorOf(h);
    // Paragraphs, not the lines that wrapping makes; an empty text has one.
    return e ? e.doc()->blockCount() : 0;
}

xb::Text textLine(Handle h, int line) {
    Editor e = editorOf(h);
    if (!e || line < 0) return {};
    QTextBlock b = e.doc()->findBlockByNumber(line);
    return b.isValid() ? fromQt(b.text()) : xb::Text();
}

int textLineIndex(Handle h, int line) {
    Editor e = editorOf(h);
    if (!e || line < 0) return -1;
    QTextBlock b = e.doc()->findBlockByNumber(line);
    return b.isValid() ? b.position() + b.blockNumber() : -1;
}

int textLineFromChar(Handle h, int at) {
    Editor e = editorOf(h);
    if (!e) return 0;
    QTextDocument* d = e.doc();
    // A position between CR and LF belongs to the line that the break ends.
    return std::max(0, d->findBlock(toQtPos(d, at)).blockNumber());
}

void setTextLimit(Handle h, int characters) {
    Record* r = find(h);
    if (!r || !r->widget) return;
    characters = std::max(0, characters);
    if (auto* line = qobject_cast<QLineEdit*>(r->widget.data())) {
        // A single-line edit has a limit built in; 0 sets it to 32767, Qt's own default.
        line->setMaxLength(characters > 0 ? characters : 32767);
        return;
    }
    Editor e = editorOf(h);
    if (!e) return;
    QWidget* w = e.widget();
    // The hook reads the property at each change, so a later call only stores a new number;
    // connecting again would run the check twice. Text already there is not cut when the limit is
    // set.
    const bool hooked = w->property("brivantLimit").isValid();
    w->setProperty("brivantLimit", characters);
    if (hooked) return;
    QTextDocument* d = e.doc();
    QObject::connect(d, &QTextDocument::contentsChange, w,
                     [w, d](int at, int, int added) { keepWithinLimit(w, d, at, added); });
}

void replaceTextSelection(Handle h, const xb::Text& text) {
    Editor e = editorOf(h);
    if (!e) return;
    QTextCursor c = e.cursor();
    QString q = toQt(text);
    // CR LF goes first: taken singly, its CR would turn into a second line break.
    q.replace("\r\n", "\n");
    q.replace('\r', '\n');
    // Goes through the document's cursor, which a read-only widget does not stop. c then stands
    // behind the new text, and setCursor moves the caret there.
    c.insertText(q);
    e.setCursor(c);
    e.ensureVisible();
}

void textEdit(Handle h, TextEdit what) {
    Editor e = editorOf(h);
    if (!e) return;
    auto run = [&](auto* w) {
        switch (what) {
        case TextEdit::Cut:
            w->cut();
            break;
        case TextEdit::Copy:
            w->copy();
            break;
        case TextEdit::Paste:
            w->paste();
            break;
        case TextEdit::Clear: {
            // clear() of the widget would empty the whole text, so only the selection is removed,
            // through the cursor.
            QTextCursor c = w->textCursor();
            c.removeSelectedText();
            w->setTextCursor(c);
            break;
        }
        case TextEdit::Undo:
            w->undo();
            break;
        case TextEdit::Redo:
            w->redo();
            break;
        case TextEdit::SelectAll:
            w->selectAll();
            break;
        }
    };
    if (e.plain)
        run(e.plain);
    else
        run(e.rich);
}

bool textCanUndo(Handle h) {
    Editor e = editorOf(h);
    return e && e.doc()->isUndoAvailable();
}
bool textCanRedo(Handle h) {
    Editor e = editorOf(h);
    return e && e.doc()->isRedoAvailable();
}
bool textCanPaste(Handle h) {
    Editor e = editorOf(h);
    if (!e) return false;
    return e.plain ? e.plain->canPaste() : e.rich->canPaste();
}
bool textModified(Handle h) {
    Editor e = editorOf(h);
    return e && e.doc()->isModified();
}
void setTextModified(Handle h, bool modified) {
    if (Editor e = editorOf(h)) e.doc()->setModified(modified);
}
void setTextReadOnly(Handle h, bool readOnly) {
    Editor e = editorOf(h);
    if (!e) return;
    // setReadOnly chooses interaction flags of its own, so it has to run before ours are set
    // below.
    if (e.plain)
        e.plain->setReadOnly(readOnly);
    else
        e.rich->setReadOnly(readOnly);
    // A read-only text still shows its caret and lets the keyboard select.
    Qt::TextInteractionFlags flags =
        readOnly ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::TextEditorInteraction;
    if (e.plain)
        e.plain->setTextInteractionFlags(flags);
    else
        e.rich->setTextInteractionFlags(flags);
    if (Record* r = find(h))
        r->style = readOnly ? r->style | style::EditReadOnly : r->style & ~style::EditReadOnly;
}

void scrollText(Handle h, int steps, bool pages) {
    Editor e = editorOf(h);
    if (!e) return;
    QScrollBar* bar = e.vBar();
    const auto action =
        steps < 0 ? (pages ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderSingleStepSub)
                  : (pages ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderSingleStepAdd);
    for (int i = 0; i < std::abs(steps); ++i)
        bar->triggerAction(action);
}

int textCharFromPoint(Handle h, Point p) {
    Editor e = editorOf(h);
    if (!e) return 0;
    QTextCursor c =
        e.plain ? e.plain->cursorForPosition(QPoint(p.x, p.y)) : e.rich->cursorForPosition(QPoint(p.x, p.y));
    return toOurs(e.doc(), c.position());
}

Point textPointFromChar(Handle h, int at) {
    Editor e = editorOf(h);
    if (!e) return {};
    QTextCursor c(e.doc());
    c.setPosition(toQtPos(e.doc(), at));
    QRect r = e.plain ? e.plain->cursorRect(c) : e.rich->cursorRect(c);
    return {r.left(), r.top()};
}

int textFind(Handle h, const xb::Text& what, int from, bool down, bool matchCase, bool wholeWord) {
    Editor e = editorOf(h);
    if (!e || what.empty()) return -1;
    QTextDocument* d = e.doc();
    QTextDocument::FindFlags flags;
    if (!down) flags |= QTextDocument::FindBackward;
    if (matchCase) flags |= QTextDocument::FindCaseSensitively;
    if (wholeWord) flags |= QTextDocument::FindWholeWords;
    // Searches from that position towards the end, or towards the start when going up, without
    // wrapping round. Both from and the answer are in script positions.
    QTextCursor hit = d->find(toQt(what), toQtPos(d, from), flags);
    return hit.isNull() ? -1 : toOurs(d, hit.selectionStart());
}

// --- rich text ---

CharFormat charFormat(Handle h) {
    Editor e = editorOf(h);
    if (!e) return {};
    QTextCursor c = e.cursor();
    if (c.hasSelection()) {
        // The format of the first selected character, not of the one before it.
        QTextCursor first(e.doc());
        // charFormat reads the character before the cursor: for a selection from 3 to 5 it stands
        // at 4 and reads the character at 3.
        first.setPosition(c.selectionStart() + 1);
        return ourFormat(first.charFormat(), e.widget()->font());
    }
    return ourFormat(c.charFormat(), e.widget()->font());
}

void setCharFormat(Handle h, const CharFormat& format, unsigned mask) {
    Editor e = editorOf(h);
    if (!e) return;
    QTextCharFormat f = qtFormat(format, mask);
    if (e.rich) {
        // Without a selection this sets the look of what is typed next.
        e.rich->mergeCurrentCharFormat(f);
    } else {
        QTextCursor c = e.cursor();
        c.mergeCharFormat(f);
        e.setCursor(c);
    }
}

void setDefaultCharSize(Handle h, int twips) {
    Editor e = editorOf(h);
    if (!e || twips <= 0) return;
    QFont f = e.doc()->defaultFont();
    f.setPointSizeF(twips / 20.0);
    e.doc()->setDefaultFont(f);
}

ParaFormat paraFormat(Handle h) {
    Editor e = editorOf(h);
    if (!e) return {};
    QTextCursor c = e.cursor();
    return toOurs(e.doc()->findBlock(c.selectionStart()));
}

void setParaFormat(Handle h, const ParaFormat& format, unsigned mask) {
    Editor e = editorOf(h);
    if (!e) return;
    QTextCursor sel = e.cursor();
    QTextDocument* d = e.doc();
    // A selection that ends at the very start of a paragraph includes that paragraph.
    QTextBlock last = d->findBlock(sel.selectionEnd());
    // A second cursor walks the paragraphs, so the user's selection stays as it is.
    QTextCursor c(d);
    c.beginEditBlock();
    for (QTextBlock b = d->findBlock(sel.selectionStart()); b.isValid(); b = b.next()) {
        c.setPosition(b.position());
        applyBlockFormat(c, format, mask);
        if (b == last) break;
    }
    c.endEditBlock();
}

void setTextBackground(Handle h, Colour pane) {
    Editor e = editorOf(h);
    if (!e) return;
    QPalette p = e.widget()->palette();
    p.setColor(QPalette::Base, toQColor(pane));
    e.widget()->setPalette(p);
}

rtf::Document richDocument(Handle h, bool selectionOnly) {
    Editor e = editorOf(h);
    rtf::Document out;
    if (!e) return out;
    QTextDocument* d = e.doc();
    QTextCursor sel = e.cursor();
    const int from = selectionOnly ? sel.selectionStart() : 0;
    const int to = selectionOnly ? sel.selectionEnd() : d->characterCount() - 1;
    const QFont base = e.rich ? e.widget()->font() : QFont();
    // The <= keeps a paragraph that begins exactly at the end: selecting "ab" and its break gives
    // two paragraphs, the second one empty, so the break is not lost.
    for (QTextBlock b = d->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        rtf::Paragraph p;
        if (e.rich) {
            ParaFormat f = toOurs(b);
            p.align = f.align;
            p.first = f.first;
            p.left = f.left;
            p.right = f.right;
            p.tab = f.tab;
            p.bullet = f.bullet;
            p.numbered = f.numbered;
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextFragment frag = it.fragment();
            // The fragment is cut to the range: one at 0 of length 5, with 2 to 4 selected, gives
            // start 2 and end 4, two characters.
            const int start = std::max(frag.position(), from);
            const int end = std::min(frag.position() + frag.length(), to);
            if (end <= start) continue;
            QString text = frag.text().mid(start - frag.position(), end - start);
            text.replace(QChar::LineSeparator, ' ');
            rtf::Run r = e.rich ? runOf(text, frag.charFormat(), base) : rtf::Run{.text = fromQt(text)};
            // Qt starts a new fragment at any difference in format, even one that a Run does not
            // hold; neighbours that sameLook finds equal are joined.
            if (!p.runs.empty() && p.runs.back().sameLook(r))
                p.runs.back().text = xb::Text(p.runs.back().text.str() + r.text.str());
            else
                p.runs.push_back(std::move(r));
        }
        out.paragraphs.push_back(std::move(p));
    }
    return out;
}

void insertRichDocument(Handle h, const rtf::Document& document) {
    Editor e = editorOf(h);
    if (!e) return;
    QTextCursor c = e.cursor();
    insertDocument(e, c, document, false);
    e.setCursor(c);
    e.ensureVisible();
}

void setRichDocument(Handle h, const rtf::Document& document) {
    Editor e = editorOf(h);
    if (!e) return;
    QTextDocument* d = e.doc();
    const bool undo = d->isUndoRedoEnabled();
    // Turning undo off drops the old history, and keepWithinLimit takes it as the sign of a whole
    // load and cuts nothing. insertDocument closes its edit block, which reports the change,
    // before undo is put back.
    d->setUndoRedoEnabled(false);
    d->clear();
    QTextCursor c(d);
    insertDocument(e, c, document, true);
    d->setUndoRedoEnabled(undo);
    // Loading counts as a change, so the mark is cleared after it.
    d->setModified(false);
    QTextCursor start(d);
    e.setCursor(start);
}

xb::Text textFace(Handle h) {
    Editor e = editorOf(h);
    return e ? fromQt(e.widget()->font().family()) : xb::Text();
}

int textFontTwips(Handle h) {
    Editor e = editorOf(h);
    return e ? int(std::lround(e.widget()->font().pointSizeF() * 20)) : 0;
}

} // namespace kit
