// The preview window: recorded pages shown one at a time, played onto an image at the zoom.
#include "platform/kit/device_context_side.h"
#include "platform/kit/printing.h"

#include <QAction>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace kit {

using namespace detail;

namespace {

// Percentages in rising order, since zoomBy moves through them by index. A change here must keep
// the starting index in zoom_ on the wanted entry.
constexpr int kZooms[] = {50, 75, 100, 150, 200, 300, 400};

// Page and zoom changes all go through turnTo, which updates the label and redraws. Each way of
// closing goes through closeEvent to finish, which unregisters the handle and schedules the
// deletion.
class Preview : public QWidget {
public:
    Preview(PreviewRequest request, QWidget* owner)
        : QWidget(owner, Qt::Window)
        , request_(std::move(request)) {
        setWindowTitle(QString("Vista previa - ") + toQt(request_.title));
        setFocusPolicy(Qt::StrongFocus);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QToolBar(this);
        // The bar, its buttons, the scroll area and the sheet take no focus, so that keys reach
        // keyPressEvent of the window itself.
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        add(bar, "&Primera", [this] { turnTo(1); });
        add(bar, "&Anterior", [this] { turnTo(page_ - 1); });
        add(bar, "&Siguiente", [this] { turnTo(page_ + 1); });
        add(bar, "&\u00daltima", [this] { turnTo(int(request_.pages.size())); });
        bar->addSeparator();
        add(bar, "&Reducir", [this] { zoomBy(-1); });
        add(bar, "A&mpliar", [this] { zoomBy(1); });
        bar->addSeparator();
        add(bar, "&Imprimir", [this] { print(); });
        add(bar, "&Cerrar", [this] { close(); });
        status_ = new QLabel(this);
        bar->addSeparator();
        bar->addWidget(status_);
        layout->addWidget(bar);
        area_ = new QScrollArea(this);
        area_->setFocusPolicy(Qt::NoFocus);
        area_->setAlignment(Qt::AlignCenter);
        area_->setBackgroundRole(QPalette::Dark);
        sheet_ = new QLabel(area_);
        sheet_->setFocusPolicy(Qt::NoFocus);
        area_->setWidget(sheet_);
        layout->addWidget(area_, 1);
        resize(760, 740);
    }

    int page() const { return page_; }
    int zoom() const { return kZooms[zoom_]; }
    Handle handle = 0;
    // Set only for a modal preview. It points at a loop on openPreview's stack, which outlives the
    // wait and no more.
    QEventLoop* loop = nullptr;

    void turnTo(int page) {
        const int last = int(request_.pages.size());
        // The upper bound is at least 1 because std::clamp needs its bounds in order. With no
        // pages page_ becomes 1, and draw returns before using it as an index.
        page_ = std::clamp(page, 1, std::max(last, 1));
        status_->setText(QString("  P\u00e1gina %1 de %2   %3%").arg(page_).arg(last).arg(zoom()));
        draw();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        switch (e->key()) {
        case Qt::Key_PageDown:
            turnTo(page_ + 1);
            break;
        case Qt::Key_PageUp:
            turnTo(page_ - 1);
            break;
        case Qt::Key_Home:
            turnTo(1);
            break;
        case Qt::Key_End:
            turnTo(int(request_.pages.size()));
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomBy(1);
            break;
        case Qt::Key_Minus:
            zoomBy(-1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Up: {
            QScrollBar* v = area_->verticalScrollBar();
            v->setValue(v->value() + (e->key() == Qt::Key_Down ? 1 : -1) * v->singleStep() * 3);
            break;
        }
        case Qt::Key_Escape:
            close();
            break;
        case Qt::Key_P:
            // P without Ctrl falls through to the default, so the base class handles it like other
            // unused keys.
            if (ctrl) {
                print();
                break;
            }
            [[fallthrough]];
        default:
            QWidget::keyPressEvent(e);
        }
    }

    void closeEvent(QCloseEvent* e) override {
        QWidget::closeEvent(e);
        finish();
    }

    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        // The fitted width depends on the window, so a resize redraws. page_ is still 0 until the
        // first turnTo, and draw would index page -1.
        if (page_) draw();
    }

private:
    template <typename F> void add(QToolBar* bar, const char* text, F action) {
        QAction* a = bar->addAction(QString::fromUtf8(text));
        QObject::connect(a, &QAction::triggered, this, action);
        // A tool button could otherwise take the focus and keep the paging keys from the preview.
        if (QWidget* button = bar->widgetForAction(a)) button->setFocusPolicy(Qt::NoFocus);
    }

    void zoomBy(int step) {
        // The step moves an index, not a percentage: from 100 (index 2) one step up gives 150, and
        // a step down from 50 stays at 50. Turning to the same page then refreshes label and
        // image.
        zoom_ = std::clamp(zoom_ + step, 0, int(std::size(kZooms)) - 1);
        turnTo(page_);
    }

