// The contents of standard controls: list items, checks, pictures, label frames and tabs.
#include "platform/kit/control_contents.h"

#include "platform/host/path.h"
#include "platform/kit/bitmap_side.h"
#include "platform/kit/gdi_objects.h"
#include "platform/kit/qt_side.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace kit {

using namespace detail;

namespace {

template <class W> W* widgetAs(Handle h) {
    Record* r = find(h);
    return r && r->widget ? qobject_cast<W*>(r->widget.data()) : nullptr;
}

// A picture read by Qt's image reader, null when the file is missing or no picture.
QPixmap readPicture(const xb::Text& path) {
    if (path.empty()) return {};
    QImageReader reader(QString::fromStdString(host::resolve(path.view())));
    reader.setAutoTransform(true);
    QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QString colourName(Colour c) {
    return toQColor(c).name();
}

} // namespace

// --- list boxes ---

void listSetItems(Handle h, const std::vector<xb::Text>& items) {
    auto* l = widgetAs<QListWidget>(h);
    if (!l) return;
    QSignalBlocker quiet(l);
    l->clear();
    for (const xb::Text& t : items)
        l->addItem(toQt(t));
    l->setCurrentRow(-1);
}

int listInsert(Handle h, int index, const xb::Text& text) {
    auto* l = widgetAs<QListWidget>(h);
    if (!l) return -1;
    QSignalBlocker quiet(l);
    if (index < 0 || index > l->count()) index = l->count();
    l->insertItem(index, toQt(text));
    // A sorted list puts the item where it belongs.
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == toQt(text)) return l->isSortingEnabled() ? i : index;
    return index;
}

void listDelete(Handle h, int index) {
    auto* l = widgetAs<QListWidget>(h);
    if (!l || index < 0 || index >= l->count()) return;
    QSignalBlocker quiet(l);
    delete l->takeItem(index);
}

void listSetItem(Handle h, int index, const xb::Text& text) {
    auto* l = widgetAs<QListWidget>(h);
    if (!l || index < 0 || index >= l->count()) return;
    l->item(index)->setText(toQt(text));
}

int listCount(Handle h) {
    auto* l = widgetAs<QListWidget>(h);
    return l ? l->count() : 0;
}

xb::Text listItem(Handle h, int index) {
    auto* l = widgetAs<QListWidget>(h);
    if (!l || index < 0 || index >= l->count()) return {};
    return fromQt(l->item(index)->text());
}

Rect listItemRect(Handle h, int index) {
    auto* l = widgetAs<QListWidget>(h);
    if (!l || index < 0 || index >= l->count()) return {};
    QRect r = l->visualItemRect(l->item(index));
    r.moveTopLeft(l->viewport()->mapTo(l, r.topLeft()));
    return Rect{r.top(), r.left(), r.bottom() + 1, r.right() + 1};
}

int listSelected(Handle h) {
    auto* l = widgetAs<QListWidget>(h);
    if (!l) return -1;
    QListWidgetItem* item = l->currentItem();
    return item && item->isSelected() ? l->row(item) : -1;
}

void listSelect(Handle h, int index) {
    auto* l = widgetAs<QListWidget>(h);
    if (!l) return;
    QSignalBlocker quiet(l);
    if (index < 0 || index >= l->count()) {
        l->clearSelection();
        l->setCurrentRow(-1);
        return;
    }
    l->setCurrentRow(index);
    l->scrollToItem(l->item(index));
}

// --- checks ---

void setButtonCheck(Handle h, int state) {
    auto* b = widgetAs<QAbstractButton>(h);
    if (!b) return;
    QSignalBlocker quiet(b);
    if (auto* c = qobject_cast<QCheckBox*>(b)) {
        c->setCheckState(state == 2 ? Qt::PartiallyChecked : state ? Qt::Checked : Qt::Unchecked);
        return;
    }
    // A radio button that is not automatic may be cleared by itself.
    bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(state != 0);
    b->setAutoExclusive(exclusive);
}

int buttonCheck(Handle h) {
    auto* b = widgetAs<QAbstractButton>(h);
    if (!b) return 0;
    if (auto* c = qobject_cast<QCheckBox*>(b))
        return c->checkState() == Qt::PartiallyChecked ? 2 : c->isChecked();
    return b->isChecked() ? 1 : 0;
}

// --- pictures and looks ---

