// Message boxes on Qt, or on standard error when nobody can see them.
#include "platform/kit/message_box.h"

#include "platform/kit/messages.h"
#include "platform/kit/qt_side.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <cstdio>
#include <vector>

namespace kit {

namespace {

// Turns a Windows box type into a list of buttons, asks the question, and gives back the id of the
// chosen button. A stored answerer gets the first say; failing that, the text goes to standard
// error when nothing is on screen, or a modal Qt box is shown. The same button list serves the
// shown box and the unattended answer, so both draw on the same ids.
BoxAnswerer answerer;

struct Choice {
    int id;
    const char* label;
    QMessageBox::ButtonRole role;
};

// The order matters: it is the order of adding, the default button is picked by index, and the
// first entry is the last resort of unattendedAnswer. Unknown types get a lone OK, so the list is
// never empty.
std::vector<Choice> choicesOf(unsigned type) {
    switch (type & mb::TypeMask) {
    case mb::OkCancel:
        return {{id::Ok, "Aceptar", QMessageBox::AcceptRole},
                {id::Cancel, "Cancelar", QMessageBox::RejectRole}};
    case mb::AbortRetryIgnore:
        return {{id::Abort, "Anular", QMessageBox::RejectRole},
                {id::Retry, "Reintentar", QMessageBox::AcceptRole},
                {id::Ignore, "Omitir", QMessageBox::ActionRole}};
    case mb::YesNoCancel:
        return {{id::Yes, "Sí", QMessageBox::YesRole},
                {id::No, "No", QMessageBox::NoRole},
                {id::Cancel, "Cancelar", QMessageBox::RejectRole}};
    case mb::YesNo:
        return {{id::Yes, "Sí", QMessageBox::YesRole}, {id::No, "No", QMessageBox::NoRole}};
    case mb::RetryCancel:
        return {{id::Retry, "Reintentar", QMessageBox::AcceptRole},
                {id::Cancel, "Cancelar", QMessageBox::RejectRole}};
    default:
        return {{id::Ok, "Aceptar", QMessageBox::AcceptRole}};
    }
}

// What a box answers when nobody can: No, else Cancel, else the first button.
int unattendedAnswer(const std::vector<Choice>& choices) {
    // The order of the ids decides, not that of the buttons: Yes/No/Cancel gives No, Retry/Cancel
    // gives Cancel.
    for (int want : {id::No, id::Cancel, id::Abort})
        for (const Choice& c : choices)
            if (c.id == want) return want;
    return choices.front().id;
}

} // namespace

// An empty function turns the answerer off again.
void setBoxAnswerer(BoxAnswerer a) {
    answerer = std::move(a);
}

int messageBox(Handle owner, const xb::Text& text, const xb::Text& title, unsigned type) {
    std::vector<Choice> choices = choicesOf(type);
    // Asked before the screen check, so an answerer works off screen too.
    if (answerer)
        if (auto answer = answerer(text, title, type)) return *answer;
    if (!onScreen()) {
        std::fprintf(stderr, "%s: %s\n", title.toUtf8().c_str(), text.toUtf8().c_str());
        return unattendedAnswer(choices);
    }
    detail::Record* o = detail::find(owner);
    QMessageBox box(o && o->outer ? o->outer->window() : nullptr);
    box.setWindowTitle(detail::toQt(title));
    box.setText(detail::toQt(text).replace("\r\n", "\n"));
    switch (type & mb::IconMask) {
    case mb::IconStop:
        box.setIcon(QMessageBox::Critical);
        break;
    case mb::IconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case mb::IconExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case mb::IconInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    // The title shows whole on the window's title bar, beside its buttons: a short text does not
    // make the box narrower than its title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // A title 200 pixels wide asks for 200 * 5 / 4 + 100 = 350.
        const int need = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) * 5 / 4 + 100;
        // An extra last row of no height across all columns: it widens the box only. The grid owns
        // the spacer.
        grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    // Kept in step with choices, so that buttons[i] stands for choices[i].id.
    std::vector<QPushButton*> buttons;
    buttons.reserve(choices.size());
    for (const Choice& c : choices)
        buttons.push_back(box.addButton(QString::fromUtf8(c.label), c.role));
    std::size_t def = (type & mb::DefButton3) ? 2 : (type & mb::DefButton2) ? 1 : 0;
    // An index past the last button, such as 1 on a lone OK, leaves the default to Qt.
    if (def < buttons.size()) box.setDefaultButton(buttons[def]);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return choices[i].id;
    // Reached when the box ended without a click on one of these buttons.
    return unattendedAnswer(choices);
}

} // namespace kit
