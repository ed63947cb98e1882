#pragma once

#include "support/Installation.h"

#include <vandrel/HelpView.h>
#include <vandrel/HelpViewController.h>
#include <vandrel/HelpViewToolbarController.h>
#include <vandrel/NotificationCenter.h>

#include <gmock/gmock.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace vandrel::test {

/// A help window as a host makes it, with the ways in which a user works it.
class HelpWindow : public QMainWindow {
public:
    HelpWindow();

    HelpView& view() const { return *_view; }
    HelpViewController& controller() const { return *_view->controller(); }
    QLineEdit& searchField() const { return *_view->toolbarController().searchField(); }
    /// The toolbar's or the find panel's button with that tool tip.
    QToolButton& button(const QString& name) const;
    /// Null while the page is shown.
    QTreeView* results() const;
    /// The table's rows from the top, as "title" or, with the book column, "title|book".
    QStringList rows() const;
    QString pageText() const;
    bool isSpinning() const;
    int stateChanges() const { return _stateChanges; }

    /// Presses a key wherever the keyboard is.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void search(const QString& query) const;
    void chooseScope(SearchScope scope) const;
    void clickLink(const QString& id) const;

    /// Each waits until it is so.
    testing::AssertionResult shows(const QUrl& page) const;
    testing::AssertionResult lists(const QStringList& rows) const;
    /// Waits for an alert, closes it and answers its informative text.
    QString dismissAlert() const;

private:
    HelpView* _view;
    int _stateChanges = 0;
    Observation _stateChanged;
};

/// An installation with two indexed books. "printer" is in one page of the first and in two of the
/// second; the anchor "shared" is in a page of each.
class HelpWindowTest : public testing::Test {
protected:
    HelpWindowTest();
    ~HelpWindowTest() override;

    static void index(const FixtureBook& book);
    /// Opens the window on `page`, or on the first page of "Mail Help".
    void open(const QUrl& page = {});

    Installation installation;
    const FixtureBook tellura;
    const FixtureBook mail;
    std::unique_ptr<HelpWindow> window;
};

QUrl withFragment(QUrl url, const QString& fragment);

/// Lets the event loop carry out whatever has been put off until its next passes.
void runDeferredCalls();

} // namespace vandrel::test