    // The page fitted to the window's width at 100%, played onto an image of that size.
    void draw() {
        if (request_.pages.empty()) return;
        const xb::Text& file = request_.pages[std::size_t(page_ - 1)];
        PageFileInfo info = pageFileInfo(file);
        if (!info.valid) {
            sheet_->setText("No se puede leer la p\u00e1gina");
            sheet_->adjustSize();
            return;
        }
        // The room left for the page whatever the scroll bars: a tall page brings its vertical
        // bar, which must not push the fitted page out of sight.
        const int room =
            area_->width() - 2 * area_->frameWidth() - area_->verticalScrollBar()->sizeHint().width();
        // The fit never goes below 200 pixels, however narrow the window. With a room of 724 the
        // fit is 700; at 150% the width is 1050, and a page of 4960 by 7016 pixels gets a height
        // of 1485.
        const int fit = std::max(200, room - 24);
        const int width = fit * zoom() / 100;
        const int height = int(std::lround(double(width) * info.height / info.width));
        Dc dc = createMemoryDC(width, height);
        playPageFile(dc, file, Rect{0, 0, height, width});
        Context* c = findContext(dc);
        // The painter has to end before the image is read, so that the drawing is complete and
        // nothing is painting on the image while it is converted.
        if (c && c->painter && c->painter->isActive()) c->painter->end();
        // The pixmap is made while the context still exists: c and its image must not be used
        // after deleteDC.
        QPixmap shown = c && c->own ? QPixmap::fromImage(*c->own) : QPixmap();
        deleteDC(dc);
        sheet_->setPixmap(shown);
        // The scroll area does not resize its widget, so the label has to take the pixmap's size
        // itself for the scroll range to follow the zoom.
        sheet_->adjustSize();
    }

    void print() {
        if (request_.print) request_.print();
    }

    void finish() {
        // A window may get more than one close event; the flag keeps `closed` and the deletion to
        // a single run.
        if (finished_) return;
        finished_ = true;
        if (loop) loop->quit();
        // The record goes before `closed` runs, so inside that callback the handle is already
        // unknown and lastPreview answers 0 for it.
        table().erase(handle);
        if (request_.closed) request_.closed();
        // Deletion waits for the event loop because this still runs inside the widget's own
        // closeEvent.
        deleteLater();
    }

    PreviewRequest request_;
    QLabel* status_ = nullptr;
    QLabel* sheet_ = nullptr;
    QScrollArea* area_ = nullptr;
    // 0 means that no page has been shown yet; turnTo sets it to 1 or more.
    int page_ = 0;
    // An index into kZooms, not a percentage: 2 is 100%.
    int zoom_ = 2;
    bool finished_ = false;
};

// Not cleared when the preview closes; lastPreview looks it up again before answering.
Handle last = 0;

Preview* previewOf(Handle h) {
    Record* r = find(h);
    // The class name is what makes the static_cast valid, so no other kind of record may use
    // "RPREVIEW".
    return r && r->className == "RPREVIEW" ? static_cast<Preview*>(r->widget.data()) : nullptr;
}

} // namespace

Handle openPreview(const PreviewRequest& request) {
    start();
    Record* o = find(request.owner);
    auto* preview = new Preview(request, o && o->outer ? o->outer->window() : nullptr);
    auto rec = std::make_unique<Record>();
    rec->handle = nextHandle();
    rec->className = "RPREVIEW";
    rec->widget = preview;
    rec->outer = preview;
    rec->parent = request.owner;
    preview->handle = rec->handle;
    // Copied out because rec is moved into the table on the next line, and a modal preview may be
    // gone by the time the handle is returned.
    const Handle h = rec->handle;
    table().emplace(h, std::move(rec));
    last = h;
    // finish alone schedules the deletion, after its own clean-up.
    preview->setAttribute(Qt::WA_DeleteOnClose, false);
    preview->show();
    // Called after show, so that the scroll area has its laid-out width when draw fits the page to
    // it.
    preview->turnTo(1);
    preview->activateWindow();
    preview->setFocus();
    if (request.modal) {
        QEventLoop loop;
        // Must be set before exec, since finish ends the wait through this pointer.
        preview->loop = &loop;
        preview->setWindowModality(Qt::ApplicationModal);
        loop.exec();
    }
    // After a modal run the preview is already closed, and previewPage and previewZoom answer 0
    // for this handle.
    return h;
}

int previewPage(Handle h) {
    Preview* p = previewOf(h);
    return p ? p->page() : 0;
}

Handle lastPreview() {
    return previewOf(last) ? last : 0;
}

void closePreview(Handle h) {
    if (Preview* p = previewOf(h)) p->close();
}

int previewZoom(Handle h) {
    Preview* p = previewOf(h);
    return p ? p->zoom() : 0;
}

} // namespace kit
