// The print and page set-up dialogs: our own, so that our PDF printer is offered beside the
// system's printers.
#include "platform/kit/printing.h"
#include "platform/kit/qt_side.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace kit {

using namespace detail;

namespace {

PrintDialogAnswerer answerer;

struct Paper {
    int number;
    const char* name;
};
// The number is what goes into PrinterSetup::paper; the name is only shown. The first entry is
// what the list shows when no number matches.
constexpr Paper kPapers[] = {{9, "A4"}, {1, "Carta"}, {5, "Oficio"}, {8, "A3"}, {11, "A5"}};

// Both dialogs share this body; pageSetup picks the paper row or the copies row. Once the dialog
// is shown, `setup` is written only after acceptance, so a cancel leaves it untouched.
bool runDialog(Handle owner, PrinterSetup& setup, bool pageSetup) {
    const xb::Text title = pageSetup ? xb::Text("Configurar p\xE1gina") : xb::Text("Imprimir");
    // Asked before the screen check, so a test can answer either dialog off screen. It may change
    // `setup` directly.
    if (answerer)
        if (auto answer = answerer(title, setup)) return *answer;
    if (!onScreen()) return false;
    Record* o = find(owner);
    QDialog dialog(o && o->outer ? o->outer->window() : nullptr);
    dialog.setWindowTitle(toQt(title));
    auto* form = new QFormLayout(&dialog);
    auto* printer = new QComboBox(&dialog);
    const xb::Text current = setup.name.empty() ? printerSetup(0).name : setup.name;
    for (const PrinterEntry& e : installedPrinters()) {
        printer->addItem(toQt(e.name));
        // Without a name to go by, the default printer is selected from its "name,driver,port"
        // entry. The comma is part of the comparison so that a printer "Office" does not match an
        // entry beginning "Office 2,".
        if (e.name == current || (current.empty() && defaultPrinterEntry().startsWith((e.name + ",").view())))
            printer->setCurrentIndex(printer->count() - 1);
    }
    form->addRow("&Impresora:", printer);
    auto* orientation = new QComboBox(&dialog);
    orientation->addItems({"Vertical", "Horizontal"});
    // An orientation of 0 (the printer's own) shows as Vertical, and accepting the dialog then
    // stores 1.
    orientation->setCurrentIndex(setup.orientation == 2 ? 1 : 0);
    form->addRow("&Orientaci\u00f3n:", orientation);
    // Only the row that the dialog shows is made: a widget left out of the form would sit over
    // its first row.
    QSpinBox* copies = nullptr;
    QComboBox* paper = nullptr;
    if (pageSetup) {
        paper = new QComboBox(&dialog);
        for (const Paper& p : kPapers) {
            paper->addItem(p.name, p.number);
            // A number that is not listed, such as 7, leaves A4 selected, and accepting stores 9.
            if (p.number == setup.paper) paper->setCurrentIndex(paper->count() - 1);
        }
        form->addRow("&Papel:", paper);
    } else {
        copies = new QSpinBox(&dialog);
        copies->setRange(1, 999);
        // A count of 0 or less starts at 1, the lowest the box takes.
        copies->setValue(std::max(1, setup.copies));
        form->addRow("&Copias:", copies);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText("Aceptar");
    buttons->button(QDialogButtonBox::Cancel)->setText("Cancelar");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    setup.name = fromQt(printer->currentText());
    setup.orientation = orientation->currentIndex() == 1 ? 2 : 1;
    if (pageSetup) {
        setup.paper = paper->currentData().toInt();
        // A custom size has precedence over the paper number when the layout is applied, so one
        // left here would override the paper just chosen.
        setup.paperWidth = setup.paperHeight = 0;
    } else {
        setup.copies = copies->value();
    }
    return true;
}

} // namespace

// An empty function brings the real dialogs back.
void setPrintDialogAnswerer(PrintDialogAnswerer a) {
    answerer = std::move(a);
}

bool printDialog(Handle owner, PrinterSetup& setup) {
    return runDialog(owner, setup, false);
}

bool pageSetupDialog(Handle owner, PrinterSetup& setup) {
    return runDialog(owner, setup, true);
}

} // namespace kit