namespace {

// The picture under a title: one image the size of the button's room, the title centred along
// its top and the picture scaled into what is left; a menu's arrow strip stays clear.
QPixmap titledPicture(const QPushButton& b, const QPixmap& picture, int margin) {
    const QString title = b.property("brivantTitle").toString();
    QFont font = b.property("brivantTitleFont").value<QFont>();
    const bool arrow = b.findChild<QWidget*>(QStringLiteral("brivantMenuArrow"), Qt::FindDirectChildrenOnly);
    const QSize room = (b.size() - QSize(2 * margin, 2 * margin)).expandedTo(QSize(8, 8));
    const int width = std::max(8, room.width() - (arrow ? buttonMenuArrowWidth + 1 : 0));
    const QFontMetrics metrics(font);
    const int titleHeight = metrics.height();
    const QSize space(width, std::max(8, room.height() - titleHeight - 1));
    const QPixmap scaled =
        picture.scaled(picture.size().scaled(space, Qt::KeepAspectRatio).boundedTo(picture.size()),
                       Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap image(room);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(b.palette().color(QPalette::ButtonText));
    // A title wider than the button is cut at its end, not on both sides.
    p.drawText(QRect(0, 0, width, titleHeight), Qt::AlignHCenter | Qt::AlignTop,
               metrics.elidedText(title, Qt::ElideRight, width));
    p.drawPixmap((width - scaled.width()) / 2, titleHeight + 1 + (space.height() - scaled.height()) / 2,
                 scaled);
    return image;
}

} // namespace

bool setButtonPicture(Handle h, const xb::Text& path, bool caption, int margin) {
    auto* b = widgetAs<QPushButton>(h);
    if (!b) return false;
    b->setProperty("brivantPicturePath", QByteArray(path.data(), int(path.size())));
    b->setProperty("brivantPictureMargin", margin);
    QPixmap picture = readPicture(path);
    if (picture.isNull()) {
        // A missing picture leaves the text to show.
        b->setIcon(QIcon());
        if (b->property("brivantPictureOnly").toBool()) b->setText(b->property("brivantCaption").toString());
        b->setProperty("brivantPictureOnly", false);
        return false;
    }
    if (!b->property("brivantTitle").toString().isEmpty()) {
        const QPixmap titled = titledPicture(*b, picture, margin);
        b->setIcon(QIcon(titled));
        b->setIconSize(titled.size());
    } else {
        b->setIcon(QIcon(picture));
        QSize room = b->size() - QSize(2 * margin, caption ? 22 : 2 * margin);
        b->setIconSize(picture.size()
                           .scaled(room.expandedTo(QSize(8, 8)), Qt::KeepAspectRatio)
                           .boundedTo(picture.size()));
    }
    const bool wasPictureOnly = b->property("brivantPictureOnly").toBool();
    if (!caption && !wasPictureOnly) {
        // The text stays the window's text, but only the picture shows.
        b->setProperty("brivantCaption", b->text());
        b->setText(QString());
    } else if (caption && wasPictureOnly) {
        b->setText(b->property("brivantCaption").toString());
    }
    b->setProperty("brivantPictureOnly", !caption);
    return true;
}

namespace {

// The drop-down part of a button with a menu: a strip along its right edge with a dividing line
// and an arrow, drawn over the button; the mouse goes through it to the button.
class MenuArrow : public QWidget {
public:
    explicit MenuArrow(QPushButton* button)
        : QWidget(button) {
        setObjectName(QStringLiteral("brivantMenuArrow"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        button->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) follow();
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 4, 0, height() - 5);
        QStyleOption arrow;
        arrow.initFrom(this);
        const int side = std::min(width() - 4, 8);
        arrow.rect = QRect(2 + (width() - 2 - side) / 2, (height() - side) / 2, side, side);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
    }

private:
    void follow() {
        auto* b = static_cast<QWidget*>(parent());
        setGeometry(b->width() - buttonMenuArrowWidth - 1, 1, buttonMenuArrowWidth, b->height() - 2);
        raise();
    }
};

} // namespace

void setButtonTitle(Handle h, const xb::Text& title, GdiObject font) {
    auto* b = widgetAs<QPushButton>(h);
    if (!b) return;
    QFont face = font ? qtFont(font) : b->font();
    b->setProperty("brivantTitle", toQt(title));
    b->setProperty("brivantTitleFont", face);
    const QByteArray path = b->property("brivantPicturePath").toByteArray();
    if (!path.isEmpty())
        setButtonPicture(h, xb::Text(std::string_view(path.constData(), std::size_t(path.size()))),
                         !b->property("brivantPictureOnly").toBool(),
                         b->property("brivantPictureMargin").toInt());
}

void setButtonMenuArrow(Handle h, bool on) {
    auto* b = widgetAs<QPushButton>(h);
    if (!b) return;
    auto* arrow = b->findChild<MenuArrow*>(QStringLiteral("brivantMenuArrow"), Qt::FindDirectChildrenOnly);
    if (on && !arrow) (new MenuArrow(b))->show();
    if (!on && arrow) arrow->deleteLater();
}

void setButtonFlat(Handle h, bool flat) {
    if (auto* b = widgetAs<QPushButton>(h)) b->setFlat(flat);
}

void setButtonShade(Handle h, Colour top, Colour bottom, Colour text) {
    auto* b = widgetAs<QPushButton>(h);
    if (!b) return;
    // Disabled, it keeps the style's greyed text, as every window given its colours does.
    const QString greyed = QApplication::palette(b).color(QPalette::Disabled, QPalette::ButtonText).name();
    b->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: 3px;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %3, stop:1 %4); }"
                       " QPushButton:pressed { background: %4; }"
                       " QPushButton:focus { border: 1px solid %1; }"
                       " QPushButton:disabled { color: %5; }")
            .arg(colourName(text), colourName(bottom), colourName(top), colourName(bottom), greyed));
}

