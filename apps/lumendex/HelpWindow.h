#pragma once

#include <vandrel/HelpView.h>
#include <vandrel/NotificationCenter.h>

#include <QMainWindow>

namespace lumendex {

class Application;

/// A window with a help view, its toolbar and the menus.
class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpWindow(Application& application);

    vandrel::HelpView& helpView() { return _helpView; }

private:
    void addFileMenu(Application& application);
    void addEditMenu();
    void addViewMenu();
    void addGoMenu();

    void copy() const;
    void applyStoredTextSize();
    void changeTextSize(int steps);
    void updateNavigation();

    vandrel::HelpView _helpView;
    QAction* _back = nullptr;
    QAction* _forward = nullptr;
    /// In steps from the normal size.
    int _textSize = 0;
    vandrel::Observation _stateChanged;
};

} // namespace lumendex
