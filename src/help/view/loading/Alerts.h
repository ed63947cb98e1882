#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;

namespace vandrel {

class PageLoader;
struct ControllerState;

/// The alert sheets of a help window. None blocks its caller, and without a window none is shown.
/// Texts are shown as they are, never read as markup.
class Alerts : public QObject {
public:
    Alerts(ControllerState& state, PageLoader& loader);

    /// The general alert, which is dropped while another is showing.
    void displayAlertMessage(const QString& message, const QString& informativeText);
    /// The general alert for a URL or path that nothing can open.
    void displayCannotHandle(const QString& location);

    /// Does nothing while the question is already being asked.
    void askConnectToInternet();
    void alertOnConnectivityProblem();

private:
    /// The sheet belongs to the window, and goes when it is closed.
    QMessageBox& makeSheet(const QString& message, const QString& informativeText);

    ControllerState& _state;
    PageLoader& _loader;
    QPointer<QMessageBox> _connectSheet;
};

} // namespace vandrel