bool setLabelPicture(Handle h, const xb::Text& path, bool stretch) {
    auto* l = widgetAs<QLabel>(h);
    if (!l) return false;
    QPixmap picture = readPicture(path);
    l->setScaledContents(stretch);
    l->setAlignment(Qt::AlignCenter);
    if (picture.isNull()) {
        l->setPixmap(QPixmap());
        return false;
    }
    l->setPixmap(picture);
    return true;
}

bool setLabelBitmap(Handle h, Bitmap bitmap, bool stretch) {
    auto* l = widgetAs<QLabel>(h);
    if (!l) return false;
    const QImage* image = imageOfBitmap(bitmap);
    l->setScaledContents(stretch);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(image ? QPixmap::fromImage(*image) : QPixmap());
    return image != nullptr;
}

Point pictureSize(const xb::Text& path) {
    if (path.empty()) return {};
    QImageReader reader(QString::fromStdString(host::resolve(path.view())));
    QSize s = reader.size();
    if (!s.isValid()) s = reader.read().size();
    return s.isValid() ? Point{s.width(), s.height()} : Point{};
}

void setLabelFrame(Handle h, LabelFrame frame) {
    auto* l = widgetAs<QLabel>(h);
    if (!l) return;
    switch (frame) {
    case LabelFrame::None:
        l->setFrameStyle(QFrame::NoFrame);
        break;
    case LabelFrame::Raised:
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case LabelFrame::Sunken:
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case LabelFrame::HorizontalLine:
        l->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        break;
    case LabelFrame::VerticalLine:
        l->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        break;
    case LabelFrame::Box:
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    }
    l->setLineWidth(1);
    if (frame == LabelFrame::Raised || frame == LabelFrame::Sunken) {
        // A framed label is a one-line panel: its text stands in the middle of its height.
        l->setMargin(1);
        l->setWordWrap(false);
        l->setAlignment((l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        if (!(l->alignment() & Qt::AlignHCenter)) l->setIndent(4);
    }
}

void setLabelShade(Handle h, Colour top, Colour bottom) {
    auto* l = widgetAs<QLabel>(h);
    if (!l) return;
    QPalette p = l->palette();
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, toQColor(top));
    g.setColorAt(1, toQColor(bottom));
    p.setBrush(QPalette::Window, QBrush(g));
    l->setPalette(p);
    l->setAutoFillBackground(true);
}

// --- tabs ---

void tabSetItems(Handle h, const std::vector<xb::Text>& items) {
    auto* t = widgetAs<QTabBar>(h);
    if (!t) return;
    t->setProperty("brivantQuiet", true);
    while (t->count() > 0)
        t->removeTab(t->count() - 1);
    for (const xb::Text& each : items)
        t->addTab(toQt(each));
    t->setProperty("brivantQuiet", false);
}

int tabCurrent(Handle h) {
    auto* t = widgetAs<QTabBar>(h);
    return t ? t->currentIndex() : -1;
}

void tabSetCurrent(Handle h, int index) {
    auto* t = widgetAs<QTabBar>(h);
    if (!t || index < 0 || index >= t->count()) return;
    t->setProperty("brivantQuiet", true);
    t->setCurrentIndex(index);
    t->setProperty("brivantQuiet", false);
}

Rect tabRect(Handle h, int index) {
    auto* t = widgetAs<QTabBar>(h);
    if (!t || index < 0 || index >= t->count()) return {};
    QRect r = t->tabRect(index);
    return Rect{r.top(), r.left(), r.bottom() + 1, r.right() + 1};
}

} // namespace kit
