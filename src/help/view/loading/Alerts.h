#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;

namespace vandrel {

class CurrentPage;
class PageOpener;

/// The alert sheets of a help window. None blocks its caller, and without a window none is shown.
/// Texts are shown as they are, never read as markup.
class Alerts : public QObject {
public:
    Alerts(const CurrentPage& page, PageOpener& loader);

    /// The general alert, which is dropped while another is showing.
    void displayAlertMessage(const QString& message, const QString& informativeText);
    /// The general alert for a URL or path that nothing can open.
    void displayCannotHandle(const QString& location);

    /// Does nothing while the question is already being asked.
    void askConnectToInternet();
    void alertOnConnectivityProblem();

    /// While set, further general alerts are dropped.
    bool sheetIsVisible() const { return _sheetIsVisible; }
    void setSheetIsVisible(bool visible) { _sheetIsVisible = visible; }
    /// The user has cancelled the question whether to connect.
    bool userDeniedInternetConnection() const { return _userDeniedInternetConnection; }
    void setUserDeniedInternetConnection(bool denied) { _userDeniedInternetConnection = denied; }

private:
    /// The sheet belongs to the window, and goes when it is closed.
    QMessageBox& makeSheet(const QString& message, const QString& informativeText);

    const CurrentPage& _page;
    PageOpener& _loader;
    QPointer<QMessageBox> _connectSheet;
    bool _sheetIsVisible = false;
    bool _userDeniedInternetConnection = false;
};

} // namespace vandrel
