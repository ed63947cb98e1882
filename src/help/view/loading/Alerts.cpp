/*
 * Shows the help window's message boxes as sheets that return at once, so answers arrive later
 * through signals. Each sheet comes from makeSheet(), which needs a window, and the public methods
 * therefore return early without one. General alerts are held to one at a time by a flag, the
 * question about connecting by a pointer to its sheet.
 */
#include "help/view/loading/Alerts.h"

#include "help/library/remote/Connection.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/PageOpener.h"

#include <vandrel/LocalizedStringAccessor.h>

#include <QMessageBox>
#include <QPushButton>

namespace vandrel {

Alerts::Alerts(const CurrentPage& page, PageOpener& loader) : _page(page), _loader(loader) {}

void Alerts::displayAlertMessage(const QString& message, const QString& informativeText) {
    if (!_page.window() || _sheetIsVisible)
        return;
    // The flag is set before the sheet opens, and the finished handler from makeSheet() clears it.
    _sheetIsVisible = true;
    makeSheet(message, informativeText).open();
}

void Alerts::displayCannotHandle(const QString& location) {
    displayAlertMessage(localized("Lumendex does not know how to handle the selected URL."),
                        localized("The selected URL is: ") + location);
}

void Alerts::askConnectToInternet() {
    // The pointer turns null once the closed sheet is deleted, so the question can then be asked
    // again.
    if (!_page.window() || (_connectSheet && _connectSheet->isVisible()))
        return;
    QMessageBox& sheet = makeSheet({}, localized("This information is on the Internet. Do you want "
                                                 "to connect to the Internet and view it?"));
    sheet.setIcon(QMessageBox::Question);
    const QPushButton* more = sheet.addButton(localized("Tell me more"), QMessageBox::HelpRole);
    const QPushButton* cancel = sheet.addButton(localized("Cancel"), QMessageBox::RejectRole);

    // The default button is the Ok that makeSheet() set up, so agreeing to connect is wired to it
    // here.
    connect(sheet.defaultButton(), &QPushButton::clicked, this, connectToInternet);
    connect(more, &QPushButton::clicked, this,
            [this] { _loader.handleURL(QUrl("help:anchor%3Dlumdx002")); });
    connect(cancel, &QPushButton::clicked, this, [this] { _userDeniedInternetConnection = true; });
    _connectSheet = &sheet;
    sheet.open();
}

void Alerts::alertOnConnectivityProblem() {
    if (!_page.window())
        return;
    makeSheet({}, localized("The requested information was not found, or there was a problem "
                            "connecting to the Internet. Try again, or check your Internet and "
                            "network settings."))
        .open();
}

QMessageBox& Alerts::makeSheet(const QString& message, const QString& informativeText) {
    // The window is dereferenced without a test, so callers must have checked that there is one.
    auto* sheet = new QMessageBox(QMessageBox::Warning, _page.window()->windowTitle(), {},
                                  QMessageBox::Ok, _page.window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setDefaultButton(QMessageBox::Ok);
    // A message box guesses whether its informative text is markup, so both go into its main text.
    sheet->setTextFormat(Qt::PlainText);
    sheet->setText(message.isEmpty() ? informativeText : message + "\n\n" + informativeText);
    // With this object as the receiver, Qt drops the connection if the object is destroyed before
    // the sheet closes.
    connect(sheet, &QMessageBox::finished, this, [this] { _sheetIsVisible = false; });
    return *sheet;
}

} // namespace vandrel
