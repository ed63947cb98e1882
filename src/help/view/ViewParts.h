#pragma once

#include "help/view/DelayedActionQueue.h"
#include "help/view/page/FindPanel.h"
#include "help/view/page/WebViewUIDelegation.h"
#include "help/view/results/SearchPresenter.h"

#include <vandrel/HelpView.h>
#include <vandrel/HelpViewController.h>
#include <vandrel/HelpViewToolbarController.h>
#include <vandrel/NotificationCenter.h>
#include <vandrel/WebView.h>

#include <QStackedLayout>

namespace vandrel {

/// What a HelpView is made of. Each part outlives those below it.
struct ViewParts {
    explicit ViewParts(HelpView& view)
        : uiDelegate(view), findPanel(view), presenter(view, stack), toolbarController(view) {}

    /// Whether pages can be opened and books searched.
    bool isReady() const { return controller && doneLoadingHelpBooks; }

    /// Holds the web view and the results, and shows one of them.
    QStackedLayout stack;
    WebViewUIDelegation uiDelegate;
    std::unique_ptr<WebView> htmlView;
    FindPanel findPanel;
    std::unique_ptr<HelpViewController> controller;
    SearchPresenter presenter;
    HelpViewToolbarController toolbarController;
    DelayedActionQueue delayedActions;

    QString currentTarget = "_top";
    QString draggedPath;
    bool doneLoadingHelpBooks = false;
    /// No URL has been asked for yet.
    bool firstTime = true;
    Observation booksEntered;
};

} // namespace vandrel
